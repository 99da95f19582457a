// The airspeed indicator: the needles at their table points and beyond, Mach window and barber
// pole, the selected-speed bug and its Mach conversion, the OFF flag and lighting, the bug buttons
// at their limits and with close or wild neighbours, the reset, the two overspeed aurals, and the
// bounds kept on every value from the simulator.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

enum Element {
    FACE = 1, LIT_FACE, MACH_FIRST, MACH_SECOND, MACH_THIRD, OFF_FLAG, SELECTED_BUG, AIRSPEED, BARBER_POLE,
    BUG_1, BUG_2, BUG_3, BUG_4, BUG_5
};
enum Rect { BUG_1_DOWN = 1, BUG_1_UP, BUG_2_DOWN, BUG_2_UP, BUG_3_DOWN, BUG_3_UP, BUG_4_DOWN, BUG_4_UP,
            BUG_5_DOWN, BUG_5_UP, RESET };

constexpr const char* OVERSPEED = "overspeed";
constexpr const char* SLATS = "slats";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();

const char* const BUGS[] = {"vbug1", "vbug2", "vbug3", "vbug4", "vbug5"};

// Powered and lit, the emergency AC bus on, a barber pole of 350 kt and the bugs in order.
class RyxAirspeed : public GaugeTest {
protected:
    RyxAirspeed() : GaugeTest("ryxairspeed") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"emergac", "leftlights"});
        h.set_token(simvar::BARBER_POLE_AIRSPEED, 350 * 128);
        set_bugs(h, {120, 130, 140, 160, 180});
    }
    static void set_bugs(host::Host& h, std::vector<int32_t> values) {
        for (size_t i = 0; i < values.size(); ++i) h.preset(BUGS[i], values[i]);
    }
    void set_bugs(std::vector<int32_t> values) { set_bugs(host(), values); }
    std::vector<int32_t> bugs() {
        std::vector<int32_t> v;
        for (const char* name : BUGS) v.push_back(cell(name));
        return v;
    }
    void set_token(int32_t token, double value) { host().set_token(token, value); }
    void set_barber(double knots) { set_token(simvar::BARBER_POLE_AIRSPEED, knots * 128); }
    void set_mach(double mach) { set_token(simvar::MACH_NUMBER, mach * 20480); }
    bool playing(const char* name) { return host().sound().is_playing(name); }
    // The angle of a calibration point about the dial centre, degrees clockwise from twelve.
    double degrees_of(int element_number, int mark) {
        const gauge::Element& e = element(element_number);
        double dx = e.calibration[mark].x - e.position.x, dy = e.calibration[mark].y - e.position.y;
        double a = std::atan2(dx, -dy) * 180 / M_PI;
        return a < -20 ? a + 360 : a;
    }
    // The direction in which the host draws a needle, degrees clockwise from twelve: that of the
    // middle of the pixels it changes more than 20 pixels out from the dial centre, drawn alone.
    double drawn_degrees(int element_number) {
        host::LoadedModule& m = host().module(gauge_);
        std::vector<uint32_t> flags;
        for (auto* e : m.elements) flags.push_back(e->image_flags);
        for (int n = SELECTED_BUG; n <= BUG_5; ++n) element(n).image_flags |= gauge::IMAGE_HIDDEN;
        const host::Bitmap without = host::render_gauge(m, false);
        element(element_number).image_flags = flags[element_number - 1];
        const host::Bitmap with = host::render_gauge(m, false);
        for (size_t i = 0; i < flags.size(); ++i) m.elements[i]->image_flags = flags[i];
        const gauge::Element& e = element(element_number);
        double sum_x = 0, sum_y = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x) {
                double dx = x - e.position.x, dy = y - e.position.y;
                if (with.at(x, y) == without.at(x, y) || dx * dx + dy * dy < 20 * 20) continue;
                sum_x += dx;
                sum_y += dy;
            }
        return std::atan2(sum_x, -sum_y) * 180 / M_PI;
    }
};

