// Where everything of the analog cockpit's right glareshield panel lies: the family's places
// (glareright_layout.h). Its face carries the panel's legends, frames and knobs, its overlay the lit
// legends; it has no FMS NAV and no VNAV.
#pragma once

#include "glareright_layout.h"

namespace ryxglarerights_layout {

using namespace glareright_layout;

}  // namespace ryxglarerights_layout
