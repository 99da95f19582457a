// Elements by name: the build writes <gauge>.places beside each module, one line per place of the
// gauge's layout header, `<lowercase name> <bitmap> <x> <y> <width> <height>`; an element is at a
// place when its bitmap and position are the place's (a string element without a bitmap: its
// text box too).
#pragma once

#include <string>
#include <vector>

#include "elements.h"

namespace host {

struct NamedPlace {
    std::string name;
    gauge::Place place;
};

// <directory>/<gauge>.places for the module file <directory>/<gauge>.<extension>.
std::string places_file(const std::string& module_path);

// The places of a places file; none when there is no file. Throws std::runtime_error for a line
// that is not a place.
std::vector<NamedPlace> read_places(const std::string& path);

// The index in `chain` of the one element at the place named `name` (in any case). Throws
// std::invalid_argument when no place has the name, or not exactly one element is at it.
size_t element_at_place(const std::string& gauge, const std::vector<NamedPlace>& places,
                        const std::vector<gauge::Element*>& chain, const std::string& name);

}  // namespace host
