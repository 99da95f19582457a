// panelhost: runs scenario files in the stand-in simulator.
//   panelhost [--modules DIR] [--pictures DIR] [--drawing-faults fail|warn] SCENARIO...
//                                  exits 0, 1 for a failed expect or a drawing fault, 2 for a line
//                                  not carried out, 3 for a sanitizer's report; with warn a drawing
//                                  fault is printed only
//   --accept-drawing-faults FILE     the faults FILE lists, each a line "<gauge> <element> "<text>""
//                                  and its reason after "//", are printed as accepted and fail nothing
//   panelhost --bitmaps MODULE     the bitmap ids the module's elements name, one a line; the
//                                  Windows form also reads each from the module's resources and
//                                  fails for one it cannot read
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host.h"
#include "scenario.h"
#include "words.h"

#include <sys/stat.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#ifndef PANEL_MODULE_DIR
#define PANEL_MODULE_DIR "modules"
#endif

// A sanitizer's report ends the run with its own status, not a failed expect's 1 nor a bad line's 2.
extern "C" const char* __asan_default_options() { return "exitcode=3"; }
extern "C" const char* __ubsan_default_options() { return "exitcode=3"; }

namespace {

const char* const USAGE =
    "usage: panelhost [--modules DIR] [--pictures DIR] [--drawing-faults fail|warn] [--accept-drawing-faults FILE] "
    "SCENARIO...\n";

// The drawing faults a file accepts: each line names one by its start, gauge, element and quoted
// text, and says why after "//"; blank lines and lines starting with "//" say nothing.
bool read_accepted_faults(const std::string& path, std::vector<std::string>& accepted) {
    std::ifstream in(host::with_slashes(path), std::ios::binary);
    if (!in) {
        std::cerr << "panelhost: cannot read " << host::shown(path) << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string::size_type reason = line.find("//");
        if (reason == std::string::npos) {
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            std::cerr << "panelhost: " << host::shown(path) << ": an accepted fault without its reason: " << host::shown(line) << "\n";
            return false;
        }
        std::string fault = line.substr(0, reason);
        fault.erase(fault.find_last_not_of(" \t") + 1);
        if (!fault.empty()) accepted.push_back(fault);
    }
    return true;
}

bool accepted_fault(const std::vector<std::string>& accepted, const std::string& fault) {
    for (const std::string& a : accepted)
        if (fault.compare(0, a.size(), a) == 0) return true;
    return false;
}

// The scenario's lines as the file holds them: binary, so that no form turns CR LF or a ^Z into
// something else; a folder is refused, where it would read as no lines at all.
bool open_scenario(const std::string& path, std::ifstream& in) {
    struct stat st;
    std::string opened = host::with_slashes(path);
    if (stat(opened.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::cerr << "panelhost: " << host::shown(path) << " is a folder, not a scenario file\n";
        return false;
    }
    in.open(opened, std::ios::binary);
    if (!in) std::cerr << "panelhost: cannot read " << host::shown(path) << "\n";
    return static_cast<bool>(in);
}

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
    std::vector<std::string> accepted_faults;
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--modules" || arg == "--pictures") {
            if (i + 1 == argc || std::string(argv[i + 1]).empty()) {
                std::cerr << "panelhost: " << arg << " needs a folder\n" << USAGE;
                return 2;
            }
            (arg == "--modules" ? module_dir : picture_dir) = host::with_slashes(argv[++i]);
        } else if (arg == "--drawing-faults") {
            std::string mode = i + 1 < argc ? argv[i + 1] : "";
            if (mode != "fail" && mode != "warn") {
                std::cerr << "panelhost: --drawing-faults needs fail or warn\n" << USAGE;
                return 2;
            }
            drawing_faults_fail = mode == "fail";
            ++i;
        } else if (arg == "--accept-drawing-faults") {
            if (i + 1 == argc || !read_accepted_faults(argv[++i], accepted_faults)) {
                std::cerr << USAGE;
                return 2;
            }
        } else if (arg == "-h" || arg == "--help") {
            std::cout << USAGE << "  --modules DIR   the gauge modules' folder (" << module_dir << " unless given)\n"
                      << "  --pictures DIR  where draw writes its pictures (" << picture_dir << " unless given)\n"
                      << "  --drawing-faults fail|warn  a drawing fault fails the run (fail, unless given) or is printed only\n"
                      << "  --accept-drawing-faults FILE  the faults FILE lists, with their reasons, fail nothing\n";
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
        std::ifstream in;
        if (!open_scenario(path, in)) return 2;
        std::cout << "== " << path << "\n";
        try {
            host::ScenarioResult result = host::run_scenario(in, std::cout, path, module_dir, picture_dir);
            std::cout << "== " << path << ": " << result.expectations - result.failures << " of "
                      << result.expectations << " expectations met\n";
            failures += result.failures;
            for (const std::string& fault : result.drawing_faults) {
                bool accepted = accepted_fault(accepted_faults, fault);
                std::cerr << "panelhost: " << path << (accepted ? ": accepted drawing fault: " : ": drawing fault: ")
                          << fault << "\n";
                if (drawing_faults_fail && !accepted) ++failures;
            }
        } catch (const host::ScenarioError& e) {
            std::cerr << "panelhost: " << e.what() << "\n";
            return 2;
        }
    }
    return failures ? 1 : 0;
}
