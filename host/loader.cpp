/*
 * Loads a gauge module, a shared library, for the host and refuses any module that breaks its
 * rules. Before the system loader sees the file, its first bytes are read and the ELF or PE
 * headers are checked against the file's size. Once the library is open, the exported Linkage and
 * ImportTable records are checked for kind, size and writability. Then the gauge header's element
 * chain and click map are walked and checked, the host's service table is stored into ImportTable,
 * and string elements get text buffers. A snapshot of each element's shape and needle table taken
 * here is what changed_since_load compares against later.
 */
#include "loader.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "windows/load_error.h"
#else
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "host.h"
#include "kept_readings.h"
#include "words.h"

namespace host {
namespace {

#if defined(_WIN32)
// By its full path: LoadLibraryA would look for a relative one along the DLL search path.
void* open_library(const std::string& path) noexcept {
    // GetFullPathNameA and LoadLibraryA are given the Windows separator, so a path written with
    // forward slashes is converted first.
    std::string windows_path = path;
    std::replace(windows_path.begin(), windows_path.end(), '/', '\\');
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(windows_path.c_str(), MAX_PATH, full, nullptr);
    // GetFullPathNameA returns 0 on failure, or the size it would need when the buffer is too
    // short, so a length of MAX_PATH or more means the full path did not fit. Either way the
    // converted path is loaded as it stands.
    return LoadLibraryA(length > 0 && length < MAX_PATH ? full : windows_path.c_str());
}
// Reads the thread's last error, so it is called right after the failed LoadLibraryA, before any
// other system call can overwrite it.
std::string open_error() { return describe_load_error(GetLastError()); }
void* library_symbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void close_library(void* handle) noexcept { FreeLibrary(static_cast<HMODULE>(handle)); }

// The section of the loaded image that holds the address, or null: the image's own headers, mapped
// with it, list its sections.
const IMAGE_SECTION_HEADER* section_holding(void* handle, const void* address) {
    // A module's handle is its base address, so its DOS header starts there and e_lfanew leads to
    // its NT headers.
    const auto* base = static_cast<const unsigned char*>(handle);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    const auto* at = static_cast<const unsigned char*>(address);
    // Below the base the subtraction would wrap to a huge offset, so such an address is refused
    // first.
    if (at < base) return nullptr;
    const uintptr_t rva = static_cast<uintptr_t>(at - base);
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section)
        if (rva >= section->VirtualAddress && rva - section->VirtualAddress < section->Misc.VirtualSize) return section;
    return nullptr;
}

// The pages that may be written now, as the system answers for each: the module may have changed
// its pages' protection since the image was mapped.
class WritableMemory {
public:
    // Walks the regions VirtualQuery reports from the address onward, each with one state and
    // protection, jumping to each region's end until the span is covered. A span of 0 bytes runs
    // no query and holds.
    bool holds(const void* address, size_t size) const {
        const auto* at = static_cast<const unsigned char*>(address);
        const unsigned char* end = at + size;
        constexpr DWORD WRITABLE = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
        while (at < end) {
            MEMORY_BASIC_INFORMATION region;
            if (VirtualQuery(at, &region, sizeof region) != sizeof region) return false;
            // Reserved or free pages, a protection with no write flag, and guard pages all count
            // as unwritable. One such region fails the whole span.
            if (region.State != MEM_COMMIT || !(region.Protect & WRITABLE) || (region.Protect & PAGE_GUARD)) return false;
            at = static_cast<const unsigned char*>(region.BaseAddress) + region.RegionSize;
        }
        return true;
    }
};

// A PE export has no type or size: the section that holds it says whether it is data, how much of
// the section lies from it to the section's end, and whether it may be written.
std::string export_fault(void* handle, const void* address, size_t size, bool written) {
    // An empty string means the record passed. Otherwise the returned text completes a sentence
    // that begins with the export's name.
    const IMAGE_SECTION_HEADER* section = section_holding(handle, address);
    if (!section) return "lies outside the module's sections";
    // An executable section holds code, so the export names a function's address.
    if (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) return "is exported as a function, not as its record";
    const uintptr_t rva = static_cast<uintptr_t>(static_cast<const unsigned char*>(address) - static_cast<const unsigned char*>(handle));
    // The bytes from the address to the section's virtual end. A section at 0x3000 of size 0x100,
    // with the export at 0x30F0, leaves 16 bytes, and a 24-byte record fails.
    const uintptr_t room = section->VirtualAddress + section->Misc.VirtualSize - rva;
    if (room < size)
        return "is shorter than its record (" + std::to_string(room) + " bytes to its section's end, " + std::to_string(size) + " needed)";
    // Both checks are made for a written record: the section's own flag, and the current
    // protection of its pages.
    if (written && (!(section->Characteristics & IMAGE_SCN_MEM_WRITE) || !WritableMemory().holds(address, size)))
        return "lies in read-only data, where the host cannot store its service table";
    return "";
}

#else
// A path without a folder is the file in the current folder, which the checks read: dlopen would
// look for it along the library search path instead.
void* open_library(const std::string& path) noexcept {
    // "gauge.so" becomes "./gauge.so", while "dir/gauge.so" is opened as it is.
    const std::string opened = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW resolves every symbol at open, so an unresolved one fails here and not at a later
    // call. RTLD_LOCAL keeps the module's symbols out of other libraries' lookups.
    return dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
}
// dlerror returns and clears the last dl error, so it is read once, right after the dlopen that
// failed.
std::string open_error() { return dlerror(); }
void* library_symbol(void* handle, const char* name) { return dlsym(handle, name); }
void close_library(void* handle) noexcept { dlclose(handle); }

// The process's writable mappings as they are now, read once for a module's records: a read-only
// segment, the part made read-only after relocation (RELRO) and pages the module has protected since
// are not among them.
class WritableMemory {
public:
    // Each maps line starts "from-to perms", with hexadecimal addresses. The second permission
    // letter is 'w' for a writable mapping.
    WritableMemory() {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            unsigned long long from = 0, to = 0;
            char permissions[5] = {};
            if (std::sscanf(line.c_str(), "%llx-%llx %4s", &from, &to, permissions) == 3 && permissions[1] == 'w')
                ranges_.push_back({static_cast<uintptr_t>(from), static_cast<uintptr_t>(to)});
        }
    }
    // Every byte from `address` for `size` bytes, across mappings that follow each other.
    bool holds(const void* address, size_t size) const {
        // The walk relies on ascending order: `at` moves to the end of each range containing it,
        // so adjoining ranges chain. With [0x1000,0x2000) and [0x2000,0x3000), 0x1800 for 0x1000
        // bytes reaches 0x3000, which is at least 0x2800, and holds. A gap stops the chain short.
        uintptr_t at = reinterpret_cast<uintptr_t>(address);
        const uintptr_t end = at + size;
        for (const Range& r : ranges_)  // in address order, as the system lists them
            if (at >= r.from && at < r.to) at = r.to;
        return at >= end;
    }

private:
    struct Range {
        uintptr_t from, to;
    };
    std::vector<Range> ranges_;
};

