// Attitude director indicator of the analog cockpit: the attitude sphere with its bank pointer, the
// flight-director command bars, the rising runway, the glideslope and fast/slow pointers, the ATT,
// FD, GS, SPEED and RUNWAY flags, the DH lamp and the inclinometer ball. The sphere is a gyro: after
// power-up, after the self-test and on the ground at start it erects one degree per update until it
// has caught up with the aircraft, and unpowered it topples nose-up; the bars, the runway and the
// glideslope pointer likewise slew before they lock onto their commands. It completes the take-off
// and go-around pitch hand-over of the glareshield panels by clearing their load requests.
//
// Cells read:    emergac, test, dhlight, dim, takeoff, toload, leftlights, goaroundp, gapload, goaroundb
//                (gabload bound, only written)
// Cells written: toload, gabload, gapload (only 0)
// Tokens:        INDICATED_AIRSPEED, AUTOPILOT_SELECTED_AIRSPEED, ON_GROUND, TICK, PITCH_ATTITUDE,
//                BANK_ATTITUDE, FLIGHT_DIRECTOR_ON, FLIGHT_DIRECTOR_BANK, UNKNOWN_80 (not read),
//                FLIGHT_DIRECTOR_PITCH, UNKNOWN_78 (not read), ATTITUDE_INDICATOR_FAILED, PITOT_HEAT (not
//                read), RADIO_ALTITUDE, LOCALIZER_DEVIATION, EMPTY, GLIDESLOPE_DEVIATION,
//                GLIDESLOPE_RECEIVED, ELECTRICAL_SUPPLY;
//                elements' own records: NAV1_STATION_CODE, INCLINOMETER_BALL
// Key events:    none
// Sounds:        none
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxadisteam_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxadisteam_layout;
using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding emergac{"emergac"}, test{"test"}, dhlight{"dhlight"}, dim{"dim"}, takeoff{"takeoff"},
    toload{"toload"}, leftlights{"leftlights"}, goaroundp{"goaroundp"}, gapload{"gapload"}, gabload{"gabload"},
    goaroundb{"goaroundb"};
