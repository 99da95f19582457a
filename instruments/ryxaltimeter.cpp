// Barometric altimeter with altitude alert. A pointer of 1000 ft a turn and a drum counter (ten-
// thousands, thousands and hundreds drums rolling over the last 20 ft, and a 20-ft drum), the
// barometric setting in a millibar and an inches-of-mercury window, NEG and OFF flags, a reference
// bug on the rim and the amber alert lamp. The barometric knob asks the simulator to step its
// setting; the bug knob turns the bug. The gauge also runs the aircraft's altitude alert against the
// autopilot's selected altitude: a tone on coming within 750 ft, the lamp steady until 300 ft,
// capture within 200 ft, then a flashing lamp and a looped tone when the aircraft strays more than
// 250 ft, and the one-to-go callout within 1000 ft while `vf` is set. The alert and its sounds run
// whether the instrument is powered or not.
//
// Cells read:    vf, emergac, dim (copied, not used), test, leftlights, altcancel
// Cells written: altcancel (only ever 0: on a new selected altitude and at capture)
// Tokens:        ALTIMETER_SETTING_INHG, INDICATED_ALTITUDE, AUTOPILOT_SELECTED_ALTITUDE, EMPTY, ON_GROUND,
//                ELECTRICAL_SUPPLY, PANEL_LIGHTS (not read), ALTIMETER_FAILED, PITOT_FAILED, TICK,
//                UNKNOWN_2 (not read), AUTOPILOT_APPROACH_HOLD;
//                elements' own records: INDICATED_ALTITUDE, ALTIMETER_SETTING_INHG, ALTIMETER_SETTING_MB
// Key events:    0x1015B, 0x1015C (altimeter setting up, down; value 0)
// Sounds:        altalert (750-ft tone), vfonetogo (callout), altalertalt looped as "altdev"
//                (deviation tone), click (every knob click)
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxaltimeter_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxaltimeter_layout;
using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding vf{"vf"}, emergac{"emergac"}, dim{"dim"}, test{"test"}, leftlights{"leftlights"},
    altcancel{"altcancel"};
