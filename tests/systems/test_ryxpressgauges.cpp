// The pressurisation strip: the automatic air-conditioning shutoff, the lamp test and dim latches
// written through their cells, the needle limits and the unsigned differential pressure, the two
// levers, and what stays alive without power.
#include <string>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;

// Element numbers start at 1 and follow declaration order, so each name is the index the tests
// pass to value, shown and bright.
enum Element {
    FACE = 1, LIT_LEGENDS, DUAL_FACE, DUAL_LIT, CABIN_ALT_NEEDLE, DIFF_PRESS_NEEDLE, CLIMB_NEEDLE,
    RAM_AIR_SWITCH, SHUTOFF_SWITCH, TEST_BUTTON, DIM_KNOB, HUB_CAP
};
// Click rectangles are also numbered from 1; these are the numbers handed to click and
// expect_click_map.
enum Rect { TEST_BOX = 1, DIM_BOX, RAM_AIR_BOX, SHUTOFF_BOX };

// Powered and lit, engines matched, past the first draw.
class PressGauges : public GaugeTest {
protected:
    PressGauges() : GaugeTest("ryxpressgauges") {}
    // Both N2 tokens start equal at 90, so the automatic shutoff writes 0 in any test that leaves
    // them alone; the ohlights cell is powered so the panel starts lit.
    void prepare(host::Host& h) override {
        power_panel(h, {"ohlights"});
        h.set_token(ENG1_N2, 90);
        h.set_token(ENG2_N2, 90);
    }
    // The one update here is the first draw; tests that call reload() run one more update to get
    // back to this state before acting.
    void SetUp() override {
        GaugeTest::SetUp();
        run(1);
    }
};

TEST_F(PressGauges, BindsItsNamesInOrderWithFourClickableControls) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"diffprss", "cabinalt", "cabinrate", "test", "dim", "ohlights",
                                               "airshutdown"}));
    // The lookups are compared as a set, so neither their order nor repeated lookups of the same
    // token affect this check.
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{ELECTRICAL_SUPPLY, ENG2_N2, ENG1_N2}));
    expect_click_map({{TEST_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {DIM_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {RAM_AIR_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {SHUTOFF_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE}});
}

// ---- Automatic shutoff --------------------------------------------------------------------

struct ShutoffCase {
    const char* label;
    double n2_eng1, n2_eng2;
    int32_t diffprss;
    bool overridden;
    int32_t airshutdown;
};

// A split counts only when strictly above 15, and diffprss is compared as unsigned, so -1 lands
// far above the 1299 limit and blocks the shutoff.
TEST_F(PressGauges, ShutsTheAirOffOnASplitOfMoreThanFifteenWithTheCabinNearlyUnpressurised) {
    const ShutoffCase cases[] = {
        {"a split of exactly 15 is no split", 90, 75, 0, false, 0},
        {"engine 2 more than 15 below", 90, 74.9, 0, false, 1},
        {"engine 1 more than 15 below", 60, 90, 0, false, 1},
        {"1299 allows the shutoff", 90, 60, 1299, false, 1},
        {"1300 does not", 90, 60, 1300, false, 0},
        {"a negative pressure counts as far above 1299", 90, 60, -1, false, 0},
        {"OVRD forces it off", 90, 60, 0, true, 0},
        {"matched engines", 90, 90, 0, false, 0},
    };
    // Each case reloads so a SHUTOFF_BOX click from an earlier case cannot leave the lever in
    // OVRD; the run after reload restores the past-first-draw state.
    for (const ShutoffCase& c : cases) {
        reload();
        run(1);
        // One click moves the lever from AUTO (value 1) to OVRD (value 0), which forces the
        // shutoff to 0 whatever the split.
        if (c.overridden) click(SHUTOFF_BOX);
        host().set_token(ENG1_N2, c.n2_eng1);
        host().set_token(ENG2_N2, c.n2_eng2);
        cell("diffprss") = c.diffprss;
        // Seven is neither result, so the check proves the update writes 0 as well as 1 instead of
        // leaving the cell alone.
        cell("airshutdown") = 7;
        run(1);
        EXPECT_EQ(cell("airshutdown"), c.airshutdown) << c.label;
    }
}

TEST_F(PressGauges, WritesTheShutoffEveryUpdateWithoutMemory) {
    // Engine 2 at 50 against 90 is a split of 40, above 15, with diffprss still 0, so the shutoff
    // goes to 1.
    host().set_token(ENG2_N2, 50);
    run(1);
    EXPECT_EQ(cell("airshutdown"), 1);
    cell("airshutdown") = 5;  // someone else's value is overwritten at the next update
    run(1);
    EXPECT_EQ(cell("airshutdown"), 1);
    // 90 against 80 is a split of 10, so the next update writes 0 even though the cell read 1 just
    // before.
    host().set_token(ENG2_N2, 80);
    run(1);
    EXPECT_EQ(cell("airshutdown"), 0);
}

// ---- Lamp test and dim --------------------------------------------------------------------

TEST_F(PressGauges, TestAndDimAreLatchesWrittenThroughTheirCellsWithAClick) {
    struct Step {
        const char* label;
        int rect;
        const char* cell;
        int32_t before, after;
    } steps[] = {
        {"TEST pressed", TEST_BOX, "test", 0, 1},
        {"TEST pressed again", TEST_BOX, "test", 1, 0},
        {"TEST from a value other than 0", TEST_BOX, "test", 2, 0},
        {"DIM pulled", DIM_BOX, "dim", 0, 1},
        {"DIM pushed", DIM_BOX, "dim", 1, 0},
        {"DIM from a value other than 0", DIM_BOX, "dim", -3, 0},
    };
    // Steps share one gauge without reloading; each sets its own starting value, and the sound
    // count is compared with a snapshot because one-shots accumulate.
    for (const Step& s : steps) {
        cell(s.cell) = s.before;
        int clicks = host().sound().one_shots(CLICK_SOUND);
        // The click changes the cell at once, with no update run before the check.
        click(s.rect);
        EXPECT_EQ(cell(s.cell), s.after) << s.label;
        EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), clicks + 1) << s.label;
    }
}

