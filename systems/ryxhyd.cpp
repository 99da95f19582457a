// The small hydraulic panel: the family's pump model (hydpanel.h) with the L and R ENG pump
// switches and two-position TRANS and AUX switches under lit legends.
//
// Cells read:    lhydpress, rhydpress, leftlights, lfire, rfire, lbus, lsimhydfail, rsimhydfail
// Cells written: lhydpress, rhydpress (in an update in which they move)
// Tokens:        ENG2_N2, ENG1_N2, ELECTRICAL_SUPPLY; elements' own records: none
// Key events:    none
// Sounds:        click (an ENG lever that moves; AUX and TRANS on every press)
#include "elements.h"
#include "hydpanel.h"
#include "idioms.h"
#include "module.h"
#include "ryxhyd_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxhyd_layout;
namespace H = hydpanel;
using gauge::Element;

gauge::Binding leftlights{"leftlights"};
gauge::Binding* const bindings[] = {&H::lhydpress, &H::rhydpress, &leftlights,      &H::lfire,
                                    &H::rfire,     &H::lbus,      &H::lsimhydfail,  &H::rsimhydfail};

enum Lookup { N2_ENG2, N2_ENG1, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {N2_ENG2, simvar::ENG2_N2},
    {N2_ENG1, simvar::ENG1_N2},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr H::Variant VARIANT = {{30, 24, 15, 11}, {31, 23, 15, 12}, false, true};

void pre_update() {
    H::take_inputs(lookups[SUPPLY], leftlights);
    H::run_pumps(VARIANT, lookups[N2_ENG1].value, lookups[N2_ENG2].value);
}

void first_draw() { H::first_draw(lookups[N2_ENG1].value, lookups[N2_ENG2].value); }

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<H::lit, 0>, gauge::hiding_overlay_cb<H::lit, 1>),
    gauge::icon(L::L_ENG_SWITCH, 3, gauge::state_returner<H::lengpump>),
    gauge::icon(L::R_ENG_SWITCH, 3, gauge::state_returner<H::rengpump>),
    gauge::icon(L::AUX_SWITCH, 2, gauge::state_returner<H::auxpump>),
    gauge::icon(L::TRANS_SWITCH, 2, gauge::state_returner<H::xferswitch>),
};

GAUGE_CLICK_MAP(clicks,
    H::pump_up_box<H::lengpump>(L::L_ENG_SWITCH), H::pump_down_box<H::lengpump>(L::L_ENG_SWITCH),
    H::pump_up_box<H::rengpump>(L::R_ENG_SWITCH), H::pump_down_box<H::rengpump>(L::R_ENG_SWITCH),
    H::toggle_box<H::auxpump>(L::AUX_SWITCH), H::toggle_box<H::xferswitch>(L::TRANS_SWITCH));

}  // namespace

GAUGE_MODULE("ryxhyd", bindings, lookups, elements, clicks, pre_update, first_draw);
