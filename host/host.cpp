#include "host.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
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

// A module that ends the process from within a call into it (exit(), or an exception out of its
// global constructors or destructors, which cannot pass through the system's loader and so ends the
// process by std::terminate) would take the trace with it, half written, or crash the host's own
// ending. The host writes out the trace it has, names the gauge and the call in one line, and ends
// with a module fault's status.
[[noreturn]] void end_inside_module(const std::string& line) {
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "panelhost: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(2);
}

// What a module's exception says, quoted within a message's bound as every outside text is.
std::string thrown_text(const std::exception& e) {
    const char* what = e.what();
    return what ? quoted_part(what) : "a std::exception whose what() is null";
}

std::terminate_handler earlier_terminate = nullptr;

void terminated_inside_module() {
    if (const LoadedModule* m = system_loader_call.module) {
        std::string thrown = "threw something that is no std::exception";
        try {
            if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
            thrown = "ended the process (std::terminate)";
        } catch (const std::exception& e) {
            thrown = "threw: " + thrown_text(e);
        } catch (...) {
        }
        end_inside_module(quoted_part(m->name) + ": " + system_loader_call.call + " " + thrown);
    }
    if (earlier_terminate) earlier_terminate();
    std::abort();
}

void exited_inside_module() {
    std::string call;
    if (const LoadedModule* m = system_loader_call.module)
        call = quoted_part(m->name) + ": " + system_loader_call.call;
    else if (live_host)
        call = live_host->call_under_way();
    if (!call.empty()) end_inside_module(call + " called exit(), ending the process from within the gauge");
}

}  // namespace

Host::Host(const std::vector<KeyEventRow>& key_events)
    : tokens_(spare_or_new(spare.tokens)),
      keys_(spare_or_new(spare.key_log, KEY_LOG_CAPACITY)),
      key_counts_(spare_or_new(spare.key_counts)),
      sound_(spare_or_new(spare.sound_log, SoundLog::LOG_CAPACITY)) {
    if (live_host) throw std::logic_error("only one stand-in host may be live at a time");
    static const bool ending_watched = [] {
        earlier_terminate = std::set_terminate(terminated_inside_module);
        return std::atexit(exited_inside_module) == 0;
    }();
    (void)ending_watched;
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
        std::fprintf(stderr, "panelhost: %s\n", without_unseen(e.what()).c_str());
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

std::string Host::call_words(ModuleCall call) const {
    const std::string kind = call.what;
    if (kind == "element")
        return element_updating_ ? "element " + std::to_string(element_updating_) + "'s callback" : "an element's callback";
    if (kind == "rectangle") return "rectangle " + std::to_string(call.number) + "'s mouse callback";
    if (kind == "service") return "service " + std::to_string(call.number);
    return kind;
}

std::string Host::call_under_way() const {
    return calling_ ? quoted_part(calling_->name) + ": " + call_words(calling_what_) : "";
}

void Host::module_threw(const LoadedModule& m, ModuleCall call) const {
    const std::string what = call_words(call);
    try {
        throw;
    } catch (const ModuleFault&) {
        throw;  // the host's own finding in the call, named already
    } catch (const std::exception& e) {
        throw ModuleFault(quoted_part(m.name) + ": " + what + " threw: " + thrown_text(e));
    } catch (...) {
        throw ModuleFault(quoted_part(m.name) + ": " + what + " threw something that is no std::exception");
    }
}

Host* Host::current() { return live_host; }

void Host::module_went_past(const std::string& what) {
    if (!past_bound_.empty()) return;  // the first is named
    if (calling_)
        past_bound_ = call_under_way() + " " + what;
    else
        past_bound_ = (loading_.empty() ? std::string("a gauge") : quoted_part(loading_)) + ": " + what;
}

void Host::fail_past_bound() {
    std::string fault = std::move(past_bound_);
    past_bound_.clear();
    throw ModuleFault(fault);
}

void TokenSet::insert_aside(int32_t token) {
    if (aside_.size() >= MAX_ASIDE && !aside_.count(token)) {
        if (Host* h = Host::current())
            h->module_went_past("looks up more than " + std::to_string(MAX_ASIDE) + " different tokens outside 0 to " +
                                std::to_string(FLAT_TOKENS - 1));
        return;
    }
    aside_.insert(token);
}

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
