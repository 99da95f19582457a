// The family of the EFIS control panels of the glass and the combined cockpit. Both are shown, and
// their knobs work, only while `hsiset` is 1; both have a MODE knob and an ADF button with its lamp,
// lit legends that need `hsiset` too, and the same click-sound policy: the knobs click only when
// they step, the ADF button at every press. A variant has its own bindings (in its own order), its
// own chain and click map, its own MODE-up rule and, in the glass cockpit, the RANGE knob and the
// NAV AID button. Included by the one source of each variant.
//
// The knobs and lamps follow this update's copy of `hsiset`, the face picture the cell itself; the
// knob clicks test the copy too, so a change of `hsiset` reaches them at the next update.
#pragma once

#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "simvars.h"
#include "sound.h"

namespace {
namespace efis_control {

using gauge::Element;

// The cells both panels bind; each variant puts them, with its own, in its binding order.
gauge::Binding mfdmode{"mfdmode"}, adf{"adf"}, leftlights{"leftlights"}, hsiset{"hsiset"};

enum Lookup { SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {{SUPPLY, simvar::ELECTRICAL_SUPPLY}};
gauge::Lookups<LOOKUP_TABLE> lookups;

int32_t lit;

bool panel_shown() { return hsiset.copy == 1; }

// The copies of the variant's cells; lit while the supply is on, the left panel lights are on and
// the panel is shown.
void take_inputs() {
    gauge::take_copies();
    lit = (gauge::lighting_condition(lookups[SUPPLY].value, leftlights.copy) == 1 && panel_shown()) ? 1 : 0;
}

void first_draw() { mfdmode.copy = 1; }

// ---- Elements -------------------------------------------------------------------------------

// The face with the knobs and buttons: its one picture, shown while the cell says the panel is shown.
double FSAPI face(Element* e) {
    gauge::set_shown(e, gauge::read_cell(hsiset) == 1);
    return 0;
}

// A knob turns to its cell's copy; it hides with the panel and keeps its bright flag.
template <const gauge::Binding& CELL>
double FSAPI knob(Element* e) {
    gauge::set_shown(e, panel_shown());
    return static_cast<double>(CELL.copy);
}

template <int SOURCE>
double FSAPI adf_lamp(Element* e) {
    gauge::set_shown(e, adf.copy == 1 && panel_shown());
    return gauge::source_value(e, SOURCE);
}

constexpr Element lit_legends(const gauge::Place& p) {
    return gauge::slider(p, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>);
}

// ---- Mouse actions --------------------------------------------------------------------------

// Bounded steps of a cell, its limits compared as unsigned; an unbound cell never steps.
[[maybe_unused]] bool step_cell_up(gauge::Binding& b, uint32_t maximum) {
    return b.var.cell && gauge::step_up_unsigned(*b.var.cell, maximum);
}
bool step_cell_down(gauge::Binding& b, uint32_t minimum) {
    return b.var.cell && gauge::step_down_unsigned(*b.var.cell, minimum);
}

// Down from any value but 0 (a negative value steps further down).
void mode_down() {
    if (panel_shown()) gauge::click_if_changed(step_cell_down(mfdmode, 0));
}

// The ADF button works also while the panel is not shown.
void press_adf() {
    gauge::toggle_cell(adf);
    gauge::click();
}

}  // namespace efis_control
}  // namespace
