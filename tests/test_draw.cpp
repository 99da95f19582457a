// Drawing: pixel probes on the fixture gauge, and every built module's bitmaps.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "draw.h"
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

}  // namespace
