// The engine oil panel: oil pressure, temperature and quantity of both engines on backlit round
// dials. The temperature needles hold between 20 degrees and each engine's maximum; the quantity
// needles wind up to each engine's fixed quantity.
//
// Cells read:    ldcbus, emergdc, rdcbus, centerlights
// Cells written: none
// Tokens:        ENG1_OIL_PRESSURE, ENG1_N2 (looked up, not used), ENG2_OIL_PRESSURE,
//                ENG1_OIL_TEMPERATURE_RANKINE, ENG2_OIL_TEMPERATURE_RANKINE, UNKNOWN_896,
//                ELECTRICAL_SUPPLY; elements' own records: none
// Key events:    none
// Sounds:        none
#include "module.h"
#include "ryxrightsteam_layout.h"
#include "simvars.h"
#include "stack.h"

namespace {

namespace L = ryxrightsteam_layout;
using gauge::Element;

gauge::Binding ldcbus{"ldcbus"}, emergdc{"emergdc"}, rdcbus{"rdcbus"}, centerlights{"centerlights"};
gauge::Binding* const bindings[] = {&ldcbus, &emergdc, &rdcbus, &centerlights};

enum Lookup {
    OIL_PRESSURE_ENG1,
    N2_ENG1,
    OIL_PRESSURE_ENG2,
    OIL_TEMPERATURE_ENG1,
    OIL_TEMPERATURE_ENG2,
    UNUSED_896,
    SUPPLY,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {OIL_PRESSURE_ENG1, simvar::ENG1_OIL_PRESSURE},
    {N2_ENG1, simvar::ENG1_N2},
    {OIL_PRESSURE_ENG2, simvar::ENG2_OIL_PRESSURE},
    {OIL_TEMPERATURE_ENG1, simvar::ENG1_OIL_TEMPERATURE_RANKINE},
    {OIL_TEMPERATURE_ENG2, simvar::ENG2_OIL_TEMPERATURE_RANKINE},
    {UNUSED_896, simvar::UNKNOWN_896},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

void pre_update() { stack::take_inputs(lookups[SUPPLY], centerlights); }

constexpr stack::OilPressureDial OIL_PRESSURE_ENG1_DIAL = {lookups[OIL_PRESSURE_ENG1], 75,
                                                           gauge::on_either(emergdc, ldcbus)};
constexpr stack::OilPressureDial OIL_PRESSURE_ENG2_DIAL = {lookups[OIL_PRESSURE_ENG2], 76, gauge::on(rdcbus)};
constexpr stack::OilTemperatureDial OIL_TEMPERATURE_ENG1_DIAL = {lookups[OIL_TEMPERATURE_ENG1], 110,
                                                                 gauge::on_either(ldcbus, emergdc)};
constexpr stack::OilTemperatureDial OIL_TEMPERATURE_ENG2_DIAL = {lookups[OIL_TEMPERATURE_ENG2], 115,
                                                                 gauge::on(rdcbus)};
constexpr stack::OilQuantityDial OIL_QUANTITY_ENG1_DIAL = {15, ldcbus};
constexpr stack::OilQuantityDial OIL_QUANTITY_ENG2_DIAL = {12, rdcbus};

Element elements[] = {
    gauge::static_image(L::FACE),
    stack::lit_overlay(L::LIT_OVERLAY),
    gauge::needle(L::OIL_PRESSURE_ENG1_NEEDLE, L::OIL_PRESSURE_ENG1_SCALE, stack::oil_pressure<OIL_PRESSURE_ENG1_DIAL>),
    gauge::static_image(L::OIL_PRESSURE_ENG1_COVER),
    gauge::needle(L::OIL_PRESSURE_ENG2_NEEDLE, L::OIL_PRESSURE_ENG2_SCALE, stack::oil_pressure<OIL_PRESSURE_ENG2_DIAL>),
    gauge::static_image(L::OIL_PRESSURE_ENG2_COVER),
    gauge::needle(L::OIL_TEMPERATURE_ENG1_NEEDLE, L::OIL_TEMPERATURE_ENG1_SCALE,
                  stack::oil_temperature<OIL_TEMPERATURE_ENG1_DIAL>),
    gauge::needle(L::OIL_TEMPERATURE_ENG2_NEEDLE, L::OIL_TEMPERATURE_ENG2_SCALE,
                  stack::oil_temperature<OIL_TEMPERATURE_ENG2_DIAL>),
    gauge::needle(L::OIL_QUANTITY_ENG1_NEEDLE, L::OIL_QUANTITY_ENG1_SCALE, stack::oil_quantity<OIL_QUANTITY_ENG1_DIAL>),
    gauge::needle(L::OIL_QUANTITY_ENG2_NEEDLE, L::OIL_QUANTITY_ENG2_SCALE, stack::oil_quantity<OIL_QUANTITY_ENG2_DIAL>),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxrightsteam", bindings, lookups, elements, clicks, pre_update, stack::first_draw);
