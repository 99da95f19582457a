// Dial airspeed indicator: the indicated-airspeed needle on a 0 to 450 kt scale, the barber pole,
// the autopilot's selected-speed bug (the selected Mach in knots while the speed window is in Mach),
// five manual speed bugs with their step buttons and reset, a Mach window of three drums and the
// OFF flag. It also sounds the overspeed and slat-overspeed aurals of the aircraft.
//
// Cells read:    emergac, machselb, speedcb, leftlights, vbug1, vbug2, vbug3, vbug4, vbug5
// Cells written: vbug1, vbug2, vbug3, vbug4, vbug5 (bug buttons and reset)
// Tokens:        MACH_NUMBER, BARBER_POLE_AIRSPEED, INDICATED_AIRSPEED, ELECTRICAL_SUPPLY, PANEL_LIGHTS (not
//                read), AIRSPEED_INDICATOR_FAILED, PITOT_FAILED, AUTOPILOT_SELECTED_MACH, BARBER_POLE_MACH,
//                AUTOPILOT_SELECTED_AIRSPEED, SLATS_EXTENDED; elements' own records: INDICATED_AIRSPEED
// Key events:    none
// Sounds:        overspeed, slats (both looped, requested or stopped at every update)
#include <cmath>
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxairspeed_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxairspeed_layout;
using gauge::Binding;
using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

Binding emergac{"emergac"}, machselb{"machselb"}, speedcb{"speedcb"}, leftlights{"leftlights"}, vbug1{"vbug1"},
    vbug2{"vbug2"}, vbug3{"vbug3"}, vbug4{"vbug4"}, vbug5{"vbug5"};
