// The takeoff performance family: the LANDING card (manoeuvring and reference speeds for a landing
// weight stepped with two arrows) and the TAKEOFF card (date and time, weights, EPR from the take-off
// table, centre of gravity and trim, the take-off speeds), and SET BUGS, which copies a card's speeds
// onto the five airspeed bugs. What differs between the cards is where the take-off weight comes
// from; each variant says that, and owns its bindings, lookups, chain and click map. Nothing of the
// family is lit, powered, sent or played, and no element is ever drawn bright. Included by the one
// source of each variant.
#pragma once

#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxtps_layout.h"
#include "simvars.h"

namespace {
namespace tps {

using gauge::Element;

enum Mode : int32_t { TAKEOFF = 0, LANDING = 1, LOAD_CLOSEOUT = 2 };

// The simulator's conditions as this update took them.
struct Conditions {
    double on_ground;              // 1 on the ground, 0 airborne
    double day;                    // of the month
    double zulu_hour, zulu_minute;
    double fuel;                   // pounds
    double altitude;               // feet, taken as the pressure altitude
    double total_air_temperature;  // degrees Celsius / 256
    double centre_of_gravity;      // fraction of the mean aerodynamic chord
};
Conditions now = {};

// Two tests, on purpose not each other's negation: a value that is neither 1 nor 0 is neither.
bool on_ground() { return now.on_ground == 1.0; }
bool airborne() { return now.on_ground == 0.0; }

// What both cards keep. The initialisers are the first-draw values, so that the update before the
// first draw works from them too. Weights in klb are thousands of pounds; speeds are knots.
struct Card {
    int32_t tps_mode = TAKEOFF;
    int32_t landing_weight = 120;  // klb
    int32_t spd_ret = 0, spd_ext = 0, spd_flap11 = 0, spd_flap15 = 0, spd_flap28 = 0, spd_flap40 = 0;
    int32_t landing_vref28 = 0, landing_vref40 = 0;
    int32_t card_day = 0, card_hour = 0, card_minute = 0;
    int32_t press_alt = 0, tat_c = 0;
    int32_t max_epr = 0;  // x 100
    int32_t assumed_temp = 0, assumed_epr = 0;
    int32_t tow_klb = 0;
    int32_t oret_speed = 0, mm_speed = 0;
    float cg_percent = 0, stab_trim = 0;
    int32_t tps_v1 = 0, tps_vr = 0, tps_v2 = 0;
};
Card card;

void first_draw() {
    card = Card{};
    card.tps_mode = on_ground() ? TAKEOFF : LANDING;
}

// ---- The take-off EPR table (EPR times 100) ----------------------------------------------------
// Each band list holds the lower bound of every band after the first; bounds are inclusive, a
// value below the first bound falls in the first band and one above the last in the last.

template <int N>
int32_t band_index(int32_t value, const int32_t (&lower_bounds)[N]) {
    int32_t band = 0;
    while (band < N && value >= lower_bounds[band]) ++band;
    return band;
}

// Rows below 500, 500, 1500, 2500, 3500, 4500 ft and above; columns up to 19, 20, 25, 30, 35, 40,
// 45, 50 degrees and above. From 35 degrees up the altitude no longer matters.
const int32_t EPR_ALTITUDES[] = {500, 1500, 2500, 3500, 4500};
const int32_t EPR_TEMPERATURES[] = {20, 25, 30, 35, 40, 45, 50};
const int32_t EPR_TABLE[6][8] = {
    {193, 193, 193, 191, 189, 184, 180, 176}, {195, 195, 195, 193, 189, 184, 180, 176},
    {197, 197, 197, 194, 189, 184, 180, 176}, {199, 199, 198, 194, 189, 184, 180, 176},
    {202, 202, 199, 194, 189, 184, 180, 176}, {204, 202, 199, 194, 189, 184, 180, 176},
};

int32_t takeoff_epr(int32_t altitude, int32_t celsius) {
    return EPR_TABLE[band_index(altitude, EPR_ALTITUDES)][band_index(celsius, EPR_TEMPERATURES)];
}

// ---- Pre-update steps shared by every card, in their order ---------------------------------------

void take_pressure_altitude_and_temperature() {
    card.press_alt = gauge::to_int(now.altitude);
    card.tat_c = gauge::to_int(now.total_air_temperature * 256);
}

constexpr int32_t LIGHTEST_LANDING = 86, HEAVIEST_LANDING = 160;  // klb

void update_landing_card() {
    double d = card.landing_weight - LIGHTEST_LANDING;
    card.spd_ret = card.landing_weight + 103;
    card.spd_ext = gauge::to_int(d * 0.75 + 148);
    card.spd_flap11 = gauge::to_int(d * 0.64 + 130);
    card.spd_flap15 = card.spd_flap11 - 3;
    card.spd_flap28 = card.spd_flap11 - 14;
    card.spd_flap40 = card.spd_flap11 - 18;
    card.landing_vref28 = gauge::to_int(d * 0.54054 + 113);
    card.landing_vref40 = gauge::to_int(d * 0.527027 + 109);
}

// Fifteen minutes before the present zulu time. The month is not changed, so the first of the
// month can read day 0.
void update_card_time() {
    card.card_day = gauge::to_int(now.day);
    card.card_hour = gauge::to_int(now.zulu_hour);
    card.card_minute = gauge::to_int(now.zulu_minute - 15);
    if (card.card_minute < 0) {
        card.card_minute += 60;
        card.card_hour = gauge::wrap_sub(card.card_hour, 1);
    }
    if (card.card_hour < 0) {
        card.card_hour = gauge::wrap_add(card.card_hour, 24);
        card.card_day = gauge::wrap_sub(card.card_day, 1);
    }
}

constexpr int32_t HOTTEST_ASSUMED = 45;

// The assumed temperature is the air temperature plus 20, never above 45; summed wide, so that a
// saturated temperature stays hot.
int32_t assumed_temperature(int32_t tat_c) {
    int64_t assumed = static_cast<int64_t>(tat_c) + 20;
    return assumed > HOTTEST_ASSUMED ? HOTTEST_ASSUMED : static_cast<int32_t>(assumed);
}

// The EPR, the O/RET and MM speeds, the trim and the take-off speeds for a take-off weight in
// pounds, taken in whole thousands. The fractions are evaluated in double.
void update_takeoff_figures(int32_t takeoff_weight) {
    card.max_epr = takeoff_epr(card.press_alt, card.tat_c);
    card.assumed_temp = assumed_temperature(card.tat_c);
    card.tow_klb = takeoff_weight / 1000;
    double w = card.tow_klb - 90.0;
    card.oret_speed = gauge::to_int(w * 0.7428571 + 157);
    card.mm_speed = gauge::to_int(w * 0.9428571 + 194);
    card.cg_percent = gauge::to_float(now.centre_of_gravity * 100);
    card.stab_trim = gauge::to_float(9.5 - card.cg_percent * 0.2428571);
    card.assumed_epr = takeoff_epr(card.press_alt, card.assumed_temp);
    card.tps_v1 = gauge::to_int(w * 0.7428571 + 103);
    card.tps_v2 = gauge::to_int(w * 0.5857142 + 120);
    card.tps_vr = gauge::to_int(w * 0.6142857 + 112);
}

// In flight only the LANDING card shows.
void show_landing_card_in_flight() {
    if (airborne()) card.tps_mode = LANDING;
}

// ---- SET BUGS ------------------------------------------------------------------------------------

constexpr int32_t LANDING_BUG_1 = 80;

// The five bugs from the card shown; false, and nothing written, on a card without speeds.
bool set_bugs(gauge::Binding* const (&bugs)[5]) {
    int32_t speeds[5];
    if (card.tps_mode == TAKEOFF) {
        const int32_t takeoff[5] = {card.tps_v1, card.tps_v2, card.tps_v2 + 5, card.oret_speed, card.mm_speed};
        for (int i = 0; i < 5; ++i) speeds[i] = takeoff[i];
    } else if (card.tps_mode == LANDING) {
        const int32_t landing[5] = {LANDING_BUG_1, card.landing_vref40, card.spd_flap15, card.spd_ext, card.spd_ret};
        for (int i = 0; i < 5; ++i) speeds[i] = landing[i];
    } else {
        return false;
    }
    for (int i = 0; i < 5; ++i) gauge::write_cell(*bugs[i], speeds[i]);
    return true;
}

// ---- Element callbacks -------------------------------------------------------------------------

// A card picture: shown while its condition holds, never bright; it stays where it is placed.
template <bool (*SHOWN)(), int SOURCE>
double FSAPI card_picture(Element* e) {
    gauge::set_shown(e, SHOWN());
    return gauge::source_value(e, SOURCE);
}
template <bool (*SHOWN)()>
constexpr Element picture(const gauge::Place& p) {
    return gauge::slider(p, card_picture<SHOWN, 0>, card_picture<SHOWN, 1>);
}

bool landing_card_shown() { return card.tps_mode == LANDING; }
bool takeoff_card_shown() { return card.tps_mode == TAKEOFF; }

// A figure printed on one card: shown with that card, never bright. A figure that names a token
// reads it from its own source record.
struct Figure {
    int32_t mode;
    const char* format;
    double (*value)(const Element*);
    int32_t token = 0;
    int32_t weight = 600;
};

template <const Figure& F>
double FSAPI figure(Element* e) {
    gauge::set_shown(e, card.tps_mode == F.mode);
    return gauge::format_text(e, F.format, F.value(e));
}

constexpr uint32_t LANDING_INK = 0x786478, TAKEOFF_INK = 0x7F787F;  // also the load sheet's

template <const Figure& F>
constexpr Element printed(const gauge::Place& p) {
    uint32_t ink = F.mode == LANDING ? LANDING_INK : TAKEOFF_INK;
    return gauge::string_element(p, gauge::ARIAL(F.weight), ink, figure<F>, {F.token});
}

template <int32_t Card::*FIELD>
double whole(const Element*) { return card.*FIELD; }
template <float Card::*FIELD>
double decimal(const Element*) { return card.*FIELD; }
template <int32_t Card::*FIELD>
double hundredths(const Element*) { return card.*FIELD / 100.0; }
double own_token(const Element* e) { return gauge::source_value(e, 0); }
double zero(const Element*) { return 0; }

constexpr int32_t BOLD = 700;

// The LANDING card: 120 reads "120," and "000 LBS".
constexpr Figure LANDING_WEIGHT_KLB = {LANDING, "%3.0f,", whole<&Card::landing_weight>};
constexpr Figure LANDING_WEIGHT_UNITS = {LANDING, "%03.0f LBS", zero};
constexpr Figure RET = {LANDING, "%.0f", whole<&Card::spd_ret>};
constexpr Figure EXT = {LANDING, "%.0f", whole<&Card::spd_ext>};
constexpr Figure FLAP11 = {LANDING, "%.0f", whole<&Card::spd_flap11>};
constexpr Figure FLAP15 = {LANDING, "%.0f", whole<&Card::spd_flap15>};
constexpr Figure FLAP28 = {LANDING, "%.0f", whole<&Card::spd_flap28>, 0, BOLD};
constexpr Figure FLAP40 = {LANDING, "%.0f", whole<&Card::spd_flap40>, 0, BOLD};
constexpr Figure VREF28 = {LANDING, "%.0f", whole<&Card::landing_vref28>};
constexpr Figure VREF40 = {LANDING, "%.0f", whole<&Card::landing_vref40>};

// The TAKEOFF card's figures that do not depend on where the weight comes from.
constexpr Figure CARD_DAY = {TAKEOFF, "%02.0f /", whole<&Card::card_day>};
constexpr Figure CARD_TIME = {TAKEOFF, "%04.0fZ", [](const Element*) { return card.card_hour * 100.0 + card.card_minute; }};
constexpr Figure TEMP_F = {TAKEOFF, "%02.0fF /", [](const Element* e) { return own_token(e) * 1.8 + 32; },
                           simvar::OUTSIDE_AIR_TEMPERATURE};
constexpr Figure TEMP_C = {TAKEOFF, "%02.0fC", own_token, simvar::OUTSIDE_AIR_TEMPERATURE};
constexpr Figure FUEL = {TAKEOFF, "%.1fA", [](const Element* e) { return own_token(e) / 1000; },
                         simvar::FUEL_ON_BOARD};
constexpr Figure MAX_EPR = {TAKEOFF, "%.2f", hundredths<&Card::max_epr>};
constexpr Figure RSV_EPR = {TAKEOFF, "%.2f", [](const Element*) { return card.max_epr / 100.0 + 0.04; }};
constexpr Figure TOW_CG = {TAKEOFF, "%.1f", decimal<&Card::cg_percent>};
constexpr Figure ORET = {TAKEOFF, "%.0f", whole<&Card::oret_speed>};
constexpr Figure MM = {TAKEOFF, "%.0f", whole<&Card::mm_speed>};
constexpr Figure STAB = {TAKEOFF, "%.1f", decimal<&Card::stab_trim>};
constexpr Figure ASSUMED_EPR = {TAKEOFF, "%.2f", hundredths<&Card::assumed_epr>};
constexpr Figure ASSUMED_TEMP = {TAKEOFF, "%.0fC", whole<&Card::assumed_temp>};
constexpr Figure V1 = {TAKEOFF, "%.0f", whole<&Card::tps_v1>};
constexpr Figure VR = {TAKEOFF, "%.0f", whole<&Card::tps_vr>};
constexpr Figure V2 = {TAKEOFF, "%.0f", whole<&Card::tps_v2>};
constexpr Figure TAKEOFF_EXT = {TAKEOFF, "%.0f", [](const Element*) { return card.tps_v2 + 5.0; }};

// ---- The element chain: the cards' pieces, which each variant joins in drawing order -------------

template <int N>
struct Chain {
    Element elements[N];
};
template <int A, int B>
constexpr Chain<A + B> operator+(const Chain<A>& a, const Chain<B>& b) {
    Chain<A + B> joined{};
    for (int i = 0; i < A; ++i) joined.elements[i] = a.elements[i];
    for (int i = 0; i < B; ++i) joined.elements[A + i] = b.elements[i];
    return joined;
}

namespace L = ryxtps_layout;

// The landing-weight line and the eight landing speeds.
constexpr Chain<10> landing_figures() {
    return {{
        printed<LANDING_WEIGHT_KLB>(L::LANDING_WEIGHT_KLB),
        printed<LANDING_WEIGHT_UNITS>(L::LANDING_WEIGHT_UNITS),
        printed<RET>(L::RET_SPEED),
        printed<EXT>(L::EXT_SPEED),
        printed<FLAP11>(L::FLAP11_SPEED),
        printed<FLAP15>(L::FLAP15_SPEED),
        printed<FLAP28>(L::FLAP28_SPEED),
        printed<FLAP40>(L::FLAP40_SPEED),
        printed<VREF28>(L::VREF28_SPEED),
        printed<VREF40>(L::VREF40_SPEED),
    }};
}

// The TAKEOFF card and its 21 figures, with the variant's weights and maximum take-off weight.
template <const Figure& PTOW, const Figure& ATOW, const Figure& ZFW, const Figure& MTOW>
constexpr Chain<22> takeoff_card() {
    return {{
        picture<takeoff_card_shown>(L::TAKEOFF_CARD),
        printed<CARD_DAY>(L::CARD_DAY),
        printed<CARD_TIME>(L::CARD_TIME),
        printed<TEMP_F>(L::TEMP_F),
        printed<TEMP_C>(L::TEMP_C),
        printed<PTOW>(L::PTOW),
        printed<ATOW>(L::ATOW),
        printed<ZFW>(L::ZFW),
        printed<FUEL>(L::FUEL),
        printed<MAX_EPR>(L::MAX_EPR),
        printed<RSV_EPR>(L::RSV_EPR),
        printed<TOW_CG>(L::TOW_CG),
        printed<ORET>(L::ORET_SPEED),
        printed<MM>(L::MM_SPEED),
        printed<STAB>(L::STAB_TRIM),
        printed<ASSUMED_EPR>(L::ASSUMED_EPR),
        printed<ASSUMED_TEMP>(L::ASSUMED_TEMP),
        printed<V1>(L::V1),
        printed<VR>(L::VR),
        printed<V2>(L::V2),
        printed<TAKEOFF_EXT>(L::EXT),
        printed<MTOW>(L::MTOW),
    }};
}

// ---- Click map -----------------------------------------------------------------------------------
// Every rectangle acts in every mode, whatever card lies under it.

void landing_weight_up() { gauge::step_up(card.landing_weight, HEAVIEST_LANDING); }
void landing_weight_down() { gauge::step_down(card.landing_weight, LIGHTEST_LANDING); }
void show_takeoff_card() { card.tps_mode = TAKEOFF; }
void show_landing_card() { card.tps_mode = LANDING; }

constexpr gauge::MouseRect button(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, action);
}
constexpr gauge::MouseRect weight_up(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                            gauge::on_click<landing_weight_up>);
}
constexpr gauge::MouseRect weight_down(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                            gauge::on_click<landing_weight_down>);
}

}  // namespace tps
}  // namespace
