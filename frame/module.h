// The module frame: what every gauge module has once. A gauge source declares its bindings,
// lookups, state, pre-update and first draw, its elements and its click map, and ends with
// GAUGE_MODULE, which makes the gauge header and the exported Linkage from them.
#pragma once

#include "records.h"

namespace gauge {

// A shared cockpit variable the gauge binds by name, with this update's copy of it. After binding
// only the cell pointer is used; an access through a binding that left no cell is skipped: a read
// leaves the copy as it was, a write is dropped.
//
// Which to read: a gauge's logic and its element callbacks read `copy`, which take_copies() fills
// once per update at the step where the gauge takes its inputs; mouse callbacks, and the rules that
// read a cell at a set moment of the update (a light switch, a value another gauge has just
// written), read the cell itself with read_cell(). Every write goes straight to the cell.
struct Binding {
    const char* name;
    MODULE_VAR var;
    int32_t copy;
};

inline bool is_bound(const Binding& b) { return b.var.cell != nullptr; }

// The cell as it is now; an unbound name reads as `otherwise`.
inline int32_t read_cell(const Binding& b, int32_t otherwise = 0) { return b.var.cell ? *b.var.cell : otherwise; }
inline void write_cell(Binding& b, int32_t value) {
    if (b.var.cell) *b.var.cell = value;
}

// The named-variable snapshot: the copy of every binding of the gauge, in binding order. The frame
// gives every copy 0 at the first draw, before the gauge's own first-draw values.
void take_copies();

// The gauge's simulator-variable records: one row per record in lookup order, each naming the
// enumerator a gauge reads it by and its token, e.g.
//     enum Lookup { SUPPLY, TICK };
//     constexpr gauge::LookupRow LOOKUP_TABLE[] = {{SUPPLY, simvar::ELECTRICAL_SUPPLY}, {TICK, simvar::TICK}};
//     gauge::Lookups<LOOKUP_TABLE> lookups;          // lookups[TICK].value
// A row out of enumerator order does not compile.
struct LookupRow {
    int32_t index;
    int32_t token;
};

template <typename Row, int N>
constexpr bool rows_in_order(const Row (&rows)[N]) {
    for (int i = 0; i < N; ++i)
        if (rows[i].index != i) return false;
    return true;
}

template <const auto& TABLE>
class Lookups {
public:
    static constexpr int32_t COUNT = sizeof(TABLE) / sizeof(TABLE[0]);
    static_assert(rows_in_order(TABLE), "the lookup table's rows must follow the order of their enumerators");

    constexpr Lookups() : records{} {
        for (int32_t i = 0; i < COUNT; ++i) records[i].token = TABLE[i].token;
    }
    constexpr MODULE_VAR& operator[](int32_t index) { return records[index]; }
    constexpr const MODULE_VAR& operator[](int32_t index) const { return records[index]; }

    MODULE_VAR records[COUNT];
};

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

// The module's init and deinit entry points, which have nothing to do.
void FSAPI module_init_nothing();

// Host services, each reading the service table afresh from ImportTable; skipped while the host
// has not stored it.
void send_key_event(uint32_t event_id, uint32_t value = 0);

}  // namespace gauge

namespace gauge {
// What GAUGE_MODULE takes: arrays, the Lookups, or nullptr where a gauge has none.
template <typename T, int N>
constexpr int32_t count_of(T (&)[N]) { return N; }
constexpr int32_t count_of(decltype(nullptr)) { return 0; }
template <const auto& TABLE>
constexpr int32_t count_of(Lookups<TABLE>&) { return Lookups<TABLE>::COUNT; }

template <const auto& TABLE>
MODULE_VAR* records_of(Lookups<TABLE>& lookups) { return lookups.records; }
constexpr MODULE_VAR* records_of(decltype(nullptr)) { return nullptr; }
}  // namespace gauge

#define GAUGE_MODULE(NAME, BINDINGS, LOOKUPS, ELEMENTS, CLICKS, PRE_UPDATE, FIRST_DRAW)                   \
    namespace {                                                                                            \
    gauge::Element* gauge_root_list[2] = {&(ELEMENTS)[0], nullptr};                                        \
    gauge::GaugeHeader gauge_header = {gauge::GAUGE_HEADER_VERSION, NAME, gauge_root_list, 100, (CLICKS), \
                                       &gauge::gauge_callback, {}};                                        \
    const gauge::Definition gauge_definition = {                                                           \
        (BINDINGS), gauge::count_of(BINDINGS), gauge::records_of(LOOKUPS), gauge::count_of(LOOKUPS),       \
        (ELEMENTS), gauge::count_of(ELEMENTS), (PRE_UPDATE), (FIRST_DRAW)};                                \
    gauge::Registration gauge_registration(gauge_definition, gauge_header);                                \
    }                                                                                                      \
    gauge::Linkage Linkage = {gauge::MODULE_ID, &gauge::module_init_nothing, &gauge::module_init_nothing,  \
                              0, 0, gauge::MODULE_VERSION, {&gauge_header, nullptr}}
