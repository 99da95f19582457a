// Sound binding: the "GaugeSound" library and its two entry points, bound at pre-initialize and
// released at pre-kill. Every request is skipped while the library or the entry point is missing.
#pragma once

#include <cstdint>

namespace gauge {

using PlaySoundEntry = int32_t (*)(const char* wave_path, const char* sound_name, int32_t loop);
using StopSoundEntry = int32_t (*)(const char* sound_name);

constexpr const char* CLICK_WAV = "sound\\ryxcab\\click.wav";

void bind_sound();
void release_sound();

void play_sound(const char* wave_path, const char* sound_name, int32_t loop);
void stop_sound(const char* sound_name);

// A one-shot wave: empty name, no loop.
inline void play_once(const char* wave_path) { play_sound(wave_path, "", 0); }
// Requested at every update while its condition holds; the library keeps a playing loop playing.
inline void play_loop(const char* wave_path, const char* sound_name) { play_sound(wave_path, sound_name, 1); }

// The three click-sound policies: every press, only on a change, or none (no call at all).
inline void click(const char* wave_path = CLICK_WAV) { play_once(wave_path); }
inline void click_if_changed(bool changed, const char* wave_path = CLICK_WAV) {
    if (changed) click(wave_path);
}

}  // namespace gauge
