// panel_fuzz_restore INPUT|DIRECTORY...: runs each input on freshly loaded modules in a new host,
// then every input again, one after another, on the one host and modules kept loaded and brought
// back to their state just after loading after each, and checks that the two runs of each input
// did the same, frame by frame.
#include <dirent.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "panel_driver.h"

namespace {

struct Input {
    std::string path;
    std::vector<uint8_t> bytes;
};

void add_inputs(const std::string& path, std::vector<Input>& inputs) {
    if (DIR* dir = opendir(path.c_str())) {
        std::vector<std::string> files;
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') files.push_back(path + "/" + entry->d_name);
        closedir(dir);
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) add_inputs(file, inputs);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    inputs.push_back({path, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})});
}

bool is_resident(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(handle);
            return true;
        }
    return false;
}

// The first frame where the two traces differ, and in what; empty when they agree.
std::string difference(const fuzz::Trace& fresh, const fuzz::Trace& restored, const std::vector<std::string>& names) {
    if (fresh.cells.size() != restored.cells.size())
        return std::to_string(fresh.cells.size()) + " frames fresh, " + std::to_string(restored.cells.size()) + " restored";
    for (size_t f = 0; f < fresh.cells.size(); ++f) {
        for (size_t m = 0; m < names.size(); ++m)
            if (fresh.modules[f][m] != restored.modules[f][m])
                return "frame " + std::to_string(f + 1) + ": the elements of " + names[m];
        if (fresh.cells[f] != restored.cells[f]) return "frame " + std::to_string(f + 1) + ": the cells or the clock";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Input> inputs;
    for (int i = 1; i < argc; ++i) add_inputs(argv[i], inputs);
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: panel_fuzz_restore INPUT|DIRECTORY...\n");
        return 2;
    }
    std::vector<std::string> paths = fuzz::built_module_paths();
    std::vector<fuzz::Trace> fresh(inputs.size());
    {
        fuzz::PanelDriver driver(paths, false);
        for (size_t i = 0; i < inputs.size(); ++i) {
            if (is_resident(paths)) {
                std::fprintf(stderr, "panel_fuzz_restore: a module stayed loaded between runs\n");
                return 1;
            }
            driver.run(inputs[i].bytes.data(), inputs[i].bytes.size(), &fresh[i]);
        }
    }
    fuzz::PanelDriver driver(paths, true);
    int failures = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        fuzz::Trace restored;
        driver.run(inputs[i].bytes.data(), inputs[i].bytes.size(), &restored);
        std::string why = difference(fresh[i], restored, driver.module_names());
        if (why.empty()) continue;
        std::fprintf(stderr, "panel_fuzz_restore: %s: a restored run differs from a fresh one at %s\n",
                     inputs[i].path.c_str(), why.c_str());
        ++failures;
    }
    std::printf("panel_fuzz_restore: %zu inputs, %zu modules, %d differing\n", inputs.size(), paths.size(), failures);
    return failures ? 1 : 0;
}
