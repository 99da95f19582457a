// The named places of one gauge's layout header, as the artwork generator sees them. The build
// writes the table for each gauge from the names its description uses.
#pragma once

#include "elements.h"

namespace art {

struct NamedPlace {
    const char* name;
    gauge::Place place;
};

extern const NamedPlace PLACES[];
extern const int PLACE_COUNT;

}  // namespace art
