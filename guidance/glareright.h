// The family of the right glareshield autopilot panel: the glass cockpit's and the analog cockpit's
// panel are one design. Both bind the same cells and look up the same tokens, run the same update
// rules and the same controls; a variant says which navigation-source rule it runs, which elements
// it draws in which order, which buttons it has, and where everything lies. Included by the one
// source of each variant.
//
// The simulator's autopilot and autothrottle do the flying: the panel commands them by key events
// and reads their state back through tokens. The modes the simulator lacks live in cells that the
// panel writes for the other gauges: take-off and go-around, the autoland request and its pre-flight
// test, the altitude-preselect arm, turbulence, the EPR-limit thrust mode, VNAV coupling and the
// speed window's IAS/Mach selection.
#pragma once

#include <cmath>
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "simvars.h"
#include "sound.h"

namespace {
namespace glareright {

using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding takeoff{"takeoff"}, emergac{"emergac"}, emergdc{"emergdc"}, ldcbus{"ldcbus"}, toload{"toload"},
    autolndtest{"autolndtest"}, autoland{"autoland"}, machselb{"machselb"}, goaroundb{"goaroundb"},
    goaroundp{"goaroundp"}, centerlights{"centerlights"}, altarm{"altarm"}, vnavseton{"vnavseton"},
    vnavap{"vnavap"}, altwindow{"altwindow"}, test{"test"}, gapload{"gapload"}, gabload{"gabload"}, turb{"turb"},
    irs{"irs"}, tcpepr{"tcpepr"}, eprlim{"eprlim"}, trimode{"trimode"}, eprnew{"eprnew"};
gauge::Binding* const bindings[] = {&takeoff,   &emergac,   &emergdc,      &ldcbus,   &toload,    &autolndtest,
                                    &autoland,  &machselb,  &goaroundb,    &goaroundp, &centerlights, &altarm,
                                    &vnavseton, &vnavap,    &altwindow,    &test,     &gapload,   &gabload,
                                    &turb,      &irs,       &tcpepr,       &eprlim,   &trimode,   &eprnew};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    SUPPLY,
    SELECTED_AIRSPEED,
    SELECTED_MACH,
    SELECTED_ALTITUDE,
    PANEL_LIGHTS,
    ALTITUDE_HOLD,
    LANDING_LIGHTS,
    HEADING_HOLD,
    ON_GROUND,
    FLIGHT_DIRECTOR,
    AUTOTHROTTLE,
    WING_LIGHTS_EXTENDED,
    EMPTY,
    NAV_SOURCE,
    TICK,
    APPROACH_HOLD,
    AIRSPEED_HOLD,
    AUTOPILOT,
    RADIO_ALTITUDE,
    FLAPS,
    UNKNOWN_113,
    NAV_HOLD,
    ALTITUDE,
    SELECTED_HEADING,
    SELECTED_VERTICAL_SPEED,
    WING_LEVELER,
    ENG1_EPR,
    CLOCK_SECOND,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {SELECTED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {SELECTED_MACH, simvar::AUTOPILOT_SELECTED_MACH},
    {SELECTED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {ALTITUDE_HOLD, simvar::AUTOPILOT_ALTITUDE_HOLD},
    {LANDING_LIGHTS, simvar::LANDING_LIGHTS},
    {HEADING_HOLD, simvar::AUTOPILOT_HEADING_HOLD},
    {ON_GROUND, simvar::ON_GROUND},
    {FLIGHT_DIRECTOR, simvar::FLIGHT_DIRECTOR_ON},
    {AUTOTHROTTLE, simvar::AUTOTHROTTLE_ARMED},
    {WING_LIGHTS_EXTENDED, simvar::WING_LANDING_LIGHTS_EXTENDED},
    {EMPTY, simvar::EMPTY},
    {NAV_SOURCE, simvar::NAV_SOURCE_GPS},
    {TICK, simvar::TICK},
    {APPROACH_HOLD, simvar::AUTOPILOT_APPROACH_HOLD},
    {AIRSPEED_HOLD, simvar::AUTOPILOT_AIRSPEED_HOLD},
    {AUTOPILOT, simvar::AUTOPILOT_MASTER},
    {RADIO_ALTITUDE, simvar::RADIO_ALTITUDE},
    {FLAPS, simvar::FLAPS_LEFT_ANGLE},
    {UNKNOWN_113, simvar::UNKNOWN_113},
    {NAV_HOLD, simvar::AUTOPILOT_NAV_HOLD},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {SELECTED_HEADING, simvar::AUTOPILOT_SELECTED_HEADING},
    {SELECTED_VERTICAL_SPEED, simvar::AUTOPILOT_SELECTED_VERTICAL_SPEED},
    {WING_LEVELER, simvar::AUTOPILOT_WING_LEVELER},
    {ENG1_EPR, simvar::ENG1_EPR},
    {CLOCK_SECOND, simvar::CLOCK_SECOND},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }
bool token_is(Lookup which, double value) { return token(which) == value; }

// ---- Key events -------------------------------------------------------------------------------

namespace key {
constexpr uint32_t AUTOPILOT_MASTER_TOGGLE = 0x1002C;
constexpr uint32_t THRUST_INCREASE = 0x1003E;
constexpr uint32_t THRUST_DECREASE = 0x10042;
constexpr uint32_t APPROACH_HOLD_ON = 0x1010E;
constexpr uint32_t HEADING_HOLD_ON = 0x1010F;
constexpr uint32_t ALTITUDE_HOLD_ON = 0x10110;
constexpr uint32_t WING_LEVELER_ON = 0x10111;
constexpr uint32_t NAV_HOLD_ON = 0x10113;
constexpr uint32_t LOCALIZER_HOLD_OFF = 0x10115;
constexpr uint32_t APPROACH_HOLD_OFF = 0x10116;
constexpr uint32_t ALTITUDE_HOLD_OFF = 0x10118;
constexpr uint32_t SET_THROTTLE_1 = 0x1011C;
constexpr uint32_t SET_THROTTLE_2 = 0x1011D;
constexpr uint32_t AUTOTHROTTLE_ARM_TOGGLE = 0x10144;
constexpr uint32_t AUTOTHROTTLE_LIMIT_THRUST = 0x10145;
constexpr uint32_t HEADING_UP = 0x10157;
constexpr uint32_t HEADING_DOWN = 0x10158;
constexpr uint32_t VERTICAL_SPEED_MODE = 0x10162;
constexpr uint32_t VERTICAL_SPEED_UP = 0x10166;
constexpr uint32_t VERTICAL_SPEED_DOWN = 0x10167;
constexpr uint32_t AIRSPEED_UP = 0x10168;
constexpr uint32_t AIRSPEED_DOWN = 0x10169;
constexpr uint32_t MACH_UP = 0x1017C;
constexpr uint32_t MACH_DOWN = 0x1017D;
constexpr uint32_t SET_VERTICAL_SPEED = 0x101F4;
constexpr uint32_t PRESET_AIRSPEED = 0x101F5;
constexpr uint32_t SPEED_HOLD_ON = 0x1022D;
constexpr uint32_t SPEED_HOLD_OFF = 0x1022E;
constexpr uint32_t MACH_HOLD_ON = 0x10230;
constexpr uint32_t MACH_HOLD_OFF = 0x10232;
constexpr uint32_t SET_ALTITUDE = 0x1024C;
constexpr uint32_t FLIGHT_DIRECTOR_TOGGLE = 0x102F0;
constexpr uint32_t NAV_SOURCE_TOGGLE = 0x10347;
}  // namespace key

constexpr uint32_t PRESET_AIRSPEED_KNOTS = 250;
constexpr uint32_t EPR_LIMIT_THROTTLE = 11500, GO_AROUND_THROTTLE = 12000;
constexpr uint32_t GO_AROUND_CLIMB = 2000, TAKEOFF_CLIMB = 1500;
constexpr double AUTOLAND_TEST_TICKS = 1080;  // 60 s
constexpr double ALTITUDE_ENGAGE_TICKS = 1;

// ---- State --------------------------------------------------------------------------------------

int32_t alt_preselect;     // the ALT window, feet
int32_t mach_mode;         // the speed window: 0 IAS, 1 Mach
int32_t fms_nav;           // the navigation source the panel wants: 1 FMS, 0 radio
int32_t autoland_test_end; // tick; 0 idle
int32_t alt_engage_tick;   // tick of the delayed altitude-hold-on event; 0 idle
int32_t nudge_second;    // clock second from which the next throttle nudge may go; idle at -5
int32_t nudge_interval;  // seconds
float epr_now, epr_low, epr_high;
int32_t altitude_ft, altitude_hundreds;
int32_t loc_valid, gs_valid;  // the tuned NAV1 station's localizer and glideslope bits
int32_t lit;
int32_t spd_knob_turns, hdg_knob_turns;

void first_draw() {
    alt_preselect = gauge::to_int(token(SELECTED_ALTITUDE));
    mach_mode = fms_nav = 0;
    autoland_test_end = alt_engage_tick = 0;
    nudge_second = gauge::IDLE_SECOND;
    nudge_interval = 1;
    epr_now = epr_low = epr_high = 0.0f;
    altitude_ft = altitude_hundreds = 0;
    loc_valid = gs_valid = 0;
    lit = 0;
    spd_knob_turns = hdg_knob_turns = 0;
    gauge::send_key_event(key::PRESET_AIRSPEED, PRESET_AIRSPEED_KNOTS);
}

// ---- Pre-update -----------------------------------------------------------------------------------

// The glass cockpit keeps the simulator's navigation source on the panel's; the analog cockpit
// always flies the radio source.
enum class NavigationRule { FollowPanel, RadioOnly };

void take_inputs() {
    gauge::take_copies();
    gauge::write_cell(machselb, mach_mode);
    altitude_ft = gauge::to_int(token(ALTITUDE));
    lit = gauge::lighting_condition(token(SUPPLY), centerlights.copy);
}

void end_autoland_test() {
    double tick = token(TICK);
    if (!gauge::tick_reached(tick, autoland_test_end) && tick != 0) return;
    gauge::write_cell(autolndtest, 0);
    autoland_test_end = 0;
    gauge::write_cell(takeoff, 0);
    gauge::write_cell(toload, 0);
}

// One toggle per update at the most; the next update reads the answer back.
void follow_panel_navigation_source() {
    if ((fms_nav == 1 && token_is(NAV_SOURCE, 0)) || (fms_nav == 0 && token_is(NAV_SOURCE, 1)))
        gauge::send_key_event(key::NAV_SOURCE_TOGGLE);
}

void keep_radio_navigation_source() {
    if (token_is(NAV_SOURCE, 1)) gauge::send_key_event(key::NAV_SOURCE_TOGGLE);
}

void update_altitude_figures() {
    bool captured = token_is(SELECTED_ALTITUDE, alt_preselect) && token_is(ALTITUDE_HOLD, 1);
    gauge::write_cell(altarm, captured ? 1 : 0);
    altitude_hundreds = gauge::to_int(altitude_ft - std::fmod(static_cast<double>(altitude_ft), 100.0));
}

void engage_altitude_hold_when_due() {
    if (alt_engage_tick == 0 || !gauge::tick_reached(token(TICK), alt_engage_tick)) return;
    gauge::send_key_event(key::ALTITUDE_HOLD_ON);
    alt_engage_tick = 0;
}

void drop_vnav_without_constraint() {
    if (gauge::read_cell(vnavap) == 1 && gauge::read_cell(vnavseton) == 0) gauge::write_cell(vnavap, 0);
}

// Turbulence mode ends once the wing leveler is off or altitude hold is on; while it lasts, the
// autothrottle is disarmed at every update that finds it armed.
void apply_turbulence_mode() {
    int32_t mode = gauge::read_cell(turb);
    if (mode == 1 && (token_is(WING_LEVELER, 0) || token_is(ALTITUDE_HOLD, 1))) {
        gauge::write_cell(turb, 0);
        mode = 0;
    }
    if (mode == 1 && token_is(AUTOTHROTTLE, 1)) gauge::send_key_event(key::AUTOTHROTTLE_ARM_TOGGLE);
}

void clear_takeoff_without_flight_director_on_ground() {
    if (!token_is(FLIGHT_DIRECTOR, 0) || !token_is(ON_GROUND, 1)) return;
    gauge::write_cell(takeoff, 0);
    gauge::write_cell(toload, 0);
}

void drop_lateral_modes_under_wing_leveler() {
    if (!token_is(WING_LEVELER, 1) || (fms_nav != 1 && gauge::read_cell(autoland) != 1)) return;
    fms_nav = 0;
    gauge::write_cell(autoland, 0);
}

// Both cells arrive as hundredths in unsigned cells; the low bound wraps below 0 as an unsigned one.
void take_epr_bounds() {
    uint32_t limit = gauge::as_unsigned(gauge::read_cell(tcpepr));
    epr_now = gauge::to_float(gauge::as_unsigned(gauge::read_cell(eprnew)) * 0.01);
    epr_high = gauge::to_float((limit + 1u) * 0.01);
    epr_low = gauge::to_float((limit - 1u) * 0.01);
}

// Nudging needs a limit (the thrust rating computer publishes 0 before its first draw, and nothing
// where it is not loaded) and a displayed EPR (the engine display publishes -1 for an infinite one):
// without them the unsigned bounds would run the throttles to a stop.
bool epr_figures_usable() { return gauge::read_cell(tcpepr) > 0 && gauge::read_cell(eprnew) >= 0; }

bool may_nudge() { return gauge::read_cell(eprlim) == 1 && nudge_second == gauge::IDLE_SECOND && epr_figures_usable(); }

void nudge(uint32_t event) {
    nudge_second = gauge::to_int(nudge_interval + token(CLOCK_SECOND));
    gauge::send_key_event(event);
}

void hold_epr_limit() {
    if (gauge::read_cell(eprlim) == 1 && token_is(AUTOTHROTTLE, 0)) gauge::write_cell(eprlim, 0);
    if (may_nudge() && epr_low > epr_now) nudge(key::THRUST_INCREASE);
    if (may_nudge() && epr_now > epr_high) nudge(key::THRUST_DECREASE);
    nudge_second = gauge::wrapped_second(nudge_second);
    if (gauge::second_reached(token(CLOCK_SECOND), nudge_second)) nudge_second = gauge::IDLE_SECOND;
}

void update(NavigationRule rule) {
    take_inputs();
    end_autoland_test();
    if (rule == NavigationRule::FollowPanel) follow_panel_navigation_source();
    update_altitude_figures();
    engage_altitude_hold_when_due();
    drop_vnav_without_constraint();
    gauge::write_cell(altwindow, alt_preselect);
    apply_turbulence_mode();
    clear_takeoff_without_flight_director_on_ground();
    drop_lateral_modes_under_wing_leveler();
    take_epr_bounds();
    hold_epr_limit();
    if (rule == NavigationRule::RadioOnly) keep_radio_navigation_source();
}

// ---- Element callbacks ----------------------------------------------------------------------------

constexpr uint32_t AMBER = gauge::rgb(255, 128, 0);
constexpr gauge::Font WINDOW_FONT = gauge::QUARTZ(200);
constexpr gauge::Font TAP_FONT = gauge::COURIER_NEW(100);

bool powered() { return gauge::bus_powered(ldcbus.copy); }
bool testing() { return test.copy == 1; }

// A window: its test pattern during the lamp test, else its live value.
double live_or_test(double live, double pattern) { return testing() ? pattern : live; }

double FSAPI mach_window(Element* e) {
    double value = live_or_test(gauge::to_float(token(SELECTED_MACH) * 1000.0), 888);
    return gauge::string_window(e, powered() && mach_mode == 1, ".%03.0f", value);
}

double FSAPI airspeed_window(Element* e) {
    double value = live_or_test(gauge::to_float(token(SELECTED_AIRSPEED)), 888);
    return gauge::string_window(e, powered() && mach_mode == 0, "%03.0f", value);
}

double FSAPI heading_window(Element* e) {
    float heading = gauge::to_float(token(SELECTED_HEADING));
    double value = live_or_test(heading == 0.0f ? 360.0 : heading, 888);
    return gauge::string_window(e, powered(), "%03.0f", value);
}

float selected_vertical_speed() { return gauge::to_float(token(SELECTED_VERTICAL_SPEED)); }

double FSAPI climb_window(Element* e) {
    double value = live_or_test(selected_vertical_speed(), 8888);
    return gauge::string_window(e, powered() && value > 0, "+%04.0f", value);
}

// The minus sign takes the first of the five places.
double FSAPI descent_window(Element* e) {
    float value = selected_vertical_speed();
    return gauge::string_window(e, powered() && value < 0, "%05.0f", value);
}

double FSAPI level_window(Element* e) {
    return gauge::string_window(e, powered() && token_is(SELECTED_VERTICAL_SPEED, 0), "%04.0f", 0.0);
}

// The two altitude windows share their place, so exactly one of them draws: five digits from
// 10000 ft (and for the lamp test), below that four behind the "=" character, which stands in the
// ten-thousands place.
constexpr int32_t FIVE_DIGIT_ALTITUDE = 10000;

double FSAPI altitude_window(Element* e) {
    double value = live_or_test(alt_preselect, 88888);
    return gauge::string_window(e, powered() && (alt_preselect >= FIVE_DIGIT_ALTITUDE || testing()), "%05.0f", value);
}

double FSAPI low_altitude_window(Element* e) {
    bool shown = powered() && alt_preselect < FIVE_DIGIT_ALTITUDE && !testing();
    return gauge::string_window(e, shown, "=%4.0f", alt_preselect);
}

// A two-picture switch or light: picture 1 exactly while its value is 1, as the rules read these
// tokens, so that no other value can point outside the pictures.
double two_pictures(double value) { return value == 1.0 ? 1.0 : 0.0; }

double FSAPI switch_picture(Element* e) { return two_pictures(gauge::source_value(e, 0)); }

double FSAPI turbulence_light(Element* e) {
    gauge::show_if(e, powered());
    return two_pictures(turb.copy);
}

// The station-code bit taps run at every element update, so the bits follow the tuned station.
double FSAPI localizer_tap(Element* e) {
    gauge::set_shown(e, false);
    double code = gauge::source_value(e, 0);
    loc_valid = gauge::station_bit(code, 7);
    return gauge::format_text(e, "%.2f", code);
}

double FSAPI glideslope_tap(Element* e) {
    gauge::set_shown(e, false);
    int32_t code = gauge::to_int(gauge::source_value(e, 0));
    int32_t below_localizer_bit = code > 127 ? code - 128 : code;
    gs_valid = gauge::station_bit(code, 6);
    return gauge::format_text(e, "%.2f", static_cast<double>(below_localizer_bit));
}

// ---- Element builders: each element's rule, at the variant's place ----------------------------

constexpr Element face(const gauge::Place& p) { return gauge::static_image(p); }
constexpr Element lit_overlay(const gauge::Place& p) {
    return gauge::slider(p, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>);
}
constexpr Element window(const gauge::Place& p, gauge::ElementCallback rule) {
    return gauge::string_element(p, WINDOW_FONT, AMBER, rule);
}
constexpr Element switch_icon(const gauge::Place& p, int32_t token_number) {
    return gauge::icon(p, 2, switch_picture, {token_number});
}
constexpr Element turbulence_icon(const gauge::Place& p) { return gauge::icon(p, 2, turbulence_light); }
template <int N>
constexpr Element heading_knob(const gauge::Place& p, const gauge::Scale<N>& scale) {
    return gauge::needle(p, scale, gauge::state_returner<hdg_knob_turns>);
}
template <int N>
constexpr Element speed_knob(const gauge::Place& p, const gauge::Scale<N>& scale) {
    return gauge::needle(p, scale, gauge::state_returner<spd_knob_turns>);
}
constexpr Element bit_tap(const gauge::Place& p, gauge::ElementCallback rule) {
    return gauge::string_element(p, TAP_FONT, AMBER, rule, {simvar::NAV1_STATION_CODE});
}

// ---- Mouse actions ----------------------------------------------------------------------------------

using gauge::click;
using gauge::send_key_event;

void select_mach() {
    send_key_event(key::MACH_HOLD_ON);
    click();
    gauge::write_cell(eprlim, 0);
    mach_mode = 1;
}

void select_speed() {
    send_key_event(key::SPEED_HOLD_ON);
    click();
    gauge::write_cell(eprlim, 0);
    mach_mode = 0;
}

void speed_knob_down() {
    send_key_event(mach_mode == 1 ? key::MACH_DOWN : key::AIRSPEED_DOWN);
    click();
    spd_knob_turns = gauge::wrap_sub(spd_knob_turns, 1);
}

void speed_knob_up() {
    send_key_event(mach_mode == 1 ? key::MACH_UP : key::AIRSPEED_UP);
    click();
    spd_knob_turns = gauge::wrap_add(spd_knob_turns, 1);
}

void change_over_speed_mode() {
    mach_mode = mach_mode == 1 ? 0 : 1;
    click();
}

// The pitch wheel turns silently.
void pitch_wheel_down() {
    send_key_event(key::VERTICAL_SPEED_DOWN);
    gauge::write_cell(takeoff, 0);
}

void pitch_wheel_up() {
    send_key_event(key::VERTICAL_SPEED_UP);
    gauge::write_cell(takeoff, 0);
}

void heading_knob_down() {
    send_key_event(key::HEADING_DOWN);
    click();
    hdg_knob_turns = gauge::wrap_sub(hdg_knob_turns, 1);
}

void heading_knob_up() {
    send_key_event(key::HEADING_UP);
    click();
    hdg_knob_turns = gauge::wrap_add(hdg_knob_turns, 1);
}

// Only while heading select is off; then heading select takes over from the other lateral modes.
void push_heading_knob() {
    if (!token_is(HEADING_HOLD, 0)) return;
    send_key_event(key::HEADING_HOLD_ON);
    click();
    send_key_event(key::LOCALIZER_HOLD_OFF);
    send_key_event(key::APPROACH_HOLD_OFF);
    gauge::write_cell(autoland, 0);
    fms_nav = 0;
}

// The ALT knob has no upper limit; the minus steps stop at their floor.
void altitude_up_100() {
    alt_preselect = gauge::wrap_add(alt_preselect, 100);
    click();
}

void altitude_down_100() {
    if (alt_preselect <= 0) return;
    click();
    alt_preselect = gauge::wrap_sub(alt_preselect, 100);
}

void altitude_up_1000() {
    alt_preselect = gauge::wrap_add(alt_preselect, 1000);
    click();
}

void altitude_down_1000() {
    if (alt_preselect <= 900) return;
    alt_preselect = gauge::wrap_sub(alt_preselect, 1000);
    click();
}

// The simulator takes the new altitude with altitude hold dropped; the update one tick later takes
// the hold again.
void push_altitude_knob() {
    if (gauge::read_cell(vnavap) == 0) {
        send_key_event(key::SET_ALTITUDE, gauge::as_unsigned(alt_preselect));
        send_key_event(key::ALTITUDE_HOLD_OFF);
        alt_engage_tick = gauge::deadline_after(token(TICK), ALTITUDE_ENGAGE_TICKS);
    }
    click();
}

void set_throttles(uint32_t position) {
    send_key_event(key::SET_THROTTLE_1, position);
    send_key_event(key::SET_THROTTLE_2, position);
}

// Turns the EPR-limit mode on or off (1, then 2 which becomes 0); in the take-off ratings it also
// sets the throttles, whichever way it turns. Speed and Mach hold always drop.
void press_epr_limit() {
    if (token_is(AUTOTHROTTLE, 1)) {
        int32_t rating = gauge::read_cell(trimode);
        if (rating == 1 || rating == 2) {
            click();
            gauge::write_cell(eprlim, gauge::wrap_add(gauge::read_cell(eprlim), 1));
            set_throttles(EPR_LIMIT_THROTTLE);
        } else if (gauge::as_unsigned(rating) >= 3) {
            click();
            gauge::write_cell(eprlim, gauge::wrap_add(gauge::read_cell(eprlim), 1));
        }
    }
    if (gauge::read_cell(eprlim) == 2) gauge::write_cell(eprlim, 0);
    send_key_event(key::SPEED_HOLD_OFF);
    send_key_event(key::MACH_HOLD_OFF);
}

void select_radio_navigation() {
    fms_nav = 0;
    send_key_event(key::NAV_HOLD_ON);
    click();
}

[[maybe_unused]] void select_fms_navigation() {
    click();
    fms_nav = 1;
    send_key_event(key::NAV_HOLD_ON);
}

// Only with a localizer and a glideslope on the tuned station.
void arm_approach() {
    if (gs_valid != 1 || loc_valid != 1) return;
    send_key_event(key::APPROACH_HOLD_ON);
    click();
    fms_nav = 0;
}

void select_vertical_speed() {
    send_key_event(key::VERTICAL_SPEED_MODE);
    click();
}

// Turning the flight director on while on the ground also levels off at the present altitude.
void toggle_flight_director() {
    bool on_ground_director_off = token_is(ON_GROUND, 1) && token_is(FLIGHT_DIRECTOR, 0);
    send_key_event(key::FLIGHT_DIRECTOR_TOGGLE);
    click();
    if (!on_ground_director_off) return;
    fms_nav = 0;
    send_key_event(key::SET_ALTITUDE, gauge::as_unsigned(altitude_hundreds));
    send_key_event(key::ALTITUDE_HOLD_ON);
    send_key_event(key::SET_VERTICAL_SPEED, 0);
}

void toggle_autothrottle() {
    send_key_event(key::AUTOTHROTTLE_ARM_TOGGLE);
    click();
}

void toggle_autopilot() {
    send_key_event(key::AUTOPILOT_MASTER_TOGGLE);
    click();
}

// On the ground with the inertial reference aligned: the 60 s pre-flight test (again from now if
// it runs). In flight on a localizer and glideslope with airspeed hold: the autoland request.
void press_autoland() {
    if (token_is(ON_GROUND, 1) && gauge::read_cell(irs) == 1) {
        gauge::write_cell(autolndtest, 1);
        autoland_test_end = gauge::deadline_after(token(TICK), AUTOLAND_TEST_TICKS);
    }
    if (token_is(ON_GROUND, 0) && loc_valid == 1 && gs_valid == 1 && token_is(AIRSPEED_HOLD, 1)) {
        if (token_is(APPROACH_HOLD, 1)) gauge::write_cell(autoland, 1);
        if (token_is(APPROACH_HOLD, 0)) {
            send_key_event(key::APPROACH_HOLD_ON);
            gauge::write_cell(autoland, 1);
        }
    }
    click();
}

// In flight: go-around, wings level, climbing at 2000 ft/min on limit thrust, and with the
// autothrottle armed the EPR-limit mode at go-around throttle. On the ground with the flight
// director on: the take-off mode.
void press_go_around() {
    if (token_is(ON_GROUND, 0)) {
        gauge::write_cell(goaroundb, 1);
        gauge::write_cell(goaroundp, 1);
        send_key_event(key::WING_LEVELER_ON);
        send_key_event(key::SET_VERTICAL_SPEED, GO_AROUND_CLIMB);
        send_key_event(key::AUTOTHROTTLE_LIMIT_THRUST);
        gauge::write_cell(gapload, 1);
        gauge::write_cell(gabload, 1);
        if (token_is(AUTOTHROTTLE, 1)) {
            gauge::write_cell(eprlim, 1);
            set_throttles(GO_AROUND_THROTTLE);
        }
    }
    if (token_is(ON_GROUND, 1) && token_is(FLIGHT_DIRECTOR, 1)) {
        fms_nav = 0;
        gauge::write_cell(takeoff, 1);
        gauge::write_cell(toload, 1);
        send_key_event(key::ALTITUDE_HOLD_OFF);
        send_key_event(key::SET_VERTICAL_SPEED, TAKEOFF_CLIMB);
    }
    click();
}

void hold_altitude() {
    send_key_event(key::SET_ALTITUDE, gauge::as_unsigned(altitude_hundreds));
    send_key_event(key::ALTITUDE_HOLD_ON);
    send_key_event(key::SET_VERTICAL_SPEED, 0);
    gauge::write_cell(vnavap, 0);
    click();
}

[[maybe_unused]] void toggle_vnav() {
    bool engage = gauge::read_cell(vnavseton) == 1 && gauge::read_cell(vnavap) == 0;
    gauge::write_cell(vnavap, engage ? 1 : 0);
    click();
}

// Wings level with approach, localizer and altitude hold dropped; silent.
void engage_turbulence_mode() {
    send_key_event(key::WING_LEVELER_ON);
    gauge::write_cell(turb, 1);
    send_key_event(key::APPROACH_HOLD_OFF);
    send_key_event(key::LOCALIZER_HOLD_OFF);
    send_key_event(key::ALTITUDE_HOLD_OFF);
}

// ---- Click boxes: each control's cursor, flags and action, at the variant's place ----------------

template <void (*ACTION)()>
constexpr gauge::MouseRect button(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<ACTION>);
}
template <void (*ACTION)()>
constexpr gauge::MouseRect held_button(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<ACTION>);
}
template <void (*ACTION)()>
constexpr gauge::MouseRect turn_up(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<ACTION>);
}
template <void (*ACTION)()>
constexpr gauge::MouseRect turn_down(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<ACTION>);
}

}  // namespace glareright
}  // namespace
