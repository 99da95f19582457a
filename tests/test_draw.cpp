// Drawing: pixel probes on the fixture gauge, the checks of every string drawn (on a fixture of
// their own), and every built module's bitmaps.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "draw.h"
#include "scenario.h"
#include "stopping.h"
#include "support.h"

namespace {

enum { FACE = 1, UPDATES, DIM_LAMP, SWEEP, OVERLAY, ALTITUDE, LONG_TEXT, FIRST_ALTITUDE, SPRING, TICK_TENS };

uint32_t red(uint32_t p) { return (p >> 16) & 0xFF; }
uint32_t green(uint32_t p) { return (p >> 8) & 0xFF; }

class Drawing : public GaugeTest {
protected:
    Drawing() : GaugeTest("ryxfixture", false) {}
    host::Bitmap draw(bool night = false) { return host::render_gauge(host().module("ryxfixture"), night); }
    host::Bitmap bitmap(int id) {
        host::Bitmap b;
        EXPECT_TRUE(host::read_bmp(host::bitmap_directory(host().module("ryxfixture")) + "/" + std::to_string(id) + ".bmp", b));
        return b;
    }
    // The fixture's lamp shows while the bus is on and the lamp test runs.
    void light_lamp(bool on) {
        cell("lbus") = 1;
        cell("test") = on ? 1 : 0;
        run(1);
    }
};

TEST_F(Drawing, TheFaceSizeIsThePictureSize) {
    run(1);
    host::Bitmap picture = draw();
    EXPECT_EQ(picture.width, 120);
    EXPECT_EQ(picture.height, 130);
}

TEST_F(Drawing, ALampLitShowsItsPictureAndUnlitShowsTheFace) {
    host::Bitmap face = bitmap(1), bright = bitmap(2);
    light_lamp(true);
    host::Bitmap lit = draw();
    light_lamp(false);
    host::Bitmap unlit = draw();
    const int x = 10 + 3, y = 40 + 3;  // inside the lamp, off its legend
    EXPECT_EQ(lit.at(x, y), bright.at(3, 3));
    EXPECT_NE(bright.at(3, 3), face.at(x, y));
    EXPECT_EQ(unlit.at(x, y), face.at(x, y));
}

TEST_F(Drawing, ANeedlePointsWhereItsCalibrationSays) {
    run(1);
    // The sweep needle turns about (60, 80): 0 points west, 54 east, clockwise over the top.
    auto white_at = [](const host::Bitmap& b, int x, int y) { return red(b.at(x, y)) > 200 && green(b.at(x, y)) > 200; };
    element(SWEEP).sources[0].value = 0;
    host::Bitmap west = draw();
    EXPECT_TRUE(white_at(west, 60 - 12, 80));
    EXPECT_FALSE(white_at(west, 60 + 12, 80));
    element(SWEEP).sources[0].value = 27;
    host::Bitmap up = draw();
    EXPECT_TRUE(white_at(up, 60, 80 - 12));
    EXPECT_FALSE(white_at(up, 60 - 12, 80));
}

TEST_F(Drawing, ADrumShowsItsDigitThroughItsWindow) {
    host::Bitmap strip = bitmap(8);
    host().set_tick(37);  // tens digit 3
    run(1);
    ASSERT_DOUBLE_EQ(value(TICK_TENS, 2), 3.0);
    host::Bitmap picture = draw();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 14; ++x) ASSERT_EQ(picture.at(80 + x, 40 + y), strip.at(x, 3 * 20 + y)) << x << "," << y;
}

