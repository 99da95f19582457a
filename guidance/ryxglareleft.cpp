// Left glareshield panel: the left section of the split glareshield, with the WING LDG LTS switch,
// the NOSE LTS knob, the NAV frequency window with the VHF NAV knob and the course window with the
// CRS knob. The knobs send the simulator's own events; the switch keeps the simulator's two wing
// landing-light states in step with it. The windows live on the emergency buses and show eights
// during the lamp test.
//
// Cells read:    centerlights, emergac, emergdc, test
// Cells written: none
// Tokens:        ELECTRICAL_SUPPLY, AUTOPILOT_SELECTED_AIRSPEED, AUTOPILOT_SELECTED_MACH,
//                AUTOPILOT_SELECTED_ALTITUDE, PANEL_LIGHTS, AUTOPILOT_ALTITUDE_HOLD, LANDING_LIGHTS,
//                AUTOPILOT_HEADING_HOLD, ON_GROUND, FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED,
//                WING_LANDING_LIGHTS_EXTENDED, NAV1_SELECTED_COURSE (the second to sixth and the
//                eighth to eleventh looked up, not used); elements' own records: NAV1_FREQUENCY,
//                NOSE_LIGHTS
// Key events:    0x1006B, 0x10069, 0x1006A, 0x10068 (VHF NAV knob), 0x1007E, 0x1007F (CRS knob),
//                0x102C0 (NOSE LTS); 0x100D7, 0x10357 (wing landing-light rule, every update)
// Sounds:        click (every control, also a WING LDG LTS press at the end of its travel)
#include "elements.h"
#include "idioms.h"
#include "left_section.h"
#include "module.h"
#include "ryxglareleft_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxglareleft_layout;
namespace S = left_section;
namespace LS = left_section_layout;
using gauge::Element;

gauge::Binding centerlights{"centerlights"}, emergac{"emergac"}, emergdc{"emergdc"}, test{"test"};
gauge::Binding* const bindings[] = {&centerlights, &emergac, &emergdc, &test};

