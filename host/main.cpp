// panelhost: runs scenario files in the stand-in simulator.
//   panelhost [--modules DIR] [--pictures DIR] SCENARIO...
//   panelhost --bitmaps MODULE     the bitmap ids the module's elements name, one a line
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host.h"
#include "scenario.h"

#ifndef PANEL_MODULE_DIR
#define PANEL_MODULE_DIR "modules"
#endif

namespace {

int list_bitmaps(const std::string& path) {
    try {
        host::Host h;
        for (const gauge::Element* e : h.load(path).elements) {
            if (e->resource_id < 1) continue;
            int pictures = e->kind == gauge::ElementKind::Icon ? e->picture_count : 1;
            for (int i = 0; i < pictures; ++i) std::cout << e->resource_id + i << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "panelhost: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--bitmaps") return list_bitmaps(argv[2]);
    std::string module_dir = PANEL_MODULE_DIR;
    std::string picture_dir = "pictures";
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--modules" && i + 1 < argc) {
            module_dir = argv[++i];
        } else if (arg == "--pictures" && i + 1 < argc) {
            picture_dir = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::cout << "usage: panelhost [--modules DIR] [--pictures DIR] SCENARIO...\n";
            return 0;
        } else {
            scenarios.push_back(arg);
        }
    }
    if (scenarios.empty()) {
        std::cerr << "usage: panelhost [--modules DIR] [--pictures DIR] SCENARIO...\n";
        return 2;
    }
    int failures = 0;
    for (const std::string& path : scenarios) {
        std::ifstream in(path);
        if (!in) {
            std::cerr << "panelhost: cannot read " << path << "\n";
            return 2;
        }
        std::cout << "== " << path << "\n";
        try {
            host::ScenarioResult result = host::run_scenario(in, std::cout, path, module_dir, picture_dir);
            std::cout << "== " << path << ": " << result.expectations - result.failures << " of "
                      << result.expectations << " expectations met\n";
            failures += result.failures;
        } catch (const host::ScenarioError& e) {
            std::cerr << "panelhost: " << e.what() << "\n";
            return 2;
        }
    }
    return failures ? 1 : 0;
}
