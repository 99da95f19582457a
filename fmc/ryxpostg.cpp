// Windshield centre post (glass cockpit; the other cockpits' `ryxpost` is this source with the smaller
// PRINTER MESSAGE light of its artwork). The post, the standby magnetic compass that folds down from
// it, and the PRINTER MESSAGE light, which comes on while the takeoff performance system has a
// printed load sheet waiting (`printer`): its lens plate whenever `printer` is 1, its legend only
// while the electrical supply is on, in the dim picture while `dim` is 1. A click on the post hides or
// shows it; a click on the compass housing unfolds or stows the compass.
//
// Cells read:    printer, dim
// Cells written: none
// Tokens:        ELECTRICAL_SUPPLY; elements' own records: STANDBY_COMPASS_HEADING
// Key events:    none
// Sounds:        none
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxpostg_layout.h"
#include "simvars.h"

#ifndef POST_NAME
#define POST_NAME "ryxpostg"
#endif

namespace {

namespace L = ryxpostg_layout;
using gauge::Element;

gauge::Binding printer{"printer"}, dim{"dim"};
gauge::Binding* const bindings[] = {&printer, &dim};

enum Lookup { SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {{SUPPLY, simvar::ELECTRICAL_SUPPLY}};
gauge::Lookups<LOOKUP_TABLE> lookups;

// The initialisers are the first-draw values.
int32_t post_shown = 1;
int32_t compass_shown = 0;
int32_t post_powered = 0;

void pre_update() {
    gauge::take_copies();
    post_powered = gauge::power_flag(lookups[SUPPLY].value);
}

void first_draw() {
    post_shown = 1;
    compass_shown = 0;
    post_powered = 0;
}

// ---- Element callbacks ---------------------------------------------------------------------------

template <const int32_t& STATE, int SOURCE>
double FSAPI shown_while_1(Element* e) {
    gauge::set_shown(e, STATE == 1);
    return gauge::source_value(e, SOURCE);
}

template <int SOURCE>
double FSAPI lens_plate(Element* e) {
    gauge::set_shown(e, printer.copy == 1);
    return gauge::source_value(e, SOURCE);
}

// The dim picture only while `dim` is exactly 1, so that any other value still names a picture.
double FSAPI printer_legend(Element* e) {
    return gauge::lamp(e, post_powered == 1, printer.copy == 1, dim.copy == 1 ? 1.0 : 0.0);
}

// The card strip runs one pixel to the degree across the headings 0 to 360; the housing's window
// is narrower than the strip. Its marks fall to the right, so the strip moves right as the heading
// rises (a negative scale, from the strip's right end at 0).
constexpr Element compass_card() {
    Element e = gauge::moving_image(L::COMPASS_CARD, shown_while_1<compass_shown, 0>, shown_while_1<compass_shown, 1>,
                                    {simvar::STANDBY_COMPASS_HEADING});
    e.box_width = L::COMPASS_WINDOW_WIDTH;
    e.scale_x = -L::COMPASS_PIXELS_PER_DEGREE;
    e.scale_y = 0;
    return gauge::with_ranges(e, 0, 360, 0, 0);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::POST, shown_while_1<post_shown, 0>, shown_while_1<post_shown, 1>),
    gauge::icon(L::COMPASS_HOUSING, 2, gauge::state_returner<compass_shown>),
    compass_card(),
    gauge::slider(L::PRINTER_LENS_PLATE, lens_plate<0>, lens_plate<1>),
    gauge::icon(L::PRINTER_LEGEND, 2, printer_legend),
};

// ---- Click map -----------------------------------------------------------------------------------

void toggle_post() { gauge::toggle(post_shown); }
void toggle_compass() { gauge::toggle(compass_shown); }

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::POST_CLICK, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<toggle_post>),
    gauge::click_box(L::COMPASS_HOUSING, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<toggle_compass>));

}  // namespace

GAUGE_MODULE(POST_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