// The symbol's type and size in the module's symbol table say whether it is a record of `size`
// bytes; the program headers whether it may be written.
std::string export_fault(void*, const void* address, size_t size, bool written) {
    Dl_info info;
    void* entry = nullptr;
    // An address inside another symbol resolves to that symbol's start, so dli_saddr must equal
    // the address exactly.
    if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry || info.dli_saddr != address)
        return "is not found in the module's symbol table";
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    const unsigned type = symbol->st_info & 0xF;  // the low four bits of an ELF symbol's info, either class
    // An STT_GNU_IFUNC symbol names a resolver function, so it is refused like any function.
    if (type == STT_FUNC || type == STT_GNU_IFUNC) return "is exported as a function, not as its record";
    if (type != STT_OBJECT) return "is exported as no data object";
    // st_size is the object's size in the symbol table.
    if (symbol->st_size < size)
        return "is " + std::to_string(symbol->st_size) + " bytes, shorter than its record (" + std::to_string(size) + " bytes)";
    // A fresh WritableMemory reads the mappings as they are at this moment.
    if (written && !WritableMemory().holds(address, size))
        return "lies in read-only data, where the host cannot store its service table";
    return "";
}
#endif

// Each exported symbol is the record the host reads (and, for ImportTable, writes) before any of
// it is read: a function, a shorter object or read-only data would be read past or written into.
void check_exports(const LoadedModule& m) {
    // Throws at the first fault, naming the file and the export.
    auto check = [&](const char* name, const void* address, size_t size, bool written) {
        std::string fault = export_fault(m.handle, address, size, written);
        if (!fault.empty()) throw LoadError(quoted_path(m.path) + ": " + name + " " + fault);
    };
    // Linkage is only read, so only its kind and size matter.
    check("Linkage", m.linkage, sizeof(gauge::Linkage), false);
    // ImportTable is written: open_module stores the host's service table into it.
    check("ImportTable", m.import_table, sizeof(gauge::ImportTableRecord), true);
}

