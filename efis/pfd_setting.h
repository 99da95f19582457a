// The family of the PFD setting panels: the DH knob (up and down while held, reset to 200 by a
// push), the TEST button and the lit legends; one variant adds the COMPACT button with its lamp.
// The TEST button holds `efistest` at 1 while it is pressed and for 16 ticks after the last press.
// A variant has its own bindings (in its own order), chain and click map. Included by the one
// source of each variant.
#pragma once

#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "pfd_setting_layout.h"
#include "simvars.h"

namespace {
namespace pfd_setting {

using gauge::Element;

// The cells both panels bind; each variant puts them, with its own, in its binding order.
gauge::Binding dh{"dh"}, leftlights{"leftlights"}, efistest{"efistest"};

enum Lookup { SUPPLY, TICK };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {TICK, simvar::TICK},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr double TEST_TICKS = 16;
constexpr int32_t TEST_IDLE = -5;
constexpr int32_t DH_MAXIMUM = 500, DH_RESET_VALUE = 200;

int32_t lit;
int32_t test_end;

// The test ends only at the update whose tick equals its deadline exactly.
void pre_update() {
    gauge::take_copies();
    lit = gauge::lighting_condition(lookups[SUPPLY].value, leftlights.copy);
    if (gauge::tick_reached(lookups[TICK].value, test_end)) {
        gauge::write_cell(efistest, 0);
        test_end = TEST_IDLE;
    }
}

void first_draw() {
    lit = 0;
    test_end = 0;
}

constexpr Element lit_legends(const gauge::Place& p) {
    return gauge::slider(p, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>);
}

// ---- Mouse actions (the DH knob and TEST are silent) -----------------------------------------

// Up while DH is at most 499, taken as unsigned (a negative DH only steps down); down from any
// value but 0.
void dh_up() {
    if (dh.var.cell) gauge::step_up_unsigned(*dh.var.cell, DH_MAXIMUM);
}
void dh_down() {
    if (dh.var.cell) gauge::step_down_unsigned(*dh.var.cell, 0);
}
void dh_reset() { gauge::write_cell(dh, DH_RESET_VALUE); }

// Held, the button keeps moving the deadline: the test ends 16 ticks after the last call.
void press_test() {
    gauge::write_cell(efistest, 1);
    test_end = gauge::deadline_after(lookups[TICK].value, TEST_TICKS);
}

namespace PL = pfd_setting_layout;
constexpr gauge::MouseRect DH_UP_BOX =
    gauge::click_box(PL::DH_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<dh_up>);
constexpr gauge::MouseRect DH_DOWN_BOX =
    gauge::click_box(PL::DH_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<dh_down>);
constexpr gauge::MouseRect DH_RESET_BOX =
    gauge::click_box(PL::DH_RESET, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<dh_reset>);
constexpr gauge::MouseRect TEST_BOX =
    gauge::click_box(PL::TEST_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<press_test>);

}  // namespace pfd_setting
}  // namespace
