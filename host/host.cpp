#include "host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "catalogue.h"
#include "win32.h"

namespace host {
namespace {

Host* live_host = nullptr;
std::set<std::string> removed_sound_entries;

void FSAPI service_bind(gauge::MODULE_VAR* var, const char* name) {
    if (live_host) live_host->bind(var, name);
}
void FSAPI service_lookup(gauge::MODULE_VAR* var) {
    if (live_host) live_host->lookup(var);
}
void FSAPI service_key_event(uint32_t id, uint32_t value) {
    if (live_host) live_host->key_event(id, value);
}

int32_t sound_play(const char* wave, const char* name, int32_t loop) {
    if (live_host) live_host->play_sound(wave, name, loop);
    return 1;
}
int32_t sound_stop(const char* name) {
    if (live_host) live_host->stop_sound(name);
    return 1;
}

FARPROC resolve_sound_entry(const char* entry) {
    if (removed_sound_entries.count(entry)) return nullptr;
    if (std::strcmp(entry, "GaugePlaySound") == 0) return reinterpret_cast<FARPROC>(&sound_play);
    if (std::strcmp(entry, "GaugeStopSound") == 0) return reinterpret_cast<FARPROC>(&sound_stop);
    return nullptr;
}

std::string base_name(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int expected_callbacks(gauge::ElementKind kind) {
    switch (kind) {
        case gauge::ElementKind::StaticImage: return 0;
        case gauge::ElementKind::Needle:
        case gauge::ElementKind::String:
        case gauge::ElementKind::Icon: return 1;
        case gauge::ElementKind::Slider:
        case gauge::ElementKind::MovingImage: return 2;
        case gauge::ElementKind::Sprite: return 3;
    }
    return -1;
}

void check_element(const LoadedModule& m, const gauge::Element& e, size_t index) {
    auto fail = [&](const std::string& why) {
        throw LoadError(m.path + ": element " + std::to_string(index + 1) + ": " + why);
    };
    int callbacks = expected_callbacks(e.kind);
    if (callbacks < 0) fail("unknown element kind " + std::to_string(static_cast<int>(e.kind)));
    if (index == 0 && e.kind != gauge::ElementKind::StaticImage) fail("the first element must be a static image");
    for (int i = 0; i < callbacks; ++i)
        if (!e.callbacks[i]) fail("callback " + std::to_string(i + 1) + " is missing");
    if (e.kind == gauge::ElementKind::Needle) {
        if (!e.calibration || e.calibration_count < 2 || e.calibration_count > 13)
            fail("a needle needs 2 to 13 calibration entries");
        double direction = e.calibration[1].value - e.calibration[0].value;
        for (int i = 1; i < e.calibration_count; ++i) {
            double step = e.calibration[i].value - e.calibration[i - 1].value;
            if (!(step * direction > 0)) fail("needle calibration values are not strictly monotonic");
        }
    }
    if (e.kind == gauge::ElementKind::Icon && e.picture_count < 1) fail("an icon needs at least one picture");
    if (e.kind == gauge::ElementKind::String && !e.font) fail("a string element needs a font");
    if (!e.failures) fail("no failure list");
}

void check_linkage(LoadedModule& m) {
    auto fail = [&](const std::string& why) { throw LoadError(m.path + ": " + why); };
    const gauge::Linkage& l = *m.linkage;
    if (l.module_id != gauge::MODULE_ID) fail("module identifier is not 0x13");
    if (l.version != gauge::MODULE_VERSION) fail("module version is not 0x0800");
    if (!l.gauges[0] || l.gauges[1]) fail("the module must hold exactly one gauge header");
    m.header = l.gauges[0];
    const gauge::GaugeHeader& h = *m.header;
    if (h.version != gauge::GAUGE_HEADER_VERSION) fail("gauge header version is not 800");
    if (!h.name || m.name != h.name) fail("gauge name differs from the module's file name");
    if (!h.callback) fail("the gauge has no callback");
    if (!h.elements || !h.elements[0] || h.elements[1]) fail("the element list must hold one root element");
    if (m.import_table->services.id != gauge::IMPORT_SERVICES_ID || m.import_table->end.id != 0)
        fail("ImportTable is not {0x0F, slot}, {0, null}");

    constexpr size_t MAX_ELEMENTS = 100;
    for (gauge::Element* e = h.elements[0]; e;) {
        if (m.elements.size() == MAX_ELEMENTS) fail("element chain longer than 100 elements or circular");
        check_element(m, *e, m.elements.size());
        m.elements.push_back(e);
        gauge::Element** next = e->next_list;
        if (next && next[0] && next[1]) fail("an element has more than one next element");
        e = next ? next[0] : nullptr;
    }

    gauge::MouseRect* r = h.mouse_rects;
    if (!r || r[0].kind != gauge::MOUSE_PARENT) fail("the click map must start with its parent rectangle");
    constexpr int MAX_RECTS = 200;
    int i = 1;
    for (; i < MAX_RECTS && r[i].kind == gauge::MOUSE_CHILD; ++i) {
        if (!r[i].callback) fail("rectangle " + std::to_string(i) + " has no callback");
        m.rects.push_back(&r[i]);
    }
    if (i >= MAX_RECTS || r[i].kind != gauge::MOUSE_END_OF_PARENT || r[i + 1].kind != gauge::MOUSE_END_OF_LIST)
        fail("the click map must end with its end-of-parent and end-of-list entries");
}

}  // namespace

int SoundLog::one_shots(const std::string& wave) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const SoundRequest& r) {
        return r.kind == SoundRequest::OneShot && (wave.empty() || r.wave == wave);
    }));
}