gauge::Binding* const bindings[] = {&emergac,    &test,      &dhlight, &dim,     &takeoff,  &toload,
                                    &leftlights, &goaroundp, &gapload, &gabload, &goaroundb};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    AIRSPEED,
    SELECTED_AIRSPEED,
    ON_GROUND,
    TICK,
    PITCH,
    BANK,
    FD_ON,
    FD_BANK,
    UNKNOWN_80,
    FD_PITCH,
    UNKNOWN_78,
    ATTITUDE_FAILED,
    PITOT_HEAT,
    RADIO_ALTITUDE,
    LOCALIZER,
    EMPTY,
    GLIDESLOPE,
    GLIDESLOPE_RECEIVED,
    SUPPLY,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {SELECTED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {ON_GROUND, simvar::ON_GROUND},
    {TICK, simvar::TICK},
    {PITCH, simvar::PITCH_ATTITUDE},
    {BANK, simvar::BANK_ATTITUDE},
    {FD_ON, simvar::FLIGHT_DIRECTOR_ON},
    {FD_BANK, simvar::FLIGHT_DIRECTOR_BANK},
    {UNKNOWN_80, simvar::UNKNOWN_80},
    {FD_PITCH, simvar::FLIGHT_DIRECTOR_PITCH},
    {UNKNOWN_78, simvar::UNKNOWN_78},
    {ATTITUDE_FAILED, simvar::ATTITUDE_INDICATOR_FAILED},
    {PITOT_HEAT, simvar::PITOT_HEAT},
    {RADIO_ALTITUDE, simvar::RADIO_ALTITUDE},
    {LOCALIZER, simvar::LOCALIZER_DEVIATION},
    {EMPTY, simvar::EMPTY},
    {GLIDESLOPE, simvar::GLIDESLOPE_DEVIATION},
    {GLIDESLOPE_RECEIVED, simvar::GLIDESLOPE_RECEIVED},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

constexpr double FEET_PER_METRE = 3.28084;
constexpr double RADIO_HEIGHT_OFFSET_FT = 8;
constexpr double SELF_TEST_TICKS = 12;
constexpr float TOGA_PITCH = -12;  // 12 degrees nose-up, in the sign of the pitch token
constexpr int32_t FAST_SLOW_PARKED = 15;
constexpr int32_t RUNWAY_PARKED_FT = 210;
constexpr int32_t GLIDESLOPE_PARKED = -160;

// ---- State ----------------------------------------------------------------------------------------

int32_t adi_valid, lit;
float pitch_live;
int32_t pitch_gyro, roll_gyro, pitch_erecting, roll_erecting;
int32_t test_active, test_deadline;
int32_t fast_slow_raw, fast_slow;
int32_t fd_active;
float fd_pitch_err, fd_bank_err, toga_pitch_err;
float pitch_bar;
int32_t bank_bar, pitch_bar_slewing, bank_bar_slewing;
int32_t loc_bit, gs_bit, loc_active, gs_active, gs_signal;
int32_t radio_alt_ft, runway_alt, runway_slewing;
int32_t loc_dev, loc_slewing, gs_dev, gs_slewing;
int32_t runway_flag;

// ---- Slewing ---------------------------------------------------------------------------------------

// One step toward the target, as the instrument's servos move: the gyro, the runway and the
// glideslope pointer step down when above it, then up when below it; the bars step up first. The
// steps wrap rather than overflow on a value taken from a huge token.
void slew_down_first(int32_t& v, double target, int32_t step) {
    if (v > target) v = gauge::wrap_sub(v, step);
    if (v < target) v = gauge::wrap_add(v, step);
}
void slew_up_first(int32_t& v, double target) {
    if (v < target) v = gauge::wrap_add(v, 1);
    if (v > target) v = gauge::wrap_sub(v, 1);
}
void slew_up_first(float& v, float target) {
    if (v < target) v = v + 1;
    if (v > target) v = v - 1;
}
// Strictly within (target - below, target + above).
bool within(double v, double target, double below, double above) { return target - below < v && v < target + above; }

// The toppling bank and the frozen bank bar: a bank of 0 or less rises by one per update to 1,
// one above 360 falls to 360, and 360 becomes 0; any other stays.
void hold_bank(int32_t& bank) {
    if (bank > 0) --bank;
    if (bank < 360) ++bank;
    if (bank == 360) bank = 0;
}

// ---- Pre-update -----------------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
    pitch_live = gauge::to_float(-token(PITCH));
    radio_alt_ft = gauge::to_int(token(RADIO_ALTITUDE) * FEET_PER_METRE - RADIO_HEIGHT_OFFSET_FT);
    adi_valid = (token(ATTITUDE_FAILED) == 0 && emergac.copy == 1) ? 1 : 0;
    lit = gauge::lighting_condition(token(SUPPLY), leftlights.copy);
    fd_pitch_err = gauge::to_float(token(FD_PITCH) - token(PITCH));
    fd_bank_err = gauge::to_float(token(FD_BANK) - token(BANK));
    fast_slow_raw = gauge::to_int(token(AIRSPEED) - token(SELECTED_AIRSPEED));
}

// One knot per update toward the speed error within +-10 kt; parked at 15 while invalid.
void update_fast_slow() {
    if (adi_valid == 1) {
        if (fast_slow < fast_slow_raw && fast_slow <= 9) ++fast_slow;
        if (fast_slow > fast_slow_raw && fast_slow >= -9) --fast_slow;
    } else if (fast_slow <= 14) {
        ++fast_slow;
    }
}

void end_self_test() {
    if (test_deadline != 0 && gauge::tick_reached(token(TICK), test_deadline)) {
        test_active = 0;
        test_deadline = 0;
    }
}

// While valid each unlocked axis erects one degree per update toward the aircraft (or, during the
// self-test, toward 10 degrees nose-up and -20 of bank) and locks once it is close.
void erect() {
    double bank = token(BANK);
    if (pitch_erecting == 1 && test_active == 0) slew_down_first(pitch_gyro, pitch_live, 1);
    if (roll_erecting == 1 && test_active == 0) slew_down_first(roll_gyro, bank, 1);
    if (pitch_erecting == 1 && test_active == 1 && pitch_gyro <= 9) ++pitch_gyro;
    if (roll_erecting == 1 && test_active == 1) {
        if (roll_gyro > 0) roll_gyro = -1;
        if (roll_gyro > -20) --roll_gyro;
    }
    if (pitch_erecting == 1 && test_active == 0 && within(pitch_gyro, pitch_live, 1, 2)) pitch_erecting = 0;
    if (roll_erecting == 1 && test_active == 0 && (within(roll_gyro, bank, 2, 2) || bank > 355)) roll_erecting = 0;
}

void topple() {
    if (pitch_gyro < 90) ++pitch_gyro;
    hold_bank(roll_gyro);
}

