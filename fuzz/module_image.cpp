/*
 * Keeps a module opened with dlopen and holds copies of its writable memory so that the memory can
 * be written back later. The constructor gets the module's load base and name from its link map
 * and finds that loaded object's writable PT_LOAD segments through dl_iterate_phdr. It cuts the
 * GNU_RELRO span and the sanitizer coverage sections (found in the file's own section table) out
 * of those segments and copies each remaining piece into a Range. save refreshes the copies from
 * live memory, restore writes them back, and every copy goes through copy_raw.
 */
#include "module_image.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

// The module's globals are framed by AddressSanitizer's poisoned red zones, which an instrumented
// copy would report: the copy goes uninstrumented, and volatile so that the compiler does not turn
// it back into a call to memcpy; a word at a time where both sides are aligned alike.
__attribute__((no_sanitize("address", "undefined"))) void copy_raw(volatile unsigned char* to,
                                                                   const volatile unsigned char* from, size_t size) {
    size_t i = 0;
    constexpr size_t WORD = sizeof(uint64_t);
    // Words are used only when both pointers sit at the same offset within a word: with both at
    // offset 3, five bytes go singly and then whole words follow; with different offsets every
    // byte goes through the last loop.
    if (reinterpret_cast<uintptr_t>(to) % WORD == reinterpret_cast<uintptr_t>(from) % WORD) {
        for (; i < size && reinterpret_cast<uintptr_t>(to + i) % WORD != 0; ++i) to[i] = from[i];
        for (; i + WORD <= size; i += WORD)
            *reinterpret_cast<volatile uint64_t*>(to + i) = *reinterpret_cast<const volatile uint64_t*>(from + i);
    }
    // Copies the tail shorter than a word, or everything when the alignments differ.
    for (; i < size; ++i) to[i] = from[i];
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

// The object must match on both load address and name; returning 1 stops dl_iterate_phdr at the
// first match, and returning 0 moves it on to the next object. Each segment spans base plus
// p_vaddr for p_memsz bytes, so zero-filled memory past the file's bytes is included.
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

// The segments without the hole.
std::vector<Segment> without(const std::vector<Segment>& segments, Segment hole) {
    // A segment that does not overlap the hole is kept whole, and one that does yields up to two
    // pieces. For example, [100,200) less [150,160) gives [100,150) and [160,200); less [50,120)
    // it gives [120,200). The {0,0} hole left when there is no RELRO keeps every segment above
    // address 0.
    std::vector<Segment> pieces;
    for (const Segment& s : segments) {
        if (hole.end <= s.start || hole.start >= s.end) {
            pieces.push_back(s);
            continue;
        }
        if (s.start < hole.start) pieces.push_back({s.start, hole.start});
        if (hole.end < s.end) pieces.push_back({hole.end, s.end});
    }
    return pieces;
}

// The coverage instrumentation's sections in the loaded module: libFuzzer clears its counters
// before each run and reads them after it, so that a restore must leave them alone.
std::vector<Segment> coverage_sections(const std::string& path, uintptr_t base) {
    std::ifstream in(path, std::ios::binary);
    ElfW(Ehdr) header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // An empty section table also fails here, since a string-table index of 0 is not below a count
    // of 0.
    if (!in || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_shentsize != sizeof(ElfW(Shdr)) ||
        header.e_shstrndx >= header.e_shnum)
        throw std::runtime_error(path + ": no section table to read");
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    in.seekg(static_cast<std::streamoff>(header.e_shoff));
    in.read(reinterpret_cast<char*>(sections.data()), static_cast<std::streamsize>(sections.size() * sizeof(ElfW(Shdr))));
    const ElfW(Shdr)& names = sections[header.e_shstrndx];
    std::string table(names.sh_size, '\0');
    in.seekg(static_cast<std::streamoff>(names.sh_offset));
    in.read(table.data(), static_cast<std::streamsize>(table.size()));
    if (!in) throw std::runtime_error(path + ": no section table to read");
    std::vector<Segment> found;
    for (const ElfW(Shdr)& section : sections) {
        // A name offset outside the string table is skipped rather than read.
        if (section.sh_name >= table.size()) continue;
        std::string name = table.c_str() + section.sh_name;
        // Section addresses in the file are relative, so the load base is added to place them in
        // memory.
        if (name == "__sancov_cntrs" || name == "__sancov_bool_flag")
            found.push_back({base + section.sh_addr, base + section.sh_addr + section.sh_size});
    }
    return found;
}

}  // namespace

ModuleImage::ModuleImage(const std::string& path) : path_(path) {
    // Throws with dlerror's text when the module cannot be loaded; RTLD_NOW resolves every symbol
    // at once.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(path + ": cannot load: " + dlerror());
    link_map* map = nullptr;
    // The link map's l_addr and l_name are what find_segments matches loaded objects against.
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
    // Not the part the loader made read-only after relocating it, nor the coverage counters.
    std::vector<Segment> kept = without(search.writable, search.relro);
    // Each counter section is cut in turn from the pieces left by the previous cut.
    for (const Segment& counters : coverage_sections(path_, base)) kept = without(kept, counters);
    for (const Segment& s : kept) {
        // Each buffer is as long as its piece and is filled from live memory, so it holds the
        // module as the loader left it.
        Range r{s.start, std::vector<unsigned char>(s.end - s.start)};
        copy_raw(r.saved.data(), reinterpret_cast<const unsigned char*>(s.start), r.saved.size());
        ranges_.push_back(std::move(r));
    }
}

void ModuleImage::save() {
    // Reuses the ranges found at construction and does not search the segments again.
    for (Range& r : ranges_) copy_raw(r.saved.data(), reinterpret_cast<const unsigned char*>(r.start), r.saved.size());
}

void ModuleImage::restore() const {
    // Although const, this writes into the module's memory; only the object's own buffers stay
    // untouched.
    for (const Range& r : ranges_) copy_raw(reinterpret_cast<unsigned char*>(r.start), r.saved.data(), r.saved.size());
}

}  // namespace fuzz