bool LoadedModule::callback(int32_t service) {
    if (!header || !header->callback) return false;
    header->callback(header, service, 0);
    return true;
}

Host::Host() {
    if (live_host) throw std::logic_error("only one stand-in host may be live at a time");
    live_host = this;
    for (int i = 0; i < CATALOGUE_SIZE; ++i) cells_[CATALOGUE[i].name] = std::make_unique<int32_t>(0);
    services_ = {&service_bind, &service_lookup, &service_key_event};
    removed_sound_entries.clear();
    win32_provide_library("GaugeSound", &resolve_sound_entry);
}

Host::~Host() {
    for (auto& m : modules_) m->callback(gauge::PRE_KILL);
    for (auto& m : modules_)
        if (m->handle) dlclose(m->handle);
    win32_withdraw_library("GaugeSound");
    live_host = nullptr;
}

Host* Host::current() { return live_host; }

// ---- Registrar ----

bool Host::is_registered(const std::string& name) const { return cells_.count(name) != 0; }

void Host::unregister(const std::string& name) {
    if (!find_in_catalogue(name)) throw std::invalid_argument("not a shared cockpit variable: " + name);
    cells_.erase(name);
}

int32_t& Host::cell(const std::string& name) {
    auto it = cells_.find(name);
    if (it == cells_.end()) {
        if (!find_in_catalogue(name)) throw std::invalid_argument("not a shared cockpit variable: " + name);
        throw std::invalid_argument("not registered: " + name);
    }
    return *it->second;
}

std::vector<std::string> Host::registered_names() const {
    std::vector<std::string> names;
    for (auto& [name, c] : cells_) names.push_back(name);
    return names;
}

void Host::bind(gauge::MODULE_VAR* var, const char* name) {
    if (!var) return;
    std::string n = name ? name : "";
    auto it = cells_.find(n);
    bind_calls_.push_back({loading_, n, it != cells_.end()});
    if (it != cells_.end()) {
        var->cell = it->second.get();
        return;
    }
    if (!find_in_catalogue(n)) unknown_binds_.push_back(n);
}

// ---- Simulator variables and clock ----

void Host::set_token(int32_t token, double value) {
    if (token == TICK_TOKEN) {
        tick_ = value;
        frames_into_tick_ = 0;
    } else if (token == CLOCK_SECOND_TOKEN) {
        set_second(value);
    } else {
        tokens_[token] = value;
    }
}

double Host::token(int32_t token) const {
    if (token == TICK_TOKEN) return tick_;
    if (token == CLOCK_SECOND_TOKEN) return second_;
    auto it = tokens_.find(token);
    return it == tokens_.end() ? 0.0 : it->second;
}

void Host::lookup(gauge::MODULE_VAR* var) {
    if (!var) return;
    looked_up_.insert(var->token);
    if (var->token == 0) return;  // an empty record keeps what it holds
    var->previous = var->value;
    var->value = token(var->token);
}

void Host::set_frames_per_tick(int frames) {
    if (frames < 1) throw std::invalid_argument("frames per tick must be at least 1");
    frames_per_tick_ = frames;
    frames_into_tick_ = 0;
}

