// The air-conditioning panel: switch positions and their clicks, the pack feed and pack pressures,
// the duct, cabin and valve temperature models stepped by updates, the radio rack fan, the CABIN
// TEMP needle, lighting and out-of-range simulator values.
//
// Tolerance: the duct and cabin temperatures are seen only through the CABIN TEMP needle, which
// settles on the whole degree at or below the temperature it follows. Every reading below is chosen
// at least 0.04 of a degree clear of a whole degree, and the single-precision drift of these runs
// stays under 0.01, so the whole-degree readings are exact. Valve positions are read as they are,
// within 0.002 (their single-precision drift over 400 updates).
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum Element {
    FACE = 1, LIT_LEGENDS, STRIP, STRIP_LIT, TEMP_SEL_KNOB, CKPT_TEMP_KNOB, CABIN_TEMP_KNOB, LEFT_SUPPLY,
    RIGHT_SUPPLY, CABIN_TEMP_NEEDLE, L_VALVE, R_VALVE, L_PRESS, R_PRESS, RADIO_RACK
};
enum Rect {
    LEFT_SUPPLY_LOWER = 1, LEFT_SUPPLY_UPPER, RIGHT_SUPPLY_LOWER, RIGHT_SUPPLY_UPPER, CKPT_COLDER, CKPT_HOTTER,
    CABIN_COLDER, CABIN_HOTTER, TEMP_SEL, RADIO_RACK_SWITCH
};
constexpr int32_t OFF = 0, HP_BLD_OFF = 1, AUTO = 2;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Loaded, powered and lit, DC buses on, on the ground, both engines at 60 percent N2 (so the supply
// switches start in AUTO), 15 degrees C outside; no frame run yet.
class RyxAirCondLoaded : public GaugeTest {
protected:
    // Builds the fixture on the "ryxaircond" gauge; prepare sets the state the gauge is loaded
    // into, and no frame has run when a RyxAirCondLoaded test body starts.
    RyxAirCondLoaded() : GaugeTest("ryxaircond") {}
    // Both engines at 60 percent N2 are above the 20 that the first draw checks, so both SUPPLY
    // switches start in AUTO; 15 degrees C is the 59 F that several of the model cases fall
    // toward.
    void prepare(host::Host& h) override {
        power_panel(h, {"ohlights", "ldcbus", "rdcbus"});
        h.set_token(simvar::ENG1_N2, 60);
        h.set_token(simvar::ENG2_N2, 60);
        h.set_token(simvar::OUTSIDE_AIR_TEMPERATURE, 15);
        h.set_token(simvar::ON_GROUND, 1);
    }
    // Counts every CLICK_SOUND one-shot played since load, so tests take the difference from an
    // earlier count to get the clicks of one step.
    int clicks() { return host().sound().one_shots(CLICK_SOUND); }
    // With times 0 the loop does not run, so select_temperatures(75, 76) clicks nothing.
    void press(int rect, int times = 1) {
        for (int i = 0; i < times; ++i) click(rect);
    }
    // Two upper clicks bring each switch to OFF from any position (AUTO to HP BLD OFF to OFF, and
    // an upper click at OFF stays), then each lower click moves it up one position. The position
    // passed therefore equals the number of lower clicks: set_supply(HP_BLD_OFF, AUTO) gives the
    // left switch 1 lower click and the right switch 2.
    void set_supply(int32_t left, int32_t right) {
        press(LEFT_SUPPLY_UPPER, 2);
        press(RIGHT_SUPPLY_UPPER, 2);
        press(LEFT_SUPPLY_LOWER, left);
        press(RIGHT_SUPPLY_LOWER, right);
    }
    // Only writes the tokens; the gauge sees the new N2 at the next run.
    void set_engines(double n2_eng1, double n2_eng2) {
        host().set_token(simvar::ENG1_N2, n2_eng1);
        host().set_token(simvar::ENG2_N2, n2_eng2);
    }
    // Writes the cells directly; the pack cases show that only the value 1 opens a crossfeed or
    // supplies APU air.
    void set_air(int32_t left_crossfeed, int32_t right_crossfeed, int32_t apu) {
        cell("lxfeedair") = left_crossfeed;
        cell("rxfeedair") = right_crossfeed;
        cell("apuair") = apu;
    }
    // The selectors from their first-draw 75 and 76.
    void select_temperatures(int32_t ckpt, int32_t cabin) {
        // Assumes the knobs still hold their first-draw 75 and 76, so it is called only after a
        // load or reload. Example: ckpt 85 gives 10 CKPT_HOTTER clicks, and cabin 66 gives 10
        // CABIN_COLDER clicks.
        press(ckpt > 75 ? CKPT_HOTTER : CKPT_COLDER, std::abs(ckpt - 75));
        press(cabin > 76 ? CABIN_HOTTER : CABIN_COLDER, std::abs(cabin - 76));
    }
    double needle() { return value(CABIN_TEMP_NEEDLE); }
    // The cast truncates toward zero, so a pressure that has risen to 31.9 reads 31. Side 0 is the
    // left pack and any other side the right pack.
    int32_t pressures(int side) { return static_cast<int32_t>(value(side == 0 ? L_PRESS : R_PRESS)); }
};

// Past the first draw: each further frame is one update of the models.
class RyxAirCond : public RyxAirCondLoaded {
protected:
    // One frame completes the first draw, so each further run(1) is one update of the models that
    // the tests count.
    void SetUp() override {
        RyxAirCondLoaded::SetUp();
        run(1);
    }
};

TEST_F(RyxAirCond, BindsItsNamesInOrderLooksUpItsTokensAndDeclaresItsClickMap) {
    std::vector<std::string> names;
    // Keeps the names in call order, so the comparison below checks both the order and the count
    // of the bindings.
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"bleedair", "radiofan", "ohlights", "ldcbus", "rdcbus", "apuair",
                                               "lxfeedair", "powerb", "rxfeedair"}));
    using namespace simvar;
    // A set ignores order and repeats, so this checks only which tokens were looked up.
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ENG2_N2, ENG1_N2, EMPTY, ENG1_GENERATOR_ON_LINE, ENG2_GENERATOR_ON_LINE,
                                 OUTSIDE_AIR_TEMPERATURE, ELECTRICAL_SUPPLY, ON_GROUND}));
    using gauge::CURSOR_DOWNARROW, gauge::CURSOR_HAND, gauge::CURSOR_UPARROW;
    // Only the four temperature selectors repeat while held; every other rectangle acts once per
    // press.
    constexpr uint32_t ONCE = gauge::MOUSE_LEFTSINGLE, HELD = gauge::MOUSE_LEFTSINGLE_REPEAT;
    expect_click_map({{LEFT_SUPPLY_LOWER, CURSOR_UPARROW, ONCE}, {LEFT_SUPPLY_UPPER, CURSOR_DOWNARROW, ONCE},
                      {RIGHT_SUPPLY_LOWER, CURSOR_UPARROW, ONCE}, {RIGHT_SUPPLY_UPPER, CURSOR_DOWNARROW, ONCE},
                      {CKPT_COLDER, CURSOR_DOWNARROW, HELD},      {CKPT_HOTTER, CURSOR_UPARROW, HELD},
                      {CABIN_COLDER, CURSOR_DOWNARROW, HELD},     {CABIN_HOTTER, CURSOR_UPARROW, HELD},
                      {TEMP_SEL, CURSOR_HAND, ONCE},              {RADIO_RACK_SWITCH, CURSOR_HAND, ONCE}});
}

