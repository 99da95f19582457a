// Standby altimeter with airspeed strip (`ryxstbyaltimg`, lit by the centre panel lights;
// `ryxstbyaltim` is this source bound to the left panel lights). Shows its own barometric altitude,
// 1.008 times the simulator's, corrected by 1000 ft per inch of mercury between the simulator's
// setting and its own: a pointer turning once per 1000 ft and thousands and ten-thousands drums. Its
// own setting, in millibars and inches of mercury, starts from the simulator's and is changed only
// by its knob. A horizontal indicated-airspeed strip runs below. Not powered itself: without the
// electrical supply it is only drawn dark.
//
// Cells read:    centerlights (leftlights in ryxstbyaltim)
// Cells written: none
// Tokens:        INDICATED_ALTITUDE, ALTIMETER_SETTING_INHG, EMPTY, ALTIMETER_SETTING_MB (first draw
//                only), ELECTRICAL_SUPPLY; elements' own records: INDICATED_AIRSPEED
// Key events:    none
// Sounds:        none
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "simvars.h"
#include "stbyalt_layout.h"

#ifndef STBYALT_NAME
#define STBYALT_NAME "ryxstbyaltimg"
#endif
#ifndef STBYALT_LIGHTS
#define STBYALT_LIGHTS "centerlights"
#endif

