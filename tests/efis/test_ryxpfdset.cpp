// The PFD setting panels, with and without COMPACT: the DH knob's limits (unsigned up, not-0 down,
// reset), its repeat while held, the TEST button's 16 ticks after the last press ending only at
// the exact tick, the lit legends, and the COMPACT button and lamp of the one panel that has them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

constexpr const char* WITH_COMPACT = "ryxpfdset";
constexpr const char* WITHOUT_COMPACT = "ryxpfdsetalt";
enum Rect { DH_UP = 1, DH_DOWN, DH_RESET };
constexpr int COMPACT = 4;

// Powered and lit at tick 100; past the first draw.
class Panel : public GaugeTest {
protected:
    explicit Panel(const char* gauge) : GaugeTest(gauge) {}
    void prepare(host::Host& h) override {
        power_panel(h, {"leftlights"});
        h.set_tick(100);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    // The module loaded anew, no frame run yet.
    void load_anew() {
        TearDown();
        GaugeTest::SetUp();
    }
    int test_rect() const { return gauge_ == WITH_COMPACT ? 5 : 4; }
    // The tick the mouse callbacks see: the one of the last update.
    int64_t last_update_tick() { return static_cast<int64_t>(host().tick()) - 1; }
    // Runs updates until efistest falls back to 0; the tick of that update, or -1 within `limit`.
    int64_t tick_when_test_ends(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            int64_t tick = static_cast<int64_t>(host().tick());
            run(1);
            if (cell("efistest") == 0) return tick;
        }
        return -1;
    }
};

class PfdSettingPanels : public Panel, public ::testing::WithParamInterface<const char*> {
public:
    PfdSettingPanels() : Panel(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Variants, PfdSettingPanels, ::testing::Values(WITH_COMPACT, WITHOUT_COMPACT));

class PfdSettingWithCompact : public Panel {
public:
    PfdSettingWithCompact() : Panel(WITH_COMPACT) {}
};
class PfdSettingWithoutCompact : public Panel {
public:
    PfdSettingWithoutCompact() : Panel(WITHOUT_COMPACT) {}
};

TEST_F(PfdSettingWithCompact, BindsItsNamesInOrderAndHasFiveRectangles) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"dh", "compact", "leftlights", "efistest"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY, simvar::TICK}));
    EXPECT_EQ(number("compact_lamp"), 3);
    using namespace gauge;
    expect_click_map({{DH_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE_REPEAT},
                      {DH_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE_REPEAT},
                      {DH_RESET, CURSOR_HAND, MOUSE_LEFTSINGLE},
                      {COMPACT, CURSOR_HAND, MOUSE_LEFTSINGLE},
                      {5, CURSOR_HAND, MOUSE_LEFTSINGLE_REPEAT}});
}

TEST_F(PfdSettingWithoutCompact, BindsNoCompactAndHasNoCompactButtonOrLamp) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"dh", "leftlights", "efistest"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY, simvar::TICK}));
    EXPECT_EQ(host().module(WITHOUT_COMPACT).elements.size(), 2u);
    using namespace gauge;
    expect_click_map({{DH_UP, CURSOR_UPARROW, MOUSE_LEFTSINGLE_REPEAT},
                      {DH_DOWN, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE_REPEAT},
                      {DH_RESET, CURSOR_HAND, MOUSE_LEFTSINGLE},
                      {4, CURSOR_HAND, MOUSE_LEFTSINGLE_REPEAT}});
    cell("compact") = 0;
    for (int r = DH_UP; r <= 4; ++r) click(r);
    run(20);
    EXPECT_EQ(cell("compact"), 0);
    EXPECT_TRUE(host().sound().requests.empty());
}

TEST_P(PfdSettingPanels, DhStepsUpToFiveHundredDownToZeroAndResetsTo200Silently) {
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min(), MAX = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t start;
        int rect;
        int32_t result;
    } cases[] = {
        {500, DH_UP, 500},   {499, DH_UP, 500},   {0, DH_UP, 1},       {0, DH_DOWN, 0},       {1, DH_DOWN, 0},
        {-3, DH_UP, -3},     {-3, DH_DOWN, -4},   {501, DH_UP, 501},   {501, DH_DOWN, 500},   {MIN, DH_DOWN, MAX},
        {123, DH_RESET, 200}, {-7, DH_RESET, 200}, {MAX, DH_RESET, 200},
    };
    for (const Case& c : cases) {
        cell("dh") = c.start;
        click(c.rect);
        EXPECT_EQ(cell("dh"), c.result) << "rectangle " << c.rect << " at " << c.start;
    }
    EXPECT_TRUE(host().sound().requests.empty());
}

