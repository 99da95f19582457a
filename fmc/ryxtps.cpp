// Reduced takeoff performance card, for the cockpits without the keyed weight and the printer: the
// same TAKEOFF and LANDING cards, the take-off weight taken as the empty operating weight plus the
// fuel on board. PTOW reads that weight less 1.2 klb, ATOW the weight itself, ZFW the empty
// operating weight. It publishes nothing but the speed bugs, by SET BUGS.
//
// Cells read:    none
// Cells written: vbug1, vbug2, vbug3, vbug4, vbug5 (SET BUGS)
// Tokens:        ON_GROUND, DAY_OF_MONTH, ZULU_HOUR, ZULU_MINUTE, FUEL_ON_BOARD, INDICATED_ALTITUDE,
//                TOTAL_AIR_TEMPERATURE, CENTER_OF_GRAVITY;
//                elements' own records: OUTSIDE_AIR_TEMPERATURE, FUEL_ON_BOARD
// Key events:    none
// Sounds:        none
#include <cstdint>

#include "elements.h"
#include "module.h"
#include "ryxtps_layout.h"
#include "simvars.h"
#include "tps.h"

namespace {

namespace L = ryxtps_layout;
using gauge::Element;

gauge::Binding vbug1{"vbug1"}, vbug2{"vbug2"}, vbug3{"vbug3"}, vbug4{"vbug4"}, vbug5{"vbug5"};
gauge::Binding* const bindings[] = {&vbug1, &vbug2, &vbug3, &vbug4, &vbug5};

enum Lookup { ON_GROUND, DAY, ZULU_HOUR, ZULU_MINUTE, FUEL, ALTITUDE, TOTAL_AIR_TEMPERATURE, CENTRE_OF_GRAVITY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {ON_GROUND, simvar::ON_GROUND},
    {DAY, simvar::DAY_OF_MONTH},
    {ZULU_HOUR, simvar::ZULU_HOUR},
    {ZULU_MINUTE, simvar::ZULU_MINUTE},
    {FUEL, simvar::FUEL_ON_BOARD},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {TOTAL_AIR_TEMPERATURE, simvar::TOTAL_AIR_TEMPERATURE},
    {CENTRE_OF_GRAVITY, simvar::CENTER_OF_GRAVITY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

constexpr double EMPTY_OPERATING_WEIGHT = 78000;
int32_t card_tow = 0;  // pounds

void take_inputs() {
    tps::now = {token(ON_GROUND), token(DAY),      token(ZULU_HOUR), token(ZULU_MINUTE),
                token(FUEL),      token(ALTITUDE), token(TOTAL_AIR_TEMPERATURE), token(CENTRE_OF_GRAVITY)};
}

void pre_update() {
    take_inputs();
    tps::take_pressure_altitude_and_temperature();
    tps::update_landing_card();
    tps::update_card_time();
    card_tow = gauge::to_int(EMPTY_OPERATING_WEIGHT + token(FUEL));
    tps::update_takeoff_figures(card_tow);
    tps::show_landing_card_in_flight();
}

void first_draw() {
    tps::first_draw();
    card_tow = 0;
}

using tps::Figure;
constexpr Figure PTOW = {tps::TAKEOFF, "%.1f", [](const Element*) { return card_tow / 1000.0 - 1.2; }};
constexpr Figure ATOW = {tps::TAKEOFF, "%.1f", [](const Element*) { return card_tow / 1000.0; }};
constexpr Figure ZFW = {tps::TAKEOFF, "%.1f", [](const Element*) { return EMPTY_OPERATING_WEIGHT / 1000; }};
constexpr Figure MTOW = {tps::TAKEOFF, "%.1f", [](const Element*) { return 150.0; }};

// The face and the LANDING card, then the cards' figures; no TAKEOFF button picture.
auto chain = tps::Chain<2>{{gauge::static_image(L::FACE), tps::picture<tps::landing_card_shown>(L::LANDING_CARD)}} +
             tps::landing_figures() + tps::takeoff_card<PTOW, ATOW, ZFW, MTOW>();
auto& elements = chain.elements;

gauge::Binding* const speed_bugs[] = {&vbug1, &vbug2, &vbug3, &vbug4, &vbug5};
void set_bugs() { tps::set_bugs(speed_bugs); }

using tps::button;
GAUGE_CLICK_MAP(clicks,
    tps::weight_up(L::LANDING_WEIGHT_UP),
    tps::weight_down(L::LANDING_WEIGHT_DOWN),
    button(L::TAKEOFF_BUTTON, gauge::on_click<tps::show_takeoff_card>),
    button(L::WIDE_LANDING_BUTTON, gauge::on_click<tps::show_landing_card>),
    button(L::SET_BUGS_BUTTON, gauge::on_click<set_bugs>));

}  // namespace

GAUGE_MODULE("ryxtps", bindings, lookups, elements, clicks, pre_update, first_draw);
