#include "loader.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "windows/load_error.h"
#else
#include <dlfcn.h>
#endif

#include <algorithm>

#include "host.h"

namespace host {
namespace {

#if defined(_WIN32)
// By its full path: LoadLibraryA would look for a relative one along the DLL search path.
void* open_library(const std::string& path) {
    std::string windows_path = path;
    std::replace(windows_path.begin(), windows_path.end(), '/', '\\');
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(windows_path.c_str(), MAX_PATH, full, nullptr);
    return LoadLibraryA(length > 0 && length < MAX_PATH ? full : windows_path.c_str());
}
std::string open_error() { return describe_load_error(GetLastError()); }
void* library_symbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void close_library(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
void* open_library(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
std::string open_error() { return dlerror(); }
void* library_symbol(void* handle, const char* name) { return dlsym(handle, name); }
void close_library(void* handle) { dlclose(handle); }
#endif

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

void give_text_buffers(LoadedModule& m) {
    m.text_buffers.resize(m.elements.size());
    for (size_t i = 0; i < m.elements.size(); ++i) {
        gauge::Element* e = m.elements[i];
        if (e->kind != gauge::ElementKind::String) continue;
        auto& buffer = m.text_buffers[i];
        buffer.assign(TEXT_CAPACITY + TEXT_GUARD, GUARD_BYTE);
        buffer[0] = 0;
        e->text = reinterpret_cast<char*>(buffer.data());
        e->text_capacity = TEXT_CAPACITY;
    }
}

}  // namespace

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

std::vector<int> named_bitmaps(const LoadedModule& m) {
    std::vector<int> ids;
    for (const gauge::Element* e : m.elements) {
        if (e->resource_id < 1) continue;
        int pictures = e->kind == gauge::ElementKind::Icon ? e->picture_count : 1;
        for (int i = 0; i < pictures; ++i) ids.push_back(e->resource_id + i);
    }
    return ids;
}

std::string module_name(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool LoadedModule::callback(int32_t service) {
    if (!header || !header->callback) return false;
    header->callback(header, service, 0);
    return true;
}

std::unique_ptr<LoadedModule> open_module(const std::string& path, gauge::ServiceTable* services) {
    auto m = std::make_unique<LoadedModule>();
    m->path = path;
    m->name = module_name(path);
    m->handle = open_library(path);
    if (!m->handle) throw LoadError(path + ": cannot load: " + open_error());
    m->linkage = static_cast<gauge::Linkage*>(library_symbol(m->handle, "Linkage"));
    m->import_table = static_cast<gauge::ImportTableRecord*>(library_symbol(m->handle, "ImportTable"));
    try {
        if (!m->linkage || !m->import_table) throw LoadError(path + ": does not export Linkage and ImportTable");
        check_linkage(*m);
        m->places = read_places(places_file(path));
    } catch (const LoadError&) {
        close_library(m->handle);
        throw;
    } catch (const std::exception& e) {
        close_library(m->handle);
        throw LoadError(e.what());
    }
    m->import_table->services.table = services;
    m->icon_index_faults.assign(m->elements.size(), 0);
    give_text_buffers(*m);
    return m;
}

void close_module(LoadedModule& m) {
    if (m.handle) close_library(m.handle);
    m.handle = nullptr;
}

LoadedModule& Host::load(const std::string& path) {
    std::string name = module_name(path);
    for (auto& other : modules_)
        if (other->name == name) throw LoadError(path + ": a module named " + name + " is loaded already");
    modules_.push_back(open_module(path, &services_));
    LoadedModule& loaded = *modules_.back();
    loading_ = loaded.name;
    call_module(loaded, [&] { loaded.callback(gauge::PRE_INITIALIZE); });
    loading_.clear();
    return loaded;
}

LoadedModule& Host::module(const std::string& name) {
    for (auto& m : modules_)
        if (m->name == name) return *m;
    throw std::invalid_argument("no module named " + name + " is loaded");
}

void Host::set_order(const std::vector<std::string>& names) {
    std::set<std::string> named;
    for (const std::string& name : names) {
        if (!named.insert(name).second) throw std::invalid_argument("order names " + name + " twice");
        module(name);
    }
    std::vector<std::unique_ptr<LoadedModule>> ordered;
    for (const std::string& name : names) {
        auto it = std::find_if(modules_.begin(), modules_.end(), [&](auto& m) { return m && m->name == name; });
        ordered.push_back(std::move(*it));
    }
    for (auto& rest : modules_)
        if (rest) ordered.push_back(std::move(rest));
    modules_ = std::move(ordered);
}

}  // namespace host
