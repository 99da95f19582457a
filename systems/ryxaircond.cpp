// The AIR CONDITIONING panel of the overhead: the two SUPPLY switches and packs, the CKPT TEMP and
// CABIN TEMP selectors, the CABIN TEMP dial with its TEMP SEL knob, the valve and pack pressure
// indicators and the RADIO RACK switch. A pack runs on its own engine's bleed air, on the APU's
// through its own crossfeed valve, or on the other engine's through both; the supply duct, the cabin
// and the valve indications creep toward the selected temperatures by fixed amounts per update.
// The cabin follows the CABIN TEMP selector only while the right pack runs; otherwise it drifts to
// the outside air temperature.
//
// Cells read:    ohlights, ldcbus, rdcbus, apuair, lxfeedair, rxfeedair (powerb is bound only)
// Cells written: bleedair, radiofan (every update)
// Tokens:        ENG2_N2, ENG1_N2, EMPTY, ENG1_GENERATOR_ON_LINE and ENG2_GENERATOR_ON_LINE (not used),
//                OUTSIDE_AIR_TEMPERATURE, ELECTRICAL_SUPPLY, ON_GROUND; elements' own records: none
// Key events:    none
// Sounds:        click (SUPPLY switches when they move, TEMP SEL and RADIO RACK every press)
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxaircond_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxaircond_layout;
using gauge::Element;

gauge::Binding bleedair{"bleedair"}, radiofan{"radiofan"}, ohlights{"ohlights"}, ldcbus{"ldcbus"}, rdcbus{"rdcbus"},
    apuair{"apuair"}, lxfeedair{"lxfeedair"}, powerb{"powerb"}, rxfeedair{"rxfeedair"};
gauge::Binding* const bindings[] = {&bleedair, &radiofan,  &ohlights, &ldcbus,   &rdcbus,
                                    &apuair,   &lxfeedair, &powerb,   &rxfeedair};