void update_attitude() {
    if (adi_valid == 0) {
        pitch_erecting = 1;
        roll_erecting = 1;
        topple();
    } else {
        erect();
    }
    if (pitch_erecting == 0) pitch_gyro = gauge::to_int(pitch_live);
    if (roll_erecting == 0) roll_gyro = gauge::to_int(token(BANK));
}

void set_bar_modes() {
    if (adi_valid == 1 && token(FD_ON) == 1) {
        fd_active = 1;
    } else {
        fd_active = 0;
        pitch_bar_slewing = 1;
        bank_bar_slewing = 1;
    }
    if (goaroundp.copy == 1 || takeoff.copy == 1) pitch_bar_slewing = 1;
    if (goaroundb.copy == 1 || takeoff.copy == 1) bank_bar_slewing = 1;
}

void clear_hand_overs() {
    if (takeoff.copy == 0) gauge::write_cell(toload, 0);
    if (goaroundb.copy == 0) gauge::write_cell(gabload, 0);
    if (goaroundp.copy == 0) gauge::write_cell(gapload, 0);
}

// The load requests are read from their cells as this update has just left them: a request cleared
// above no longer counts, and a capture completes the hand-over at once.
bool toga_load() { return gauge::read_cell(toload) == 1 || gauge::read_cell(gapload) == 1; }
bool toga_unloaded() { return gauge::read_cell(toload) == 0 && gauge::read_cell(gapload) == 0; }

void drive_bars() {
    bool toga_pitch = takeoff.copy == 1 || goaroundp.copy == 1;
    bool toga_bank = takeoff.copy == 1 || goaroundb.copy == 1;
    if (toga_bank) bank_bar = 0;
    if (toga_pitch && toga_load()) {
        slew_up_first(pitch_bar, toga_pitch_err);
        if (within(pitch_bar, toga_pitch_err, 2, 2)) gauge::write_cell(toload, 0);
    }
    if (toga_pitch && toga_unloaded()) pitch_bar = toga_pitch_err;
    if (!toga_pitch && pitch_bar_slewing == 1) {
        slew_up_first(pitch_bar, fd_pitch_err);
        if (within(pitch_bar, fd_pitch_err, 2, 2)) pitch_bar_slewing = 0;
    }
    if (!toga_bank && bank_bar_slewing == 1) {
        slew_up_first(bank_bar, fd_bank_err);
        if (within(bank_bar, fd_bank_err, 2, 2) || fd_bank_err > 355) bank_bar_slewing = 0;
    }
    if (!toga_pitch && pitch_bar_slewing == 0) pitch_bar = fd_pitch_err;
    if (!toga_bank && bank_bar_slewing == 0) bank_bar = gauge::to_int(fd_bank_err);
}

// Off, the pitch bar leaves the window one unit per update and the bank bar stays.
void park_bars() {
    if (pitch_bar > -33) pitch_bar = pitch_bar - 1;
    hold_bank(bank_bar);
}

void update_command_bars() {
    set_bar_modes();
    clear_hand_overs();
    toga_pitch_err = gauge::to_float(TOGA_PITCH - token(PITCH));
    if (fd_active == 0)
        park_bars();
    else
        drive_bars();
}

void update_rising_runway() {
    double localizer = token(LOCALIZER);
    if (loc_active == 0) {
        runway_slewing = 1;
        loc_slewing = 1;
        if (runway_alt <= 239) runway_alt += 10;
        if (runway_alt > 240) runway_alt = 240;
        if (loc_dev > 0) loc_dev -= 10;
        if (loc_dev < 0) loc_dev += 10;
        if (-12 < loc_dev && loc_dev <= 11) loc_dev = 0;
    } else {
        if (runway_slewing == 0 && radio_alt_ft <= 200) runway_alt = radio_alt_ft;
        if (runway_slewing == 1) {
            slew_down_first(runway_alt, radio_alt_ft, 10);
            if (within(runway_alt, radio_alt_ft, 12, 12)) runway_slewing = 0;
        }
        if (loc_slewing == 1) {
            slew_down_first(loc_dev, localizer, 10);
            if (within(loc_dev, localizer, 12, 12)) loc_slewing = 0;
        }
    }
    if (loc_slewing == 0 && localizer != 0) loc_dev = gauge::to_int(localizer);
}

void update_runway_flag() {
    if (adi_valid == 0 && runway_flag > 0) --runway_flag;
    if (adi_valid == 1 && runway_flag <= 17) ++runway_flag;
}