// A drum given a range shows a value beyond it at the nearer end, and a value that is not a number
// is not drawn at all (the face shows through its window).
TEST_F(Drawing, ADrumWithARangeHoldsItsValueAndANaNIsNotDrawn) {
    host::Bitmap strip = bitmap(8), face = bitmap(1);
    gauge::Element& drum = element(TICK_TENS);
    drum = gauge::with_ranges(drum, 0, 0, 0, 2);
    auto shows_digit = [&](const host::Bitmap& picture, int digit) {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 14; ++x)
                if (picture.at(80 + x, 40 + y) != strip.at(x, digit * 20 + y)) return false;
        return true;
    };
    struct Case {
        const char* what;
        double value;
        int digit;  // -1: not drawn
    } cases[] = {
        {"within its range", 1, 1}, {"above it", 7, 2}, {"below it", -3, 0}, {"NaN", NAN, -1}, {"infinity", INFINITY, -1},
    };
    for (const Case& c : cases) {
        drum.sources[1].value = c.value;
        host::Bitmap picture = draw();
        if (c.digit >= 0) {
            EXPECT_TRUE(shows_digit(picture, c.digit)) << c.what;
        } else {
            EXPECT_EQ(picture.at(85, 45), face.at(85, 45)) << c.what;
        }
    }
}

// An icon draws the picture its value picks, and nothing for a value outside its pictures: its
// picture count itself picks no picture, not the bitmap after its last (here the sweep needle's).
TEST_F(Drawing, AnIconDrawsOnlyItsOwnPictures) {
    const host::Bitmap face = bitmap(FACE), next = bitmap(4);
    const int x = 10 + 20, y = 40 + 3;  // in the lamp, on the needle's picture where it would lie there
    ASSERT_NE(next.at(20, 3), face.at(x, y)) << "the bitmap after the icon's last shows where it would be drawn";
    struct Case {
        double value;
        int bitmap;  // 0: none, the face shows
    } cases[] = {{0, 2}, {1, 3}, {1.5, 3}, {2, 0}, {2.5, 0}, {-0.5, 0}, {-1, 0}};
    light_lamp(true);
    for (const Case& c : cases) {
        host().element("ryxfixture", DIM_LAMP).sources[0].value = c.value;
        const uint32_t expected = c.bitmap ? bitmap(c.bitmap).at(20, 3) : face.at(x, y);
        EXPECT_EQ(draw().at(x, y), expected) << "value " << c.value;
    }
}

TEST_F(Drawing, AHiddenElementIsNotDrawn) {
    host::Bitmap overlay = bitmap(5);
    // A pixel of the overlay's legend.
    int lx = -1, ly = -1;
    for (int y = 0; y < overlay.height && lx < 0; ++y)
        for (int x = 0; x < overlay.width; ++x)
            if (red(overlay.at(x, y)) > 200) {
                lx = x;
                ly = y;
                break;
            }
    ASSERT_GE(lx, 0);
    host().set_token(simvar::ELECTRICAL_SUPPLY, 28);
    cell("lbus") = 1;
    run(1);
    EXPECT_EQ(draw().at(lx, ly), overlay.at(lx, ly));
    cell("lbus") = 0;
    run(1);
    EXPECT_NE(draw().at(lx, ly), overlay.at(lx, ly));
}

TEST_F(Drawing, NightDarkensElementsWithoutTheBrightFlagOnly) {
    host().set_token(simvar::ELECTRICAL_SUPPLY, 28);
    cell("lbus") = 1;
    run(1);
    host::Bitmap face = bitmap(1), overlay = bitmap(5);
    host::Bitmap day = draw(false), night = draw(true);
    const int fx = 5, fy = 125;  // face only
    EXPECT_EQ(day.at(fx, fy), face.at(fx, fy));
    EXPECT_LT(red(night.at(fx, fy)), red(day.at(fx, fy)) / 2 + 1);
    ASSERT_FALSE(element(FACE).image_flags & gauge::IMAGE_BRIGHT);
    ASSERT_TRUE(element(OVERLAY).image_flags & gauge::IMAGE_BRIGHT);
    for (int y = 0; y < overlay.height; ++y)
        for (int x = 0; x < overlay.width; ++x)
            if (red(overlay.at(x, y)) > 200) {
                EXPECT_EQ(night.at(x, y), overlay.at(x, y)) << "the bright overlay keeps its light";
                return;
            }
}

