// The left gauge stack: engine 1 oil pressure and N2 (with its units pointer), backlit.
//
// Cells read:    ldcbus, emergdc, centerlights
// Cells written: none
// Tokens:        ENG1_OIL_PRESSURE, ENG1_N2 (looked up, not used), ELECTRICAL_SUPPLY;
//                elements' own records: ENG1_N2
// Key events:    none
// Sounds:        none
#include "module.h"
#include "ryxleftstack_layout.h"
#include "simvars.h"
#include "stack.h"

namespace {

namespace L = ryxleftstack_layout;
using gauge::Element;

gauge::Binding ldcbus{"ldcbus"}, emergdc{"emergdc"}, centerlights{"centerlights"};
gauge::Binding* const bindings[] = {&ldcbus, &emergdc, &centerlights};

enum Lookup { OIL_PRESSURE_ENG1, N2_ENG1, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {OIL_PRESSURE_ENG1, simvar::ENG1_OIL_PRESSURE},
    {N2_ENG1, simvar::ENG1_N2},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

void pre_update() { stack::take_inputs(lookups[SUPPLY], centerlights); }

constexpr stack::OilPressureDial OIL_PRESSURE_ENG1_DIAL = {lookups[OIL_PRESSURE_ENG1], 75,
                                                           gauge::on_either(ldcbus, emergdc)};

Element elements[] = {
    gauge::static_image(L::FACE),
    stack::lit_overlay(L::LIT_OVERLAY),
    gauge::needle(L::OIL_PRESSURE_ENG1_NEEDLE, L::OIL_PRESSURE_ENG1_SCALE, stack::oil_pressure<OIL_PRESSURE_ENG1_DIAL>),
    gauge::needle(L::N2_ENG1_NEEDLE, L::N2_ENG1_SCALE, stack::n2, {simvar::ENG1_N2}),
    gauge::needle(L::N2_ENG1_UNITS_POINTER, L::N2_ENG1_UNITS_SCALE, stack::n2_units, {simvar::ENG1_N2}),
    gauge::static_image(L::N2_ENG1_COVER),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxleftstack", bindings, lookups, elements, clicks, pre_update, stack::first_draw);
