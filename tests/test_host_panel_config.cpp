// Panel configuration files: the reader's errors, a good file loaded into the host, and the
// scenario's panel and draw panel commands, on the tests' small modules.
#include <cairo.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "draw.h"
#include "panel_config.h"
#include "scenario.h"
#include "support.h"
#include "words.h"

namespace {

// Builds a new, empty folder under the test temporary folder for each call, so tests never see
// each other's files. mkdtemp writes the created name over the trailing XXXXXX inside the buffer,
// which is why the returned path comes from pattern. A failure is only recorded, and the unchanged
// pattern is still returned. The trailing slash lets callers append a file name directly.
std::string fresh_directory() {
    std::string pattern = ::testing::TempDir() + "panelcfgXXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern + "/";
}

// The unnamed ofstream is destroyed at the end of its statement, which flushes and closes the file
// before the path is returned. Returning the path lets a call sit inside load_panel's argument
// list. Each write truncates, so one path can be reused across cases.
std::string write_file(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

// Two windows, the second written first; the fixture's two modules, one scaled to twice its face.
const char* GOOD_PANEL = R"(// the overhead first
[Window01]
name=overhead
size=200,100
gauge03=ryxbare!ryxbare, 30, 10, 120, 80   ; twice the face

[Window00]
size=300,200
gauge00=ryxfixture!ryxfixture, 20, 40
)";

// What loading a panel file of this text says: its error's message, "" when it loads; and whether
// the host was left without a module.
struct LoadSaid {
    std::string message;
    bool nothing_loaded;
};
// Writes the text to path and loads it into a Host made for this call only, so nothing_loaded
// reflects this text alone. Only PanelConfigError is caught; any other exception escapes and fails
// the calling test. message stays empty when the load succeeds.
LoadSaid load_said(const std::string& path, const std::string& text) {
    write_file(path, text);
    host::Host h;
    std::string message;
    try {
        host::load_panel(h, path, FIXTURE_DIR);
    } catch (const host::PanelConfigError& e) {
        message = e.what();
    }
    // An empty module list after an error means the load undid or never kept earlier gauges. The
    // case "a missing module, after one that is there" depends on this: ryxbare exists, yet
    // nothing may remain loaded.
    return {message, h.modules().empty()};
}

// Every case must raise a PanelConfigError whose message contains the expected text, and must
// leave the host without modules. Some cases check the reported line when size= comes after a
// gauge. There, a position is held to the window only once the size is read, and the error names
// the gauge's line.
TEST(PanelConfigReader, ABadFileGivesItsLineAndLoadsNothing) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"a gauge before any window", "gauge00=ryxbare!ryxbare, 0, 0\n", "bad.cfg:1: gauge00= before any [WindowNN] section"},
        {"an unknown section", "[Window00]\nsize=10,10\n[Views]\n", "bad.cfg:3: unknown section [Views]"},
        {"a window without its number", "[Window]\n", "bad.cfg:1: Window needs a number"},
        {"a line that is no key", "[Window00]\nsize=100,100\ngauge00 ryxbare\n", "bad.cfg:3: not a [section] nor a key=value line"},
        {"an unknown key", "[Window00]\nsize=100,100\nsize_mm=640,480\n", "bad.cfg:3: unknown key size_mm"},
        {"a gauge without module!gauge", "[Window00]\nsize=100,100\ngauge00=ryxbare, 0, 0\n",
         "bad.cfg:3: usage: gaugeNN=module!gauge, x, y[, w, h]"},
        {"a width without its height", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0, 10\n", "bad.cfg:3: usage: "},
        {"a gauge not its module's", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxfixture, 0, 0\n",
         "bad.cfg:3: gauge ryxfixture is not in module ryxbare"},
        {"a position that is no number", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 10, top\n",
         "bad.cfg:3: y is not a whole number: 'top'"},
        {"a negative position", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, -5, 0\n", "bad.cfg:3: x out of range: -5"},
        {"a position outside its window, whose size comes after", "[Window00]\ngauge00=ryxbare!ryxbare, 0, 50\nsize=100,50\n",
         "bad.cfg:2: y out of range: 50 (0 to 49)"},
        {"a gauge of no width", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0, 0, 40\n",
         "bad.cfg:3: w out of range: 0 (1 to 8192)"},
        {"a window too high", "[Window00]\nsize=100,20000\n", "bad.cfg:2: window height out of range: 20000 (1 to 8192)"},
        {"a number beyond any range", "[Window00]\nsize=100,99999999999999999999\n", "bad.cfg:2: window height out of range"},
        {"a window without a size", "[Window00]\nname=main\n\n[Window01]\nsize=10,10\n", "bad.cfg:1: [Window00] has no size=width,height"},
        {"a window twice", "[Window00]\nsize=10,10\n[Window00]\n", "bad.cfg:3: [Window00] twice (first on line 1)"},
        {"two windows of one name", "[Window00]\nsize=10,10\nname=main\n[Window01]\nname=main\nsize=10,10\n",
         "bad.cfg:5: two windows named main (the other on line 1)"},
        {"a window name that cannot name a picture", "[Window00]\nsize=10,10\nname=main panel\n",
         "bad.cfg:3: a window name holds only letters"},
        {"a gauge number twice in a window", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\ngauge00=ryxfixture!ryxfixture, 0, 0\n",
         "bad.cfg:4: gauge00 twice in [Window00]"},
        {"a gauge named twice in the file",
         "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\n[Window01]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\n",
         "bad.cfg:6: ryxbare named twice (first on line 3)"},
        {"a missing module, after one that is there",
         "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0 // here\ngauge01=ryxnothere!ryxnothere, 0, 0\n",
         "bad.cfg:4: no module ryxnothere ("},
        {"an empty file", "", "bad.cfg: no [WindowNN] section: a panel configuration has at least one window"},
        {"comments alone", "// nothing\n; here\n", "bad.cfg: no [WindowNN] section"},
        {"a position outside its window before a later bad line",
         "[Window00]\nsize=100,50\ngauge00=ryxbare!ryxbare, 0, 50\nnot a line\n", "bad.cfg:3: y out of range: 50 (0 to 49)"},
        {"a position outside its window found on the size line, before a later bad line",
         "[Window00]\ngauge00=ryxbare!ryxbare, 100, 0\nsize=100,50\nnot a line\n", "bad.cfg:2: x out of range: 100 (0 to 99)"},
        {"a byte-order mark", "\xEF\xBB\xBF[Window00]\nsize=10,10\n", "bad.cfg:1: the file starts with a UTF-8 byte-order mark"},
        {"a control character, shown", "[Window00]\nsize=10,10\nname=ma\x01in\n", "bad.cfg:3: a window name holds only letters, digits, '-' and '_': 'ma\\x01in'"},
        {"a window wider than any background picture", "[Window00]\nsize=8193,10\n",
         "bad.cfg:2: window width out of range: 8193 (1 to 8192)"},
        {"a gauge past its window's right edge", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 50, 0, 60, 40\n",
         "bad.cfg:3: the gauge's width runs past its window's edge: 50 + 60 is past 100"},
        {"a gauge past its window's bottom edge, found on the size line", "[Window00]\ngauge00=ryxbare!ryxbare, 0, 0, 60, 40\nsize=100,30\nnot a line\n",
         "bad.cfg:2: the gauge's height runs past its window's edge: 0 + 40 is past 30"},
        {"a window named like its gauge", "[Window00]\nname=ryxbare\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\n",
         "bad.cfg:4: a window and a gauge named ryxbare (the other on line 2): their pictures would be one file, ryxbare-day.png"},
        {"a window named like an earlier gauge", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\n[Window01]\nname=ryxbare\nsize=10,10\n",
         "bad.cfg:5: a window and a gauge named ryxbare (the other on line 3)"},
        {"a gauge named like an earlier window", "[Window00]\nname=ryxbare\nsize=10,10\n[Window01]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\n",
         "bad.cfg:6: a window and a gauge named ryxbare (the other on line 2)"},
    };
    // One folder serves every case, and each case overwrites bad.cfg, so the file name in every
    // message is bad.cfg.
    std::string path = fresh_directory() + "bad.cfg";
    for (const Case& c : cases) {
        const LoadSaid said = load_said(path, c.text);
        // Checking for an empty message first reports a file that loaded, rather than only a
        // failed substring search.
        EXPECT_NE(said.message, "") << c.what << ": no error";
        // A substring match lets a case give only a message's start, such as "bad.cfg:3: usage: ",
        // or a prefix ending in "(", where the rest names a folder.
        EXPECT_NE(said.message.find(c.message), std::string::npos) << c.what << ": " << said.message;
        EXPECT_TRUE(said.nothing_loaded) << c.what;
    }
}