TEST_F(RyxAirCondLoaded, FirstDrawPutsTheSupplySwitchesInAutoOnlyWithBothEnginesAbove20) {
    struct Case {
        double n2_eng1, n2_eng2;
        int32_t supply;
    } cases[] = {{60, 60, AUTO}, {20, 60, OFF}, {60, 20, OFF}, {20.01, 20.01, AUTO}, {NaN, 60, OFF}, {0, 0, OFF}};
    for (const Case& c : cases) {
        // Reloading returns the gauge to its loaded state, so the first draw of each case sees the
        // N2 values set below it.
        reload();
        set_engines(c.n2_eng1, c.n2_eng2);
        // Two frames: the first update comes before the first draw, and both have run before the
        // switches are read.
        run(2);
        EXPECT_EQ(value(LEFT_SUPPLY), c.supply) << "N2 " << c.n2_eng1 << " and " << c.n2_eng2;
        EXPECT_EQ(value(RIGHT_SUPPLY), c.supply) << "N2 " << c.n2_eng1 << " and " << c.n2_eng2;
    }
    // These checks read the state left by the last case. The valves start at the selector values
    // 75 and 76.
    EXPECT_EQ(value(CKPT_TEMP_KNOB), 75);
    EXPECT_EQ(value(CABIN_TEMP_KNOB), 76);
    EXPECT_EQ(value(TEMP_SEL_KNOB), 1) << "CABIN";
    EXPECT_EQ(value(RADIO_RACK), 1) << "FAN";
    EXPECT_EQ(value(L_VALVE), 75);
    EXPECT_EQ(value(R_VALVE), 76);
}

