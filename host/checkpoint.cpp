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
    c->unknown_binds = unknown_binds_;
    c->bind_calls = bind_calls_;
    c->tokens = tokens_;
    c->token_texts = token_texts_;
    c->looked_up = looked_up_;
    c->frames_per_tick = frames_per_tick_;
    c->frames_into_tick = frames_into_tick_;
    c->ticks_into_second = ticks_into_second_;
    c->tick = tick_;
    c->second = second_;
    c->paused = paused_;
    c->frame = frame_;
    c->keys = keys_;
    c->key_counts = key_counts_;
    c->pending_keys = pending_keys_;
    c->answers = answers_;
    c->doors = doors_;
    c->handover = handover_;
    c->displaced_messages = displaced_messages_;
    c->down = down_;
    c->guard_faults = guard_faults_;
    c->tracking_writes = tracking_writes_;
    c->bound_cells = bound_cells_;
    return c;
}

// The modules' own data is the caller's to bring back, before the next call into them.
void Host::restore(const Checkpoint& c) {
    if (c.modules.size() != modules_.size() || c.cells.size() != cells_.size())
        throw std::logic_error("a checkpoint is restored on the host and the modules it was taken of");
    for (size_t i = 0; i < modules_.size(); ++i) {
        LoadedModule& m = *modules_[i];
        const Checkpoint::ModuleState& saved = c.modules[i];
        if (saved.module != &m || saved.text_buffers.size() != m.text_buffers.size())
            throw std::logic_error("a checkpoint is restored on the host and the modules it was taken of");
        for (size_t b = 0; b < m.text_buffers.size(); ++b)  // in place: the elements point into them
            std::copy(saved.text_buffers[b].begin(), saved.text_buffers[b].end(), m.text_buffers[b].begin());
        m.icon_index_faults = saved.icon_index_faults;
        m.cells_written = saved.cells_written;
        m.drawing_faults = saved.drawing_faults;
    }
    auto saved_cell = c.cells.begin();
    for (auto& [name, cell] : cells_) {
        if (saved_cell->first != cell.get())
            throw std::logic_error("a checkpoint is restored on the host and the modules it was taken of");
        *cell = (saved_cell++)->second;
    }
    unknown_binds_ = c.unknown_binds;
    bind_calls_ = c.bind_calls;
    tokens_ = c.tokens;
    token_texts_ = c.token_texts;
    looked_up_ = c.looked_up;
    frames_per_tick_ = c.frames_per_tick;
    frames_into_tick_ = c.frames_into_tick;
    ticks_into_second_ = c.ticks_into_second;
    tick_ = c.tick;
    second_ = c.second;
    paused_ = c.paused;
    frame_ = c.frame;
    keys_ = c.keys;
    key_counts_ = c.key_counts;
    pending_keys_ = c.pending_keys;
    answers_ = c.answers;
    doors_ = c.doors;
    handover_ = c.handover;
    displaced_messages_ = c.displaced_messages;
    sound_.reset();
    down_ = c.down;
    guard_faults_ = c.guard_faults;
    tracking_writes_ = c.tracking_writes;
    bound_cells_ = c.bound_cells;
}

}  // namespace host
