// Write tracking: which gauge writes which shared cell, found by comparing every cell before and
// after each call into a module.
#include "host.h"

namespace host {

void Host::track_writes(bool on) {
    tracking_writes_ = on;
    tracked_cells_.clear();
    if (!on) return;
    for (auto& [name, cell] : cells_) tracked_cells_.emplace_back(&name, cell.get());
    cell_snapshot_.assign(tracked_cells_.size(), 0);
}

void Host::take_cell_snapshot() {
    for (size_t i = 0; i < tracked_cells_.size(); ++i) cell_snapshot_[i] = *tracked_cells_[i].second;
}

void Host::note_writes(LoadedModule& m) {
    for (size_t i = 0; i < tracked_cells_.size(); ++i)
        if (*tracked_cells_[i].second != cell_snapshot_[i]) m.cells_written.insert(*tracked_cells_[i].first);
}

}  // namespace host
