// The analog cockpit's hydraulic panel: the family's pump model (hydpanel.h) with HYD PRESS and
// HYD FLUID QUANTITY dials, the L and R ENG pump switches, a TRNS switch under a guard and a
// three-position AUX switch whose OVRD position springs back to OFF 18 ticks after the last press.
//
// Cells read:    lhydpress, rhydpress, rbus, lfire, rfire, lbus, centerlights, lsimhydfail, rsimhydfail
// Cells written: lhydpress, rhydpress (in an update in which they move)
// Tokens:        ENG2_N2, ENG1_N2, ELECTRICAL_SUPPLY, HYDRAULIC_LEFT_QUANTITY, HYDRAULIC_RIGHT_QUANTITY,
//                ENG1_OIL_TEMPERATURE_RANKINE (looked up, not used), TICK; elements' own records: none
// Key events:    none
// Sounds:        click (an ENG, AUX or TRNS lever that moves; never the guard)
#include "elements.h"
#include "hydpanel.h"
#include "idioms.h"
#include "module.h"
#include "ryxhydsteam_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxhydsteam_layout;
namespace H = hydpanel;
using gauge::Element;

gauge::Binding rbus{"rbus"}, centerlights{"centerlights"};
gauge::Binding* const bindings[] = {&H::lhydpress, &H::rhydpress, &rbus, &H::lfire,      &H::rfire,
                                    &H::lbus,      &centerlights, &H::lsimhydfail,      &H::rsimhydfail};

enum Lookup { N2_ENG2, N2_ENG1, SUPPLY, QUANTITY_LEFT, QUANTITY_RIGHT, UNUSED_561, TICK };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {N2_ENG2, simvar::ENG2_N2},
    {N2_ENG1, simvar::ENG1_N2},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {QUANTITY_LEFT, simvar::HYDRAULIC_LEFT_QUANTITY},
    {QUANTITY_RIGHT, simvar::HYDRAULIC_RIGHT_QUANTITY},
    {UNUSED_561, simvar::ENG1_OIL_TEMPERATURE_RANKINE},
    {TICK, simvar::TICK},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr H::Variant VARIANT = {{30, 21, 16, 10}, {31, 24, 15, 12}, true, true};

// ---- State ----------------------------------------------------------------------------------

int32_t xferguard;          // 0 closed, 1 open
int32_t auxrelease;         // the tick that returns AUX from OVRD to OFF; 0 idle
int32_t left_pressure_shown, right_pressure_shown;

constexpr double AUX_SPRING_TICKS = 18;

void return_aux_spring() {
    if (auxrelease != 0 && gauge::tick_reached(lookups[TICK].value, auxrelease)) {
        H::auxpump = H::AUX_OFF;
        auxrelease = 0;
    }
    if (H::auxpump != H::AUX_OVRD && auxrelease != 0) auxrelease = 0;
}

void pre_update() {
    H::take_inputs(lookups[SUPPLY], centerlights);
    H::run_pumps(VARIANT, lookups[N2_ENG1].value, lookups[N2_ENG2].value);
    right_pressure_shown = gauge::read_cell(H::rhydpress);
    left_pressure_shown = gauge::read_cell(H::lhydpress);
    return_aux_spring();
}

void first_draw() {
    H::first_draw(lookups[N2_ENG1].value, lookups[N2_ENG2].value);
    xferguard = auxrelease = 0;
    left_pressure_shown = right_pressure_shown = 0;
}

// ---- Elements -------------------------------------------------------------------------------

// The needles are backlit and never hidden; each rests at 0 without its bus. They stay on their
// dials: a quantity within empty and full, a pressure within 0 and the highest target, 31.
constexpr double PRESSURE_STOP = 31;
double within(double value, double low, double high) { return value > high ? high : value >= low ? value : low; }

