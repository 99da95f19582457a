// Vertical speed indicator: a needle on a dial of 6000 ft/min either way, lit and shown only while
// the emergency AC bus is powered; a failed indicator or pitot system takes the needle away and
// shows V/S FAIL. Without the bus the face is dark. It has no controls.
//
// Cells read:    emergac
// Cells written: none
// Tokens:        ELECTRICAL_SUPPLY (looked up, not used), VERTICAL_SPEED_INDICATOR_FAILED, PITOT_FAILED;
//                elements' own records: VERTICAL_SPEED
// Key events:    none
// Sounds:        none
#include <cmath>
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxvsi_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxvsi_layout;
using gauge::Element;

gauge::Binding emergac{"emergac"};
gauge::Binding* const bindings[] = {&emergac};

enum Lookup { SUPPLY, INDICATOR_FAILED, PITOT_FAILED };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {INDICATOR_FAILED, simvar::VERTICAL_SPEED_INDICATOR_FAILED},
    {PITOT_FAILED, simvar::PITOT_FAILED},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr double FULL_SCALE_FPM = 6000;
constexpr double SECONDS_PER_MINUTE = 60;

void pre_update() { gauge::take_copies(); }

bool powered() { return gauge::bus_powered(emergac.copy); }
bool failed() { return lookups[INDICATOR_FAILED].value != 0 || lookups[PITOT_FAILED].value != 0; }

// Feet per second to feet per minute, held to the dial. A vertical speed that is not a number
// shows 0 rather than reaching the needle.
double needle_fpm(double feet_per_second) {
    if (std::isnan(feet_per_second)) return 0;
    double fpm = feet_per_second * SECONDS_PER_MINUTE;
    if (fpm > FULL_SCALE_FPM) return FULL_SCALE_FPM;
    if (fpm < -FULL_SCALE_FPM) return -FULL_SCALE_FPM;
    return fpm;
}

double FSAPI lit_dial(Element* e) {
    gauge::show_if(e, powered());
    return 0;
}
double FSAPI vertical_speed(Element* e) {
    gauge::show_if(e, powered() && !failed());
    return needle_fpm(gauge::source_value(e, 0));
}
double FSAPI fail_legend(Element* e) {
    gauge::show_if(e, powered() && failed());
    return 0;
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::DIAL, 1, lit_dial),
    gauge::needle(L::NEEDLE, L::VERTICAL_SPEED_SCALE, vertical_speed, {simvar::VERTICAL_SPEED}),
    gauge::icon(L::FAIL_LEGEND, 1, fail_legend),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxvsi", bindings, lookups, elements, clicks, pre_update, nullptr);
