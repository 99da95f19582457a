// panelhost: runs scenario files in the stand-in simulator.
//   panelhost [--modules DIR] [--pictures DIR] [--drawing-faults fail|warn] SCENARIO...
//                                  a drawing fault is printed and fails the run, or with warn is
//                                  printed only
//   panelhost --bitmaps MODULE     the bitmap ids the module's elements name, one a line; the
//                                  Windows form also reads each from the module's resources and
//                                  fails for one it cannot read
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host.h"
#include "scenario.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#ifndef PANEL_MODULE_DIR
#define PANEL_MODULE_DIR "modules"
#endif

namespace {

const char* const USAGE = "usage: panelhost [--modules DIR] [--pictures DIR] [--drawing-faults fail|warn] SCENARIO...\n";

int list_bitmaps(const std::string& path) {
    try {
        host::Host h;
        const host::LoadedModule& m = h.load(path);
        int unreadable = 0;
        for (int id : host::named_bitmaps(m)) {
            std::cout << id << "\n";
#if defined(_WIN32)
            host::Bitmap bitmap;
            if (!host::read_bitmap_resource(m.handle, id, bitmap)) {
                std::cerr << "panelhost: " << path << ": no readable BITMAP resource " << id << "\n";
                ++unreadable;
            }
#endif
        }
        if (unreadable) return 1;
    } catch (const std::exception& e) {
        std::cerr << "panelhost: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The traces are compared byte for byte with the native ones: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (argc == 3 && std::string(argv[1]) == "--bitmaps") return list_bitmaps(argv[2]);
    std::string module_dir = PANEL_MODULE_DIR;
    std::string picture_dir = "pictures";
    bool drawing_faults_fail = true;
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--modules" && i + 1 < argc) {
            module_dir = argv[++i];
        } else if (arg == "--pictures" && i + 1 < argc) {
            picture_dir = argv[++i];
        } else if (arg == "--drawing-faults" && i + 1 < argc &&
                   (std::string(argv[i + 1]) == "fail" || std::string(argv[i + 1]) == "warn")) {
            drawing_faults_fail = std::string(argv[++i]) == "fail";
        } else if (arg == "-h" || arg == "--help") {
            std::cout << USAGE;
            return 0;
        } else {
            scenarios.push_back(arg);
        }
    }
    if (scenarios.empty()) {
        std::cerr << USAGE;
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
            for (const std::string& fault : result.drawing_faults)
                std::cerr << "panelhost: " << path << ": drawing fault: " << fault << "\n";
            if (drawing_faults_fail) failures += static_cast<int>(result.drawing_faults.size());
        } catch (const host::ScenarioError& e) {
            std::cerr << "panelhost: " << e.what() << "\n";
            return 2;
        }
    }
    return failures ? 1 : 0;
}
