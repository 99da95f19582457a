// EFIS control panel of the glass cockpit: the MODE knob (full rose, expanded arc, map) and the
// RANGE knob (six steps) set the navigation display's mode and range; the NAV AID button shows the
// navaids on the map and the ADF button the ADF pointers, each with its lamp. The panel starts with
// nothing of its own: the knobs step whatever value the cells hold.
//
// Cells read:    mfdmode, rangeb, navaidb, adf, leftlights, wpt (bound only), hsiset
// Cells written: mfdmode, rangeb (MODE and RANGE clicks), navaidb (NAV AID), adf (ADF)
// Tokens:        ELECTRICAL_SUPPLY; elements' own records: none
// Key events:    none
// Sounds:        click (MODE and RANGE steps, every ADF press)
#include "efis_control.h"
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxhsisetglass_layout.h"
#include "sound.h"

namespace {

namespace L = ryxhsisetglass_layout;
namespace C = efis_control;
using gauge::Element;

gauge::Binding rangeb{"rangeb"}, navaidb{"navaidb"}, wpt{"wpt"};
gauge::Binding* const bindings[] = {&C::mfdmode, &rangeb, &navaidb, &C::adf, &C::leftlights, &wpt, &C::hsiset};

int32_t display_power;

void pre_update() {
    C::take_inputs();
    display_power = gauge::display_power(C::lookups[C::SUPPLY].value);
}

void first_draw() {
    C::first_draw();
    navaidb.copy = 1;
    display_power = 0;
}

template <int SOURCE>
double FSAPI nav_aid_lamp(Element* e) {
    gauge::show_if(e, display_power == 1 && navaidb.copy == 1 && C::panel_shown());
    return gauge::source_value(e, SOURCE);
}

Element elements[] = {
    gauge::static_image(L::BACKGROUND),
    gauge::icon(L::FACE, 2, C::face),
    C::lit_legends(L::LIT_LEGENDS),
    gauge::needle(L::MODE_KNOB, L::MODE_KNOB_SCALE, C::knob<C::mfdmode>),
    gauge::slider(L::ADF_LAMP, C::adf_lamp<0>, C::adf_lamp<1>),
    gauge::needle(L::RANGE_KNOB, L::RANGE_KNOB_SCALE, C::knob<rangeb>),
    gauge::slider(L::NAV_AID_LAMP, nav_aid_lamp<0>, nav_aid_lamp<1>),
};

// ---- Mouse actions --------------------------------------------------------------------------

// Up while the mode is at most arc (1); a negative mode counts as above every limit.
void mode_up() {
    if (C::panel_shown()) gauge::click_if_changed(C::step_cell_up(C::mfdmode, 2));
}
void range_up() {
    if (C::panel_shown()) gauge::click_if_changed(C::step_cell_up(rangeb, 6));
}
void range_down() {
    if (C::panel_shown()) gauge::click_if_changed(C::step_cell_down(rangeb, 1));
}
void press_nav_aid() { gauge::toggle_cell(navaidb); }

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::MODE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<mode_up>),
    gauge::click_box(L::MODE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<C::mode_down>),
    gauge::click_box(L::RANGE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<range_up>),
    gauge::click_box(L::RANGE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<range_down>),
    gauge::click_box(L::NAV_AID_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_nav_aid>),
    gauge::click_box(L::ADF_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<C::press_adf>));

}  // namespace

GAUGE_MODULE("ryxhsisetglass", bindings, C::lookups, elements, clicks, pre_update, first_draw);
