// Key events: what the gauges send, and what each event the panel sends does to the simulator's
// variables. The effects take place at the start of the next frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

struct KeyEvent {
    uint32_t id;
    uint32_t value;
    int64_t frame;
};

enum class KeyEffect {
    Nothing,      // the simulator takes the event; no variable of the stand-in changes
    Toggle,       // the token goes 0 -> 1, anything else -> 0
    Set,          // the token takes the event's value
    Assign,       // the token takes the row's `step` (a hold engaged or dropped)
    Step,         // the token moves by `step`, held within [low, high] when low < high
    Wrap,         // the token moves by `step`, wrapped into [low, high) (a heading, a course)
    Scale,        // the token becomes low + value x step (a throttle lever setting the engine's EPR)
    NavWholeMhz,  // a NAV frequency in BCD less the leading 1: whole MHz by `step`, 108 to 117 round
    NavFraction,  // the same frequency's hundredths by `step`, .00 to .95 round, the MHz kept
    Door,         // a door that opens from closed (0) and closes from open (1), moving by `step` a
                  // frame until it rests at exactly 0 or 1; an event while it moves turns it back
    AltimeterSetting,  // the altimeter setting in inHg (the row's token) by `step` within [low, high],
                       // the setting in mb with it, and the indicated altitude by 1000 ft per inHg
};

// How often each event was sent with each value over the whole run, with the first and the last
// frame that sent it. The table takes its room once: a run that sends more than CAPACITY different
// pairs of event and value counts the events of the pairs past it only as lost.
class KeyEventCounts {
public:
    static constexpr size_t CAPACITY = 4096;
    struct Count {
        uint32_t id = 0, value = 0;
        uint64_t times = 0;  // 0: an empty slot
        int64_t first_frame = 0, last_frame = 0;
    };
    KeyEventCounts() : slots_(2 * CAPACITY) {}
    void add(uint32_t id, uint32_t value, int64_t frame);
    const Count* find(uint32_t id, uint32_t value) const;  // null for a pair not counted
    uint64_t total() const { return total_; }              // every event, lost ones too
    uint64_t lost() const { return lost_; }
    void clear();

private:
    size_t slot_of(uint32_t id, uint32_t value) const;  // the pair's slot, or the empty one it would take
    std::vector<Count> slots_;
    size_t pairs_ = 0;
    uint64_t total_ = 0, lost_ = 0;
};

// What one event does to one token; an event may have a row for each token it changes.
struct KeyEventRow {
    uint32_t event;
    int32_t token;
    KeyEffect effect;
    double step = 0;
    double low = 0, high = 0;
};

// The events the panel's gauges send, with what they do.
extern const std::vector<KeyEventRow> PANEL_KEY_EVENTS;

// The token's value after the event.
double apply_key_effect(const KeyEventRow& row, double token_value, uint32_t event_value);

}  // namespace host
