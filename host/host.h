// The stand-in simulator, as the tests and the scenario runner drive it: registrar, simulator
// variables and clock, key events, the sound library, the module loader and the frame loop.
// One Host is live at a time; the services the gauges call reach it through the service table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "key_events.h"
#include "loader.h"
#include "records.h"
#include "sound.h"

namespace host {

// A module that threw out of a call into it, or changed what the load checked, named with the call.
struct ModuleFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A call into a module, for the message when it throws: a service, or the callback of an element
// or a rectangle by its number from 1.
struct ModuleCall {
    const char* what;  // "pre-update", "element", "rectangle", ...
    int number = 0;
};

constexpr int32_t TICK_TOKEN = 1;
constexpr int32_t CLOCK_SECOND_TOKEN = 5;
constexpr int TICKS_PER_SECOND = 18;

// Tokens 0 to FLAT_TOKENS - 1, the panel's range, are found by index at every lookup; any other
// token a test sets is kept aside.
constexpr int32_t FLAT_TOKENS = 1024;
inline bool is_flat_token(int32_t token) { return static_cast<uint32_t>(token) < static_cast<uint32_t>(FLAT_TOKENS); }

// The simulator variables' values by token, with the interface of a map of them: a token never
// set reads 0.
class TokenValues {
public:
    struct Entry {
        int32_t first;
        double second;
    };
    using const_iterator = const Entry*;
    TokenValues();
    void reset();  // every token back to 0, the room kept
    double& operator[](int32_t token) { return is_flat_token(token) ? flat_[token].second : slot_aside(token).second; }
    const_iterator find(int32_t token) const { return is_flat_token(token) ? &flat_[token] : find_aside(token); }
    const_iterator end() const { return nullptr; }

private:
    const_iterator find_aside(int32_t token) const;
    Entry& slot_aside(int32_t token);
    std::vector<Entry> flat_;
    std::map<int32_t, Entry> aside_;
};

// The tokens looked up at least once.
class TokenSet {
public:
    // The tokens outside the panel's range that a run may look up (a test sets a few).
    static constexpr size_t MAX_ASIDE = 4096;
    void insert(int32_t token) {
        if (is_flat_token(token)) flat_[token] = 1;
        else insert_aside(token);
    }
    std::set<int32_t> all() const;

private:
    void insert_aside(int32_t token);  // past MAX_ASIDE, the module looking it up fails
    std::vector<unsigned char> flat_ = std::vector<unsigned char>(FLAT_TOKENS, 0);  // a byte each: set at every lookup
    std::set<int32_t> aside_;
};

class Host {
public:
    // `key_events`: what each key event does to the simulator's variables.
    explicit Host(const std::vector<KeyEventRow>& key_events = PANEL_KEY_EVENTS);
    // Ends the host if end() has not: a module's fault there, which a destructor cannot throw, is
    // printed on the standard error.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* current();

    // ---- Registrar (registrar.cpp) ----
    bool is_registered(const std::string& name) const;
    void unregister(const std::string& name);  // before loading (throws after): the name's binds leave no cell
    int32_t& cell(const std::string& name);    // throws for a name outside the catalogue
    void preset(const std::string& name, int32_t value) { cell(name) = value; }
    const std::vector<std::string>& unknown_binds() const { return unknown_binds_; }
    struct BindCall {
        std::string module;
        std::string name;
        bool found;
    };
    const std::vector<BindCall>& bind_calls() const { return bind_calls_; }
    std::vector<std::string> registered_names() const;

    // ---- Simulator variables and clock (clock.cpp) ----
    void set_token(int32_t token, double value);
    double token(int32_t token) const;
    // Text variables (the active waypoint's identifier): the host keeps the characters, and a
    // lookup puts the pointer to them into the record; a text variable without text points at none.
    void set_token_text(int32_t token, const std::string& text);
    bool is_text_token(int32_t token) const;
    std::set<int32_t> tokens_looked_up() const { return looked_up_.all(); }
    void set_frames_per_tick(int frames);
    void set_tick(int64_t tick);
    void skip_ticks(int64_t ticks);  // the tick jumps over this many values
    void set_second(double second);
    void pause_clock(bool paused) { paused_ = paused; }
    double tick() const { return tick_; }
    int64_t frame() const { return frame_; }

