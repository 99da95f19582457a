// The host's side of the modules: the checks of a module file before it is opened, their order,
// pressed rectangles, elements found by the name of their place, and which gauge writes which cell.
#include <stdlib.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.h"
#include "fixture/hostile_texts.h"
#include "element_names.h"
#include "kept_readings.h"
#include "loader.h"
#include "scenario.h"
#include "support.h"
#include "words.h"

namespace {

std::vector<std::string> order_of(const host::Host& h) {
    std::vector<std::string> names;
    for (auto& m : h.modules()) names.push_back(m->name);
    return names;
}

std::vector<unsigned char> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string image_fault(const std::vector<unsigned char>& file, size_t length) {
    return host::module_image_fault(file.data(), std::min(length, host::MODULE_HEAD_BYTES), length);
}

// A module cut anywhere past its first bytes names a part beyond its end; the system's loader
// would fault mapping that part (SIGBUS) instead of failing.
TEST(ModuleFile, AModuleCutShortAnywhereIsRefusedBeforeItIsOpened) {
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxfixture"));
    ASSERT_GT(module.size(), 30000u);
    EXPECT_EQ(image_fault(module, module.size()), "") << "the whole module";
    for (size_t length : {size_t{0}, size_t{3}, size_t{10}, size_t{63}, size_t{64}, size_t{200}, size_t{4096}, size_t{30000},
                          module.size() / 2, module.size() - 1}) {
        std::string fault = image_fault(module, length);
        EXPECT_FALSE(fault.empty()) << length << " bytes";
        if (length >= 64)
            EXPECT_EQ(fault.rfind("the file is cut short (" + std::to_string(length) + " bytes; its headers name a part up to byte ", 0), 0u)
                << fault;
    }
    EXPECT_EQ(image_fault(module, 0), "an empty file");
    std::vector<unsigned char> text = file_bytes(std::string(PANEL_SOURCE_DIR) + "/README.md");
    EXPECT_EQ(image_fault(text, text.size()), "not a module (neither an ELF nor a PE file)");
}

// The Windows form's modules: a PE file whose section table and sections lie within the file.
TEST(ModuleFile, APeFileIsCheckedByItsSectionTable) {
    constexpr size_t PE = 64, SECTIONS = PE + 24, RAW_AT = 200, RAW_SIZE = 100;
    std::vector<unsigned char> pe(RAW_AT + RAW_SIZE, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) pe[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    pe[0] = 'M', pe[1] = 'Z';
    put32(0x3C, PE);
    std::memcpy(&pe[PE], "PE\0\0", 4);
    pe[PE + 6] = 1;  // one section, no optional header
    put32(SECTIONS + 16, RAW_SIZE);
    put32(SECTIONS + 20, RAW_AT);
    EXPECT_EQ(image_fault(pe, pe.size()), "");
    EXPECT_EQ(image_fault(pe, pe.size() - 1), "the file is cut short (299 bytes; its headers name a part up to byte 300)");
    EXPECT_EQ(image_fault(pe, 100), "the file is cut short (100 bytes; its headers name a part up to byte 128)");
    put32(0x3C, 0xFFFFFFF0u);
    EXPECT_EQ(image_fault(pe, pe.size()).rfind("the file is cut short (300 bytes", 0), 0u);
    put32(0x3C, PE);
    pe[PE] = 'X';
    EXPECT_EQ(image_fault(pe, pe.size()), "an MZ file without its PE header");
}

// An ELF file that the system's loader would refuse with a misleading word ("No such file", "of
// unknown class") is named for what is wrong with it: each case is the fixture with one header field
// changed, loaded from a file of its own.
TEST(ModuleFile, AnElfFileOfAnotherFormIsRefusedForWhatItIs) {
    std::string dir = ::testing::TempDir() + "elfformXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::vector<unsigned char> module = file_bytes(fixture_module("ryxbare"));
    ASSERT_EQ(module[4], 2) << "the native modules are 64-bit ELF files";
    struct Case {
        const char* change;
        size_t at;
        std::vector<unsigned char> bytes;
        std::string fault;
    } cases[] = {
        {"class 3", 4, {3}, "an ELF file of unknown class 3 (neither 32- nor 64-bit)"},
        {"big-endian", 5, {2}, "a big-endian ELF file (a module here is little-endian)"},
        {"data encoding 3", 5, {3}, "an ELF file of unknown data encoding 3 (neither little- nor big-endian)"},
        {"program-header entries of 55 bytes, one short", 54, {55, 0}, "ELF program headers of a wrong size"},
        {"program-header entries of 0 bytes", 54, {0, 0}, "ELF program headers of a wrong size"},
#if defined(__x86_64__)
        {"32-bit", 4, {1}, "a 32-bit ELF file (a module here is a 64-bit one)"},
        {"for ARM", 18, {40, 0}, "an ELF file for another processor (machine 40; a module here is for x86-64, machine 62)"},
#endif
    };
    host::Host h;
    for (const Case& c : cases) {
        std::vector<unsigned char> changed = module;
        std::copy(c.bytes.begin(), c.bytes.end(), changed.begin() + c.at);
        const std::string path = dir + "/ryxbare.gau";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(changed.data()), changed.size());
        EXPECT_EQ(error_of([&] { h.load(path); }), path + ": cannot load: " + c.fault) << c.change;
    }
    EXPECT_TRUE(h.modules().empty());
}

// Linkage and ImportTable are read (and ImportTable written) as whole records only when the
// module's symbol table says they are data of that size, and ImportTable writable.
TEST(ModuleFile, ExportsThatAreNoWholeRecordsAreRefusedBeforeTheyAreRead) {
    const std::string linkage = std::to_string(sizeof(gauge::Linkage)), imports = std::to_string(sizeof(gauge::ImportTableRecord));
    struct Case {
        const char* module;
        std::string fault;
    } cases[] = {
        {"ryxexports_functions", "Linkage is exported as a function, not as its record"},
        {"ryxexports_small", "Linkage is 4 bytes, shorter than its record (" + linkage + " bytes)"},
        {"ryxexports_small_import", "ImportTable is 4 bytes, shorter than its record (" + imports + " bytes)"},
        {"ryxexports_readonly", "ImportTable lies in read-only data, where the host cannot store its service table"},
        {"ryxexports_protected_import", "ImportTable lies in read-only data, where the host cannot store its service table"},
    };
    host::Host h;
    for (const Case& c : cases) {
        EXPECT_EQ(error_of([&] { h.load(fixture_module(c.module)); }), host::quoted_path(fixture_module(c.module)) + ": " + c.fault) << c.module;
        EXPECT_TRUE(h.modules().empty()) << c.module;
    }
}

// A needle's pivot is negated where it is drawn: one at INT_MIN is refused by the load, and one that
// a gauge moved there afterwards draws no picture and no undefined arithmetic.
TEST(ModuleFile, ANeedlePivotPastAnyPictureIsRefused) {
    host::Host h;
    EXPECT_EQ(error_of([&] { h.load(fixture_module("ryxfarpivot")); }),
              host::quoted_path(fixture_module("ryxfarpivot")) + ": element 2: rotation offset -2147483648, -2147483648 lies more than 8192 pixels "
                                              "off its picture's corner (a picture is at most 8192 pixels wide and high)");
    EXPECT_TRUE(h.modules().empty());
    host::LoadedModule& fixture = h.load(fixture_module("ryxfixture"));
    h.run_frame();
    gauge::Element& sweep = h.element("ryxfixture", "sweep");
    const gauge::PixPoint pivot = sweep.rotation_offset;
    sweep.rotation_offset = {INT_MIN, INT_MIN};
    EXPECT_NO_THROW(host::render_gauge(fixture, false));
    sweep.rotation_offset = pivot;
}

TEST(ModuleFile, OnlyARegularFileIsOpened) {
    std::string dir = ::testing::TempDir() + "modulefileXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string fifo = dir + "/ryxfixture.gau", folder = dir + "/ryxbare.gau", cut = dir + "/ryxcut.gau";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxfixture"));
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(module.data()), 30000);
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {fifo, fifo + ": cannot load: no regular file of that name"},  // opening it would wait for a writer
        {folder, folder + ": cannot load: a folder, not a module file"},
        {"/dev/null", "/dev/null: cannot load: no regular file of that name"},
        {dir + "/none.gau", dir + "/none.gau: cannot load: no regular file of that name"},
        {dir + "/none.gau/ryxfixture.gau", dir + "/none.gau/ryxfixture.gau: cannot load: no regular file of that name"},
        {cut + "/ryxfixture.gau", cut + "/ryxfixture.gau: cannot load: Not a directory"},
        {cut, cut + ": cannot load: the file is cut short (30000 bytes; its headers name a part up to byte "},
    };
    host::Host h;
    for (const Case& c : cases) {
        EXPECT_EQ(error_of([&] { h.load(c.path); }).rfind(c.message, 0), 0u) << error_of([&] { h.load(c.path); });
        EXPECT_TRUE(h.modules().empty());
    }
    EXPECT_NO_THROW(host::check_module_file(fixture_module("ryxfixture")));
}