TEST_P(PfdSettingPanels, DhHeldStepsOncePerFrameAndStopsAtItsLimits) {
    struct Case {
        int32_t start;
        int rect;
        int frames;
        int32_t result;
    } cases[] = {{100, DH_UP, 5, 106}, {495, DH_UP, 20, 500}, {3, DH_DOWN, 10, 0}};
    for (const Case& c : cases) {
        cell("dh") = c.start;
        host().hold(gauge_, c.rect);
        run(c.frames);
        host().release(gauge_, c.rect);
        run(3);
        EXPECT_EQ(cell("dh"), c.result) << "rectangle " << c.rect << " held from " << c.start;
    }
}

TEST_P(PfdSettingPanels, TestRunsUntilSixteenTicksAfterThePress) {
    host().set_tick(1000);
    run(1);
    click(test_rect());
    EXPECT_EQ(cell("efistest"), 1);
    EXPECT_EQ(tick_when_test_ends(), 1016);
    // Pressed again before the end, it runs 16 ticks from the second press.
    host().set_tick(2000);
    run(1);
    click(test_rect());
    run(9);
    click(test_rect());
    EXPECT_EQ(last_update_tick(), 2009);
    EXPECT_EQ(tick_when_test_ends(), 2025);
}

TEST_P(PfdSettingPanels, HeldTestRunsUntilSixteenTicksAfterTheLastRepeat) {
    host().hold(gauge_, test_rect());
    run(30);
    host().release(gauge_, test_rect());
    int64_t last_call_saw = last_update_tick() - 1;  // the repeat came before the last update
    EXPECT_EQ(tick_when_test_ends(), last_call_saw + 16);
}

// The deadline expires only when the tick equals it; idle it is -5, which the tick never shows.
TEST_P(PfdSettingPanels, TestWhoseTickWasSkippedRunsUntilTheNextPress) {
    click(test_rect());
    run(5);
    host().skip_ticks(20);
    EXPECT_EQ(tick_when_test_ends(300), -1);
    click(test_rect());
    EXPECT_NE(tick_when_test_ends(), -1);
    cell("efistest") = 1;
    EXPECT_EQ(tick_when_test_ends(300), -1) << "idle, the deadline never fires";
}

// The deadline starts at 0: an efistest the registrar leaves at 1 ends only if the tick starts at 0.
TEST_P(PfdSettingPanels, EfistestLeftAtOneEndsAtStartOnlyAtTickZero) {
    for (int64_t start : {0, 100}) {
        load_anew();
        host().set_tick(start);
        cell("efistest") = 1;
        run(40);
        EXPECT_EQ(cell("efistest"), start == 0 ? 0 : 1) << "tick " << start;
    }
}

TEST_P(PfdSettingPanels, LitLegendsNeedTheSupplyAndTheLeftLights) {
    struct Case {
        double supply;
        int32_t lights;
        bool lit;
    } cases[] = {{28, 1, true}, {0.01, 1, true}, {0, 1, false}, {NAN, 1, false}, {28, 0, false}, {28, 2, false}};
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("leftlights") = c.lights;
        run(1);
        EXPECT_EQ(shown("lit_legends"), c.lit) << c.supply << " lights " << c.lights;
        EXPECT_TRUE(bright("lit_legends"));
    }
}

// The lamp follows the copy of compact, needs no power and keeps its bright flag.
TEST_F(PfdSettingWithCompact, CompactTogglesWithAClickAndItsLampFollowsAtTheNextUpdate) {
    struct Case {
        int32_t start, result;
        double supply;
    } cases[] = {{0, 1, 28}, {1, 0, 28}, {2, 0, 28}, {0, 1, 0}};
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("compact") = c.start;
        run(1);
        EXPECT_EQ(shown("compact_lamp"), c.start == 1) << c.start;
        int before = host().sound().one_shots(CLICK_SOUND);
        click(COMPACT);
        EXPECT_EQ(cell("compact"), c.result) << c.start;
        EXPECT_EQ(host().sound().one_shots(CLICK_SOUND) - before, 1) << c.start;
        EXPECT_EQ(shown("compact_lamp"), c.start == 1) << c.start << ": not before the next update";
        run(1);
        EXPECT_EQ(shown("compact_lamp"), c.result == 1) << c.start;
        EXPECT_FALSE(bright("compact_lamp"));
    }
}

}  // namespace
