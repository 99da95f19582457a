// Flight-mode annunciator. Four legend columns (thrust, armed, roll, pitch) derived at every update
// from the simulator's autopilot state, the radio height, the flaps and the glareshield panel's
// cells, with latches of its own for the modes the simulator lacks: the lateral track modes,
// altitude and glideslope capture, the autoland stages (LAND, ALN, FLAR, RETD, ROL OUT), go-around
// arm, NO FLR, CLMP and the flap placard. In LAND below 51 ft it sends the flare and retard
// commands at every update. The red THROTTLE and AP lights warn of a disengaged autothrottle or
// autopilot until RESET; the speed drums show the selected speed, Mach or assumed temperature.
//
// Cells read:    test, takeoff, autolndtest, autoland, machselb (not read), goaroundp, goaroundb,
//                asstemp, flex, altarm, vnavap, vnavscale, ldcbus, trimode, turb, windshear, eprlim,
//                apwarn (not read)
// Cells written: takeoff, autoland, goaroundp, goaroundb, apwarn (each only to 0)
// Tokens:        AUTOPILOT_MASTER, AUTOTHROTTLE_ARMED, ELECTRICAL_SUPPLY (not read), FLIGHT_DIRECTOR_ON,
//                AUTOPILOT_HEADING_HOLD, AUTOPILOT_ALTITUDE_HOLD, AUTOPILOT_APPROACH_HOLD, NAV_SOURCE_GPS,
//                AUTOPILOT_SELECTED_ALTITUDE, AUTOPILOT_SELECTED_VERTICAL_SPEED, AUTOPILOT_WING_LEVELER,
//                AUTOPILOT_GLIDESLOPE_HOLD, GLIDESLOPE_DEVIATION, GLIDESLOPE_RECEIVED, INDICATED_ALTITUDE,
//                AUTOPILOT_NAV_HOLD, RADIO_ALTITUDE, UNKNOWN_119, AUTOPILOT_MACH_HOLD,
//                AUTOPILOT_AIRSPEED_HOLD, UNKNOWN_124, AUTOPILOT_SELECTED_MACH, AUTOPILOT_SELECTED_AIRSPEED,
//                ON_GROUND, TICK, FLAPS_LEFT_ANGLE, INDICATED_AIRSPEED, EMPTY;
//                elements' own records: NAV1_STATION_CODE (twice)
// Key events:    0x1022E speed hold off, 0x10044 autoland flare a, 0x10116 approach hold off,
//                0x1010D localizer hold on, 0x10237 autoland flare b, 0x101F4 set selected vertical
//                speed (0 in the flare, -1000 at touchdown), 0x100FF autopilot disengage,
//                0x10145 autothrottle limit thrust (pitch column click)
// Sounds:        none
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxapstatus_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxapstatus_layout;
using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding test{"test"}, takeoff{"takeoff"}, autolndtest{"autolndtest"}, autoland{"autoland"},
    machselb{"machselb"}, goaroundp{"goaroundp"}, goaroundb{"goaroundb"}, asstemp{"asstemp"}, flex{"flex"},
    altarm{"altarm"}, vnavap{"vnavap"}, vnavscale{"vnavscale"}, ldcbus{"ldcbus"}, trimode{"trimode"}, turb{"turb"},
    windshear{"windshear"}, eprlim{"eprlim"}, apwarn{"apwarn"};
