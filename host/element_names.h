// Elements by name: the build writes <gauge>.places beside each module, one line per place of the
// gauge's layout header, `<lowercase name> <bitmap> <x> <y> <width> <height>`; an element is at a
// place when its bitmap and position are the place's (a string element without a bitmap: its
// text box too).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elements.h"

namespace host {

struct NamedPlace {
    std::string name;
    gauge::Place place;
};

// Whether the element is at the place: its bitmap and position are the place's, and for a string
// element without a bitmap its text box too.
bool is_at(const gauge::Element& e, const gauge::Place& p);

// <directory>/<gauge>.places for the module file <directory>/<gauge>.<extension>.
std::string places_file(const std::string& module_path);

// A gauge's places take a few KiB; a longer file is no places file the build wrote.
constexpr uint64_t MAX_PLACES_BYTES = 64 * 1024;

// The places of a places file; none when there is no file (`found`, when given, says whether there
// is one). Throws std::runtime_error, naming the file, for one that is no regular file (a FIFO would
// block the reader, a folder or a device read as no places), one longer than MAX_PLACES_BYTES, a
// line that is not a place, or a place named twice.
std::vector<NamedPlace> read_places(const std::string& path, bool* found = nullptr);

// The index in `chain` of the one element at the place named `name` (in any case). Throws
// std::invalid_argument when no place has the name (saying when the gauge has no places at all,
// because it has no places file or `places_file_found` and the file is empty), or not exactly one
// element is at it.
size_t element_at_place(const std::string& gauge, const std::vector<NamedPlace>& places,
                        const std::vector<gauge::Element*>& chain, const std::string& name,
                        bool places_file_found = false);

}  // namespace host