void update_glideslope() {
    double glideslope = token(GLIDESLOPE);
    gs_signal = gauge::to_int(token(GLIDESLOPE_RECEIVED));
    if (gs_active == 0) gs_slewing = 1;
    if (gs_slewing == 0 && glideslope != 0) gs_dev = gauge::to_int(glideslope);
    if (gs_dev > GLIDESLOPE_PARKED && (gs_signal == 0 || gs_active == 0)) gs_dev -= 10;
    if (gs_dev < GLIDESLOPE_PARKED) gs_dev = GLIDESLOPE_PARKED;
    if (gs_active == 1 && gs_slewing == 1 && gs_signal == 1) {
        slew_down_first(gs_dev, glideslope, 10);
        if (within(gs_dev, glideslope, 12, 12)) gs_slewing = 0;
    }
}

void pre_update() {
    take_inputs();
    update_fast_slow();
    end_self_test();
    update_attitude();
    update_command_bars();
    loc_active = adi_valid == 1 ? loc_bit : 0;
    gs_active = adi_valid == 1 ? gs_bit : 0;
    update_rising_runway();
    update_runway_flag();
    update_glideslope();
}

// On the ground the sphere starts toppled, wings level, and erects once powered; airborne it shows
// the aircraft's attitude from the first update.
void first_draw() {
    adi_valid = lit = 0;
    pitch_live = 0;
    bool on_ground = token(ON_GROUND) == 1;
    pitch_gyro = on_ground ? 90 : 0;
    roll_gyro = 0;
    pitch_erecting = roll_erecting = on_ground ? 1 : 0;
    test_active = test_deadline = 0;
    fast_slow_raw = 0;
    fast_slow = FAST_SLOW_PARKED;
    fd_active = 0;
    fd_pitch_err = fd_bank_err = toga_pitch_err = pitch_bar = 0;
    bank_bar = pitch_bar_slewing = bank_bar_slewing = 0;
    loc_bit = gs_bit = loc_active = gs_active = gs_signal = 0;
    radio_alt_ft = 0;
    runway_alt = RUNWAY_PARKED_FT;
    runway_slewing = loc_dev = loc_slewing = gs_dev = gs_slewing = runway_flag = 0;
}

// ---- Element callbacks ---------------------------------------------------------------------------

// The bit taps print their bit with two decimals into the hidden string.
template <int BIT, int32_t& STORE>
double FSAPI station_tap(Element* e) {
    gauge::set_shown(e, false);
    STORE = gauge::station_bit(gauge::source_value(e, 0), BIT);
    return gauge::format_text(e, "%.2f", static_cast<double>(STORE));
}

// The sphere shows the aircraft's attitude on a locked axis and the gyro's while it erects.
double sphere_pitch() { return (adi_valid == 1 && pitch_erecting == 0) ? pitch_live : pitch_gyro; }
double sphere_bank() { return (adi_valid == 1 && roll_erecting == 0) ? token(BANK) : roll_gyro; }
double bars_pitch() { return (fd_active == 1 && pitch_bar_slewing == 0) ? fd_pitch_err : pitch_bar; }
double bars_bank() { return (fd_active == 1 && bank_bar_slewing == 0) ? fd_bank_err : bank_bar; }

template <double (*VALUE)()>
double FSAPI sphere_value(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return VALUE();
}
double FSAPI sphere_x(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return gauge::source_value(e, 0);
}

// Backlit: bright while lit.
template <double (*VALUE)()>
double FSAPI backlit(Element* e) {
    gauge::set_bright(e, lit == 1);
    return VALUE();
}
template <int SOURCE>
double FSAPI backlit_passthrough(Element* e) {
    gauge::set_bright(e, lit == 1);
    return gauge::source_value(e, SOURCE);
}

// A pointer whose bank goes round: the sphere's bank laid onto the dial's one turn.
double bank_pointer() { return gauge::wrap_onto_dial(sphere_bank(), 360); }

// The flags move one position per update between 0 and 18, toward the end their condition names.
bool attitude_erecting() { return pitch_erecting == 1 || roll_erecting == 1; }
bool adi_invalid() { return adi_valid == 0; }
bool speed_pointer_parked() { return fast_slow > 10; }
bool glideslope_lost() { return adi_valid == 0 || (loc_active == 1 && gs_signal == 0); }

template <bool (*TOWARD_0)()>
double FSAPI flag_toward_0(Element* e) {
    gauge::set_bright(e, lit == 1);
    return gauge::step_animation(e, 0, TOWARD_0() ? -1 : 1, 0, 18);
}
template <bool (*TOWARD_18)()>
double FSAPI flag_toward_18(Element* e) {
    gauge::set_bright(e, lit == 1);
    return gauge::step_animation(e, 0, TOWARD_18() ? 1 : -1, 0, 18);
}