gauge::Binding* const bindings[] = {&test,   &takeoff,   &autolndtest, &autoland, &machselb, &goaroundp,
                                    &goaroundb, &asstemp, &flex,        &altarm,   &vnavap,   &vnavscale,
                                    &ldcbus, &trimode,   &turb,        &windshear, &eprlim,  &apwarn};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    AP_MASTER,
    AUTOTHROTTLE,
    SUPPLY,
    FLIGHT_DIRECTOR,
    HEADING_SELECT,
    ALTITUDE_HOLD,
    APPROACH_HOLD,
    NAV_SOURCE_FMS,
    SELECTED_ALTITUDE,
    SELECTED_VERTICAL_SPEED,
    WING_LEVELER,
    GLIDESLOPE_HOLD,
    GLIDESLOPE_DEVIATION,
    GLIDESLOPE_RECEIVED,
    ALTITUDE,
    NAV_HOLD,
    RADIO_ALTITUDE,
    UNKNOWN_119,
    MACH_HOLD,
    AIRSPEED_HOLD,
    UNKNOWN_124,
    SELECTED_MACH,
    SELECTED_AIRSPEED,
    ON_GROUND,
    TICK,
    FLAPS,
    AIRSPEED,
    EMPTY,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {AP_MASTER, simvar::AUTOPILOT_MASTER},
    {AUTOTHROTTLE, simvar::AUTOTHROTTLE_ARMED},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {FLIGHT_DIRECTOR, simvar::FLIGHT_DIRECTOR_ON},
    {HEADING_SELECT, simvar::AUTOPILOT_HEADING_HOLD},
    {ALTITUDE_HOLD, simvar::AUTOPILOT_ALTITUDE_HOLD},
    {APPROACH_HOLD, simvar::AUTOPILOT_APPROACH_HOLD},
    {NAV_SOURCE_FMS, simvar::NAV_SOURCE_GPS},
    {SELECTED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {SELECTED_VERTICAL_SPEED, simvar::AUTOPILOT_SELECTED_VERTICAL_SPEED},
    {WING_LEVELER, simvar::AUTOPILOT_WING_LEVELER},
    {GLIDESLOPE_HOLD, simvar::AUTOPILOT_GLIDESLOPE_HOLD},
    {GLIDESLOPE_DEVIATION, simvar::GLIDESLOPE_DEVIATION},
    {GLIDESLOPE_RECEIVED, simvar::GLIDESLOPE_RECEIVED},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {NAV_HOLD, simvar::AUTOPILOT_NAV_HOLD},
    {RADIO_ALTITUDE, simvar::RADIO_ALTITUDE},
    {UNKNOWN_119, simvar::UNKNOWN_119},
    {MACH_HOLD, simvar::AUTOPILOT_MACH_HOLD},
    {AIRSPEED_HOLD, simvar::AUTOPILOT_AIRSPEED_HOLD},
    {UNKNOWN_124, simvar::UNKNOWN_124},
    {SELECTED_MACH, simvar::AUTOPILOT_SELECTED_MACH},
    {SELECTED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {ON_GROUND, simvar::ON_GROUND},
    {TICK, simvar::TICK},
    {FLAPS, simvar::FLAPS_LEFT_ANGLE},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {EMPTY, simvar::EMPTY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// Token states are exact comparisons of the simulator's floats.
bool is(Lookup token, double value) { return lookups[token].value == value; }
double token(Lookup token) { return lookups[token].value; }

// ---- Key events ---------------------------------------------------------------------------------

constexpr uint32_t AUTOPILOT_DISENGAGE = 0x100FF;
constexpr uint32_t AUTOLAND_FLARE_A = 0x10044;
constexpr uint32_t LOCALIZER_HOLD_ON = 0x1010D;
constexpr uint32_t APPROACH_HOLD_OFF = 0x10116;
constexpr uint32_t AUTOTHROTTLE_LIMIT_THRUST = 0x10145;
constexpr uint32_t SET_VERTICAL_SPEED = 0x101F4;
constexpr uint32_t SPEED_HOLD_OFF = 0x1022E;
constexpr uint32_t AUTOLAND_FLARE_B = 0x10237;
constexpr int32_t TOUCHDOWN_VERTICAL_SPEED = -1000;  // ft/min, sent as the event's 32-bit value

// ---- Pictures -----------------------------------------------------------------------------------

enum SpeedModePicture { SPD = 0, MACH = 1 };
enum GoAroundPicture { AUT_GA = 0, FD_GA = 1 };
enum FlapLimitPicture { FLAP_LIM = 0, SLAT_LIM = 1 };
enum ApLegendPicture { AP_1 = 0, AP_1_AND_2 = 1 };
enum FullRowPicture { ALL_SEGMENTS = 0, PRE_FLIGHT_TEST = 1, WIND_SHEAR = 2 };
constexpr int32_t EPR_PICTURES = 6;   // EPR T/O, EPR, EPR G/A, EPR MCT, EPR CL, EPR CR: rating mode - 1
constexpr int32_t VNAV_PICTURES = 2;  // VNAV LVL, VNAV DES: the VNAV scale

// ---- State (all 0 after the first draw) -----------------------------------------------------------

struct State {
    int32_t tick_count;
    float flap_angle;
    int32_t selected_kt, altitude_ft;
    int32_t fd_on, nav_hold, app_hold;
    float radio_ft;
    int32_t speed_drum;
    int32_t ap_warning, at_warning, ap_reset, at_reset;
    int32_t hdg_sel, hdg_hld, vor_trk, nav_trk, loc_trk;
    int32_t alt_capture, gs_capture, gs_track, vs_allowed;
    int32_t land_mode, align_stage, flare_stage, retard_stage, touchdown_stage, rollout_stage;
    int32_t no_landing_flaps, ga_armed, no_flare, flap_overspeed, flap_limit, clamp;
    // Written by the station-code taps of the element update, so read one update later.
    int32_t loc_valid, gs_valid;
};
State s;

// ---- Pre-update -----------------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
    s.tick_count = gauge::to_int(token(TICK));
    s.flap_angle = gauge::to_float(token(FLAPS));
    s.selected_kt = gauge::to_int(token(SELECTED_AIRSPEED));
    s.altitude_ft = gauge::to_int(token(ALTITUDE));
}

// The acknowledgement of a disconnect lasts until the mode engages again.
void raise_disconnect_warnings() {
    if (is(AP_MASTER, 1) && s.ap_reset == 1) s.ap_reset = 0;
    if (is(AUTOTHROTTLE, 1) && s.at_reset == 1) s.at_reset = 0;
    bool powered = ldcbus.copy == 1;
    s.ap_warning = (is(AP_MASTER, 0) && s.ap_reset == 0 && powered) ? 1 : 0;
    s.at_warning = (is(AUTOTHROTTLE, 0) && s.at_reset == 0 && powered) ? 1 : 0;
}

void clear_tracks() { s.vor_trk = s.nav_trk = s.loc_trk = 0; }

void follow_lateral_modes() {
    s.fd_on = gauge::to_int(token(FLIGHT_DIRECTOR));
    s.nav_hold = gauge::to_int(token(NAV_HOLD));
    s.app_hold = gauge::to_int(token(APPROACH_HOLD));
    if (s.fd_on == 0 && is(AP_MASTER, 0)) clear_tracks();
    if (is(HEADING_SELECT, 1)) {
        s.hdg_sel = 1;
        clear_tracks();
        gauge::write_cell(takeoff, 0);
    } else {
        s.hdg_sel = 0;
    }
    bool radio_source = is(NAV_SOURCE_FMS, 0);
    bool no_heading_modes = is(HEADING_SELECT, 0) && is(WING_LEVELER, 0);
    if (s.nav_hold == 1) {
        if (radio_source && no_heading_modes) {
            s.vor_trk = 1;
            s.nav_trk = 0;
        }
        if (is(NAV_SOURCE_FMS, 1)) {
            s.nav_trk = 1;
            s.vor_trk = 0;
        }
    } else {
        s.vor_trk = s.nav_trk = 0;
    }
    if ((s.nav_hold == 1 || s.app_hold == 1) && radio_source && no_heading_modes) s.loc_trk = 1;
    if ((s.nav_hold == 0 && s.app_hold == 0) || s.loc_valid == 0) s.loc_trk = 0;
    s.hdg_hld = (is(WING_LEVELER, 1) && gauge::read_cell(goaroundb) == 0) ? 1 : 0;
}

void follow_vertical_modes() {
    double altitude = static_cast<double>(s.altitude_ft);
    double selected = token(SELECTED_ALTITUDE);
    if (is(ALTITUDE_HOLD, 1) && s.gs_capture == 0 && altitude - 95 < selected && selected < altitude + 95 &&
        gauge::read_cell(vnavap) == 0)
        s.alt_capture = 1;
    s.vs_allowed = (s.gs_track == 0 && s.alt_capture == 0) ? 1 : 0;
    if (s.alt_capture == 1 && (is(ALTITUDE_HOLD, 0) || gauge::read_cell(vnavap) == 1)) s.alt_capture = 0;
    if (s.app_hold == 0) s.gs_capture = 0;
    double deviation = token(GLIDESLOPE_DEVIATION);
    if (is(GLIDESLOPE_HOLD, 1) && -20 < deviation && deviation < 20 && s.gs_valid == 1) s.gs_capture = 1;
    s.gs_track = (s.gs_capture == 1 && s.app_hold == 1 && is(GLIDESLOPE_HOLD, 1) && is(GLIDESLOPE_RECEIVED, 1)) ? 1 : 0;
}

void take_radio_height_and_speed() {
    takeoff.copy = gauge::read_cell(takeoff, takeoff.copy);
    s.radio_ft = gauge::to_float(token(RADIO_ALTITUDE) * 3.28084);
    if (s.radio_ft > 1000 && gauge::read_cell(takeoff) == 1) gauge::write_cell(takeoff, 0);
    s.speed_drum = is(MACH_HOLD, 1) ? gauge::to_int(token(SELECTED_MACH) * 1000) : gauge::to_int(token(SELECTED_AIRSPEED));
}

// The request is dropped as soon as a signal it needs is lost; the stages clear with it.
void cancel_autoland() {
    bool lost = is(AP_MASTER, 0) || s.gs_valid == 0 || s.loc_valid == 0 ||
                (s.radio_ft > 200 && (is(AIRSPEED_HOLD, 0) || s.app_hold == 0)) || s.fd_on == 0 ||
                gauge::read_cell(goaroundp) == 1 || gauge::read_cell(goaroundb) == 1;
    if (gauge::read_cell(autoland) == 1 && lost) gauge::write_cell(autoland, 0);
    if (gauge::read_cell(autoland) == 0)
        s.land_mode = s.align_stage = s.flare_stage = s.retard_stage = s.touchdown_stage = s.rollout_stage = 0;
}

void flare() {
    s.flare_stage = 1;
    gauge::send_key_event(SPEED_HOLD_OFF);
    gauge::send_key_event(AUTOLAND_FLARE_A);
    gauge::send_key_event(APPROACH_HOLD_OFF);
    gauge::send_key_event(LOCALIZER_HOLD_ON);
    s.retard_stage = 1;
    gauge::send_key_event(AUTOLAND_FLARE_B);
    gauge::send_key_event(SET_VERTICAL_SPEED, 0);
}

// Not timed: below 51 ft every update flares again, and on the ground every update turns that
// flare into the touchdown, so the last vertical-speed command of an update on the ground is -1000.
void run_autoland_stages() {
    if (gauge::read_cell(autoland) == 1 && s.radio_ft < 1500) s.land_mode = 1;
    if (s.land_mode == 1) {
        if (s.radio_ft < 151 && s.align_stage == 0) s.align_stage = 1;
        if (s.radio_ft < 51) flare();
    }
    if (is(ON_GROUND, 1)) {
        if (s.align_stage == 1) {
            s.align_stage = 0;
            s.rollout_stage = 1;
        }
        if (s.flare_stage == 1) {
            s.flare_stage = 0;
            s.touchdown_stage = 1;
            gauge::send_key_event(SET_VERTICAL_SPEED, gauge::as_unsigned(TOUCHDOWN_VERTICAL_SPEED));
        }
    }
}

void end_go_around_on_new_modes() {
    if (is(HEADING_SELECT, 1) || s.nav_hold == 1) gauge::write_cell(goaroundb, 0);
    if (is(ALTITUDE_HOLD, 1)) gauge::write_cell(goaroundp, 0);
}

// An approach flown below 300 ft without landing flaps disengages the autopilot, every update.
void guard_landing_flaps() {
    s.no_landing_flaps = (s.radio_ft < 1500 && token(FLAPS) < 26) ? 1 : 0;
    bool approach = s.land_mode == 1 || (s.loc_trk == 1 && s.gs_track == 1);
    if (is(AP_MASTER, 1) && approach && s.no_landing_flaps == 1 && s.radio_ft < 300)
        gauge::send_key_event(AUTOPILOT_DISENGAGE);
}

void arm_go_around() {
    int32_t pitch = gauge::read_cell(goaroundp), roll = gauge::read_cell(goaroundb);
    bool radio_approach = s.app_hold == 1 && is(NAV_SOURCE_FMS, 0) && s.loc_trk == 1 && s.gs_track == 1;
    if (s.radio_ft < 1500 && pitch == 0 && roll == 0 && (s.land_mode == 1 || radio_approach) &&
        s.no_landing_flaps == 0)
        s.ga_armed = 1;
    if (s.ga_armed == 1 && (roll == 1 || pitch == 1 || s.fd_on == 0 || s.hdg_sel == 1 || is(NAV_SOURCE_FMS, 1) ||
                            s.radio_ft > 1500 || s.no_landing_flaps == 1))
        s.ga_armed = 0;
}

bool flap_placard_exceeded() {
    int32_t kt = s.selected_kt;
    float f = s.flap_angle;
    return (kt > 280 && 0 < f && f < 13) || (kt > 240 && f > 13) || (kt > 220 && f > 20) || (kt > 205 && f > 25) ||
           (kt > 200 && f > 31);
}

void watch_thrust_latches() {
    s.no_flare = (is(AP_MASTER, 1) && s.radio_ft < 100 && s.land_mode == 0 && s.gs_track == 1) ? 1 : 0;
    s.flap_overspeed = flap_placard_exceeded() ? 1 : 0;
    s.flap_limit = (is(AIRSPEED_HOLD, 1) && s.flap_overspeed == 1) ? 1 : 0;
    if (gauge::read_cell(takeoff) == 1 && (s.nav_hold == 1 || s.app_hold == 1)) gauge::write_cell(takeoff, 0);
    bool takeoff_rating = trimode.copy == 1 || trimode.copy == 2;
    if (eprlim.copy == 1 && is(ON_GROUND, 1) && token(AIRSPEED) > 60 && takeoff_rating) s.clamp = 1;
    if (trimode.copy == 0 || trimode.copy > 2) s.clamp = 0;
}

void pre_update() {
    take_inputs();
    raise_disconnect_warnings();
    follow_lateral_modes();
    follow_vertical_modes();
    take_radio_height_and_speed();
    cancel_autoland();
    run_autoland_stages();
    end_go_around_on_new_modes();
    guard_landing_flaps();
    arm_go_around();
    watch_thrust_latches();
}

void first_draw() { s = State{}; }

// ---- Element conditions ---------------------------------------------------------------------------

bool blink_a() { return gauge::blink_on(s.tick_count, 18); }
bool blink_b() { return gauge::blink_on(s.tick_count, 16); }
bool speed_or_mach_hold() { return is(AIRSPEED_HOLD, 1) || is(MACH_HOLD, 1); }
bool radio_source() { return is(NAV_SOURCE_FMS, 0); }

bool throttle_light() { return (s.at_warning == 1 || test.copy == 1) && blink_a(); }
bool ap_light() { return (s.ap_warning == 1 || test.copy == 1) && blink_b(); }
bool lamp_test() { return test.copy == 1; }
bool alt_armed() {
    return is(ALTITUDE_HOLD, 1) && s.alt_capture == 0 && s.gs_capture == 0 && s.land_mode == 0 && altarm.copy == 1 &&
           vnavap.copy == 0;
}
bool vor_armed() { return s.nav_hold == 1 && s.vor_trk == 0 && radio_source(); }
bool ils_armed() {
    bool not_yet_tracking = s.gs_track == 0 || s.loc_trk == 0 || s.radio_ft > 1500 || (s.no_landing_flaps == 1 && blink_a());
    return s.app_hold == 1 && radio_source() && s.loc_valid == 1 && s.gs_valid == 1 && autoland.copy == 0 &&
           not_yet_tracking;
}
bool loc_armed() { return radio_source() && s.loc_valid == 1 && s.loc_trk == 0 && is(NAV_HOLD, 1); }
bool lnd_armed() {
    return (autoland.copy == 1 && s.land_mode == 0) || (s.land_mode == 1 && s.no_landing_flaps == 1 && blink_a());
}
bool hdg_hld() { return s.hdg_hld == 1 && turb.copy == 0; }
bool hdg_sel() { return s.hdg_sel == 1; }
bool vor_trk() { return s.vor_trk == 1; }
bool loc_trk() { return s.loc_trk == 1 && s.land_mode == 0; }
bool nav_trk() { return s.nav_trk == 1; }
bool takeoff_mode() { return s.fd_on == 1 && takeoff.copy == 1; }
bool vert_spd() {
    return is(ALTITUDE_HOLD, 1) && (is(AP_MASTER, 1) || s.fd_on == 1) && s.vs_allowed == 1 && takeoff.copy == 0;
}
bool alt_hld() { return s.alt_capture == 1 || (is(ALTITUDE_HOLD, 1) && is(SELECTED_VERTICAL_SPEED, 0)); }
bool gs_trk() { return s.gs_track == 1 && s.land_mode == 0 && s.no_flare == 0; }
bool speed_drums() { return speed_or_mach_hold(); }
bool lower_drums() { return speed_or_mach_hold() || (flex.copy == 1 && is(AIRSPEED_HOLD, 0) && is(MACH_HOLD, 0)); }
bool autoland_roll() { return s.land_mode == 1 && s.radio_ft > 150; }
bool autoland_pitch() { return s.land_mode == 1 && s.radio_ft > 50; }
bool align() { return s.land_mode == 1 && s.align_stage == 1; }
bool flare_legend() { return s.land_mode == 1 && s.flare_stage == 1; }
bool retard() { return s.retard_stage == 1; }
bool rollout_roll() { return s.land_mode == 1 && s.rollout_stage == 1; }
bool rollout_pitch() { return s.land_mode == 1 && s.touchdown_stage == 1; }
bool ga_armed() { return s.ga_armed == 1; }
bool go_around_roll() { return goaroundb.copy == 1; }
bool go_around_pitch() { return goaroundp.copy == 1; }
bool clamp() { return s.clamp == 1; }
bool no_flare() { return s.no_flare == 1 && blink_a(); }
bool flap_limit() { return s.flap_limit == 1; }
bool turbulence() { return turb.copy == 1; }
bool always() { return true; }
bool no_autoland() { return autolndtest.copy == 1 || test.copy == 1; }
bool full_row() { return test.copy == 1 || autolndtest.copy == 1 || windshear.copy == 1; }

int32_t first_picture() { return 0; }
int32_t speed_mode_picture() { return is(AIRSPEED_HOLD, 1) ? SPD : MACH; }
int32_t go_around_picture() { return (is(ON_GROUND, 1) || is(AP_MASTER, 0) || is(AIRSPEED_HOLD, 0)) ? FD_GA : AUT_GA; }
int32_t flap_limit_picture() { return (0 < s.flap_angle && s.flap_angle < 5) ? SLAT_LIM : FLAP_LIM; }
int32_t ap_legend_picture() { return test.copy == 1 ? AP_1_AND_2 : AP_1; }
int32_t full_row_picture() {
    if (test.copy == 1) return ALL_SEGMENTS;
    return autolndtest.copy == 1 ? PRE_FLIGHT_TEST : WIND_SHEAR;
}

// ---- Element callbacks ----------------------------------------------------------------------------

bool powered_and(bool (*condition)()) { return ldcbus.copy == 1 && condition(); }

template <bool (*CONDITION)(), int32_t (*PICTURE)() = first_picture>
double FSAPI legend(Element* e) {
    gauge::show_if(e, powered_and(CONDITION));
    return PICTURE();
}

template <bool (*CONDITION)(), int SOURCE>
double FSAPI placed_legend(Element* e) {
    gauge::show_if(e, powered_and(CONDITION));
    return gauge::source_value(e, SOURCE);
}
template <bool (*CONDITION)()>
gauge::Element slider_legend(const gauge::Place& p) {
    return gauge::slider(p, placed_legend<CONDITION, 0>, placed_legend<CONDITION, 1>);
}

// A picture index taken from a cell shows only while it names one of the icon's pictures; the
// icon then returns its first picture, so the host never gets an index outside them.
double cell_picture(Element* e, bool shown, int32_t index, int32_t pictures) {
    bool within = index >= 0 && index < pictures;
    gauge::show_if(e, ldcbus.copy == 1 && shown && within);
    return within ? index : 0;
}
double FSAPI epr_legend(Element* e) {
    return cell_picture(e, eprlim.copy == 1, gauge::wrap_sub(trimode.copy, 1), EPR_PICTURES);
}
double FSAPI vnav_legend(Element* e) { return cell_picture(e, vnavap.copy == 1, vnavscale.copy, VNAV_PICTURES); }

double FSAPI localizer_tap(Element* e) { return gauge::bit_tap(e, 7, s.loc_valid); }
double FSAPI glideslope_tap(Element* e) {
    gauge::set_shown(e, false);
    s.gs_valid = gauge::station_bit(gauge::source_value(e, 0), 6);
    return gauge::format_text(e, "%.2f", static_cast<double>(s.gs_valid));
}

// The drums take the tens and units of the assumed temperature in a flexible take-off, without
// wrapping the tens; the hundreds always come from the selected speed or Mach.
double lower_drum_value() { return flex.copy == 1 ? asstemp.copy : s.speed_drum; }
double FSAPI hundreds_digit(Element* e) {
    gauge::show_if(e, powered_and(speed_drums));
    double v = s.speed_drum;
    return (v - std::fmod(v, 100.0)) / 100.0;
}
double FSAPI tens_digit(Element* e) {
    gauge::show_if(e, powered_and(lower_drums));
    double v = lower_drum_value();
    return flex.copy == 1 ? (v - std::fmod(v, 10.0)) / 10.0 : gauge::drum_digit(v, 1);
}
double FSAPI units_digit(Element* e) {
    gauge::show_if(e, powered_and(lower_drums));
    return gauge::units_drum(lower_drum_value());
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::string_element(L::LOC_TAP, gauge::ARIAL(400), gauge::rgb(0, 255, 0), localizer_tap,
                          {simvar::NAV1_STATION_CODE}),
    gauge::string_element(L::GS_TAP, gauge::ARIAL(400), gauge::rgb(0, 255, 0), glideslope_tap,
                          {simvar::NAV1_STATION_CODE}),
    gauge::icon(L::THROTTLE_LIGHT, 1, legend<throttle_light>),
    gauge::icon(L::AP_LIGHT, 1, legend<ap_light>),
    gauge::icon(L::TEST_FLAGS, 1, legend<lamp_test>),
    gauge::icon(L::SPEED_MODE, 2, legend<speed_or_mach_hold, speed_mode_picture>),
    gauge::icon(L::ALT_ARMED, 1, legend<alt_armed>),
    gauge::icon(L::VOR_ARMED, 1, legend<vor_armed>),
    gauge::icon(L::ILS_ARMED, 1, legend<ils_armed>),
    gauge::icon(L::LOC_ARMED, 1, legend<loc_armed>),
    gauge::icon(L::LND_ARMED, 1, legend<lnd_armed>),
    gauge::icon(L::HDG_HLD, 1, legend<hdg_hld>),
    gauge::icon(L::HDG_SEL, 1, legend<hdg_sel>),
    gauge::icon(L::VOR_TRK, 1, legend<vor_trk>),
    gauge::icon(L::LOC_TRK, 1, legend<loc_trk>),
    gauge::icon(L::NAV_TRK, 1, legend<nav_trk>),
    gauge::icon(L::TAKEOFF_ROLL, 1, legend<takeoff_mode>),
    gauge::icon(L::VERT_SPD, 1, legend<vert_spd>),
    slider_legend<takeoff_mode>(L::TAKEOFF_PITCH),
    slider_legend<alt_hld>(L::ALT_HLD),
    slider_legend<gs_trk>(L::GS_TRK),
    gauge::icon(L::EPR_LEGEND, EPR_PICTURES, epr_legend),
    gauge::moving_image(L::HUNDREDS_DRUM, placed_legend<speed_drums, 0>, hundreds_digit),
    gauge::moving_image(L::TENS_DRUM, placed_legend<lower_drums, 0>, tens_digit),
    gauge::moving_image(L::UNITS_DRUM, placed_legend<lower_drums, 0>, units_digit),
    slider_legend<autoland_roll>(L::AUTOLAND_ROLL),
    slider_legend<autoland_pitch>(L::AUTOLAND_PITCH),
    slider_legend<align>(L::ALIGN),
    slider_legend<flare_legend>(L::FLARE),
    slider_legend<retard>(L::RETARD),
    slider_legend<rollout_roll>(L::ROLLOUT_ROLL),
    slider_legend<rollout_pitch>(L::ROLLOUT_PITCH),
    gauge::icon(L::GO_AROUND_ARMED, 2, legend<ga_armed, go_around_picture>),
    slider_legend<go_around_roll>(L::GO_AROUND_ROLL),
    slider_legend<go_around_pitch>(L::GO_AROUND_PITCH),
    slider_legend<clamp>(L::CLAMP),
    slider_legend<no_flare>(L::NO_FLARE),
    gauge::icon(L::FLAP_LIMIT, 2, legend<flap_limit, flap_limit_picture>),
    gauge::icon(L::VNAV, VNAV_PICTURES, vnav_legend),
    slider_legend<turbulence>(L::WING_LEVEL),
    slider_legend<turbulence>(L::TURBULENCE),
    gauge::icon(L::AP_LEGEND, 2, legend<always, ap_legend_picture>),
    slider_legend<no_autoland>(L::NO_AUTOLAND),
    gauge::icon(L::FULL_ROW, 3, legend<full_row, full_row_picture>),
};

// ---- Mouse actions (no click sound) -----------------------------------------------------------------

void reset_warnings() {
    if (s.ap_warning == 1) s.ap_reset = 1;
    if (s.at_warning == 1) s.at_reset = 1;
    gauge::write_cell(apwarn, 0);
}
void limit_thrust() { gauge::send_key_event(AUTOTHROTTLE_LIMIT_THRUST); }

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::RESET_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<reset_warnings>),
    gauge::click_box(L::PITCH_COLUMN, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<limit_thrust>));

}  // namespace

GAUGE_MODULE("ryxapstatus", bindings, lookups, elements, clicks, pre_update, first_draw);
