// The annunciator lamp panel: what every overhead lamp panel has once. A panel is its bindings, its
// lookups, its fault conditions and two tables built from them: the lamps of its element chain and
// the edge latches that raise and lower the master caution (or warning) request. Included by the
// one source of each panel, inside nothing (it opens its own anonymous namespace).
//
// How a panel uses it:
//   - Bind `test`, `dim` and the request cell (`caution`, `warn`) as gauge::Binding like any other
//     cell, in the panel's binding order.
//   - Pre-update: lamp_panel::take_inputs(lookups[SUPPLY], &ohlights) (nullptr on a panel without a
//     title strip), then compute the panel's combined faults from the copies, then run each latch
//     table: latches.run(caution).
//   - Faults are plain functions `bool()` reading the copies and the lookups; is<cell, value> and
//     is_not<cell, value> are ready-made ones for a copy compared with a constant, holds<state> and
//     gone<state> for a combined fault the panel keeps as 0 or 1.
//   - A latch table: constexpr lamp_panel::Latch TABLE[] = {{set, clear}, ...} in the panel's order,
//     held by lamp_panel::EdgeLatches<TABLE> latches; latches.reset() at the first draw.
//   - Elements: lamp_panel::lamp<TEST, DIM, fault>(place), test_only<TEST, DIM>(place),
//     bright_lamp<TEST, fault>(place) (always its bright picture), title_glow(place).
#pragma once

#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"

namespace {
namespace lamp_panel {

using gauge::Element;

// The electrical supply powers the lamps; the overhead light switch lights the title strip.
int32_t power;
int32_t lit;

// The copies of every binding, then the power and lit flags from the supply and the light switch as
// it is now (a panel without a title strip passes no switch and is never lit).
inline void take_inputs(const gauge::MODULE_VAR& supply, const gauge::Binding* light_switch) {
    gauge::take_copies();
    power = gauge::power_flag(supply.value);
    lit = light_switch ? gauge::lighting_condition(supply.value, gauge::read_cell(*light_switch)) : 0;
}

inline void first_draw() { power = lit = 0; }

// ---- Faults ---------------------------------------------------------------------------------

using Fault = bool (*)();

template <const gauge::Binding& CELL, int32_t VALUE>
bool is() { return CELL.copy == VALUE; }
template <const gauge::Binding& CELL, int32_t VALUE>
bool is_not() { return CELL.copy != VALUE; }
// A fault the panel computes itself (left bus or both buses, ...), held as 0 or 1.
template <const int32_t& STATE>
bool holds() { return STATE == 1; }
template <const int32_t& STATE>
bool gone() { return STATE == 0; }

// ---- Edge latches ---------------------------------------------------------------------------

// One modelled fault: its set and clear conditions exclude each other; a value that meets neither
// leaves the latch where it is.
struct Latch {
    Fault set;
    Fault clear;
};

// The latches of one request cell, run in table order: a setting latch writes 1, a clearing one 0,
// so the last latch that moves decides the cell's value for this update.
template <const auto& TABLE>
class EdgeLatches {
public:
    static constexpr int COUNT = sizeof(TABLE) / sizeof(TABLE[0]);

    void run(gauge::Binding& request) {
        for (int i = 0; i < COUNT; ++i) {
            if (state_[i] == 0 && TABLE[i].set()) {
                gauge::write_cell(request, 1);
                state_[i] = 1;
            }
            if (state_[i] == 1 && TABLE[i].clear()) {
                gauge::write_cell(request, 0);
                state_[i] = 0;
            }
        }
    }
    void reset() {
        for (int32_t& s : state_) s = 0;
    }
    int32_t operator[](int i) const { return state_[i]; }

private:
    int32_t state_[COUNT];
};

// ---- Lamps ----------------------------------------------------------------------------------

// Lit only while `test` is exactly 1.
inline bool testing(const gauge::Binding& test) { return test.copy == 1; }

// Picture 0 bright, 1 dim. Any `dim` but 0 counts as dim, as the knob's toggle reads it, so that a
// value other than 0 or 1 still picks one of the two pictures.
inline double dim_picture(const gauge::Binding& dim) { return dim.copy != 0 ? 1.0 : 0.0; }

template <const gauge::Binding& TEST, const gauge::Binding& DIM, Fault FAULT>
double FSAPI lamp_cb(Element* e) {
    return gauge::lamp(e, power == 1, FAULT() || testing(TEST), dim_picture(DIM));
}
template <const gauge::Binding& TEST, const gauge::Binding& DIM>
double FSAPI test_only_cb(Element* e) {
    return gauge::lamp(e, power == 1, testing(TEST), dim_picture(DIM));
}
// A lamp that keeps the picture its own empty source record holds, 0: always bright.
template <const gauge::Binding& TEST, Fault FAULT>
double FSAPI bright_lamp_cb(Element* e) {
    return gauge::lamp(e, power == 1, FAULT() || testing(TEST), gauge::source_value(e, 0));
}

constexpr int32_t LAMP_PICTURES = 2;

template <const gauge::Binding& TEST, const gauge::Binding& DIM, Fault FAULT>
constexpr Element lamp(const gauge::Place& p) {
    return gauge::icon(p, LAMP_PICTURES, lamp_cb<TEST, DIM, FAULT>);
}
template <const gauge::Binding& TEST, const gauge::Binding& DIM>
constexpr Element test_only(const gauge::Place& p) {
    return gauge::icon(p, LAMP_PICTURES, test_only_cb<TEST, DIM>);
}
template <const gauge::Binding& TEST, Fault FAULT>
constexpr Element bright_lamp(const gauge::Place& p) {
    return gauge::icon(p, LAMP_PICTURES, bright_lamp_cb<TEST, FAULT>);
}

// The lit copy of the title strip: always bright, shown only while lit.
constexpr Element title_glow(const gauge::Place& p) {
    return gauge::slider(p, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>);
}

}  // namespace lamp_panel
}  // namespace