// The first update runs before the first draw, on the state as loaded: both supplies OFF and the
// radio rack at VENTURI.
TEST_F(RyxAirCondLoaded, TheFirstUpdateComesBeforeTheFirstDraw) {
    // Removes the left DC bus and puts 7 in both output cells, so the readings below can only come
    // from what the update writes.
    cell("ldcbus") = cell("rdcbus") = 0;
    cell("bleedair") = cell("radiofan") = 7;
    // The first update sees both supplies OFF, giving bleed 0, and the rack at VENTURI, which
    // gives radiofan 1 whatever the power.
    run(1);
    EXPECT_EQ(cell("bleedair"), 0);
    EXPECT_EQ(cell("radiofan"), 1);
    // By the second update the first draw has put the supplies in AUTO and the rack at FAN.
    run(1);
    EXPECT_EQ(cell("bleedair"), 1);
    EXPECT_EQ(cell("radiofan"), 0) << "FAN on the ground without the left DC bus";
}

// The steps run in order on one gauge, each starting from the position the step before left. A
// SUPPLY switch clicks only when its position changes, TEMP SEL and RADIO RACK click on every
// press, and the temperature selectors never click.
TEST_F(RyxAirCond, SwitchPositionsAndTheirClicks) {
    struct Step {
        const char* what;
        int rect;
        int element;
        double position;
        int clicks;
    } steps[] = {
        {"left SUPPLY down at AUTO stays", LEFT_SUPPLY_LOWER, LEFT_SUPPLY, AUTO, 0},
        {"left SUPPLY up to HP BLD OFF", LEFT_SUPPLY_UPPER, LEFT_SUPPLY, HP_BLD_OFF, 1},
        {"left SUPPLY up to OFF", LEFT_SUPPLY_UPPER, LEFT_SUPPLY, OFF, 1},
        {"left SUPPLY up at OFF stays", LEFT_SUPPLY_UPPER, LEFT_SUPPLY, OFF, 0},
        {"left SUPPLY down to HP BLD OFF", LEFT_SUPPLY_LOWER, LEFT_SUPPLY, HP_BLD_OFF, 1},
        {"right SUPPLY down at AUTO stays", RIGHT_SUPPLY_LOWER, RIGHT_SUPPLY, AUTO, 0},
        {"right SUPPLY up to HP BLD OFF", RIGHT_SUPPLY_UPPER, RIGHT_SUPPLY, HP_BLD_OFF, 1},
        {"right SUPPLY down to AUTO", RIGHT_SUPPLY_LOWER, RIGHT_SUPPLY, AUTO, 1},
        {"CKPT TEMP colder", CKPT_COLDER, CKPT_TEMP_KNOB, 74, 0},
        {"CKPT TEMP hotter", CKPT_HOTTER, CKPT_TEMP_KNOB, 75, 0},
        {"CABIN TEMP hotter", CABIN_HOTTER, CABIN_TEMP_KNOB, 77, 0},
        {"CABIN TEMP colder", CABIN_COLDER, CABIN_TEMP_KNOB, 76, 0},
        {"TEMP SEL to CABIN SPLY", TEMP_SEL, TEMP_SEL_KNOB, 0, 1},
        {"TEMP SEL to CABIN", TEMP_SEL, TEMP_SEL_KNOB, 1, 1},
        {"RADIO RACK to VENTURI", RADIO_RACK_SWITCH, RADIO_RACK, 0, 1},
        {"RADIO RACK to FAN", RADIO_RACK_SWITCH, RADIO_RACK, 1, 1},
    };
    for (const Step& s : steps) {
        // Counting from before the click keeps earlier steps' clicks out of this step's count.
        int before = clicks();
        click(s.rect);
        run(1);
        EXPECT_EQ(value(s.element), s.position) << s.what;
        EXPECT_EQ(clicks() - before, s.clicks) << s.what;
    }
}