// A bitmap file that is there but unreadable is not reported as missing.
TEST(ModuleFile, ACorruptBitmapIsToldFromAMissingOne) {
    std::string dir = ::testing::TempDir() + "bitmapsXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxbare"));
    std::ofstream(dir + "/ryxbare.gau", std::ios::binary).write(reinterpret_cast<const char*>(module.data()), module.size());
    host::Host h;
    host::LoadedModule& m = h.load(dir + "/ryxbare.gau");
    std::string face = std::to_string(m.elements[0]->resource_id);
    std::string bitmaps = dir + "/ryxbare.bitmaps";
    EXPECT_EQ(error_of([&] { host::face_bitmap(m); }), "ryxbare: no bitmap " + face + " (" + bitmaps + "/" + face + ".bmp)");
    ASSERT_EQ(mkdir(bitmaps.c_str(), 0700), 0);
    std::ofstream(bitmaps + "/" + face + ".bmp") << "BM and then nothing of a bitmap";
    EXPECT_EQ(error_of([&] { host::face_bitmap(m); }),
              "ryxbare: bitmap " + face + " is no 24-bit uncompressed BMP (" + bitmaps + "/" + face +
                  ".bmp: cut short (31 bytes, shorter than a BMP's headers))");
}

// A BMP's headers, then `rows` bytes of its rows (all of them unless given).
std::string bmp_bytes(int32_t width, int32_t height, int bits = 24, uint32_t compression = 0, int64_t rows = -1,
                      uint32_t offset = 54, uint32_t info_header = 40) {
    const int64_t all = ((int64_t{width} * 3 + 3) / 4 * 4) * std::abs(int64_t{height});
    std::string out = "BM";
    auto put = [&](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(54 + all, 4), put(0, 4), put(offset, 4), put(info_header, 4), put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4), put(1, 2), put(bits, 2), put(compression, 4), put(all, 4);
    put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    out += std::string(static_cast<size_t>(rows < 0 ? all : rows), '\x40');
    return out;
}

