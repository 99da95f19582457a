// The stand-in simulator: registrar, simulator variables and clock, key events, the sound
// library, the module loader and the frame loop. One Host is live at a time; the services the
// gauges call reach it through the service table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "records.h"

namespace host {

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct KeyEvent {
    uint32_t id;
    uint32_t value;
    int64_t frame;
};

struct SoundRequest {
    enum Kind { OneShot, LoopStarted, LoopKept, LoopStopped, StopIgnored } kind;
    std::string wave;
    std::string name;
    int64_t frame;
};

// The sound library's side: one-shots are logged, a playing loop is not restarted, stopping a
// silent loop does nothing.
struct SoundLog {
    std::vector<SoundRequest> requests;
    std::map<std::string, std::string> playing;  // loop name -> wave
    int one_shots(const std::string& wave = "") const;
    bool is_playing(const std::string& name) const { return playing.count(name) != 0; }
};

// Text buffers of string elements, with a guard after each that must never be touched.
constexpr int TEXT_CAPACITY = 256;
constexpr int TEXT_GUARD = 32;
constexpr unsigned char GUARD_BYTE = 0xA5;

struct LoadedModule {
    std::string path;
    std::string name;
    void* handle = nullptr;
    gauge::Linkage* linkage = nullptr;
    gauge::ImportTableRecord* import_table = nullptr;
    gauge::GaugeHeader* header = nullptr;
    std::vector<gauge::Element*> elements;    // chain order, the face first
    std::vector<gauge::MouseRect*> rects;     // child rectangles in click-map order
    std::vector<std::vector<unsigned char>> text_buffers;
    std::vector<int> icon_index_faults;       // per element: updates whose picture index was out of range
    bool callback(int32_t service);
};

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* current();

    // ---- Registrar ----
    bool is_registered(const std::string& name) const;
    void unregister(const std::string& name);  // before loading: the name's binds leave no cell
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

    // ---- Simulator variables and clock ----
    void set_token(int32_t token, double value);
    double token(int32_t token) const;
    std::set<int32_t> tokens_looked_up() const { return looked_up_; }
    void set_frames_per_tick(int frames);
    void set_tick(int64_t tick);
    void skip_ticks(int64_t ticks);  // the tick jumps over this many values
    void set_second(double second);
    void pause_clock(bool paused) { paused_ = paused; }
    double tick() const { return tick_; }
    int64_t frame() const { return frame_; }

    // ---- Key events ----
    const std::vector<KeyEvent>& key_events() const { return keys_; }
    void clear_key_events() { keys_.clear(); }
    // What a key event changes in the simulator, applied before the next update.
    void on_key_event(uint32_t id, std::function<void(Host&, uint32_t value)> effect);

    // ---- Sound ----
    SoundLog& sound() { return sound_; }
    void remove_sound_library();  // LoadLibraryA("GaugeSound") then fails
    void remove_sound_entry(const std::string& entry);

    // ---- Modules ----
    LoadedModule& load(const std::string& path);
    LoadedModule& module(const std::string& name);
    const std::vector<std::unique_ptr<LoadedModule>>& modules() const { return modules_; }
    void set_order(const std::vector<std::string>& names);

    // ---- Running ----
    void run_frame();
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) run_frame();
    }
    void send_service(LoadedModule& m, int32_t service) { m.callback(service); }
    void click(const std::string& module, int rect);  // rect counted from 1 among the children
    void hold(const std::string& module, int rect);   // click now, and again each frame while held
    void release(const std::string& module, int rect);

    // Elements and rectangles counted from 1 in chain and click-map order.
    gauge::Element& element(const std::string& module, int number);
    gauge::MouseRect& rect(const std::string& module, int number);
    std::string text(const std::string& module, int number);

    // Faults the host notices (a touched string guard, an icon index outside its pictures).
    const std::vector<std::string>& guard_faults() const { return guard_faults_; }

    // Service entry points.
    void bind(gauge::MODULE_VAR* var, const char* name);
    void lookup(gauge::MODULE_VAR* var);
    void key_event(uint32_t id, uint32_t value);
    void play_sound(const char* wave, const char* name, int32_t loop);
    void stop_sound(const char* name);

private:
    void update_elements(LoadedModule& m);
    void check_guards(LoadedModule& m, int element_index);
    void advance_clock();
    void apply_pending_keys();
    void call_rect(LoadedModule& m, int rect);

    std::map<std::string, std::unique_ptr<int32_t>> cells_;
    std::vector<std::string> unknown_binds_;
    std::vector<BindCall> bind_calls_;
    std::string loading_;
    std::map<int32_t, double> tokens_;
    std::set<int32_t> looked_up_;
    int frames_per_tick_ = 1;
    int frames_into_tick_ = 0;
    int ticks_into_second_ = 0;
    double tick_ = 0;     // whole numbers from the clock; a test may set any value
    double second_ = 0;
    bool paused_ = false;
    int64_t frame_ = 0;
    std::vector<KeyEvent> keys_;
    std::vector<KeyEvent> pending_keys_;
    std::map<uint32_t, std::function<void(Host&, uint32_t)>> key_effects_;
    SoundLog sound_;
    std::vector<std::unique_ptr<LoadedModule>> modules_;
    std::vector<std::pair<std::string, int>> held_;
    std::vector<std::string> guard_faults_;
    gauge::ServiceTable services_;
};

constexpr int32_t TICK_TOKEN = 1;
constexpr int32_t CLOCK_SECOND_TOKEN = 5;
constexpr int TICKS_PER_SECOND = 18;

}  // namespace host
