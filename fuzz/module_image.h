// A module kept resident for the whole process, with a copy of its writable data as the loader left
// it (or as it was when saved): restoring the copy brings the module back to that state, without the
// dlclose and dlopen that would leave libFuzzer's coverage counters pointing into unmapped memory.
// The counters themselves are libFuzzer's and are neither copied nor restored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

class ModuleImage {
public:
    // Opens the module (one reference of its own, so the host's dlclose never unloads it) and copies
    // its writable segments. Throws std::runtime_error when it cannot.
    explicit ModuleImage(const std::string& path);
    ModuleImage(const ModuleImage&) = delete;
    ModuleImage& operator=(const ModuleImage&) = delete;

    void restore() const;
    // The module's data as it is now becomes what restore brings back.
    void save();

private:
    struct Range {
        uintptr_t start;
        std::vector<unsigned char> saved;
    };
    void copy_writable_ranges(uintptr_t base, const std::string& name);
    std::string path_;
    void* handle_ = nullptr;
    std::vector<Range> ranges_;
};

}  // namespace fuzz