gauge::Binding* const bindings[] = {&vf, &emergac, &dim, &test, &leftlights, &altcancel};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    SETTING_INHG,
    ALTITUDE,
    SELECTED_ALTITUDE,
    EMPTY,
    ON_GROUND,
    SUPPLY,
    PANEL_LIGHTS,
    ALTIMETER_FAILED,
    PITOT_FAILED,
    TICK,
    UNKNOWN_2,
    APPROACH_HOLD,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SETTING_INHG, simvar::ALTIMETER_SETTING_INHG},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {SELECTED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {EMPTY, simvar::EMPTY},
    {ON_GROUND, simvar::ON_GROUND},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {ALTIMETER_FAILED, simvar::ALTIMETER_FAILED},
    {PITOT_FAILED, simvar::PITOT_FAILED},
    {TICK, simvar::TICK},
    {UNKNOWN_2, simvar::UNKNOWN_2},
    {APPROACH_HOLD, simvar::AUTOPILOT_APPROACH_HOLD},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

constexpr const char* ALERT_TONE_WAV = "sound\\ryxcab\\altalert.wav";
constexpr const char* ONE_TO_GO_WAV = "sound\\ryxcab\\vfonetogo.wav";
constexpr const char* DEVIATION_TONE_WAV = "sound\\ryxcab\\altalertalt.wav";
constexpr const char* DEVIATION_TONE = "altdev";

constexpr uint32_t KEY_SETTING_UP = 0x1015B, KEY_SETTING_DOWN = 0x1015C;

// Half-widths of the alert's bands about the selected altitude, feet.
constexpr double ALERT_BAND = 750, CLOSE_IN_BAND = 300, CAPTURE_BAND = 200, DEVIATION_BAND = 250;
constexpr double CALLOUT_BAND = 1000, CALLOUT_REARM_BAND = 1500;
constexpr double ROLL_WINDOW = 20;
constexpr int32_t BLINK_TICKS = 18;

// ---- State -------------------------------------------------------------------------------------

enum AlertState : int32_t { IDLE = 0, APPROACHING = 1, CLOSE_IN = 2 };

int32_t last_selected_alt;  // the selected altitude at its last change, truncated to whole feet
int32_t alert_state;
int32_t captured, deviation;
int32_t alert_tone_done, one_to_go_done;
float alt_float;
float alt_roll, alt_hundreds, alt_thousands, alt_tenthousands;
int32_t tick_int;
int32_t lit;
int32_t bug_count, bug_knob_count, baro_knob_count;

// ---- Pre-update --------------------------------------------------------------------------------

bool on_ground() { return token(ON_GROUND) == 1; }
bool approach_hold() { return token(APPROACH_HOLD) == 1; }

// Strict on both sides; a NaN is neither inside nor outside.
bool inside(double altitude, double selected, double band) {
    return selected - band < altitude && altitude < selected + band;
}
bool outside(double altitude, double selected, double band) {
    return altitude > selected + band || altitude < selected - band;
}

void take_inputs() {
    gauge::take_copies();
    tick_int = gauge::to_int(token(TICK));
}

// Compared exactly with the truncated copy, so a selected altitude with a fraction of a foot
// counts as new at every update and keeps the alert reset.
void note_selected_altitude() {
    double selected = token(SELECTED_ALTITUDE);
    if (selected == static_cast<double>(last_selected_alt)) return;
    last_selected_alt = gauge::to_int(selected);
    captured = deviation = 0;
    alert_state = IDLE;
    gauge::write_cell(altcancel, 0);
}

void update_callout() {
    double altitude = token(ALTITUDE), selected = token(SELECTED_ALTITUDE);
    if (outside(altitude, selected, CALLOUT_REARM_BAND) || on_ground()) one_to_go_done = 0;
    if (vf.copy == 1 && token(ON_GROUND) == 0 && one_to_go_done == 0 && inside(altitude, selected, CALLOUT_BAND)) {
        one_to_go_done = 1;
        gauge::play_once(ONE_TO_GO_WAV);
    }
}

void update_altitude_drums() {
    alt_roll = gauge::to_float(gauge::roll_fraction(alt_float, ROLL_WINDOW));
    alt_hundreds = gauge::to_float(gauge::rolling_digit(alt_float, 2, ROLL_WINDOW));
    alt_thousands = gauge::to_float(gauge::rolling_digit(alt_float, 3, ROLL_WINDOW));
    alt_tenthousands = gauge::to_float(gauge::rolling_digit(alt_float, 4, ROLL_WINDOW));
}

// `altcancel` is read from its cell: capture may have written it in this same step.
bool alert_cancelled() { return gauge::read_cell(altcancel) != 0; }

void update_alert_state(double altitude, double selected, int32_t deviation_before) {
    if (deviation_before == 0 && inside(altitude, selected, ALERT_BAND) && alert_state == IDLE)
        alert_state = APPROACHING;
    if (alert_state == APPROACHING && captured == 0 && inside(altitude, selected, CLOSE_IN_BAND))
        alert_state = CLOSE_IN;
    if (alert_state == APPROACHING && outside(altitude, selected, ALERT_BAND)) alert_state = IDLE;
}

void update_capture_and_deviation(double altitude, double selected, int32_t deviation_before) {
    if (inside(altitude, selected, CAPTURE_BAND) && (captured == 0 || deviation_before == 1)) {
        captured = 1;
        deviation = 0;
        gauge::write_cell(altcancel, 0);
    }
    if (captured == 1 && outside(altitude, selected, DEVIATION_BAND) && deviation == 0 && !alert_cancelled() &&
        token(APPROACH_HOLD) == 0 && token(ON_GROUND) == 0)
        deviation = 1;
}

void sound_alert() {
    if (alert_state == APPROACHING && alert_tone_done == 0) {
        gauge::play_once(ALERT_TONE_WAV);
        alert_tone_done = 1;
    }
    if (deviation == 1 && !alert_cancelled() && token(ON_GROUND) == 0 && token(APPROACH_HOLD) == 0)
        gauge::play_loop(DEVIATION_TONE_WAV, DEVIATION_TONE);
    else
        gauge::stop_sound(DEVIATION_TONE);
    if (alert_state == IDLE && alert_tone_done == 1) alert_tone_done = 0;
}

void update_alert() {
    double altitude = alt_float, selected = last_selected_alt;
    int32_t deviation_before = deviation;
    update_alert_state(altitude, selected, deviation_before);
    update_capture_and_deviation(altitude, selected, deviation_before);
    sound_alert();
    if (gauge::read_cell(altcancel) == 1 || on_ground() || approach_hold()) captured = deviation = 0;
}

void pre_update() {
    take_inputs();
    alt_float = gauge::to_float(token(ALTITUDE));
    note_selected_altitude();
    lit = gauge::lighting_condition(token(SUPPLY), leftlights.copy);
    update_callout();
    update_altitude_drums();
    update_alert();
}

void first_draw() {
    last_selected_alt = 0;
    alert_state = IDLE;
    captured = deviation = alert_tone_done = one_to_go_done = 0;
    alt_float = alt_roll = alt_hundreds = alt_thousands = alt_tenthousands = 0;
    tick_int = lit = 0;
    bug_count = bug_knob_count = baro_knob_count = 0;
}

// ---- Element callbacks -------------------------------------------------------------------------

using gauge::source_value;

void brighten(Element* e) { gauge::set_bright(e, lit == 1); }

double FSAPI twenty_ft_drum(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return std::fmod(source_value(e, 1), 100.0);
}

template <const float& DRUM>
double FSAPI altitude_drum(Element* e) {
    brighten(e);
    return DRUM;
}

// Plain digits of the setting times MULTIPLIER; the units drum keeps its fraction.
template <int MULTIPLIER, int PLACE>
double FSAPI setting_drum(Element* e) {
    brighten(e);
    double v = source_value(e, 1) * MULTIPLIER;
    return PLACE == 0 ? gauge::units_drum(v) : gauge::drum_digit(v, PLACE);
}
constexpr int INHG_HUNDREDTHS = 100, MB = 1;

double FSAPI alert_lamp(Element* e) {
    bool on = alert_state == APPROACHING || test.copy == 1 || (deviation == 1 && gauge::blink_on(tick_int, BLINK_TICKS));
    gauge::show_if(e, emergac.copy == 1 && on);
    return 0;
}

double FSAPI neg_flag(Element* e) {
    brighten(e);
    gauge::set_shown(e, token(ALTITUDE) < 0);
    return 0;
}

double FSAPI off_flag(Element* e) {
    brighten(e);
    gauge::set_shown(e, token(ALTIMETER_FAILED) != 0 || emergac.copy == 0 || token(PITOT_FAILED) != 0);
    return 0;
}

double FSAPI pointer(Element* e) {
    brighten(e);
    return gauge::wrap_onto_dial(source_value(e, 0), L::FEET_PER_TURN);
}

double FSAPI reference_bug(Element* e) {
    brighten(e);
    return gauge::wrap_onto_dial(bug_count, L::BUG_CLICKS_PER_TURN);
}

template <const int32_t& COUNT>
double FSAPI knob_picture(Element*) { return gauge::wrap_onto_dial(COUNT, L::KNOB_CLICKS_PER_TURN); }

// ---- Element chain -----------------------------------------------------------------------------

// Digit drums show 0 to 10 on their strips; a value beyond is held at the strip's end.
constexpr Element digit_drum(const gauge::Place& p, gauge::ElementCallback y, gauge::Tokens tokens = {}) {
    return gauge::with_ranges(gauge::moving_image(p, gauge::brightening_cb<lit, 0>, y, tokens), 0, 0, 0, 10);
}
// The 20-ft drum moves by the foot behind a window of its own, one window per 20 ft.
constexpr Element twenty_ft_drum_element() {
    Element e = gauge::moving_image(L::TWENTY_FT_DRUM, gauge::brightening_clearing_cb<lit, 0>, twenty_ft_drum,
                                    {0, simvar::INDICATED_ALTITUDE});
    e.box_height = L::FEET_WINDOW_HEIGHT;
    e.scale_y = L::FEET_WINDOW_HEIGHT / L::FEET_PER_WINDOW;
    return gauge::with_ranges(e, 0, 0, 0, 100);
}
constexpr gauge::Tokens INHG_SOURCE = {0, simvar::ALTIMETER_SETTING_INHG};
constexpr gauge::Tokens MB_SOURCE = {0, simvar::ALTIMETER_SETTING_MB};

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_FACE, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    twenty_ft_drum_element(),
    digit_drum(L::HUNDREDS_DRUM, altitude_drum<alt_hundreds>),
    digit_drum(L::THOUSANDS_DRUM, altitude_drum<alt_thousands>),
    digit_drum(L::TEN_THOUSANDS_DRUM, altitude_drum<alt_tenthousands>),
    digit_drum(L::INHG_HUNDREDTHS_DRUM, setting_drum<INHG_HUNDREDTHS, 0>, INHG_SOURCE),
    digit_drum(L::INHG_TENTHS_DRUM, setting_drum<INHG_HUNDREDTHS, 1>, INHG_SOURCE),
    digit_drum(L::INHG_UNITS_DRUM, setting_drum<INHG_HUNDREDTHS, 2>, INHG_SOURCE),
    digit_drum(L::INHG_TENS_DRUM, setting_drum<INHG_HUNDREDTHS, 3>, INHG_SOURCE),
    digit_drum(L::MB_UNITS_DRUM, setting_drum<MB, 0>, MB_SOURCE),
    digit_drum(L::MB_TENS_DRUM, setting_drum<MB, 1>, MB_SOURCE),
    digit_drum(L::MB_HUNDREDS_DRUM, setting_drum<MB, 2>, MB_SOURCE),
    digit_drum(L::MB_THOUSANDS_DRUM, setting_drum<MB, 3>, MB_SOURCE),
    gauge::icon(L::ALERT_LAMP, 2, alert_lamp),
    gauge::icon(L::NEG_FLAG, 1, neg_flag),
    gauge::icon(L::OFF_FLAG, 1, off_flag),
    gauge::needle(L::POINTER, L::POINTER_SCALE, pointer, {simvar::INDICATED_ALTITUDE}),
    gauge::needle(L::REFERENCE_BUG, L::BUG_SCALE, reference_bug),
    gauge::needle(L::BUG_KNOB_PICTURE, L::BUG_KNOB_SCALE, knob_picture<bug_knob_count>),
    gauge::needle(L::BARO_KNOB_PICTURE, L::BARO_KNOB_SCALE, knob_picture<baro_knob_count>),
};

