#include "sound.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "host.h"
#include "win32.h"

namespace host {
namespace {

std::set<std::string> removed_entries;

int32_t sound_play(const char* wave, const char* name, int32_t loop) {
    if (Host* h = Host::current()) h->play_sound(wave, name, loop);
    return 1;
}
int32_t sound_stop(const char* name) {
    if (Host* h = Host::current()) h->stop_sound(name);
    return 1;
}

FARPROC resolve_entry(const char* entry) {
    if (removed_entries.count(entry)) return nullptr;
    if (std::strcmp(entry, "GaugePlaySound") == 0) return reinterpret_cast<FARPROC>(&sound_play);
    if (std::strcmp(entry, "GaugeStopSound") == 0) return reinterpret_cast<FARPROC>(&sound_stop);
    return nullptr;
}

}  // namespace

void provide_sound_library() {
    removed_entries.clear();
    win32_provide_library("GaugeSound", &resolve_entry);
}

void withdraw_sound_library() { win32_withdraw_library("GaugeSound"); }

void remove_sound_entry(const std::string& entry) { removed_entries.insert(entry); }

int SoundLog::one_shots(const std::string& wave) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const SoundRequest& r) {
        return r.kind == SoundRequest::OneShot && (wave.empty() || r.wave == wave);
    }));
}

void SoundLog::play(const std::string& wave, const std::string& name, bool loop, int64_t frame) {
    if (!loop || name.empty()) {
        requests.push_back({SoundRequest::OneShot, wave, name, frame});
        return;
    }
    bool already = is_playing(name);
    requests.push_back({already ? SoundRequest::LoopKept : SoundRequest::LoopStarted, wave, name, frame});
    if (!already) playing[name] = wave;
}

void SoundLog::stop(const std::string& name, int64_t frame) {
    bool was_playing = is_playing(name);
    requests.push_back({was_playing ? SoundRequest::LoopStopped : SoundRequest::StopIgnored, "", name, frame});
    playing.erase(name);
}

void Host::remove_sound_library() { withdraw_sound_library(); }

void Host::remove_sound_entry(const std::string& entry) { host::remove_sound_entry(entry); }

void Host::play_sound(const char* wave, const char* name, int32_t loop) {
    sound_.play(wave ? wave : "", name ? name : "", loop != 0, frame_);
}

void Host::stop_sound(const char* name) { sound_.stop(name ? name : "", frame_); }

}  // namespace host
