// The host's state at one moment, and the host brought back to it: for a process that runs many
// inputs on one loaded panel (the fuzz driver), where loading every module for each input would
// cost more than the input. Everything comes back in place: each cell, text buffer and table
// stays where the modules' pointers and the write tracking find it.
#include <stdexcept>

#include "host.h"

namespace host {

struct Host::Checkpoint {
    struct ModuleState {
        const LoadedModule* module;
        std::vector<std::vector<unsigned char>> text_buffers;
        std::vector<int> icon_index_faults;
        std::set<std::string> cells_written;
        std::vector<DrawingFault> drawing_faults;
    };
    std::vector<ModuleState> modules;
    std::vector<std::pair<const int32_t*, int32_t>> cells;  // every cell, in the registrar's order
    std::vector<std::string> unknown_binds;
    std::vector<BindCall> bind_calls;
    TokenValues tokens;
    std::map<int32_t, std::string> token_texts;
    TokenSet looked_up;
    int frames_per_tick, frames_into_tick, ticks_into_second;
    double tick, second;
    bool paused;
    int64_t frame;
    BoundedLog<KeyEvent> keys{0};
    KeyEventCounts key_counts;
    std::vector<KeyEvent> pending_keys;
    bool answers;
    std::map<int32_t, Door> doors;
    bool handover;
    std::vector<int32_t> displaced_messages;
    std::vector<std::pair<std::string, int>> down;
    std::vector<std::string> guard_faults;
    bool tracking_writes;
    std::map<const LoadedModule*, std::vector<BoundCell>> bound_cells;

    // Each of the host's members that is kept whole, paired with its copy: one list for taking the
    // checkpoint and for restoring it.
    template <typename HostSide, typename Saved, typename Copy>
    static void pair_up(HostSide& h, Saved& c, Copy copy) {
        copy(h.unknown_binds_, c.unknown_binds);
        copy(h.bind_calls_, c.bind_calls);
        copy(h.tokens_, c.tokens);
        copy(h.token_texts_, c.token_texts);
        copy(h.looked_up_, c.looked_up);
        copy(h.frames_per_tick_, c.frames_per_tick);
        copy(h.frames_into_tick_, c.frames_into_tick);
        copy(h.ticks_into_second_, c.ticks_into_second);
        copy(h.tick_, c.tick);
        copy(h.second_, c.second);
        copy(h.paused_, c.paused);
        copy(h.frame_, c.frame);
        copy(h.keys_, c.keys);
        copy(h.key_counts_, c.key_counts);
        copy(h.pending_keys_, c.pending_keys);
        copy(h.answers_, c.answers);
        copy(h.doors_, c.doors);
        copy(h.handover_, c.handover);
        copy(h.displaced_messages_, c.displaced_messages);
        copy(h.down_, c.down);
        copy(h.guard_faults_, c.guard_faults);
        copy(h.tracking_writes_, c.tracking_writes);
        copy(h.bound_cells_, c.bound_cells);
    }
};

std::shared_ptr<const Host::Checkpoint> Host::checkpoint() const {
    // The sound log's entries are views of its own texts: it is taken only as a new log.
    if (!sound_.requests.empty() || !sound_.playing.empty() || sound_.one_shots() != 0)
        throw std::logic_error("a checkpoint is taken before any sound is played");
    if (calling_) throw std::logic_error("a checkpoint is taken between calls into the modules");
    auto c = std::make_shared<Checkpoint>();
    for (const auto& m : modules_)
        c->modules.push_back({m.get(), m->text_buffers, m->icon_index_faults, m->cells_written, m->drawing_faults});
    for (const auto& [name, cell] : cells_) c->cells.emplace_back(cell.get(), *cell);
    Checkpoint::pair_up(*this, *c, [](const auto& live, auto& saved) { saved = live; });
    return c;
}

// The modules' own data is the caller's to bring back, before the next call into them.
void Host::restore(const Checkpoint& c) {
    auto require = [](bool same) {
        if (!same) throw std::logic_error("a checkpoint is restored on the host and the modules it was taken of");
    };
    require(c.modules.size() == modules_.size() && c.cells.size() == cells_.size());
    for (size_t i = 0; i < modules_.size(); ++i) {
        LoadedModule& m = *modules_[i];
        const Checkpoint::ModuleState& saved = c.modules[i];
        require(saved.module == &m && saved.text_buffers.size() == m.text_buffers.size());
        for (size_t b = 0; b < m.text_buffers.size(); ++b)  // in place: the elements point into them
            std::copy(saved.text_buffers[b].begin(), saved.text_buffers[b].end(), m.text_buffers[b].begin());
        m.icon_index_faults = saved.icon_index_faults;
        m.cells_written = saved.cells_written;
        m.drawing_faults = saved.drawing_faults;
    }
    auto saved_cell = c.cells.begin();
    for (auto& [name, cell] : cells_) {
        require(saved_cell->first == cell.get());
        *cell = (saved_cell++)->second;
    }
    Checkpoint::pair_up(*this, c, [](auto& live, const auto& saved) { live = saved; });
    sound_.reset();
}

}  // namespace host