// A window's or a gauge's name may run to the line's end: a message quotes its start.
TEST(PanelConfigReader, AMessageQuotesALongNameWithinItsBound) {
    // Both names are 1500 characters, longer than the quoting bound. n_quoted is what a message
    // should show instead: QUOTED_CHARACTERS copies of 'n', followed by "...".
    const std::string n(1500, 'n'), m(1500, 'm');
    const std::string n_quoted = std::string(host::QUOTED_CHARACTERS, 'n') + "...";
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"[Window00]\nsize=10,10\nname=" + n + "\n[Window01]\nname=" + n + "\nsize=10,10\n",
         "bad.cfg:5: two windows named " + n_quoted + " (the other on line 1)"},
        {"[Window00]\nsize=100,100\ngauge00=" + n + "!" + n + ", 0, 0\ngauge01=" + n + "!" + n + ", 0, 0\n",
         "bad.cfg:4: " + n_quoted + " named twice (first on line 3)"},
        {"[Window00]\nsize=100,100\ngauge00=" + n + "!" + m + ", 0, 0\n",
         "bad.cfg:3: gauge " + std::string(host::QUOTED_CHARACTERS, 'm') + "... is not in module " + n_quoted},
        {"[Window00]\nname=" + n + "\nsize=100,100\ngauge00=" + n + "!" + n + ", 0, 0\n",
         "bad.cfg:4: a window and a gauge named " + n_quoted + " (the other on line 2): their pictures would be one file, " +
             n_quoted},
        {"[Window00]\nsize=100,100\ngauge00=" + n + "!" + n + ", 0, 0\n", "bad.cfg:3: no module " + n_quoted + " (..."},
        {n + "=1\n", "bad.cfg:1: " + n_quoted + "= before any [WindowNN] section"},
    };
    // Each case rewrites one bad.cfg in a fresh folder, as in the test above.
    std::string path = fresh_directory() + "bad.cfg";
    for (const Case& c : cases) {
        const std::string message = load_said(path, c.text).message;
        EXPECT_NE(message, "") << c.message << ": no error";
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // Two 1500-character names would already pass 400 characters. A message under 400 shows
        // that every quoted name was cut to its bound, not only the one the substring check found.
        EXPECT_LT(message.size(), 400u) << message;
    }
}

