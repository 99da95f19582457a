// Standby attitude indicator (`ryxstbyadicombo`, lit by the left panel lights; `ryxstbyadinovc` is
// this source bound to the centre panel lights). A gyro horizon on the emergency AC bus: while
// powered and erected its sphere follows the aircraft's attitude; after power returns, and after
// uncaging, it erects quickly for 90 ticks, stepping a degree per update toward the attitude; while
// unpowered it drifts slowly toward 15 degrees nose-up and 100 degrees of bank. It starts caged on a
// cold start (both engines' N2 below 20 percent). The knob's centre cages and uncages the gyro,
// its sides move the aircraft symbol up and down; the striped OFF flag swings in while unpowered
// or caged.
//
// Cells read:    emergac, leftlights (centerlights in ryxstbyadinovc)
// Cells written: none
// Tokens:        ON_GROUND (not read), ENG2_N2, ENG1_N2 (first draw only), UNKNOWN_80, UNKNOWN_78 (not
//                read), BANK_ATTITUDE, PITCH_ATTITUDE, TICK, UNKNOWN_759 (not read), ELECTRICAL_SUPPLY
// Key events:    none
// Sounds:        none
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "simvars.h"
#include "stbyadi_layout.h"

#ifndef STBYADI_NAME
#define STBYADI_NAME "ryxstbyadicombo"
#endif
#ifndef STBYADI_LIGHTS
#define STBYADI_LIGHTS "leftlights"
#endif