// Little-endian fields of a file's headers, read only within its first bytes.
class HeaderBytes {
public:
    // holds tests `length <= size_ - at` after `at <= size_`, so no sum can overflow.
    HeaderBytes(const unsigned char* bytes, size_t size) : bytes_(bytes), size_(size) {}
    bool holds(uint64_t at, uint64_t length) const { return at <= size_ && length <= size_ - at; }
    uint64_t field(uint64_t at, int length) const {
        uint64_t v = 0;
        // Takes bytes from the last to the first, so at a given offset the bytes 0x34 0x12 read as
        // 0x1234. field checks no bounds: each caller reads only inside a span that holds or
        // unread_header has passed.
        for (int i = length - 1; i >= 0; --i) v = (v << 8) | bytes_[at + i];
        return v;
    }

private:
    const unsigned char* bytes_;
    size_t size_;
};

// Why a part of the file, `length` bytes from `at`, cannot be read where the headers say: past
// the file's end, or for a header, past the bytes read.
std::string cut_short(uint64_t at, uint64_t length, uint64_t file_size) {
    // Written without `at + length` so that a huge offset from a header cannot wrap.
    if (at <= file_size && length <= file_size - at) return "";
    // A file of 1000 bytes with a part at 900 of 200 bytes reads "up to byte 1100". A sum past
    // 2^64 is stated in words.
    std::string end = at > UINT64_MAX - length ? "beyond 2^64" : std::to_string(at + length);
    return "the file is cut short (" + std::to_string(file_size) + " bytes; its headers name a part up to byte " + end + ")";
}
std::string unread_header(const HeaderBytes& h, uint64_t at, uint64_t length, uint64_t file_size) {
    // The file's bounds come first, so a header past the file's end is reported as cut short, not
    // as lying past the bytes read.
    std::string fault = cut_short(at, length, file_size);
    if (fault.empty() && !h.holds(at, length)) fault = "its headers lie past the first bytes where a module's lie";
    return fault;
}

// The processor and class of the host's own ELF objects, which its modules share.
#if !defined(_WIN32) && defined(__x86_64__)
#define HOST_ELF_MACHINE 62
// These are defined only for the three processors listed, and elsewhere elf_fault skips its class
// and machine checks.
#define HOST_ELF_CLASS 2
#define HOST_PROCESSOR "x86-64"
#elif !defined(_WIN32) && defined(__i386__)
#define HOST_ELF_MACHINE 3
#define HOST_ELF_CLASS 1
#define HOST_PROCESSOR "x86"
#elif !defined(_WIN32) && defined(__aarch64__)
#define HOST_ELF_MACHINE 183
#define HOST_ELF_CLASS 2
#define HOST_PROCESSOR "AArch64"
#endif

std::string elf_fault(const unsigned char* bytes, size_t size, uint64_t file_size) {
    constexpr size_t IDENT = 16;
    // With fewer than the 16 identity bytes read, the answer is either a file cut short or a head
    // read too short.
    if (size < IDENT) return unread_header(HeaderBytes(bytes, size), 0, IDENT, file_size);
    // Byte 4 gives the class (1 for 32-bit, 2 for 64-bit). Byte 5 gives the data encoding (1 for
    // little-endian, 2 for big-endian).
    const bool wide = bytes[4] == 2;
    if (bytes[4] != 1 && bytes[4] != 2) return "an ELF file of unknown class " + std::to_string(bytes[4]) + " (neither 32- nor 64-bit)";
    if (bytes[5] == 2) return "a big-endian ELF file (a module here is little-endian)";
    if (bytes[5] != 1) return "an ELF file of unknown data encoding " + std::to_string(bytes[5]) + " (neither little- nor big-endian)";
    HeaderBytes h(bytes, size);
#if defined(HOST_ELF_MACHINE)
    // The system's loader refuses another processor's module as if there were no such file.
    if (wide != (HOST_ELF_CLASS == 2))
        return std::string("a ") + (wide ? "64" : "32") + "-bit ELF file (a module here is a " + (wide ? "32" : "64") + "-bit one)";
    // e_machine lies at 18 in both classes.
    constexpr uint64_t MACHINE_AT = 18;
    if (h.holds(MACHINE_AT, 2) && h.field(MACHINE_AT, 2) != HOST_ELF_MACHINE)
        return "an ELF file for another processor (machine " + std::to_string(h.field(MACHINE_AT, 2)) + "; a module here is for " +
               HOST_PROCESSOR + ", machine " + std::to_string(HOST_ELF_MACHINE) + ")";
#endif
    // The ELF header's size, and the least program header entry that holds the offset and size
    // fields read below.
    const uint64_t header = wide ? 64 : 52, entry = wide ? 56 : 32;
    std::string fault = unread_header(h, 0, header, file_size);
    if (!fault.empty()) return fault;
    uint64_t phoff = wide ? h.field(32, 8) : h.field(28, 4);
    uint64_t shoff = wide ? h.field(40, 8) : h.field(32, 4);
    uint64_t phentsize = h.field(wide ? 54 : 42, 2), phnum = h.field(wide ? 56 : 44, 2);
    uint64_t shentsize = h.field(wide ? 58 : 46, 2), shnum = h.field(wide ? 60 : 48, 2);
    // A smaller entry would put the fields read below past each entry's end.
    if (phnum && phentsize < entry) return "ELF program headers of a wrong size";
    // The section header table is checked only against the file's size, since it usually lies past
    // the bytes read. It is never read.
    if (shnum) fault = cut_short(shoff, shnum * shentsize, file_size);  // the section headers, at the end
    // The program headers must lie within the bytes read, since each entry's fields are read from
    // them.
    if (fault.empty()) fault = unread_header(h, phoff, phnum * phentsize, file_size);
    for (uint64_t i = 0; fault.empty() && i < phnum; ++i) {
        uint64_t at = phoff + i * phentsize;
        uint64_t offset = wide ? h.field(at + 8, 8) : h.field(at + 4, 4);
        uint64_t filesz = wide ? h.field(at + 32, 8) : h.field(at + 16, 4);
        // A segment with no file bytes is skipped. A segment at 0x2000 of 0x500 bytes in a
        // 0x2400-byte file is cut short, up to byte 9472.
        if (filesz) fault = cut_short(offset, filesz, file_size);
    }
    return fault;
}

