// The module frame: what every gauge module has once. A gauge source declares its bindings,
// lookups, state, pre-update and first draw, its elements and its click map, and ends with
// GAUGE_MODULE, which makes the gauge header and the exported Linkage from them.
#pragma once

#include "records.h"

namespace gauge {

// A shared cockpit variable the gauge binds by name. After binding only the cell pointer is
// used; an access through a binding that left no cell is skipped.
struct Binding {
    const char* name;
    MODULE_VAR var;
};

inline bool is_bound(const Binding& b) { return b.var.cell != nullptr; }

// Named-variable snapshot: copy the cell once per update; an unbound name leaves the copy as it was.
inline void copy_cell(const Binding& b, int32_t& copy) {
    if (b.var.cell) copy = *b.var.cell;
}
// A direct read for the few places that read a cell rather than a copy; an unbound name reads as `otherwise`.
inline int32_t read_cell(const Binding& b, int32_t otherwise = 0) { return b.var.cell ? *b.var.cell : otherwise; }
// A write straight through the cell pointer; dropped when the name is unbound.
inline void write_cell(Binding& b, int32_t value) {
    if (b.var.cell) *b.var.cell = value;
}

// What a gauge adds to the frame.
struct Definition {
    Binding* const* bindings;  // in binding order
    int32_t binding_count;
    MODULE_VAR* lookups;  // simulator-variable records, in lookup order
    int32_t lookup_count;
    Element* elements;  // the chain in drawing order; the first is the face
    int32_t element_count;
    void (*pre_update)();  // the gauge's logic, after the lookups; may be null
    void (*first_draw)();  // initial values of the gauge's state; may be null
};

// The gauge callback: dispatches the four services and ignores every other identifier.
void FSAPI gauge_callback(GaugeHeader* header, int32_t service, uint32_t extra);

// Links the chain (next-element lists, header, failure list, image flags) when the module is loaded.
struct Registration {
    Registration(const Definition& definition, GaugeHeader& header);
};

void FSAPI module_nothing();

// Host services, each reading the service table afresh from ImportTable; skipped while the host
// has not stored it.
void send_key_event(uint32_t event_id, uint32_t value = 0);

}  // namespace gauge

template <typename T, int N>
constexpr int32_t gauge_count_of(T (&)[N]) { return N; }

#define GAUGE_MODULE(NAME, BINDINGS, LOOKUPS, ELEMENTS, CLICKS, PRE_UPDATE, FIRST_DRAW)                    \
    namespace {                                                                                             \
    gauge::Element* gauge_root_list[2] = {&(ELEMENTS)[0], nullptr};                                         \
    gauge::GaugeHeader gauge_header = {gauge::GAUGE_HEADER_VERSION, NAME, gauge_root_list, 100, (CLICKS),  \
                                       &gauge::gauge_callback, {}};                                         \
    const gauge::Definition gauge_definition = {                                                            \
        (BINDINGS), gauge_count_of_or_zero(BINDINGS), (LOOKUPS), gauge_count_of_or_zero(LOOKUPS),          \
        (ELEMENTS), gauge_count_of(ELEMENTS), (PRE_UPDATE), (FIRST_DRAW)};                                  \
    gauge::Registration gauge_registration(gauge_definition, gauge_header);                                 \
    }                                                                                                       \
    gauge::Linkage Linkage = {gauge::MODULE_ID, &gauge::module_nothing, &gauge::module_nothing, \
                                           0, 0, gauge::MODULE_VERSION, {&gauge_header, nullptr}}

template <typename T, int N>
constexpr int32_t gauge_count_of_or_zero(T (&)[N]) { return N; }
constexpr int32_t gauge_count_of_or_zero(decltype(nullptr)) { return 0; }
