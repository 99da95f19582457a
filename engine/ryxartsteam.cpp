// Automatic reserve thrust and assumed temperature panel of the analog cockpit. The ART switch,
// under a hinged guard, selects AUTO or OFF; the ASSUMED TEMP selector sets the flexible
// take-off temperature from 0 to 59 degrees on two digit drums.
//
// Cells read:    art, asstemp, centerlights
// Cells written: art, asstemp (switch and selector clicks), artinop (every update)
// Tokens:        TICK (looked up, not used), ELECTRICAL_SUPPLY
// Key events:    none
// Sounds:        click (switch presses; temperature steps that change the value)
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxartsteam_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxartsteam_layout;
using gauge::Element;

gauge::Binding art{"art"}, asstemp{"asstemp"}, centerlights{"centerlights"}, artinop{"artinop"};
gauge::Binding* const bindings[] = {&art, &asstemp, &centerlights, &artinop};

enum Lookup { TICK, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {TICK, simvar::TICK},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr int32_t GUARD_CLOSED = 0, GUARD_OPEN = 1;
constexpr int32_t HIGHEST_TEMPERATURE = 59;

int32_t lit;
int32_t guard, guard_one_shot;

void pre_update() {
    gauge::take_copies();
    lit = gauge::lighting_condition(lookups[SUPPLY].value, gauge::read_cell(centerlights));
    gauge::write_cell(artinop, gauge::read_cell(art) == 0 ? 1 : 0);
}

void first_draw() {
    lit = 0;
    guard = GUARD_OPEN;
    guard_one_shot = 0;
}

// Plain digits of the held value, without roll.
double FSAPI tens_digit(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return gauge::drum_digit(asstemp.copy, 1);
}
double FSAPI units_digit(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return gauge::units_drum(asstemp.copy);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::icon(L::ART_LEVER, 2, gauge::copy_returner<art>),
    gauge::icon(L::SWITCH_GUARD, 2, gauge::state_returner<guard>),
    gauge::moving_image(L::TENS_DRUM, gauge::brightening_clearing_cb<lit, 0>, tens_digit),
    gauge::moving_image(L::UNITS_DRUM, gauge::brightening_clearing_cb<lit, 0>, units_digit),
};

// The guard moves only over a switch at AUTO (as the last update saw it); one click either
// closes or opens it. No sound.
void move_guard() {
    gauge::ClickChain chain(guard_one_shot);
    if (art.copy != 1) return;
    if (guard == GUARD_OPEN) {
        guard = GUARD_CLOSED;
        chain.acted();
    }
    if (guard == GUARD_CLOSED && chain.free()) guard = GUARD_OPEN;
}

// The switch clicks on every press, also when the guard holds it or it is already there.
void switch_off() {
    if (guard == GUARD_OPEN && gauge::read_cell(art) == 1) gauge::write_cell(art, 0);
    gauge::click();
}
void switch_on() {
    if (guard == GUARD_OPEN && gauge::read_cell(art) == 0) gauge::write_cell(art, 1);
    gauge::click();
}

// Bounded steps on the cell: down from any value but 0, up while at most 58 compared as unsigned.
void temperature_down() {
    if (asstemp.var.cell) gauge::click_if_changed(gauge::step_down_unsigned(*asstemp.var.cell, 0));
}
void temperature_up() {
    if (asstemp.var.cell) gauge::click_if_changed(gauge::step_up_unsigned(*asstemp.var.cell, HIGHEST_TEMPERATURE));
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::GUARD_HINGE, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<move_guard>),
    gauge::click_box(L::SWITCH_LOWER, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<switch_off>),
    gauge::click_box(L::SWITCH_UPPER, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<switch_on>),
    gauge::click_box(L::TEMPERATURE_LOWER, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<temperature_down>),
    gauge::click_box(L::TEMPERATURE_UPPER, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<temperature_up>));

}  // namespace

GAUGE_MODULE("ryxartsteam", bindings, lookups, elements, clicks, pre_update, first_draw);