void Host::set_tick(int64_t tick) {
    tick_ = static_cast<double>(tick);
    frames_into_tick_ = 0;
}

void Host::skip_ticks(int64_t ticks) { tick_ += static_cast<double>(ticks); }

// Whole seconds 0 to 59 wrap; any other value (a test's NaN or infinity) is kept as it is.
void Host::set_second(double second) {
    if (std::isfinite(second) && second == std::floor(second)) second = std::fmod(std::fmod(second, 60) + 60, 60);
    second_ = second;
    ticks_into_second_ = 0;
}

void Host::advance_clock() {
    if (paused_) return;
    if (++frames_into_tick_ < frames_per_tick_) return;
    frames_into_tick_ = 0;
    tick_ += 1;
    if (++ticks_into_second_ == TICKS_PER_SECOND) {
        ticks_into_second_ = 0;
        set_second(second_ + 1);
    }
}

// ---- Key events ----

void Host::key_event(uint32_t id, uint32_t value) {
    keys_.push_back({id, value, frame_});
    pending_keys_.push_back({id, value, frame_});
}

void Host::on_key_event(uint32_t id, std::function<void(Host&, uint32_t)> effect) { key_effects_[id] = std::move(effect); }

void Host::apply_pending_keys() {
    auto pending = std::move(pending_keys_);
    pending_keys_.clear();
    for (const KeyEvent& k : pending) {
        auto it = key_effects_.find(k.id);
        if (it != key_effects_.end()) it->second(*this, k.value);
    }
}

// ---- Sound ----

void Host::remove_sound_library() { win32_withdraw_library("GaugeSound"); }

void Host::remove_sound_entry(const std::string& entry) { removed_sound_entries.insert(entry); }

void Host::play_sound(const char* wave, const char* name, int32_t loop) {
    std::string w = wave ? wave : "";
    std::string n = name ? name : "";
    if (!loop || n.empty()) {
        sound_.requests.push_back({SoundRequest::OneShot, w, n, frame_});
        return;
    }
    bool playing = sound_.is_playing(n);
    sound_.requests.push_back({playing ? SoundRequest::LoopKept : SoundRequest::LoopStarted, w, n, frame_});
    if (!playing) sound_.playing[n] = w;
}

void Host::stop_sound(const char* name) {
    std::string n = name ? name : "";
    bool playing = sound_.is_playing(n);
    sound_.requests.push_back({playing ? SoundRequest::LoopStopped : SoundRequest::StopIgnored, "", n, frame_});
    sound_.playing.erase(n);
}

// ---- Modules ----

LoadedModule& Host::load(const std::string& path) {
    auto m = std::make_unique<LoadedModule>();
    m->path = path;
    m->name = base_name(path);
    for (auto& other : modules_)
        if (other->name == m->name) throw LoadError(path + ": a module named " + m->name + " is loaded already");
    m->handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m->handle) throw LoadError(path + ": cannot load: " + dlerror());
    m->linkage = static_cast<gauge::Linkage*>(dlsym(m->handle, "Linkage"));
    m->import_table = static_cast<gauge::ImportTableRecord*>(dlsym(m->handle, "ImportTable"));
    try {
        if (!m->linkage || !m->import_table) throw LoadError(path + ": does not export Linkage and ImportTable");
        check_linkage(*m);
    } catch (...) {
        dlclose(m->handle);
        throw;
    }
    m->import_table->services.table = &services_;
    m->icon_index_faults.assign(m->elements.size(), 0);
    m->text_buffers.resize(m->elements.size());
    for (size_t i = 0; i < m->elements.size(); ++i) {
        gauge::Element* e = m->elements[i];
        if (e->kind != gauge::ElementKind::String) continue;
        auto& buffer = m->text_buffers[i];
        buffer.assign(TEXT_CAPACITY + TEXT_GUARD, GUARD_BYTE);
        buffer[0] = 0;
        e->text = reinterpret_cast<char*>(buffer.data());
        e->text_capacity = TEXT_CAPACITY;
    }
    modules_.push_back(std::move(m));
    LoadedModule& loaded = *modules_.back();
    loading_ = loaded.name;
    loaded.callback(gauge::PRE_INITIALIZE);
    loading_.clear();
    return loaded;
}

