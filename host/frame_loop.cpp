// The frame loop: pending key events, the registrar's hand-over, held repeat rectangles, every gauge's pre-update, element
// updates and pre-draw in host order, then the clock. Clicks, mouse moves and the element and rectangle lookups.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "host.h"
#include "words.h"

namespace host {

namespace {

static_assert(TEXT_GUARD % sizeof(uint64_t) == 0, "the guard is read a word at a time");
constexpr uint64_t GUARD_WORD = 0x0101010101010101ull * GUARD_BYTE;

bool guard_intact(const unsigned char* guard) {
    uint64_t differ = 0;
    for (int i = 0; i < TEXT_GUARD; i += static_cast<int>(sizeof(uint64_t))) {
        uint64_t word;
        std::memcpy(&word, guard + i, sizeof word);
        differ |= word ^ GUARD_WORD;
    }
    return differ == 0;
}

// The guard after a string's buffer untouched and the text ended within it. The buffer starts all
// zeros, so its last byte is 0 until a text reaches it: only then is its terminator looked for.
bool text_intact(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    return guard_intact(bytes + TEXT_CAPACITY) && bytes[TEXT_CAPACITY - 1] == 0;
}

}  // namespace

void Host::check_guards(LoadedModule& m, int index) {
    auto& buffer = m.text_buffers[index];
    if (!guard_intact(buffer.data() + TEXT_CAPACITY)) {
        guard_faults_.push_back(quoted_part(m.name) + ": element " + std::to_string(index + 1) + " wrote past its text buffer");
        std::fill(buffer.begin() + TEXT_CAPACITY, buffer.end(), GUARD_BYTE);
        return;
    }
    if (!std::memchr(buffer.data(), 0, TEXT_CAPACITY)) {
        guard_faults_.push_back(quoted_part(m.name) + ": element " + std::to_string(index + 1) + " left its text unterminated");
        buffer[TEXT_CAPACITY - 1] = 0;
    }
}

// What the load checked, which a call into the gauge may since have changed: the update goes by
// the load's record, and a gauge that changed it fails, named.
void Host::element_changed(const LoadedModule& m, size_t index) const {
    std::string change = changed_since_load(m, index);
    throw ModuleFault(quoted_part(m.name) + ": " + (change.empty() ? "element " + std::to_string(index + 1) + " changed since the load" : change));
}

void Host::update_elements(LoadedModule& m) {
    element_updating_ = 0;  // set only when a call fails: the loop's own path stays short
    size_t i = 0;
    try {
        for (const ElementShape& shape : m.shapes) {
            gauge::Element* e = shape.element;
            if (!as_loaded(*e, shape)) element_changed(m, i);
            for (int c = 0; c < shape.callbacks; ++c) {
                gauge::MODULE_VAR& source = e->sources[c];
                if (source.token != 0) lookup(&source);
                gauge::ElementCallback callback = e->callbacks[c];
                if (!callback) element_changed(m, i);
                source.value = callback(e);
            }
            if (shape.kind == gauge::ElementKind::String && !text_intact(shape.text)) check_guards(m, static_cast<int>(i));
            if (shape.kind == gauge::ElementKind::Icon) {
                double index = e->sources[0].value;
                if (!(index >= 0 && index < shape.picture_count)) ++m.icon_index_faults[i];
            }
            ++i;
        }
    } catch (...) {
        element_updating_ = static_cast<int>(i) + 1;
        throw;
    }
}

void Host::run_frame() {
    apply_pending_keys();
    offer_displaced_message();
    for (auto& [name, rect] : down_) {
        LoadedModule& m = module(name);
        if (m.rects[rect - 1]->mouse_flags & gauge::MOUSE_REPEAT_BIT) call_rect(m, rect);
    }
    for (auto& m : modules_) call_module(*m, {"pre-update"}, [&] { m->callback(gauge::PRE_UPDATE); });
    for (auto& m : modules_) call_module(*m, {"element"}, [&] { update_elements(*m); });
    for (auto& m : modules_) call_module(*m, {"pre-draw"}, [&] { m->callback(gauge::PRE_DRAW); });
    ++frame_;
    advance_clock();
}

void Host::send_service(LoadedModule& m, int32_t service) {
    call_module(m, {"service", service}, [&] { m.callback(service); });
}

void Host::call_rect(LoadedModule& m, int rect) {
    if (rect < 1 || rect > static_cast<int>(m.rects.size()))
        throw std::invalid_argument(quoted_part(m.name) + " has no rectangle " + std::to_string(rect));
    call_rect(m, rect, m.rects[rect - 1]->mouse_flags);
}

namespace {

// The rectangle's centre along one side, found in 64 bits and held within 32: a rectangle near
// the ends of the range has its centre past them.
int32_t centre(int32_t from, int32_t length) {
    int64_t c = static_cast<int64_t>(from) + length / 2;
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(c, INT32_MIN), INT32_MAX));
}

}  // namespace

// The point is the rectangle's centre.
void Host::call_rect(LoadedModule& m, int rect, uint32_t mouse_flags) {
    gauge::MouseRect* r = m.rects[rect - 1];
    if (!r->callback) throw ModuleFault(quoted_part(m.name) + ": rectangle " + std::to_string(rect) + " dropped its callback since the load");
    gauge::PixPoint point = {centre(r->x, r->width), centre(r->y, r->height)};
    call_module(m, {"rectangle", rect}, [&] { r->callback(&point, mouse_flags); });
}

void Host::click(const std::string& module_name, int rect) { call_rect(module(module_name), rect); }

bool Host::is_down(const std::string& module_name, int rect) const {
    return std::find(down_.begin(), down_.end(), std::make_pair(module_name, rect)) != down_.end();
}

void Host::hold(const std::string& module_name, int rect) {
    LoadedModule& m = module(module_name);
    if (is_down(module_name, rect)) return;
    call_rect(m, rect);
    down_.emplace_back(module_name, rect);
}

void Host::release(const std::string& module_name, int rect) {
    down_.erase(std::remove(down_.begin(), down_.end(), std::make_pair(module_name, rect)), down_.end());
}

void Host::move_mouse(const std::string& module_name, int number) {
    LoadedModule& m = module(module_name);
    if (rect(module_name, number).mouse_flags & gauge::MOUSE_MOVE) call_rect(m, number, gauge::MOUSE_MOVE);
}

gauge::Element& Host::element(const std::string& module_name, int number) {
    LoadedModule& m = module(module_name);
    if (number < 1 || number > static_cast<int>(m.elements.size()))
        throw std::invalid_argument(quoted_part(module_name) + " has no element " + std::to_string(number));
    return *m.elements[number - 1];
}

gauge::MouseRect& Host::rect(const std::string& module_name, int number) {
    LoadedModule& m = module(module_name);
    if (number < 1 || number > static_cast<int>(m.rects.size()))
        throw std::invalid_argument(quoted_part(module_name) + " has no rectangle " + std::to_string(number));
    return *m.rects[number - 1];
}

std::string Host::text(const std::string& module_name, int number) {
    gauge::Element& e = element(module_name, number);
    return e.text ? std::string(e.text) : std::string();
}

}  // namespace host
