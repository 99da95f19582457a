// The stand-in "GaugeSound" library: what the gauges asked it to play and which loops are playing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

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
    void play(const std::string& wave, const std::string& name, bool loop, int64_t frame);
    void stop(const std::string& name, int64_t frame);
};

// The library as LoadLibraryA("GaugeSound") finds it, with every entry back in place.
void provide_sound_library();
void withdraw_sound_library();
// GetProcAddress then fails for this entry.
void remove_sound_entry(const std::string& entry);

}  // namespace host
