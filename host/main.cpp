// panelhost: runs scenario files in the stand-in simulator.
//   panelhost [--modules DIR] SCENARIO...
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "scenario.h"

#ifndef PANEL_MODULE_DIR
#define PANEL_MODULE_DIR "modules"
#endif

int main(int argc, char** argv) {
    std::string module_dir = PANEL_MODULE_DIR;
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--modules" && i + 1 < argc) {
            module_dir = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::cout << "usage: panelhost [--modules DIR] SCENARIO...\n";
            return 0;
        } else {
            scenarios.push_back(arg);
        }
    }
    if (scenarios.empty()) {
        std::cerr << "usage: panelhost [--modules DIR] SCENARIO...\n";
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
            host::ScenarioResult result = host::run_scenario(in, std::cout, path, module_dir);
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
