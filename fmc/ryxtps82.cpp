// Takeoff performance system with the keyed take-off weight and the printer (airframes 82 and 83:
// one source, the maximum take-off weight printed on the TAKEOFF card set by TPS_MTOW_KLB). The crew
// keys the planned take-off weight into a keypad; the TAKEOFF card shows the take-off data for it
// and the simulator's conditions, and publishes V1 and VR at every update. ENTER arms a load sheet,
// which prints two minutes after the parking brake is next released: its figures are frozen,
// `printer` goes to 1 (the PRINTER MESSAGE lights) and the PRINTER button opens the LOAD CLOSEOUT
// sheet, which puts `printer` back to 0. Taking off clears `printer` and the entry.
//
// Cells read:    none
// Cells written: vbug1, vbug2, vbug3, vbug4, vbug5 (SET BUGS), fmcv1, fmcvr (every update), printer
// Tokens:        ON_GROUND, DAY_OF_MONTH, ZULU_HOUR, ZULU_MINUTE, FUEL_ON_BOARD, INDICATED_ALTITUDE,
//                TOTAL_AIR_TEMPERATURE, CENTER_OF_GRAVITY, PARKING_BRAKE, CLOCK_HOUR, CLOCK_MINUTE;
//                elements' own records: OUTSIDE_AIR_TEMPERATURE, FUEL_ON_BOARD
// Key events:    none
// Sounds:        none
#include <cstdint>
#include <limits>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxtps_layout.h"
#include "simvars.h"
#include "tps.h"

#ifndef TPS_NAME
#define TPS_NAME "ryxtps82"
#endif
#ifndef TPS_MTOW_KLB
#define TPS_MTOW_KLB 150.0
#endif