enum Lookup {
    SUPPLY,
    UNUSED_AIRSPEED,
    UNUSED_MACH,
    UNUSED_ALTITUDE,
    UNUSED_PANEL_LIGHTS,
    UNUSED_ALTITUDE_HOLD,
    LANDING_LIGHTS,
    UNUSED_HEADING_HOLD,
    UNUSED_ON_GROUND,
    UNUSED_FLIGHT_DIRECTOR,
    UNUSED_AUTOTHROTTLE,
    WING_LIGHTS_EXTENDED,
    COURSE,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {UNUSED_MACH, simvar::AUTOPILOT_SELECTED_MACH},
    {UNUSED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {UNUSED_PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {UNUSED_ALTITUDE_HOLD, simvar::AUTOPILOT_ALTITUDE_HOLD},
    {LANDING_LIGHTS, simvar::LANDING_LIGHTS},
    {UNUSED_HEADING_HOLD, simvar::AUTOPILOT_HEADING_HOLD},
    {UNUSED_ON_GROUND, simvar::ON_GROUND},
    {UNUSED_FLIGHT_DIRECTOR, simvar::FLIGHT_DIRECTOR_ON},
    {UNUSED_AUTOTHROTTLE, simvar::AUTOTHROTTLE_ARMED},
    {WING_LIGHTS_EXTENDED, simvar::WING_LANDING_LIGHTS_EXTENDED},
    {COURSE, simvar::NAV1_SELECTED_COURSE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr float LAMP_TEST_FREQUENCY = 888.88f;
constexpr float LAMP_TEST_COURSE = 888.0f;

int32_t wing_light_switch;
int32_t emer_bus;
int32_t lit;
int32_t crs_knob_turns;

void pre_update() {
    gauge::take_copies();
    emer_bus = gauge::either_bus_powered(emergdc.copy, emergac.copy) ? 1 : 0;
    lit = gauge::lighting_condition(lookups[SUPPLY].value, gauge::read_cell(centerlights));
    S::keep_wing_lights_in_step(wing_light_switch, lookups[LANDING_LIGHTS].value, lookups[WING_LIGHTS_EXTENDED].value);
}

void first_draw() {
    wing_light_switch = S::RETRACTED;
    emer_bus = 0;
    lit = 0;
    crs_knob_turns = 0;
}

bool lamp_test() { return test.copy == 1; }

double FSAPI nav_frequency_window(Element* e) {
    float megahertz = lamp_test() ? LAMP_TEST_FREQUENCY : S::nav_frequency(gauge::source_value(e, 0));
    return S::nav_frequency_window(e, emer_bus == 1, megahertz);
}

double FSAPI course_window(Element* e) {
    float degrees = lamp_test() ? LAMP_TEST_COURSE : gauge::to_float(lookups[COURSE].value);
    return S::degrees_window(e, emer_bus == 1, degrees);
}

// Two clicks turn the knob picture a quarter turn.
constexpr gauge::Scale<2> CRS_KNOB_SCALE = {{
    gauge::mark({L::CRS_KNOB_CENTRE.x, L::CRS_KNOB_CENTRE.y - L::CRS_KNOB_MARK_RADIUS}, 0),
    gauge::mark({L::CRS_KNOB_CENTRE.x, L::CRS_KNOB_CENTRE.y + L::CRS_KNOB_MARK_RADIUS}, 4),
}};

const uint32_t AMBER = gauge::rgb(255, 128, 0);
constexpr gauge::Font WINDOW_FONT = gauge::QUARTZ(200);

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_OVERLAY, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::string_element(L::NAV_FREQUENCY_WINDOW, WINDOW_FONT, AMBER, nav_frequency_window, {simvar::NAV1_FREQUENCY}),
    gauge::string_element(L::COURSE_WINDOW, WINDOW_FONT, AMBER, course_window),
    gauge::icon(L::NOSE_LTS_KNOB, 2, S::switch_picture, {simvar::NOSE_LIGHTS}),
    gauge::icon(L::WING_LDG_LTS_SWITCH, S::WING_LIGHT_PICTURES, gauge::state_returner<wing_light_switch>),
    gauge::needle(L::CRS_KNOB_PICTURE, CRS_KNOB_SCALE, gauge::state_returner<crs_knob_turns>),
};

// ---- Mouse actions (every control clicks) ---------------------------------------------------

template <uint32_t EVENT>
void send_and_click() {
    gauge::key_button(EVENT);
}
void course_down() {
    gauge::key_button(S::COURSE_DOWN);
    crs_knob_turns = gauge::wrap_sub(crs_knob_turns, 1);
}
void course_up() {
    gauge::key_button(S::COURSE_UP);
    crs_knob_turns = gauge::wrap_add(crs_knob_turns, 1);
}
void wing_switch_up() {
    S::wing_switch_toward_retracted(wing_light_switch);
    gauge::click();
}
void wing_switch_down() {
    S::wing_switch_toward_extended(wing_light_switch);
    gauge::click();
}

constexpr gauge::MouseRect knob_box(const gauge::Place& p, gauge::Cursor cursor, gauge::MouseCallback action) {
    return gauge::click_box(p, cursor, gauge::MOUSE_LEFTSINGLE_REPEAT, action);
}
using gauge::CURSOR_DOWNARROW;
using gauge::CURSOR_UPARROW;

GAUGE_CLICK_MAP(clicks,
    knob_box(LS::NAV_INNER_RIGHT, CURSOR_UPARROW, gauge::on_click<send_and_click<S::NAV_FRACTION_UP>>),
    knob_box(LS::NAV_OUTER_RIGHT, CURSOR_UPARROW, gauge::on_click<send_and_click<S::NAV_WHOLE_MHZ_UP>>),
    knob_box(LS::NAV_INNER_LEFT, CURSOR_DOWNARROW, gauge::on_click<send_and_click<S::NAV_FRACTION_DOWN>>),
    knob_box(LS::NAV_OUTER_LEFT, CURSOR_DOWNARROW, gauge::on_click<send_and_click<S::NAV_WHOLE_MHZ_DOWN>>),
    knob_box(LS::CRS_LEFT, CURSOR_DOWNARROW, gauge::on_click<course_down>),
    knob_box(LS::CRS_RIGHT, CURSOR_UPARROW, gauge::on_click<course_up>),
    gauge::click_box(L::NOSE_LTS_KNOB, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<send_and_click<S::NOSE_LIGHT_TOGGLE>>),
    gauge::click_box(LS::WING_LDG_LTS_UPPER, CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<wing_switch_up>),
    gauge::click_box(LS::WING_LDG_LTS_LOWER, CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<wing_switch_down>));

}  // namespace

GAUGE_MODULE("ryxglareleft", bindings, lookups, elements, clicks, pre_update, first_draw);