TEST_F(PressGauges, NeverSetsTestOrDimByItselfAndShowsThemAsTheToggleReadsThem) {
    reload();
    cell("test") = 1;
    cell("dim") = 1;
    // Three updates with no click show that the update reads test and dim but never writes them.
    run(3);
    EXPECT_EQ(cell("test"), 1);
    EXPECT_EQ(cell("dim"), 1);
    EXPECT_EQ(value(TEST_BUTTON), 1);
    EXPECT_EQ(value(DIM_KNOB), 1);
    cell("test") = 2;
    cell("dim") = 0;
    run(1);
    // A cell value of 2 still shows the button as 1, so the element reflects nonzero rather than
    // the raw value.
    EXPECT_EQ(value(TEST_BUTTON), 1) << "any value but 0 is in";
    EXPECT_EQ(value(DIM_KNOB), 0);
}

// ---- Needles ------------------------------------------------------------------------------

TEST_F(PressGauges, NeedlesKeepTheirLimits) {
    struct Case {
        const char* label;
        const char* cell;
        int32_t value;
        int element;
        double shown;
    } cases[] = {
        {"climb above 1500", "cabinrate", 2000, CLIMB_NEEDLE, 1500},
        {"descent below -1500", "cabinrate", -2000, CLIMB_NEEDLE, -1500},
        {"climb within", "cabinrate", -700, CLIMB_NEEDLE, -700},
        {"cabin above 30000", "cabinalt", 35000, CABIN_ALT_NEEDLE, 30000},
        {"a negative cabin altitude passes", "cabinalt", -800, CABIN_ALT_NEEDLE, -800},
        {"the pressure is unlimited", "diffprss", 9000, DIFF_PRESS_NEEDLE, 9000},
        {"a negative pressure reads unsigned", "diffprss", -1, DIFF_PRESS_NEEDLE, 4294967296.0},
    };
    // No reload between cases: each case writes only its own cell, and one update is enough for
    // the needle to follow.
    for (const Case& c : cases) {
        cell(c.cell) = c.value;
        run(1);
        // The comparison is exact, so a clamped needle must sit exactly on its limit of 1500,
        // -1500 or 30000.
        EXPECT_EQ(value(c.element), c.shown) << c.label;
    }
}

TEST_F(PressGauges, UnpoweredTheNeedlesMoveDarkenedAndTheControlsStillAct) {
    // Zero electrical supply darkens the overlays and needles, but the needle still tracks the
    // cell, as the cabin altitude of 8000 shows.
    host().set_token(ELECTRICAL_SUPPLY, 0);
    cell("cabinalt") = 8000;
    run(1);
    EXPECT_FALSE(shown(LIT_LEGENDS));
    EXPECT_FALSE(shown(DUAL_LIT));
    for (int needle : {CABIN_ALT_NEEDLE, DIFF_PRESS_NEEDLE, CLIMB_NEEDLE}) {
        EXPECT_TRUE(shown(needle)) << needle;
        EXPECT_FALSE(bright(needle)) << needle;
    }
    EXPECT_EQ(value(CABIN_ALT_NEEDLE), 8000);
    // Both clicks act without power; the count of two relies on no click sounds earlier in this
    // test.
    click(TEST_BOX);
    click(RAM_AIR_BOX);
    run(1);
    EXPECT_EQ(cell("test"), 1);
    EXPECT_EQ(value(RAM_AIR_SWITCH), 1);
    EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), 2);
}

TEST_F(PressGauges, LitTheOverlaysShowAndTheNeedlesAreBright) {
    EXPECT_TRUE(shown(LIT_LEGENDS));
    EXPECT_TRUE(shown(DUAL_LIT));
    EXPECT_TRUE(bright(CLIMB_NEEDLE));
    // Clearing ohlights alone, with supply still on, hides the lit legends and dims the needles.
    cell("ohlights") = 0;
    run(1);
    EXPECT_FALSE(shown(LIT_LEGENDS));
    EXPECT_FALSE(bright(CLIMB_NEEDLE));
}

TEST_F(PressGauges, TheLeversStartAtAutoAndOffAndFlipOnTheirClicks) {
    EXPECT_EQ(value(SHUTOFF_SWITCH), 1) << "AUTO, lever down";
    EXPECT_EQ(value(RAM_AIR_SWITCH), 0) << "OFF, lever up";
    click(SHUTOFF_BOX);
    click(RAM_AIR_BOX);
    run(1);
    EXPECT_EQ(value(SHUTOFF_SWITCH), 0);
    EXPECT_EQ(value(RAM_AIR_SWITCH), 1);
    // A second click returns the ram-air lever to 0, so each lever flips on every click rather
    // than latching.
    click(RAM_AIR_BOX);
    run(1);
    EXPECT_EQ(value(RAM_AIR_SWITCH), 0);
}

}  // namespace