TEST_F(RyxAirCond, HeldSelectorsRepeatSilentlyAndStopAt65And85) {
    struct Case {
        int rect;
        int element;
        double stop;
    } cases[] = {{CKPT_HOTTER, CKPT_TEMP_KNOB, 85}, {CKPT_COLDER, CKPT_TEMP_KNOB, 65},
                 {CABIN_HOTTER, CABIN_TEMP_KNOB, 85}, {CABIN_COLDER, CABIN_TEMP_KNOB, 65}};
    // The extra frame makes the first case start from a settled state.
    run(1);
    for (const Case& c : cases) {
        double from = value(c.element);
        // Cases run in order, so each selector starts from the stop the case before it reached:
        // after CKPT_HOTTER stops at 85, CKPT_COLDER starts from 85.
        host().hold("ryxaircond", c.rect);
        run(4);
        // Four held frames give five steps: one at the press and one per frame. Example: CKPT TEMP
        // goes from 75 to 80, and the cold case goes from 85 to 80.
        EXPECT_EQ(value(c.element), from + (c.stop > from ? 5 : -5)) << "one step at the press, one per frame held";
        // 34 steps in all is more than the 20 between 65 and 85, so every case reaches its stop
        // and the value is clamped there.
        run(30);
        host().release("ryxaircond", c.rect);
        run(1);
        EXPECT_EQ(value(c.element), c.stop) << "rect " << c.rect;
    }
    // Held repeats play no click at any point.
    EXPECT_EQ(clicks(), 0);
}

