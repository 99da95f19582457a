// The module loader: opens a module, checks its linkage, element chain and click map as the
// simulator expects them, and gives its string elements their text buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap.h"
#include "element_names.h"
#include "records.h"
#include "words.h"

namespace host {

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Text buffers of string elements, with a guard after each that must never be touched.
constexpr int TEXT_CAPACITY = 256;
constexpr int TEXT_GUARD = 32;
constexpr unsigned char GUARD_BYTE = 0xA5;

// A fault the drawing found in a string it drew: a character its font lacks, a text past its box,
// bytes that are not UTF-8.
struct DrawingFault {
    std::string element;  // the element's place name, or "element <n>"
    std::string text;     // the text as the gauge wrote it, bytes outside printable ASCII as \xNN
    std::string what;
    bool operator==(const DrawingFault& o) const { return element == o.element && text == o.text && what == o.what; }
    // The gauge and the element quoted within the bound, the text whole, as an accepted fault names it.
    std::string message(const std::string& gauge) const {
        return quoted_part(gauge) + " " + quoted_part(element) + " \"" + text + "\": " + what;
    }
};

// What the load checked of an element and what the frame loop and the drawing rely on: its kind
// (its callbacks and source records), its bitmaps, its calibration table and its text buffer. The
// pairs of fields that lie side by side in the element record lie so here too, so that each pair is
// compared as one word.
struct ElementShape {
    gauge::ElementKind kind;
    int32_t resource_id;
    int32_t calibration_count;
    int32_t picture_count;
    const gauge::NeedleCalibration* calibration;
    const char* text;
    int32_t text_capacity;
    int32_t callbacks;       // of its kind
    gauge::Element* element; // the record itself
};

namespace shape_words {
inline uint64_t at(const void* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}
static_assert(offsetof(gauge::Element, resource_id) == offsetof(gauge::Element, kind) + 4, "kind and bitmap side by side");
static_assert(offsetof(gauge::Element, picture_count) == offsetof(gauge::Element, calibration_count) + 4,
              "the counts side by side");
static_assert(offsetof(ElementShape, resource_id) == offsetof(ElementShape, kind) + 4, "as in the record");
static_assert(offsetof(ElementShape, picture_count) == offsetof(ElementShape, calibration_count) + 4, "as in the record");
}  // namespace shape_words

// Whether the element's records are still those the load checked, compared without a branch: the
// frame loop asks this of every element at every update, and builds a message only when not.
inline bool as_loaded(const gauge::Element& e, const ElementShape& s) {
    using shape_words::at;
    const uint64_t differ = (at(&e.kind) ^ at(&s.kind)) | (at(&e.calibration_count) ^ at(&s.calibration_count)) |
                            (reinterpret_cast<uintptr_t>(e.calibration) ^ reinterpret_cast<uintptr_t>(s.calibration)) |
                            (reinterpret_cast<uintptr_t>(e.text) ^ reinterpret_cast<uintptr_t>(s.text)) |
                            static_cast<uint32_t>(e.text_capacity ^ s.text_capacity);
    return differ == 0;
}

struct LoadedModule {
    std::string path;
    std::string name;
    void* handle = nullptr;                   // natively dlopen's, in the Windows form the HMODULE
    gauge::Linkage* linkage = nullptr;
    gauge::ImportTableRecord* import_table = nullptr;
    gauge::GaugeHeader* header = nullptr;
    std::vector<gauge::Element*> elements;    // chain order, the face first
    std::vector<ElementShape> shapes;         // per element, as the load checked it
    std::vector<std::vector<gauge::NeedleCalibration>> calibration_tables;  // per element: a needle's entries at the load
    std::vector<gauge::MouseRect*> rects;     // child rectangles in click-map order
    std::vector<std::vector<unsigned char>> text_buffers;
    std::vector<int> icon_index_faults;       // per element: updates whose picture index was out of range
    std::vector<NamedPlace> places;           // the layout header's places, when the build wrote them
    bool places_file_found = false;           // a places file beside the module, if empty
    std::set<std::string> cells_written;      // while the host tracks writes
    mutable std::map<int, Bitmap> bitmaps;    // by id, read when first drawn
    mutable std::vector<DrawingFault> drawing_faults;  // each fault once, in the order first drawn
    mutable std::vector<std::string> drawing_warnings; // what the drawing left out, each once, printed as found
    bool callback(int32_t service);
};

// The number of callbacks an element of this kind has; -1 for a kind the simulator does not know.
int expected_callbacks(gauge::ElementKind kind);

// The largest bitmap id: a bitmap is a BITMAP resource of the module, whose id is 16 bits wide.
// The loader refuses an element whose bitmaps run past it.
constexpr int MAX_BITMAP_ID = 65535;

// How the element at `index` (from 0) differs from what the load checked, or "" when it does not:
// a gauge that changes them afterwards is at fault, as the host would call callbacks it does not
// have, read past its calibration table or text buffer, or draw pictures it does not hold.
std::string changed_since_load(const LoadedModule& m, size_t index);
// The same for every element, the first change found.
std::string changed_since_load(const LoadedModule& m);

// The bitmap ids the module's elements name, in chain order: each icon's every picture.
std::vector<int> named_bitmaps(const LoadedModule& m);

// The module's name: its file name without the directory and the extension.
std::string module_name(const std::string& path);

// Why these bytes, the first `size` of a file of `file_size` bytes, are not a module file the
// operating system's loader may be given, or "" when they may: an ELF or PE file whose headers
// lie within the bytes and whose every part they name lies within the file. The loader maps those
// parts, and one cut off by the file's end faults in the mapping (SIGBUS) instead of failing.
std::string module_image_fault(const unsigned char* bytes, size_t size, uint64_t file_size);
// How much of a file module_image_fault reads: the headers of every module lie within it.
constexpr size_t MODULE_HEAD_BYTES = 64 * 1024;

// The checks before the module file is opened: a regular file (a FIFO would block the loader),
// and whole. Throws LoadError.
void check_module_file(const std::string& path);

// Opens and checks the module at `path` and hands it the service table. Throws LoadError, with
// nothing left open, when it breaks a rule.
std::unique_ptr<LoadedModule> open_module(const std::string& path, gauge::ServiceTable* services);

void close_module(LoadedModule& m);

// The module whose global constructors or destructors the system's loader is running, if any: an
// exception out of one, which cannot pass through the system's loader, ends the process, and the
// host names the module as it ends (host.cpp).
struct SystemLoaderCall {
    const LoadedModule* module = nullptr;
    const char* call = nullptr;
};
extern SystemLoaderCall system_loader_call;

template <typename Call>
auto in_system_loader(const LoadedModule& m, const char* what, Call call) {
    struct Restore {
        SystemLoaderCall outer;
        ~Restore() { system_loader_call = outer; }
    } restore{system_loader_call};
    system_loader_call = {&m, what};
    return call();
}

}  // namespace host
