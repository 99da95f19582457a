// The host's records as the gauges see them: module linkage, gauge header, element records,
// needle calibration, mouse rectangles, module-variable records and the service table.
// The same declarations serve the 32-bit Windows module and the native build that the
// stand-in host loads.
#pragma once

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define FSAPI __stdcall
#else
#define FSAPI
#endif

#if defined(_WIN32)
#define GAUGE_EXPORT __declspec(dllexport)
#else
#define GAUGE_EXPORT __attribute__((visibility("default")))
#endif

// In the 32-bit module the records shared with the host are packed to 4 bytes, as the host lays
// them out; the native build keeps natural alignment.
#if defined(_WIN32) && !defined(_WIN64)
#pragma pack(push, 4)
#endif

namespace gauge {

// Service identifiers the gauge callback acts on; every other identifier is ignored.
enum Service : int32_t {
    PRE_INITIALIZE = 4,
    PRE_UPDATE = 6,
    PRE_DRAW = 10,
    PRE_KILL = 12,
};

// The host's variable record: a simulator variable (token set, value refreshed by lookup_var)
// or a shared cockpit variable (bound by name, only the cell pointer used).
struct MODULE_VAR {
    int32_t token;
    int32_t* cell;
    int32_t type;
    double value;
    double previous;
};

struct GaugeHeader;
struct Element;

using GaugeCallback = void(FSAPI*)(GaugeHeader* header, int32_t service, uint32_t extra);
using ElementCallback = double(FSAPI*)(Element* element);
struct PixPoint {
    int32_t x;
    int32_t y;
};
using MouseCallback = int32_t(FSAPI*)(PixPoint* point, uint32_t mouse_flags);

enum class ElementKind : int32_t {
    StaticImage = 0,
    Needle = 1,
    String = 2,
    Slider = 3,
    Icon = 4,
    MovingImage = 5,
    Sprite = 6,
};

// Image flags. Bits 0, 1 and 7 are host drawing options; the gauges change only the bright
// flag, the hidden flag and the high bit.
constexpr uint32_t IMAGE_FLAGS_AT_LOAD = 0x83;
// Drawn bright: not darkened by the panel's night lighting.
constexpr uint32_t IMAGE_BRIGHT = 0x4;
// Not drawn; the host still calls the element's callbacks.
constexpr uint32_t IMAGE_HIDDEN = 0x40000000;
// Bit 31: never set by this panel; the backlit overlays, drums and needles clear it on every call.
constexpr uint32_t IMAGE_HIGH_BIT = 0x80000000;

// One needle calibration entry: the pixel the tip points at for a value.
struct NeedleCalibration {
    int32_t x;
    int32_t y;
    double value;
    double spare;
};

struct FailureRecord {
    int32_t key;
    int32_t action;
};

// The host's colour word: 0x00BBGGRR.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr int MAX_SOURCES = 3;

// Two words of the string record that every string element of the panel carries with the same
// values; the host reads them, no gauge changes them.
constexpr int32_t STRING_FIXED_WORD_1 = 1;
constexpr int32_t STRING_FIXED_WORD_2 = 0x4240;

// One element of the chain. The common part comes first, in the host's order; the fields of
// each kind follow, and a kind leaves the fields of the others at 0.
struct Element {
    ElementKind kind;
    int32_t resource_id;
    PixPoint position;
    PixPoint previous_position;
    PixPoint rotation_offset;
    GaugeHeader* header;
    Element* previous;
    Element** next_list;
    FailureRecord* failures;
    uint32_t image_flags;
    uint32_t flags2;
    uint32_t flags3;

    // Kind-specific: one source record per callback (needle, string, icon: one; slider and
    // moving image: x, y; sprite: x, y, angle).
    MODULE_VAR sources[MAX_SOURCES];
    ElementCallback callbacks[MAX_SOURCES];
    int32_t callback_count;

    const NeedleCalibration* calibration;  // needle
    int32_t calibration_count;
    int32_t picture_count;                 // icon
    double scale_x, scale_y;               // slider, moving image, sprite: pixels per unit of x and y
    double scale_angle;                    // sprite: radians per unit of its angle value
    double minimum_x, maximum_x;           // moving image: the values it shows, the others held at
    double minimum_y, maximum_y;           //   the nearer end (no range while minimum equals maximum)
    int32_t box_width, box_height;         // string: text box; moving image: window
    uint32_t text_colour, background_colour;
    int32_t has_background;
    const char* font;
    int32_t font_weight;
    int32_t string_fixed_words[2];         // string: STRING_FIXED_WORD_1 and _2
    char* text;                            // string buffer supplied by the host
    int32_t text_capacity;

    // The element's next-element list: the next element to draw, then null.
    Element* next_storage[2];
};

enum MouseRectKind : int32_t {
    MOUSE_END_OF_LIST = 0,
    MOUSE_PARENT = 1,
    MOUSE_CHILD = 2,
    MOUSE_END_OF_PARENT = 3,
};

enum Cursor : int32_t {
    CURSOR_NONE = -1,
    CURSOR_NORMAL = 0,
    CURSOR_UPARROW = 1,
    CURSOR_DOWNARROW = 2,
    CURSOR_HAND = 5,
};

constexpr uint32_t MOUSE_LEFTSINGLE = 0x20000000;
constexpr uint32_t MOUSE_LEFTSINGLE_REPEAT = 0x20200000;
constexpr uint32_t MOUSE_MOVE = 0x00400000;
constexpr uint32_t MOUSE_REPEAT_BIT = 0x00200000;

struct MouseRect {
    MouseRectKind kind;
    int32_t x, y, width, height;
    Cursor cursor;
    int32_t help_id;
    uint32_t mouse_flags;
    int32_t event_id;
    MouseCallback callback;
    int32_t extra;
};

constexpr int32_t GAUGE_HEADER_VERSION = 800;

struct GaugeHeader {
    int32_t version;
    const char* name;
    Element** elements;
    int32_t size_x_mm;
    MouseRect* mouse_rects;
    GaugeCallback callback;
    int32_t reserved[8];
};

constexpr int32_t MODULE_ID = 0x13;
constexpr int32_t MODULE_VERSION = 0x0800;

struct Linkage {
    int32_t module_id;
    void(FSAPI* module_init)();
    void(FSAPI* module_deinit)();
    uint32_t flags;
    uint32_t priority;
    uint32_t version;
    GaugeHeader* gauges[2];
};

// The host's service table, reached through ImportTable.
struct ServiceTable {
    void(FSAPI* initialize_var_by_name)(MODULE_VAR* var, const char* name);
    void(FSAPI* lookup_var)(MODULE_VAR* var);
    void(FSAPI* trigger_key_event)(uint32_t event_id, uint32_t value);
};

constexpr int32_t IMPORT_SERVICES_ID = 0x0F;

struct ImportEntry {
    int32_t id;
    ServiceTable* table;
};

struct ImportTableRecord {
    ImportEntry services;
    ImportEntry end;
};

// Key event identifiers are 0x10000 plus the event's index.
constexpr uint32_t KEY_EVENT_BASE = 0x10000;

}  // namespace gauge

#if defined(_WIN32) && !defined(_WIN64)
#pragma pack(pop)
#endif

// The two data symbols a module exports.
extern "C" {
GAUGE_EXPORT extern gauge::Linkage Linkage;
GAUGE_EXPORT extern gauge::ImportTableRecord ImportTable;
}

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(gauge::MODULE_VAR) == 28, "the host's variable record is 28 bytes");
#endif
