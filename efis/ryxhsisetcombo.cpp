// EFIS control panel of the combined cockpit: a MODE knob that selects full rose or expanded arc
// and the ADF button with its lamp. The knob steps up only from full rose; it steps down from any
// mode another panel left, the map included.
//
// Cells read:    mfdmode, leftlights, adf, hsiset
// Cells written: mfdmode (MODE clicks), adf (ADF)
// Tokens:        ELECTRICAL_SUPPLY; elements' own records: none
// Key events:    none
// Sounds:        click (MODE steps, every ADF press)
#include "efis_control.h"
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxhsisetcombo_layout.h"
#include "sound.h"

namespace {

namespace L = ryxhsisetcombo_layout;
namespace C = efis_control;
using gauge::Element;

gauge::Binding* const bindings[] = {&C::mfdmode, &C::leftlights, &C::adf, &C::hsiset};

void pre_update() { C::take_inputs(); }

// The lit legends lie under the face: the face leaves their places clear.
Element elements[] = {
    gauge::static_image(L::BACKGROUND),
    C::lit_legends(L::LIT_LEGENDS),
    gauge::icon(L::FACE, 2, C::face),
    gauge::needle(L::MODE_KNOB, L::MODE_KNOB_SCALE, C::knob<C::mfdmode>),
    gauge::slider(L::ADF_LAMP, C::adf_lamp<0>, C::adf_lamp<1>),
};

// From full rose to expanded arc only.
void mode_up() {
    if (gauge::is_bound(C::mfdmode) && gauge::read_cell(C::mfdmode) == 0 && C::panel_shown()) {
        gauge::write_cell(C::mfdmode, 1);
        gauge::click();
    }
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::MODE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<mode_up>),
    gauge::click_box(L::MODE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE, gauge::on_click<C::mode_down>),
    gauge::click_box(L::ADF_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<C::press_adf>));

}  // namespace

GAUGE_MODULE("ryxhsisetcombo", bindings, C::lookups, elements, clicks, pre_update, C::first_draw);
