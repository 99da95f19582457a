// Where everything of the glass cockpit's right glareshield panel lies: the family's places
// (glareright_layout.h) and the two buttons of the glass panel alone. Its face and lit overlay are
// black: the panel around it is the cockpit's own picture.
#pragma once

#include "glareright_layout.h"

namespace ryxglarerightg_layout {

using namespace glareright_layout;

constexpr Place FMS_NAV_BUTTON = button_at(304, 0);
constexpr Place VNAV_BUTTON = button_at(580, 0);

}  // namespace ryxglarerightg_layout