LoadedModule& Host::module(const std::string& name) {
    for (auto& m : modules_)
        if (m->name == name) return *m;
    throw std::invalid_argument("no module named " + name + " is loaded");
}

void Host::set_order(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<LoadedModule>> ordered;
    for (const std::string& name : names) {
        auto it = std::find_if(modules_.begin(), modules_.end(), [&](auto& m) { return m && m->name == name; });
        if (it == modules_.end()) throw std::invalid_argument("no module named " + name + " is loaded");
        ordered.push_back(std::move(*it));
        modules_.erase(it);
    }
    for (auto& rest : modules_) ordered.push_back(std::move(rest));
    modules_ = std::move(ordered);
}

// ---- Running ----

void Host::check_guards(LoadedModule& m, int index) {
    auto& buffer = m.text_buffers[index];
    for (int i = TEXT_CAPACITY; i < TEXT_CAPACITY + TEXT_GUARD; ++i)
        if (buffer[i] != GUARD_BYTE) {
            guard_faults_.push_back(m.name + ": element " + std::to_string(index + 1) + " wrote past its text buffer");
            std::fill(buffer.begin() + TEXT_CAPACITY, buffer.end(), GUARD_BYTE);
            return;
        }
    if (std::find(buffer.begin(), buffer.begin() + TEXT_CAPACITY, 0) == buffer.begin() + TEXT_CAPACITY) {
        guard_faults_.push_back(m.name + ": element " + std::to_string(index + 1) + " left its text unterminated");
        buffer[TEXT_CAPACITY - 1] = 0;
    }
}

void Host::update_elements(LoadedModule& m) {
    for (size_t i = 0; i < m.elements.size(); ++i) {
        gauge::Element* e = m.elements[i];
        for (int c = 0; c < expected_callbacks(e->kind); ++c) {
            gauge::MODULE_VAR& source = e->sources[c];
            if (source.token != 0) lookup(&source);
            double result = e->callbacks[c](e);
            source.value = result;
        }
        if (e->kind == gauge::ElementKind::String) check_guards(m, static_cast<int>(i));
        if (e->kind == gauge::ElementKind::Icon) {
            double index = e->sources[0].value;
            if (!(index >= 0 && index < e->picture_count)) ++m.icon_index_faults[i];
        }
    }
}

void Host::run_frame() {
    apply_pending_keys();
    for (auto& [name, rect] : held_) call_rect(module(name), rect);
    for (auto& m : modules_) m->callback(gauge::PRE_UPDATE);
    for (auto& m : modules_) update_elements(*m);
    for (auto& m : modules_) m->callback(gauge::PRE_DRAW);
    ++frame_;
    advance_clock();
}

void Host::call_rect(LoadedModule& m, int rect) {
    if (rect < 1 || rect > static_cast<int>(m.rects.size()))
        throw std::invalid_argument(m.name + " has no rectangle " + std::to_string(rect));
    gauge::MouseRect* r = m.rects[rect - 1];
    gauge::PixPoint point = {r->x + r->width / 2, r->y + r->height / 2};
    r->callback(&point, r->mouse_flags);
}

void Host::click(const std::string& module_name, int rect) { call_rect(module(module_name), rect); }

void Host::hold(const std::string& module_name, int rect) {
    LoadedModule& m = module(module_name);
    call_rect(m, rect);
    if (m.rects[rect - 1]->mouse_flags & gauge::MOUSE_REPEAT_BIT) held_.emplace_back(module_name, rect);
}

void Host::release(const std::string& module_name, int rect) {
    held_.erase(std::remove(held_.begin(), held_.end(), std::make_pair(module_name, rect)), held_.end());
}

gauge::Element& Host::element(const std::string& module_name, int number) {
    LoadedModule& m = module(module_name);
    if (number < 1 || number > static_cast<int>(m.elements.size()))
        throw std::invalid_argument(module_name + " has no element " + std::to_string(number));
    return *m.elements[number - 1];
}

gauge::MouseRect& Host::rect(const std::string& module_name, int number) {
    LoadedModule& m = module(module_name);
    if (number < 1 || number > static_cast<int>(m.rects.size()))
        throw std::invalid_argument(module_name + " has no rectangle " + std::to_string(number));
    return *m.rects[number - 1];
}

std::string Host::text(const std::string& module_name, int number) {
    gauge::Element& e = element(module_name, number);
    return e.text ? std::string(e.text) : std::string();
}

}  // namespace host
