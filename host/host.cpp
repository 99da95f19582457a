#include "host.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "catalogue.h"
#include "services.h"
#include "words.h"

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
    try {
        end();
    } catch (const ModuleFault& e) {
        std::fprintf(stderr, "panelhost: %s\n", e.what());
    }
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

void Host::end() {
    if (ended_) return;
    ended_ = true;
    std::string fault;
    for (auto& m : modules_) {
        try {
            try {
                m->callback(gauge::PRE_KILL);
            } catch (...) {
                module_threw(*m, {"pre-kill"});
            }
        } catch (const ModuleFault& e) {
            if (fault.empty()) fault = e.what();  // every other module still ends
        }
    }
    for (auto& m : modules_) close_module(*m);
    down_.clear();
    bound_cells_.clear();
    modules_.clear();
    if (!fault.empty()) throw ModuleFault(fault);
}

void Host::module_threw(const LoadedModule& m, ModuleCall call) const {
    const std::string kind = call.what;
    std::string what = kind;
    if (kind == "element") what = "element " + std::to_string(element_updating_) + "'s callback";
    if (kind == "rectangle") what = "rectangle " + std::to_string(call.number) + "'s mouse callback";
    if (kind == "service") what = "service " + std::to_string(call.number);
    try {
        throw;
    } catch (const ModuleFault&) {
        throw;  // the host's own finding in the call, named already
    } catch (const std::exception& e) {
        throw ModuleFault(m.name + ": " + what + " threw: " + shown(e.what()));
    } catch (...) {
        throw ModuleFault(m.name + ": " + what + " threw something that is no std::exception");
    }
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
