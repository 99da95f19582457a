// Where everything of the PFD setting panel without COMPACT lies (193 by 404): the DH knob and the
// TEST button where the panel with COMPACT has them.
#pragma once

#include "pfd_setting_layout.h"

namespace ryxpfdsetalt_layout {

using gauge::Place;

constexpr Place BACKGROUND = pfd_setting_layout::BACKGROUND;
constexpr Place LIT_LEGENDS = pfd_setting_layout::LIT_LEGENDS;
constexpr Place DH_UP = pfd_setting_layout::DH_UP;
constexpr Place DH_DOWN = pfd_setting_layout::DH_DOWN;
constexpr Place DH_RESET = pfd_setting_layout::DH_RESET;
constexpr Place TEST_BUTTON = pfd_setting_layout::TEST_BUTTON;

}  // namespace ryxpfdsetalt_layout
