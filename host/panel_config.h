// Panel configuration files, as the simulator reads them to name and place the gauges: a section
// per panel window and a line per gauge (the README's "Panel configurations").
#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap.h"
#include "held_values.h"

namespace host {

class Host;

// "<file>:<line>: <what>"
struct PanelConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PanelGauge {
    int number = 0;      // the NN of gaugeNN
    std::string module;  // the module file's name without .gau, and the name of its one gauge
    int x = 0, y = 0;
    int width = 0, height = 0;  // 0 when the line gives none: the face's size, once loaded
    int line = 0;
};

struct PanelWindow {
    int number = 0;    // the NN of [WindowNN]
    std::string name;  // its name=, or WindowNN
    int width = 0, height = 0;
    int line = 0;
    std::vector<PanelGauge> gauges;  // in file order
    std::string file;   // its file=: the background picture's file name, "" for none
    int file_line = 0;
    SharedBitmap background;  // that picture, once the panel is loaded: one copy for all windows naming it
};

struct PanelConfig {
    std::string source;
    std::vector<PanelWindow> windows;  // in file order
    std::vector<HeldValue> held;       // its [HeldValues] section, in file order
};

// The file's windows and gauges. Throws PanelConfigError at the first bad line.
PanelConfig parse_panel_config(std::istream& in, const std::string& source_name);
// The same from a file: a regular file of at most MAX_PANEL_CONFIG_BYTES.
PanelConfig read_panel_config(const std::string& path);

// What is wrong when the gauge, once it has a size, runs past its window's right or bottom edge;
// "" when it lies within the window.
std::string past_window_edge(const PanelWindow& window, const PanelGauge& gauge);

std::string panel_module_path(const std::string& module_dir, const std::string& module);

// The longest panel configuration the host reads: a cockpit's takes a few KiB.
constexpr uint64_t MAX_PANEL_CONFIG_BYTES = 1024 * 1024;

// Reads the file, checks that every module it names is in module_dir and none is loaded yet, then
// loads them in file order, gives each gauge without a size its face's size and sets the values the
// aircraft holds. Each window's background picture is read from module_dir, where the build draws
// it, and must be the window's size. A bad file (PanelConfigError) loads nothing; a module that
// fails the loader's checks throws LoadError naming the file and the line that names the module.
PanelConfig load_panel(Host& host, const std::string& path, const std::string& module_dir);

}  // namespace host