double needle(Element* e, const gauge::Binding& bus, double value, double stop) {
    gauge::set_bright(e, H::lit == 1);
    return gauge::bus_powered(bus.copy) ? within(value, 0, stop) : 0.0;
}
double FSAPI left_quantity(Element* e) { return needle(e, H::lbus, lookups[QUANTITY_LEFT].value, 1); }
double FSAPI right_quantity(Element* e) { return needle(e, H::lbus, lookups[QUANTITY_RIGHT].value, 1); }
double FSAPI left_pressure(Element* e) { return needle(e, H::lbus, left_pressure_shown, PRESSURE_STOP); }
double FSAPI right_pressure(Element* e) { return needle(e, rbus, right_pressure_shown, PRESSURE_STOP); }

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::brightening_clearing_cb<H::lit, 0>, gauge::brightening_clearing_cb<H::lit, 1>),
    gauge::icon(L::L_ENG_SWITCH, 3, gauge::state_returner<H::lengpump>),
    gauge::icon(L::R_ENG_SWITCH, 3, gauge::state_returner<H::rengpump>),
    gauge::icon(L::TRNS_SWITCH, 2, gauge::state_returner<H::xferswitch>),
    gauge::needle(L::L_QUANTITY_NEEDLE, L::L_QUANTITY_SCALE, left_quantity),
    gauge::needle(L::R_QUANTITY_NEEDLE, L::R_QUANTITY_SCALE, right_quantity),
    gauge::needle(L::L_PRESSURE_NEEDLE, L::L_PRESSURE_SCALE, left_pressure),
    gauge::needle(L::R_PRESSURE_NEEDLE, L::R_PRESSURE_SCALE, right_pressure),
    gauge::icon(L::TRNS_GUARD, 2, gauge::state_returner<xferguard>),
    gauge::icon(L::AUX_SWITCH, 3, gauge::state_returner<H::auxpump>),
};

// ---- Controls -------------------------------------------------------------------------------

// Pushed down, AUX goes from ON to OFF, and from OFF into the spring-loaded OVRD; held, each
// repeat re-arms the spring, so a press held from ON ends in OVRD as a lever pushed through OFF.
void aux_down() {
    double tick = lookups[TICK].value;
    switch (H::auxpump) {
        case H::AUX_OFF:
            gauge::press_spring(H::auxpump, auxrelease, tick, AUX_SPRING_TICKS, H::AUX_OVRD);
            gauge::click();
            break;
        case H::AUX_ON:
            H::auxpump = H::AUX_OFF;
            gauge::click();
            break;
        case H::AUX_OVRD: auxrelease = gauge::deadline_after(tick, AUX_SPRING_TICKS); break;
        default: break;
    }
}
void aux_up() {
    int32_t before = H::auxpump;
    if (H::auxpump == H::AUX_OFF) H::auxpump = H::AUX_ON;
    else if (H::auxpump == H::AUX_OVRD) H::auxpump = H::AUX_OFF;
    gauge::click_if_changed(H::auxpump != before);
}

// Closing the guard turns the switch under it OFF.
void flip_guard() {
    if (xferguard == 0) {
        xferguard = 1;
    } else {
        xferguard = 0;
        H::xferswitch = 0;
    }
}
void trns_up() {
    bool moves = xferguard == 1 && H::xferswitch == 0;
    if (moves) H::xferswitch = 1;
    gauge::click_if_changed(moves);
}
void trns_down() {
    bool moves = xferguard == 1 && H::xferswitch == 1;
    if (moves) H::xferswitch = 0;
    gauge::click_if_changed(moves);
}

GAUGE_CLICK_MAP(clicks,
    H::pump_up_box<H::lengpump>(L::L_ENG_SWITCH), H::pump_down_box<H::lengpump>(L::L_ENG_SWITCH),
    H::pump_up_box<H::rengpump>(L::R_ENG_SWITCH), H::pump_down_box<H::rengpump>(L::R_ENG_SWITCH),
    gauge::click_box(L::lower_part(L::AUX_SWITCH), gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<aux_down>),
    gauge::click_box(L::upper_part(L::AUX_SWITCH), gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<aux_up>),
    gauge::click_box(L::TRNS_GUARD_TAB, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<flip_guard>),
    gauge::click_box(L::upper_part(L::TRNS_SWITCH), gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<trns_up>),
    gauge::click_box(L::lower_part(L::TRNS_SWITCH), gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<trns_down>));

}  // namespace

GAUGE_MODULE("ryxhydsteam", bindings, lookups, elements, clicks, pre_update, first_draw);