TEST_F(RyxAirCond, PacksRunOnTheirOwnEngineTheApuThroughTheirCrossfeedOrTheOtherEngineThroughBoth) {
    struct Case {
        const char* what;
        int32_t lsupply, rsupply;
        double n2_eng1, n2_eng2;
        int32_t lxfeed, rxfeed, apu;
        int32_t lpack, rpack;
    } cases[] = {
        {"both engines, both AUTO", AUTO, AUTO, 60, 60, 0, 0, 0, 1, 1},
        {"HP BLD OFF still runs the pack", HP_BLD_OFF, OFF, 60, 60, 0, 0, 0, 1, 0},
        {"supply OFF", OFF, AUTO, 60, 60, 1, 1, 1, 0, 1},
        {"N2 exactly 40 gives no bleed", AUTO, AUTO, 40, 40.01, 0, 0, 0, 0, 1},
        {"engine 2 through the left crossfeed alone", AUTO, AUTO, 0, 60, 1, 0, 0, 0, 1},
        {"engine 2 through both crossfeeds", AUTO, AUTO, 0, 60, 1, 1, 0, 1, 1},
        {"engine 1 through both crossfeeds", AUTO, AUTO, 60, 0, 1, 1, 0, 1, 1},
        {"APU through the left crossfeed", AUTO, AUTO, 0, 0, 1, 0, 1, 1, 0},
        {"APU through the right crossfeed", AUTO, AUTO, 0, 0, 0, 1, 1, 0, 1},
        {"APU with both crossfeeds closed", AUTO, AUTO, 0, 0, 0, 0, 1, 0, 0},
        {"a crossfeed other than 1 is closed", AUTO, AUTO, 0, 0, 2, -1, 1, 0, 0},
        {"APU air other than 1 is none", AUTO, AUTO, 0, 0, 1, 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // Reloading gives every case fresh pressures of 0 and the first-draw switches, which
        // set_supply then drives to the case's positions.
        reload();
        set_supply(c.lsupply, c.rsupply);
        set_engines(c.n2_eng1, c.n2_eng2);
        set_air(c.lxfeed, c.rxfeed, c.apu);
        // After one update a running pack's pressure has risen from 0 to 1, so the readings equal
        // the pack flags. The table shows that bleed needs N2 above 40, that a pack on its own
        // engine needs no crossfeed, and that the other engine's air needs both crossfeeds open.
        run(1);
        EXPECT_EQ(pressures(0), c.lpack) << c.what << ": a running pack's pressure rises from 0";
        EXPECT_EQ(pressures(1), c.rpack) << c.what;
        // The bleed cell is 1 when either pack runs.
        EXPECT_EQ(cell("bleedair"), c.lpack | c.rpack) << c.what;
    }
}

TEST_F(RyxAirCond, PackPressuresRiseTo32SettleAt18OnOneEngineAndFallWhenThePackStops) {
    struct Phase {
        const char* what;
        double n2_eng1, n2_eng2;
        int32_t lxfeed, rxfeed, apu;
        int32_t lsupply;
        int updates;
        int32_t left, right;
    } phases[] = {
        {"own engines, one update", 60, 60, 0, 0, 0, AUTO, 1, 1, 1},
        {"own engines, 31 updates", 60, 60, 0, 0, 0, AUTO, 30, 31, 31},
        {"own engines hold 32", 60, 60, 0, 0, 0, AUTO, 10, 32, 32},
        {"engine 1 alone through both crossfeeds falls toward 18", 60, 0, 1, 1, 0, AUTO, 13, 19, 19},
        {"and settles at 18", 60, 0, 1, 1, 0, AUTO, 20, 18, 18},
        {"APU air lets them rise", 60, 0, 1, 1, 1, AUTO, 10, 28, 28},
        {"to 32", 60, 0, 1, 1, 1, AUTO, 10, 32, 32},
        {"left pack off: its pressure falls, the right one alone holds 32", 60, 0, 1, 1, 0, OFF, 31, 1, 32},
        {"down to 0", 60, 0, 1, 1, 0, OFF, 5, 0, 32},
    };
    // Right pack alone for 40 updates: the left stays at 0 and the right reaches its cap of 32.
    // Both are then shut for 40 updates, so every phase starts from 0 on both sides.
    set_supply(OFF, AUTO);
    run(40);
    ASSERT_EQ(pressures(0), 0);
    ASSERT_EQ(pressures(1), 32);
    set_supply(OFF, OFF);
    run(40);
    ASSERT_EQ(pressures(1), 0);
    // The phases are cumulative and each pressure moves one unit per update. Example: 31 updates
    // bring it to 31, and the next 10 hold it at 32. With one engine feeding both packs it falls
    // 32 to 19 in 13 updates and then settles at 18. APU air brings it from 18 to 28 in 10
    // updates, then to the cap of 32. A pack that stops loses 1 per update, from 32 to 1 in 31
    // updates.
    for (const Phase& p : phases) {
        // Every phase redrives the switches, so the right supply stays in AUTO throughout and only
        // the left follows the phase.
        set_supply(p.lsupply, AUTO);
        set_engines(p.n2_eng1, p.n2_eng2);
        set_air(p.lxfeed, p.rxfeed, p.apu);
        run(p.updates);
        EXPECT_EQ(pressures(0), p.left) << p.what;
        EXPECT_EQ(pressures(1), p.right) << p.what;
    }
}

TEST_F(RyxAirCond, BothPacksOnOneEngineSettleAt18FromBelow) {
    // Engine 2 alone feeds both packs through both crossfeeds. Rising one unit an update from 0,
    // both read 17 after 17 updates and stop at 18 however long they run.
    set_engines(0, 60);
    set_air(1, 1, 0);
    run(17);
    EXPECT_EQ(pressures(0), 17);
    EXPECT_EQ(pressures(1), 17);
    run(30);
    EXPECT_EQ(pressures(0), 18);
    EXPECT_EQ(pressures(1), 18);
}

// Supply duct: 60 at the first draw, 0.08 an update toward (CKPT + CABIN) / 2 in integers + 15
// while a pack runs; without a pack it only falls toward the outside air.
TEST_F(RyxAirCond, SupplyDuctTemperatureStepsByUpdates) {
    struct Case {
        const char* what;
        int32_t supply;
        int32_t ckpt, cabin;
        double oat_celsius;
        int updates;
        double reading;  // whole degrees at or below the duct temperature
    } cases[] = {
        {"rising 0.08 an update: 68.48", AUTO, 75, 76, 15, 106, 68},
        {"rising: 76.48", AUTO, 75, 76, 15, 206, 76},
        {"holds just below its target 90", AUTO, 75, 76, 15, 600, 89},
        {"(85 + 68) / 2 + 15 is 91 in integers, held at 90.96", AUTO, 85, 68, 15, 600, 90},
        {"(65 + 66) / 2 + 15 = 80", AUTO, 65, 66, 15, 600, 79},
        {"no pack, outside warmer: the duct never rises", OFF, 75, 76, 30, 600, 60},
        {"no pack: falls to the outside 59 F", OFF, 75, 76, 15, 600, 58},
        {"outside -21 C is -5 F (truncated toward zero), the duct stops at -5.04", OFF, 75, 76, -21, 1200, -6},
    };
    // Worked example: 60 + 0.08 * 106 = 68.48, so the needle reads 68. Selectors of 75 and 76 give
    // (75 + 76) / 2 = 75 in integers, plus 15 makes a target of 90.
    for (const Case& c : cases) {
        reload();
        set_supply(c.supply, c.supply);
        select_temperatures(c.ckpt, c.cabin);
        // Turns TEMP SEL from CABIN to CABIN SPLY, so the needle follows the duct instead of the
        // cabin.
        click(TEMP_SEL);
        // The token is in degrees C and the duct model works in F: 15 C is 59 F, and 30 C lies
        // above the duct's 60.
        host().set_token(simvar::OUTSIDE_AIR_TEMPERATURE, c.oat_celsius);
        run(c.updates);
        EXPECT_EQ(needle(), c.reading) << c.what;
    }
}

// Cabin: 76 at the first draw, 0.001 an update toward the CABIN TEMP selector while the right pack
// runs, otherwise toward the outside air, even with the left pack running.
TEST_F(RyxAirCond, CabinTemperatureFollowsTheSelectorOnlyWithTheRightPackRunning) {
    // 1500 updates at 0.001 an update move the cabin 1.5 degrees from 76, as long as it has not
    // reached its target. Example: 74.5 toward 66 reads 74, and 77.5 toward 85 reads 77. With the
    // right pack running the cabin stays at a selected 76.
    struct Case {
        const char* what;
        int32_t lsupply, rsupply;
        int32_t cabin;
        double oat_celsius;
        double reading;
        int32_t bleedair;
    } cases[] = {
        {"right pack at the selected 76", OFF, AUTO, 76, 15, 76, 1},
        {"right pack toward 66: 74.50", OFF, AUTO, 66, 15, 74, 1},
        {"right pack toward 85: 77.50", OFF, AUTO, 85, 15, 77, 1},
        {"left pack only: toward the outside 59 F", AUTO, OFF, 76, 15, 74, 1},
        {"left pack only, outside 35 C (95 F): up", AUTO, OFF, 66, 35, 77, 1},
        {"no pack: toward the outside", OFF, OFF, 76, 15, 74, 0},
    };
    for (const Case& c : cases) {
        reload();
        set_supply(c.lsupply, c.rsupply);
        // The cockpit selector stays at 75; only the cabin selector matters to the cabin model.
        select_temperatures(75, c.cabin);
        host().set_token(simvar::OUTSIDE_AIR_TEMPERATURE, c.oat_celsius);
        // The left pack running alone still gives bleed 1, while the cabin follows the outside
        // air.
        run(1500);
        EXPECT_EQ(needle(), c.reading) << c.what;
        EXPECT_EQ(cell("bleedair"), c.bleedair) << c.what;
    }
}

TEST_F(RyxAirCond, ValveIndicationsCreepTowardTheSelectorsWhateverThePacksDo) {
    // Both packs are shut to show that the valves move without bleed. The selectors go to 76 and
    // 74, one degree from where each valve starts.
    set_supply(OFF, OFF);
    click(CKPT_HOTTER);
    press(CABIN_COLDER, 2);
    struct Check {
        int updates;
        double left, right;
    } checks[] = {{1, 75.005, 75.995}, {99, 75.5, 75.5}, {100, 76, 75}, {200, 76, 74}};
    int total = 0;
    for (const Check& c : checks) {
        run(c.updates);
        total += c.updates;
        EXPECT_NEAR(value(L_VALVE), c.left, 0.002) << total << " updates";
        EXPECT_NEAR(value(R_VALVE), c.right, 0.002) << total << " updates";
    }
}

TEST_F(RyxAirCond, RadioRackFanNeedsItsDcPowerOnlyWhenFanIsSelected) {
    struct Case {
        int32_t radiorack;
        double on_ground;
        int32_t ldcbus, rdcbus;
        int32_t radiofan;
    } cases[] = {
        {1, 1, 0, 1, 0}, {1, 1, 1, 0, 1}, {1, 0, 0, 1, 1}, {1, 0, 1, 0, 1}, {1, 0, 0, 0, 0},
        {1, 0.5, 0, 0, 1}, {1, NaN, 0, 0, 1}, {1, 1, 2, 2, 1}, {0, 1, 0, 0, 1}, {0, 0, 0, 0, 1},
    };
    // Tracks the switch's position so it is clicked only when a case asks for the other position.
    // The cases run in order on one gauge.
    int32_t radiorack = 1;
    for (const Case& c : cases) {
        if (radiorack != c.radiorack) click(RADIO_RACK_SWITCH);
        radiorack = c.radiorack;
        host().set_token(simvar::ON_GROUND, c.on_ground);
        cell("ldcbus") = c.ldcbus;
        cell("rdcbus") = c.rdcbus;
        run(1);
        EXPECT_EQ(cell("radiofan"), c.radiofan)
            << "radio rack " << c.radiorack << ", on ground " << c.on_ground << ", DC " << c.ldcbus << c.rdcbus;
    }
}

TEST_F(RyxAirCond, CabinTempNeedleMovesOneDegreeAnUpdateAndSinksTo30WithoutPower) {
    // The needle starts at 0 and climbs one degree an update, so 80 updates are enough to reach
    // the cabin's 76 and hold there.
    run(80);
    ASSERT_EQ(needle(), 76) << "climbed from 0 to the cabin's 76";
    click(TEMP_SEL);
    run(5);
    // The duct has reached about 66.9 by now, so five one-degree steps bring the needle from 76 to
    // 71.
    EXPECT_EQ(needle(), 71) << "toward the duct, below 67";
    host().set_token(simvar::ELECTRICAL_SUPPLY, 0);
    run(10);
    // Ten more one-degree steps down from 71.
    EXPECT_EQ(needle(), 61);
    run(40);
    // Forty more steps would pass 21, but without power the needle stops at 30.
    EXPECT_EQ(needle(), 30) << "rests at the bottom of the scale";
    click(TEMP_SEL);
    host().set_token(simvar::ELECTRICAL_SUPPLY, 28);
    run(3);
    // With power back and TEMP SEL again on CABIN, the needle climbs from 30 toward 76, reaching
    // 33 after 3 updates.
    EXPECT_EQ(needle(), 33);
}

// Its value starts at 0, below the 30 of the scale, and nothing raises it without power.
TEST_F(RyxAirCond, CabinTempNeedleStartsBelowTheScaleAndStaysThereUnpowered) {
    reload();
    // Power is removed before the first update, so the needle never leaves its starting 0.
    host().set_token(simvar::ELECTRICAL_SUPPLY, 0);
    run(20);
    EXPECT_EQ(needle(), 0);
}

TEST_F(RyxAirCond, LitLegendsAndBacklitNeedlesFollowSupplyAndOverheadLights) {
    struct Case {
        double supply;
        int32_t ohlights;
        bool lit;
    } cases[] = {{28, 1, true}, {0, 1, false}, {28, 0, false}, {28, 2, false}, {NaN, 1, false}, {-INF, 1, false}};
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("ohlights") = c.ohlights;
        run(1);
        // The lit overlays are shown or hidden but always drawn bright.
        for (int overlay : {LIT_LEGENDS, STRIP_LIT}) {
            EXPECT_EQ(shown(overlay), c.lit) << "overlay " << overlay << ", supply " << c.supply << ", ohlights " << c.ohlights;
            EXPECT_TRUE(bright(overlay));
        }
        // The needles are always shown; only their brightness follows the lighting.
        for (int needle : {CABIN_TEMP_NEEDLE, L_VALVE, R_VALVE, L_PRESS, R_PRESS}) {
            EXPECT_EQ(bright(needle), c.lit) << "needle " << needle << ", supply " << c.supply << ", ohlights " << c.ohlights;
            EXPECT_TRUE(shown(needle));
        }
        // The knobs and switches are never drawn bright.
        for (int control : {TEMP_SEL_KNOB, CKPT_TEMP_KNOB, CABIN_TEMP_KNOB, LEFT_SUPPLY, RIGHT_SUPPLY, RADIO_RACK})
            EXPECT_FALSE(bright(control)) << "control " << control;
    }
}