namespace {

namespace L = ryxtps_layout;
using gauge::Element;
using tps::card;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding vbug1{"vbug1"}, vbug2{"vbug2"}, vbug3{"vbug3"}, vbug4{"vbug4"}, vbug5{"vbug5"}, fmcv1{"fmcv1"},
    fmcvr{"fmcvr"}, printer{"printer"};
gauge::Binding* const bindings[] = {&vbug1, &vbug2, &vbug3, &vbug4, &vbug5, &fmcv1, &fmcvr, &printer};
gauge::Binding* const speed_bugs[] = {&vbug1, &vbug2, &vbug3, &vbug4, &vbug5};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    ON_GROUND,
    DAY,
    ZULU_HOUR,
    ZULU_MINUTE,
    FUEL,
    ALTITUDE,
    TOTAL_AIR_TEMPERATURE,
    CENTRE_OF_GRAVITY,
    PARKING_BRAKE,
    LOCAL_HOUR,
    LOCAL_MINUTE,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {ON_GROUND, simvar::ON_GROUND},
    {DAY, simvar::DAY_OF_MONTH},
    {ZULU_HOUR, simvar::ZULU_HOUR},
    {ZULU_MINUTE, simvar::ZULU_MINUTE},
    {FUEL, simvar::FUEL_ON_BOARD},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {TOTAL_AIR_TEMPERATURE, simvar::TOTAL_AIR_TEMPERATURE},
    {CENTRE_OF_GRAVITY, simvar::CENTER_OF_GRAVITY},
    {PARKING_BRAKE, simvar::PARKING_BRAKE},
    {LOCAL_HOUR, simvar::CLOCK_HOUR},
    {LOCAL_MINUTE, simvar::CLOCK_MINUTE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

// ---- State ---------------------------------------------------------------------------------------
// The initialisers are the first-draw values: the update before the first draw starts from them,
// so it can neither print nor publish a figure the first draw would not.

constexpr int32_t NO_PRINT_TIME = -5;  // a zulu hour and minute the clock never shows
constexpr int32_t EMPTY_OPERATING_WEIGHT = 78000;
constexpr int32_t PASSENGER_WEIGHT = 180, MOST_PASSENGERS = 149;

// The take-off weight keyed in and the keypad.
struct KeyedWeight {
    int32_t planned_tow = 0;
    int32_t tps_zfw = EMPTY_OPERATING_WEIGHT;
    int32_t keypad_open = 0;
    int32_t keypad_entry = 0;  // never below 0
    int32_t tow_entered = 0;   // entered on the ground
};
KeyedWeight keyed;

// The load sheet: its schedule, the present load split, and the figures frozen when it prints.
struct LoadSheet {
    int32_t print_done = 1;  // no print armed
    int32_t print_hour = NO_PRINT_TIME, print_minute = NO_PRINT_TIME;
    int32_t pax_count = 0, cargo_weight = 0;
    int32_t print_tow = 0, print_zfw = 0, print_fob = 0, print_pax = 0, print_pax_weight = 0, print_cargo = 0;
    int32_t print_local_time = 0;  // hours x 100 + minutes
};
LoadSheet sheet;

// ---- Pre-update ----------------------------------------------------------------------------------

void take_inputs() {
    tps::now = {token(ON_GROUND), token(DAY),      token(ZULU_HOUR), token(ZULU_MINUTE),
                token(FUEL),      token(ALTITUDE), token(TOTAL_AIR_TEMPERATURE), token(CENTRE_OF_GRAVITY)};
}

void update_zero_fuel_weight() { keyed.tps_zfw = gauge::to_int(keyed.planned_tow - token(FUEL)); }

void publish_speeds() {
    gauge::write_cell(fmcv1, card.tps_v1);
    gauge::write_cell(fmcvr, card.tps_vr);
}

bool print_scheduled() { return sheet.print_hour != NO_PRINT_TIME || sheet.print_minute != NO_PRINT_TIME; }

// An armed print is scheduled at the first update with the brake exactly released, two minutes on.
void schedule_print() {
    if (sheet.print_done == 0 && !print_scheduled() && token(PARKING_BRAKE) == 0 && keyed.tow_entered == 1) {
        sheet.print_minute = gauge::to_int(token(ZULU_MINUTE) + 2);
        sheet.print_hour = gauge::to_int(token(ZULU_HOUR));
    }
}

void wrap_print_time() {
    if (sheet.print_minute > 59) {
        sheet.print_minute -= 60;
        sheet.print_hour = gauge::wrap_add(sheet.print_hour, 1);
    }
    if (sheet.print_hour > 23) sheet.print_hour -= 24;
}

void clear_in_flight() {
    if (!tps::airborne()) return;
    keyed.tow_entered = 0;
    gauge::write_cell(printer, 0);
}

// Passengers take nine tenths of the payload at 180 lb each, at most 149; cargo the rest. Taken
// wide: a zero-fuel weight saturated by a huge fuel figure stays a defined, if absurd, split.
void split_load() {
    int64_t payload = static_cast<int64_t>(keyed.tps_zfw) - EMPTY_OPERATING_WEIGHT;
    int64_t passengers = gauge::to_int64(payload * 0.9) / PASSENGER_WEIGHT;
    if (passengers <= MOST_PASSENGERS) {
        sheet.pax_count = gauge::low_32(passengers);
        sheet.cargo_weight = gauge::low_32(payload - PASSENGER_WEIGHT * passengers);
    } else {
        sheet.pax_count = MOST_PASSENGERS;
        sheet.cargo_weight = gauge::low_32(payload - PASSENGER_WEIGHT * MOST_PASSENGERS);
    }
}

// The schedule matches only at the exact zulu hour and minute.
void print_when_due() {
    if (!(sheet.print_hour == token(ZULU_HOUR) && sheet.print_minute == token(ZULU_MINUTE))) return;
    gauge::write_cell(printer, 1);
    sheet.print_pax = sheet.pax_count;
    sheet.print_tow = keyed.planned_tow;
    sheet.print_zfw = keyed.tps_zfw;
    sheet.print_cargo = sheet.cargo_weight;
    sheet.print_local_time = gauge::to_int(100 * token(LOCAL_HOUR) + token(LOCAL_MINUTE));
    sheet.print_pax_weight = gauge::low_32(static_cast<int64_t>(PASSENGER_WEIGHT) * sheet.pax_count);
    sheet.print_hour = sheet.print_minute = NO_PRINT_TIME;
    sheet.print_done = 1;
    sheet.print_fob = gauge::to_int(token(FUEL));
}

void pre_update() {
    take_inputs();
    tps::take_pressure_altitude_and_temperature();
    tps::update_landing_card();
    tps::update_card_time();
    update_zero_fuel_weight();
    tps::update_takeoff_figures(keyed.planned_tow);
    tps::show_landing_card_in_flight();
    publish_speeds();
    schedule_print();
    wrap_print_time();
    clear_in_flight();
    split_load();
    print_when_due();
}

void first_draw() {
    tps::first_draw();
    keyed = KeyedWeight{};
    sheet = LoadSheet{};
}

// ---- Element callbacks ---------------------------------------------------------------------------

bool takeoff_button_shown() { return card.tps_mode == tps::LANDING && tps::on_ground(); }
bool keypad_shown() { return keyed.keypad_open == 1; }
bool printer_button_shown() {
    return card.tps_mode == tps::TAKEOFF && sheet.print_done == 1 && keyed.tow_entered == 1;
}
bool load_sheet_shown() { return card.tps_mode == tps::LOAD_CLOSEOUT; }

using tps::Figure;
constexpr Figure PTOW = {tps::TAKEOFF, "%.1f", [](const Element*) { return keyed.planned_tow / 1000.0; }};
constexpr Figure ATOW = {tps::TAKEOFF, "%.1f", [](const Element*) { return keyed.planned_tow / 1000.0 + 2.0; }};
constexpr Figure ZFW = {tps::TAKEOFF, "%.1f", [](const Element*) { return keyed.tps_zfw / 1000.0; }};
constexpr Figure MTOW = {tps::TAKEOFF, "%.1f", [](const Element*) { return TPS_MTOW_KLB; }};

template <int32_t LoadSheet::*FIELD>
double frozen(const Element*) { return sheet.*FIELD; }

constexpr int32_t SHEET = tps::LOAD_CLOSEOUT;
constexpr Figure PRINT_TIME = {SHEET, "%.0fL", frozen<&LoadSheet::print_local_time>};
constexpr Figure SHEET_TOW = {SHEET, "%.0f", frozen<&LoadSheet::print_tow>};
constexpr Figure SHEET_FOB = {SHEET, "%.0fA", frozen<&LoadSheet::print_fob>};
constexpr Figure SHEET_ZFW = {SHEET, "%.0f", frozen<&LoadSheet::print_zfw>};
// The trim and centre of gravity are the present ones, not frozen.
constexpr Figure SHEET_STAB = {SHEET, "%.1f", tps::decimal<&tps::Card::stab_trim>};
constexpr Figure SHEET_CG = {SHEET, "%.1f", tps::decimal<&tps::Card::cg_percent>};
constexpr Figure SHEET_PAX = {SHEET, "%.0f", frozen<&LoadSheet::print_pax>};
constexpr Figure SHEET_PAX_WEIGHT = {SHEET, "%.0f", frozen<&LoadSheet::print_pax_weight>};
constexpr Figure SHEET_CARGO = {SHEET, "%.0f", frozen<&LoadSheet::print_cargo>};
constexpr Figure SHEET_EOW = {SHEET, "%.0f", [](const Element*) { return double(EMPTY_OPERATING_WEIGHT); }};

// The number being keyed, in white, on every card: the keypad's window is never hidden.
double FSAPI keypad_entry(Element* e) { return gauge::print_state(e, keyed.keypad_entry); }

// ---- Element chain -------------------------------------------------------------------------------

using tps::picture;
using tps::printed;
constexpr uint32_t WHITE = gauge::rgb(255, 255, 255);

auto chain = tps::Chain<3>{{
                 gauge::static_image(L::FACE),
                 picture<tps::landing_card_shown>(L::LANDING_CARD),
                 picture<takeoff_button_shown>(L::TAKEOFF_BUTTON),
             }} +
             tps::landing_figures() + tps::takeoff_card<PTOW, ATOW, ZFW, MTOW>() +
             tps::Chain<14>{{
                 picture<keypad_shown>(L::KEYPAD),
                 gauge::string_element(L::KEYPAD_ENTRY, gauge::ARIAL(600), WHITE, keypad_entry),
                 picture<printer_button_shown>(L::PRINTER_BUTTON),
                 picture<load_sheet_shown>(L::LOAD_SHEET),
                 printed<PRINT_TIME>(L::PRINT_TIME),
                 printed<SHEET_TOW>(L::SHEET_TOW),
                 printed<SHEET_FOB>(L::SHEET_FOB),
                 printed<SHEET_ZFW>(L::SHEET_ZFW),
                 printed<SHEET_STAB>(L::SHEET_STAB),
                 printed<SHEET_CG>(L::SHEET_CG),
                 printed<SHEET_PAX>(L::SHEET_PAX),
                 printed<SHEET_PAX_WEIGHT>(L::SHEET_PAX_WEIGHT),
                 printed<SHEET_CARGO>(L::SHEET_CARGO),
                 printed<SHEET_EOW>(L::SHEET_EOW),
             }};
auto& elements = chain.elements;

// ---- Click map -----------------------------------------------------------------------------------

// SET BUGS on the cards with speeds; on the load sheet the same button reads TPS.
void set_bugs_or_back_to_takeoff() {
    if (!tps::set_bugs(speed_bugs)) card.tps_mode = tps::TAKEOFF;
}

void open_keypad() {
    if (card.tps_mode == tps::TAKEOFF) keyed.keypad_open = 1;
    keyed.keypad_entry = 0;
}

// A value above 0 becomes the planned take-off weight; in every case a print is armed unless one
// is scheduled already.
void enter() {
    if (keyed.keypad_open == 1 && keyed.keypad_entry > 0) {
        keyed.planned_tow = keyed.keypad_entry;
        keyed.keypad_entry = 0;
        keyed.keypad_open = 0;
        keyed.tow_entered = 1;
    }
    if (!print_scheduled()) sheet.print_done = 0;
}

// The keys act whether or not the keypad is shown. A digit that would take the entry past the
// largest 32-bit value is not taken.
void key_in(int32_t digit) {
    int32_t& entry = keyed.keypad_entry;
    if (entry == 0)
        entry = digit;
    else if (entry > 0 && entry <= (std::numeric_limits<int32_t>::max() - digit) / 10)
        entry = entry * 10 + digit;
}
template <int32_t DIGIT>
void digit_key() {
    key_in(DIGIT);
}

void open_load_sheet_from_printer() {
    if (card.tps_mode == tps::TAKEOFF && sheet.print_done == 1 && keyed.tow_entered == 1) {
        card.tps_mode = tps::LOAD_CLOSEOUT;
        gauge::write_cell(printer, 0);
    }
}
void open_load_sheet() { card.tps_mode = tps::LOAD_CLOSEOUT; }

template <int32_t DIGIT>
constexpr gauge::MouseRect keypad_digit() {
    return gauge::click_box(L::digit_key(DIGIT), gauge::CURSOR_NORMAL, gauge::MOUSE_LEFTSINGLE,
                            gauge::on_click<digit_key<DIGIT>>);
}

using tps::button;
GAUGE_CLICK_MAP(clicks,
    tps::weight_up(L::LANDING_WEIGHT_UP),
    tps::weight_down(L::LANDING_WEIGHT_DOWN),
    button(L::TAKEOFF_BUTTON, gauge::on_click<tps::show_takeoff_card>),
    button(L::LANDING_BUTTON, gauge::on_click<tps::show_landing_card>),
    button(L::SET_BUGS_BUTTON, gauge::on_click<set_bugs_or_back_to_takeoff>),
    button(L::PTOW_FIELD, gauge::on_click<open_keypad>),
    gauge::click_box(L::ENTER_KEY, gauge::CURSOR_NORMAL, gauge::MOUSE_LEFTSINGLE, gauge::on_click<enter>),
    keypad_digit<1>(), keypad_digit<2>(), keypad_digit<3>(),
    keypad_digit<4>(), keypad_digit<5>(), keypad_digit<6>(),
    keypad_digit<7>(), keypad_digit<8>(), keypad_digit<9>(),
    keypad_digit<0>(),
    button(L::PRINTER_BUTTON, gauge::on_click<open_load_sheet_from_printer>),
    button(L::TAKEOFF_DATA_RIGHT, gauge::on_click<open_load_sheet>));

}  // namespace

GAUGE_MODULE(TPS_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
