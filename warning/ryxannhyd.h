// The family of the HYD & ANTI-SKID annunciator panel: the combined and the analog cockpit's panel
// are one design on the lamp panel template (lamp_panel.h). Both watch the parking brake, the
// rudder, the anti-skid and the two hydraulic pressures and show the elevator power; the combined
// panel also models the spoiler and flap fault, where the analog panel has a test-only lamp.
// Included by the one source of each variant, which binds its cells in its order and lists its
// latches and lamps.
#pragma once

#include <cstdint>

#include "elements.h"
#include "lamp_panel.h"
#include "module.h"
#include "simvars.h"

namespace {
namespace annhyd {

using gauge::Element;
using lamp_panel::is;

gauge::Binding test{"test"}, dim{"dim"}, rudderman{"rudderman"}, caution{"caution"}, askidoff{"askidoff"},
    lhydlow{"lhydlow"}, rhydlow{"rhydlow"}, bothhydlow{"bothhydlow"}, ohlights{"ohlights"};

enum Lookup { EMPTY, SUPPLY, UNUSED_883, UNUSED_884, ELEVATOR_POWER, UNUSED_61, PARKING_BRAKE };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {EMPTY, simvar::EMPTY},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_883, simvar::ENG1_ANTI_ICE},
    {UNUSED_884, simvar::ENG2_ANTI_ICE},
    {ELEVATOR_POWER, simvar::ELEVATOR_POWER},
    {UNUSED_61, simvar::INDICATED_AIRSPEED},
    {PARKING_BRAKE, simvar::PARKING_BRAKE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// A side's pressure is low on its own fault or on the fault of both.
int32_t left_low, right_low;

void take_inputs() {
    lamp_panel::take_inputs(lookups[SUPPLY], &ohlights);
    left_low = (lhydlow.copy == 1 || bothhydlow.copy == 1) ? 1 : 0;
    right_low = (rhydlow.copy == 1 || bothhydlow.copy == 1) ? 1 : 0;
}

void first_draw() {
    lamp_panel::first_draw();
    left_low = right_low = 0;
}

bool elevator_powered() { return lookups[ELEVATOR_POWER].value == 1.0; }
// Set above 16000, released below it; exactly 16000 holds the latch.
constexpr double PARKING_BRAKE_SET = 16000;
bool parking_brake_on() { return lookups[PARKING_BRAKE].value > PARKING_BRAKE_SET; }
bool parking_brake_off() { return lookups[PARKING_BRAKE].value < PARKING_BRAKE_SET; }

// ---- Latches --------------------------------------------------------------------------------

constexpr lamp_panel::Latch PARKING_BRAKE_ON = {parking_brake_on, parking_brake_off};
constexpr lamp_panel::Latch RUDDER_CONT_MANUAL = {is<rudderman, 1>, is<rudderman, 0>};
constexpr lamp_panel::Latch ANTI_SKID = {is<askidoff, 1>, is<askidoff, 0>};
constexpr lamp_panel::Latch L_HYD_PRESS_LOW = {lamp_panel::holds<left_low>, lamp_panel::gone<left_low>};
constexpr lamp_panel::Latch R_HYD_PRESS_LOW = {lamp_panel::holds<right_low>, lamp_panel::gone<right_low>};

// ---- Lamps ----------------------------------------------------------------------------------

template <lamp_panel::Fault FAULT>
constexpr Element lamp(const gauge::Place& p) { return lamp_panel::lamp<test, dim, FAULT>(p); }
constexpr Element test_only(const gauge::Place& p) { return lamp_panel::test_only<test, dim>(p); }

}  // namespace annhyd
}  // namespace
