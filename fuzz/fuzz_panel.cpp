// libFuzzer's entry points: one driver over every panel module for the whole process, its modules
// restored before each input.
#include <cstdio>
#include <exception>
#include <memory>

#include "panel_driver.h"

namespace {
std::unique_ptr<fuzz::PanelDriver> driver;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    try {
        driver = std::make_unique<fuzz::PanelDriver>(fuzz::built_module_paths(), true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "panel_fuzz: %s\n", e.what());
        std::abort();
    }
    std::fprintf(stderr, "panel_fuzz: %s\n", driver->summary().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    driver->run(data, size);
    return 0;
}