// Every file read as a bitmap is checked as a module file is, before a picture is made of it: a
// regular file (a FIFO would block the reader, a folder reads as nothing), and headers whose numbers
// the host can take, found within the file; the module's resources (the Windows form) alike.
TEST(BitmapFile, EachFileIsCheckedBeforeAPictureIsMadeOfIt) {
    std::string dir = ::testing::TempDir() + "bmpXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    ASSERT_EQ(mkdir((dir + "/folder.bmp").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((dir + "/fifo.bmp").c_str(), 0600), 0);
    struct Case {
        std::string name;  // a file of these bytes, unless it is made above
        std::string bytes;
        std::string fault;
        const char* resource_fault = nullptr;  // of the bytes after the file header as a resource, when not `fault`
    } cases[] = {
        {"none.bmp", "", host::NO_BITMAP_FILE},
        {"folder.bmp", "", "a folder, not a file"},
        {"fifo.bmp", "", "not a regular file (a FIFO or a device)"},
        {"/dev/zero", "", "not a regular file (a FIFO or a device)"},
        {"empty.bmp", " ", "not a BMP file (it does not start with BM)"},
        {"png.bmp", "\x89PNG\r\n", "not a BMP file (it does not start with BM)"},
        {"lowest-height.bmp", bmp_bytes(2, INT32_MIN, 24, 0, 0), "2147483648 rows (1 to 8192), top row first"},
        {"tall.bmp", bmp_bytes(2, 8193, 24, 0, 0), "8193 rows (1 to 8192)"},
        {"no-rows.bmp", bmp_bytes(2, 0), "0 rows (1 to 8192)"},
        {"widest-plus-one.bmp", bmp_bytes(8193, 1, 24, 0, 0), "8193 pixels wide (1 to 8192)"},
        {"negative-width.bmp", bmp_bytes(-4, 1, 24, 0, 0), "-4 pixels wide (1 to 8192)"},
        {"lowest-width.bmp", bmp_bytes(INT32_MIN, 1, 24, 0, 0), "-2147483648 pixels wide (1 to 8192)"},
        {"eight-bit.bmp", bmp_bytes(4, 4, 8), "8 bits a pixel, not 24"},
        {"run-length.bmp", bmp_bytes(4, 4, 24, 1), "compressed (compression 1)"},
        {"bit-fields.bmp", bmp_bytes(4, 4, 24, 3), "compressed (compression 3)"},
        {"core-header.bmp", bmp_bytes(4, 4, 24, 0, -1, 54, 12), "an info header of 12 bytes, not one of 40 or more"},
        {"rows-in-headers.bmp", bmp_bytes(4, 4, 24, 0, -1, 20), "its rows start at byte 20, within its headers", ""},
        {"rows-past-end.bmp", bmp_bytes(4, 4, 24, 0, -1, 0xFFFFFFF0), "cut short (102 bytes; its rows run to byte 4294967328)", ""},
        {"cut.bmp", bmp_bytes(4, 4, 24, 0, 30), "cut short (84 bytes; its rows run to byte 102)",
         "cut short (70 bytes; its rows run to byte 88)"},
        {"headers-only.bmp", bmp_bytes(4, 4).substr(0, 40), "cut short (40 bytes, shorter than a BMP's headers)"},
        {"good.bmp", bmp_bytes(4, 4), ""},
        {"top-down.bmp", bmp_bytes(3, -2), ""},
        {"widest.bmp", bmp_bytes(8192, 1), ""},
    };
    for (const Case& c : cases) {
        std::string path = c.name[0] == '/' ? c.name : dir + "/" + c.name;
        if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
        host::Bitmap b;
        EXPECT_EQ(host::bitmap_fault(path, b), c.fault) << c.name;
        EXPECT_EQ(b.pixels.empty(), !c.fault.empty()) << c.name;
        if (c.bytes.size() < 14 + 40) continue;
        // The same bytes without their file header, as a module's resource, the rows right after the info header.
        std::string dib = c.bytes.substr(14);
        host::Bitmap resource;
        EXPECT_EQ(host::read_dib(reinterpret_cast<const unsigned char*>(dib.data()), dib.size(), 40, resource),
                  c.resource_fault ? c.resource_fault : c.fault)
            << c.name;
    }
    host::Bitmap top_down;
    ASSERT_TRUE(host::read_bmp(dir + "/top-down.bmp", top_down));
    EXPECT_EQ(top_down.width, 3);
    EXPECT_EQ(top_down.height, 2);
    EXPECT_EQ(top_down.at(2, 1), 0x404040u);
}

// A places file beside a module is read as its other files are: only a regular file, within the
// size a gauge's places take, lines ending in LF or CR LF; an empty one is told from a missing one.
TEST(PlacesFile, OnlyARegularFileOfPlacesIsRead) {
    std::string dir = ::testing::TempDir() + "placesXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    ASSERT_EQ(mkdir((dir + "/folder.places").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((dir + "/fifo.places").c_str(), 0600), 0);
    std::ofstream(dir + "/long.places") << std::string(host::MAX_PLACES_BYTES + 1, ' ');
    std::ofstream(dir + "/bad.places") << "face 1 0 0 60 40\nneedle 2 10 10 0 0 7\n";
    std::ofstream(dir + "/wide.places") << "face 1 0 0 60 99999999999\n";
    std::ofstream(dir + "/nul.places") << std::string("face 1 0 0 60 40\0\n", 18);
    struct Case {
        std::string name;
        std::string message;
    } cases[] = {
        {"folder.places", "folder.places: a folder, not a places file"},
        {"fifo.places", "fifo.places: no regular file of that name"},
        {"long.places", "long.places: 65537 bytes, longer than a places file (at most 65536)"},
        {"bad.places", "bad.places:2: not a place: needle 2 10 10 0 0 7"},
        {"wide.places", "wide.places:1: not a place: face 1 0 0 60 99999999999"},
        {"nul.places", "nul.places:1: the line holds a NUL byte: face 1 0 0 60 40\\x00"},
    };
    for (const Case& c : cases) EXPECT_EQ(error_of([&] { host::read_places(dir + "/" + c.name); }), dir + "/" + c.message);
    EXPECT_EQ(error_of([&] { host::read_places("/dev/zero"); }), "/dev/zero: no regular file of that name");

    std::ofstream(dir + "/crlf.places") << "face 1 0 0 60 40\r\nneedle 2 10 10 0 0\r\n";
    bool found = false;
    EXPECT_EQ(host::read_places(dir + "/crlf.places", &found).size(), 2u);
    EXPECT_TRUE(found);
    EXPECT_TRUE(host::read_places(dir + "/none.places", &found).empty());
    EXPECT_FALSE(found);

    // An empty places file beside a module: the module loads, and a name says why it finds nothing.
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxbare"));
    std::ofstream(dir + "/ryxbare.gau", std::ios::binary).write(reinterpret_cast<const char*>(module.data()), module.size());
    std::ofstream(dir + "/ryxbare.places").flush();
    host::Host h;
    h.load(dir + "/ryxbare.gau");
    EXPECT_EQ(error_of([&] { h.element_number("ryxbare", "face"); }), "ryxbare has no element named face (its places file is empty)");
}

// A module file of another extension has its bitmaps and places beside it by the module's name.
TEST(ModuleFile, AModuleOfAnotherExtensionFindsItsFilesByItsName) {
    std::string dir = ::testing::TempDir() + "extensionXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxbare"));
    std::ofstream(dir + "/ryxbare.so", std::ios::binary).write(reinterpret_cast<const char*>(module.data()), module.size());
    std::ofstream(dir + "/ryxbare.places") << "face 1 0 0 60 40\n";
    host::Host h;
    host::LoadedModule& m = h.load(dir + "/ryxbare.so");
    EXPECT_EQ(host::bitmap_directory(m), dir + "/ryxbare.bitmaps");
    EXPECT_EQ(host::places_file(m.path), dir + "/ryxbare.places");
    EXPECT_EQ(h.element_number("ryxbare", "face"), 1);
}