std::string pe_fault(const unsigned char* bytes, size_t size, uint64_t file_size) {
    HeaderBytes h(bytes, size);
    constexpr uint64_t DOS_HEADER = 64, COFF_HEADER = 24, SECTION = 40;
    // The 64-byte DOS header holds, at 0x3C, the offset of the PE signature.
    std::string fault = unread_header(h, 0, DOS_HEADER, file_size);
    if (!fault.empty()) return fault;
    uint64_t pe = h.field(0x3C, 4);
    // The 4-byte signature and the 20-byte COFF file header make up the 24 bytes.
    fault = unread_header(h, pe, COFF_HEADER, file_size);
    if (!fault.empty()) return fault;
    if (std::memcmp(bytes + pe, "PE\0\0", 4) != 0) return "an MZ file without its PE header";
    // NumberOfSections lies 6 bytes after the signature's start, and SizeOfOptionalHeader 20 bytes
    // after it. The 40-byte section headers follow the optional header.
    uint64_t sections = h.field(pe + 6, 2), optional = h.field(pe + 20, 2);
    uint64_t table = pe + COFF_HEADER + optional;
    // The optional header and every section header must lie within the bytes read, since their
    // fields are read from them.
    fault = unread_header(h, pe + COFF_HEADER, optional + sections * SECTION, file_size);
    for (uint64_t i = 0; fault.empty() && i < sections; ++i) {
        uint64_t at = table + i * SECTION;
        uint64_t raw_size = h.field(at + 16, 4), raw_at = h.field(at + 20, 4);
        // SizeOfRawData lies at 16 in a section header and PointerToRawData at 20. A section with
        // no raw data is skipped.
        if (raw_size) fault = cut_short(raw_at, raw_size, file_size);
    }
    return fault;
}

