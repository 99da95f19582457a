#include "module_image.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <stdexcept>

namespace fuzz {
namespace {

// The module's globals are framed by AddressSanitizer's poisoned red zones, which an instrumented
// copy would report: the copy goes byte by byte, uninstrumented, and volatile so that the compiler
// does not turn it back into a call to memcpy.
__attribute__((no_sanitize("address", "undefined"))) void copy_raw(volatile unsigned char* to,
                                                                   const volatile unsigned char* from, size_t size) {
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
}

struct Segment {
    uintptr_t start, end;
};

struct Search {
    uintptr_t base = 0;
    const char* name = nullptr;
    bool found = false;
    std::vector<Segment> writable;
    Segment relro{0, 0};
};

int find_segments(dl_phdr_info* info, size_t, void* data) {
    auto& search = *static_cast<Search*>(data);
    if (info->dlpi_addr != search.base || std::string(info->dlpi_name) != search.name) return 0;
    search.found = true;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        Segment s{info->dlpi_addr + p.p_vaddr, info->dlpi_addr + p.p_vaddr + p.p_memsz};
        if (p.p_type == PT_LOAD && (p.p_flags & PF_W)) search.writable.push_back(s);
        if (p.p_type == PT_GNU_RELRO) search.relro = s;
    }
    return 1;
}

// The writable segments without the part the loader made read-only after relocating it.
std::vector<Segment> without_relro(const std::vector<Segment>& writable, Segment relro) {
    std::vector<Segment> pieces;
    for (const Segment& s : writable) {
        if (relro.end <= s.start || relro.start >= s.end) {
            pieces.push_back(s);
            continue;
        }
        if (s.start < relro.start) pieces.push_back({s.start, relro.start});
        if (relro.end < s.end) pieces.push_back({relro.end, s.end});
    }
    return pieces;
}

}  // namespace

ModuleImage::ModuleImage(const std::string& path) : path_(path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(path + ": cannot load: " + dlerror());
    link_map* map = nullptr;
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || !map)
        throw std::runtime_error(path + ": no link map");
    copy_writable_ranges(map->l_addr, map->l_name);
}

void ModuleImage::copy_writable_ranges(uintptr_t base, const std::string& name) {
    Search search;
    search.base = base;
    search.name = name.c_str();
    dl_iterate_phdr(find_segments, &search);
    if (!search.found || search.writable.empty()) throw std::runtime_error(path_ + ": no writable segment found");
    for (const Segment& s : without_relro(search.writable, search.relro)) {
        Range r{s.start, std::vector<unsigned char>(s.end - s.start)};
        copy_raw(r.saved.data(), reinterpret_cast<const unsigned char*>(s.start), r.saved.size());
        ranges_.push_back(std::move(r));
    }
}

void ModuleImage::restore() const {
    for (const Range& r : ranges_) copy_raw(reinterpret_cast<unsigned char*>(r.start), r.saved.data(), r.saved.size());
}

}  // namespace fuzz
