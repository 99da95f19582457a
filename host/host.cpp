#include "host.h"

#include "catalogue.h"
#include "services.h"

namespace host {
namespace {

Host* live_host = nullptr;

}  // namespace

Host::Host(const std::vector<KeyEventRow>& key_events) {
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
}

Host* Host::current() { return live_host; }

TokenValues::TokenValues() : flat_(FLAT_TOKENS) {
    for (int32_t t = 0; t < FLAT_TOKENS; ++t) flat_[t] = {t, 0.0};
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
