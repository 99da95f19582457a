// HSI setting panel: a MODE knob (full rose, expanded arc, map), a RANGE knob (six steps) and a NAV
// AID switch with its lamp, whose positions the panel keeps and writes to the display settings at
// every update, so that while it is loaded it overrides any other panel's; an ADF button and a
// MAG/TRUE button toggle their cells at once. Three windows print the cells of ADF, MAG/TRUE and the
// mode as the displays read them.
//
// Cells read:    adf, magtrue, mfdmode (the windows read the cells, not copies)
// Cells written: mfdmode, rangeb, navaidb (every update), adf, magtrue (their buttons)
// Tokens:        ELECTRICAL_SUPPLY; elements' own records: none
// Key events:    none
// Sounds:        none
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxhsiset_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxhsiset_layout;
using gauge::Element;

gauge::Binding mfdmode{"mfdmode"}, rangeb{"rangeb"}, navaidb{"navaidb"}, adf{"adf"}, magtrue{"magtrue"};
gauge::Binding* const bindings[] = {&mfdmode, &rangeb, &navaidb, &adf, &magtrue};

enum Lookup { SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {{SUPPLY, simvar::ELECTRICAL_SUPPLY}};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr int32_t MODE_MAP = 2, RANGE_LAST = 5;

int32_t mode_knob;      // 0 full rose, 1 expanded arc, 2 map
int32_t range_knob;     // 0 to 5: range steps 1 to 6
int32_t navaid_switch;
int32_t display_power;

// The panel keeps no copies: it only writes its own positions.
void pre_update() {
    gauge::write_cell(rangeb, range_knob + 1);
    display_power = gauge::display_power(lookups[SUPPLY].value);
    gauge::write_cell(navaidb, navaid_switch);
    gauge::write_cell(mfdmode, mode_knob);
}

void first_draw() {
    mode_knob = 1;
    range_knob = 0;
    navaid_switch = 1;
    display_power = 0;
}

double FSAPI nav_aid_lamp(Element*) { return display_power == 1 ? static_cast<double>(navaid_switch) : 0.0; }

template <const gauge::Binding& CELL>
double FSAPI cell_readout(Element* e) {
    return gauge::print_state(e, gauge::read_cell(CELL));
}

Element elements[] = {
    gauge::static_image(L::BACKGROUND),
    gauge::icon(L::MODE_KNOB, 4, gauge::state_returner<mode_knob>),
    gauge::icon(L::NAV_AID_LAMP, 2, nav_aid_lamp),
    gauge::icon(L::RANGE_KNOB, 6, gauge::state_returner<range_knob>),
    gauge::string_element(L::ADF_READOUT, gauge::ARIAL(700), gauge::rgb(255, 255, 255), cell_readout<adf>),
    gauge::string_element(L::MAG_TRUE_READOUT, gauge::ARIAL(700), gauge::rgb(255, 255, 255), cell_readout<magtrue>),
    gauge::string_element(L::MODE_READOUT, gauge::ARIAL(700), gauge::rgb(255, 255, 255), cell_readout<mfdmode>),
};

// ---- Mouse actions (no click sound; the knobs act on the cells at the next update) ------------

void mode_up() { gauge::step_up(mode_knob, MODE_MAP); }
void mode_down() { gauge::step_down(mode_knob, 0); }
void range_up() { gauge::step_up(range_knob, RANGE_LAST); }
void range_down() { gauge::step_down(range_knob, 0); }
void press_nav_aid() { gauge::toggle(navaid_switch); }
void press_adf() { gauge::toggle_cell(adf); }
void press_mag_true() { gauge::toggle_cell(magtrue); }

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::MODE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<mode_up>),
    gauge::click_box(L::MODE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<mode_down>),
    gauge::click_box(L::RANGE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<range_up>),
    gauge::click_box(L::RANGE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<range_down>),
    gauge::click_box(L::NAV_AID_SWITCH, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_nav_aid>),
    gauge::click_box(L::ADF_BUTTON, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_adf>),
    gauge::click_box(L::MAG_TRUE_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_mag_true>));

}  // namespace

GAUGE_MODULE("ryxhsiset", bindings, lookups, elements, clicks, pre_update, first_draw);
