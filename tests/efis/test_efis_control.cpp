// The EFIS control panels of the glass and the combined cockpit: the knobs' bounded steps and
// their click only on a step, the panel shown only while hsiset is 1 (the knob clicks following
// the update's copy of it), the ADF and NAV AID buttons working without it, the lit legends, the
// lamps and their power, and what each panel's chain and click map hold.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

// Drives the two EFIS control panel gauges through the test host: each test writes cells and the
// supply token, runs updates, clicks rectangles and reads back cells, click sounds, knob values
// and the shown and bright flags. Panel loads a powered, lit panel and runs two frames, and
// expect_steps puts each click case through one fixed order: write the cells, run one update, then
// click. The click therefore meets the update's copy of hsiset. The parameterised suite runs the
// shared cases on both variants, and the two plain fixtures hold what only one of them has. MIN
// and MAX let a case show the mode step wrapping round int32.
constexpr int32_t MIN = std::numeric_limits<int32_t>::min(), MAX = std::numeric_limits<int32_t>::max();
constexpr const char* GLASS = "ryxhsisetglass";
constexpr const char* COMBO = "ryxhsisetcombo";
// Rectangle numbers as the click maps below list them, from 1; the ADF button's number differs by
// variant, 6 on the glass after NAV_AID and 3 on the combo after the two MODE rectangles.
enum Rect { MODE_UP = 1, MODE_DOWN, RANGE_UP, RANGE_DOWN, NAV_AID };
constexpr int GLASS_ADF = 6, COMBO_ADF = 3;

// Powered, lit and shown; past the first draw.
class Panel : public GaugeTest {
protected:
    explicit Panel(const char* gauge) : GaugeTest(gauge) {}
    // Only leftlights and hsiset are powered here; the tests that judge power set the supply token
    // case by case.
    void prepare(host::Host& h) override { power_panel(h, {"leftlights", "hsiset"}); }
    void SetUp() override {
        GaugeTest::SetUp();
        // The first draw leaves the copy of hsiset at 0, so a second frame is needed before any
        // knob click acts.
        run(2);
    }
    // The module loaded anew, no frame run yet.
    void load_anew() {
        // Tearing down and setting up again gives a fresh module with no frame run, for the test
        // that watches the knobs before the first update.
        TearDown();
        GaugeTest::SetUp();
    }
    int adf_rect() const { return gauge_ == GLASS ? GLASS_ADF : COMBO_ADF; }
    // A running count of one-shot click sounds; expect_steps takes the difference across a single
    // click.
    int clicks() { return host().sound().one_shots(CLICK_SOUND); }

    // A click on a rectangle after an update has taken the cells' copies.
    struct Step {
        const char* what;
        int32_t hsiset;
        const char* cell;
        int32_t start;
        int rect;
        int32_t result;
        bool clicked;
    };
    void expect_steps(std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            // hsiset and the start value are written before the update so that the update copies
            // them; written after it, the click would judge the previous case's copy.
            cell("hsiset") = s.hsiset;
            cell(s.cell) = s.start;
            run(1);
            // Counted after the update, so only a sound made by the click itself counts.
            int before = clicks();
            click(s.rect);
            EXPECT_EQ(cell(s.cell), s.result) << s.what;
            EXPECT_EQ(clicks() - before, s.clicked ? 1 : 0) << s.what;
        }
    }
};

class EfisControlPanels : public Panel, public ::testing::WithParamInterface<const char*> {
public:
    // Each TEST_P on this suite runs once with GLASS and once with COMBO as the gauge.
    EfisControlPanels() : Panel(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Variants, EfisControlPanels, ::testing::Values(GLASS, COMBO));

class GlassEfisControl : public Panel {
public:
    GlassEfisControl() : Panel(GLASS) {}
};
class ComboEfisControl : public Panel {
public:
    ComboEfisControl() : Panel(COMBO) {}
};

TEST_F(GlassEfisControl, BindsItsNamesInOrderAndDrawsItsChainAndClickMapInOrder) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"mfdmode", "rangeb", "navaidb", "adf", "leftlights", "wpt", "hsiset"}));
    // The supply token is the only simulator value either panel looks up.
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY}));
    // number gives an element's place in the drawing chain, counted from 1 in the order listed.
    int n = 1;
    for (const char* place :
         {"background", "face", "lit_legends", "mode_knob", "adf_lamp", "range_knob", "nav_aid_lamp"})
        EXPECT_EQ(number(place), n++) << place;
    using namespace gauge;
    expect_click_map({{MODE_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE},
                      {MODE_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE},
                      {RANGE_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE},
                      {RANGE_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE},
                      {NAV_AID, CURSOR_HAND, MOUSE_LEFTSINGLE},
                      {GLASS_ADF, CURSOR_HAND, MOUSE_LEFTSINGLE}});
}