// Throws at the first fault. Elements are numbered from 1 in the message, and index 0 is the
// chain's root.
void check_element(const LoadedModule& m, const gauge::Element& e, size_t index) {
    auto fail = [&](const std::string& why) {
        throw LoadError(quoted_path(m.path) + ": element " + std::to_string(index + 1) + ": " + why);
    };
    int callbacks = expected_callbacks(e.kind);
    // An unknown kind gets -1 from expected_callbacks, so no callback slot is read for it.
    if (callbacks < 0) fail("unknown element kind " + std::to_string(static_cast<int>(e.kind)));
    if (index == 0 && e.kind != gauge::ElementKind::StaticImage) fail("the first element must be a static image");
    for (int i = 0; i < callbacks; ++i)
        if (!e.callbacks[i]) fail("callback " + std::to_string(i + 1) + " is missing");
    if (e.kind == gauge::ElementKind::Needle) {
        // The count is checked before calibration[1] is read below.
        if (!e.calibration || e.calibration_count < 2 || e.calibration_count > 13)
            fail("a needle needs 2 to 13 calibration entries");
        double direction = e.calibration[1].value - e.calibration[0].value;
        for (int i = 1; i < e.calibration_count; ++i) {
            double step = e.calibration[i].value - e.calibration[i - 1].value;
            // Every step must share the sign of the first step and be nonzero: 0, 10, 20 passes,
            // and 0, 10, 10 fails on its zero step. The negated test also fails a NaN.
            if (!(step * direction > 0)) fail("needle calibration values are not strictly monotonic");
        }
    }
    if (e.kind == gauge::ElementKind::Needle || e.kind == gauge::ElementKind::Sprite) {
        // The pivot lies within the picture it turns, which is at most MAX_PICTURE_SIDE wide and high.
        const gauge::PixPoint pivot = e.rotation_offset;
        // Widened before std::abs, since the absolute value of INT_MIN does not fit an int.
        if (std::abs(int64_t{pivot.x}) > MAX_PICTURE_SIDE || std::abs(int64_t{pivot.y}) > MAX_PICTURE_SIDE)
            fail("rotation offset " + std::to_string(pivot.x) + ", " + std::to_string(pivot.y) + " lies more than " +
                 std::to_string(MAX_PICTURE_SIDE) + " pixels off its picture's corner (a picture is at most " +
                 std::to_string(MAX_PICTURE_SIDE) + " pixels wide and high)");
    }
    if (e.kind == gauge::ElementKind::Icon && e.picture_count < 1) fail("an icon needs at least one picture");
    // A string draws no picture; every other kind draws its bitmap (an icon's first picture) by id.
    if (e.kind != gauge::ElementKind::String && e.resource_id < 1)
        fail("bitmap id " + std::to_string(e.resource_id) + ", below 1 (a bitmap is a module's resource, whose id is 1 to " +
             std::to_string(MAX_BITMAP_ID) + ")");
    // Counted in 64 bits: an id near INT_MAX with more pictures would wrap.
    const int64_t last = static_cast<int64_t>(e.resource_id) + (e.kind == gauge::ElementKind::Icon ? e.picture_count - 1 : 0);
    // Ids below 1 have failed already, except a string's, which names no bitmap.
    if (e.resource_id >= 1 && last > MAX_BITMAP_ID)
        fail("bitmap id " + std::to_string(e.resource_id) +
             (last > e.resource_id ? " with " + std::to_string(e.picture_count) + " pictures runs to " + std::to_string(last) : "") +
             ", past " + std::to_string(MAX_BITMAP_ID) + " (a bitmap is a module's resource, whose id has 16 bits)");
    if (e.kind == gauge::ElementKind::String && !e.font) fail("a string element needs a font");
    if (!e.failures) fail("no failure list");
}

// Sets m.header and fills m.elements and m.rects in chain order. The first rule broken throws
// LoadError.
void check_linkage(LoadedModule& m) {
    auto fail = [&](const std::string& why) { throw LoadError(quoted_path(m.path) + ": " + why); };
    const gauge::Linkage& l = *m.linkage;
    if (l.module_id != gauge::MODULE_ID) fail("module identifier is not 0x13");
    if (l.version != gauge::MODULE_VERSION) fail("module version is not 0x0800");
    // Exactly one gauge: the list's first entry is set and its second is null.
    if (!l.gauges[0] || l.gauges[1]) fail("the module must hold exactly one gauge header");
    m.header = l.gauges[0];
    const gauge::GaugeHeader& h = *m.header;
    if (h.version != gauge::GAUGE_HEADER_VERSION) fail("gauge header version is not 800");
    if (!h.name) fail("the gauge header names no gauge");
    // The gauge's name must match the file's name without its extension.
    if (m.name != h.name)
        fail("the gauge's name " + quoted_part(h.name) + " differs from the module's file name " + quoted_part(m.name) +
             " (a module holds one gauge of its own name)");
    if (!h.callback) fail("the gauge has no callback");
    if (!h.elements || !h.elements[0] || h.elements[1]) fail("the element list must hold one root element");
    if (m.import_table->services.id != gauge::IMPORT_SERVICES_ID || m.import_table->end.id != 0)
        fail("ImportTable is not {0x0F, slot}, {0, null}");

    constexpr size_t MAX_ELEMENTS = 100;
    for (gauge::Element* e = h.elements[0]; e;) {
        // The cap also ends a chain that loops back on itself, which would otherwise run forever.
        if (m.elements.size() == MAX_ELEMENTS) fail("element chain longer than 100 elements or circular");
        check_element(m, *e, m.elements.size());
        m.elements.push_back(e);
        gauge::Element** next = e->next_list;
        if (next && next[0] && next[1]) fail("an element has more than one next element");
        // next_list holds at most one element; a null list or null entry ends the chain.
        e = next ? next[0] : nullptr;
    }

    gauge::MouseRect* r = h.mouse_rects;
    if (!r || r[0].kind != gauge::MOUSE_PARENT) fail("the click map must start with its parent rectangle");
    constexpr int MAX_RECTS = 200;
    int i = 1;
    // Children run from index 1 up to 199. If all of 1 to 199 are children, i reaches 200 and the
    // map fails. With 198 children, i stops at 199, where the end-of-parent must be, followed by
    // the end-of-list at 200.
    for (; i < MAX_RECTS && r[i].kind == gauge::MOUSE_CHILD; ++i) {
        if (!r[i].callback) fail("rectangle " + std::to_string(i) + " has no callback");
        m.rects.push_back(&r[i]);
    }
    if (i >= MAX_RECTS)
        fail("the click map holds more than " + std::to_string(MAX_RECTS - 2) + " rectangles (at most " +
             std::to_string(MAX_RECTS - 2) + " between its parent and its end-of-parent)");
    if (r[i].kind != gauge::MOUSE_END_OF_PARENT || r[i + 1].kind != gauge::MOUSE_END_OF_LIST)
        fail("the click map must end with its end-of-parent and end-of-list entries");
}

