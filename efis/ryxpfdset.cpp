// PFD setting panel: the DH knob sets the decision height of the primary flight display, the
// COMPACT button switches the displays to their compact format (its lamp lit while it is), and the
// TEST button runs the EFIS test.
//
// Cells read:    dh, compact, leftlights, efistest
// Cells written: dh (DH knob), compact (COMPACT), efistest (TEST and the end of the test)
// Tokens:        ELECTRICAL_SUPPLY, TICK; elements' own records: none
// Key events:    none
// Sounds:        click (COMPACT)
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "pfd_setting.h"
#include "ryxpfdset_layout.h"
#include "sound.h"

namespace {

namespace L = ryxpfdset_layout;
namespace P = pfd_setting;
using gauge::Element;

gauge::Binding compact{"compact"};
gauge::Binding* const bindings[] = {&P::dh, &compact, &P::leftlights, &P::efistest};

template <int SOURCE>
double FSAPI compact_lamp(Element* e) {
    gauge::set_shown(e, compact.copy == 1);
    return gauge::source_value(e, SOURCE);
}

Element elements[] = {
    gauge::static_image(L::BACKGROUND),
    P::lit_legends(L::LIT_LEGENDS),
    gauge::slider(L::COMPACT_LAMP, compact_lamp<0>, compact_lamp<1>),
};

void press_compact() {
    gauge::toggle_cell(compact);
    gauge::click();
}

GAUGE_CLICK_MAP(clicks, P::DH_UP_BOX, P::DH_DOWN_BOX, P::DH_RESET_BOX,
    gauge::click_box(L::COMPACT_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_compact>),
    P::TEST_BOX);

}  // namespace

GAUGE_MODULE("ryxpfdset", bindings, P::lookups, elements, clicks, P::pre_update, P::first_draw);
