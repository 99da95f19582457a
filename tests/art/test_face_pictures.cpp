// The pictures of faces as the build draws them, where a reading depends on what the artwork paints:
// a dial without a needle shows no pointer, a latched button differs from a released one by its
// shape, which the night's darkening keeps, a display test lights every segment, a figure below
// zero carries a minus sign, and a legend or figure stands where the dial it names is read.
#include <cmath>
#include <string>

#include "art/ink.h"
#include "bitmap.h"
#include "element_names.h"
#include "support.h"

namespace {

// Picture `index` of the gauge's place `name` (lower case, as its places file names it).
host::Bitmap picture(const std::string& gauge, const std::string& name, int index = 0) {
    host::Bitmap b;
    for (const host::NamedPlace& p : host::read_places(host::places_file(panel_module(gauge))))
        if (p.name == name) {
            const std::string path = std::string(PANEL_MODULE_DIR) + "/" + gauge + ".bitmaps/" +
                                     std::to_string(p.place.bitmap + index) + ".bmp";
            EXPECT_TRUE(host::read_bmp(path, b)) << path;
            return b;
        }
    ADD_FAILURE() << gauge << " has no place " << name;
    return b;
}

int brightest_channel(uint32_t rgb) {
    return std::max({static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF)});
}

// The airframe-82 hydraulic panel's four dials are painted on its face and have no needle: around
// each hub the dial is dark in every direction, where a painted pointer would stand at one reading.
TEST(FacePictures, DialsWithoutANeedlePaintNoPointer) {
    struct Dial {
        const char* what;
        int x, y;
    } dials[] = {{"left HYD PRESS", 84, 96},
                 {"right HYD PRESS", 248, 96},
                 {"left HYD FLUID QUANTITY", 84, 414},
                 {"right HYD FLUID QUANTITY", 248, 414}};
    const host::Bitmap face = picture("ryxhyd82", "face");
    ASSERT_GT(face.width, 0);
    for (const Dial& d : dials)
        for (int degrees = 0; degrees < 360; degrees += 5)
            for (int r = 7; r <= 13; ++r) {
                const double a = degrees * M_PI / 180;
                const int x = d.x + static_cast<int>(std::lround(r * std::sin(a)));
                const int y = d.y - static_cast<int>(std::lround(r * std::cos(a)));
                ASSERT_LT(brightest_channel(face.at(x, y)), 60)
                    << d.what << ": something painted at " << degrees << " degrees, " << r << " px from the hub";
            }
}

// A button whose element has no bright flag is darkened alike in both pictures by night, so its
// latched picture must differ in what is drawn where, not in how bright it is: the pixels that
// stand out from the button's collar differ between the two pictures.
TEST(FacePictures, ALatchedButtonDiffersByItsShape) {
    struct Button {
        const char* gauge;
        const char* place;
    } buttons[] = {{"ryxpressgauges", "test_button"}};
    for (const Button& b : buttons) {
        const host::Bitmap released = picture(b.gauge, b.place, 0), latched = picture(b.gauge, b.place, 1);
        ASSERT_GT(released.width, 0) << b.gauge;
        ASSERT_EQ(released.width, latched.width) << b.gauge;
        ASSERT_EQ(released.height, latched.height) << b.gauge;
        const uint32_t collar = released.at(0, 0);
        auto stands_out = [&](const host::Bitmap& p, int x, int y) {
            return std::abs(brightest_channel(p.at(x, y)) - brightest_channel(collar)) > 16;
        };
        int differing = 0;
        for (int y = 0; y < released.height; ++y)
            for (int x = 0; x < released.width; ++x) differing += stands_out(released, x, y) != stands_out(latched, x, y);
        EXPECT_GE(differing, released.width * released.height / 10)
            << b.gauge << " " << b.place << ": the latched picture is the released one in other colours";
    }
}