// The host writes into every element record (its source records, its text buffer), so each lies in
// memory the module lets it write: not in constant data, and not protected since.
std::string read_only_records(const LoadedModule& m, const std::string& when) {
    // The mappings are read once, then every element is checked against that one snapshot.
    const WritableMemory writable;
    for (size_t i = 0; i < m.elements.size(); ++i)
        if (!writable.holds(m.elements[i], sizeof(gauge::Element)))
            return "element " + std::to_string(i + 1) + " lies in read-only memory" + when +
                   ", where the host stores its callbacks' results (an element record is the host's to write, never const)";
    return "";
}

void give_text_buffers(LoadedModule& m) {
    // The buffers are indexed like the elements. Other kinds keep an empty one.
    m.text_buffers.resize(m.elements.size());
    for (size_t i = 0; i < m.elements.size(); ++i) {
        gauge::Element* e = m.elements[i];
        if (e->kind != gauge::ElementKind::String) continue;
        auto& buffer = m.text_buffers[i];
        // TEXT_CAPACITY zeroed bytes for the text, then TEXT_GUARD bytes of GUARD_BYTE after them.
        // The vector belongs to the LoadedModule, so the element's pointer stays valid while it
        // lives.
        buffer.assign(TEXT_CAPACITY + TEXT_GUARD, GUARD_BYTE);
        std::fill(buffer.begin(), buffer.begin() + TEXT_CAPACITY, 0);  // the guard's check reads its last byte first
        e->text = reinterpret_cast<char*>(buffer.data());
        e->text_capacity = TEXT_CAPACITY;
    }
}

}  // namespace

std::string module_image_fault(const unsigned char* bytes, size_t size, uint64_t file_size) {
    // Checked before the magic numbers, so an empty file gets its own message.
    if (file_size == 0) return "an empty file";
    if (size >= 4 && std::memcmp(bytes, "\x7F" "ELF", 4) == 0) return elf_fault(bytes, size, file_size);
    if (size >= 2 && bytes[0] == 'M' && bytes[1] == 'Z') return pe_fault(bytes, size, file_size);
    return "not a module (neither an ELF nor a PE file)";
}

void check_module_file(const std::string& path) {
    // Every fault thrown here is prefixed with the path and "cannot load".
    auto fail = [&](const std::string& why) { throw LoadError(quoted_path(path) + ": cannot load: " + why); };
    uint64_t size = 0;
    // Also fills `size` with the file's size, which the header checks compare against.
    std::string fault = regular_file_fault(path, "a module file", size);
    if (!fault.empty()) fail(fault);
    static KeptReadings<bool> found_sound;
    found_sound.through(path, [&] {
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> head(MODULE_HEAD_BYTES);
        // A file shorter than the head sets only eof and fail, not bad. gcount then gives how many
        // bytes the image checks may read.
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        if (in.bad() || !in.is_open()) fail("cannot read the file");
        std::string image_fault = module_image_fault(head.data(), static_cast<size_t>(in.gcount()), size);
        if (!image_fault.empty()) fail(image_fault);
        return true;
    });
}

