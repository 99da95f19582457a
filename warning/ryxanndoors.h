// The family of the DOORS annunciator panel: the combined and the analog cockpit's panel are one
// design on the lamp panel template (lamp_panel.h). Both follow the forward cabin door and the aft
// stairway of the simulated aircraft, raising the master caution through a latch each, repeat the
// takeoff performance printer's message, and open and close the two doors by a click on their
// lamps, on the ground only; the analog panel also shows the cabin oxygen. Included by the one
// source of each variant, which binds its cells in its order and lists its lamps.
#pragma once

#include <cstdint>

#include "elements.h"
#include "lamp_panel.h"
#include "module.h"
#include "ryxanndoors_layout.h"
#include "simvars.h"

namespace {
namespace anndoors {

using gauge::Element;

gauge::Binding test{"test"}, dim{"dim"}, rhydpress{"rhydpress"}, caution{"caution"}, ohlights{"ohlights"},
    printer{"printer"};

enum Lookup {
    EMPTY, SUPPLY, UNUSED_883, UNUSED_884, UNUSED_67, UNUSED_61, FORWARD_DOOR, AFT_STAIRWAY, ON_GROUND
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {EMPTY, simvar::EMPTY},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_883, simvar::ENG1_ANTI_ICE},
    {UNUSED_884, simvar::ENG2_ANTI_ICE},
    {UNUSED_67, simvar::ELEVATOR_POWER},
    {UNUSED_61, simvar::INDICATED_AIRSPEED},
    {FORWARD_DOOR, simvar::FORWARD_CABIN_DOOR_OPEN},
    {AFT_STAIRWAY, simvar::AFT_STAIRWAY_OPEN},
    {ON_GROUND, simvar::ON_GROUND},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr uint32_t AFT_STAIRWAY_TOGGLE = 0x10356, FORWARD_DOOR_TOGGLE = 0x10355;

// The door fractions are compared exactly: the simulator brings a door to rest at 0.0 or 1.0.
bool forward_door_open() { return lookups[FORWARD_DOOR].value == 1.0; }
bool forward_door_closed() { return lookups[FORWARD_DOOR].value == 0.0; }
bool stairway_moved() { return lookups[AFT_STAIRWAY].value > 0.0; }
bool stairway_closed() { return lookups[AFT_STAIRWAY].value == 0.0; }
bool stairway_open() { return lookups[AFT_STAIRWAY].value == 1.0; }
bool on_ground() { return lookups[ON_GROUND].value == 1.0; }

// ---- Latches --------------------------------------------------------------------------------

// The forward door latches only fully open and releases only fully closed; the stairway latches
// as soon as it moves.
constexpr lamp_panel::Latch FWD_CABIN_DOOR = {forward_door_open, forward_door_closed};
constexpr lamp_panel::Latch AFT_STAIRWAY_DOOR = {stairway_moved, stairway_closed};
constexpr lamp_panel::Latch LATCH_TABLE[] = {FWD_CABIN_DOOR, AFT_STAIRWAY_DOOR};
lamp_panel::EdgeLatches<LATCH_TABLE> latches;

int32_t stairway_click_guard;

void pre_update() {
    lamp_panel::take_inputs(lookups[SUPPLY], &ohlights);
    latches.run(caution);
}

void first_draw() {
    lamp_panel::first_draw();
    latches.reset();
    stairway_click_guard = 0;
}

// ---- Clicks ---------------------------------------------------------------------------------
// The clicks read the door and ground records as the last update left them, and send the toggle;
// the lamps follow the doors at later updates. No sound.

// Closing needs the right hydraulic system above 5 (hundreds of psi) and a fully open stairway;
// opening needs a fully closed one. A stairway on its way sends nothing.
constexpr int32_t STAIRWAY_CLOSING_PRESSURE = 5;

void aft_stairway_click() {
    gauge::ClickChain chain(stairway_click_guard);
    if (on_ground() && gauge::read_cell(rhydpress, 0) > STAIRWAY_CLOSING_PRESSURE && stairway_open()) {
        gauge::send_key_event(AFT_STAIRWAY_TOGGLE, 0);
        chain.acted();
    }
    if (on_ground() && stairway_closed() && chain.free()) gauge::send_key_event(AFT_STAIRWAY_TOGGLE, 0);
}

// At any door position: the simulator decides what a toggle does to a door on its way.
void forward_door_click() {
    if (on_ground()) gauge::send_key_event(FORWARD_DOOR_TOGGLE, 0);
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(ryxanndoors_layout::AFT_STAIRWAY_DOOR, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<aft_stairway_click>),
    gauge::click_box(ryxanndoors_layout::FWD_CABIN_DOOR, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<forward_door_click>));

// ---- Lamps ----------------------------------------------------------------------------------

template <lamp_panel::Fault FAULT>
constexpr Element lamp(const gauge::Place& p) { return lamp_panel::lamp<test, dim, FAULT>(p); }
constexpr Element test_only(const gauge::Place& p) { return lamp_panel::test_only<test, dim>(p); }

}  // namespace anndoors
}  // namespace
