// Key events: what the gauges send, and what each event the panel sends does to the simulator's
// variables. The effects take place at the start of the next frame.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

struct KeyEvent {
    uint32_t id;
    uint32_t value;
    int64_t frame;
};

enum class KeyEffect {
    Nothing,  // the simulator takes the event; no variable of the stand-in changes
    Toggle,   // the token goes 0 -> 1, anything else -> 0
    Set,      // the token takes the event's value
    Step,     // the token moves by the row's step
};

struct KeyEventRow {
    uint32_t event;
    int32_t token;
    KeyEffect effect;
    double step;
};

// The events the panel's gauges send, one row each.
extern const std::vector<KeyEventRow> PANEL_KEY_EVENTS;

// The token's value after the event.
double apply_key_effect(const KeyEventRow& row, double token_value, uint32_t event_value);

}  // namespace host