TEST_F(Drawing, AStringIsDrawnInItsBox) {
    host().set_token(simvar::ELECTRICAL_SUPPLY, 28);
    cell("lbus") = 1;
    run(30);
    ASSERT_EQ(text(UPDATES), "29");
    host::Bitmap with_text = draw();
    element(UPDATES).text[0] = 0;
    host::Bitmap without = draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < with_text.height; ++y)
        for (int x = 0; x < with_text.width; ++x) {
            if (with_text.at(x, y) == without.at(x, y)) continue;
            bool in_box = x >= 10 && x < 70 && y >= 10 && y < 30;
            ++(in_box ? inside : outside);
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// ---- The checks of every string drawn ----

class DrawingChecks : public GaugeTest {
protected:
    DrawingChecks() : GaugeTest("ryxdrawfaults", false) {}
    enum Format { EQUALS_FORM, SIGNED_FORM, PERCENT_FORM };  // the window's formats, selected by `test`
    const host::LoadedModule& module() { return host().module("ryxdrawfaults"); }
    void show(Format format, double altitude, const std::string& waypoint) {
        cell("test") = format;
        host().set_token(simvar::INDICATED_ALTITUDE, altitude);
        host().set_token_text(simvar::WAYPOINT_IDENT, waypoint);
        run(1);
    }
    host::Bitmap draw() { return host::render_gauge(module(), false); }
    // The picture with the element's text replaced, as the gauge would have written it.
    host::Bitmap draw_text(const char* place, const char* text) {
        std::strcpy(element(place).text, text);
        return draw();
    }
    std::vector<std::string> faults() {
        std::vector<std::string> messages;
        for (const host::DrawingFault& f : module().drawing_faults) messages.push_back(f.message("ryxdrawfaults"));
        return messages;
    }
    // The window's text drawn: every character, its point among them, in columns of its own.
    void point_stands_apart(gauge::Element& window, const char* text);
};

TEST_F(DrawingChecks, EachCheckNamesTheGaugeTheElementAndTheText) {
    struct Case {
        const char* what;
        Format format;
        double altitude;
        const char* waypoint;
        const char* fault;  // the start of the one fault expected, or none
    } cases[] = {
        {"the glareshield's form below 10000 ft", EQUALS_FORM, 9800, "KSEA", nullptr},
        {"a signed window", SIGNED_FORM, 8888, "KSEA", nullptr},
        {"NaN in a signed window", SIGNED_FORM, NAN, "KSEA", nullptr},
        {"an infinity", SIGNED_FORM, -INFINITY, "KSEA", nullptr},
        {"a sign the seven-segment font lacks", PERCENT_FORM, 50, "KSEA",
         "ryxdrawfaults window \"0050%\": no glyph in DSEG7 Classic for \"%\""},
        {"an identifier wider than its box", EQUALS_FORM, 9800, "WAYPOINTWIDE",
         "ryxdrawfaults waypoint \"WAYPOINTWIDE\": wider than its box"},
        {"a byte that is not UTF-8", EQUALS_FORM, 9800, "K\xFFSE",
         "ryxdrawfaults waypoint \"K\\xFFSE\": not UTF-8 (byte 0xFF at 1)"},
        {"a sequence cut short", EQUALS_FORM, 9800, "KS\xC3",
         "ryxdrawfaults waypoint \"KS\\xC3\": not UTF-8 (byte 0xC3 at 2)"},
        {"an overlong form", EQUALS_FORM, 9800, "\xC0\xAF", "ryxdrawfaults waypoint \"\\xC0\\xAF\": not UTF-8"},
        {"UTF-8 the font has", EQUALS_FORM, 9800, "K\xC3\x85S", nullptr},
        // Judged as drawn, each "&&" one "&": ten fit the box as five, twenty are ten.
        {"ampersands that fit as drawn", EQUALS_FORM, 9800, "&&&&&&&&&&", nullptr},
        {"ampersands too wide as drawn", EQUALS_FORM, 9800, "&&&&&&&&&&&&&&&&&&&&",
         "ryxdrawfaults waypoint \"&&&&&&&&&&&&&&&&&&&&\": wider than its box"},
    };
    for (const Case& c : cases) {
        module().drawing_faults.clear();
        show(c.format, c.altitude, c.waypoint);
        draw();
        std::vector<std::string> found = faults();
        if (!c.fault) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_EQ(found[0].rfind(c.fault, 0), 0u) << c.what << ": " << found[0];
    }
}

TEST_F(DrawingChecks, AFaultIsKeptOnceHoweverOftenItIsDrawn) {
    show(EQUALS_FORM, 9800, "WAYPOINTWIDE");
    draw();
    draw();
    host::render_gauge(module(), true);
    EXPECT_EQ(faults().size(), 1u);
}

// Bytes that are not UTF-8 draw a replacement character and the rest of the text and of the gauge.
TEST_F(DrawingChecks, TextThatIsNotUtf8IsDrawnWithAReplacementCharacter) {
    show(EQUALS_FORM, 9800, "K?SE");
    host::Bitmap replaced = draw();
    show(EQUALS_FORM, 9800, "K\xFFSE");
    host::Bitmap drawn = draw();
    EXPECT_TRUE(drawn.pixels == replaced.pixels);
    host::Bitmap mark;
    ASSERT_TRUE(host::read_bmp(host::bitmap_directory(module()) + "/2.bmp", mark));
    EXPECT_EQ(drawn.at(75, 45), mark.at(5, 5)) << "the element after the text is drawn";
}

// A string is drawn as the simulator draws it: "&&" is one "&", an "&" marks the character after
// it, underlined, and an "&" at the end stands as it is (so that "K&" shows the "&" drawn).
TEST_F(DrawingChecks, AnAmpersandIsDrawnAsTheSimulatorDrawsIt) {
    show(EQUALS_FORM, 9800, "KSEA");
    struct Case {
        const char* text;
        const char* drawn_as;
    } cases[] = {{"K&&", "K&"}, {"A&&&&", "A&&&"}, {"&&&&&&", "&&&&&"}};
    for (const Case& c : cases) {
        const host::Bitmap drawn = draw_text("waypoint", c.text), expected = draw_text("waypoint", c.drawn_as);
        EXPECT_TRUE(drawn.pixels == expected.pixels) << c.text << " is drawn as " << c.drawn_as;
    }
    // "&KS" is "KS" where "KS" has ink, and a line under it below.
    const host::Bitmap plain = draw_text("waypoint", "KS"), blank = draw_text("waypoint", "");
    const host::Bitmap marked = draw_text("waypoint", "&KS");
    int lowest_ink = -1, under = 0, elsewhere = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (plain.at(x, y) != blank.at(x, y)) lowest_ink = y;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (marked.at(x, y) != plain.at(x, y)) ++(y >= lowest_ink ? under : elsewhere);
    EXPECT_GT(under, 3) << "the marked K is underlined";
    EXPECT_EQ(elsewhere, 0);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(DrawingChecks, ACairoErrorFailsTheDraw) {
    show(EQUALS_FORM, 9800, "KSEA");
    EXPECT_NO_THROW(draw());
    // A face wider than cairo's largest picture: cairo cannot make the picture at all.
    host::Bitmap& face = module().bitmaps.at(1);
    face.width = 40000;
    face.height = 1;
    face.pixels.assign(40000, 0x404040);
    EXPECT_THROW(draw(), host::DrawError);
}

// The seven-segment font's missing characters are put together from its own segments.
TEST_F(DrawingChecks, SevenSegmentCharactersAreMadeOfTheFontsSegments) {
    show(EQUALS_FORM, 9800, "KSEA");
    const host::Bitmap blank = draw_text("window", "");
    auto lit = [&](const host::Bitmap& b, size_t i) { return b.pixels[i] != blank.pixels[i]; };
    // Every pixel of `whole` is lit where one of the parts is, and nowhere else.
    auto is_union = [&](const host::Bitmap& whole, std::initializer_list<host::Bitmap> parts) {
        int differing = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            bool any = false;
            for (const host::Bitmap& p : parts) any = any || lit(p, i);
            differing += any != lit(whole, i);
        }
        return differing;
    };
    host::Bitmap minus = draw_text("window", "-8");
    // An "8" first, so that every text has the same ink height and is centred alike.
    host::Bitmap small_a = draw_text("window", "8an"), two = draw_text("window", "82n"), o = draw_text("window", "8on");
    EXPECT_LE(is_union(small_a, {two, o}), 4) << "a small \"a\" is the segments of \"2\" and \"o\"";
    host::Bitmap capital_a = draw_text("window", "8An");
    EXPECT_GT(is_union(small_a, {capital_a}), 20) << "NaN does not read \"nAn\"";
    host::Bitmap plus = draw_text("window", "+8");
    int upright = 0, lost = 0;
    for (size_t i = 0; i < plus.pixels.size(); ++i) {
        upright += lit(plus, i) && !lit(minus, i);
        lost += lit(minus, i) && !lit(plus, i);
    }
    EXPECT_GT(upright, 10) << "\"+\" adds an upright bar to the middle segment";
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// The altitude window below 10000 ft prints "=" in the ten-thousands place: that place reads dark.
TEST_F(DrawingChecks, ASevenSegmentEqualsSignLightsNoSegment) {
    show(EQUALS_FORM, 9800, "KSEA");
    const host::Bitmap blank = draw_text("window", "");
    const host::Bitmap equals = draw_text("window", "=8"), eights = draw_text("window", "88");
    int lit = 0, lit_eights = 0, stray = 0;
    for (size_t i = 0; i < blank.pixels.size(); ++i) {
        bool in_equals = equals.pixels[i] != blank.pixels[i], in_eights = eights.pixels[i] != blank.pixels[i];
        lit += in_equals;
        lit_eights += in_eights;
        stray += in_equals && !in_eights;
    }
    EXPECT_EQ(stray, 0) << "\"=8\" lights only what the second digit of \"88\" lights";
    EXPECT_LT(lit, lit_eights * 6 / 10) << "the first place is dark";
    EXPECT_GT(lit, lit_eights * 4 / 10) << "the \"8\" is drawn";
}

// A window's point stands clear of the digits on either side, low in the line, so that "018.0"
// does not read "0180": in the fixture's window and at the height of the RMI's DME windows, the panel's
// smallest.
TEST_F(DrawingChecks, ASevenSegmentPointDrawsInkOfItsOwn) {
    show(EQUALS_FORM, 9800, "KSEA");
    gauge::Element& window = element("window");
    struct Height {
        gauge::Element& e;
        int32_t kept;
        ~Height() { e.box_height = kept; }
    } height{window, window.box_height};
    for (int32_t box_height : {24, 14})
        for (const char* text : {"8.8", "018.0", ".888"}) {
            window.box_height = box_height;
            SCOPED_TRACE(std::to_string(box_height) + " px");
            point_stands_apart(window, text);
        }
    EXPECT_TRUE(faults().empty()) << faults().front();
}

void DrawingChecks::point_stands_apart(gauge::Element& window, const char* text) {
    std::strcpy(window.text, "");
    const host::Bitmap blank = draw();
    std::strcpy(window.text, text);
    const host::Bitmap drawn = draw();
    // The columns holding ink, in runs: one run a character, the point's among them.
    std::vector<std::pair<int, int>> runs;  // first and last column
    int point_top = drawn.height, digit_bottom = 0, digit_top = drawn.height;
    std::vector<int> top(drawn.width, drawn.height), bottom(drawn.width, -1);
    for (int x = 0; x < drawn.width; ++x)
        for (int y = 0; y < drawn.height; ++y)
            if (red(drawn.at(x, y)) > red(blank.at(x, y)) + 100) {
                top[x] = std::min(top[x], y);
                bottom[x] = std::max(bottom[x], y);
            }
    for (int x = 0; x < drawn.width; ++x) {
        if (bottom[x] < 0) continue;
        if (runs.empty() || runs.back().second != x - 1) runs.push_back({x, x});
        runs.back().second = x;
    }
    ASSERT_EQ(runs.size(), std::strlen(text)) << text << ": every character, the point too, stands apart";
    const size_t point = std::strchr(text, '.') - text;
    for (size_t r = 0; r < runs.size(); ++r)
        for (int x = runs[r].first; x <= runs[r].second; ++x) {
            if (r == point) point_top = std::min(point_top, top[x]);
            else digit_top = std::min(digit_top, top[x]), digit_bottom = std::max(digit_bottom, bottom[x]);
        }
    EXPECT_GT(point_top, (digit_top + digit_bottom) / 2) << text << ": the point lies low in the line";
}

TEST(DrawingFaults, AScenarioKeepsThemOutOfItsTrace) {
    std::istringstream in("load ryxdrawfaults\ntoken-text 839 WAYPOINTWIDE\nrun 1\ndraw ryxdrawfaults both\n"
                          "draw ryxdrawfaults day again\n");
    std::ostringstream out;
    host::ScenarioResult r = host::run_scenario(in, out, "test.scn", FIXTURE_DIR, ::testing::TempDir() + "drawing-faults");
    ASSERT_EQ(r.drawing_faults.size(), 1u);
    EXPECT_EQ(r.drawing_faults[0].rfind("ryxdrawfaults waypoint \"WAYPOINTWIDE\": wider than its box", 0), 0u)
        << r.drawing_faults[0];
    EXPECT_EQ(out.str().find("WAYPOINTWIDE"), std::string::npos) << out.str();
    EXPECT_EQ(r.failures, 0);
}

TEST(Artwork, EveryBitmapAnElementNamesIsDrawnAndEveryGaugeRenders) {
    for (const std::string& gauge : built_modules()) {
        host::Host h;
        host::LoadedModule& m = h.load(panel_module(gauge));
        for (size_t i = 0; i < m.elements.size(); ++i) {
            const gauge::Element* e = m.elements[i];
            if (e->resource_id < 1) continue;
            int pictures = e->kind == gauge::ElementKind::Icon ? e->picture_count : 1;
            for (int p = 0; p < pictures; ++p) {
                struct stat st;
                std::string file = host::bitmap_directory(m) + "/" + std::to_string(e->resource_id + p) + ".bmp";
                EXPECT_EQ(stat(file.c_str(), &st), 0) << gauge << " element " << i + 1 << ": no " << file;
            }
        }
        h.run_frames(2);
        host::Bitmap day = host::render_gauge(m, false);
        EXPECT_GT(day.width, 0) << gauge;
    }
}

// Finite values past what the drawing can place: an element whose picture would lie out of cairo's
// reach is left out and said so, once; one merely off its face is drawn as ever (out of sight); a
// needle turned many times over is drawn at its remainder of a turn. None fails the drawing.
TEST_F(Drawing, AnElementPastWhatCanBeDrawnIsLeftOutAndSaidSo) {
    run(1);
    const host::LoadedModule& m = host().module("ryxfixture");
    gauge::Element& overlay = element(OVERLAY);
    const gauge::Element loaded = overlay;
    overlay.image_flags |= gauge::IMAGE_HIDDEN;
    const host::Bitmap without = draw();
    overlay.image_flags &= ~gauge::IMAGE_HIDDEN;
    overlay.scale_x = 1;
    for (double far : {20000.0, 4294967296.0, -1e20, 1e300}) {
        overlay.sources[0].value = far;
        host::Bitmap drawn;
        ASSERT_NO_THROW(drawn = draw()) << far;
        EXPECT_TRUE(drawn.pixels == without.pixels) << far;
    }
    overlay = loaded;
    ASSERT_EQ(m.drawing_warnings.size(), 1u);
    EXPECT_EQ(m.drawing_warnings[0], "ryxfixture overlay: its picture lies more than 32768 pixels off the face, out of sight: not drawn");

    auto white_at = [](const host::Bitmap& b, int x, int y) { return red(b.at(x, y)) > 200 && green(b.at(x, y)) > 200; };
    element(SWEEP).sources[0].value = 1e20;
    EXPECT_NO_THROW(draw());
    element(SWEEP).sources[0].value = 27 + 108 * 1e6;  // a million turns, then up
    host::Bitmap up = draw();
    EXPECT_TRUE(white_at(up, 60, 80 - 12));
    EXPECT_FALSE(white_at(up, 60 - 12, 80));

    // A text box of no height has no font size; one past any picture's height none cairo can make.
    gauge::Element& text = element(ALTITUDE);
    const gauge::Element text_loaded = text;
    for (int height : {0, INT32_MAX}) {
        text.box_height = height;
        EXPECT_NO_THROW(draw()) << height;
    }
    text.position = {INT32_MAX, INT32_MAX};
    text.box_height = text_loaded.box_height;
    text.box_width = INT32_MAX;
    EXPECT_NO_THROW(draw()) << "a box at the end of the range, off the face";
    text = text_loaded;
    ASSERT_EQ(m.drawing_warnings.size(), 3u);
    EXPECT_EQ(m.drawing_warnings[2], "ryxfixture element 6: a text box 2147483647 pixels high, no font size (1 to 8192): not drawn");
}

}  // namespace

namespace {

// ---- Elements whose records give the drawing no place for them ----

class Unplaced : public GaugeTest {
protected:
    Unplaced() : GaugeTest("ryxunplaced", false) {}
    enum { MARK = 4, NARROW_NEEDLE, INFINITE_NEEDLE, SLIDER, SPRITE };
    host::Bitmap draw() { return host::render_gauge(host().module("ryxunplaced"), false); }
    // Only `shown` of the elements that may not be placeable is drawn (0: none of them).
    void show_only(int shown) {
        for (int n = NARROW_NEEDLE; n <= SPRITE; ++n)
            if (n == shown) element(n).image_flags &= ~gauge::IMAGE_HIDDEN;
            else element(n).image_flags |= gauge::IMAGE_HIDDEN;
    }
};

// Each is left out with a warning naming it and what cannot be placed; the rest is drawn, and the
// same records at a value they can place draw the element.
TEST_F(Unplaced, AnElementTheDrawingCannotPlaceIsLeftOutAndNamed) {
    run(1);
    show_only(0);
    const host::Bitmap without = draw();
    struct Case {
        const char* what;
        int element;
        std::function<void(gauge::Element&)> set;
        const char* warning;  // nullptr: placed and drawn
    } cases[] = {
        {"a value far past a narrow scale", NARROW_NEEDLE, [](gauge::Element& e) { e.sources[0].value = 1e308; },
         "ryxunplaced element 5: its value 1e+308 gives no finite angle on its calibration (entries 1 and 2 at 0 and 0.001): not drawn"},
        {"a value on the narrow scale", NARROW_NEEDLE, [](gauge::Element& e) { e.sources[0].value = 0.0005; }, nullptr},
        {"an infinite calibration value", INFINITE_NEEDLE, [](gauge::Element& e) { e.sources[0].value = 0.5; },
         "ryxunplaced element 6: its value 0.5 gives no finite angle on its calibration (entries 1 and 2 at inf and 1): not drawn"},
        {"a NaN slider scale", SLIDER, [](gauge::Element& e) { e.scale_x = NAN; },
         "ryxunplaced element 7: its x scale is nan, no number of pixels: not drawn"},
        {"a slider value past its scale", SLIDER, [](gauge::Element& e) { e.scale_y = 1e10, e.sources[1].value = 1e308; },
         "ryxunplaced element 7: its y value 1e+308 times its scale 1e+10 is past any pixel: not drawn"},
        {"a slider in reach", SLIDER, [](gauge::Element& e) { e.scale_x = 2, e.sources[0].value = 3; }, nullptr},
        {"a NaN sprite angle scale", SPRITE, [](gauge::Element& e) { e.scale_angle = NAN; },
         "ryxunplaced element 8: its angle scale is nan, no number of pixels: not drawn"},
        {"a sprite angle past its scale", SPRITE, [](gauge::Element& e) { e.scale_angle = -1e300, e.sources[2].value = 1e300; },
         "ryxunplaced element 8: its angle value 1e+300 times its scale -1e+300 is past any pixel: not drawn"},
        {"a turned sprite", SPRITE, [](gauge::Element& e) { e.sources[2].value = 1; }, nullptr},
    };
    const auto& warnings = host().module("ryxunplaced").drawing_warnings;
    for (const Case& c : cases) {
        gauge::Element& e = element(c.element);
        const gauge::Element loaded = e;
        show_only(c.element);
        c.set(e);
        host::Bitmap drawn;
        ASSERT_NO_THROW(drawn = draw()) << c.what;
        e = loaded;
        if (!c.warning) {
            EXPECT_FALSE(drawn.pixels == without.pixels) << c.what << ": drawn";
            continue;
        }
        EXPECT_TRUE(drawn.pixels == without.pixels) << c.what << ": left out, the rest drawn";
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), c.warning), warnings.end()) << c.what << ": " << c.warning;
    }
}

