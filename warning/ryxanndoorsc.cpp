// The combined cockpit's DOORS annunciator panel: the family's door lamps, latches and clicks
// (ryxanndoors.h); the top of its left column is a test-only blank lamp above TAIL CONE.
//
// Cells read:    test, dim, rhydpress (aft stairway click), ohlights, printer
// Cells written: caution (when a latch sets or clears)
// Tokens:        EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE (not read), ENG2_ANTI_ICE (not read),
//                ELEVATOR_POWER (not read), INDICATED_AIRSPEED (not read), FORWARD_CABIN_DOOR_OPEN,
//                AFT_STAIRWAY_OPEN, ON_GROUND; elements' own records: none
// Key events:    0x10356 aft stairway toggle, 0x10355 forward cabin door toggle (clicks, on the ground)
// Sounds:        none
#include "module.h"
#include "ryxanndoors.h"
#include "ryxanndoorsc_layout.h"

namespace {

namespace L = ryxanndoorsc_layout;
namespace D = anndoors;

gauge::Binding* const bindings[] = {&D::test, &D::dim, &D::rhydpress, &D::caution, &D::ohlights, &D::printer};

gauge::Element elements[] = {
    gauge::static_image(L::FACE),
    lamp_panel::title_glow(L::TITLE_GLOW),
    D::lamp<D::forward_door_open>(L::FWD_CABIN_DOOR),
    D::test_only(L::TEST_ONLY_RIGHT),
    D::test_only(L::TEST_ONLY_LEFT),
    D::lamp<D::stairway_moved>(L::AFT_STAIRWAY_DOOR),
    D::test_only(L::TEST_ONLY_TAIL_CONE),
    gauge::static_image(L::FWD_CARGO_PLACARD),
    gauge::static_image(L::AFT_CARGO_PLACARD),
    D::lamp<lamp_panel::is<D::printer, 1>>(L::PRINTER_MESSAGE),
};

}  // namespace

GAUGE_MODULE("ryxanndoorsc", bindings, D::lookups, elements, D::clicks, D::pre_update, D::first_draw);