// The lit legends come before the face here.
TEST_F(ComboEfisControl, BindsItsNamesInOrderAndDrawsItsChainAndClickMapInOrder) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"mfdmode", "leftlights", "adf", "hsiset"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY}));
    int n = 1;
    for (const char* place : {"background", "lit_legends", "face", "mode_knob", "adf_lamp"})
        EXPECT_EQ(number(place), n++) << place;
    using namespace gauge;
    expect_click_map({{MODE_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE},
                      {MODE_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE},
                      {COMBO_ADF, CURSOR_HAND, MOUSE_LEFTSINGLE}});
}

TEST_P(EfisControlPanels, ModeDownAdfAndTheHsisetGate) {
    int adf = adf_rect();
    // The mode steps down without a lower bound and wraps: MIN goes to MAX. From -1, up does
    // nothing while down gives -2. The ADF button toggles and clicks even with hsiset 0, and a
    // value of 2 counts as on, so it goes to 0.
    expect_steps({
        {"MODE down from map", 1, "mfdmode", 2, MODE_DOWN, 1, true},
        {"MODE down at full rose", 1, "mfdmode", 0, MODE_DOWN, 0, false},
        {"MODE down from a negative mode", 1, "mfdmode", -1, MODE_DOWN, -2, true},
        {"MODE down wraps at the lowest value", 1, "mfdmode", MIN, MODE_DOWN, MAX, true},
        {"MODE up from full rose", 1, "mfdmode", 0, MODE_UP, 1, true},
        {"MODE up from a negative mode", 1, "mfdmode", -1, MODE_UP, -1, false},
        {"MODE down, panel not shown", 0, "mfdmode", 2, MODE_DOWN, 2, false},
        {"MODE up, panel not shown", 0, "mfdmode", 0, MODE_UP, 0, false},
        {"MODE up, hsiset 2", 2, "mfdmode", 0, MODE_UP, 0, false},
        {"ADF on, panel not shown", 0, "adf", 0, adf, 1, true},
        {"ADF off", 1, "adf", 1, adf, 0, true},
        {"ADF at 2 goes off", 1, "adf", 2, adf, 0, true},
    });
}

TEST_F(GlassEfisControl, ModeAndRangeStepWithinTheirLimitsAndNavAidToggles) {
    // RANGE up stops at 6 and does nothing below 0, while RANGE down stops at 1, so 9 steps down
    // to 8 and -1 to -2. NAV AID toggles silently whatever hsiset holds.
    expect_steps({
        {"MODE up to map", 1, "mfdmode", 1, MODE_UP, 2, true},
        {"MODE up at map", 1, "mfdmode", 2, MODE_UP, 2, false},
        {"MODE up above map", 1, "mfdmode", 7, MODE_UP, 7, false},
        {"RANGE up from 0, never written by a panel", 1, "rangeb", 0, RANGE_UP, 1, true},
        {"RANGE up to 6", 1, "rangeb", 5, RANGE_UP, 6, true},
        {"RANGE up at 6", 1, "rangeb", 6, RANGE_UP, 6, false},
        {"RANGE up from a negative range", 1, "rangeb", -1, RANGE_UP, -1, false},
        {"RANGE down to 1", 1, "rangeb", 2, RANGE_DOWN, 1, true},
        {"RANGE down at 1", 1, "rangeb", 1, RANGE_DOWN, 1, false},
        {"RANGE down at 0", 1, "rangeb", 0, RANGE_DOWN, 0, false},
        {"RANGE down from a negative range", 1, "rangeb", -1, RANGE_DOWN, -2, true},
        {"RANGE down from above 6", 1, "rangeb", 9, RANGE_DOWN, 8, true},
        {"RANGE up, panel not shown", 0, "rangeb", 3, RANGE_UP, 3, false},
        {"RANGE down, panel not shown", 0, "rangeb", 3, RANGE_DOWN, 3, false},
        {"NAV AID on, silent, panel not shown", 0, "navaidb", 0, NAV_AID, 1, false},
        {"NAV AID at 2 goes off", 1, "navaidb", 2, NAV_AID, 0, false},
    });
}

// On the combo, MODE up steps only from 0: at 1 and 2 it neither moves nor clicks.
TEST_F(ComboEfisControl, ModeStepsUpOnlyFromFullRose) {
    expect_steps({
        {"MODE up at arc", 1, "mfdmode", 1, MODE_UP, 1, false},
        {"MODE up at map", 1, "mfdmode", 2, MODE_UP, 2, false},
    });
}

// The knob clicks test the copy of hsiset the last update took, not the cell.
TEST_P(EfisControlPanels, KnobClicksFollowTheUpdatesCopyOfHsiset) {
    // Trace: the update copies hsiset as 1, so the click after hsiset is set to 0 still steps 0 to
    // 1. The next update copies 0, so MODE down leaves 1 even though hsiset is then 1. Only after
    // a third update does MODE down reach 0.
    cell("mfdmode") = 0;
    run(1);
    cell("hsiset") = 0;
    click(MODE_UP);
    EXPECT_EQ(cell("mfdmode"), 1) << "the copy still says shown";
    run(1);
    cell("hsiset") = 1;
    click(MODE_DOWN);
    EXPECT_EQ(cell("mfdmode"), 1) << "the copy still says not shown";
    run(1);
    click(MODE_DOWN);
    EXPECT_EQ(cell("mfdmode"), 0);
}