TEST_F(RyxAirspeed, BindsItsNamesInOrderLooksUpItsTokensAndHasItsClickMap) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"emergac", "machselb", "speedcb", "leftlights", "vbug1", "vbug2",
                                               "vbug3", "vbug4", "vbug5"}));
    run(1);
    using namespace simvar;
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{MACH_NUMBER, BARBER_POLE_AIRSPEED, INDICATED_AIRSPEED, ELECTRICAL_SUPPLY, PANEL_LIGHTS,
                                 AIRSPEED_INDICATOR_FAILED, PITOT_FAILED, AUTOPILOT_SELECTED_MACH, BARBER_POLE_MACH,
                                 AUTOPILOT_SELECTED_AIRSPEED, SLATS_EXTENDED}));
    using gauge::CURSOR_DOWNARROW;
    using gauge::CURSOR_UPARROW;
    constexpr uint32_t HELD = gauge::MOUSE_LEFTSINGLE_REPEAT;
    expect_click_map({{BUG_1_DOWN, CURSOR_DOWNARROW, HELD}, {BUG_1_UP, CURSOR_UPARROW, HELD},
                      {BUG_2_DOWN, CURSOR_DOWNARROW, HELD}, {BUG_2_UP, CURSOR_UPARROW, HELD},
                      {BUG_3_DOWN, CURSOR_DOWNARROW, HELD}, {BUG_3_UP, CURSOR_UPARROW, HELD},
                      {BUG_4_DOWN, CURSOR_DOWNARROW, HELD}, {BUG_4_UP, CURSOR_UPARROW, HELD},
                      {BUG_5_DOWN, CURSOR_DOWNARROW, HELD}, {BUG_5_UP, CURSOR_UPARROW, HELD},
                      {RESET, gauge::CURSOR_NONE, gauge::MOUSE_LEFTSINGLE}});
    size_t before = host().sound().requests.size();
    for (int rect = BUG_1_DOWN; rect <= RESET; ++rect) click(rect);
    EXPECT_EQ(host().sound().requests.size(), before) << "no click sound";
}

// The tables' marks lie where the face has them: 60 kt at twelve, 120 at three, 200 at six, 300 at
// nine, 0 just left of 60; the bug tables on the same dial.
TEST_F(RyxAirspeed, NeedleTablesCarryTheirMarksAtTheirPlacesOnTheDial) {
    struct Table {
        int element;
        std::vector<double> knots;
    } tables[] = {
        {SELECTED_BUG, {0, 60, 120, 140, 180, 200, 240, 250, 300, 350, 400, 450}},
        {AIRSPEED, {0, 60, 120, 140, 180, 200, 240, 250, 300, 350, 400, 450}},
        {BARBER_POLE, {250, 300, 400}},
        {BUG_1, {60, 140, 200, 240, 250, 300, 450}},
        {BUG_5, {60, 140, 200, 240, 250, 300, 450}},
    };
    for (const Table& t : tables) {
        const gauge::Element& e = element(t.element);
        ASSERT_EQ(e.calibration_count, static_cast<int32_t>(t.knots.size())) << "element " << t.element;
        for (size_t i = 0; i < t.knots.size(); ++i) EXPECT_EQ(e.calibration[i].value, t.knots[i]) << "element " << t.element;
    }
    struct Place {
        int mark;
        double degrees;
    } airspeed_marks[] = {{0, -15}, {1, 0}, {2, 90}, {5, 180}, {8, 270}, {11, 330}};
    for (const Place& p : airspeed_marks) EXPECT_NEAR(degrees_of(AIRSPEED, p.mark), p.degrees, 1) << "mark " << p.mark;
    EXPECT_NEAR(degrees_of(BUG_1, 1), degrees_of(AIRSPEED, 3), 1) << "140 kt on both";
    EXPECT_NEAR(degrees_of(BARBER_POLE, 0), degrees_of(AIRSPEED, 7), 1) << "250 kt on both";
}

