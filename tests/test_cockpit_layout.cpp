// How the three cockpits are laid out (panels/): the captain's basic T on one line and at one
// scale, the engine displays at the main panel's centre, the centre post at the windshield's, the
// captain's setting panels on his side; and each window's background picture (file=), read when
// the panel loads and drawn under the gauges.
#include <cmath>
#include <fstream>

#include "draw.h"
#include "element_names.h"
#include "panel_config.h"
#include "support.h"

namespace {

const char* const COCKPITS[] = {"glass", "analog", "combined"};

std::string cockpit_file(const std::string& cockpit) { return std::string(PANEL_SOURCE_DIR) + "/panels/" + cockpit + ".cfg"; }

struct Box {
    double x, y, width, height;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double centre_x() const { return x + width / 2; }
    double centre_y() const { return y + height / 2; }
};

class CockpitLayout : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { panel_ = host::load_panel(host_, cockpit_file(GetParam()), PANEL_MODULE_DIR); }

    const host::PanelWindow& window(const std::string& name) const {
        for (const host::PanelWindow& w : panel_.windows)
            if (w.name == name) return w;
        throw std::invalid_argument("no window " + name);
    }
    // The first of the gauges named that the window holds, or null.
    static const host::PanelGauge* any_of(const host::PanelWindow& w, std::initializer_list<const char*> names) {
        for (const char* name : names)
            for (const host::PanelGauge& g : w.gauges)
                if (g.module == name) return &g;
        return nullptr;
    }
    static Box box(const host::PanelGauge& g) { return {double(g.x), double(g.y), double(g.width), double(g.height)}; }
    const host::Bitmap& face(const host::PanelGauge& g) { return host::face_bitmap(host_.module(g.module)); }

    // Where a place of the gauge's layout lies in its window, the gauge drawn at its size.
    Box place_in_window(const host::PanelGauge& g, const std::string& name) {
        double sx = double(g.width) / face(g).width, sy = double(g.height) / face(g).height;
        for (const host::NamedPlace& p : host::read_places(host::places_file(panel_module(g.module))))
            if (p.name == name) return {g.x + p.place.x * sx, g.y + p.place.y * sy, p.place.width * sx, p.place.height * sy};
        throw std::invalid_argument(g.module + " has no place " + name);
    }
    // Scaled alike across and down: a round dial stays round.
    void expect_undistorted(const host::PanelGauge& g) {
        const host::Bitmap& f = face(g);
        EXPECT_LE(std::abs(double(g.width) * f.height - double(g.height) * f.width), std::max(f.width, f.height))
            << g.module << " at " << g.width << " by " << g.height << ", its face " << f.width << " by " << f.height;
    }

    host::Host host_;
    host::PanelConfig panel_;
};

TEST_P(CockpitLayout, TheBasicTLiesOnOneLineAtOneScale) {
    const host::PanelWindow& main = window("main");
    const host::PanelGauge* airspeed = any_of(main, {"ryxairspeed"});
    const host::PanelGauge* attitude = any_of(main, {"ryxadisteam", "ryxpfd", "ryxpfdalt"});
    const host::PanelGauge* altimeter = any_of(main, {"ryxaltimeter"});
    const host::PanelGauge* heading = any_of(main, {"ryxnd", "ryxndnogps"});
    const host::PanelGauge* vsi = any_of(main, {"ryxvsi"});
    ASSERT_TRUE(airspeed && attitude && altimeter && vsi);
    if (std::string(GetParam()) != "analog") ASSERT_TRUE(heading) << "the analog cockpit alone has no heading display";

    // The line runs through the attitude sphere's centre and the dials' centres.
    const char* sphere = attitude->module == "ryxadisteam" ? "sphere" : "attitude_sphere";
    double line = place_in_window(*attitude, sphere).y;
    EXPECT_NEAR(box(*airspeed).centre_y(), line, 1.0);
    EXPECT_NEAR(box(*altimeter).centre_y(), line, 1.0);
    EXPECT_LE(box(*airspeed).right(), box(*attitude).x) << "airspeed left of the attitude display";
    EXPECT_GE(box(*altimeter).x, box(*attitude).right()) << "altimeter right of it";
    EXPECT_GE(box(*vsi).y, box(*altimeter).bottom()) << "vertical speed under the altimeter";
    EXPECT_NEAR(box(*vsi).centre_x(), box(*altimeter).centre_x(), 1.0);
    if (heading) {
        EXPECT_GE(box(*heading).y, box(*attitude).bottom()) << "heading display below the attitude display";
        EXPECT_NEAR(box(*heading).centre_x(), box(*attitude).centre_x(), 1.0);
        EXPECT_EQ(heading->width, attitude->width) << "the two displays at one scale";
    }

    // One scale: the three dials of one size, whatever their faces' sizes, the displays larger.
    for (const host::PanelGauge* dial : {altimeter, vsi}) {
        EXPECT_EQ(dial->width, airspeed->width) << dial->module;
        EXPECT_EQ(dial->height, airspeed->height) << dial->module;
    }
    EXPECT_GT(attitude->width, airspeed->width);
    for (const host::PanelGauge* g : {airspeed, attitude, altimeter, heading, vsi})
        if (g) expect_undistorted(*g);
}