// The texts artgen drew on a place's first picture, kind by kind, and where each one's ink lies in
// the gauge: its ink's middle, in the gauge's pixels.
struct DrawnText {
    std::string kind, text;
    double x, y;
};
std::vector<DrawnText> texts_of(const std::string& gauge, const std::string& name) {
    std::vector<DrawnText> found;
    for (const host::NamedPlace& p : host::read_places(host::places_file(panel_module(gauge)))) {
        if (p.name != name) continue;
        const std::string dir = std::string(PANEL_MODULE_DIR) + "/" + gauge + ".bitmaps";
        const std::vector<art::Mark> list = art::read_marks_list(art::marks_list_path(dir, p.place.bitmap));
        host::Bitmap marks;
        if (list.empty()) continue;  // a click box, or a picture without a text
        EXPECT_TRUE(host::read_bmp(art::marks_path(dir, p.place.bitmap), marks)) << gauge << " " << name;
        for (size_t n = 1; n <= list.size(); ++n) {
            if (list[n - 1].kind == "graduation") continue;
            double x = 0, y = 0;
            int count = 0;
            for (int j = 0; j < marks.height; ++j)
                for (int k = 0; k < marks.width; ++k)
                    if (marks.at(k, j) == n) x += k, y += j, ++count;
            if (count) found.push_back({list[n - 1].kind, list[n - 1].what, p.place.x + x / count, p.place.y + y / count});
        }
    }
    return found;
}

// The primary engine display's test picture covers each readout with every segment lit: 8.88 on the
// EPR readouts, 888 on the others.
TEST(FacePictures, TheEngineDisplayTestLightsEverySegment) {
    std::vector<std::string> shown;
    for (const DrawnText& t : texts_of("ryxengine1", "test_picture")) shown.push_back(t.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"8.88", "8.88", "888", "888", "888", "888", "888", "888"}));
}

// A figure below zero carries the minus sign, as wide as a figure's stroke: the hyphen at 8 px is a
// dot (".40"). Judged on every figure the panel's dials print.
TEST(FacePictures, FiguresBelowZeroCarryTheMinusSign) {
    for (const std::string& gauge : built_modules())
        for (const host::NamedPlace& p : host::read_places(host::places_file(panel_module(gauge))))
            for (const DrawnText& t : texts_of(gauge, p.name))
                if (t.kind == "figure") EXPECT_NE(t.text[0], '-') << gauge << " " << p.name << " \"" << t.text << "\"";
}

// Where a legend or figure stands against its dial's hub: the fuel temperature dial's R beside the
// upper half, which the right needle reads, and L beside the lower, which the left needle reads, both
// at the side that neither needle sweeps; the cabin climb "0" inside the dial's ring (40 px).
TEST(FacePictures, LegendsAndFiguresStandWhereTheirDialIsRead) {
    struct Case {
        const char* gauge;
        const char* place;
        const char* text;
        double hub_x, hub_y;
        double least_up, most_up;  // how far above the hub, in pixels (negative: below)
        double most_out;           // how far from the hub at most
    } cases[] = {
        {"ryxrightstack", "lit_overlay", "R", 213, 218, 1, 12, 30},
        {"ryxrightstack", "lit_overlay", "L", 213, 218, -12, -1, 30},
        {"ryxpressgauges", "lit_legends", "0", 80, 46, -4, 4, 34},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const DrawnText& t : texts_of(c.gauge, c.place)) {
            if (t.text != c.text) continue;
            found = true;
            const double up = c.hub_y - t.y, out = std::hypot(t.x - c.hub_x, t.y - c.hub_y);
            EXPECT_GE(up, c.least_up) << c.gauge << " \"" << c.text << "\" at (" << t.x << ", " << t.y << ")";
            EXPECT_LE(up, c.most_up) << c.gauge << " \"" << c.text << "\" at (" << t.x << ", " << t.y << ")";
            EXPECT_LE(out, c.most_out) << c.gauge << " \"" << c.text << "\" at (" << t.x << ", " << t.y << ")";
        }
        EXPECT_TRUE(found) << c.gauge << " " << c.place << " draws no \"" << c.text << "\"";
    }
}

}  // namespace