// NaN gives 0 degrees F and no bleed; huge outside temperatures saturate, so the duct without a pack
// holds (it never rises) or keeps falling 0.08 an update; nothing else moves out of its range.
TEST_F(RyxAirCond, OutOfRangeTokensKeepTheModelsInBounds) {
    struct Case {
        const char* what;
        double n2, oat_celsius;
        int updates;
        double reading;
        int32_t bleedair;
    } cases[] = {
        {"N2 NaN: no bleed", NaN, 15, 600, 58, 0},
        {"N2 infinite: bleed", INF, 15, 600, 89, 1},
        {"N2 huge: bleed", 1e300, 15, 600, 89, 1},
        {"outside NaN is 0 F: the duct falls through 30", 0, NaN, 394, 28, 0},
        {"outside infinite: the duct holds", 0, INF, 600, 60, 0},
        {"outside 1e300: the duct holds", 0, 1e300, 600, 60, 0},
        {"outside minus infinity: the duct keeps falling", 0, -INF, 1012, -21, 0},
        {"outside -1e300: the duct keeps falling", 0, -1e300, 1012, -21, 0},
    };
    for (const Case& c : cases) {
        reload();
        // Turns TEMP SEL to CABIN SPLY before any update, so the needle follows the duct.
        click(TEMP_SEL);
        set_engines(c.n2, c.n2);
        host().set_token(simvar::OUTSIDE_AIR_TEMPERATURE, c.oat_celsius);
        // Worked example: with no pack the duct falls 0.08 an update from 60. After 394 updates it
        // is 28.48, and after 1012 it is -20.96, which reads -21.
        run(c.updates);
        EXPECT_EQ(needle(), c.reading) << c.what;
        EXPECT_EQ(cell("bleedair"), c.bleedair) << c.what;
        // Whatever the input, both pack pressures stay within 0 to 32.
        for (int side : {0, 1}) {
            EXPECT_GE(pressures(side), 0) << c.what;
            EXPECT_LE(pressures(side), 32) << c.what;
        }
    }
}

}  // namespace
