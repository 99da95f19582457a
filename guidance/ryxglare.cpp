// One-piece glareshield panel: the left and right glareshield sections in one strip. It keeps no
// autopilot modes of its own: every knob and button sends the simulator's own event, and the
// windows show the simulator's autopilot targets, the NAV frequency and the course. Its own state
// is the speed window's IAS/Mach mode and the WING LDG LTS switch, whose rule keeps the simulator's
// two wing landing-light states in step with it. An FD switch pressed on the ground with the
// flight director off sets take-off mode. NAV and course live on the emergency buses, the
// autopilot windows on the left DC bus.
//
// Cells read:    emergac, emergdc, ldcbus (binding order: takeoff, emergac, emergdc, ldcbus)
// Cells written: takeoff (FD switches)
// Tokens:        ELECTRICAL_SUPPLY, AUTOPILOT_SELECTED_AIRSPEED, AUTOPILOT_SELECTED_MACH (these
//                three looked up, not used), AUTOPILOT_SELECTED_ALTITUDE, PANEL_LIGHTS,
//                AUTOPILOT_ALTITUDE_HOLD (looked up, not used), LANDING_LIGHTS,
//                AUTOPILOT_HEADING_HOLD, ON_GROUND, FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED,
//                WING_LANDING_LIGHTS_EXTENDED; elements' own records: NAV1_FREQUENCY,
//                NAV1_SELECTED_COURSE, AUTOPILOT_SELECTED_MACH, AUTOPILOT_SELECTED_AIRSPEED,
//                AUTOPILOT_SELECTED_HEADING, AUTOPILOT_SELECTED_VERTICAL_SPEED,
//                AUTOPILOT_SELECTED_ALTITUDE, FLIGHT_DIRECTOR_ON (twice), AUTOTHROTTLE_ARMED,
//                AUTOPILOT_MASTER, NOSE_LIGHTS
// Key events:    every control's own (click map below), all with the value 0; 0x100D7, 0x10357
//                (wing landing-light rule, every update)
// Sounds:        "sound\ryxcclick.wav" (every control but the speed and pitch controls; EPR LIM
//                only while the autothrottle is armed; WING LDG LTS only when it moves)
#include "elements.h"
#include "idioms.h"
#include "left_section.h"
#include "module.h"
#include "ryxglare_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxglare_layout;
namespace S = left_section;
namespace LS = left_section_layout;
using gauge::Element;

gauge::Binding takeoff{"takeoff"}, emergac{"emergac"}, emergdc{"emergdc"}, ldcbus{"ldcbus"};
gauge::Binding* const bindings[] = {&takeoff, &emergac, &emergdc, &ldcbus};

