// The stand-in sound library of the Windows form: a real GaugeSound.dll, which a gauge finds with
// LoadLibraryA and binds with GetProcAddress as it would the simulator's. It plays nothing: every
// request goes to the entry points the host attached, and is dropped while the host has none.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>

namespace {

using Resolver = FARPROC (*)(const char* entry_name);
using PlayEntry = int32_t (*)(const char* wave_path, const char* sound_name, int32_t loop);
using StopEntry = int32_t (*)(const char* sound_name);

Resolver host_entries = nullptr;

template <typename Entry>
Entry host_entry(const char* name) {
    return host_entries ? reinterpret_cast<Entry>(host_entries(name)) : nullptr;
}

}  // namespace

extern "C" {

__declspec(dllexport) void HostAttach(Resolver resolve) { host_entries = resolve; }

__declspec(dllexport) int32_t GaugePlaySound(const char* wave_path, const char* sound_name, int32_t loop) {
    PlayEntry play = host_entry<PlayEntry>("GaugePlaySound");
    return play ? play(wave_path, sound_name, loop) : 0;
}

__declspec(dllexport) int32_t GaugeStopSound(const char* sound_name) {
    StopEntry stop = host_entry<StopEntry>("GaugeStopSound");
    return stop ? stop(sound_name) : 0;
}
}