// A bug at a speed lies where the airspeed needle lies at that speed, on the dial's own non-linear
// scale: the selected-speed bug at the approach speeds selected (140, 160) and over the whole dial,
// the five manual bugs at the speeds they are set to.
TEST_F(RyxAirspeed, EveryBugStandsWhereTheNeedleStandsAtItsSpeed) {
    struct Case {
        double knots;
        std::vector<int> bugs;
    } cases[] = {
        {60, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {100, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {120, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {125, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {140, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {160, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {180, {SELECTED_BUG, BUG_1, BUG_2, BUG_3, BUG_4, BUG_5}},
        {230, {SELECTED_BUG, BUG_1, BUG_5}},
        {280, {SELECTED_BUG, BUG_5}},
        {380, {SELECTED_BUG, BUG_5}},
        {30, {SELECTED_BUG}},
    };
    for (const Case& c : cases) {
        set_token(simvar::INDICATED_AIRSPEED, c.knots);
        set_token(simvar::AUTOPILOT_SELECTED_AIRSPEED, c.knots);
        for (const char* bug : BUGS) cell(bug) = static_cast<int32_t>(c.knots);
        run(1);
        const double needle = drawn_degrees(AIRSPEED);
        for (int bug : c.bugs) {
            double off = std::remainder(drawn_degrees(bug) - needle, 360);
            EXPECT_LT(std::fabs(off), 1.0) << "element " << bug << " at " << c.knots << " kt stands " << off
                                           << " degrees from the needle";
        }
    }
}

TEST_F(RyxAirspeed, AirspeedNeedleFollowsItsTokenWithinTheDial) {
    struct Case {
        double token, needle;
        const char* what;
    } cases[] = {
        {0, 0, "at rest"},     {60, 60, "twelve o'clock"}, {251.5, 251.5, "between marks"},
        {450, 450, "the top"}, {450.1, 450, "above the top"}, {-5, 0, "negative"},
        {1e300, 450, "huge"},  {INF, 450, "infinite"},        {-INF, 0, "minus infinity"},
        {NaN, 0, "no number"},
    };
    for (const Case& c : cases) {
        set_token(simvar::INDICATED_AIRSPEED, c.token);
        run(1);
        EXPECT_EQ(value(AIRSPEED), c.needle) << c.what;
    }
}

// The barber-pole speed is the whole knots of its token; its needle stops at 340 while the
// overspeed still uses the full speed.
TEST_F(RyxAirspeed, BarberPoleStopsAt340AndTheOverspeedUsesTheFullSpeed) {
    struct Case {
        double token, needle;
        const char* what;
    } cases[] = {
        {300 * 128, 300, "300 kt"}, {300 * 128 + 127, 300, "truncated"}, {360 * 128, 340, "above the stop"},
        {250 * 128, 250, "lowest mark"}, {200 * 128, 200, "below the lowest mark, extrapolated"},
        {NaN, 0, "no number"}, {1e300, 340, "huge"}, {-1e300, 0, "negative"},
    };
    for (const Case& c : cases) {
        set_token(simvar::BARBER_POLE_AIRSPEED, c.token);
        run(1);
        EXPECT_EQ(value(BARBER_POLE), c.needle) << c.what;
    }
    set_barber(360);
    set_token(simvar::SLATS_EXTENDED, 1);
    set_token(simvar::INDICATED_AIRSPEED, 355);
    run(1);
    EXPECT_TRUE(playing(SLATS)) << "355 kt is under a barber pole of 360, not of 340";
    set_token(simvar::INDICATED_AIRSPEED, 361);
    run(1);
    EXPECT_TRUE(playing(OVERSPEED));
    EXPECT_FALSE(playing(SLATS));
}

// Mach x 1000 in three drums, never below .150; the second and first drums roll in the last unit
// of their decade; a Mach without a number reads .150.
TEST_F(RyxAirspeed, MachWindowReadsItsDrums) {
    struct Case {
        double token;
        double first, second, third;
        const char* what;
    } cases[] = {
        {0.1 * 20480, 1, 5, 0, "Mach 0.1 reads .150"},
        {0.785 * 20480, 7, 8, 5, "Mach .785"},
        {799.5 * 20.48, 7.5, 9.5, 9.5, "799.5 rolls all three"},
        {789.5 * 20.48, 7, 8.5, 9.5, "789.5 rolls the second only"},
        {1.2 * 20480, 2, 0, 0, "Mach 1.2 reads .200: the first drum wraps"},
        {NaN, 1, 5, 0, "no number"},
        {INF, 1, 5, 0, "infinite"},
        {-INF, 1, 5, 0, "minus infinity"},
    };
    for (const Case& c : cases) {
        set_token(simvar::MACH_NUMBER, c.token);
        run(1);
        EXPECT_NEAR(value(MACH_FIRST, 2), c.first, 1e-4) << c.what;
        EXPECT_NEAR(value(MACH_SECOND, 2), c.second, 1e-4) << c.what;
        EXPECT_NEAR(value(MACH_THIRD, 2), c.third, 1e-4) << c.what;
    }
}

// The selected Mach in knots, barber-pole speed over its Mach; with no maximum Mach the bug rests
// at 0 instead of taking a division by zero.
TEST_F(RyxAirspeed, SelectedSpeedBugShowsTheSelectedSpeedOrTheSelectedMachInKnots) {
    struct Case {
        int32_t machselb;
        double barber, maximum_mach, selected_mach, selected_speed;
        double bug;
        const char* what;
    } cases[] = {
        {1, 350, 0.84, 0.80, 250, 333.3333, "Mach 0.80 with 350 kt at Mach 0.84"},
        {0, 350, 0.84, 0.80, 250, 250, "IAS mode: the selected airspeed"},
        {2, 350, 0.84, 0.80, 250, 250, "machselb not 1: the selected airspeed"},
        {1, 350, 0, 0.80, 250, 0, "maximum Mach 0"},
        {1, 0, 0, 0.80, 250, 0, "maximum Mach 0 and no barber pole"},
        {1, 350, NaN, 0.80, 250, 0, "maximum Mach without a number"},
        {1, 350, 0.001, 0.80, 250, 450, "a tiny maximum Mach: held at the top"},
        {0, 350, 0.84, 0.80, 500, 450, "selected 500 kt"},
        {0, 350, 0.84, 0.80, NaN, 0, "selected airspeed without a number"},
    };
    for (const Case& c : cases) {
        cell("machselb") = c.machselb;
        set_barber(c.barber);
        set_token(simvar::BARBER_POLE_MACH, c.maximum_mach * 20480);
        set_token(simvar::AUTOPILOT_SELECTED_MACH, c.selected_mach);
        set_token(simvar::AUTOPILOT_SELECTED_AIRSPEED, c.selected_speed);
        run(1);
        EXPECT_NEAR(value(SELECTED_BUG), c.bug, 1e-3) << c.what;
    }
}

TEST_F(RyxAirspeed, OffFlagShowsOnAnyFailureOrWithoutTheEmergencyBus) {
    struct Case {
        double indicator_failed;
        int32_t emergac;
        double pitot_failed;
        bool shown;
    } cases[] = {
        {0, 1, 0, false}, {1, 1, 0, true}, {0, 0, 0, true}, {0, 1, 1, true}, {-1, 1, 0, true}, {0, 2, 0, false},
    };
    for (const Case& c : cases) {
        set_token(simvar::AIRSPEED_INDICATOR_FAILED, c.indicator_failed);
        cell("emergac") = c.emergac;
        set_token(simvar::PITOT_FAILED, c.pitot_failed);
        run(1);
        EXPECT_EQ(shown(OFF_FLAG), c.shown) << c.indicator_failed << " " << c.emergac << " " << c.pitot_failed;
        EXPECT_EQ(value(OFF_FLAG), 0) << "its first picture";
    }
}

// The flag's OFF covers the Mach window and its AS stands beside the dial, outside the rim, where
// no needle passes: every pixel the flag draws is one or the other, and there is some of each.
TEST_F(RyxAirspeed, OffFlagCoversTheMachWindowAndPutsAsBesideTheDial) {
    cell("emergac") = 0;
    run(1);
    ASSERT_TRUE(shown(OFF_FLAG));
    host::LoadedModule& m = host().module(gauge_);
    const host::Bitmap with = host::render_gauge(m, false);
    element(OFF_FLAG).image_flags |= gauge::IMAGE_HIDDEN;
    const host::Bitmap without = host::render_gauge(m, false);
    const gauge::Element& window = element(MACH_FIRST);
    const double cx = element(AIRSPEED).position.x, cy = element(AIRSPEED).position.y;
    int over_window = 0, beside_dial = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            if (with.at(x, y) == without.at(x, y)) continue;
            bool on_window = x >= window.position.x - 10 && x < window.position.x + 34 && y >= window.position.y - 4 &&
                             y < window.position.y + 18;
            bool outside_rim = std::hypot(x - cx, y - cy) > 82;
            EXPECT_TRUE(on_window || outside_rim) << "the flag drawn at (" << x << ", " << y << ") on the dial";
            over_window += on_window;
            beside_dial += outside_rim;
        }
    EXPECT_GT(over_window, 0) << "OFF over the Mach window";
    EXPECT_GT(beside_dial, 0) << "AS beside the dial";
}

// Lit: the lit face and everything but the bugs bright. Needles move unpowered.
TEST_F(RyxAirspeed, LightingBrightensAllButTheBugsAndPowerGatesNoNeedle) {
    for (bool lit : {true, false}) {
        set_token(simvar::ELECTRICAL_SUPPLY, lit ? 28 : 0);
        set_token(simvar::INDICATED_AIRSPEED, 200);
        cell("vbug1") = 125;
        run(1);
        EXPECT_EQ(shown(LIT_FACE), lit);
        for (int e : {MACH_FIRST, MACH_SECOND, MACH_THIRD, OFF_FLAG, SELECTED_BUG, AIRSPEED, BARBER_POLE})
            EXPECT_EQ(bright(e), lit) << "element " << e << (lit ? " lit" : " unlit");
        for (int e = BUG_1; e <= BUG_5; ++e) EXPECT_FALSE(bright(e)) << "bug element " << e;
        EXPECT_EQ(value(AIRSPEED), 200);
        EXPECT_EQ(value(BUG_1), 125);
    }
    cell("leftlights") = 2;
    set_token(simvar::ELECTRICAL_SUPPLY, 28);
    run(1);
    EXPECT_FALSE(shown(LIT_FACE)) << "the switch lights only at 1";
}

// The bugs follow their cells at the update after a change; a bug beyond its table rests at its end.
TEST_F(RyxAirspeed, BugNeedlesFollowTheirCellsWithinTheirTable) {
    run(1);
    EXPECT_EQ(value(BUG_1), 120);
    EXPECT_EQ(value(BUG_5), 180);
    struct Case {
        int32_t cell;
        double needle;
    } cases[] = {{60, 60}, {222, 222}, {450, 450}, {451, 450}, {59, 60}, {-5, 60}, {INT_MIN32, 60}, {INT_MAX32, 450}};
    for (const Case& c : cases) {
        cell("vbug3") = c.cell;
        run(1);
        EXPECT_EQ(value(BUG_3), c.needle) << "vbug3 " << c.cell;
    }
}

// With the bug cells unregistered nothing replaces the copies the first draw gave the bugs, so the
// needles show them from the update after it on: 120, 130, 140, 160 and 180 kt. (Before the first
// draw, the first update shows the copies the module started with, 0, which the dial holds at 60.)
class RyxAirspeedUnboundBugs : public RyxAirspeed {
protected:
    void prepare(host::Host& h) override {
        power_panel(h, {"emergac", "leftlights"});
        for (const char* bug : BUGS) h.unregister(bug);
    }
};

TEST_F(RyxAirspeedUnboundBugs, BugsShowTheFirstDrawsValues) {
    run(1);
    for (int bug = BUG_1; bug <= BUG_5; ++bug) EXPECT_EQ(value(bug), 60) << "bug " << bug - BUG_1 + 1;
    run(1);
    const double first_draw[] = {120, 130, 140, 160, 180};
    for (int bug = BUG_1; bug <= BUG_5; ++bug)
        EXPECT_EQ(value(bug), first_draw[bug - BUG_1]) << "bug " << bug - BUG_1 + 1;
    run(5);
    EXPECT_EQ(value(BUG_4), 160);
}

// One press steps a bug by one knot while it keeps 2 kt from its neighbours, bug 1 at least 60 and
// bug 5 at most 450; the limits are worked on signed values, so a negative or extreme neighbour
// neither runs a bug on without end nor overflows.
TEST_F(RyxAirspeed, BugButtonsStepWithinTheirLimits) {
    struct Case {
        std::vector<int32_t> before;
        int rect;
        std::vector<int32_t> after;
        const char* what;
    } cases[] = {
        {{120, 130, 140, 160, 180}, BUG_1_DOWN, {119, 130, 140, 160, 180}, "bug 1 down"},
        {{60, 130, 140, 160, 180}, BUG_1_DOWN, {60, 130, 140, 160, 180}, "bug 1 at 60"},
        {{61, 130, 140, 160, 180}, BUG_1_DOWN, {60, 130, 140, 160, 180}, "bug 1 down to 60"},
        {{127, 130, 140, 160, 180}, BUG_1_UP, {128, 130, 140, 160, 180}, "bug 1 up to 2 below bug 2"},
        {{128, 130, 140, 160, 180}, BUG_1_UP, {128, 130, 140, 160, 180}, "bug 1 2 kt below bug 2"},
        {{120, 122, 140, 160, 180}, BUG_2_DOWN, {120, 122, 140, 160, 180}, "bug 2 2 kt above bug 1"},
        {{120, 130, 140, 160, 180}, BUG_2_UP, {120, 131, 140, 160, 180}, "bug 2 up"},
        {{120, 130, 103, 160, 180}, BUG_3_DOWN, {120, 130, 103, 160, 180}, "bug 3 below bug 2: held"},
        {{120, 130, 140, 142, 180}, BUG_3_UP, {120, 130, 140, 142, 180}, "bug 3 2 kt below bug 4"},
        {{120, 130, 140, 160, 180}, BUG_4_DOWN, {120, 130, 140, 159, 180}, "bug 4 down"},
        {{120, 130, 140, 160, 162}, BUG_4_UP, {120, 130, 140, 160, 162}, "bug 4 2 kt below bug 5"},
        {{120, 130, 140, 160, 162}, BUG_5_DOWN, {120, 130, 140, 160, 162}, "bug 5 2 kt above bug 4"},
        {{120, 130, 140, 160, 449}, BUG_5_UP, {120, 130, 140, 160, 450}, "bug 5 up to 450"},
        {{120, 130, 140, 160, 450}, BUG_5_UP, {120, 130, 140, 160, 450}, "bug 5 at 450"},
        {{-5, 130, 140, 160, 180}, BUG_1_DOWN, {-5, 130, 140, 160, 180}, "negative bug 1 does not run down"},
        {{-5, 130, 140, 160, 180}, BUG_1_UP, {-4, 130, 140, 160, 180}, "negative bug 1 comes up"},
        {{60, 1, 140, 160, 180}, BUG_1_UP, {60, 1, 140, 160, 180}, "bug 2 at 1 holds bug 1 above it"},
        {{60, -5, 140, 160, 180}, BUG_2_DOWN, {60, -5, 140, 160, 180}, "negative bug 2 below bug 1"},
        {{120, 130, 140, 160, -5}, BUG_5_UP, {120, 130, 140, 160, -4}, "negative bug 5 comes up"},
        {{INT_MAX32, 130, 140, 160, 180}, BUG_2_DOWN, {INT_MAX32, 130, 140, 160, 180}, "bug 1 at the top"},
        {{120, INT_MIN32, 140, 160, 180}, BUG_1_UP, {120, INT_MIN32, 140, 160, 180}, "bug 2 at the bottom"},
        {{120, 130, 140, 160, INT_MIN32}, BUG_5_DOWN, {120, 130, 140, 160, INT_MIN32}, "bug 5 at the bottom"},
        {{120, 130, 140, 160, INT_MAX32}, BUG_4_UP, {120, 130, 140, 161, INT_MAX32}, "bug 5 at the top"},
    };
    for (const Case& c : cases) {
        set_bugs(c.before);
        click(c.rect);
        EXPECT_EQ(bugs(), c.after) << c.what;
    }
}

// Held, a button steps once per frame up to its limit and no further.
TEST_F(RyxAirspeed, HeldButtonsStopAtTheirLimits) {
    auto hold_for = [&](int rect, int frames) {
        host().hold(gauge_, rect);
        run(frames);
        host().release(gauge_, rect);
    };
    set_bugs({90, 100, 110, 160, 440});
    hold_for(BUG_3_DOWN, 12);
    EXPECT_EQ(cell("vbug3"), 102) << "bug 3 stops 2 kt above bug 2";
    cell("vbug3") = 103;
    click(BUG_3_DOWN);
    EXPECT_EQ(cell("vbug3"), 102);
    click(BUG_3_DOWN);
    EXPECT_EQ(cell("vbug3"), 102);
    hold_for(BUG_5_UP, 20);
    EXPECT_EQ(cell("vbug5"), 450);
    cell("vbug1") = -5;
    hold_for(BUG_1_DOWN, 20);
    EXPECT_EQ(cell("vbug1"), -5) << "a negative bug 1 does not run down without end";
    run(1);
    EXPECT_EQ(value(BUG_1), 60);
}

// After a reset every gap is 2 kt: only bug 5 up moves; the needles show the reset at the next update.
TEST_F(RyxAirspeed, ResetSetsTheBugsTwoKnotsApartFrom60) {
    click(RESET);
    EXPECT_EQ(bugs(), (std::vector<int32_t>{60, 62, 64, 66, 68}));
    run(1);
    for (int e = BUG_1; e <= BUG_5; ++e) EXPECT_EQ(value(e), 60 + 2 * (e - BUG_1)) << "element " << e;
    for (int rect = BUG_1_DOWN; rect <= BUG_5_UP; ++rect) {
        click(RESET);
        click(rect);
        std::vector<int32_t> expected = {60, 62, 64, 66, rect == BUG_5_UP ? 69 : 68};
        EXPECT_EQ(bugs(), expected) << "rectangle " << rect;
    }
}

// Both aurals by their strict comparisons; speedcb other than 0 silences both.
TEST_F(RyxAirspeed, OverspeedAndSlatAuralsFollowTheirConditions) {
    struct Case {
        double speed, barber, slats;
        int32_t speedcb;
        bool overspeed, slat_aural;
        const char* what;
    } cases[] = {
        {340, 350, 0, 0, false, false, "340 kt exactly"},
        {340.1, 350, 0, 0, true, false, "above 340"},
        {300, 300, 0, 0, false, false, "at the barber pole"},
        {300, 300, 1, 0, false, false, "at the barber pole, slats out"},
        {300.5, 300, 0, 0, true, false, "above the barber pole"},
        {281, 300, 1, 0, false, true, "slats out between 280 and the barber pole"},
        {280, 300, 1, 0, false, false, "280 exactly, slats out"},
        {281, 300, 0, 0, false, false, "slats in"},
        {345, 350, 1, 0, true, true, "above 340 under the barber pole, slats out"},
        {345, 345, 0, 0, true, false, "at a barber pole above 340: the overspeed sounds"},
        {360, 350, 1, 1, false, false, "speedcb 1"},
        {360, 350, 1, -1, false, false, "speedcb -1"},
        {NaN, 350, 1, 0, false, false, "no airspeed"},
    };
    for (const Case& c : cases) {
        set_token(simvar::INDICATED_AIRSPEED, c.speed);
        set_barber(c.barber);
        set_token(simvar::SLATS_EXTENDED, c.slats);
        cell("speedcb") = c.speedcb;
        run(1);
        EXPECT_EQ(playing(OVERSPEED), c.overspeed) << c.what;
        EXPECT_EQ(playing(SLATS), c.slat_aural) << c.what;
    }
}

// Each update asks for each loop or stops it, once: it starts, is kept, and stops at the update after
// the speed drops.
TEST_F(RyxAirspeed, EachUpdateRequestsOrStopsEachAuralOnce) {
    run(1);
    set_token(simvar::INDICATED_AIRSPEED, 360);
    auto& log = host().sound().requests;
    size_t before = log.size();
    run(3);
    ASSERT_EQ(log.size(), before + 6);
    using K = host::SoundRequest;
    std::vector<std::pair<K::Kind, std::string>> seen;
    for (size_t i = before; i < log.size(); ++i) seen.push_back({log[i].kind, log[i].name});
    EXPECT_EQ(seen, (std::vector<std::pair<K::Kind, std::string>>{{K::LoopStarted, OVERSPEED}, {K::StopIgnored, SLATS},
                                                                   {K::LoopKept, OVERSPEED}, {K::StopIgnored, SLATS},
                                                                   {K::LoopKept, OVERSPEED}, {K::StopIgnored, SLATS}}));
    EXPECT_EQ(log[before].wave, "sound\\ryxcab\\overspeed.wav");
    set_token(simvar::INDICATED_AIRSPEED, 300);
    set_token(simvar::SLATS_EXTENDED, 1);
    run(1);
    EXPECT_EQ(log[log.size() - 2].kind, K::LoopStopped);
    EXPECT_EQ(log.back().kind, K::LoopStarted);
    EXPECT_EQ(log.back().wave, "sound\\ryxcab\\overspeed-slats.wav");
    cell("speedcb") = 1;
    run(2);
    EXPECT_FALSE(playing(OVERSPEED));
    EXPECT_FALSE(playing(SLATS));
    EXPECT_EQ(log.size(), before + 6 + 2 + 4) << "stopped at every update after";
}

// Every value reaching an element stays a number within its picture, whatever the simulator says.
TEST_F(RyxAirspeed, EveryElementValueStaysOnItsPictureForWildTokens) {
    using namespace simvar;
    const int32_t tokens[] = {MACH_NUMBER, BARBER_POLE_AIRSPEED, INDICATED_AIRSPEED, AUTOPILOT_SELECTED_MACH,
                              BARBER_POLE_MACH, AUTOPILOT_SELECTED_AIRSPEED, SLATS_EXTENDED};
    for (double wild : {NaN, INF, -INF, 1e300, -1e300, 0.0}) {
        for (int32_t t : tokens) set_token(t, wild);
        cell("machselb") = 1;
        run(1);
        for (int e = MACH_FIRST; e <= MACH_THIRD; ++e) {
            EXPECT_TRUE(value(e, 2) >= 0 && value(e, 2) < 10) << "drum " << e << " at " << wild;
        }
        EXPECT_TRUE(value(SELECTED_BUG) >= 0 && value(SELECTED_BUG) <= 450) << wild;
        EXPECT_TRUE(value(AIRSPEED) >= 0 && value(AIRSPEED) <= 450) << wild;
        EXPECT_TRUE(value(BARBER_POLE) >= 0 && value(BARBER_POLE) <= 340) << wild;
    }
}

}  // namespace