enum Lookup {
    UNUSED_SUPPLY,
    UNUSED_AIRSPEED,
    UNUSED_MACH,
    SELECTED_ALTITUDE,
    PANEL_LIGHTS,
    UNUSED_ALTITUDE_HOLD,
    LANDING_LIGHTS,
    HEADING_HOLD,
    ON_GROUND,
    FLIGHT_DIRECTOR,
    AUTOTHROTTLE,
    WING_LIGHTS_EXTENDED,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {UNUSED_SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {UNUSED_MACH, simvar::AUTOPILOT_SELECTED_MACH},
    {SELECTED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {UNUSED_ALTITUDE_HOLD, simvar::AUTOPILOT_ALTITUDE_HOLD},
    {LANDING_LIGHTS, simvar::LANDING_LIGHTS},
    {HEADING_HOLD, simvar::AUTOPILOT_HEADING_HOLD},
    {ON_GROUND, simvar::ON_GROUND},
    {FLIGHT_DIRECTOR, simvar::FLIGHT_DIRECTOR_ON},
    {AUTOTHROTTLE, simvar::AUTOTHROTTLE_ARMED},
    {WING_LIGHTS_EXTENDED, simvar::WING_LANDING_LIGHTS_EXTENDED},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr int32_t IAS_MODE = 0, MACH_MODE = 1;

int32_t mach_mode;
int32_t wing_light_switch;
int32_t emer_bus;

void pre_update() {
    gauge::take_copies();
    emer_bus = gauge::either_bus_powered(emergdc.copy, emergac.copy) ? 1 : 0;
    S::keep_wing_lights_in_step(wing_light_switch, lookups[LANDING_LIGHTS].value, lookups[WING_LIGHTS_EXTENDED].value);
}

void first_draw() {
    mach_mode = IAS_MODE;
    wing_light_switch = S::RETRACTED;
    emer_bus = 0;
}

// ---- Element callbacks ----------------------------------------------------------------------

bool left_dc_powered() { return gauge::bus_powered(ldcbus.copy); }
float own_value(const Element* e) { return gauge::to_float(gauge::source_value(e, 0)); }

// Never hidden, always bright; the empty picture 0 where the condition fails.
double always_shown_picture(Element* e, bool second_picture) {
    gauge::show_if(e, true);
    return second_picture ? 1.0 : 0.0;
}
double FSAPI lit_legends(Element* e) {
    return always_shown_picture(e, left_dc_powered() && lookups[PANEL_LIGHTS].value == 1.0);
}
double FSAPI power_mark(Element* e) { return always_shown_picture(e, left_dc_powered()); }
// The patch hides the leading zero of altitudes below 10000 feet.
double FSAPI altitude_patch(Element* e) {
    double feet = lookups[SELECTED_ALTITUDE].value;
    return always_shown_picture(e, left_dc_powered() && feet > -100.0 && feet < 10000.0);
}

double FSAPI nav_frequency_window(Element* e) {
    return S::nav_frequency_window(e, emer_bus == 1, S::nav_frequency(gauge::source_value(e, 0)));
}
double FSAPI course_window(Element* e) { return S::degrees_window(e, emer_bus == 1, own_value(e)); }
double FSAPI mach_window(Element* e) {
    return gauge::string_window(e, left_dc_powered() && mach_mode == MACH_MODE, "%5.3f", own_value(e));
}
double FSAPI ias_window(Element* e) {
    return gauge::string_window(e, left_dc_powered() && mach_mode == IAS_MODE, "%03.0f", own_value(e));
}
double FSAPI heading_window(Element* e) { return S::degrees_window(e, left_dc_powered(), own_value(e)); }
double FSAPI vertical_speed_window(Element* e) {
    return gauge::string_window(e, left_dc_powered(), "%04.0f", own_value(e));
}
double FSAPI altitude_window(Element* e) { return gauge::string_window(e, left_dc_powered(), "%05.0f", own_value(e)); }

const uint32_t AMBER = gauge::rgb(255, 128, 0);
constexpr gauge::Font WINDOW_FONT = gauge::QUARTZ(200);
constexpr Element window(const gauge::Place& p, gauge::ElementCallback callback, int32_t token) {
    return gauge::string_element(p, WINDOW_FONT, AMBER, callback, {token});
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::LIT_LEGENDS, 2, lit_legends),
    gauge::icon(L::POWER_MARK, 2, power_mark),
    window(L::NAV_FREQUENCY_WINDOW, nav_frequency_window, simvar::NAV1_FREQUENCY),
    window(L::COURSE_WINDOW, course_window, simvar::NAV1_SELECTED_COURSE),
    window(L::MACH_WINDOW, mach_window, simvar::AUTOPILOT_SELECTED_MACH),
    gauge::static_image(L::SPEED_WINDOW_DETAIL),
    window(L::IAS_WINDOW, ias_window, simvar::AUTOPILOT_SELECTED_AIRSPEED),
    window(L::HEADING_WINDOW, heading_window, simvar::AUTOPILOT_SELECTED_HEADING),
    window(L::VERTICAL_SPEED_WINDOW, vertical_speed_window, simvar::AUTOPILOT_SELECTED_VERTICAL_SPEED),
    window(L::ALTITUDE_WINDOW, altitude_window, simvar::AUTOPILOT_SELECTED_ALTITUDE),
    gauge::icon(L::ALTITUDE_PATCH, 2, altitude_patch),
    gauge::icon(L::FD_SWITCH_LEFT, 2, S::switch_picture, {simvar::FLIGHT_DIRECTOR_ON}),
    gauge::icon(L::FD_SWITCH_RIGHT, 2, S::switch_picture, {simvar::FLIGHT_DIRECTOR_ON}),
    gauge::icon(L::AUTO_THROT_SWITCH, 2, S::switch_picture, {simvar::AUTOTHROTTLE_ARMED}),
    gauge::icon(L::AP_ON_SWITCH, 2, S::switch_picture, {simvar::AUTOPILOT_MASTER}),
    gauge::icon(L::NOSE_LTS_KNOB, 2, S::switch_picture, {simvar::NOSE_LIGHTS}),
    gauge::icon(L::WING_LDG_LTS_SWITCH, S::WING_LIGHT_PICTURES, gauge::state_returner<wing_light_switch>),
};

// ---- Mouse actions (the controls work without power) ----------------------------------------

constexpr const char* CLICK_WAV = "sound\\ryxcclick.wav";

constexpr uint32_t AUTOPILOT_MASTER_TOGGLE = 0x1002C;
constexpr uint32_t ALTITUDE_HOLD_BUTTON = 0x10107;
constexpr uint32_t APPROACH_HOLD_ON = 0x1010E;
constexpr uint32_t HEADING_HOLD_ON = 0x1010F;
constexpr uint32_t ALTITUDE_HOLD_ON = 0x10110;
constexpr uint32_t NAV_HOLD_ON = 0x10113;
constexpr uint32_t LOCALIZER_HOLD_OFF = 0x10115;
constexpr uint32_t APPROACH_HOLD_OFF = 0x10116;
constexpr uint32_t HEADING_HOLD_OFF = 0x10117;
constexpr uint32_t ALTITUDE_HOLD_OFF = 0x10118;
constexpr uint32_t SPEED_SELECT = 0x10143;
constexpr uint32_t AUTOTHROTTLE_TOGGLE = 0x10144;
constexpr uint32_t AUTOTHROTTLE_LIMIT_THRUST = 0x10145;
constexpr uint32_t HEADING_UP = 0x10157;
constexpr uint32_t HEADING_DOWN = 0x10158;
constexpr uint32_t VERTICAL_SPEED_MODE = 0x10162;
constexpr uint32_t ALTITUDE_UP = 0x10164;
constexpr uint32_t ALTITUDE_DOWN = 0x10165;
constexpr uint32_t VERTICAL_SPEED_UP = 0x10166;
constexpr uint32_t VERTICAL_SPEED_DOWN = 0x10167;
constexpr uint32_t AIRSPEED_UP = 0x10168;
constexpr uint32_t AIRSPEED_DOWN = 0x10169;
constexpr uint32_t MACH_SELECT = 0x1017B;
constexpr uint32_t MACH_UP = 0x1017C;
constexpr uint32_t MACH_DOWN = 0x1017D;
constexpr uint32_t FLIGHT_DIRECTOR_TOGGLE = 0x102F0;
constexpr uint32_t NAVIGATION_SOURCE_TOGGLE = 0x10347;

void click() { gauge::click(CLICK_WAV); }
void send(uint32_t event) { gauge::send_key_event(event); }

template <uint32_t EVENT>
void send_only() {
    send(EVENT);
}
template <uint32_t EVENT>
void send_and_click() {
    send(EVENT);
    click();
}

void change_speed_mode() { gauge::toggle(mach_mode); }
void speed_down() { send(mach_mode == MACH_MODE ? MACH_DOWN : AIRSPEED_DOWN); }
void speed_up() { send(mach_mode == MACH_MODE ? MACH_UP : AIRSPEED_UP); }

void push_heading_knob() {
    if (lookups[HEADING_HOLD].value == 0.0) {
        send(HEADING_HOLD_ON);
        click();
    } else {
        click();
        send(HEADING_HOLD_OFF);
    }
    send(LOCALIZER_HOLD_OFF);
    send(APPROACH_HOLD_OFF);
}

// Each step of the selected altitude also drops altitude hold.
template <uint32_t EVENT>
void step_altitude() {
    send_and_click<EVENT>();
    send(ALTITUDE_HOLD_OFF);
}

void press_epr_limit() {
    if (lookups[AUTOTHROTTLE].value != 0.0) send_and_click<AUTOTHROTTLE_LIMIT_THRUST>();
}

// One callback per switch, as every rectangle has its own.
enum Side { LEFT, RIGHT };
template <Side>
void press_flight_director() {
    bool takes_off = lookups[ON_GROUND].value == 1.0 && lookups[FLIGHT_DIRECTOR].value == 0.0;
    send_and_click<FLIGHT_DIRECTOR_TOGGLE>();
    if (takes_off) gauge::write_cell(takeoff, 1);
}

void wing_switch_up() { gauge::click_if_changed(S::wing_switch_toward_retracted(wing_light_switch), CLICK_WAV); }
void wing_switch_down() { gauge::click_if_changed(S::wing_switch_toward_extended(wing_light_switch), CLICK_WAV); }

using gauge::on_click;
constexpr gauge::MouseRect button(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, action);
}
constexpr gauge::MouseRect held_down(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, action);
}
constexpr gauge::MouseRect held_up(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, action);
}

