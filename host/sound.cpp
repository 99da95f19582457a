/*
 * Stands in for the GaugeSound library. provide_sound_library registers resolve_entry, which hands
 * out sound_play and sound_stop. Each entry forwards to the current host, which records the
 * request in its SoundLog. SoundLog stores each distinct text once, and its requests, loops and
 * counts all hold views of those copies. A request past a bound is refused and reported through
 * module_went_past instead of being logged.
 */
#include "sound.h"
#include "words.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "../frame/sound.h"  // the entry types the frame casts the library's entries to
#include "host.h"
#include "win32.h"

namespace host {
namespace {

// Entries the scenario has taken away. resolve_entry answers null for these until
// provide_sound_library clears the set.
std::set<std::string> removed_entries;

// Returns 1 whether or not a host is current.
int32_t sound_play(const char* wave, const char* name, int32_t loop) {
    if (Host* h = Host::current()) h->play_sound(wave, name, loop);
    return 1;
}
int32_t sound_stop(const char* name) {
    if (Host* h = Host::current()) h->stop_sound(name);
    return 1;
}

// The frame calls these through its own entry types after a cast: a call with any other type would
// be undefined.
static_assert(std::is_same_v<decltype(&sound_play), gauge::PlaySoundEntry>, "GaugePlaySound's type is the frame's");
static_assert(std::is_same_v<decltype(&sound_stop), gauge::StopSoundEntry>, "GaugeStopSound's type is the frame's");

// The resolver registered for the library: a removed or unknown entry name gets null.
FARPROC resolve_entry(const char* entry) {
    if (removed_entries.count(entry)) return nullptr;
    if (std::strcmp(entry, "GaugePlaySound") == 0) return reinterpret_cast<FARPROC>(&sound_play);
    if (std::strcmp(entry, "GaugeStopSound") == 0) return reinterpret_cast<FARPROC>(&sound_stop);
    return nullptr;
}

}  // namespace

// Clearing first puts every removed entry back before the library is offered again.
void provide_sound_library() {
    removed_entries.clear();
    win32_provide_library("GaugeSound", &resolve_entry);
}

void withdraw_sound_library() { win32_withdraw_library("GaugeSound"); }

void remove_sound_entry(const std::string& entry) { removed_entries.insert(entry); }

LoggedText PlayingLoops::at(std::string_view name) const {
    auto it = find(name);
    if (it == loops_.end()) throw std::out_of_range("no loop playing named " + quoted_part(std::string(name)));
    return it->second;
}

void PlayingLoops::start(LoggedText name, LoggedText wave) { loops_.emplace_back(name, wave); }

void PlayingLoops::erase(std::string_view name) {
    auto it = find(name);
    if (it != loops_.end()) loops_.erase(it);
}

PlayingLoops::Loops::const_iterator PlayingLoops::find(std::string_view name) const {
    return std::find_if(loops_.begin(), loops_.end(), [&](const auto& loop) { return loop.first == name; });
}

// Stores each distinct text once in texts_. std::set nodes never move, so the view placed in found
// stays valid until reset. Text already held is found even at the cap; only a new text is refused
// once MAX_TEXTS are held.
bool SoundLog::kept(const char* text, LoggedText& found) {
    auto it = texts_.find(std::string_view(text));
    if (it == texts_.end()) {
        if (texts_.size() >= MAX_TEXTS) return false;
        it = texts_.emplace(text).first;
    }
    found = LoggedText(*it);
    return true;
}

namespace {

const std::string TOO_MANY_TEXTS =
    "asks for more than " + std::to_string(SoundLog::MAX_TEXTS) + " different sound names and wave paths in one run";

}  // namespace

// An empty wave asks for the run's total, so one-shots with an empty wave path show only in that
// total. A wave never played counts 0.
int SoundLog::one_shots(const std::string& wave) const {
    if (wave.empty()) return one_shots_;
    auto it = one_shots_by_wave_.find(wave);
    return it == one_shots_by_wave_.end() ? 0 : it->second;
}

// Both texts are stored before anything is logged, so a refused text logs no request. A call
// without loop, or one with an empty name, is a one-shot: play("a.wav", "", loop=true) is logged
// OneShot.
std::string SoundLog::play(const char* wave_path, const char* sound_name, bool loop, int64_t frame) {
    LoggedText wave, name;
    if (!kept(wave_path, wave) || !kept(sound_name, name)) return TOO_MANY_TEXTS;
    if (!loop || name.view().empty()) {
        requests.push_back({SoundRequest::OneShot, wave, name, frame});
        ++one_shots_;
        ++one_shots_by_wave_[wave.view()];
        return "";
    }
    // A loop already playing under this name is logged LoopKept and keeps its first wave, even
    // when this call names another. Only a new name counts against MAX_LOOPS: with 64 playing, a
    // new name is refused, while a playing one is still kept.
    bool already = is_playing(name.view());
    if (!already && playing.size() >= MAX_LOOPS)
        return "plays more than " + std::to_string(MAX_LOOPS) + " sound loops at once";
    requests.push_back({already ? SoundRequest::LoopKept : SoundRequest::LoopStarted, wave, name, frame});
    if (!already) playing.start(name, wave);
    return "";
}

// Logs LoopStopped or StopIgnored with an empty wave. Erasing a silent loop changes nothing.
std::string SoundLog::stop(const char* sound_name, int64_t frame) {
    LoggedText name;
    if (!kept(sound_name, name)) return TOO_MANY_TEXTS;
    bool was_playing = is_playing(name.view());
    requests.push_back({was_playing ? SoundRequest::LoopStopped : SoundRequest::StopIgnored, LoggedText(), name, frame});
    playing.erase(name.view());
    return "";
}

// The requests, the loops and one_shots_by_wave_ hold views into texts_, so all of them are
// emptied together with it.
void SoundLog::reset() {
    requests.reset();
    playing = PlayingLoops();
    one_shots_by_wave_.clear();
    one_shots_ = 0;
    texts_.clear();
}

void Host::remove_sound_library() { withdraw_sound_library(); }

void Host::remove_sound_entry(const std::string& entry) { host::remove_sound_entry(entry); }

// Null pointers from the module become empty text before logging.
void Host::play_sound(const char* wave, const char* name, int32_t loop) {
    std::string refused = sound_.play(wave ? wave : "", name ? name : "", loop != 0, frame_);
    if (!refused.empty()) module_went_past(refused);
}

void Host::stop_sound(const char* name) {
    std::string refused = sound_.stop(name ? name : "", frame_);
    if (!refused.empty()) module_went_past(refused);
}

}  // namespace host
