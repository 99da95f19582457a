// How the three cockpits are laid out (panels/): the captain's basic T on one line and at one
// scale, the main panel's three sections parted by its background's seams (the captain's, the
// engine displays at the centre panel's centre, the first officer's) and the window no wider than
// they, the centre post at the windshield's, the captain's setting panels on his side; and each
// window's background picture (file=), read when the panel loads and drawn under the gauges.
#include <cmath>
#include <fstream>
#include <vector>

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
    // The navigation display where the cockpit has one, the RMI in the analog cockpit.
    const host::PanelGauge* heading = any_of(main, {"ryxnd", "ryxndnogps", "ryxrmiglass"});
    const host::PanelGauge* rmi = any_of(main, {"ryxrmiglass"});
    const host::PanelGauge* vsi = any_of(main, {"ryxvsi"});
    ASSERT_TRUE(airspeed && attitude && altimeter && heading && vsi);

    // The line runs through the attitude sphere's centre and the dials' centres.
    const char* sphere = attitude->module == "ryxadisteam" ? "sphere" : "attitude_sphere";
    double line = place_in_window(*attitude, sphere).y;
    EXPECT_NEAR(box(*airspeed).centre_y(), line, 1.0);
    EXPECT_NEAR(box(*altimeter).centre_y(), line, 1.0);
    EXPECT_LE(box(*airspeed).right(), box(*attitude).x) << "airspeed left of the attitude display";
    EXPECT_GE(box(*altimeter).x, box(*attitude).right()) << "altimeter right of it";
    EXPECT_GE(box(*vsi).y, box(*altimeter).bottom()) << "vertical speed under the altimeter";
    EXPECT_NEAR(box(*vsi).centre_x(), box(*altimeter).centre_x(), 1.0);
    EXPECT_GE(box(*heading).y, box(*attitude).bottom()) << heading->module << " below the attitude display";
    EXPECT_NEAR(box(*heading).centre_x(), box(*attitude).centre_x(), 1.0) << heading->module;
    if (heading != rmi) EXPECT_EQ(heading->width, attitude->width) << "the two displays at one scale";

    // One scale: the three dials of one size, whatever their faces' sizes, the displays larger; the
    // RMI a 3-inch instrument too, its case as wide as theirs (its face is taller than wide).
    for (const host::PanelGauge* dial : {altimeter, vsi}) {
        EXPECT_EQ(dial->width, airspeed->width) << dial->module;
        EXPECT_EQ(dial->height, airspeed->height) << dial->module;
    }
    if (rmi) EXPECT_EQ(rmi->width, airspeed->width) << "the RMI at the dials' scale";
    EXPECT_GT(attitude->width, airspeed->width);
    for (const host::PanelGauge* g : {airspeed, attitude, altimeter, heading, vsi, rmi})
        if (g) expect_undistorted(*g);
}

// The seams of a background picture: the middles of its runs of columns of one colour from top to
// bottom, a colour other than the panel's at its left edge.
std::vector<double> seams(const host::Bitmap& picture) {
    auto seam_column = [&](int x) {
        for (int y = 1; y < picture.height; ++y)
            if (picture.at(x, y) != picture.at(x, 0)) return false;
        return picture.at(x, 0) != picture.at(0, 0);
    };
    std::vector<double> middles;
    for (int x = 0; x < picture.width; ++x) {
        if (!seam_column(x)) continue;
        int first = x;
        while (x + 1 < picture.width && seam_column(x + 1)) ++x;
        middles.push_back((first + x + 1) / 2.0);
    }
    return middles;
}

bool is_engine_display(const std::string& module) {
    return module.rfind("ryxengine", 0) == 0 || module.find("stack") != std::string::npos || module == "ryxrightsteam";
}

TEST_P(CockpitLayout, TheMainPanelsSectionsHoldTheirGaugesAndTheWindowEndsWithThem) {
    const host::PanelWindow& main = window("main");
    std::vector<double> seam = seams(main.background);
    ASSERT_EQ(seam.size(), 2u) << "the captain's panel, the centre panel and the first officer's";
    // The section a gauge lies in: 0, 1 or 2, and -1 across a seam.
    auto section = [&](const host::PanelGauge& g) {
        Box b = box(g);
        if (b.right() <= seam[0]) return 0;
        if (b.x >= seam[0] && b.right() <= seam[1]) return 1;
        return b.x >= seam[1] ? 2 : -1;
    };
    double left = main.width, right = 0, engines_left = main.width, engines_right = 0;
    for (const host::PanelGauge& g : main.gauges) {
        EXPECT_NE(section(g), -1) << g.module << " from " << g.x << " to " << box(g).right() << " across a seam";
        left = std::min(left, box(g).x);
        right = std::max(right, box(g).right());
        if (!is_engine_display(g.module)) continue;
        EXPECT_EQ(section(g), 1) << g.module << " off the centre panel";
        engines_left = std::min(engines_left, box(g).x);
        engines_right = std::max(engines_right, box(g).right());
    }
    ASSERT_LT(engines_left, engines_right);
    EXPECT_NEAR((engines_left + engines_right) / 2, (seam[0] + seam[1]) / 2, 1.0)
        << "the engine displays from " << engines_left << " to " << engines_right << ", the seams at " << seam[0] << " and "
        << seam[1];
    for (const char* captains : {"ryxairspeed", "ryxaltimeter", "ryxvsi", "ryxrmiglass"}) {
        const host::PanelGauge* g = any_of(main, {captains});
        ASSERT_TRUE(g) << captains;
        EXPECT_EQ(section(*g), 0) << captains << " off the captain's panel";
    }
    for (const char* first_officers : {"ryxtcpsteam", "ryxfuel"}) {
        const host::PanelGauge* g = any_of(main, {first_officers});
        ASSERT_TRUE(g) << first_officers;
        EXPECT_EQ(section(*g), 2) << first_officers << " off the first officer's panel";
    }
    EXPECT_NEAR(main.width - right, left, 1.0) << "the window's margin right of its gauges as left of them";
}

TEST_P(CockpitLayout, CentrePostAtTheWindshieldsCentreSettingPanelsOnTheCaptainsSide) {
    const host::PanelWindow& main = window("main");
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
