// The airframe 82 hydraulic panel: the family's pump model (hydpanel.h) behind a full panel
// picture whose dials are painted, with the L and R ENG pump switches, two-position AUX and ALT
// (transfer) switches and ten figures that show which pump case holds on each side. It has no
// lighting and no simulated failures.
//
// Cells read:    lhydpress, rhydpress, lfire, rfire, lbus
// Cells written: lhydpress, rhydpress (in an update in which they move)
// Tokens:        ENG2_N2, ENG1_N2, ELECTRICAL_SUPPLY (looked up, not used); elements' own records: none
// Key events:    none
// Sounds:        click (an ENG lever that moves; AUX and ALT on every press)
#include "elements.h"
#include "hydpanel.h"
#include "idioms.h"
#include "module.h"
#include "ryxhyd82_layout.h"
#include "simvars.h"
#include "text.h"

namespace {

namespace L = ryxhyd82_layout;
namespace H = hydpanel;
using gauge::Element;

gauge::Binding* const bindings[] = {&H::lhydpress, &H::rhydpress, &H::lfire, &H::rfire, &H::lbus};

enum Lookup { N2_ENG2, N2_ENG1, UNUSED_SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {N2_ENG2, simvar::ENG2_N2},
    {N2_ENG1, simvar::ENG1_N2},
    {UNUSED_SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr H::Variant VARIANT = {{30, 27, 15, 13}, {30, 27, 15, 12}, false, false};

void pre_update() {
    H::take_inputs();
    H::run_pumps(VARIANT, lookups[N2_ENG1].value, lookups[N2_ENG2].value);
}

void first_draw() { H::first_draw(lookups[N2_ENG1].value, lookups[N2_ENG2].value); }

// A pump-case figure: its flag, 0 or 1, in plain white.
template <const int32_t& FLAG>
double FSAPI case_figure(Element* e) { return gauge::print_state(e, FLAG); }
template <const int32_t& FLAG>
constexpr Element figure(const gauge::Place& p) {
    return gauge::string_element(p, gauge::ARIAL(400), L::FIGURE_COLOUR, case_figure<FLAG>);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::L_ENG_SWITCH, 3, gauge::state_returner<H::lengpump>),
    gauge::icon(L::R_ENG_SWITCH, 3, gauge::state_returner<H::rengpump>),
    gauge::icon(L::AUX_SWITCH, 2, gauge::state_returner<H::auxpump>),
    gauge::icon(L::ALT_SWITCH, 2, gauge::state_returner<H::xferswitch>),
    figure<H::lhi>(L::LHI_FIGURE),
    figure<H::lxfer>(L::LXFER_FIGURE),
    figure<H::llow>(L::LLOW_FIGURE),
    figure<H::lxferlow>(L::LXFERLOW_FIGURE),
    figure<H::lzero>(L::LZERO_FIGURE),
    figure<H::rhi>(L::RHI_FIGURE),
    figure<H::rxfer>(L::RXFER_FIGURE),
    figure<H::rlow>(L::RLOW_FIGURE),
    figure<H::rxferlow>(L::RXFERLOW_FIGURE),
    figure<H::rzero>(L::RZERO_FIGURE),
};

GAUGE_CLICK_MAP(clicks,
    H::pump_up_box<H::lengpump>(L::L_ENG_SWITCH), H::pump_down_box<H::lengpump>(L::L_ENG_SWITCH),
    H::pump_up_box<H::rengpump>(L::R_ENG_SWITCH), H::pump_down_box<H::rengpump>(L::R_ENG_SWITCH),
    H::toggle_box<H::auxpump>(L::AUX_SWITCH), H::toggle_box<H::xferswitch>(L::ALT_SWITCH));

}  // namespace

GAUGE_MODULE("ryxhyd82", bindings, lookups, elements, clicks, pre_update, first_draw);
