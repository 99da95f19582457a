/*
 * Builds the benchmark's named sets: the host alone, "all", each subsystem, each cockpit panel and
 * each gauge, in that order. Subsystems and gauges come from the included subsystems.inc table and
 * panels from the panel source directory. The glass cockpit scenario's power lines are read once
 * and applied to every set after it is loaded. named_by selects sets for a comma-separated filter
 * by substring.
 */
#include "loaded_sets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "panel_config.h"
#include "simvars.h"

namespace bench {
namespace {

struct Subsystem {
    const char* folder;
    const char* gauges;  // separated by spaces
};
const Subsystem SUBSYSTEMS[] = {
#include "subsystems.inc"
};

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

const char* const COCKPITS[] = {"glass", "analog", "combined"};

std::string source_path(const std::string& relative) { return std::string(PANEL_SOURCE_DIR) + "/" + relative; }

// The `token` and `cell` lines of the glass cockpit's scenario: the power every cockpit runs with.
struct PowerLine {
    bool is_token;
    std::string name;
    double value;
};
const std::vector<PowerLine>& cockpit_power() {
    // Built at the first call; if the file cannot be read the throw leaves it unbuilt, so a later
    // call tries again.
    static const std::vector<PowerLine> lines = [] {
        std::ifstream in(source_path("scenarios/cockpit-glass.scn"));
        if (!in) throw std::runtime_error("cannot read scenarios/cockpit-glass.scn");
        std::vector<PowerLine> found;
        for (std::string line; std::getline(in, line);) {
            // Text after '#' is dropped; e.g. "token 12 1 # supply" becomes a token line with name
            // "12" and value 1.
            std::vector<std::string> w = words_of(line.substr(0, line.find('#')));
            // Only lines of exactly three words starting with token or cell count; a non-numeric
            // value makes stod throw.
            if (w.size() == 3 && (w[0] == "token" || w[0] == "cell")) found.push_back({w[0] == "token", w[1], std::stod(w[2])});
        }
        return found;
    }();
    return lines;
}

constexpr double OVERSPEED_KNOTS = 360;

}  // namespace

std::vector<LoadedSet> loaded_sets() {
    std::vector<LoadedSet> sets;
    sets.push_back({"host", {}, ""});
    LoadedSet all{"all", {}, ""};
    std::vector<LoadedSet> subsystems, gauges;
    for (const Subsystem& s : SUBSYSTEMS) {
        std::vector<std::string> members = words_of(s.gauges);
        // A subsystem with no gauges gets no set, and adds nothing to "all" or the gauge sets.
        if (members.empty()) continue;
        subsystems.push_back({std::string("subsystem/") + s.folder, members, ""});
        for (const std::string& g : members) {
            all.modules.push_back(g);
            gauges.push_back({"gauge/" + g, {g}, ""});
        }
    }
    sets.push_back(all);
    sets.insert(sets.end(), subsystems.begin(), subsystems.end());
    for (const char* cockpit : COCKPITS)
        sets.push_back({std::string("panel/") + cockpit, {}, source_path(std::string("panels/") + cockpit + ".cfg")});
    sets.insert(sets.end(), gauges.begin(), gauges.end());
    return sets;
}

const LoadedSet& find_set(const std::string& name) {
    // A static copy, so the returned references stay valid for the life of the process.
    static const std::vector<LoadedSet> sets = loaded_sets();
    for (const LoadedSet& s : sets)
        if (s.name == name) return s;
    throw std::invalid_argument("no loaded set named " + name);
}

bool named_by(const std::string& set_name, const std::string& filter) {
    size_t from = 0;
    do {
        size_t comma = filter.find(',', from);
        std::string part = filter.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // An empty part is found in every name, so "" or a trailing comma names every set; e.g.
        // "engine,glass" names "subsystem/engine" and "panel/glass".
        if (set_name.find(part) != std::string::npos) return true;
        from = comma == std::string::npos ? comma : comma + 1;
    } while (from != std::string::npos);
    return false;
}

void load_and_power(host::Host& h, const LoadedSet& set) {
    // The panel is loaded before any listed modules, and power is applied after everything is
    // loaded.
    if (!set.panel.empty()) host::load_panel(h, set.panel, PANEL_MODULE_DIR);
    for (const std::string& m : set.modules) h.load(host::panel_module_path(PANEL_MODULE_DIR, m));
    for (const PowerLine& p : cockpit_power()) {
        if (p.is_token)
            h.set_token(static_cast<int32_t>(std::stol(p.name)), p.value);
        else
            h.preset(p.name, static_cast<int32_t>(p.value));
    }
}

void loop_sounds_and_hold_keys(host::Host& h) {
    h.set_token(simvar::INDICATED_AIRSPEED, OVERSPEED_KNOTS);
    for (auto& m : h.modules())
        for (size_t r = 0; r < m->rects.size(); ++r)
            if (m->rects[r]->mouse_flags & gauge::MOUSE_REPEAT_BIT) h.hold(m->name, static_cast<int>(r + 1));
}

}  // namespace bench
