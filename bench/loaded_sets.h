// The sets of gauges the benchmark loads into one host, and the host's state while it measures.
#pragma once

#include <string>
#include <vector>

#include "host.h"

namespace bench {

struct LoadedSet {
    std::string name;                  // "host", "all", "subsystem/engine", "panel/glass", "gauge/ryxfuel"
    std::vector<std::string> modules;  // loaded in this order; empty for a panel
    std::string panel;                 // a panel configuration file, loaded through the host's panel loader
};

// The host alone, every built module together, each subsystem, each cockpit's panel, each gauge.
std::vector<LoadedSet> loaded_sets();
const LoadedSet& find_set(const std::string& name);

// Whether the set is among those `filter` names: parts separated by commas, each a part of a set's
// name ("subsystem/engine,panel/glass"); "" names every set.
bool named_by(const std::string& set_name, const std::string& filter);

// Loads the set and powers it as the cockpit scenarios do.
void load_and_power(host::Host& h, const LoadedSet& set);

// The busiest steady state: an overspeed that keeps the aural warnings looping and every repeat
// rectangle held, so that key events are sent at every frame.
void loop_sounds_and_hold_keys(host::Host& h);

// Frames run after loading before any figure is taken: timers and animations reach their rest.
constexpr int WARM_UP_FRAMES = 2000;

}  // namespace bench