// Bitmap ids and click rectangles at the end of the 32-bit range, on modules built so.
TEST(ModuleFile, NumbersAtTheEndOfTheRangeAreAddedWithoutWrapping) {
    host::Host h;
    EXPECT_EQ(error_of([&] { h.load(fixture_module("ryxfaricon")); }),
              host::quoted_path(fixture_module("ryxfaricon")) + ": element 2: bitmap id 2147483647 with 2 pictures runs to 2147483648, past 65535 "
                                             "(a bitmap is a module's resource, whose id has 16 bits)");
    EXPECT_TRUE(h.modules().empty());

    h.load(fixture_module("ryxfarrect"));
    h.click("ryxfarrect", 1);
    ASSERT_EQ(h.key_events().size(), 2u);
    EXPECT_EQ(h.key_events()[0].value, uint32_t{INT32_MAX}) << "the centre's x held at the end of the range";
    EXPECT_EQ(h.key_events()[1].value, uint32_t{INT32_MAX});

    // A gauge may change its records after the load's checks: the ids named stay within the range.
    host::LoadedModule& fixture = h.load(fixture_module("ryxfixture"));
    gauge::Element* icon = *std::find_if(fixture.elements.begin(), fixture.elements.end(),
                                         [](gauge::Element* e) { return e->kind == gauge::ElementKind::Icon; });
    const gauge::Element loaded = *icon;
    icon->resource_id = INT32_MAX;
    icon->picture_count = INT32_MAX;
    for (int id : host::named_bitmaps(fixture)) EXPECT_TRUE(id >= 1 && id <= host::MAX_BITMAP_ID) << id;
    icon->resource_id = loaded.resource_id;
    icon->picture_count = loaded.picture_count;
}

// A process that keeps what it read of its files (the fuzz driver, which loads and draws the same
// modules for every input) still reads a file again once it has changed.
TEST(ModuleFile, KeptReadingsGiveWayToAFileThatChanged) {
    std::string dir = ::testing::TempDir() + "keptXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxbare"));
    const std::string path = dir + "/ryxbare.gau", places = dir + "/ryxbare.places", bitmaps = dir + "/ryxbare.bitmaps";
    auto write = [&](size_t length) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(module.data()), length);
    };
    write(module.size());
    ASSERT_EQ(mkdir(bitmaps.c_str(), 0700), 0);
    host::keep_file_readings(true);
    struct Off {
        ~Off() { host::keep_file_readings(false); }
    } off;

    host::check_module_file(path);
    write(30000);
    EXPECT_EQ(error_of([&] { host::check_module_file(path); }).rfind(path + ": cannot load: the file is cut short", 0), 0u);
    write(module.size());

    std::ofstream(places) << "face 1 0 0 0 0\n";
    EXPECT_EQ(host::read_places(places).size(), 1u);
    std::ofstream(places) << "face 1 0 0 0 0\nneedle 2 10 10 0 0\n";
    EXPECT_EQ(host::read_places(places).size(), 2u);

    host::Host h;
    host::LoadedModule& m = h.load(path);
    const std::string face = bitmaps + "/" + std::to_string(m.elements[0]->resource_id) + ".bmp";
    for (int side : {2, 3}) {
        host::Bitmap square{side, side, std::vector<uint32_t>(side * side, 0x00FF00)};
        ASSERT_TRUE(host::write_bmp(face, square));
        m.bitmaps.clear();  // the module's own copy, read when first drawn
        EXPECT_EQ(host::render_gauge(m, false).width, side) << "the face drawn after it was written " << side << " wide";
    }
}

// Both separators part folders in every form, and a drive letter starts a path.
TEST(ModuleFile, APathWithBackslashesNamesTheSameModule) {
    host::Host h;
    std::string path = fixture_module("ryxfixture");
    std::string backslashed = path;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    host::LoadedModule& m = h.load(backslashed);
    EXPECT_EQ(m.name, "ryxfixture");
    EXPECT_EQ(m.path, path);
    EXPECT_FALSE(m.places.empty()) << "its places file found beside it";
    EXPECT_EQ(host::module_name("C:\\gauges\\ryxvsi.gau"), "ryxvsi");
    EXPECT_EQ(host::module_name("C:ryxvsi.gau"), "ryxvsi");
}

TEST(HostOrder, ABadNameListIsRefusedWithNoModuleLostOrMoved) {
    struct Case {
        std::vector<std::string> names;
        const char* message;
    } cases[] = {
        {{"ryxfixture", "ryxfixture"}, "order names ryxfixture twice"},
        {{"ryxfixture", "ryxnothere"}, "no module named ryxnothere is loaded"},
        {{"ryxbare", "ryxfixture", "ryxbare"}, "order names ryxbare twice"},
    };
    {
        host::Host h;
        h.load(fixture_module("ryxfixture"));
        h.load(fixture_module("ryxbare"));
        h.run_frames(5);
        for (const Case& c : cases) {
            EXPECT_NE(error_of([&] { h.set_order(c.names); }).find(c.message), std::string::npos) << c.message;
            EXPECT_EQ(order_of(h), (std::vector<std::string>{"ryxfixture", "ryxbare"})) << c.message;
        }
    }
    // Every module was closed with its host: a new host's fixture starts afresh.
    host::Host later;
    later.load(fixture_module("ryxfixture"));
    later.run_frames(3);
    EXPECT_EQ(later.cell("tcpepr"), 2);
}

TEST(HostOrder, NamedModulesComeFirstInTheirOrder) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxbare"));
    h.set_order({"ryxbare"});
    EXPECT_EQ(order_of(h), (std::vector<std::string>{"ryxbare", "ryxfixture"}));
    h.set_order({"ryxfixture", "ryxbare"});
    EXPECT_EQ(order_of(h), (std::vector<std::string>{"ryxfixture", "ryxbare"}));
}

// Fixture rectangles: a plain toggle and a repeat key.
constexpr int TOGGLE_DIM = 1, SPRING_KEY = 2;

TEST(HostMouse, PressingARectangleThatIsDownDoesNothing) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.run_frames(1);
    h.hold("ryxfixture", SPRING_KEY);
    h.hold("ryxfixture", SPRING_KEY);
    h.run_frames(3);
    EXPECT_EQ(h.key_events().size(), 4u) << "the press and one repeat a frame";
    h.release("ryxfixture", SPRING_KEY);
    h.run_frames(1);
    EXPECT_EQ(h.key_events().size(), 4u);

    h.hold("ryxfixture", TOGGLE_DIM);
    h.hold("ryxfixture", TOGGLE_DIM);
    h.run_frames(2);
    EXPECT_EQ(h.cell("dim"), 1) << "a plain rectangle held down acts once";
    h.release("ryxfixture", TOGGLE_DIM);
    h.hold("ryxfixture", TOGGLE_DIM);
    EXPECT_EQ(h.cell("dim"), 0) << "and again once pressed anew";
}