namespace {

namespace L = stbyalt_layout;
using gauge::Element;

gauge::Binding lights{STBYALT_LIGHTS};
gauge::Binding* const bindings[] = {&lights};

enum Lookup { ALTITUDE, SETTING_INHG, EMPTY, SETTING_MB, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {ALTITUDE, simvar::INDICATED_ALTITUDE}, {SETTING_INHG, simvar::ALTIMETER_SETTING_INHG}, {EMPTY, simvar::EMPTY},
    {SETTING_MB, simvar::ALTIMETER_SETTING_MB}, {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

// ---- State -------------------------------------------------------------------------------------

int32_t power_flag;
float stby_baro_inhg, stby_baro_mb;
int32_t stby_alt;
float stby_alt_roll, stby_thousands, stby_tenthousands;
int32_t baro_knob_count;

constexpr double ALTITUDE_SCALE_FACTOR = 1.008;
constexpr double FEET_PER_INHG = 1000;
constexpr double DRUM_ROLL_WINDOW = 100;
constexpr double INHG_STEP = 0.01, MB_STEP = 0.34;
constexpr int32_t KNOB_PICTURES = 10;
constexpr double FEET_PER_TURN = 1000;

// ---- Pre-update ----------------------------------------------------------------------------------

void take_inputs() {
    power_flag = gauge::power_flag(token(SUPPLY));
    gauge::take_copies();
}

// The scaled altitude is a 32-bit float; the correction takes the simulator's setting as it comes
// against the standby setting widened from its float, so a setting that a float cannot hold exactly
// moves the result across a whole foot.
void compute_altitude() {
    float scaled = gauge::to_float(ALTITUDE_SCALE_FACTOR * token(ALTITUDE));
    double correction = (token(SETTING_INHG) - static_cast<double>(stby_baro_inhg)) * FEET_PER_INHG;
    stby_alt = gauge::to_int(scaled - correction);
}

void set_drums() {
    double alt = stby_alt;
    stby_alt_roll = gauge::to_float(gauge::roll_fraction(alt, DRUM_ROLL_WINDOW));
    stby_thousands = gauge::to_float(gauge::rolling_digit(alt, 3, DRUM_ROLL_WINDOW));
    stby_tenthousands = gauge::to_float(gauge::rolling_digit(alt, 4, DRUM_ROLL_WINDOW));
}

void pre_update() {
    take_inputs();
    compute_altitude();
    set_drums();
}

void first_draw() {
    power_flag = 0;
    stby_baro_inhg = gauge::to_float(token(SETTING_INHG));
    stby_baro_mb = gauge::to_float(token(SETTING_MB));
    stby_alt = 0;
    stby_alt_roll = 0;
    stby_thousands = 0;
    stby_tenthousands = 0;
    baro_knob_count = 0;
}

// ---- Element callbacks ---------------------------------------------------------------------------

// The pointer and the overlay take the light switch at exactly 1, the drums, windows and strip at
// anything but 0.
bool fully_lit() { return power_flag == 1 && lights.copy == 1; }
bool lit() { return power_flag == 1 && lights.copy != 0; }

template <int SOURCE>
double FSAPI lit_face(Element* e) {
    return gauge::hiding_overlay(e, fully_lit(), SOURCE);
}

template <int SOURCE>
double FSAPI bright_passthrough(Element* e) {
    gauge::set_bright(e, lit());
    return gauge::source_value(e, SOURCE);
}

// A NaN airspeed stands at the low end, as a low one does.
double FSAPI strip_position(Element* e) {
    gauge::set_bright(e, lit());
    double knots = gauge::source_value(e, 0);
    if (!(knots >= L::STRIP_LOWEST_KNOTS)) return L::STRIP_LOWEST_KNOTS;
    return knots < L::STRIP_HIGHEST_KNOTS ? knots : L::STRIP_HIGHEST_KNOTS;
}

double FSAPI millibar_window(Element* e) {
    gauge::set_bright(e, lit());
    return gauge::format_text(e, "%.0f", static_cast<double>(stby_baro_mb));
}
double FSAPI inhg_window(Element* e) {
    gauge::set_bright(e, lit());
    return gauge::format_text(e, "%.0f", 100 * static_cast<double>(stby_baro_inhg));
}

template <const float& DRUM>
double FSAPI drum(Element* e) {
    gauge::set_bright(e, lit());
    return DRUM;
}

double FSAPI altitude_pointer(Element* e) {
    gauge::set_bright(e, fully_lit());
    return gauge::wrap_onto_dial(stby_alt, FEET_PER_TURN);
}

// A moving image whose picture is wider than its window, moved in pixels per unit.
constexpr Element strip(const gauge::Place& p, int32_t window_width, int32_t window_height, double x_step,
                        gauge::ElementCallback x, gauge::ElementCallback y, gauge::Tokens tokens) {
    Element e = gauge::moving_image(p.bitmap, p.x, p.y, x, y, tokens);
    e.box_width = window_width;
    e.box_height = window_height;
    e.scale_x = x_step;
    return e;
}
// A drum whose picture holds the digits 0 to 9 and 0 again.
constexpr Element drum_image(const gauge::Place& p, gauge::ElementCallback y) {
    return gauge::with_ranges(gauge::moving_image(p, bright_passthrough<0>, y), 0, 0, 0, 10);
}

constexpr uint32_t WHITE = gauge::rgb(235, 235, 235);

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_FACE, lit_face<0>, lit_face<1>),
    strip(L::AIRSPEED_STRIP, L::STRIP_WINDOW_WIDTH, L::STRIP_WINDOW_HEIGHT, L::STRIP_PIXELS_PER_KNOT, strip_position,
          bright_passthrough<1>, {simvar::INDICATED_AIRSPEED}),
    gauge::string_element(L::MILLIBAR_WINDOW, gauge::ARIAL(400), WHITE, millibar_window),
    gauge::string_element(L::INHG_WINDOW, gauge::ARIAL(400), WHITE, inhg_window),
    drum_image(L::THOUSANDS_DRUM, drum<stby_thousands>),
    drum_image(L::TEN_THOUSANDS_DRUM, drum<stby_tenthousands>),
    gauge::needle(L::ALTITUDE_POINTER, L::ALTITUDE_SCALE, altitude_pointer),
    gauge::needle(L::BARO_KNOB_INDEX, L::KNOB_INDEX_SCALE, gauge::state_returner<baro_knob_count>),
};

// ---- Mouse -------------------------------------------------------------------------------------

void turn_baro_knob(double inhg, double mb, int32_t picture_step) {
    stby_baro_inhg = gauge::to_float(stby_baro_inhg + inhg);
    stby_baro_mb = gauge::to_float(stby_baro_mb + mb);
    baro_knob_count += picture_step;
    if (baro_knob_count >= KNOB_PICTURES) baro_knob_count = 0;
    if (baro_knob_count < 0) baro_knob_count = KNOB_PICTURES - 1;
}
void baro_down() { turn_baro_knob(-INHG_STEP, -MB_STEP, -1); }
void baro_up() { turn_baro_knob(INHG_STEP, MB_STEP, 1); }

using gauge::on_click;
GAUGE_CLICK_MAP(clicks,
                gauge::click_box(L::BARO_KNOB_LEFT, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                                 on_click<baro_down>),
                gauge::click_box(L::BARO_KNOB_RIGHT, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                                 on_click<baro_up>));

}  // namespace

GAUGE_MODULE(STBYALT_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