double runway_sideways() { return loc_dev; }
double runway_height() {
    if (runway_slewing == 1) return runway_alt < 250 ? runway_alt : 250;
    return radio_alt_ft < 200 ? radio_alt_ft : 200;
}
double fast_slow_pointer() { return fast_slow > -10 ? fast_slow : -10; }
double runway_flag_position() { return runway_flag; }
double glideslope_pointer() { return gs_dev; }

// Lit by the lamp test or the DH request while the ADI is valid; the picture follows the dim
// switch, any value other than 0 taking the dim picture so that the index stays within the two.
double FSAPI dh_lamp(Element* e) {
    return gauge::lamp(e, adi_valid == 1, test.copy == 1 || dhlight.copy == 1, dim.copy != 0 ? 1.0 : 0.0);
}

// ---- The chain -----------------------------------------------------------------------------------

// Pitch in degrees moves a picture along its own vertical at the face's pixels per degree; bank in
// degrees turns the sphere clockwise and the bars the other way, as the aircraft symbol would turn.
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;
constexpr Element attitude_scales(Element sprite, double turn) {
    return gauge::with_scales(sprite, 1, L::PIXELS_PER_DEGREE, turn * RADIANS_PER_DEGREE);
}

using gauge::passthrough;

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::string_element(L::LOCALIZER_TAP, gauge::ARIAL(400), 0, station_tap<7, loc_bit>,
                          {simvar::NAV1_STATION_CODE}),
    gauge::string_element(L::GLIDESLOPE_TAP, gauge::ARIAL(400), 0, station_tap<6, gs_bit>,
                          {simvar::NAV1_STATION_CODE}),
    attitude_scales(gauge::sprite(L::SPHERE, sphere_x, sphere_value<sphere_pitch>, sphere_value<sphere_bank>), 1),
    gauge::needle(L::BANK_POINTER, L::BANK_SCALE, backlit<bank_pointer>),
    attitude_scales(gauge::sprite(L::COMMAND_BARS, backlit_passthrough<0>, backlit<bars_pitch>, backlit<bars_bank>),
                    -1),
    gauge::needle(L::ATT_FLAG, L::ATT_FLAG_SCALE, flag_toward_0<attitude_erecting>),
    gauge::needle(L::FD_FLAG, L::FD_FLAG_SCALE, flag_toward_18<adi_invalid>),
    gauge::slider(L::RISING_RUNWAY, backlit<runway_sideways>, backlit<runway_height>, L::RUNWAY_PIXELS_PER_UNIT,
                  L::RUNWAY_PIXELS_PER_FOOT),
    gauge::static_image(L::MASK),
    gauge::slider(L::LIT_FACE, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::slider(L::FAST_SLOW_POINTER, backlit_passthrough<0>, backlit<fast_slow_pointer>, 0,
                  L::FAST_SLOW_PIXELS_PER_KNOT),
    gauge::needle(L::SPEED_FLAG, L::SPEED_FLAG_SCALE, flag_toward_0<speed_pointer_parked>),
    gauge::slider(L::RUNWAY_FLAG, backlit_passthrough<0>, backlit<runway_flag_position>, 0,
                  L::RUNWAY_FLAG_PIXELS_PER_STEP),
    gauge::slider(L::GLIDESLOPE_POINTER, backlit_passthrough<0>, backlit<glideslope_pointer>, 0,
                  L::GLIDESLOPE_PIXELS_PER_UNIT),
    gauge::needle(L::GS_FLAG, L::GS_FLAG_SCALE, flag_toward_18<glideslope_lost>),
    gauge::static_image(L::BEZEL),
    gauge::icon(L::DH_LAMP, 2, dh_lamp),
    gauge::slider(L::INCLINOMETER_BALL, passthrough<0>, passthrough<1>, L::BALL_PIXELS_PER_UNIT, 0,
                  {simvar::INCLINOMETER_BALL}),
    gauge::static_image(L::INCLINOMETER_GLASS),
};

// ---- The TEST button ----------------------------------------------------------------------------

// Held, every repeat re-arms the deadline, so the test runs on 12 ticks after the last one.
void press_test() {
    gauge::press_spring(test_active, test_deadline, token(TICK), SELF_TEST_TICKS);
    pitch_erecting = 1;
    roll_erecting = 1;
}

GAUGE_CLICK_MAP(clicks, gauge::click_box(L::TEST_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE_REPEAT,
                                         gauge::on_click<press_test>));

}  // namespace

GAUGE_MODULE("ryxadisteam", bindings, lookups, elements, clicks, pre_update, first_draw);