    // ---- Key events (key_events.cpp) ----
    // The latest KEY_LOG_CAPACITY events the gauges sent, oldest first.
    static constexpr size_t KEY_LOG_CAPACITY = 4096;
    const BoundedLog<KeyEvent>& key_events() const { return keys_; }
    // Every event of the run counted by event and value, however many the log no longer keeps.
    const KeyEventCounts& key_counts() const { return key_counts_; }
    void clear_key_events() {
        keys_.clear();
        key_counts_.clear();
    }
    // What a key event changes in the simulator, applied before the next update; it takes the
    // place of the event's row in the key-event table.
    void on_key_event(uint32_t id, std::function<void(Host&, uint32_t value)> effect);
    // Off, the simulator takes the events but changes none of its variables: a gauge that waits to
    // read its change back repeats the event.
    void answer_key_events(bool on) { answers_ = on; }

    // ---- The registrar's hand-over of caution messages (handover.cpp) ----
    // On (the default), the registrar keeps the messages the caution line displaced into `cmod1` and
    // offers the last of them as `cmessage2` until the line shows it; off, `cmessage2` is left alone.
    void hand_over_messages(bool on) { handover_ = on; }

    // ---- Sound (sound.cpp) ----
    SoundLog& sound() { return sound_; }
    void remove_sound_library();  // LoadLibraryA("GaugeSound") then fails
    void remove_sound_entry(const std::string& entry);

    // ---- Modules (loader.cpp) ----
    LoadedModule& load(const std::string& path);
    // Sends every module pre-kill, closes it and lets it go, once. A module that throws from its
    // pre-kill is a ModuleFault naming the first that threw, thrown once every module is closed.
    void end();
    LoadedModule& module(const std::string& name);
    const std::vector<std::unique_ptr<LoadedModule>>& modules() const { return modules_; }
    // The named modules first, in this order, the others after them. Throws std::invalid_argument,
    // changing nothing, for a name not loaded or given twice.
    void set_order(const std::vector<std::string>& names);

    // ---- Running (frame_loop.cpp) ----
    void run_frame();
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) run_frame();
    }
    void send_service(LoadedModule& m, int32_t service);
    void click(const std::string& module, int rect);  // rect counted from 1 among the children
    // Press a rectangle: click it now, and a repeat rectangle again each frame until released.
    // Pressing a rectangle that is down already does nothing.
    void hold(const std::string& module, int rect);
    void release(const std::string& module, int rect);
    // The mouse moves into a rectangle: a rectangle whose flags include the move flag is called
    // with that flag; any other is left alone.
    void move_mouse(const std::string& module, int rect);

    // Elements and rectangles counted from 1 in chain and click-map order.
    gauge::Element& element(const std::string& module, int number);
    gauge::MouseRect& rect(const std::string& module, int number);
    std::string text(const std::string& module, int number);

    // Elements by the name of their place in the gauge's layout header (element_names.cpp).
    gauge::Element& element(const std::string& module, const std::string& place);
    int element_number(const std::string& module, const std::string& place);
    std::string text(const std::string& module, const std::string& place) {
        return text(module, element_number(module, place));
    }

    // The call into a module under way, "<gauge>: <call>", or "" between calls.
    std::string call_under_way() const;

    // Faults the host notices (a touched string guard; icon indexes: LoadedModule::icon_index_faults).
    const std::vector<std::string>& guard_faults() const { return guard_faults_; }

    // ---- Write tracking (write_tracking.cpp) ----
    // While on, each call into a module records in its cells_written the cells whose value the
    // call changed. A gauge reaches a cell only through its binds, so only the cells the module
    // bound are compared around its calls.
    void track_writes(bool on);

    // ---- Checkpoints (checkpoint.cpp) ----
    // The host's state with its loaded modules (cells, simulator variables, clock, key events,
    // mouse, faults, text buffers, write tracking), taken between calls into the modules and before
    // any sound; restore brings it back in place on the same host. The modules' own data is not in
    // it: the caller restores that before the modules are called again.
    struct Checkpoint;
    std::shared_ptr<const Checkpoint> checkpoint() const;
    void restore(const Checkpoint& saved);

    // ---- What the service entry points (services.cpp) call; each is defined with its job ----
    // The binds a run records (each gauge binds its few names once, at pre-initialize).
    static constexpr size_t MAX_BINDS = 16384;
    void bind(gauge::MODULE_VAR* var, const char* name);
    // A module went past a bound of what it may fill (sounds, binds, tokens looked up): the call
    // into it fails, naming the gauge, once it returns.
    void module_went_past(const std::string& what);
    void lookup(gauge::MODULE_VAR* var);
    void key_event(uint32_t id, uint32_t value);
    void play_sound(const char* wave, const char* name, int32_t loop);
    void stop_sound(const char* name);

