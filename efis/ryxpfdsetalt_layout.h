// Where everything of the PFD setting panel without COMPACT lies (193 by 404): the DH knob and the
// TEST button where the panel with COMPACT has them.
#pragma once

#include "pfd_setting_layout.h"

namespace ryxpfdsetalt_layout {

using namespace pfd_setting_layout;

}  // namespace ryxpfdsetalt_layout
