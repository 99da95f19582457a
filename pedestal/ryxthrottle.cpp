// Pitch-trim panel of the pedestal: the trim wheel, clicked or held on its upper half to trim the
// aircraft nose down and on its lower half nose up; the long trim scale with the take-off band;
// and the LONG TRIM window, which prints the simulator's trim setting. It needs no power and is
// never lit. While the wheel is turned its ribs step half a rib at each trim command, and the
// wheel comes to rest 18 ticks after the last one.
//
// Cells read:    none
// Cells written: none
// Tokens:        TICK; elements' own records: PITCH_TRIM
// Key events:    0x10047 (nose down), 0x1004F (nose up), value 0, one per click callback
// Sounds:        none
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxthrottle_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxthrottle_layout;
using gauge::Element;

enum Lookup { TICK };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {TICK, simvar::TICK},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr uint32_t TRIM_NOSE_DOWN = 0x10047, TRIM_NOSE_UP = 0x1004F;
constexpr double WHEEL_REST_TICKS = 18;
constexpr int32_t WHEEL_AT_REST = 1;

int32_t wheel_offset;
int32_t trim_deadline;

void pre_update() {
    if (trim_deadline != 0 && gauge::tick_reached(lookups[TICK].value, trim_deadline)) wheel_offset = WHEEL_AT_REST;
}

void first_draw() {
    wheel_offset = WHEEL_AT_REST;
    trim_deadline = 0;
}

// The simulator's trim setting as the 32-bit float it is kept in.
double FSAPI long_trim(Element* e) {
    return gauge::format_text(e, "%.2f", static_cast<double>(gauge::to_float(gauge::source_value(e, 0))));
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::TAKEOFF_MARKER, gauge::passthrough<0>, gauge::passthrough<1>),
    gauge::slider(L::TRIM_WHEEL, gauge::passthrough<0>, gauge::state_returner<wheel_offset>, 0.0,
                  L::WHEEL_PIXELS_PER_OFFSET),
    gauge::string_element(L::LONG_TRIM_READOUT, gauge::COURIER_NEW(100), gauge::rgb(255, 255, 255), long_trim,
                          {simvar::PITCH_TRIM}),
};

// Each trim command moves the ribs half a rib and restarts the wait for the wheel to rest.
template <uint32_t EVENT>
void trim() {
    gauge::send_key_event(EVENT, 0);
    gauge::toggle(wheel_offset);
    trim_deadline = gauge::deadline_after(lookups[TICK].value, WHEEL_REST_TICKS);
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::WHEEL_UPPER, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<trim<TRIM_NOSE_DOWN>>),
    gauge::click_box(L::WHEEL_LOWER, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<trim<TRIM_NOSE_UP>>));

}  // namespace

GAUGE_MODULE("ryxthrottle", nullptr, lookups, elements, clicks, pre_update, first_draw);