// ---- Click map ---------------------------------------------------------------------------------
// Every click sounds; the counters have no limits.

void bug_up() {
    bug_count = gauge::wrap_add(bug_count, 1);
    bug_knob_count = gauge::wrap_add(bug_knob_count, 1);
    gauge::click();
}
void bug_down() {
    bug_count = gauge::wrap_sub(bug_count, 1);
    bug_knob_count = gauge::wrap_sub(bug_knob_count, 1);
    gauge::click();
}
void setting_up() {
    gauge::key_button(KEY_SETTING_UP);
    baro_knob_count = gauge::wrap_add(baro_knob_count, 1);
}
void setting_down() {
    gauge::key_button(KEY_SETTING_DOWN);
    baro_knob_count = gauge::wrap_sub(baro_knob_count, 1);
}

constexpr gauge::MouseRect knob_half(const gauge::Place& p, gauge::Cursor cursor, gauge::MouseCallback action) {
    return gauge::click_box(p, cursor, gauge::MOUSE_LEFTSINGLE_REPEAT, action);
}

GAUGE_CLICK_MAP(clicks,
    knob_half(L::BUG_KNOB_RIGHT_HALF, gauge::CURSOR_UPARROW, gauge::on_click<bug_up>),
    knob_half(L::BUG_KNOB_LEFT_HALF, gauge::CURSOR_DOWNARROW, gauge::on_click<bug_down>),
    knob_half(L::BARO_KNOB_RIGHT_HALF, gauge::CURSOR_UPARROW, gauge::on_click<setting_up>),
    knob_half(L::BARO_KNOB_LEFT_HALF, gauge::CURSOR_DOWNARROW, gauge::on_click<setting_down>));

}  // namespace

GAUGE_MODULE("ryxaltimeter", bindings, lookups, elements, clicks, pre_update, first_draw);