namespace {

namespace L = stbyadi_layout;
using gauge::Element;

gauge::Binding emergac{"emergac"}, lights{STBYADI_LIGHTS};
gauge::Binding* const bindings[] = {&emergac, &lights};

enum Lookup { ON_GROUND, ENG2_N2, ENG1_N2, UNKNOWN_80, UNKNOWN_78, BANK, PITCH, TICK, UNKNOWN_759, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {ON_GROUND, simvar::ON_GROUND},     {ENG2_N2, simvar::ENG2_N2},         {ENG1_N2, simvar::ENG1_N2},
    {UNKNOWN_80, simvar::UNKNOWN_80},   {UNKNOWN_78, simvar::UNKNOWN_78},   {BANK, simvar::BANK_ATTITUDE},
    {PITCH, simvar::PITCH_ATTITUDE},    {TICK, simvar::TICK},               {UNKNOWN_759, simvar::UNKNOWN_759},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

// ---- State -------------------------------------------------------------------------------------

int32_t stby_powered, lit, caged;
int32_t erect_request, erecting, erect_deadline;  // the deadline is a tick, 0 while idle
float stby_pitch, stby_roll;                      // the gyro: degrees nose-up, bank -180 .. 180
int32_t pitch_target, roll_target;
int32_t symbol_offset, symbol_knob_picture;
int32_t off_flag_pos;

constexpr double ERECTION_TICKS = 90;
constexpr double COLD_ENGINE_N2 = 20;
constexpr float DRIFT_PITCH_LIMIT = 15, DRIFT_ROLL_LIMIT = 100;
constexpr double DRIFT_PITCH_STEP = 0.01, DRIFT_ROLL_STEP = 0.02;
constexpr double CAGING_ROLL_STEP = 1, CAGING_PITCH_STEP = 0.25;
constexpr double ERECTION_STEP = 1;
constexpr int32_t SYMBOL_LIMIT = 5, KNOB_PICTURES = 10;
constexpr int32_t OFF_FLAG_IN_VIEW = 20, OFF_FLAG_STEP = 4;

// ---- Pre-update ----------------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
    if (emergac.copy == 1) {
        stby_powered = 1;
    } else {
        stby_powered = 0;
        erect_request = 1;
    }
    lit = gauge::lighting_condition(token(SUPPLY), lights.copy);
}

void end_erection_on_deadline() {
    if (erect_deadline != 0 && gauge::tick_reached(token(TICK), erect_deadline)) {
        erecting = 0;
        erect_deadline = 0;
        erect_request = 0;
    }
}

float moved(float value, double by) { return gauge::to_float(value + by); }

// One step of `by` toward the target from each side, in that order.
float stepped_toward(float value, int32_t target, double by) {
    if (target > value) value = moved(value, by);
    if (value > target) value = moved(value, -by);
    return value;
}
// One step of `by` toward 0 from above, then from below.
float stepped_to_level(float value, double by) {
    if (value > 0) value = moved(value, -by);
    if (value < 0) value = moved(value, by);
    return value;
}

void move_gyro() {
    if (caged == 0 && stby_powered == 0) {
        if (stby_pitch < DRIFT_PITCH_LIMIT) stby_pitch = moved(stby_pitch, DRIFT_PITCH_STEP);
        if (stby_roll < DRIFT_ROLL_LIMIT) stby_roll = moved(stby_roll, DRIFT_ROLL_STEP);
    }
    if (caged == 1) {
        stby_roll = stepped_to_level(stby_roll, CAGING_ROLL_STEP);
        stby_pitch = stepped_to_level(stby_pitch, CAGING_PITCH_STEP);
    }
    if (erecting == 1) {
        stby_pitch = stepped_toward(stby_pitch, pitch_target, ERECTION_STEP);
        stby_roll = stepped_toward(stby_roll, roll_target, ERECTION_STEP);
    }
}

void start_erection() {
    erect_deadline = gauge::deadline_after(token(TICK), ERECTION_TICKS);
    erecting = 1;
}

// A requested erection starts once powered; an erected, uncaged gyro locks onto the targets.
void erect_or_lock() {
    if (stby_powered != 1) return;
    if (erect_request == 1 && erect_deadline == 0) start_erection();
    if (erecting == 0 && erect_deadline == 0 && caged == 0) {
        stby_roll = static_cast<float>(roll_target);
        stby_pitch = static_cast<float>(pitch_target);
    }
}

// Taken after the gyro moved, so that it moves toward the previous update's attitude.
void take_targets() {
    pitch_target = gauge::to_int(-token(PITCH));
    double bank = token(BANK);
    roll_target = bank > 180 ? gauge::to_int(bank - 360) : gauge::to_int(bank);
}

void move_off_flag() {
    if (off_flag_pos <= OFF_FLAG_IN_VIEW - 1 && (stby_powered == 0 || caged == 1))
        off_flag_pos += OFF_FLAG_STEP;
    if (off_flag_pos > 0 && caged == 0 && stby_powered == 1) off_flag_pos -= OFF_FLAG_STEP;
}

void pre_update() {
    take_inputs();
    end_erection_on_deadline();
    move_gyro();
    erect_or_lock();
    take_targets();
    move_off_flag();
}

void first_draw() {
    stby_powered = 0;
    lit = 0;
    caged = (token(ENG1_N2) < COLD_ENGINE_N2 && token(ENG2_N2) < COLD_ENGINE_N2) ? 1 : 0;
    erect_request = 0;
    erecting = 0;
    erect_deadline = 0;
    stby_pitch = 0;
    stby_roll = 0;
    pitch_target = 0;
    roll_target = 0;
    symbol_offset = 0;
    symbol_knob_picture = 0;
    off_flag_pos = 0;
}

// ---- Element callbacks ---------------------------------------------------------------------------

// The sphere follows the aircraft directly once the gyro is erected and uncaged.
bool sphere_locked() { return stby_powered == 1 && caged == 0 && erecting == 0; }

double FSAPI sphere_across(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return gauge::source_value(e, 0);
}
double FSAPI sphere_pitch(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return sphere_locked() ? pitch_target : stby_pitch;
}
double FSAPI sphere_bank(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return sphere_locked() ? token(BANK) : stby_roll;
}

template <const float& VALUE>
double FSAPI bright_float(Element* e) {
    gauge::set_bright(e, lit == 1);
    return VALUE;
}
template <const int32_t& VALUE>
double FSAPI bright_state(Element* e) {
    gauge::set_bright(e, lit == 1);
    return VALUE;
}

template <int32_t CAGED>
double FSAPI knob_index(Element* e) {
    gauge::set_shown(e, caged == CAGED);
    return symbol_knob_picture;
}

using gauge::brightening_cb;
using gauge::passthrough;

constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::with_scales(gauge::sprite(L::SPHERE, sphere_across, sphere_pitch, sphere_bank), 1,
                       L::SPHERE_PIXELS_PER_DEGREE, RADIANS_PER_DEGREE),
    gauge::needle(L::BANK_POINTER, L::BANK_SCALE, bright_float<stby_roll>),
    gauge::slider(L::BEZEL, brightening_cb<lit, 0>, brightening_cb<lit, 1>),
    gauge::slider(L::AIRCRAFT_SYMBOL, brightening_cb<lit, 0>, bright_state<symbol_offset>, 0,
                  -L::SYMBOL_PIXELS_PER_CLICK),
    gauge::needle(L::OFF_FLAG, L::OFF_FLAG_SCALE, bright_state<off_flag_pos>),
    gauge::icon(L::CAGE_KNOB, 2, gauge::state_returner<caged>),
    gauge::needle(L::KNOB_INDEX_CAGED, L::KNOB_INDEX_SCALE, knob_index<1>),
    gauge::needle(L::KNOB_INDEX_UNCAGED, L::KNOB_INDEX_SCALE, knob_index<0>),
    // The lower bezel piece stays shown, as the bezel does, and brightens while lit: with the lights
    // off the instrument keeps its bezel whole.
    gauge::slider(L::LOWER_BEZEL, brightening_cb<lit, 0>, brightening_cb<lit, 1>),
    gauge::static_image(L::FLAG_PIVOT_COVER),
};

// ---- Mouse -------------------------------------------------------------------------------------

int32_t next_knob_picture(int32_t picture, int32_t by) {
    int32_t next = picture + by;
    if (next >= KNOB_PICTURES) return 0;
    if (next < 0) return KNOB_PICTURES - 1;
    return next;
}

void turn_symbol_up() {
    if (symbol_offset > SYMBOL_LIMIT - 1) return;
    ++symbol_offset;
    symbol_knob_picture = next_knob_picture(symbol_knob_picture, 1);
}
void turn_symbol_down() {
    if (symbol_offset < -(SYMBOL_LIMIT - 1)) return;
    --symbol_offset;
    symbol_knob_picture = next_knob_picture(symbol_knob_picture, -1);
}

void cage_or_uncage() {
    if (caged == 1) {
        caged = 0;
        start_erection();
    } else {
        caged = 1;
        erecting = 0;
        erect_deadline = 0;
    }
}

using gauge::on_click;
GAUGE_CLICK_MAP(clicks,
                gauge::click_box(L::KNOB_RIGHT, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, on_click<turn_symbol_up>),
                gauge::click_box(L::KNOB_CENTRE, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, on_click<cage_or_uncage>),
                gauge::click_box(L::KNOB_LEFT, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE,
                                 on_click<turn_symbol_down>));

}  // namespace

GAUGE_MODULE(STBYADI_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
