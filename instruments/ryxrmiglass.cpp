// Radio magnetic indicator of the glass cockpit: a compass card turned by the magnetic heading, a
// single-bar pointer 1 (NAV 1 or ADF) and a double-bar pointer 2 (NAV 2 or ADF), each switched by
// its VOR/ADF knob, a HDG flag and a warning flag per pointer sliding in and out of view, and the
// two DME windows. Without the right AC bus both pointers park at three o'clock and every flag
// shows; pointer 2 on ADF also parks there without the left AC bus, its flag staying out of view.
//
// Cells read:    rbus, lbus, emergac, emergdc, leftlights
// Cells written: none
// Tokens:        ELECTRICAL_SUPPLY, PANEL_LIGHTS (looked up, not used), NAV1_RELATIVE_BEARING,
//                ADF_RELATIVE_BEARING, NAV2_RELATIVE_BEARING, NAV1_SIGNAL, NAV2_SIGNAL;
//                elements' own records: MAGNETIC_HEADING, NAV1_STATION_CODE, NAV2_STATION_CODE, NAV1_DME,
//                NAV2_DME
// Key events:    none
// Sounds:        click (either knob)
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxrmiglass_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxrmiglass_layout;
using gauge::Element;

gauge::Binding rbus{"rbus"}, lbus{"lbus"}, emergac{"emergac"}, emergdc{"emergdc"}, leftlights{"leftlights"};
gauge::Binding* const bindings[] = {&rbus, &lbus, &emergac, &emergdc, &leftlights};

enum Lookup { SUPPLY, UNUSED_PANEL_LIGHTS, NAV1_BEARING, ADF_BEARING, NAV2_BEARING, NAV1_SIGNAL, NAV2_SIGNAL };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {NAV1_BEARING, simvar::NAV1_RELATIVE_BEARING},
    {ADF_BEARING, simvar::ADF_RELATIVE_BEARING},
    {NAV2_BEARING, simvar::NAV2_RELATIVE_BEARING},
    {NAV1_SIGNAL, simvar::NAV1_SIGNAL},
    {NAV2_SIGNAL, simvar::NAV2_SIGNAL},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

constexpr int32_t VOR = 0, ADF = 1;
constexpr double PARKED = 90;  // three o'clock
constexpr double DEGREES_PER_TURN = 360;
constexpr double FLAG_IN_VIEW = 0, FLAG_OUT_OF_VIEW = 18;

int32_t emerg_power;
int32_t lit;
int32_t ptr1_adf, ptr2_adf;  // knob positions
int32_t nav1_loc, nav2_loc;  // the station codes' localizer bits
int32_t nav1_dme, nav2_dme;  // their DME bits
int32_t ptr1_warn, ptr2_warn;

void take_inputs() {
    gauge::take_copies();
    emerg_power = gauge::either_bus_powered(emergdc.copy, emergac.copy) ? 1 : 0;
}

// A VOR pointer without a signal warns unless a localizer is tuned; pointer 1 also warns without
// both emergency buses, and either pointer without the right AC bus.
void decide_warnings() {
    bool emergency_power = gauge::either_bus_powered(emergac.copy, emergdc.copy);
    bool nav1_lost = ptr1_adf == VOR && nav1_loc == 0 && token(NAV1_SIGNAL) == 0 && emergency_power;
    ptr1_warn = (nav1_lost || rbus.copy == 0 || (emergac.copy == 0 && emergdc.copy == 0)) ? 1 : 0;
    bool nav2_lost = ptr2_adf == VOR && nav2_loc == 0 && token(NAV2_SIGNAL) == 0 && gauge::bus_powered(rbus.copy);
    ptr2_warn = (nav2_lost || rbus.copy == 0) ? 1 : 0;
}

void pre_update() {
    take_inputs();
    lit = gauge::lighting_condition(token(SUPPLY), leftlights.copy);
    decide_warnings();
}

void first_draw() {
    emerg_power = 0;
    lit = 0;
    ptr1_adf = ptr2_adf = VOR;
    nav1_loc = nav2_loc = 0;
    nav1_dme = nav2_dme = 0;
    ptr1_warn = ptr2_warn = 0;
}

bool lit_now() { return lit == 1; }

// A bearing or heading from the simulator, put onto the card's one turn.
double on_dial(double degrees) { return gauge::wrap_onto_dial(degrees, DEGREES_PER_TURN); }

double FSAPI compass_card(Element* e) {
    gauge::brighten_clearing(e, lit_now());
    return on_dial(gauge::source_value(e, 0));
}

// A station-code bit, kept for the other elements and printed with two decimals into the hidden string.
template <int BIT, int32_t& STORE>
double FSAPI station_tap(Element* e) {
    gauge::set_shown(e, false);
    STORE = gauge::station_bit(gauge::source_value(e, 0), BIT);
    return gauge::format_text(e, "%.2f", static_cast<double>(STORE));
}
constexpr int LOCALIZER_BIT = 7, DME_BIT = 0;