// The first draw leaves the copy of hsiset at 0: until the next update the knobs do nothing.
TEST_P(EfisControlPanels, KnobsDoNothingBetweenTheFirstDrawAndTheNextUpdate) {
    // The first run after the fresh load is the first draw, which leaves the copy at 0; only the
    // second run lets MODE up step.
    load_anew();
    cell("mfdmode") = 0;
    run(1);
    click(MODE_UP);
    EXPECT_EQ(cell("mfdmode"), 0);
    run(1);
    click(MODE_UP);
    EXPECT_EQ(cell("mfdmode"), 1);
}

TEST_P(EfisControlPanels, NeitherPanelWritesItsCellsByItself) {
    cell("mfdmode") = 2;
    cell("adf") = 1;
    // Fifty frames with no click leave both cells as written and request no sound.
    run(50);
    EXPECT_EQ(cell("mfdmode"), 2);
    EXPECT_EQ(cell("adf"), 1);
    EXPECT_EQ(host().sound().requests.size(), 0u);
}

// The ADF lamp and the knobs keep their bright flag; the lamp needs no power.
TEST_P(EfisControlPanels, FaceKnobLegendsAndAdfLampFollowHsisetLightsAndAdf) {
    // lit is whether the lit legends are shown, panel covers both the face and the mode knob, and
    // adf_lamp is the ADF lamp.
    struct Case {
        const char* what;
        double supply;
        int32_t leftlights, hsiset, adf;
        bool lit, panel, adf_lamp;
    } cases[] = {
        {"powered, lights on, shown", 28, 1, 1, 1, true, true, true},
        {"no supply: the ADF lamp stays on", 0, 1, 1, 1, false, true, true},
        {"a NaN supply", NAN, 1, 1, 1, false, true, true},
        {"a little supply", 0.01, 1, 1, 1, true, true, true},
        {"lights 2", 28, 2, 1, 1, false, true, true},
        {"lights off", 28, 0, 1, 0, false, true, false},
        {"adf 2", 28, 1, 1, 2, true, true, false},
        {"not shown", 28, 1, 0, 1, false, false, false},
        {"hsiset 2", 28, 1, 2, 1, false, false, false},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("leftlights") = c.leftlights;
        cell("hsiset") = c.hsiset;
        cell("adf") = c.adf;
        run(1);
        EXPECT_EQ(shown("lit_legends"), c.lit) << c.what;
        EXPECT_TRUE(bright("lit_legends")) << c.what;
        EXPECT_EQ(shown("face"), c.panel) << c.what;
        EXPECT_EQ(value("face"), 0) << c.what;
        EXPECT_EQ(shown("mode_knob"), c.panel) << c.what;
        EXPECT_EQ(shown("adf_lamp"), c.adf_lamp) << c.what;
        for (const char* place : {"face", "mode_knob", "adf_lamp"})
            EXPECT_FALSE(bright(place)) << c.what << " " << place;
    }
}

// The knobs turn to the copies as they are; their tables' ends are the host's to hold.
TEST_P(EfisControlPanels, ModeKnobTurnsToTheModeAsItIs) {
    // Out-of-range modes such as -1 and 7 reach the knob's value unchanged.
    for (int32_t mode : {0, 1, 2, -1, 7}) {
        cell("mfdmode") = mode;
        run(1);
        EXPECT_EQ(value("mode_knob"), mode);
    }
}

TEST_F(GlassEfisControl, RangeKnobAndNavAidLampNeedTheDisplayPower) {
    struct Case {
        double supply;
        int32_t hsiset, navaidb, rangeb;
        bool range_knob, nav_aid_lamp;
    } cases[] = {
        {28, 1, 1, 4, true, true},    {10.001, 1, 1, 6, true, true}, {10, 1, 1, 1, true, false},
        {NAN, 1, 1, 0, true, false},  {28, 1, 0, 3, true, false},    {28, 1, 2, 3, true, false},
        {28, 0, 1, 3, false, false},  {28, 2, 1, 3, false, false},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("hsiset") = c.hsiset;
        cell("navaidb") = c.navaidb;
        cell("rangeb") = c.rangeb;
        run(1);
        // supply, hsiset and navaidb name the case in the message, since the cases carry no text
        // of their own.
        std::string what = "supply " + std::to_string(c.supply) + " hsiset " + std::to_string(c.hsiset) +
                           " navaidb " + std::to_string(c.navaidb);
        EXPECT_EQ(shown("range_knob"), c.range_knob) << what;
        EXPECT_EQ(value("range_knob"), c.rangeb) << what;
        EXPECT_FALSE(bright("range_knob")) << what;
        EXPECT_EQ(shown("nav_aid_lamp"), c.nav_aid_lamp) << what;
        EXPECT_TRUE(bright("nav_aid_lamp")) << what;
    }
}

}  // namespace