enum Lookup {
    N2_ENG2,
    N2_ENG1,
    EMPTY_RECORD,
    UNUSED_ENG1_GENERATOR,
    UNUSED_ENG2_GENERATOR,
    OUTSIDE_AIR_TEMPERATURE,
    SUPPLY,
    ON_GROUND,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {N2_ENG2, simvar::ENG2_N2},
    {N2_ENG1, simvar::ENG1_N2},
    {EMPTY_RECORD, simvar::EMPTY},
    {UNUSED_ENG1_GENERATOR, simvar::ENG1_GENERATOR_ON_LINE},
    {UNUSED_ENG2_GENERATOR, simvar::ENG2_GENERATOR_ON_LINE},
    {OUTSIDE_AIR_TEMPERATURE, simvar::OUTSIDE_AIR_TEMPERATURE},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {ON_GROUND, simvar::ON_GROUND},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr int32_t SUPPLY_OFF = 0, SUPPLY_AUTO = 2;
constexpr int32_t COLDEST = 65, HOTTEST = 85;
constexpr int32_t FAN = 1;
constexpr double BLEED_N2 = 40, SUPPLY_AUTO_N2 = 20;
constexpr double CABIN_STEP = 0.001, SUPPLY_STEP = 0.08, VALVE_STEP = 0.005;
constexpr int32_t FULL_PRESSURE = 32, SHARED_PRESSURE = 18;
constexpr double CABIN_DIAL_BOTTOM = 30;

// Temperatures in degrees F.
int32_t lsupply, rsupply;
int32_t ckpttempsel, cabintempsel;
int32_t tempsel;  // 0 CABIN SPLY, 1 CABIN
int32_t radiorack;  // 0 VENTURI, 1 FAN
int32_t lpack, rpack;
int32_t eng1bleed, eng2bleed;
int32_t oatf;
float supplytemp, supplytarget, cabintemp;
float lvalvepos, rvalvepos;
int32_t lpackpress, rpackpress;
int32_t power, lit;

void take_inputs() {
    gauge::take_copies();
    double supply = lookups[SUPPLY].value;
    power = gauge::power_flag(supply);
    lit = gauge::lighting_condition(supply, gauge::read_cell(ohlights));
    eng2bleed = lookups[N2_ENG2].value > BLEED_N2 ? 1 : 0;
    eng1bleed = lookups[N2_ENG1].value > BLEED_N2 ? 1 : 0;
    oatf = gauge::to_int(1.8 * lookups[OUTSIDE_AIR_TEMPERATURE].value + 32);
}

// A pack runs on its own engine, on the APU through its own crossfeed valve, or on the other engine
// through both crossfeed valves.
int32_t pack_running(int32_t supply_switch, int32_t own_bleed, const gauge::Binding& own_crossfeed,
                     const gauge::Binding& other_crossfeed, int32_t other_bleed) {
    if (supply_switch == SUPPLY_OFF) return 0;
    bool through_crossfeed =
        own_crossfeed.copy == 1 && (apuair.copy == 1 || (other_crossfeed.copy == 1 && other_bleed == 1));
    return (own_bleed == 1 || through_crossfeed) ? 1 : 0;
}

// Single-precision steps: each half of a move is stored as a 32-bit float before the next.
float lowered_if_above(float value, double target, double step) {
    return value > target ? gauge::to_float(value - step) : value;
}
float raised_if_below(float value, double target, double step) {
    return value < target ? gauge::to_float(value + step) : value;
}

void move_cabin_temperature() {
    double target = rpack == 1 ? cabintempsel : oatf;
    cabintemp = raised_if_below(lowered_if_above(cabintemp, target, CABIN_STEP), target, CABIN_STEP);
}

// With no pack running the duct only cools, down to the outside air.
void move_supply_temperature() {
    supplytarget = gauge::to_float((ckpttempsel + cabintempsel) / 2 + 15);
    if (lpack == 1 || rpack == 1)
        supplytemp = lowered_if_above(raised_if_below(supplytemp, supplytarget, SUPPLY_STEP), supplytarget, SUPPLY_STEP);
    else
        supplytemp = lowered_if_above(supplytemp, oatf, SUPPLY_STEP);
}

void move_valve_indications() {
    lvalvepos = lowered_if_above(raised_if_below(lvalvepos, ckpttempsel, VALVE_STEP), ckpttempsel, VALVE_STEP);
    rvalvepos = lowered_if_above(raised_if_below(rvalvepos, cabintempsel, VALVE_STEP), cabintempsel, VALVE_STEP);
}

// Both packs on one engine through the crossfeed, without the APU, share its air and settle at 18;
// a pack with air of its own rises to 32; a stopped pack's pressure falls to 0.
void move_pack_pressure(int32_t& pressure, int32_t pack, int32_t other_pack) {
    bool both_crossfeeds_open = lxfeedair.copy == 1 && rxfeedair.copy == 1;
    bool both_engines_bleed = eng1bleed == 1 && eng2bleed == 1;
    if (pack == 0 && pressure > 0) --pressure;
    if (pack == 1 && apuair.copy == 0 && other_pack == 1 && !both_engines_bleed) {
        if (pressure < SHARED_PRESSURE) ++pressure;
        if (pressure > SHARED_PRESSURE) --pressure;
    }
    bool own_air = apuair.copy == 1 || rxfeedair.copy == 0 || lxfeedair.copy == 0 || other_pack == 0 ||
                   (both_crossfeeds_open && both_engines_bleed);
    if (pack == 1 && own_air && pressure < FULL_PRESSURE) ++pressure;
}

// FAN selected without its DC power: on the ground the fan runs on the left DC bus, in the air on
// either. VENTURI needs no power.
int32_t radio_fan_running() {
    double on_ground = lookups[ON_GROUND].value;
    bool unpowered = (on_ground == 1 && ldcbus.copy == 0) || (on_ground == 0 && ldcbus.copy == 0 && rdcbus.copy == 0);
    return (radiorack == FAN && unpowered) ? 0 : 1;
}

void pre_update() {
    take_inputs();
    lpack = pack_running(lsupply, eng1bleed, lxfeedair, rxfeedair, eng2bleed);
    rpack = pack_running(rsupply, eng2bleed, rxfeedair, lxfeedair, eng1bleed);
    gauge::write_cell(bleedair, (lpack == 1 || rpack == 1) ? 1 : 0);
    move_cabin_temperature();
    move_supply_temperature();
    move_valve_indications();
    move_pack_pressure(lpackpress, lpack, rpack);
    move_pack_pressure(rpackpress, rpack, lpack);
    gauge::write_cell(radiofan, radio_fan_running());
}

void first_draw() {
    bool engines_turning = lookups[N2_ENG1].value > SUPPLY_AUTO_N2 && lookups[N2_ENG2].value > SUPPLY_AUTO_N2;
    lsupply = rsupply = engines_turning ? SUPPLY_AUTO : SUPPLY_OFF;
    ckpttempsel = 75;
    cabintempsel = 76;
    tempsel = 1;
    radiorack = FAN;
    lpack = rpack = 0;
    eng1bleed = eng2bleed = 0;
    oatf = 0;
    supplytemp = 60;
    supplytarget = 0;
    cabintemp = 76;
    lvalvepos = 75;
    rvalvepos = 76;
    lpackpress = rpackpress = 0;
    power = lit = 0;
}

// ---- Elements -------------------------------------------------------------------------------

// The dial's needle moves one degree an update toward the duct or the cabin temperature; without
// power it sinks to the bottom of the scale and no further.
double FSAPI cabin_temp_needle(Element* e) {
    double v = gauge::source_value(e, 0);
    if (power == 1) {
        double temperature = tempsel == 0 ? supplytemp : cabintemp;
        if (temperature > v) v += 1;
        if (v > temperature) v -= 1;
    } else if (v > CABIN_DIAL_BOTTOM) {
        v -= 1;
    }
    gauge::set_bright(e, lit == 1);
    return v;
}

template <const auto& VALUE>
double FSAPI backlit_needle(Element* e) {
    gauge::set_bright(e, lit == 1);
    return static_cast<double>(VALUE);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::static_image(L::STRIP),
    gauge::slider(L::STRIP_LIT, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::needle(L::TEMP_SEL_KNOB, L::TEMP_SEL_SCALE, gauge::state_returner<tempsel>),
    gauge::needle(L::CKPT_TEMP_KNOB, L::CKPT_TEMP_SCALE, gauge::state_returner<ckpttempsel>),
    gauge::needle(L::CABIN_TEMP_KNOB, L::CABIN_TEMP_KNOB_SCALE, gauge::state_returner<cabintempsel>),
    gauge::icon(L::LEFT_SUPPLY_SWITCH, 3, gauge::state_returner<lsupply>),
    gauge::icon(L::RIGHT_SUPPLY_SWITCH, 3, gauge::state_returner<rsupply>),
    gauge::needle(L::CABIN_TEMP_NEEDLE, L::CABIN_TEMP_SCALE, cabin_temp_needle),
    gauge::needle(L::L_VALVE_NEEDLE, L::L_VALVE_SCALE, backlit_needle<lvalvepos>),
    gauge::needle(L::R_VALVE_NEEDLE, L::R_VALVE_SCALE, backlit_needle<rvalvepos>),
    gauge::needle(L::L_PRESS_NEEDLE, L::L_PRESS_SCALE, backlit_needle<lpackpress>),
    gauge::needle(L::R_PRESS_NEEDLE, L::R_PRESS_SCALE, backlit_needle<rpackpress>),
    gauge::icon(L::RADIO_RACK_SWITCH, 2, gauge::state_returner<radiorack>),
};

// ---- Controls -------------------------------------------------------------------------------

template <int32_t& SWITCH>
void supply_toward_auto() {
    gauge::click_if_changed(gauge::step_up(SWITCH, SUPPLY_AUTO));
}
template <int32_t& SWITCH>
void supply_toward_off() {
    gauge::click_if_changed(gauge::step_down(SWITCH, SUPPLY_OFF));
}
template <int32_t& SELECTOR>
void colder() {
    gauge::step_down(SELECTOR, COLDEST);
}
template <int32_t& SELECTOR>
void hotter() {
    gauge::step_up(SELECTOR, HOTTEST);
}
template <int32_t& SWITCH>
void flip() {
    gauge::toggle(SWITCH);
    gauge::click();
}

constexpr uint32_t HELD = gauge::MOUSE_LEFTSINGLE_REPEAT;
constexpr uint32_t PRESSED = gauge::MOUSE_LEFTSINGLE;

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::LEFT_SUPPLY_LOWER, gauge::CURSOR_UPARROW, PRESSED, gauge::on_click<supply_toward_auto<lsupply>>),
    gauge::click_box(L::LEFT_SUPPLY_UPPER, gauge::CURSOR_DOWNARROW, PRESSED, gauge::on_click<supply_toward_off<lsupply>>),
    gauge::click_box(L::RIGHT_SUPPLY_LOWER, gauge::CURSOR_UPARROW, PRESSED, gauge::on_click<supply_toward_auto<rsupply>>),
    gauge::click_box(L::RIGHT_SUPPLY_UPPER, gauge::CURSOR_DOWNARROW, PRESSED, gauge::on_click<supply_toward_off<rsupply>>),
    gauge::click_box(L::CKPT_TEMP_LEFT, gauge::CURSOR_DOWNARROW, HELD, gauge::on_click<colder<ckpttempsel>>),
    gauge::click_box(L::CKPT_TEMP_RIGHT, gauge::CURSOR_UPARROW, HELD, gauge::on_click<hotter<ckpttempsel>>),
    gauge::click_box(L::CABIN_TEMP_LEFT, gauge::CURSOR_DOWNARROW, HELD, gauge::on_click<colder<cabintempsel>>),
    gauge::click_box(L::CABIN_TEMP_RIGHT, gauge::CURSOR_UPARROW, HELD, gauge::on_click<hotter<cabintempsel>>),
    gauge::click_box(L::TEMP_SEL_BOX, gauge::CURSOR_HAND, PRESSED, gauge::on_click<flip<tempsel>>),
    gauge::click_box(L::RADIO_RACK_BOX, gauge::CURSOR_HAND, PRESSED, gauge::on_click<flip<radiorack>>));

}  // namespace

GAUGE_MODULE("ryxaircond", bindings, lookups, elements, clicks, pre_update, first_draw);