double pointer_1_bearing() {
    bool right_ac = gauge::bus_powered(rbus.copy);
    if (ptr1_adf == VOR && right_ac && nav1_loc == 0) return on_dial(token(NAV1_BEARING));
    if (ptr1_adf == ADF && right_ac) return on_dial(token(ADF_BEARING));
    if (rbus.copy == 0) return PARKED;
    return 0;
}
double pointer_2_bearing() {
    bool right_ac = gauge::bus_powered(rbus.copy);
    bool left_ac = gauge::bus_powered(lbus.copy);
    if (ptr2_adf == VOR && right_ac && nav2_loc == 0) return on_dial(token(NAV2_BEARING));
    if (ptr2_adf == ADF && right_ac && left_ac) return on_dial(token(ADF_BEARING));
    if (rbus.copy == 0 || (ptr2_adf == ADF && lbus.copy == 0)) return PARKED;
    return 0;
}
double FSAPI pointer_1(Element* e) {
    gauge::set_bright(e, lit_now());
    return pointer_1_bearing();
}
double FSAPI pointer_2(Element* e) {
    gauge::set_bright(e, lit_now());
    return pointer_2_bearing();
}

// A flag slides one position per update: toward its warning position while `warn`, away from it
// while `clear`, and stays put while neither holds.
double slide_flag(Element* e, bool warn, bool clear) {
    gauge::set_bright(e, lit_now());
    int direction = warn ? -1 : clear ? 1 : 0;
    return gauge::step_animation(e, 0, direction, FLAG_IN_VIEW, FLAG_OUT_OF_VIEW);
}
double FSAPI hdg_flag(Element* e) { return slide_flag(e, rbus.copy == 0, rbus.copy == 1); }
double FSAPI pointer_1_flag(Element* e) { return slide_flag(e, ptr1_warn == 1, ptr1_warn != 1); }
double FSAPI pointer_2_flag(Element* e) { return slide_flag(e, ptr2_warn == 1, ptr2_warn != 1); }

double FSAPI lit_legends(Element* e) {
    gauge::show_if(e, lit_now());
    return 0;
}

bool dme1_powered() { return emerg_power == 1; }
bool dme2_powered() { return gauge::bus_powered(rbus.copy); }
double FSAPI dme1_dashes(Element* e) {
    gauge::show_if(e, dme1_powered() && nav1_dme == 0);
    return 0;
}
double FSAPI dme2_dashes(Element* e) {
    gauge::show_if(e, dme2_powered() && nav2_dme == 0);
    return 0;
}
// "%05.1f" of the distance as a 32-bit float: 12.5 NM shows 012.5.
double dme_distance(Element* e, bool shown) {
    return gauge::string_window(e, shown, "%05.1f", gauge::to_float(gauge::source_value(e, 0)));
}
double FSAPI dme1_distance(Element* e) { return dme_distance(e, dme1_powered() && nav1_dme == 1); }
double FSAPI dme2_distance(Element* e) { return dme_distance(e, dme2_powered() && nav2_dme == 1); }

constexpr uint32_t AMBER = gauge::rgb(255, 176, 0);

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::needle(L::CARD, L::CARD_SCALE, compass_card, {simvar::MAGNETIC_HEADING}),
    gauge::string_element(L::NAV1_LOCALIZER_TAP, gauge::ARIAL(400), AMBER, station_tap<LOCALIZER_BIT, nav1_loc>,
                          {simvar::NAV1_STATION_CODE}),
    gauge::string_element(L::NAV2_LOCALIZER_TAP, gauge::ARIAL(400), AMBER, station_tap<LOCALIZER_BIT, nav2_loc>,
                          {simvar::NAV2_STATION_CODE}),
    gauge::needle(L::POINTER_2, L::BEARING_SCALE, pointer_2),
    gauge::needle(L::POINTER_1, L::BEARING_SCALE, pointer_1),
    gauge::needle(L::HDG_FLAG, L::HDG_FLAG_SCALE, hdg_flag),
    gauge::needle(L::POINTER_1_FLAG, L::POINTER_1_FLAG_SCALE, pointer_1_flag),
    gauge::needle(L::POINTER_2_FLAG, L::POINTER_2_FLAG_SCALE, pointer_2_flag),
    gauge::string_element(L::NAV1_DME_TAP, gauge::ARIAL(400), AMBER, station_tap<DME_BIT, nav1_dme>,
                          {simvar::NAV1_STATION_CODE}),
    gauge::string_element(L::NAV2_DME_TAP, gauge::ARIAL(400), AMBER, station_tap<DME_BIT, nav2_dme>,
                          {simvar::NAV2_STATION_CODE}),
    gauge::static_image(L::MASK),
    gauge::icon(L::LIT_LEGENDS, 1, lit_legends),
    gauge::icon(L::RIGHT_KNOB, 2, gauge::state_returner<ptr2_adf>),
    gauge::icon(L::LEFT_KNOB, 2, gauge::state_returner<ptr1_adf>),
    gauge::icon(L::DME1_DASHES, 1, dme1_dashes),
    gauge::string_element(L::DME1_DISTANCE, gauge::QUARTZ(400), AMBER, dme1_distance, {simvar::NAV1_DME}),
    gauge::icon(L::DME2_DASHES, 1, dme2_dashes),
    gauge::string_element(L::DME2_DISTANCE, gauge::QUARTZ(400), AMBER, dme2_distance, {simvar::NAV2_DME}),
};

// ---- Mouse actions: each knob turns between VOR and ADF with a click ----------------------------

void turn_left_knob() {
    ptr1_adf = 1 - ptr1_adf;
    gauge::click();
}
void turn_right_knob() {
    ptr2_adf = 1 - ptr2_adf;
    gauge::click();
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::LEFT_KNOB_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<turn_left_knob>),
    gauge::click_box(L::RIGHT_KNOB_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<turn_right_knob>));

}  // namespace

GAUGE_MODULE("ryxrmiglass", bindings, lookups, elements, clicks, pre_update, first_draw);
