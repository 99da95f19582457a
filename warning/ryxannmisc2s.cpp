// The second half of the miscellaneous annunciator lamp field, a panel without a title strip on the
// lamp panel template (lamp_panel.h): amber lamps of the flight controls, the APU, fire detection,
// stall warning and the GPWS, whose latches raise and lower the master caution, and the blue RUDDER
// TRAVEL UNRESTRICTED lamp, lit from below 165 kt until above 180 kt.
//
// Cells read:    test, dim, machtrim, apuoil, spoilerflap, gpwsfail, stickcancel, fireloop
// Cells written: caution (when a latch sets or clears)
// Tokens:        EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE (not read), ENG2_ANTI_ICE (not read),
//                ELEVATOR_POWER (not read), INDICATED_AIRSPEED; elements' own records: none
// Key events:    none
// Sounds:        none
#include <cstdint>

#include "elements.h"
#include "lamp_panel.h"
#include "module.h"
#include "ryxannmisc2s_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxannmisc2s_layout;
using lamp_panel::is;
using lamp_panel::Latch;

gauge::Binding test{"test"}, dim{"dim"}, machtrim{"machtrim"}, caution{"caution"}, apuoil{"apuoil"},
    spoilerflap{"spoilerflap"}, gpwsfail{"gpwsfail"}, stickcancel{"stickcancel"}, fireloop{"fireloop"};
gauge::Binding* const bindings[] = {&test,        &dim,      &machtrim,    &caution, &apuoil,
                                    &spoilerflap, &gpwsfail, &stickcancel, &fireloop};

enum Lookup { EMPTY, SUPPLY, UNUSED_883, UNUSED_884, UNUSED_67, AIRSPEED };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {EMPTY, simvar::EMPTY},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_883, simvar::ENG1_ANTI_ICE},
    {UNUSED_884, simvar::ENG2_ANTI_ICE},
    {UNUSED_67, simvar::ELEVATOR_POWER},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// ---- Rudder travel --------------------------------------------------------------------------

// Unrestricted from below 165 kt until above 180 kt; between them it keeps what it was.
constexpr double RUDDER_UNRESTRICTED_BELOW = 165.0, RUDDER_RESTRICTED_ABOVE = 180.0;
int32_t rudder_unrestricted;

void run_rudder_travel() {
    double airspeed = lookups[AIRSPEED].value;
    if (rudder_unrestricted == 0 && airspeed < RUDDER_UNRESTRICTED_BELOW) rudder_unrestricted = 1;
    if (rudder_unrestricted == 1 && airspeed > RUDDER_RESTRICTED_ABOVE) rudder_unrestricted = 0;
}

// ---- Latches --------------------------------------------------------------------------------

constexpr Latch LATCH_TABLE[] = {
    {is<machtrim, 1>, is<machtrim, 0>},        // MACH TRIM INOP
    {is<apuoil, 1>, is<apuoil, 0>},            // APU OIL PRESS LOW
    {is<spoilerflap, 1>, is<spoilerflap, 0>},  // SPEED BRAKE EXTENDED
    {is<gpwsfail, 1>, is<gpwsfail, 0>},        // GPWS FAIL
    {is<stickcancel, 1>, is<stickcancel, 0>},  // STALL IND FAILURE
    {is<fireloop, 1>, is<fireloop, 0>},        // FIRE DETECTOR LOOP
};
lamp_panel::EdgeLatches<LATCH_TABLE> latches;

void pre_update() {
    lamp_panel::take_inputs(lookups[SUPPLY], nullptr);
    run_rudder_travel();
    latches.run(caution);
}

void first_draw() {
    lamp_panel::first_draw();
    rudder_unrestricted = 0;
    latches.reset();
}

// ---- Elements -------------------------------------------------------------------------------

template <lamp_panel::Fault FAULT>
constexpr gauge::Element lamp(const gauge::Place& p) { return lamp_panel::lamp<test, dim, FAULT>(p); }
constexpr gauge::Element test_only(const gauge::Place& p) { return lamp_panel::test_only<test, dim>(p); }

gauge::Element elements[] = {
    gauge::static_image(L::FACE),
    lamp<lamp_panel::holds<rudder_unrestricted>>(L::RUDDER_TRAVEL_UNRESTRICTED),
    test_only(L::AUTO_SPOILER_DO_NOT_USE),
    lamp<is<machtrim, 1>>(L::MACH_TRIM_INOP),
    test_only(L::APU_OIL_TEMP_HIGH),
    lamp<is<apuoil, 1>>(L::APU_OIL_PRESS_LOW),
    lamp<is<fireloop, 1>>(L::FIRE_DETECTOR_LOOP),
    test_only(L::TRANSPONDER_ROW),
    lamp<is<spoilerflap, 1>>(L::SPEED_BRAKE_EXTENDED),
    lamp<is<stickcancel, 1>>(L::STALL_IND_FAILURE),
    lamp<is<gpwsfail, 1>>(L::GPWS_FAIL),
    test_only(L::AIR_COND_SUPPLY_TEMP_HI),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxannmisc2s", bindings, lookups, elements, clicks, pre_update, first_draw);
