// The named places of one gauge's layout header, as the artwork generator sees them. The build
// writes two tables for each gauge: the places its description draws, and every place of the
// header (named in lowercase), which the generator lists for the host.
#pragma once

#include "elements.h"

namespace art {

struct NamedPlace {
    const char* name;
    gauge::Place place;
};

extern const NamedPlace PLACES[];
extern const int PLACE_COUNT;
extern const NamedPlace LAYOUT_PLACES[];
extern const int LAYOUT_PLACE_COUNT;

}  // namespace art