Binding* const bindings[] = {&emergac, &machselb, &speedcb, &leftlights, &vbug1, &vbug2, &vbug3, &vbug4, &vbug5};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    MACH,
    BARBER_SPEED,
    AIRSPEED,
    SUPPLY,
    PANEL_LIGHTS,
    AIRSPEED_FAILED,
    PITOT_FAILED,
    SELECTED_MACH,
    BARBER_MACH,
    SELECTED_AIRSPEED,
    SLATS,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {MACH, simvar::MACH_NUMBER},
    {BARBER_SPEED, simvar::BARBER_POLE_AIRSPEED},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {AIRSPEED_FAILED, simvar::AIRSPEED_INDICATOR_FAILED},
    {PITOT_FAILED, simvar::PITOT_FAILED},
    {SELECTED_MACH, simvar::AUTOPILOT_SELECTED_MACH},
    {BARBER_MACH, simvar::BARBER_POLE_MACH},
    {SELECTED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {SLATS, simvar::SLATS_EXTENDED},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

// ---- State -------------------------------------------------------------------------------------

int32_t barber_kt, lit;
float mach_value;  // Mach x 1000
float mach_tens, mach_hundreds;
float selected_mach_kt;

constexpr double MACH_SCALE = 20480;        // tokens of Mach x 20480
constexpr double BARBER_SCALE = 0.0078125;  // knots x 128
constexpr float LOWEST_MACH_SHOWN = 150;    // the window never reads below .150
constexpr double MACH_DRUM_ROLL = 1;

constexpr double DIAL_TOP = 450;
constexpr double BUG_DIAL_BOTTOM = 60;
constexpr int32_t BARBER_POLE_STOP = 340;  // the needle's stop; the overspeed aural uses the full speed
constexpr double OVERSPEED_KT = 340, SLAT_OVERSPEED_KT = 280;

constexpr const char* OVERSPEED_WAV = "sound\\ryxcab\\overspeed.wav";
constexpr const char* OVERSPEED = "overspeed";
constexpr const char* SLAT_OVERSPEED_WAV = "sound\\ryxcab\\overspeed-slats.wav";
constexpr const char* SLAT_OVERSPEED = "slats";

// ---- Pre-update --------------------------------------------------------------------------------

void take_inputs() { gauge::take_copies(); }

// A Mach without a reading (NaN, an infinity) shows the lowest, as a slow one does.
void update_mach() {
    float mach = gauge::to_float(token(MACH) / MACH_SCALE * 1000);
    mach_value = (std::isfinite(mach) && !(LOWEST_MACH_SHOWN > mach)) ? mach : LOWEST_MACH_SHOWN;
}

void update_lighting() { lit = gauge::lighting_condition(token(SUPPLY), gauge::read_cell(leftlights)); }

void update_mach_drums() {
    mach_tens = gauge::to_float(gauge::rolling_digit(mach_value, 1, MACH_DRUM_ROLL));
    mach_hundreds = gauge::to_float(gauge::rolling_digit(mach_value, 2, MACH_DRUM_ROLL));
}

// The selected Mach in knots, in the ratio of the barber-pole speed to its Mach. Without a maximum
// Mach (0, or no number) there is no ratio: the converted speed is 0.
void update_selected_mach() {
    double maximum_mach = token(BARBER_MACH) / MACH_SCALE;
    double knots = barber_kt / maximum_mach * token(SELECTED_MACH);
    selected_mach_kt = (maximum_mach != 0 && std::isfinite(knots)) ? gauge::to_float(knots) : 0.0f;
}

void sound_loop_while(bool condition, const char* wave, const char* name) {
    if (condition)
        gauge::play_loop(wave, name);
    else
        gauge::stop_sound(name);
}

void update_aurals() {
    bool enabled = gauge::read_cell(speedcb) == 0;
    double speed = token(AIRSPEED);
    sound_loop_while(enabled && (speed > OVERSPEED_KT || speed > barber_kt), OVERSPEED_WAV, OVERSPEED);
    sound_loop_while(enabled && speed > SLAT_OVERSPEED_KT && token(SLATS) > 0 && speed < barber_kt,
                     SLAT_OVERSPEED_WAV, SLAT_OVERSPEED);
}

void pre_update() {
    take_inputs();
    update_mach();
    barber_kt = gauge::to_int(token(BARBER_SPEED) * BARBER_SCALE);
    update_lighting();
    update_mach_drums();
    update_selected_mach();
    update_aurals();
}

// The bugs show these until the first update has copied the cells.
void first_draw() {
    vbug1.copy = 120;
    vbug2.copy = 130;
    vbug3.copy = 140;
    vbug4.copy = 160;
    vbug5.copy = 180;
    barber_kt = 0;
    lit = 0;
    mach_value = mach_tens = mach_hundreds = 0;
    selected_mach_kt = 0;
}

// ---- Element callbacks -------------------------------------------------------------------------

// A needle value held on its dial; one without a number rests at the low end.
double on_dial(double value, double low, double high) {
    if (!(value > low)) return low;
    return value < high ? value : high;
}

double bright_while_lit(Element* e, double value) {
    gauge::set_bright(e, lit == 1);
    return value;
}

double FSAPI mach_first_drum(Element* e) { return bright_while_lit(e, mach_hundreds); }
double FSAPI mach_second_drum(Element* e) { return bright_while_lit(e, mach_tens); }
double FSAPI mach_third_drum(Element* e) { return bright_while_lit(e, gauge::units_drum(mach_value)); }

double FSAPI off_flag(Element* e) {
    gauge::set_shown(e, token(AIRSPEED_FAILED) != 0 || emergac.copy == 0 || token(PITOT_FAILED) != 0);
    gauge::set_bright(e, lit == 1);
    return 0;
}

double FSAPI selected_speed_bug(Element* e) {
    double speed = machselb.copy == 1 ? selected_mach_kt : token(SELECTED_AIRSPEED);
    return bright_while_lit(e, on_dial(speed, 0, DIAL_TOP));
}

double FSAPI airspeed_needle(Element* e) {
    return bright_while_lit(e, on_dial(gauge::source_value(e, 0), 0, DIAL_TOP));
}

double FSAPI barber_pole(Element* e) { return bright_while_lit(e, on_dial(barber_kt, 0, BARBER_POLE_STOP)); }

// The bugs' scale starts at 60 kt: a bug set below it rests there rather than wandering round the dial.
template <const Binding& BUG>
double FSAPI speed_bug(Element*) { return on_dial(BUG.copy, BUG_DIAL_BOTTOM, DIAL_TOP); }

// ---- Element chain -----------------------------------------------------------------------------

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_FACE, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::moving_image(L::MACH_FIRST_DRUM, gauge::brightening_cb<lit, 0>, mach_first_drum),
    gauge::moving_image(L::MACH_SECOND_DRUM, gauge::brightening_cb<lit, 0>, mach_second_drum),
    gauge::moving_image(L::MACH_THIRD_DRUM, gauge::brightening_cb<lit, 0>, mach_third_drum),
    gauge::icon(L::OFF_FLAG, 1, off_flag),
    gauge::needle(L::SELECTED_SPEED_BUG, L::SELECTED_SPEED_SCALE, selected_speed_bug),
    gauge::needle(L::AIRSPEED_NEEDLE, L::AIRSPEED_SCALE, airspeed_needle, {simvar::INDICATED_AIRSPEED}),
    gauge::needle(L::BARBER_POLE, L::BARBER_POLE_SCALE, barber_pole),
    gauge::needle(L::SPEED_BUG_1, L::SPEED_BUG_SCALE, speed_bug<vbug1>),
    gauge::needle(L::SPEED_BUG_2, L::SPEED_BUG_SCALE, speed_bug<vbug2>),
    gauge::needle(L::SPEED_BUG_3, L::SPEED_BUG_SCALE, speed_bug<vbug3>),
    gauge::needle(L::SPEED_BUG_4, L::SPEED_BUG_SCALE, speed_bug<vbug4>),
    gauge::needle(L::SPEED_BUG_5, L::SPEED_BUG_SCALE, speed_bug<vbug5>),
};

