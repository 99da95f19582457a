// Assumed-temperature panel of the glass cockpit: a fixed picture of the ART panel, the switch
// at AUTO and 50 degrees set. No bindings, no lookups, nothing at pre-update, no clicks.
#include "elements.h"
#include "module.h"
#include "ryxassumed_layout.h"

namespace {
namespace L = ryxassumed_layout;

gauge::Element elements[] = {gauge::static_image(L::FACE)};
GAUGE_CLICK_MAP(clicks);
}  // namespace

GAUGE_MODULE("ryxassumed", nullptr, nullptr, elements, clicks, nullptr, nullptr);