// read_panel_config must reject a path unless it names a regular file: a folder, a FIFO, a device,
// or a path that does not exist. The folder gets its own message, and the others share one.
TEST(PanelConfigReader, OnlyARegularFileIsRead) {
    std::string dir = fresh_directory();
    mkdir((dir + "folder.cfg").c_str(), 0755);
    // If the FIFO cannot be made, ASSERT stops the test here rather than checking a missing file
    // under the FIFO's name.
    ASSERT_EQ(mkfifo((dir + "fifo.cfg").c_str(), 0600), 0);  // opening it would wait for a writer
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {dir + "folder.cfg", dir + "folder.cfg: a folder, not a panel configuration"},
        {dir + "fifo.cfg", dir + "fifo.cfg: no regular file of that name"},
        {"/dev/null", "/dev/null: no regular file of that name"},
        {dir + "none.cfg", dir + "none.cfg: no regular file of that name"},
    };
    // ADD_FAILURE records a path that was read without throwing. Otherwise the whole message, path
    // included, must match exactly.
    for (const Case& c : cases) {
        try {
            host::read_panel_config(c.path);
            ADD_FAILURE() << c.path;
        } catch (const host::PanelConfigError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// A window's background picture is its window's size, in both sides; windows that name one picture
// hold one copy of it, which may be as large as 8192 by 8192.
TEST(PanelConfigLoad, ABackgroundIsItsWindowsSizeAndReadOnceForAllItsWindows) {
    // One picture is the window's 20 by 10; each of the other three is one pixel too wide, too
    // tall, or both. These cover a mismatch in each side separately.
    std::string dir = fresh_directory();
    struct Picture {
        const char* file;
        int width, height;
    } pictures[] = {{"right.bmp", 20, 10}, {"wider.bmp", 21, 10}, {"taller.bmp", 20, 11}, {"both.bmp", 21, 11}};
    for (const Picture& p : pictures) {
        host::Bitmap b;
        b.width = p.width;
        b.height = p.height;
        // Pixels are stored row by row, width times height of them. The cast to size_t is applied
        // before multiplying, so the product is computed in size_t.
        b.pixels.assign(static_cast<size_t>(p.width) * p.height, 0x336699);
        ASSERT_TRUE(host::write_bmp(dir + p.file, b));
    }
    struct Case {
        const char* file;
        const char* message;
    } wrong[] = {
        {"wider.bmp", "bg.cfg:3: wider.bmp is 21 by 10, its window 20 by 10"},
        {"taller.bmp", "bg.cfg:3: taller.bmp is 20 by 11, its window 20 by 10"},
        {"both.bmp", "bg.cfg:3: both.bmp is 21 by 11, its window 20 by 10"},
    };
    for (const Case& c : wrong) {
        host::Host h;
        std::string path = write_file(dir + "bg.cfg", std::string("[Window00]\nsize=20,10\nfile=") + c.file + "\n");
        try {
            host::load_panel(h, path, dir);
            ADD_FAILURE() << c.file << " was taken";
        } catch (const host::PanelConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Both windows name right.bmp, so the load should read it once and give both windows the same
    // pixels.
    host::Host h;
    host::PanelConfig shared = host::load_panel(
        h, write_file(dir + "bg.cfg", "[Window00]\nsize=20,10\nfile=right.bmp\n[Window01]\nsize=20,10\nfile=right.bmp\n"), dir);
    ASSERT_EQ(shared.windows.size(), 2u);
    // (19, 9) is the last pixel of a 20 by 10 picture, in its bottom-right corner. It shows the
    // second window holds the whole picture at its colour.
    EXPECT_EQ(shared.windows[1].background.at(19, 9), 0x336699u);
    EXPECT_TRUE(shared.windows[0].background.shares_with(shared.windows[1].background));
}

// Parses GOOD_PANEL with LF endings and again with CR LF, and compares window names, widths and
// the first gauge of each window. GOOD_PANEL gives each window exactly one gauge.
TEST(PanelConfigReader, CrLfLineEndsReadAsLfAlone) {
    std::string crlf = GOOD_PANEL;
    // Inserting "\r" before a '\n' moves that '\n' one place on, to at + 1, so the next search
    // starts at at + 2. For "a\nb\n": the '\n' at 1 becomes "a\r\nb\n", and the search from 3
    // finds the next '\n' at 4.
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
    std::istringstream lf_in(GOOD_PANEL), crlf_in(crlf);
    // parse_panel_config reads from a stream and takes a name for its messages. It loads no
    // modules, so no Host is needed.
    host::PanelConfig lf = host::parse_panel_config(lf_in, "lf.cfg"), both = host::parse_panel_config(crlf_in, "crlf.cfg");
    ASSERT_EQ(both.windows.size(), lf.windows.size());
    for (size_t i = 0; i < lf.windows.size(); ++i) {
        EXPECT_EQ(both.windows[i].name, lf.windows[i].name);
        EXPECT_EQ(both.windows[i].width, lf.windows[i].width);
        ASSERT_EQ(both.windows[i].gauges.size(), lf.windows[i].gauges.size());
        EXPECT_EQ(both.windows[i].gauges[0].module, lf.windows[i].gauges[0].module);
        EXPECT_EQ(both.windows[i].gauges[0].height, lf.windows[i].gauges[0].height);
    }
}

// A module the loader refuses is named with the panel file's line that names it.
TEST(PanelConfigLoad, AModuleTheLoaderRefusesIsNamedWithItsLine) {
    std::string path = write_file(fresh_directory() + "broken.cfg",
                                  "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\ngauge01=ryxbroken_name!ryxbroken_name, 0, 0\n");
    host::Host h;
    try {
        host::load_panel(h, path, FIXTURE_DIR);
        ADD_FAILURE() << "loaded";
    } catch (const host::LoadError& e) {
        // A LoadError from the module loader is rethrown with the panel file's path and the line
        // that named the module in front. Its own text then follows: the module's quoted path and
        // the reason.
        EXPECT_EQ(std::string(e.what()), path + ":4: " + host::quoted_path(std::string(FIXTURE_DIR) + "/ryxbroken_name.gau") + ": the gauge's name ryxsomethingelse "
                                              "differs from the module's file name ryxbroken_name (a module holds one gauge of its own name)");
    }
}

// A gauge's face size is known once its module is loaded: a face past its window's edge is found
// then, on the gauge's line, as is a missing face bitmap.
TEST(PanelConfigLoad, AFaceSizeIsHeldToItsWindowOnTheGaugesLine) {
    // The ryxfixture face is 120 by 130, per these messages. With no w, h given, the gauge takes
    // that size. Width 0 + 120 runs past a 100-wide window. Height 71 + 130 = 201 runs past 200.
    std::string dir = fresh_directory();
    struct Case {
        const char* text;
        std::string message;
    } cases[] = {
        {"[Window00]\nsize=100,200\ngauge00=ryxfixture!ryxfixture, 0, 0\n",
         dir + "face.cfg:3: the gauge's width runs past its window's edge: 0 + 120 is past 100 (its face's size)"},
        {"[Window00]\nsize=200,200\ngauge00=ryxfixture!ryxfixture, 0, 71\n",
         dir + "face.cfg:3: the gauge's height runs past its window's edge: 71 + 130 is past 200 (its face's size)"},
    };
    // error_of runs the lambda and returns the text it throws, so the whole message is compared,
    // folder included.
    for (const Case& c : cases) {
        host::Host h;
        EXPECT_EQ(error_of([&] { host::load_panel(h, write_file(dir + "face.cfg", c.text), FIXTURE_DIR); }), c.message);
    }
    {
        host::Host h;
        // A face of exactly 120 by 130 at 0, 0 fills a 120 by 130 window and is accepted. So a
        // gauge may end on its window's last pixel, and only a sum greater than the side is
        // rejected.
        EXPECT_NO_THROW(host::load_panel(h, write_file(dir + "face.cfg", "[Window00]\nsize=120,130\ngauge00=ryxfixture!ryxfixture, 0, 0\n"),
                                         FIXTURE_DIR))
            << "a face that fills its window";
    }

    // The module without its bitmaps beside it.
    std::ifstream module(fixture_module("ryxbare"), std::ios::binary);
    // Copies the module's bytes alone into the fresh folder, with no ryxbare.bitmaps folder beside
    // it. chmod then sets the copy's mode bits to 0755.
    std::ofstream(dir + "ryxbare.gau", std::ios::binary) << module.rdbuf();
    ASSERT_EQ(chmod((dir + "ryxbare.gau").c_str(), 0755), 0);
    host::Host bare;
    EXPECT_EQ(error_of([&] { host::load_panel(bare, write_file(dir + "bare.cfg", "[Window00]\nsize=100,100\ngauge00=ryxbare!ryxbare, 0, 0\n"),
                                                 dir.substr(0, dir.size() - 1)); }),
              dir + "bare.cfg:3: ryxbare: no bitmap 1 (" + dir + "ryxbare.bitmaps/1.bmp)");
}

// The three cockpits' gauges lie within their windows, at their faces' sizes too.
TEST(PanelConfigLoad, TheCockpitsGaugesLieWithinTheirWindows) {
    // Loads each cockpit's panel file from the source tree against the built modules.
    // past_window_edge returns "" for a gauge that fits inside its window, at its face's size as
    // well.
    for (const char* cockpit : {"glass", "analog", "combined"}) {
        host::Host h;
        std::string path = std::string(PANEL_SOURCE_DIR) + "/panels/" + cockpit + ".cfg";
        host::PanelConfig panel = host::load_panel(h, path, PANEL_MODULE_DIR);
        for (const host::PanelWindow& w : panel.windows)
            for (const host::PanelGauge& g : w.gauges) EXPECT_EQ(host::past_window_edge(w, g), "") << cockpit << " " << g.module;
    }
}

// Loads GOOD_PANEL and checks the order of modules and windows, the window sizes, and each gauge's
// number, place and size. It then checks that a second load of the same file is refused.
TEST(PanelConfigLoad, AGoodFileLoadsItsGaugesInFileOrderAtTheirPlaces) {
    std::string path = write_file(fresh_directory() + "good.cfg", GOOD_PANEL);
    host::Host h;
    host::PanelConfig panel = host::load_panel(h, path, FIXTURE_DIR);
    // Modules load in file order, so ryxbare, named in [Window01] near the top of the file, comes
    // before ryxfixture.
    ASSERT_EQ(h.modules().size(), 2u);
    EXPECT_EQ(h.modules()[0]->name, "ryxbare");
    EXPECT_EQ(h.modules()[1]->name, "ryxfixture");

    struct Placed {
        const char* window;
        int window_width, window_height;
        const char* module;
        int number, x, y, width, height;
    } expected[] = {
        {"overhead", 200, 100, "ryxbare", 3, 30, 10, 120, 80},
        {"Window00", 300, 200, "ryxfixture", 0, 20, 40, 120, 130},  // the face's size
    };
    // Windows also keep file order, not number order, so windows[0] is the overhead window.
    // [Window00] has no name= line and is named Window00.
    ASSERT_EQ(panel.windows.size(), 2u);
    for (size_t i = 0; i < panel.windows.size(); ++i) {
        const host::PanelWindow& w = panel.windows[i];
        const Placed& e = expected[i];
        EXPECT_EQ(w.name, e.window);
        EXPECT_EQ(w.width, e.window_width) << e.window;
        EXPECT_EQ(w.height, e.window_height) << e.window;
        ASSERT_EQ(w.gauges.size(), 1u) << e.window;
        const host::PanelGauge& g = w.gauges[0];
        EXPECT_EQ(g.module, e.module);
        EXPECT_EQ(g.number, e.number) << e.module;
        EXPECT_EQ(g.x, e.x) << e.module;
        EXPECT_EQ(g.y, e.y) << e.module;
        EXPECT_EQ(g.width, e.width) << e.module;
        EXPECT_EQ(g.height, e.height) << e.module;
    }

    try {
        host::load_panel(h, path, FIXTURE_DIR);
        ADD_FAILURE() << "the panel loaded twice";
    } catch (const host::PanelConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("good.cfg:5: ryxbare is loaded already"), std::string::npos) << e.what();
    }
    EXPECT_EQ(h.modules().size(), 2u);
}

// The cell is set and one frame run before rendering, so the gauge drawn alone and the panel
// window are drawn from the same state.
TEST(PanelConfigDraw, EachGaugeIsDrawnAtItsPlaceAndScaledToItsSize) {
    std::string path = write_file(fresh_directory() + "good.cfg", GOOD_PANEL);
    host::Host h;
    host::PanelConfig panel = host::load_panel(h, path, FIXTURE_DIR);
    h.cell("lbus") = 1;
    h.run_frames(1);

    // Every non-zero pixel of the fixture's face, drawn alone, must appear in the window shifted
    // by the gauge's place, 20, 40. The face is drawn at its own size, so no scaling applies. Zero
    // pixels are skipped.
    host::Bitmap fixture = host::render_gauge(h.module("ryxfixture"), false);
    host::Bitmap main = host::render_panel_window(h, panel.windows[1], false);
    ASSERT_EQ(main.width, 300);
    ASSERT_EQ(main.height, 200);
    for (int y = 0; y < fixture.height; ++y)
        for (int x = 0; x < fixture.width; ++x)
            if (fixture.at(x, y)) {
                ASSERT_EQ(main.at(20 + x, 40 + y), fixture.at(x, y)) << x << "," << y;
            }
    // 19, 40 lies one pixel left of the gauge's left edge at x = 20.
    EXPECT_EQ(main.at(19, 40), 0u) << "the window is black around its gauges";

    // The bare gauge's panel-grey corners, at twice the face's size.
    host::Bitmap bare = host::render_gauge(h.module("ryxbare"), false);
    host::Bitmap overhead = host::render_panel_window(h, panel.windows[0], false);
    // The bare face's corners are a panel grey: 2, 2 near the top-left and 57, 37 near the
    // opposite corner. At twice the size, 2, 2 lands at 4, 4, and the far corner lands near 116,
    // 76.
    const uint32_t grey = bare.at(2, 2);
    ASSERT_EQ(bare.at(57, 37), grey);
    EXPECT_EQ(overhead.at(30 + 4, 10 + 4), grey);
    EXPECT_EQ(overhead.at(30 + 116, 10 + 76), grey) << "scaled to 120 by 80";
    // The gauge covers 120 by 80 from 30, 10. x = 122 lies two past its right edge, and y = 82
    // lies two below its bottom edge, so both must be the window's black.
    EXPECT_EQ(overhead.at(30 + 122, 10 + 40), 0u);
    EXPECT_EQ(overhead.at(30 + 60, 10 + 82), 0u);
}

// Returns 0 by 0 when cairo cannot read the file, so a missing picture fails the size comparison.
// cairo returns a surface whose status holds the error rather than none, so it is destroyed on
// both paths.
std::pair<int, int> png_size(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::pair<int, int> size{0, 0};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return size;
}

// The scenario and its panel file laid out as the repository's: scenarios/ beside panels/.
class PanelConfigScenario : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fresh_directory();
        mkdir((dir_ + "scenarios").c_str(), 0755);
        mkdir((dir_ + "panels").c_str(), 0755);
        write_file(dir_ + "panels/good.cfg", GOOD_PANEL);
        write_file(dir_ + "panels/bad.cfg", "[Window00]\nsize=10,10\ngauge00=ryxbare!ryxbare, 0\n");
    }
    // The scenario is named as if it sat in scenarios/, and pictures go to dir_/pictures. The
    // output text is copied out only when the caller asks for it.
    host::ScenarioResult run(const std::string& text, std::string* output = nullptr) {
        std::istringstream in(text);
        std::ostringstream out;
        host::ScenarioResult r = host::run_scenario(in, out, dir_ + "scenarios/test.scn", FIXTURE_DIR, dir_ + "pictures");
        if (output) *output = out.str();
        return r;
    }
    std::string dir_;
};

// One panel line and four picture lines give five lines of output. Each window gives a day and a
// night picture, named after the window and the label given to draw panel, at its window's size.
TEST_F(PanelConfigScenario, DrawPanelWritesOnePicturePerWindow) {
    std::string out;
    run("panel ../panels/good.cfg\ncell lbus 1\nrun 1\ndraw panel both start\n", &out);
    EXPECT_NE(out.find("panel ../panels/good.cfg: 2 gauges in 2 windows"), std::string::npos) << out;
    struct Picture {
        const char* file;
        int width, height;
    } pictures[] = {
        {"overhead-start-day.png", 200, 100},
        {"overhead-start-night.png", 200, 100},
        {"Window00-start-day.png", 300, 200},
        {"Window00-start-night.png", 300, 200},
    };
    for (const Picture& p : pictures) {
        std::string path = dir_ + "pictures/" + p.file;
        EXPECT_EQ(png_size(path), std::make_pair(p.width, p.height)) << p.file;
        EXPECT_NE(out.find("picture " + path), std::string::npos) << out;
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 5) << out;
}

// Backslashes part folders as slashes do, in the scenario's name and in the panel line alike; the
// trace writes each out, as it writes every backslash.
TEST_F(PanelConfigScenario, AScenarioNamedWithBackslashesFindsItsPanelFileInItsFolder) {
    // Every '/' in the scenario's path, the temporary folder's included, becomes a backslash. The
    // panel line uses backslashes as well, so both must part folders for the file to be found.
    std::string backslashed = dir_ + "scenarios\\test.scn";
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    std::istringstream in("panel ..\\panels\\good.cfg\n");
    std::ostringstream out;
    host::run_scenario(in, out, backslashed, FIXTURE_DIR, dir_ + "pictures");
    // Each backslash in the panel line appears twice in the expected output, because the trace
    // writes every backslash out.
    EXPECT_NE(out.str().find("panel ..\\\\panels\\\\good.cfg: 2 gauges in 2 windows"), std::string::npos) << out.str();
}

// Each line the scenario cannot carry out throws a ScenarioError. Panel-file errors carry the
// panel file's path as the scenario resolved it. Scenario-level errors carry test.scn and the
// scenario's line.
TEST_F(PanelConfigScenario, LinesThatCannotBeCarriedOutNameTheirLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"a bad panel file", "panel ../panels/bad.cfg\n", "scenarios/../panels/bad.cfg:3: usage: gaugeNN="},
        {"a missing panel file", "panel ../panels/none.cfg\n", "none.cfg: no regular file of that name"},
        {"a folder", "panel ../panels\n", "scenarios/../panels: a folder, not a panel configuration"},
        {"a second panel", "panel ../panels/good.cfg\npanel ../panels/good.cfg\n", "test.scn:2: a scenario reads one panel configuration"},
        {"draw panel before any panel", "load ryxbare\ndraw panel\n", "test.scn:2: draw panel needs a panel configuration read first"},
    };
    for (const Case& c : cases) {
        try {
            run(c.text);
            ADD_FAILURE() << c.what;
        } catch (const host::ScenarioError& e) {
            // A substring match lets the missing-file case ignore the folder in front of none.cfg.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
