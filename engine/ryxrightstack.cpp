// The right gauge stack: engine 2 oil pressure and N2 (with its units pointer), the two flap
// needles and the dual fuel temperature dial, backlit.
//
// Cells read:    ldcbus, emergdc, lbus, rbus, rdcbus, centerlights, lfueltemp, rfueltemp
// Cells written: none
// Tokens:        ENG1_OIL_PRESSURE, ENG1_N2 (both looked up, not used), ENG2_OIL_PRESSURE,
//                FLAPS_RIGHT_ANGLE, FLAPS_LEFT_ANGLE, OUTSIDE_AIR_TEMPERATURE (looked up, not used),
//                ELECTRICAL_SUPPLY; elements' own records: ENG2_N2
// Key events:    none
// Sounds:        none
#include "module.h"
#include "ryxrightstack_layout.h"
#include "simvars.h"
#include "stack.h"

namespace {

namespace L = ryxrightstack_layout;
using gauge::Element;

gauge::Binding ldcbus{"ldcbus"}, emergdc{"emergdc"}, lbus{"lbus"}, rbus{"rbus"}, rdcbus{"rdcbus"},
    centerlights{"centerlights"}, lfueltemp{"lfueltemp"}, rfueltemp{"rfueltemp"};
gauge::Binding* const bindings[] = {&ldcbus, &emergdc, &lbus, &rbus, &rdcbus, &centerlights, &lfueltemp, &rfueltemp};

enum Lookup { OIL_PRESSURE_ENG1, N2_ENG1, OIL_PRESSURE_ENG2, FLAP_RIGHT, FLAP_LEFT, OUTSIDE_AIR_TEMPERATURE, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {OIL_PRESSURE_ENG1, simvar::ENG1_OIL_PRESSURE},
    {N2_ENG1, simvar::ENG1_N2},
    {OIL_PRESSURE_ENG2, simvar::ENG2_OIL_PRESSURE},
    {FLAP_RIGHT, simvar::FLAPS_RIGHT_ANGLE},
    {FLAP_LEFT, simvar::FLAPS_LEFT_ANGLE},
    {OUTSIDE_AIR_TEMPERATURE, simvar::OUTSIDE_AIR_TEMPERATURE},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

void pre_update() { stack::take_inputs(lookups[SUPPLY], centerlights); }

// Engine 2's oil pressure needle here hangs on the left DC or the emergency DC bus.
constexpr stack::OilPressureDial OIL_PRESSURE_ENG2_DIAL = {lookups[OIL_PRESSURE_ENG2], 76,
                                                           gauge::on_either(emergdc, ldcbus)};
constexpr stack::FlapDial FLAP_RIGHT_DIAL = {lookups[FLAP_RIGHT], gauge::on(rbus)};
constexpr stack::FlapDial FLAP_LEFT_DIAL = {lookups[FLAP_LEFT], gauge::on(lbus)};
constexpr stack::FuelTemperatureDial FUEL_TEMPERATURE_LEFT_DIAL = {lfueltemp, gauge::on(ldcbus)};
constexpr stack::FuelTemperatureDial FUEL_TEMPERATURE_RIGHT_DIAL = {rfueltemp, gauge::on(rdcbus)};

Element elements[] = {
    gauge::static_image(L::FACE),
    stack::lit_overlay(L::LIT_OVERLAY),
    gauge::needle(L::OIL_PRESSURE_ENG2_NEEDLE, L::OIL_PRESSURE_ENG2_SCALE, stack::oil_pressure<OIL_PRESSURE_ENG2_DIAL>),
    gauge::needle(L::N2_ENG2_NEEDLE, L::N2_ENG2_SCALE, stack::n2, {simvar::ENG2_N2}),
    gauge::needle(L::N2_ENG2_UNITS_POINTER, L::N2_ENG2_UNITS_SCALE, stack::n2_units, {simvar::ENG2_N2}),
    gauge::static_image(L::N2_ENG2_COVER),
    gauge::needle(L::FLAP_RIGHT_NEEDLE, L::FLAP_RIGHT_SCALE, stack::flap_position<FLAP_RIGHT_DIAL>),
    gauge::needle(L::FLAP_LEFT_NEEDLE, L::FLAP_LEFT_SCALE, stack::flap_position<FLAP_LEFT_DIAL>),
    gauge::needle(L::FUEL_TEMPERATURE_LEFT_NEEDLE, L::FUEL_TEMPERATURE_LEFT_SCALE,
                  stack::fuel_temperature<FUEL_TEMPERATURE_LEFT_DIAL>),
    gauge::needle(L::FUEL_TEMPERATURE_RIGHT_NEEDLE, L::FUEL_TEMPERATURE_RIGHT_SCALE,
                  stack::fuel_temperature<FUEL_TEMPERATURE_RIGHT_DIAL>),
    gauge::static_image(L::FUEL_TEMPERATURE_COVER),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxrightstack", bindings, lookups, elements, clicks, pre_update, stack::first_draw);
