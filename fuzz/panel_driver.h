// Drives every panel module in one stand-in host from a string of bytes, read as a sequence of
// actions: simulator variables and shared cells set to any value, rectangles clicked, held and
// released, frames run, the clock paused, skipped and set, gauges drawn by day and by night.
// After every frame it checks what the sanitizers cannot see: each string stayed in its buffer and
// was terminated, each gauge wrote only the cells the catalogue gives it, and, while every cell
// set was 0 or 1 and every variable finite, each icon chose one of its pictures. A broken rule is reported on stderr and ends the process with abort().
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host.h"
#include "module_image.h"

namespace fuzz {

// Every panel module the build produced, sorted by name.
std::vector<std::string> built_module_paths();

// What a run did, frame by frame: a digest of every cell, and per module of its element records.
struct Trace {
    std::vector<uint64_t> cells;
    std::vector<std::vector<uint64_t>> modules;  // per frame, one digest per module
};

class PanelDriver {
public:
    // `resident`: one host with every module loaded for the whole process, host and modules
    // brought back to their state just after loading before each run. Otherwise each run loads
    // every module afresh on a new host (which needs every module closed between runs).
    PanelDriver(std::vector<std::string> module_paths, bool resident);

    // One input on a host with every module just loaded; the trace when asked for.
    void run(const uint8_t* data, size_t size, Trace* trace = nullptr);

    const std::vector<std::string>& module_names() const { return names_; }
    // How many modules, tokens, cells and rectangles the actions choose among.
    std::string summary() const;

private:
    struct Rect {
        size_t module;
        int number;
    };
    struct Run;
    void run_on(host::Host& h, const uint8_t* data, size_t size, Trace* trace);
    void act(Run& r) const;
    void use_mouse(Run& r, int action) const;
    void run_frames(Run& r, int count) const;
    void learn_panel();
    void load_all(host::Host& h);
    void check_frame(Run& r) const;
    void record(host::Host& h, Trace& trace) const;

    std::vector<std::string> paths_;
    std::vector<std::string> names_;
    std::vector<std::unique_ptr<ModuleImage>> images_;
    std::unique_ptr<host::Host> kept_;  // resident: the loaded host, and its state just after loading
    std::shared_ptr<const host::Host::Checkpoint> loaded_;
    // Learnt once from a first host: the same for every run.
    std::vector<int32_t> tokens_;
    std::vector<std::string> cells_;
    std::vector<Rect> rects_;
    std::vector<std::set<std::string>> writable_cells_;  // per module, by the catalogue
};

}  // namespace fuzz