// ---- Writing pictures ----

// A scratch folder of the test's own, emptied and removed at its end.
struct Folder {
    std::string path = ::testing::TempDir() + "pictures-XXXXXX";
    Folder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ~Folder() {
        for (const std::string& name : files()) std::remove((path + "/" + name).c_str());
        rmdir(path.c_str());
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* entry = readdir(d))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

host::Bitmap grey_picture(int width, int height) {
    host::Bitmap b;
    b.width = width;
    b.height = height;
    b.pixels.assign(static_cast<size_t>(width) * height, 0x808080);
    return b;
}

// A picture is a new file as any other the user makes: its mode by the user's mask, not the
// owner-only mode of the temporary it was written to.
TEST(Pictures, APictureHasANewFilesUsualMode) {
    Folder folder;
    const std::string picture = folder.path + "/mode.png";
    for (mode_t mask : {022, 002, 027}) {
        const mode_t before = umask(mask);
        host::write_png(grey_picture(4, 4), picture);
        umask(before);
        struct stat st;
        ASSERT_EQ(stat(picture.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "under the mask " << std::oct << mask;
    }
}

// A picture that cannot even be made says so, and leaves nothing in the folder.
TEST(Pictures, APictureThatCannotBeMadeSaysWhy) {
    Folder folder;
    const std::string picture = folder.path + "/wide.png";
    struct Case {
        int width, height;
        const char* why;
    } cases[] = {
        {40000, 1, "a picture of 40000 x 1 pixels: invalid value"},
        {5, 0, "a picture of 5 x 0 pixels: no picture at all"},
    };
    for (const Case& c : cases) {
        try {
            host::write_png(grey_picture(c.width, c.height), picture);
            ADD_FAILURE() << c.why << ": written";
        } catch (const host::DrawError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cannot write " + picture + ": " + c.why, 0), 0u) << e.what();
        }
        EXPECT_TRUE(folder.files().empty()) << c.why;
    }
}

// A host stopped while it writes a picture (here by a stop raised from within the write, as the
// picture passes the file size limit) writes out the trace it holds, says so in one line naming the
// picture, leaves no temporary, and ends by the signal. A file past the size limit alone fails only
// the write, the trace kept.
TEST(Pictures, AStopWhileAPictureIsWrittenKeepsTheTraceAndLeavesNoTemporary) {
    static int relayed;
    for (int stop : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
        Folder folder;
        const std::string picture = folder.path + "/stopped.png", trace = folder.path + ".trace",
                          errors = folder.path + ".errors";
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            dup2(open(trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            host::stop_cleanly_on_signals();
            host::write_trace("== before the picture\n", 22);
            if (stop != SIGXFSZ) {
                relayed = stop;
                std::signal(SIGXFSZ, [](int) { raise(relayed); });
            }
            rlimit small{64 * 1024, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
            host::Bitmap noise = grey_picture(1000, 1000);
            for (size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
            try {
                host::write_png(noise, picture);
            } catch (const host::DrawError& e) {
                std::fprintf(stderr, "%s\n", e.what());
            }
            host::flush_trace();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::ifstream trace_in(trace), errors_in(errors);
        const std::string traced((std::istreambuf_iterator<char>(trace_in)), {});
        const std::string said((std::istreambuf_iterator<char>(errors_in)), {});
        std::remove(trace.c_str());
        std::remove(errors.c_str());
        SCOPED_TRACE(strsignal(stop));
        EXPECT_EQ(traced, "== before the picture\n");
        EXPECT_TRUE(folder.files().empty()) << folder.files().front();
        if (stop == SIGXFSZ) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(said, "cannot write " + picture + ": File too large\n");
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop) << status;
            const std::string name = stop == SIGTERM ? "SIGTERM" : stop == SIGINT ? "SIGINT" : "SIGHUP";
            EXPECT_EQ(said, "panelhost: stopped by " + name + " while writing " + picture +
                                " (its unfinished file removed; a picture of that name from before is kept); the trace so far is written\n");
        }
    }
}

}  // namespace
