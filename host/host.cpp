#include "host.h"

#include <optional>

#include "catalogue.h"
#include "services.h"

namespace host {
namespace {

Host* live_host = nullptr;

// The largest tables of the last host, reset and kept for the next: a run of many short scenarios
// (a fuzzer's) would otherwise map, clear and unmap them afresh for each.
struct SpareTables {
    std::optional<TokenValues> tokens;
    std::optional<BoundedLog<KeyEvent>> key_log;
    std::optional<KeyEventCounts> key_counts;
    std::optional<BoundedLog<SoundRequest>> sound_log;
};
SpareTables spare;

template <typename T, typename... New>
T spare_or_new(std::optional<T>& kept, New... args) {
    if (!kept) return T(args...);
    T table = std::move(*kept);
    kept.reset();
    return table;
}

}  // namespace

Host::Host(const std::vector<KeyEventRow>& key_events)
    : tokens_(spare_or_new(spare.tokens)),
      keys_(spare_or_new(spare.key_log, KEY_LOG_CAPACITY)),
      key_counts_(spare_or_new(spare.key_counts)),
      sound_(spare_or_new(spare.sound_log, SoundLog::LOG_CAPACITY)) {
    if (live_host) throw std::logic_error("only one stand-in host may be live at a time");
    take_key_table(key_events);
    live_host = this;
    for (int i = 0; i < CATALOGUE_SIZE; ++i) cells_[CATALOGUE[i].name] = std::make_unique<int32_t>(0);
    services_ = service_table();
    provide_sound_library();
}

Host::~Host() {
    for (auto& m : modules_) m->callback(gauge::PRE_KILL);
    for (auto& m : modules_) close_module(*m);
    withdraw_sound_library();
    live_host = nullptr;
    tokens_.reset();
    keys_.reset();
    key_counts_.clear();
    sound_.requests.reset();
    spare.tokens = std::move(tokens_);
    spare.key_log = std::move(keys_);
    spare.key_counts = std::move(key_counts_);
    spare.sound_log = std::move(sound_.requests);
}

Host* Host::current() { return live_host; }

TokenValues::TokenValues() : flat_(FLAT_TOKENS) { reset(); }

void TokenValues::reset() {
    for (int32_t t = 0; t < FLAT_TOKENS; ++t) flat_[t] = {t, 0.0};
    aside_.clear();
}

TokenValues::const_iterator TokenValues::find_aside(int32_t token) const {
    auto it = aside_.find(token);
    return it == aside_.end() ? end() : &it->second;
}

TokenValues::Entry& TokenValues::slot_aside(int32_t token) { return aside_.try_emplace(token, Entry{token, 0.0}).first->second; }

std::set<int32_t> TokenSet::all() const {
    std::set<int32_t> tokens = aside_;
    for (int32_t t = 0; t < FLAT_TOKENS; ++t)
        if (flat_[t]) tokens.insert(t);
    return tokens;
}

}  // namespace host
