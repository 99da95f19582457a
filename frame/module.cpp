/*
 * Runs the frame's side of a gauge module. Registration links the gauge's element chain at load
 * and records its Definition, and gauge_callback dispatches the host's services against that
 * Definition. Pre-initialize binds the sound library and the bindings by name. Pre-update
 * refreshes the lookups, then runs the gauge's logic. The first pre-draw zeroes every binding
 * copy, then runs the gauge's first-draw values.
 */
#include "module.h"

#include "sound.h"
#include "win32.h"

// The services table starts null; while it stays null, services() returns null and every host call
// is skipped.
gauge::ImportTableRecord ImportTable = {{gauge::IMPORT_SERVICES_ID, nullptr}, {0, nullptr}};

namespace gauge {
namespace {

const Definition* definition = nullptr;
// Set on the first pre-draw, so the copy reset and first_draw run only once per load.
int32_t draw_initialized = 0;
// Shared by every element as its empty failure list.
FailureRecord no_failures = {0, 0};

struct SoundBinding {
    HMODULE library;
    PlaySoundEntry play;
    StopSoundEntry stop;
};
SoundBinding sound = {nullptr, nullptr, nullptr};

ServiceTable* services() { return ImportTable.services.table; }

void pre_initialize() {
    bind_sound();
    ServiceTable* table = services();
    if (!table || !table->initialize_var_by_name) return;
    for (int32_t i = 0; i < definition->binding_count; ++i) {
        Binding* binding = definition->bindings[i];
        table->initialize_var_by_name(&binding->var, binding->name);
    }
}

void pre_update() {
    ServiceTable* table = services();
    if (table && table->lookup_var)
        for (int32_t i = 0; i < definition->lookup_count; ++i) table->lookup_var(&definition->lookups[i]);
    if (definition->pre_update) definition->pre_update();
}

void pre_draw() {
    if (draw_initialized != 0) return;
    draw_initialized = 1;
    for (int32_t i = 0; i < definition->binding_count; ++i) definition->bindings[i]->copy = 0;
    if (definition->first_draw) definition->first_draw();
}

}  // namespace

Registration::Registration(const Definition& gauge, GaugeHeader& header) {
    definition = &gauge;
    for (int32_t i = 0; i < gauge.element_count; ++i) {
        Element& element = gauge.elements[i];
        element.header = &header;
        element.previous = nullptr;
        element.failures = &no_failures;
        element.image_flags = IMAGE_FLAGS_AT_LOAD;
        // The last element gets a null next_list, ending the chain. Each other element points at a
        // two-entry list: its successor, then a null terminator. With three elements, element 0's
        // list is {&elements[1], null}.
        bool last = i + 1 == gauge.element_count;
        element.next_storage[0] = last ? nullptr : &gauge.elements[i + 1];
        element.next_storage[1] = nullptr;
        element.next_list = last ? nullptr : element.next_storage;
    }
}

void FSAPI module_init_nothing() {}

void take_copies() {
    if (!definition) return;
    for (int32_t i = 0; i < definition->binding_count; ++i) {
        Binding& binding = *definition->bindings[i];
        // An unbound binding keeps the copy it already had.
        if (binding.var.cell) binding.copy = *binding.var.cell;
    }
}

void FSAPI gauge_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (!definition) return;
    switch (service) {
        case PRE_INITIALIZE: pre_initialize(); break;
        case PRE_UPDATE: pre_update(); break;
        case PRE_DRAW: pre_draw(); break;
        case PRE_KILL: release_sound(); break;
        default: break;
    }
}

void send_key_event(uint32_t event_id, uint32_t value) {
    ServiceTable* table = services();
    if (table && table->trigger_key_event) table->trigger_key_event(event_id, value);
}

void bind_sound() {
    sound.library = LoadLibraryA("GaugeSound");
    sound.play = nullptr;
    sound.stop = nullptr;
    // If loading fails, play and stop stay null, so play_sound and stop_sound do nothing.
    if (!sound.library) return;
    sound.play = reinterpret_cast<PlaySoundEntry>(GetProcAddress(sound.library, "GaugePlaySound"));
    sound.stop = reinterpret_cast<StopSoundEntry>(GetProcAddress(sound.library, "GaugeStopSound"));
}

void release_sound() {
    if (sound.library) FreeLibrary(sound.library);
    // After the kill service, later play or stop calls do nothing.
    sound = SoundBinding{nullptr, nullptr, nullptr};
}

void play_sound(const char* wave_path, const char* sound_name, int32_t loop) {
    if (sound.play) sound.play(wave_path, sound_name, loop);
}

void stop_sound(const char* sound_name) {
    if (sound.stop) sound.stop(sound_name);
}

}  // namespace gauge