TEST_P(CockpitLayout, EngineDisplaysAndCentrePostAtTheCentreSettingPanelsOnTheCaptainsSide) {
    const host::PanelWindow& main = window("main");
    double left = main.width, right = 0;
    for (const host::PanelGauge& g : main.gauges)
        if (g.module.rfind("ryxengine", 0) == 0 || g.module.find("stack") != std::string::npos ||
            g.module == "ryxrightsteam") {
            left = std::min(left, box(g).x);
            right = std::max(right, box(g).right());
        }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2, main.width / 2.0, 1.0) << "the engine displays from " << left << " to " << right;

    const host::PanelWindow& glareshield = window("glareshield");
    const host::PanelGauge* post = any_of(glareshield, {"ryxpost", "ryxpostg"});
    ASSERT_TRUE(post);
    // The post runs down the left of its picture, the standby compass beside it.
    EXPECT_NEAR(place_in_window(*post, "post_click").centre_x(), glareshield.width / 2.0, 1.0);

    const host::PanelGauge* attitude = any_of(main, {"ryxadisteam", "ryxpfd", "ryxpfdalt"});
    ASSERT_TRUE(attitude);
    if (const host::PanelGauge* pfd_setting = any_of(main, {"ryxpfdset", "ryxpfdsetalt"}))
        EXPECT_LE(box(*pfd_setting).right(), attitude->x);
    if (const host::PanelGauge* efis_control = any_of(glareshield, {"ryxhsisetglass", "ryxhsisetcombo"}))
        EXPECT_LE(box(*efis_control).right(), box(*post).x);
}

TEST_P(CockpitLayout, EveryWindowHasItsBackgroundPictureReadAtItsSize) {
    for (const host::PanelWindow& w : panel_.windows) {
        EXPECT_FALSE(w.file.empty()) << w.name;
        ASSERT_EQ(w.background.width, w.width) << w.name;
        ASSERT_EQ(w.background.height, w.height) << w.name;
        size_t drawn = 0;
        for (uint32_t p : w.background.pixels) drawn += p != 0;
        EXPECT_EQ(drawn, w.background.pixels.size()) << w.name << ": a background hides the black behind it";
    }
}

INSTANTIATE_TEST_SUITE_P(Cockpits, CockpitLayout, ::testing::ValuesIn(COCKPITS));

// A window of the panel's own pedestal picture (1744 by 500, in the module directory).
std::string pedestal_panel(const std::string& window_lines) {
    std::string path = ::testing::TempDir() + "background.cfg";
    std::ofstream(path) << "[Window00]\n" << window_lines;
    return path;
}

TEST(PanelBackground, ABadFileLineOrPictureGivesItsLine) {
    struct Case {
        const char* lines;
        const char* message;
    } cases[] = {
        {"size=1744,500\nfile=pedestal.bmp\nfile=pedestal.bmp\n", "background.cfg:4: file given twice"},
        {"size=1744,500\nfile=pedestal.png\n", "background.cfg:3: file=<name>.bmp"},
        {"size=1744,500\nfile=../pedestal.bmp\n", "background.cfg:3: file=<name>.bmp"},
        {"size=1744,500\nfile=nothere.bmp\n", "background.cfg:3: no background picture nothere.bmp ("},
        {"size=100,50\nfile=pedestal.bmp\n", "background.cfg:3: pedestal.bmp is 1744 by 500, its window 100 by 50"},
    };
    for (const Case& c : cases) {
        host::Host host;
        try {
            host::load_panel(host, pedestal_panel(c.lines), PANEL_MODULE_DIR);
            ADD_FAILURE() << c.lines << "loaded";
        } catch (const host::PanelConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(PanelBackground, IsDrawnUnderTheGaugesAndDarkensByNight) {
    host::Host host;
    host::PanelConfig panel = host::load_panel(host, cockpit_file("glass"), PANEL_MODULE_DIR);
    const host::PanelWindow* glareshield = nullptr;
    for (const host::PanelWindow& w : panel.windows)
        if (w.name == "glareshield") glareshield = &w;
    ASSERT_TRUE(glareshield);
    const host::PanelGauge* left = nullptr;
    for (const host::PanelGauge& g : glareshield->gauges)
        if (g.module == "ryxglareleft") left = &g;
    ASSERT_TRUE(left);
    // The left section's face is black, so its legends are the background's: in a corner of the
    // section where the gauge draws nothing, the window shows the background.
    int x = left->x + 4, y = left->y + 4;
    ASSERT_EQ(host::render_gauge(host.module("ryxglareleft"), false).at(4, 4), 0u);
    host::Bitmap day = host::render_panel_window(host, *glareshield, false);
    host::Bitmap night = host::render_panel_window(host, *glareshield, true);
    uint32_t background = glareshield->background.at(x, y);
    ASSERT_NE(background, 0u);
    EXPECT_EQ(day.at(x, y), background);
    EXPECT_LT(night.at(x, y) & 0xFF, background & 0xFF);
    EXPECT_NE(night.at(x, y), 0u);
}

}  // namespace