// A kind value outside the listed ones, as a module's data may hold, gets -1.
int expected_callbacks(gauge::ElementKind kind) {
    switch (kind) {
        case gauge::ElementKind::StaticImage: return 0;
        case gauge::ElementKind::Needle:
        case gauge::ElementKind::String:
        case gauge::ElementKind::Icon: return 1;
        case gauge::ElementKind::Slider:
        case gauge::ElementKind::MovingImage: return 2;
        case gauge::ElementKind::Sprite: return 3;
    }
    return -1;
}

namespace {

ElementShape shape_of(gauge::Element& e) {
    return {e.kind,        e.resource_id,   e.calibration_count,        e.picture_count, e.calibration,
            e.text,        e.text_capacity, expected_callbacks(e.kind), &e};
}

}  // namespace

// Compares the element as it is now with its shape saved at load: kind, bitmap, picture count,
// calibration count, calibration pointer and entries, text buffer, then callbacks. The first
// difference is returned as a message.
std::string changed_since_load(const LoadedModule& m, size_t index) {
    const ElementShape& loaded = m.shapes[index];
    const ElementShape now = shape_of(*m.elements[index]);
    auto changed = [&](const char* what, int64_t was, int64_t is) {
        return "element " + std::to_string(index + 1) + " changed its " + what + " since the load (" + std::to_string(was) +
               ", now " + std::to_string(is) + ")";
    };
    if (now.kind != loaded.kind) return changed("kind", static_cast<int>(loaded.kind), static_cast<int>(now.kind));
    if (now.resource_id != loaded.resource_id) return changed("bitmap", loaded.resource_id, now.resource_id);
    if (now.picture_count != loaded.picture_count) return changed("picture count", loaded.picture_count, now.picture_count);
    if (now.calibration_count != loaded.calibration_count)
        return changed("calibration count", loaded.calibration_count, now.calibration_count);
    if (now.calibration != loaded.calibration) return "element " + std::to_string(index + 1) + " changed its calibration table since the load";
    const std::vector<gauge::NeedleCalibration>& table = m.calibration_tables[index];
    // For a needle, the copy taken at load is compared with the module's current table. Other
    // kinds have an empty copy and compare nothing.
    for (size_t entry = 0; entry < table.size(); ++entry)
        if (std::memcmp(&table[entry], &loaded.calibration[entry], sizeof table[entry]) != 0)
            return "element " + std::to_string(index + 1) + " changed entry " + std::to_string(entry + 1) +
                   " of its calibration table since the load";
    if (now.text != loaded.text || now.text_capacity != loaded.text_capacity)
        return "element " + std::to_string(index + 1) + " changed its text buffer since the load";
    // The count follows the loaded kind, which equals the current one once the kind check above
    // has passed.
    for (int c = 0; c < expected_callbacks(loaded.kind); ++c)
        if (!m.elements[index]->callbacks[c])
            return "element " + std::to_string(index + 1) + " dropped its callback " + std::to_string(c + 1) + " since the load";
    return "";
}

std::string changed_since_load(const LoadedModule& m) {
    for (size_t i = 0; i < m.elements.size(); ++i) {
        std::string change = changed_since_load(m, i);
        if (!change.empty()) return change;
    }
    return "";
}

std::vector<int> named_bitmaps(const LoadedModule& m) {
    std::vector<int> ids;
    for (const gauge::Element* e : m.elements) {
        if (e->resource_id < 1) continue;
        // In 64 bits and within the resource ids: the records may have changed since the load's checks.
        const int64_t pictures = e->kind == gauge::ElementKind::Icon ? e->picture_count : 1;
        // A record changed since load can hold any numbers, so the run is cut at MAX_BITMAP_ID. A
        // picture count below 1 yields no ids. An icon with id 10 and 3 pictures lists 10, 11 and
        // 12, and ids are not merged across elements.
        const int64_t last = std::min<int64_t>(e->resource_id + pictures - 1, MAX_BITMAP_ID);
        for (int64_t id = e->resource_id; id <= last; ++id) ids.push_back(static_cast<int>(id));
    }
    return ids;
}

