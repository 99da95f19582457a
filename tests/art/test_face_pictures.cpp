// The pictures of faces as the build draws them, where a reading depends on what the artwork paints:
// a dial without a needle shows no pointer, and a latched button differs from a released one by its
// shape, which the night's darkening keeps.
#include <cmath>
#include <string>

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

}  // namespace
