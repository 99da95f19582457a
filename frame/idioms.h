// The recurring rules of the gauges, each once. A gauge says which rule an element or control
// follows and with which constants; the rule itself is here.
#pragma once

#include <cmath>
#include <cstdint>

#include "module.h"
#include "numeric.h"
#include "sound.h"
#include "text.h"

namespace gauge {

// ---- Lighting and power ---------------------------------------------------------------------

// Lit while the electrical supply is above 0 (a NaN is not) and the light switch is exactly 1.
inline int32_t lighting_condition(double supply, int32_t light_switch) {
    return (supply > 0.0 && light_switch == 1) ? 1 : 0;
}
inline int32_t power_flag(double supply) { return supply > 0.0 ? 1 : 0; }
inline int32_t display_power(double supply) { return supply > 10.0 ? 1 : 0; }

// Bus power gate: a bus copy powers its elements only while it equals 1.
inline bool bus_powered(int32_t bus_copy) { return bus_copy == 1; }
inline bool either_bus_powered(int32_t a, int32_t b) { return a == 1 || b == 1; }

// The power of an element fed by one bus, or by either of two, read from the update copies.
struct Power {
    const Binding& bus;
    const Binding& or_bus;
};
constexpr Power on(const Binding& bus) { return {bus, bus}; }
constexpr Power on_either(const Binding& bus, const Binding& or_bus) { return {bus, or_bus}; }
inline bool powered(const Power& p) { return either_bus_powered(p.bus.copy, p.or_bus.copy); }

// ---- Image flags ----------------------------------------------------------------------------

inline void set_bright(Element* e, bool bright) {
    e->image_flags = bright ? (e->image_flags | IMAGE_BRIGHT) : (e->image_flags & ~IMAGE_BRIGHT);
}
inline void set_shown(Element* e, bool shown) {
    e->image_flags = shown ? (e->image_flags & ~IMAGE_HIDDEN) : (e->image_flags | IMAGE_HIDDEN);
}
// Show-if: bright, and shown only while the condition holds.
inline void show_if(Element* e, bool condition) {
    set_bright(e, true);
    set_shown(e, condition);
}
// Brightening overlay, clearing form: bit 31 always cleared, bright only while lit.
inline void brighten_clearing(Element* e, bool lit) {
    e->image_flags &= ~IMAGE_HIGH_BIT;
    set_bright(e, lit);
}

// Value passthrough: the element's own source value, unchanged.
inline double source_value(const Element* e, int source) { return e->sources[source].value; }

// Hiding overlay: always bright, shown only while lit, stays where it is placed.
inline double hiding_overlay(Element* e, bool lit, int source) {
    show_if(e, lit);
    return source_value(e, source);
}

// ---- Ready-made callbacks for the common shapes ----------------------------------------------
// LIT is the gauge's lit flag; SOURCE the callback's own source record (0 for x, 1 for y).

template <int SOURCE>
double FSAPI passthrough(Element* e) { return source_value(e, SOURCE); }

template <const int32_t& LIT, int SOURCE>
double FSAPI hiding_overlay_cb(Element* e) { return hiding_overlay(e, LIT == 1, SOURCE); }

template <const int32_t& LIT, int SOURCE>
double FSAPI brightening_cb(Element* e) {
    set_bright(e, LIT == 1);
    return source_value(e, SOURCE);
}

template <const int32_t& LIT, int SOURCE>
double FSAPI brightening_clearing_cb(Element* e) {
    brighten_clearing(e, LIT == 1);
    return source_value(e, SOURCE);
}

// State returner: a module integer shown as a picture index or needle value.
template <const int32_t& STATE>
double FSAPI state_returner(Element*) { return static_cast<double>(STATE); }
// The same for a binding's update copy.
template <const Binding& CELL>
double FSAPI copy_returner(Element*) { return static_cast<double>(CELL.copy); }

// ---- Lamps ----------------------------------------------------------------------------------

// Lamp callback: always bright, shown while powered and (fault or lamp test); returns the picture.
inline double lamp(Element* e, bool powered, bool lit_by_fault_or_test, double picture) {
    show_if(e, powered && lit_by_fault_or_test);
    return picture;
}
// Dim picture: bright picture 0 while `dim` is 0, dim picture 1 while it is 1.
inline double dim_picture(int32_t dim_copy) { return static_cast<double>(dim_copy); }
// The engine displays store the dim picture first: picture 0 while `dim` is not 0, else 1.
inline double reversed_dim_picture(int32_t dim_copy) { return dim_copy != 0 ? 0.0 : 1.0; }

// ---- Engine figures -------------------------------------------------------------------------

// Degrees Rankine, as the simulator gives engine and oil temperatures, to degrees Celsius.
inline double rankine_to_celsius(double rankine) { return (rankine - 459.67 - 32) * 0.5555555555555556; }

// An icon's picture from a simulator state: truncated toward zero, and held within its pictures so
// that a state outside them shows the nearest one rather than nothing.
inline double picture_within(double state, int32_t pictures) {
    int32_t index = to_int(state);
    if (index < 0) return 0.0;
    if (index >= pictures) return static_cast<double>(pictures - 1);
    return static_cast<double>(index);
}

// ---- Circular dials -------------------------------------------------------------------------

// A pointer that goes round and round (the altimeter's hundreds, a bug on a full-circle scale):
// the value wrapped into [0, span) before it reaches a needle whose table covers one turn, since
// the host takes a needle table as it stands and would carry a value past its end on along the
// last segment. A value without a place on the dial (NaN, an infinity) shows 0.
inline double wrap_onto_dial(double value, double span) {
    if (!std::isfinite(value) || !(span > 0)) return 0.0;
    double v = std::fmod(value, span);
    if (v < 0) v += span;
    return v < span ? v : 0.0;  // -tiny + span rounds to span
}

// ---- Blink, drums, timers -------------------------------------------------------------------

// On while fmod(T, P) < P/2, T the tick truncated to an integer.
inline bool blink_on(double tick, int32_t period) {
    return std::fmod(static_cast<double>(to_int(tick)), static_cast<double>(period)) < period / 2.0;
}

inline double power_of_ten(int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= 10.0;
    return p;
}
// Drum digit k (0 units, 1 tens, ...) of v: fmod((v - fmod(v, 10^k)) / 10^k, 10), from
// p = 10^k and below = fmod(v, p).
inline double drum_digit_of(double v, double p, double below) { return std::fmod((v - below) / p, 10.0); }
inline double drum_digit(double v, int k) {
    double p = power_of_ten(k);
    return drum_digit_of(v, p, std::fmod(v, p));
}
// The units drum keeps its fraction.
inline double units_drum(double v) { return std::fmod(v, 10.0); }
// The roll fraction of roll window W: min(fmod(v, W) / W, 0.99).
inline double roll_fraction(double v, double window) {
    double f = std::fmod(v, window) / window;
    return f < 0.99 ? f : 0.99;
}
// A rolling drum (k >= 1) turns during the last W units of each decade.
inline double rolling_digit(double v, int k, double window) {
    double p = power_of_ten(k);
    double below = std::fmod(v, p);
    double digit = drum_digit_of(v, p, below);
    if (below > p - window) digit += roll_fraction(v, window);
    return digit;
}

// Tick deadline timer: set to trunc(tick + N); it expires only when the tick equals it exactly.
inline int32_t deadline_after(double tick, double ticks) { return to_int(tick + ticks); }
inline bool tick_reached(double tick, int32_t deadline) { return tick == static_cast<double>(deadline); }

// Clock-second timer: a target second, trunc(second + N), idle at -5 (a second the clock never
// shows). At every update the gauge moves a target past 59 into the next minute, 60 becoming 0.
constexpr int32_t IDLE_SECOND = -5;
inline int32_t wrapped_second(int32_t target) { return target > 59 ? target - 60 : target; }
inline bool second_reached(double second, int32_t target) { return second == static_cast<double>(target); }

// ---- Station-code bit tap -------------------------------------------------------------------

// One bit of a station code in 0..255, taken by successive subtraction from 128 downward.
inline int32_t station_bit(double code, int bit) {
    int32_t remainder = to_int(code);
    for (int32_t weight = 128; weight > (1 << bit); weight /= 2)
        if (remainder >= weight) remainder -= weight;
    return remainder >= (1 << bit) ? 1 : 0;
}
// The bit tap element: always hidden; stores the bit for other elements and prints it.
inline double bit_tap(Element* e, int bit, int32_t& store) {
    set_shown(e, false);
    store = station_bit(source_value(e, 0), bit);
    return print_state(e, store);
}

// ---- Step animation -------------------------------------------------------------------------

// The element's own last result moved by one toward its limit under its condition.
inline double step_animation(const Element* e, int source, int direction, double low, double high) {
    double v = source_value(e, source);
    if (direction > 0 && v + 1.0 <= high) return v + 1.0;
    if (direction < 0 && v - 1.0 >= low) return v - 1.0;
    return v;
}

// ---- String windows -------------------------------------------------------------------------

// Bright, shown by its condition, the value formatted with the window's format; returns 0.
inline double string_window(Element* e, bool shown, const char* format, double value) {
    show_if(e, shown);
    return format_text(e, format, value);
}

// ---- Mouse patterns -------------------------------------------------------------------------

// Toggle switch: 1 from 0, 0 from anything else.
inline void toggle(int32_t& x) { x = (x == 0) ? 1 : 0; }
inline void toggle_cell(Binding& b) {
    if (b.var.cell) toggle(*b.var.cell);
}

// Bounded steps, no wrap-around; each returns whether the value changed.
inline bool step_up(int32_t& x, int32_t maximum) {
    if (x >= maximum) return false;
    ++x;
    return true;
}
inline bool step_down(int32_t& x, int32_t minimum) {
    if (x <= minimum) return false;
    --x;
    return true;
}
// Limits compared as unsigned: a negative value counts as above every maximum.
inline bool step_up_unsigned(int32_t& x, uint32_t maximum) {
    if (as_unsigned(x) >= maximum) return false;
    x = wrap_add(x, 1);
    return true;
}
inline bool step_down_unsigned(int32_t& x, uint32_t minimum) {
    if (as_unsigned(x) <= minimum) return false;
    x = wrap_sub(x, 1);
    return true;
}

// Spring-loaded switch: the press sets the state and arms the deadline; the gauge's pre-update
// resets the state when the tick reaches it. Held with the repeat flag, each call re-arms it.
inline void press_spring(int32_t& state, int32_t& deadline, double tick, double ticks, int32_t pressed = 1) {
    state = pressed;
    deadline = deadline_after(tick, ticks);
}

// Knob click counter: stepped by one per click only to turn a knob picture.
inline void count_click(int32_t& counter) { counter = wrap_add(counter, 1); }

// Key-event button: the command, then the click (a button without a click calls send_key_event alone).
inline void key_button(uint32_t event_id, uint32_t value = 0) {
    send_key_event(event_id, value);
    click();
}

// Guarded click chain: the first block that acts marks the one-shot, later blocks act only while
// it is clear, and the end of the callback clears it, so one click performs one action.
class ClickChain {
public:
    explicit ClickChain(int32_t& one_shot) : one_shot_(one_shot) {}
    ~ClickChain() { one_shot_ = 0; }
    ClickChain(const ClickChain&) = delete;
    ClickChain& operator=(const ClickChain&) = delete;
    bool free() const { return one_shot_ == 0; }
    void acted() { one_shot_ = 1; }

private:
    int32_t& one_shot_;
};

}  // namespace gauge