std::string module_name(const std::string& path) {
    std::string name = file_name_of(path);
    auto dot = name.rfind('.');
    // Only the last extension goes: "alt.v2.so" gives "alt.v2", and "alt" stays "alt".
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool LoadedModule::callback(int32_t service) {
    // Without a header, as before check_linkage has run, there is nothing to call.
    if (!header) return false;
    if (!header->callback) throw ModuleFault(quoted_part(name) + ": the gauge header dropped its callback since the load");
    header->callback(header, service, 0);
    return true;
}

SystemLoaderCall system_loader_call;

std::unique_ptr<LoadedModule> open_module(const std::string& path, gauge::ServiceTable* services) {
    auto m = std::make_unique<LoadedModule>();
    m->path = with_slashes(path);
    m->name = module_name(path);
    // The headers are checked before the system loader runs the module's constructors.
    check_module_file(m->path);
    m->handle = in_system_loader(*m, "its global constructors", [&] { return open_library(m->path); });
    if (!m->handle) throw LoadError(quoted_path(m->path) + ": cannot load: " + open_error());
    m->linkage = static_cast<gauge::Linkage*>(library_symbol(m->handle, "Linkage"));
    m->import_table = static_cast<gauge::ImportTableRecord*>(library_symbol(m->handle, "ImportTable"));
    try {
        // Past this point the library is open, so every failure closes it before the exception
        // leaves.
        if (!m->linkage || !m->import_table) throw LoadError(quoted_path(m->path) + ": does not export Linkage and ImportTable");
        check_exports(*m);
        check_linkage(*m);
        std::string read_only = read_only_records(*m, "");
        if (!read_only.empty()) throw LoadError(quoted_path(m->path) + ": " + read_only);
        m->places = read_places(places_file(m->path), &m->places_file_found);
    } catch (const LoadError&) {
        close_module(*m);
        throw;
    } catch (const std::exception& e) {
        close_module(*m);
        throw LoadError(e.what());
    }
    // Written only after every check has passed, so a refused module's ImportTable is never
    // written.
    m->import_table->services.table = services;
    m->icon_index_faults.assign(m->elements.size(), 0);
    give_text_buffers(*m);
    for (gauge::Element* e : m->elements) {
        m->shapes.push_back(shape_of(*e));
        // The needle's table as the load checked it: the drawing reads it, a gauge may write it.
        const bool needle = e->kind == gauge::ElementKind::Needle;
        // A copy of the needle's entries as checked, for changed_since_load to compare against.
        // Other kinds get an empty vector, so the indexes still match the elements.
        m->calibration_tables.emplace_back(needle ? e->calibration : nullptr, needle ? e->calibration + e->calibration_count : nullptr);
    }
    return m;
}

void close_module(LoadedModule& m) {
    if (m.handle) in_system_loader(m, "its global destructors", [&] { close_library(m.handle); });
    // With the handle null, a second call closes nothing.
    m.handle = nullptr;
}

LoadedModule& Host::load(const std::string& path) {
    std::string name = module_name(path);
    // Names are compared before opening, so a duplicate is refused without running its
    // constructors.
    for (auto& other : modules_)
        if (other->name == name) throw LoadError(quoted_path(path) + ": a module named " + quoted_part(name) + " is loaded already");
    modules_.push_back(open_module(path, &services_));
    LoadedModule& loaded = *modules_.back();
    struct Loading {
        std::string& name;
        ~Loading() { name.clear(); }
    } loading{loading_ = loaded.name};
    call_module(loaded, {"pre-initialize"}, [&] { loaded.callback(gauge::PRE_INITIALIZE); });
    // Checked again because the module's pre-initialize code may have changed its pages'
    // protection.
    std::string read_only = read_only_records(loaded, " since its pre-initialize");
    if (!read_only.empty()) throw ModuleFault(quoted_part(loaded.name) + ": " + read_only);
    return loaded;
}

LoadedModule& Host::module(const std::string& name) {
    for (auto& m : modules_)
        if (m->name == name) return *m;
    throw std::invalid_argument("no module named " + quoted_part(name) + " is loaded");
}

void Host::set_order(const std::vector<std::string>& names) {
    std::set<std::string> named;
    // Every name is checked, neither repeated nor unknown, before anything moves, so a bad list
    // leaves the order unchanged.
    for (const std::string& name : names) {
        if (!named.insert(name).second) throw std::invalid_argument("order names " + quoted_part(name) + " twice");
        module(name);
    }
    std::vector<std::unique_ptr<LoadedModule>> ordered;
    for (const std::string& name : names) {
        // Entries already moved into `ordered` are null, hence the null test.
        auto it = std::find_if(modules_.begin(), modules_.end(), [&](auto& m) { return m && m->name == name; });
        ordered.push_back(std::move(*it));
    }
    // Modules the list leaves out follow the named ones, keeping their order.
    for (auto& rest : modules_)
        if (rest) ordered.push_back(std::move(rest));
    modules_ = std::move(ordered);
}

}  // namespace host
