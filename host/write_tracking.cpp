// Write tracking: which gauge writes which shared cell. A gauge holds a cell only through a bind, so
// the host keeps each module's bound cells and compares just those before and after each call into
// it. Cells bound outside any call (a test calling a module directly) are compared around every call.
#include <algorithm>

#include "host.h"

namespace host {

void Host::track_writes(bool on) {
    tracking_writes_ = on;
    // A cell unregistered since its bind is no longer there to compare.
    for (auto& [module, cells] : bound_cells_)
        cells.erase(std::remove_if(cells.begin(), cells.end(),
                                   [&](const BoundCell& c) {
                                       auto it = cells_.find(c.name);
                                       return it == cells_.end() || it->second.get() != c.cell;
                                   }),
                    cells.end());
}

std::vector<Host::BoundCell>& Host::cells_bound_by(const LoadedModule* m) { return bound_cells_[m]; }

// Its value now is its value before the call: the module could not reach it until this bind.
void Host::note_bind(const std::string& name, int32_t* cell) {
    std::vector<BoundCell>& cells = cells_bound_by(calling_);
    for (const BoundCell& c : cells)
        if (c.cell == cell) return;
    cells.push_back({name, cell, *cell});
}

void Host::take_cell_snapshot(std::vector<BoundCell>& cells) {
    for (BoundCell& c : cells) c.before = *c.cell;
}

void Host::note_writes(LoadedModule& m, const std::vector<BoundCell>& cells) {
    for (const BoundCell& c : cells)
        if (*c.cell != c.before) m.cells_written.insert(c.name);
}

}  // namespace host
