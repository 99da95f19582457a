// The pressurisation strip of the overhead panel: the cabin climb and the dual cabin altitude and
// differential pressure needles, the AIR COND SHUTOFF and RAM AIR switches, and the lamp test
// button and dim knob that every lamp and display of the cockpit answers. In AUTO the air
// conditioning shuts off while the engines' N2 differ by more than 15 and the cabin is nearly
// unpressurised.
//
// Cells read:    diffprss, cabinalt, cabinrate, test, dim, ohlights
// Cells written: test, dim (their clicks), airshutdown (every update)
// Tokens:        ELECTRICAL_SUPPLY, ENG2_N2, ENG1_N2; elements' own records: none
// Key events:    none
// Sounds:        click (every control)
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxpressgauges_layout.h"
#include "simvars.h"
#include "sound.h"

namespace {

namespace L = ryxpressgauges_layout;
using gauge::Element;

gauge::Binding diffprss{"diffprss"}, cabinalt{"cabinalt"}, cabinrate{"cabinrate"}, test{"test"}, dim{"dim"},
    ohlights{"ohlights"}, airshutdown{"airshutdown"};
gauge::Binding* const bindings[] = {&diffprss, &cabinalt, &cabinrate, &test, &dim, &ohlights, &airshutdown};

enum Lookup { SUPPLY, N2_ENG2, N2_ENG1 };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {N2_ENG2, simvar::ENG2_N2},
    {N2_ENG1, simvar::ENG1_N2},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

float diff_pressure;
int32_t lit, n2split;
int32_t acshutoff = 1;  // 1 AUTO, 0 OVRD; the first-draw value also before the first draw
int32_t ramair;     // 1 ON, 0 OFF

constexpr double N2_SPLIT = 15;
constexpr uint32_t SHUTOFF_PRESSURE_LIMIT = 1299;

void pre_update() {
    gauge::take_copies();
    diff_pressure = static_cast<float>(gauge::as_unsigned(diffprss.copy));
    lit = gauge::lighting_condition(lookups[SUPPLY].value, gauge::read_cell(ohlights));
    double n2_eng1 = lookups[N2_ENG1].value, n2_eng2 = lookups[N2_ENG2].value;
    n2split = (n2_eng1 - N2_SPLIT > n2_eng2 || n2_eng2 - N2_SPLIT > n2_eng1) ? 1 : 0;
    bool shut = acshutoff == 1 && n2split == 1 && gauge::as_unsigned(diffprss.copy) <= SHUTOFF_PRESSURE_LIMIT;
    gauge::write_cell(airshutdown, shut ? 1 : 0);
}

void first_draw() {
    diff_pressure = 0;
    lit = n2split = 0;
    acshutoff = 1;
    ramair = 0;
}

// ---- Elements -------------------------------------------------------------------------------

// The needles are backlit and never hidden.
double FSAPI cabin_altitude_needle(Element* e) {
    gauge::set_bright(e, lit == 1);
    return cabinalt.copy > 30000 ? 30000.0 : static_cast<double>(cabinalt.copy);
}
double FSAPI diff_pressure_needle(Element* e) {
    gauge::set_bright(e, lit == 1);
    return diff_pressure;
}
double FSAPI climb_needle(Element* e) {
    gauge::set_bright(e, lit == 1);
    int32_t rate = cabinrate.copy;
    return rate > 1500 ? 1500.0 : rate < -1500 ? -1500.0 : static_cast<double>(rate);
}

// The button and knob show their cell as the toggle reads it: any value but 0 is in, so a value
// other than 0 or 1 still picks one of the two pictures.
template <const gauge::Binding& CELL>
double FSAPI toggle_picture(Element*) { return CELL.copy != 0 ? 1.0 : 0.0; }

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::LIT_LEGENDS, 2, gauge::hiding_overlay_cb<lit, 0>),
    gauge::static_image(L::DUAL_FACE),
    gauge::icon(L::DUAL_LIT, 2, gauge::hiding_overlay_cb<lit, 0>),
    gauge::needle(L::CABIN_ALT_NEEDLE, L::CABIN_ALT_SCALE, cabin_altitude_needle),
    gauge::needle(L::DIFF_PRESS_NEEDLE, L::DIFF_PRESS_SCALE, diff_pressure_needle),
    gauge::needle(L::CLIMB_NEEDLE, L::CLIMB_SCALE, climb_needle),
    gauge::icon(L::RAM_AIR_SWITCH, 2, gauge::state_returner<ramair>),
    gauge::icon(L::SHUTOFF_SWITCH, 2, gauge::state_returner<acshutoff>),
    gauge::icon(L::TEST_BUTTON, 2, toggle_picture<test>),
    gauge::icon(L::DIM_KNOB, 2, toggle_picture<dim>),
    gauge::static_image(L::HUB_CAP),
};

// ---- Controls -------------------------------------------------------------------------------

void press_test() {
    gauge::toggle_cell(test);
    gauge::click();
}
void pull_dim() {
    gauge::toggle_cell(dim);
    gauge::click();
}
void flip_ram_air() {
    gauge::toggle(ramair);
    gauge::click();
}
void flip_shutoff() {
    gauge::toggle(acshutoff);
    gauge::click();
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::TEST_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_test>),
    gauge::click_box(L::DIM_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<pull_dim>),
    gauge::click_box(L::RAM_AIR_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<flip_ram_air>),
    gauge::click_box(L::SHUTOFF_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<flip_shutoff>));

}  // namespace

GAUGE_MODULE("ryxpressgauges", bindings, lookups, elements, clicks, pre_update, first_draw);