GAUGE_CLICK_MAP(clicks,
    button(L::SPD_MACH_CHANGEOVER, on_click<change_speed_mode>),
    held_down(L::SPEED_LEFT, on_click<speed_down>),
    held_up(L::SPEED_RIGHT, on_click<speed_up>),
    held_down(L::PITCH_WHEEL_UPPER, on_click<send_only<VERTICAL_SPEED_DOWN>>),
    held_up(L::PITCH_WHEEL_LOWER, on_click<send_only<VERTICAL_SPEED_UP>>),
    held_up(LS::NAV_INNER_RIGHT, on_click<send_and_click<S::NAV_FRACTION_UP>>),
    held_up(LS::NAV_OUTER_RIGHT, on_click<send_and_click<S::NAV_WHOLE_MHZ_UP>>),
    held_down(LS::NAV_INNER_LEFT, on_click<send_and_click<S::NAV_FRACTION_DOWN>>),
    held_down(LS::NAV_OUTER_LEFT, on_click<send_and_click<S::NAV_WHOLE_MHZ_DOWN>>),
    held_down(LS::CRS_LEFT, on_click<send_and_click<S::COURSE_DOWN>>),
    held_up(LS::CRS_RIGHT, on_click<send_and_click<S::COURSE_UP>>),
    held_down(L::HEADING_LEFT, on_click<send_and_click<HEADING_DOWN>>),
    held_up(L::HEADING_RIGHT, on_click<send_and_click<HEADING_UP>>),
    button(L::HDG_KNOB, on_click<push_heading_knob>),
    held_up(L::ALTITUDE_RIGHT, on_click<step_altitude<ALTITUDE_UP>>),
    held_down(L::ALTITUDE_LEFT, on_click<step_altitude<ALTITUDE_DOWN>>),
    button(L::ALT_KNOB, on_click<send_and_click<ALTITUDE_HOLD_ON>>),
    button(L::SPD_SEL, on_click<send_and_click<SPEED_SELECT>>),
    button(L::MACH_SEL, on_click<send_and_click<MACH_SELECT>>),
    button(L::EPR_LIM, on_click<press_epr_limit>),
    button(L::NAV_BUTTON, on_click<send_and_click<NAV_HOLD_ON>>),
    button(L::ILS_BUTTON, on_click<send_and_click<APPROACH_HOLD_ON>>),
    button(L::VERT_SPD, on_click<send_and_click<VERTICAL_SPEED_MODE>>),
    button(L::ALT_HOLD, on_click<send_and_click<ALTITUDE_HOLD_BUTTON>>),
    button(L::FD_SWITCH_LEFT, on_click<press_flight_director<LEFT>>),
    button(L::FD_SWITCH_RIGHT, on_click<press_flight_director<RIGHT>>),
    button(L::AUTO_THROT_SWITCH, on_click<send_and_click<AUTOTHROTTLE_TOGGLE>>),
    button(L::AP_ON_SWITCH, on_click<send_and_click<AUTOPILOT_MASTER_TOGGLE>>),
    button(L::NOSE_LTS_KNOB, on_click<send_and_click<S::NOSE_LIGHT_TOGGLE>>),
    gauge::click_box(LS::WING_LDG_LTS_UPPER, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE,
                     on_click<wing_switch_up>),
    gauge::click_box(LS::WING_LDG_LTS_LOWER, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE,
                     on_click<wing_switch_down>),
    button(L::VOR_LOC, on_click<send_and_click<NAVIGATION_SOURCE_TOGGLE>>));

}  // namespace

GAUGE_MODULE("ryxglare", bindings, lookups, elements, clicks, pre_update, first_draw);