// ---- Click map ---------------------------------------------------------------------------------

// Each press moves a bug one knot while it stays at least 2 kt from its neighbours, bug 1 not
// below 60 and bug 5 not above 450. The limits are worked in 64 bits on the signed values, so a
// negative bug neither runs on without end nor makes a limit overflow.
constexpr int32_t BUG_GAP = 2;
constexpr int32_t LOWEST_BUG = 60, HIGHEST_BUG = 450;
Binding* const speed_bugs[] = {&vbug1, &vbug2, &vbug3, &vbug4, &vbug5};
constexpr int BUG_COUNT = 5;

int64_t bug(int n) { return gauge::read_cell(*speed_bugs[n]); }

template <int N>
void bug_down() {
    int64_t floor = N == 0 ? LOWEST_BUG : bug(N - 1) + BUG_GAP;
    if (bug(N) > floor) gauge::write_cell(*speed_bugs[N], static_cast<int32_t>(bug(N) - 1));
}
template <int N>
void bug_up() {
    int64_t ceiling = N == BUG_COUNT - 1 ? HIGHEST_BUG : bug(N + 1) - BUG_GAP;
    if (bug(N) < ceiling) gauge::write_cell(*speed_bugs[N], static_cast<int32_t>(bug(N) + 1));
}

constexpr int32_t RESET_BUGS[BUG_COUNT] = {60, 62, 64, 66, 68};
void reset_bugs() {
    for (int n = 0; n < BUG_COUNT; ++n) gauge::write_cell(*speed_bugs[n], RESET_BUGS[n]);
}

template <int N>
constexpr gauge::MouseRect down_button(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<bug_down<N>>);
}
template <int N>
constexpr gauge::MouseRect up_button(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<bug_up<N>>);
}

GAUGE_CLICK_MAP(clicks,
    down_button<0>(L::BUG_1_DOWN), up_button<0>(L::BUG_1_UP),
    down_button<1>(L::BUG_2_DOWN), up_button<1>(L::BUG_2_UP),
    down_button<2>(L::BUG_3_DOWN), up_button<2>(L::BUG_3_UP),
    down_button<3>(L::BUG_4_DOWN), up_button<3>(L::BUG_4_UP),
    down_button<4>(L::BUG_5_DOWN), up_button<4>(L::BUG_5_UP),
    gauge::click_box(L::RESET, gauge::CURSOR_NONE, gauge::MOUSE_LEFTSINGLE, gauge::on_click<reset_bugs>));

}  // namespace

GAUGE_MODULE("ryxairspeed", bindings, lookups, elements, clicks, pre_update, first_draw);
