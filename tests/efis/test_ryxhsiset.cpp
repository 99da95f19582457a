// The HSI setting panel: its own knob and switch positions written at every update (also over
// another panel's clicks), their limits, the ADF and MAG/TRUE buttons acting on their cells at
// once, the windows printing the cells, the NAV AID lamp on the display power, and no sound.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum Rect { MODE_UP = 1, MODE_DOWN, RANGE_UP, RANGE_DOWN, NAV_AID, ADF, MAG_TRUE };

// Powered; past the first draw, so writing its start positions.
class HsiSet : public GaugeTest {
protected:
    HsiSet() : GaugeTest("ryxhsiset") {}
    void prepare(host::Host& h) override { power_panel(h, {}); }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    // The module loaded anew, no frame run yet.
    void load_anew() {
        TearDown();
        GaugeTest::SetUp();
    }
    std::vector<int32_t> settings() { return {cell("mfdmode"), cell("rangeb"), cell("navaidb")}; }
};

TEST_F(HsiSet, BindsItsNamesInOrderAndHasASilentClickMap) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"mfdmode", "rangeb", "navaidb", "adf", "magtrue"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY}));
    using namespace gauge;
    expect_click_map({{MODE_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE},
                      {MODE_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE},
                      {RANGE_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE},
                      {RANGE_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE},
                      {NAV_AID, CURSOR_HAND, MOUSE_LEFTSINGLE},
                      {ADF, CURSOR_UPARROW, MOUSE_LEFTSINGLE},
                      {MAG_TRUE, CURSOR_HAND, MOUSE_LEFTSINGLE}});
    for (int r = MODE_UP; r <= MAG_TRUE; ++r) click(r);
    run(1);
    EXPECT_TRUE(host().sound().requests.empty());
}

// The host's first update comes before the first draw: it writes the positions as loaded, all 0.
TEST_F(HsiSet, WritesArcRangeOneAndNavAidFromTheUpdateAfterTheFirstDraw) {
    load_anew();
    cell("mfdmode") = 2;
    cell("rangeb") = 6;
    cell("navaidb") = 1;
    run(1);
    EXPECT_EQ(settings(), (std::vector<int32_t>{0, 1, 0}));
    run(1);
    EXPECT_EQ(settings(), (std::vector<int32_t>{1, 1, 1}));
    cell("mfdmode") = 0;
    cell("rangeb") = 4;
    cell("navaidb") = 0;
    run(1);
    EXPECT_EQ(settings(), (std::vector<int32_t>{1, 1, 1})) << "written at every update";
}

TEST_F(HsiSet, KnobsAndSwitchStepWithinTheirPositionsAndActAtTheNextUpdate) {
    struct Case {
        const char* what;
        std::vector<int> clicks;
        std::vector<int32_t> settings;  // mfdmode, rangeb, navaidb
    } cases[] = {
        {"MODE up to map", {MODE_UP}, {2, 1, 1}},
        {"MODE up at map", {MODE_UP, MODE_UP, MODE_UP}, {2, 1, 1}},
        {"MODE down to full rose", {MODE_DOWN}, {0, 1, 1}},
        {"MODE down at full rose", {MODE_DOWN, MODE_DOWN}, {0, 1, 1}},
        {"RANGE up to 6", {RANGE_UP, RANGE_UP, RANGE_UP, RANGE_UP, RANGE_UP}, {1, 6, 1}},
        {"RANGE up at 6", {RANGE_UP, RANGE_UP, RANGE_UP, RANGE_UP, RANGE_UP, RANGE_UP, RANGE_UP}, {1, 6, 1}},
        {"RANGE down at 1", {RANGE_DOWN}, {1, 1, 1}},
        {"RANGE up and down", {RANGE_UP, RANGE_UP, RANGE_DOWN}, {1, 2, 1}},
        {"NAV AID off", {NAV_AID}, {1, 1, 0}},
        {"NAV AID off and on", {NAV_AID, NAV_AID}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        reload();
        for (int r : c.clicks) click(r);
        EXPECT_EQ(settings(), (std::vector<int32_t>{1, 1, 1})) << c.what << ": not before the next update";
        run(1);
        EXPECT_EQ(settings(), c.settings) << c.what;
        EXPECT_EQ(value("mode_knob"), c.settings[0]) << c.what;
        EXPECT_EQ(value("range_knob"), c.settings[1] - 1) << c.what;
    }
}

TEST_F(HsiSet, AdfAndMagTrueToggleTheirCellsAtOnceAndTheWindowsPrintTheCells) {
    struct Case {
        const char* cell;
        int32_t start;
        int rect;
        int32_t result;
        const char *window, *text;
    } cases[] = {
        {"adf", 0, ADF, 1, "adf_readout", "1"},
        {"adf", 1, ADF, 0, "adf_readout", "0"},
        {"adf", -7, ADF, 0, "adf_readout", "0"},
        {"magtrue", 0, MAG_TRUE, 1, "mag_true_readout", "1"},
        {"magtrue", 2, MAG_TRUE, 0, "mag_true_readout", "0"},
    };
    for (const Case& c : cases) {
        cell(c.cell) = c.start;
        click(c.rect);
        EXPECT_EQ(cell(c.cell), c.result) << c.cell << " from " << c.start;
        run(1);
        EXPECT_EQ(text(c.window), c.text) << c.cell << " from " << c.start;
    }
    // Whatever another writer leaves: the windows print the cell in full.
    cell("adf") = std::numeric_limits<int32_t>::min();
    cell("magtrue") = -1;
    run(1);
    EXPECT_EQ(text("adf_readout"), "-2147483648");
    EXPECT_EQ(text("mag_true_readout"), "-1");
    EXPECT_EQ(text("mode_readout"), "1");
    click(MODE_DOWN);
    run(1);
    EXPECT_EQ(text("mode_readout"), "0");
}

TEST_F(HsiSet, NavAidLampShowsTheSwitchOnlyWithTheDisplayPower) {
    struct Case {
        double supply;
        bool switch_on;
        double picture;
    } cases[] = {{28, true, 1}, {10.5, true, 1}, {10, true, 0}, {0, true, 0}, {NAN, true, 0}, {28, false, 0}};
    for (const Case& c : cases) {
        reload();
        if (!c.switch_on) click(NAV_AID);
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        run(1);
        EXPECT_EQ(value("nav_aid_lamp"), c.picture) << c.supply << (c.switch_on ? " on" : " off");
        // No element changes its flags.
        for (int e = 1; e <= 7; ++e) EXPECT_EQ(element(e).image_flags, gauge::IMAGE_FLAGS_AT_LOAD) << e;
    }
}

// The last writer wins: the setting panel undoes another panel's RANGE click at its next update,
// while the other panel still clicked.
TEST_F(HsiSet, OverridesTheGlassPanelsClicksAtItsNextUpdate) {
    host().load(panel_module("ryxhsisetglass"));
    cell("hsiset") = 1;
    run(2);
    ASSERT_EQ(cell("rangeb"), 1);
    host().click("ryxhsisetglass", 3);  // RANGE up
    EXPECT_EQ(cell("rangeb"), 2);
    EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), 1);
    run(1);
    EXPECT_EQ(cell("rangeb"), 1);
    EXPECT_EQ(host().element("ryxhsisetglass", "range_knob").sources[0].value, 1) << "the glass panel's copy follows";
}

}  // namespace
