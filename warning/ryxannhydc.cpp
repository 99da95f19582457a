// The combined cockpit's HYD & ANTI-SKID annunciator panel: the family's lamps and latches
// (ryxannhyd.h) with SPOILER/FLAP EXTENDED, each fault raising the master caution when it comes and
// lowering it when it clears.
//
// Cells read:    test, dim, rudderman, askidoff, lhydlow, rhydlow, bothhydlow, spoilerflap, ohlights
// Cells written: caution (when a latch sets or clears)
// Tokens:        EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE (not read), ENG2_ANTI_ICE (not read), ELEVATOR_POWER,
//                INDICATED_AIRSPEED (not read), PARKING_BRAKE; elements' own records: none
// Key events:    none
// Sounds:        none
#include "module.h"
#include "ryxannhyd.h"
#include "ryxannhydc_layout.h"

namespace {

namespace L = ryxannhydc_layout;
namespace H = annhyd;
using lamp_panel::is;

gauge::Binding spoilerflap{"spoilerflap"};
gauge::Binding* const bindings[] = {&H::test,    &H::dim,     &H::rudderman,  &H::caution,  &H::askidoff,
                                    &H::lhydlow, &H::rhydlow, &H::bothhydlow, &spoilerflap, &H::ohlights};

constexpr lamp_panel::Latch SPOILER_FLAP_EXTENDED = {is<spoilerflap, 1>, is<spoilerflap, 0>};
constexpr lamp_panel::Latch LATCH_TABLE[] = {
    H::PARKING_BRAKE_ON, H::RUDDER_CONT_MANUAL, H::ANTI_SKID, H::L_HYD_PRESS_LOW, H::R_HYD_PRESS_LOW,
    SPOILER_FLAP_EXTENDED,
};
lamp_panel::EdgeLatches<LATCH_TABLE> latches;

void pre_update() {
    H::take_inputs();
    latches.run(H::caution);
}

void first_draw() {
    H::first_draw();
    latches.reset();
}

gauge::Element elements[] = {
    gauge::static_image(L::FACE),
    lamp_panel::title_glow(L::TITLE_GLOW),
    H::lamp<H::elevator_powered>(L::ELEVATOR_PWR_ON),
    H::lamp<H::parking_brake_on>(L::PARKING_BRAKE_ON),
    H::lamp<is<H::rudderman, 1>>(L::RUDDER_CONT_MANUAL),
    H::test_only(L::TEST_ONLY_GROUP),
    H::lamp<is<H::askidoff, 1>>(L::ANTI_SKID),
    H::lamp<lamp_panel::holds<H::left_low>>(L::L_HYD_PRESS_LOW),
    H::lamp<lamp_panel::holds<H::right_low>>(L::R_HYD_PRESS_LOW),
    H::lamp<is<spoilerflap, 1>>(L::SPOILER_LAMP),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxannhydc", bindings, H::lookups, elements, clicks, pre_update, first_draw);