TEST(HostElementNames, EveryPlaceOfTheFixtureChainNamesItsElement) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    struct Case {
        const char* place;
        int element;
    } cases[] = {
        {"face", 1},      {"updates", 2},         {"dim_lamp", 3}, {"sweep", 4},      {"overlay", 5},      {"altitude", 6},
        {"long_text", 7}, {"first_altitude", 8}, {"spring", 9},   {"tick_tens", 10}, {"station_bit", 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(h.element_number("ryxfixture", c.place), c.element) << c.place;
        EXPECT_EQ(&h.element("ryxfixture", c.place), &h.element("ryxfixture", c.element)) << c.place;
    }
    h.set_token(74, 42);
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", "altitude"), "00042");
}

TEST(HostElementNames, ANameThatIsNoElementIsRefusedClearly) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxmisspelt"));  // built without artwork, so without places
    struct Case {
        const char* gauge;
        const char* place;
        const char* message;
    } cases[] = {
        {"ryxfixture", "nosuch", "ryxfixture has no element named nosuch"},
        {"ryxfixture", "toggle_box", "place toggle_box is not an element of the chain"},
        {"ryxmisspelt", "face", "ryxmisspelt has no element named face (it has no places file)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(error_of([&] { h.element_number(c.gauge, c.place); }), c.message) << c.place;
}

TEST(HostElementNames, APlaceMustNameExactlyOneElement) {
    gauge::Element image = gauge::static_image(7, 10, 20);
    gauge::Element same_image = gauge::static_image(7, 10, 20);
    gauge::Element text = gauge::string_element(10, 20, 30, 12, gauge::ARIAL(400), 0, nullptr);
    gauge::Element other_text = gauge::string_element(10, 20, 30, 14, gauge::ARIAL(400), 0, nullptr);
    std::vector<gauge::Element*> chain = {&image, &same_image, &text, &other_text};
    std::vector<host::NamedPlace> places = {{"picture", {7, 10, 20, 48, 8}}, {"readout", {-1, 10, 20, 30, 12}}};
    EXPECT_EQ(error_of([&] { host::element_at_place("g", places, chain, "picture"); }), "place picture names 2 elements");
    EXPECT_EQ(host::element_at_place("g", places, chain, "readout"), 2u) << "a text box by its size too";
}

TEST(HostWriteTracking, EachCellChangedByACallIntoAModuleIsThatModulesWrite) {
    {
        host::Host untracked;
        untracked.load(fixture_module("ryxfixture"));
        untracked.run_frames(3);
        EXPECT_TRUE(untracked.module("ryxfixture").cells_written.empty()) << "off unless asked for";
    }
    host::Host h;
    h.track_writes(true);
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxbare"));
    h.run_frames(3);
    EXPECT_EQ(h.module("ryxfixture").cells_written, std::set<std::string>{"tcpepr"});
    h.click("ryxfixture", TOGGLE_DIM);
    h.preset("lbus", 1);  // the host's own presets are nobody's writes
    h.run_frames(1);
    EXPECT_EQ(h.module("ryxfixture").cells_written, (std::set<std::string>{"dim", "tcpepr"}));
    EXPECT_TRUE(h.module("ryxbare").cells_written.empty());
}

// One host for many runs (the fuzz driver's): a checkpoint taken just after loading brings the
// host's side back to that state after anything a run did. The modules' own data is the caller's
// to restore, so only the host's side is compared here, against a host that has just loaded.
TEST(HostCheckpoint, RestoringBringsBackTheHostAsItWasLoaded) {
    const std::string glareshield = panel_module("ryxglare");
    auto state_of = [](host::Host& h) {
        std::string s;
        for (const std::string& name : h.registered_names()) s += name + "=" + std::to_string(h.cell(name)) + " ";
        s += "tick " + std::to_string(h.tick()) + ", frame " + std::to_string(h.frame()) + ", token 5 " +
             std::to_string(h.token(host::CLOCK_SECOND_TOKEN)) + ", waypoint text " +
             std::to_string(h.is_text_token(simvar::WAYPOINT_IDENT)) + ", keys " + std::to_string(h.key_events().size()) +
             ", counted " + std::to_string(h.key_counts().total()) + ", sounds " + std::to_string(h.sound().requests.size()) +
             ", one-shots " + std::to_string(h.sound().one_shots()) + ", written " +
             std::to_string(h.module("ryxglare").cells_written.size()) + ", guard faults " +
             std::to_string(h.guard_faults().size());
        return s;
    };
    std::string loaded;
    {
        host::Host fresh;
        fresh.track_writes(true);
        fresh.load(glareshield);
        loaded = state_of(fresh);
    }
    host::Host h;
    h.track_writes(true);
    h.load(glareshield);
    auto just_loaded = h.checkpoint();
    power_panel(h, {"ldcbus", "rdcbus", "lbus", "rbus"});
    h.set_token(host::CLOCK_SECOND_TOKEN, 30);
    h.set_token_text(simvar::WAYPOINT_IDENT, "KSEA");
    h.set_frames_per_tick(3);
    for (int r = 1; r <= static_cast<int>(h.module("ryxglare").rects.size()); ++r) h.click("ryxglare", r);
    h.hold("ryxglare", 1);
    h.run_frames(40);
    ASSERT_NE(state_of(h), loaded) << "the run changed the host";
    ASSERT_GT(h.key_events().size(), 0u);
    ASSERT_GT(h.sound().one_shots(), 0);
    EXPECT_THROW(h.checkpoint(), std::logic_error) << "the sound log's texts are its own";

    h.restore(*just_loaded);
    EXPECT_EQ(state_of(h), loaded);
}

// A module that throws out of any call fails the scenario at the line that made the call, naming the
// gauge and the call, whatever it throws, and the trace printed before it is kept.
TEST(ModuleCalls, WhatAModuleThrowsFailsTheRunNamingTheGaugeAndTheCall) {
    struct Case {
        int where;  // the call that throws, as the fixture numbers them
        int line;   // the line it fails
        std::string call;
    } cases[] = {
        {1, 3, "pre-initialize"}, {2, 5, "pre-update"}, {3, 5, "element 2's callback"},
        {4, 5, "pre-draw"},       {5, 6, "rectangle 1's mouse callback"},
    };
    const struct {
        const char* module;
        const char* what;
    } thrown[] = {{"ryxthrows_exception", "threw: boom"},
                  {"ryxthrows_number", "threw something that is no std::exception"},
                  {"ryxthrows_nullwhat", "threw: a std::exception whose what() is null"}};
    for (const auto& t : thrown)
        for (const Case& c : cases) {
            const std::string module = t.module, label = module + " throwing from its " + c.call;
            std::istringstream scenario("token 9999 " + std::to_string(c.where) + "\necho before\nload " + module +
                                        "\necho loaded\nrun 1\nclick " + module + " 1\necho after\n");
            std::ostringstream trace;
            EXPECT_EQ(error_of([&] { host::run_scenario(scenario, trace, "throws.scn", FIXTURE_DIR); }),
                      "throws.scn:" + std::to_string(c.line) + ": " + module + ": " + c.call + " " + t.what)
                << label;
            EXPECT_EQ(trace.str(), c.line > 3 ? "before\nloaded\n" : "before\n") << label;
        }
}

// When the host ends, every module is sent its pre-kill and closed, however many of them throw from
// it; the first that threw is named.
TEST(ModuleCalls, APreKillThatThrowsIsNamedWhenTheHostEnds) {
    host::Host h;
    h.set_token(9999, 6);
    for (const char* module : {"ryxthrows_number", "ryxthrows_exception", "ryxfixture"}) h.load(fixture_module(module));
    EXPECT_EQ(error_of([&] { h.end(); }), "ryxthrows_number: pre-kill threw something that is no std::exception");
    EXPECT_TRUE(h.modules().empty());
    EXPECT_NO_THROW(h.end()) << "once";
}

// The frame loop and the drawing go by what the load checked of each element: a gauge that changes
// an element's kind, bitmap, counts, calibration table, text buffer or callbacks afterwards (here the
// test does it, as a gauge's own code could) fails, named, at the next update or draw; put back, the
// gauge runs and draws again.
TEST(ModuleCalls, AGaugeThatChangesWhatTheLoadCheckedFails) {
    host::Host h;
    host::LoadedModule& m = h.load(fixture_module("ryxfixture"));
    h.run_frame();
    static const gauge::NeedleCalibration other_scale[] = {{0, 0, 0, 0}, {1, 0, 1, 0}};
    struct Case {
        const char* place;
        std::function<void(gauge::Element&)> change;
        std::string fault;
    } cases[] = {
        {"dim_lamp", [](gauge::Element& e) { e.kind = gauge::ElementKind::String; },
         "element 3 changed its kind since the load (4, now 2)"},
        {"dim_lamp", [](gauge::Element& e) { e.kind = static_cast<gauge::ElementKind>(99); },
         "element 3 changed its kind since the load (4, now 99)"},
        {"dim_lamp", [](gauge::Element& e) { e.picture_count = INT_MAX; },
         "element 3 changed its picture count since the load (2, now 2147483647)"},
        {"dim_lamp", [](gauge::Element& e) { e.resource_id = 3; }, "element 3 changed its bitmap since the load (2, now 3)"},
        {"sweep", [](gauge::Element& e) { e.calibration_count = 1000; },
         "element 4 changed its calibration count since the load (2, now 1000)"},
        {"sweep", [](gauge::Element& e) { e.calibration = other_scale; }, "element 4 changed its calibration table since the load"},
        {"sweep", [](gauge::Element& e) { e.callbacks[0] = nullptr; }, "element 4 dropped its callback 1 since the load"},
        {"updates", [](gauge::Element& e) { e.text_capacity = 100000; }, "element 2 changed its text buffer since the load"},
        {"updates", [](gauge::Element& e) { e.text = nullptr; }, "element 2 changed its text buffer since the load"},
    };
    for (const Case& c : cases) {
        gauge::Element& e = h.element("ryxfixture", c.place);
        const gauge::Element loaded = e;
        c.change(e);
        EXPECT_EQ(error_of([&] { h.run_frame(); }), "ryxfixture: " + c.fault) << c.fault;
        EXPECT_EQ(error_of([&] { host::render_gauge(m, false); }), "ryxfixture: " + c.fault) << c.fault;
        e = loaded;
        EXPECT_NO_THROW(h.run_frame()) << c.fault;
        EXPECT_NO_THROW(host::render_gauge(m, false)) << c.fault;
    }
    gauge::MouseRect& toggle = h.rect("ryxfixture", 1);
    const gauge::MouseCallback callback = toggle.callback;
    toggle.callback = nullptr;
    EXPECT_EQ(error_of([&] { h.click("ryxfixture", 1); }), "ryxfixture: rectangle 1 dropped its callback since the load");
    toggle.callback = callback;
    EXPECT_NO_THROW(h.click("ryxfixture", 1));
}

// The records the host writes or draws by, refused at the load when it could not use them: an
// element record in read-only memory (declared const) would fault at the first stored result, an
// icon of bitmap 0 would draw picture -1, a click map past its bound would be read past its end.
TEST(ModuleFile, RecordsTheHostCannotUseAreRefusedAtTheLoad) {
    const std::string read_only = " lies in read-only memory";
    const std::string why = ", where the host stores its callbacks' results (an element record is the host's to write, never const)";
    struct Case {
        const char* module;
        std::string fault;
    } cases[] = {
        {"ryxrecords_const", "element 1" + read_only + why},
        {"ryxbroken_iconid", "element 2: bitmap id 0, below 1 (a bitmap is a module's resource, whose id is 1 to 65535)"},
        {"ryxbroken_rectangles",
         "the click map holds more than 198 rectangles (at most 198 between its parent and its end-of-parent)"},
    };
    host::Host h;
    for (const Case& c : cases) {
        EXPECT_EQ(error_of([&] { h.load(fixture_module(c.module)); }), host::quoted_path(fixture_module(c.module)) + ": " + c.fault) << c.module;
        EXPECT_TRUE(h.modules().empty()) << c.module;
    }
    // Protected by the gauge's own pre-initialize: the gauge is named as for any fault of a call.
    EXPECT_EQ(error_of([&] { h.load(fixture_module("ryxrecords_protected")); }),
              "ryxrecords_protected: element 1" + read_only + " since its pre-initialize" + why);
}

// A module named without a folder is the file in the current folder, which the checks read, not one
// found along the library search path; with a drive letter alike (natively a part of its name).
TEST(ModuleFile, AModuleWithoutAFolderIsLoadedFromTheCurrentFolder) {
    std::string dir = ::testing::TempDir() + "herefolderXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::vector<unsigned char> module = file_bytes(fixture_module("ryxbare"));
    for (const char* name : {"/ryxbare.gau", "/C:ryxfixture.gau"})
        std::ofstream(dir + name, std::ios::binary).write(reinterpret_cast<const char*>(module.data()), module.size());
    char* before = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::string loaded, drive_error;
    {
        host::Host h;
        loaded = error_of([&] { h.load("ryxbare.gau"); });
        drive_error = error_of([&] { h.load("C:ryxfixture.gau"); });
    }
    ASSERT_EQ(chdir(before), 0);
    std::free(before);
    EXPECT_EQ(loaded, "no error");
    EXPECT_EQ(drive_error,
              "C:ryxfixture.gau: the gauge's name ryxbare differs from the module's file name ryxfixture (a module holds one "
              "gauge of its own name)")
        << "the very file checked, opened";
}

// After the load, the drawing goes by the needle's table as the load checked it, and the frame
// calls the gauge through its header's callback: a table edited or a callback dropped fails, named.
TEST(ModuleCalls, ATableEditedOrACallbackDroppedAfterTheLoadFails) {
    host::Host h;
    host::LoadedModule& m = h.load(fixture_module("ryxrecords_writable_table"));
    h.run_frame();
    auto& entry = const_cast<gauge::NeedleCalibration&>(m.elements[1]->calibration[1]);
    const gauge::NeedleCalibration loaded = entry;
    entry.value = 2;
    const std::string edited = "ryxrecords_writable_table: element 2 changed entry 2 of its calibration table since the load";
    EXPECT_EQ("ryxrecords_writable_table: " + host::changed_since_load(m), edited);
    EXPECT_EQ(error_of([&] { host::render_gauge(m, false); }), edited);
    entry = loaded;
    EXPECT_EQ(host::changed_since_load(m), "");

    const gauge::GaugeCallback callback = m.header->callback;
    m.header->callback = nullptr;
    EXPECT_EQ(error_of([&] { h.run_frame(); }), "ryxrecords_writable_table: the gauge header dropped its callback since the load");
    m.header->callback = callback;
    EXPECT_NO_THROW(h.run_frame());
}

// Whatever a module fills in the host (sound names and waves, loops playing, binds, tokens looked
// up) is bounded: a gauge that asks for something new at every frame fails, named, at the bound,
// instead of slowing every frame or growing without end.
TEST(ModuleCalls, AGaugeThatFillsTheHostWithoutEndFailsAtItsBound) {
    struct Case {
        const char* module;
        int frames;  // past the bound
        std::string fault;
    } cases[] = {
        {"ryxgreedy_waves", 5000, "pre-update asks for more than 4096 different sound names and wave paths in one run"},
        {"ryxgreedy_loops", 100, "pre-update plays more than 64 sound loops at once"},
        {"ryxgreedy_binds", 17000, "pre-update binds more than 16384 times in one run (a gauge binds its names once)"},
        {"ryxgreedy_tokens", 5000, "pre-update looks up more than 4096 different tokens outside 0 to 1023"},
    };
    for (const Case& c : cases) {
        host::Host h;
        h.load(fixture_module(c.module));
        EXPECT_EQ(error_of([&] { h.run_frames(c.frames); }), std::string(c.module) + ": " + c.fault) << c.module;
        EXPECT_LT(h.frame(), c.frames) << c.module << " failed at its bound";
    }
}

// A text buffer's fault ends the scenario with the fault's own words.
TEST(ModuleCalls, ATextFaultEndsTheScenarioWithItsOwnWords) {
    std::istringstream scenario("load ryxrecords_unterminated\nrun 1\necho after\n");
    std::ostringstream trace;
    EXPECT_EQ(error_of([&] { host::run_scenario(scenario, trace, "text.scn", FIXTURE_DIR); }),
              "text.scn:2: ryxrecords_unterminated: element 2 left its text unterminated");
    EXPECT_EQ(trace.str(), "FAULT ryxrecords_unterminated: element 2 left its text unterminated\n");
}

// A gauge that throws from its pre-initialize while a panel file loads it is named after the panel
// file's line, as a module the loader refuses is.
TEST(ModuleCalls, APreInitializeThatThrowsInAPanelNamesThePanelLine) {
    std::string dir = ::testing::TempDir() + "throwspanelXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string panel = dir + "/throws.cfg";
    std::ofstream(panel) << "[Window00]\nsize=100,100\ngauge00=ryxthrows_exception!ryxthrows_exception, 0, 0, 10, 10\n";
    std::istringstream scenario("token 9999 1\npanel " + panel + "\n");
    std::ostringstream trace;
    EXPECT_EQ(error_of([&] { host::run_scenario(scenario, trace, "panel.scn", FIXTURE_DIR); }),
              "panel.scn:2: " + panel + ":3: ryxthrows_exception: pre-initialize threw: boom");
}

// What panelhost prints and its status for a scenario run in a folder of its own.
struct HostRun {
    int status;
    std::string out, err;
};
HostRun run_panelhost(const std::string& scenario, const std::string& modules = FIXTURE_DIR) {
    std::string dir = ::testing::TempDir() + "panelhostXXXXXX";
    if (!mkdtemp(dir.data())) return {-1, "", "no folder"};
    std::ofstream(dir + "/s.scn") << scenario;
    const std::string host = std::string(FIXTURE_DIR) + "/../host/panelhost";
    const std::string command = "cd '" + dir + "' && '" + host + "' --modules '" + modules + "' --pictures . s.scn >out 2>err";
    const int status = std::system(command.c_str());
    auto text = [&](const char* name) {
        std::ifstream in(dir + "/" + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text("out"), text("err")};
}

// A module that ends the process from within a call (exit(), or an exception out of a global
// constructor or destructor, which the system's loader cannot pass) ends the host with its trace
// written out, one line naming the gauge, and a module fault's status.
TEST(ModuleCalls, AModuleThatEndsTheProcessIsNamedAndTheTraceKept) {
    struct Case {
        const char* scenario;
        const char* trace;
        const char* line;
    } cases[] = {
        {"token 9999 2\necho before\nload ryxthrows_exit\nrun 1\necho after\n", "== s.scn\nbefore\n",
         "panelhost: ryxthrows_exit: pre-update called exit(), ending the process from within the gauge\n"},
        {"token 9999 3\necho before\nload ryxthrows_exit\nrun 1\n", "== s.scn\nbefore\n",
         "panelhost: ryxthrows_exit: an element's callback called exit(), ending the process from within the gauge\n"},
        {"echo before\nload ryxthrows_constructor\necho after\n", "== s.scn\nbefore\n",
         "panelhost: ryxthrows_constructor: its global constructors threw: boom at load\n"},
        {"echo before\nload ryxthrows_destructor\nrun 1\necho after\n", "== s.scn\nbefore\nafter\n",
         "panelhost: ryxthrows_destructor: its global destructors threw: boom at unload\n"},
    };
    for (const Case& c : cases) {
        HostRun run = run_panelhost(c.scenario);
        EXPECT_EQ(run.status, 2) << c.scenario << run.err;
        EXPECT_EQ(run.out, c.trace) << c.scenario;
        EXPECT_EQ(run.err, c.line) << c.scenario;
    }
}

// The hostile fixture gauge's name and thrown text as every message quotes them: their first 60
// characters, each that a terminal would act on written out (the ESC as \x1B, the backslash as \\),
// then "...".
const std::string HOSTILE_NAME = "ryxhostile\\x1B" + std::string(49, 'n') + "...";
const std::string HOSTILE_THROWN = "boom\\x1B[2J\\\\x1B " + std::string(47, 'w') + "...";

// A hostile fixture module (ryxthrows_hostile, or its twin that exits or whose constructor throws),
// copied under its gauge's name into a folder of its own; the folder.
std::string hostile_modules(const std::string& variant) {
    std::string dir = ::testing::TempDir() + "hostileXXXXXX";
    if (!mkdtemp(dir.data())) return "no folder";
    std::ifstream in(fixture_module(variant), std::ios::binary);
    std::ofstream(dir + "/" + hostile::gauge_name() + ".gau", std::ios::binary) << in.rdbuf();
    return dir;
}

// Every line panelhost prints of a gauge whose name is 211 characters long and whose exception
// says 6,000, each holding an ESC and the exception a backslash, through the frame loop's calls,
// the host's end and the process's end: the gauge's name and what it threw each quoted within the
// bound, nothing a terminal would act on left in.
TEST(ModuleCalls, AGaugesLongHostileNameAndThrownTextArePrintedWithinTheBound) {
    const std::string load = "load \"" + hostile::gauge_name() + "\"\n";
    const std::string threw = " threw: " + HOSTILE_THROWN;
    struct Case {
        const char* variant;
        std::string scenario;
        std::string line;  // on the standard error, after "panelhost: "
    } cases[] = {
        {"ryxthrows_hostile", "token 9999 1\n" + load, "s.scn:2: " + HOSTILE_NAME + ": pre-initialize" + threw},
        {"ryxthrows_hostile", "token 9999 2\n" + load + "run 1\n", "s.scn:3: " + HOSTILE_NAME + ": pre-update" + threw},
        {"ryxthrows_hostile", "token 9999 3\n" + load + "run 1\n", "s.scn:3: " + HOSTILE_NAME + ": element 2's callback" + threw},
        {"ryxthrows_hostile", "token 9999 4\n" + load + "run 1\n", "s.scn:3: " + HOSTILE_NAME + ": pre-draw" + threw},
        {"ryxthrows_hostile", "token 9999 5\n" + load + "click \"" + hostile::gauge_name() + "\" 1\n",
         "s.scn:3: " + HOSTILE_NAME + ": rectangle 1's mouse callback" + threw},
        {"ryxthrows_hostile", "token 9999 6\n" + load + "run 1\n", "s.scn: " + HOSTILE_NAME + ": pre-kill" + threw},
        {"ryxthrows_hostile", "token 9999 6\n" + load + "fly\n",
         "s.scn:3: unknown command: fly (and as the host ended, " + HOSTILE_NAME + ": pre-kill" + threw + ")"},
        {"ryxthrows_hostile_exit", "token 9999 2\n" + load + "run 1\n",
         HOSTILE_NAME + ": pre-update called exit(), ending the process from within the gauge"},
        {"ryxthrows_hostile_constructor", load, HOSTILE_NAME + ": its global constructors" + threw},
    };
    for (const Case& c : cases) {
        HostRun run = run_panelhost(c.scenario, hostile_modules(c.variant));
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.err, "panelhost: " + c.line + "\n") << c.line;
        EXPECT_LT(run.err.size(), 300u) << c.line;
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << c.line;
    }
}

// The frame loop's own findings and the drawing's name the hostile gauge within the bound too, as
// does the host's end, thrown and, from a host ended by its destructor, printed.
TEST(ModuleCalls, TheHostsOwnFindingsNameAHostileGaugeWithinTheBound) {
    const std::string module = hostile_modules("ryxthrows_hostile") + "/" + hostile::gauge_name() + ".gau";
    const std::string name = hostile::gauge_name();
    {
        host::Host h;
        host::LoadedModule& m = h.load(module);
        gauge::Element& icon = h.element(name, 2);
        icon.kind = gauge::ElementKind::String;
        const std::string changed = HOSTILE_NAME + ": element 2 changed its kind since the load (4, now 2)";
        EXPECT_EQ(error_of([&] { h.run_frame(); }), changed);
        EXPECT_EQ(error_of([&] { host::render_gauge(m, false); }), changed);
        icon.kind = gauge::ElementKind::Icon;
        gauge::MouseRect& rect = h.rect(name, 1);
        const gauge::MouseCallback callback = rect.callback;
        rect.callback = nullptr;
        EXPECT_EQ(error_of([&] { h.click(name, 1); }), HOSTILE_NAME + ": rectangle 1 dropped its callback since the load");
        rect.callback = callback;
        EXPECT_EQ(error_of([&] { h.element(name, 9); }), HOSTILE_NAME + " has no element 9");
        h.set_token(9999, 6);
        EXPECT_EQ(error_of([&] { h.end(); }), HOSTILE_NAME + ": pre-kill threw: " + HOSTILE_THROWN);
    }
    ::testing::internal::CaptureStderr();
    {
        host::Host h;
        h.load(module);
        h.set_token(9999, 6);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "panelhost: " + HOSTILE_NAME + ": pre-kill threw: " + HOSTILE_THROWN + "\n");
}

}  // namespace