private:
    void take_key_table(const std::vector<KeyEventRow>& table);
    void apply_pending_keys();
    void apply_keys(const std::vector<KeyEvent>& pending);
    void advance_clock();
    void update_elements(LoadedModule& m);
    [[noreturn]] void element_changed(const LoadedModule& m, size_t index) const;
    void check_guards(LoadedModule& m, int element_index);
    void call_rect(LoadedModule& m, int rect);
    void call_rect(LoadedModule& m, int rect, uint32_t mouse_flags);
    bool is_down(const std::string& module, int rect) const;
    template <typename Call>
    void call_module(LoadedModule& m, ModuleCall what, Call call);
    [[noreturn]] void module_threw(const LoadedModule& m, ModuleCall what) const;
    std::string call_words(ModuleCall call) const;  // "pre-update", "element 3's callback", ...
    [[noreturn]] void fail_past_bound();
    std::string past_bound_;  // what a module went past in the call under way
    int element_updating_ = 0;  // the element whose callbacks the update calls, from 1
    struct BoundCell {
        std::string name;
        int32_t* cell;
        int32_t before;  // its value when the call began
    };
    std::vector<BoundCell>& cells_bound_by(const LoadedModule* m);
    void note_bind(const std::string& name, int32_t* cell);
    void take_cell_snapshot(std::vector<BoundCell>& cells);
    void note_writes(LoadedModule& m, const std::vector<BoundCell>& cells);

    // registrar
    std::map<std::string, std::unique_ptr<int32_t>> cells_;
    std::vector<std::string> unknown_binds_;
    std::vector<BindCall> bind_calls_;
    std::string loading_;
    // simulator variables and clock
    TokenValues tokens_;
    std::map<int32_t, std::string> token_texts_;
    TokenSet looked_up_;
    int frames_per_tick_ = 1;
    int frames_into_tick_ = 0;
    int ticks_into_second_ = 0;
    double tick_ = 0;     // whole numbers from the clock; a test may set any value
    double second_ = 0;
    bool paused_ = false;
    int64_t frame_ = 0;
    // key events
    BoundedLog<KeyEvent> keys_{KEY_LOG_CAPACITY};
    KeyEventCounts key_counts_;
    std::vector<KeyEvent> pending_keys_;
    std::vector<KeyEvent> applying_keys_;  // the frame's pending events, their room kept for the next
    std::multimap<uint32_t, KeyEventRow> key_table_;
    bool answers_ = true;
    struct Door {
        double target, step;
    };
    std::map<int32_t, Door> doors_;  // the doors on their way, by token
    void start_door(const KeyEventRow& row);
    void set_altimeter(const KeyEventRow& row);
    void move_doors();
    bool handover_ = true;
    std::vector<int32_t> displaced_messages_;
    void offer_displaced_message();
    std::map<uint32_t, std::function<void(Host&, uint32_t)>> key_effects_;
    // sound, modules and the frame loop
    SoundLog sound_;
    std::vector<std::unique_ptr<LoadedModule>> modules_;
    bool ended_ = false;
    std::vector<std::pair<std::string, int>> down_;  // rectangles pressed and not released
    std::vector<std::string> guard_faults_;
    gauge::ServiceTable services_;
    // write tracking
    bool tracking_writes_ = false;
    const LoadedModule* calling_ = nullptr;  // the module in a call, whose binds are its own
    ModuleCall calling_what_{nullptr};
    std::map<const LoadedModule*, std::vector<BoundCell>> bound_cells_;  // nullptr: bound outside any call
};

// One call into a module: pre-initialize, pre-update, its element updates, pre-draw or a mouse
// callback. Whatever the module throws becomes a ModuleFault naming the gauge and the call.
template <typename Call>
void Host::call_module(LoadedModule& m, ModuleCall what, Call call) {
    struct Calling {
        Host& host;
        const LoadedModule* outer;
        ModuleCall outer_what;
        ~Calling() {
            host.calling_ = outer;
            host.calling_what_ = outer_what;
        }
    } calling{*this, calling_, calling_what_};
    calling_ = &m;
    calling_what_ = what;
    try {
        if (!tracking_writes_) {
            call();
            if (!past_bound_.empty()) fail_past_bound();
            return;
        }
        std::vector<BoundCell>& own = cells_bound_by(&m);
        std::vector<BoundCell>& unowned = cells_bound_by(nullptr);
        take_cell_snapshot(own);
        take_cell_snapshot(unowned);
        call();
        note_writes(m, own);
        note_writes(m, unowned);
        if (!past_bound_.empty()) fail_past_bound();
    } catch (...) {
        module_threw(m, what);
    }
}

}  // namespace host
