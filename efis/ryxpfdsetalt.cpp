// PFD setting panel without the COMPACT button: the DH knob sets the decision height of the primary
// flight display and the TEST button runs the EFIS test.
//
// Cells read:    dh, leftlights, efistest
// Cells written: dh (DH knob), efistest (TEST and the end of the test)
// Tokens:        ELECTRICAL_SUPPLY, TICK; elements' own records: none
// Key events:    none
// Sounds:        none
#include "elements.h"
#include "module.h"
#include "pfd_setting.h"
#include "ryxpfdsetalt_layout.h"

namespace {

namespace L = ryxpfdsetalt_layout;
namespace P = pfd_setting;

gauge::Binding* const bindings[] = {&P::dh, &P::leftlights, &P::efistest};

gauge::Element elements[] = {
    gauge::static_image(L::BACKGROUND),
    P::lit_legends(L::LIT_LEGENDS),
};

GAUGE_CLICK_MAP(clicks, P::DH_UP_BOX, P::DH_DOWN_BOX, P::DH_RESET_BOX, P::TEST_BOX);

}  // namespace

GAUGE_MODULE("ryxpfdsetalt", bindings, P::lookups, elements, clicks, P::pre_update, P::first_draw);
