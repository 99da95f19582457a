// The engine-start and fuel-pump panel: the IGN selector and START switches, start air, boost
// pressure, the tank selector events and their read-back, the FUEL HEAT switch and timer with a
// skipped tick, the PNEU PRESS needle, the first-draw pump positions, lighting and value bounds.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum Element {
    FACE = 1, LIT_LEGENDS, DIAL_FACE, DIAL_LIT, START_PUMP, IGN, PNEU, L_START, R_START,
    AFT_L, AFT_C, AFT_R, FWD_L, FWD_C, FWD_R, HEAT_L, HEAT_R
};
enum Rect {
    START_PUMP_BOX = 1, IGN_RIGHT, IGN_LEFT, L_START_LOWER, L_START_UPPER, R_START_UPPER, R_START_LOWER,
    AFT_L_BOX, AFT_C_BOX, AFT_R_BOX, FWD_L_BOX, FWD_C_BOX, FWD_R_BOX, HEAT_L_BOX, HEAT_R_BOX
};

// Key event ids that the tank selector rules send, one left, right and centre id per engine. The
// tests compare them only against the ids keys() collects, in the order they were sent.
constexpr uint32_t ENG1_LEFT = 0x101A5, ENG1_RIGHT = 0x101A6, ENG1_CENTRE = 0x101A9;
constexpr uint32_t ENG2_LEFT = 0x103D6, ENG2_RIGHT = 0x103D7, ENG2_CENTRE = 0x103DA;
using Keys = std::vector<uint32_t>;

using namespace simvar;

// Loaded, powered and lit, both AC buses up; no frame run yet.
class RyxFuelPanelLoaded : public GaugeTest {
protected:
    // Every test in these fixtures runs against the gauge named here, loaded into the fixture's
    // host.
    RyxFuelPanelLoaded() : GaugeTest("ryxfuelpanel") {}
    // Both AC bus cells and the overhead light cell are powered before any frame runs. Cases that
    // need a bus off or the lights off write those cells afterwards.
    void prepare(host::Host& h) override { power_panel(h, {"lbus", "rbus", "ohlights"}); }
    // Writes a simulator token straight into the host, bypassing the gauge.
    void set(int32_t token, double value) { host().set_token(token, value); }
    // A running total of click one-shots. Tests take the difference across a single press to count
    // that press's clicks.
    int clicks() { return host().sound().one_shots(CLICK_SOUND); }
    // Returns the ids of the key events sent since the last call, checking that each carries value
    // 0. It then clears the list, so a bare call before an update discards events left over from
    // setup or clicks.
    Keys keys() {
        Keys ids;
        for (auto& k : host().key_events()) {
            EXPECT_EQ(k.value, 0u);
            ids.push_back(k.id);
        }
        host().clear_key_events();
        return ids;
    }
    // A FUEL HEAT press after an update at tick 100 and the given second.
    void press_heat_at(int rect, double second) {
        host().set_tick(100);
        host().set_second(second);
        run(1);
        click(rect);
    }
    // The second the next update sees when the fuel heat cell turns 0, or -1 within the frames.
    double second_heat_stops(const char* heat, int frames) {
        for (int i = 0; i < frames; ++i) {
            double second = host().token(CLOCK_SECOND);
            run(1);
            if (cell(heat) == 0) return second;
        }
        return -1;
    }
};

// Past the first draw with the engines stopped: every pump off.
class RyxFuelPanel : public RyxFuelPanelLoaded {
protected:
    // One frame runs before each test, so the first draw happens with both N2 values at 0 and
    // every pump off. Tests on RyxFuelPanelLoaded skip this so they can set N2 and fuel before the
    // first draw.
    void SetUp() override {
        RyxFuelPanelLoaded::SetUp();
        run(1);
    }
};

// Bind names are compared as a list, so their order matters. Looked-up tokens are compared as a
// set, so only membership counts.
TEST_F(RyxFuelPanel, BindsItsNamesInOrderAndLooksUpItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"apuair", "lboost", "rboost", "lstart", "rstart", "ignselect",
                                               "lxfeedair", "rxfeedair", "lcutoff", "rcutoff", "startair",
                                               "lfuelheat", "rfuelheat", "lbus", "rbus", "ctrlow", "fuelxfeed",
                                               "ohlights", "ctrpump"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{UNKNOWN_634, ENG1_N2, ENG2_N2, ENG1_STARTER, ENG2_STARTER, FUEL_CENTER_GALLONS,
                                 ELECTRICAL_SUPPLY, UNKNOWN_899, INDICATED_AIRSPEED, TICK, ENG1_FUEL_TANK_SELECTOR,
                                 ENG2_FUEL_TANK_SELECTOR, CLOCK_SECOND}));
}

// Every rectangle takes only MOUSE_LEFTSINGLE and none has the repeat flag, so holding the button
// gives one press.
TEST_F(RyxFuelPanel, ClickMapIsLeftClicksWithoutRepeat) {
    using gauge::CURSOR_DOWNARROW;
    using gauge::CURSOR_HAND;
    using gauge::CURSOR_UPARROW;
    const uint32_t F = gauge::MOUSE_LEFTSINGLE;
    expect_click_map({{START_PUMP_BOX, CURSOR_HAND, F}, {IGN_RIGHT, CURSOR_UPARROW, F}, {IGN_LEFT, CURSOR_DOWNARROW, F},
                      {L_START_LOWER, CURSOR_DOWNARROW, F}, {L_START_UPPER, CURSOR_UPARROW, F},
                      {R_START_UPPER, CURSOR_UPARROW, F}, {R_START_LOWER, CURSOR_DOWNARROW, F},
                      {AFT_L_BOX, CURSOR_HAND, F}, {AFT_C_BOX, CURSOR_HAND, F}, {AFT_R_BOX, CURSOR_HAND, F},
                      {FWD_L_BOX, CURSOR_HAND, F}, {FWD_C_BOX, CURSOR_HAND, F}, {FWD_R_BOX, CURSOR_HAND, F},
                      {HEAT_L_BOX, CURSOR_HAND, F}, {HEAT_R_BOX, CURSOR_HAND, F}});
}

// ---- Switches ---------------------------------------------------------------------------------

// The selector runs SYS A, OFF, SYS B, BOTH, OVRD (4, 0, 1, 2, 3); it clicks at every press, also
// at the stops. The START switches click only when they move.
TEST_F(RyxFuelPanel, SelectorAndStartSwitchPositionsTheirClicksWrite) {
    // Each case writes its before value, presses once, then checks the cell and the number of
    // clicks. In the table, IGN wraps between SYS A (4) and OFF (0). Values outside 0..4 stay put
    // yet still click. START steps 0, 1, 2 on the lower part and stops silently at 2 or at a
    // negative value. The upper part sends any nonzero value to 0 with a click.
    struct Case {
        const char* label;
        const char* cell;
        int32_t before;
        int rect;
        int32_t after;
        int sounds;
    } cases[] = {
        {"IGN OFF clockwise to SYS B", "ignselect", 0, IGN_RIGHT, 1, 1},
        {"IGN BOTH clockwise to OVRD", "ignselect", 2, IGN_RIGHT, 3, 1},
        {"IGN OVRD clockwise stops", "ignselect", 3, IGN_RIGHT, 3, 1},
        {"IGN SYS A clockwise to OFF", "ignselect", 4, IGN_RIGHT, 0, 1},
        {"IGN OFF anticlockwise to SYS A", "ignselect", 0, IGN_LEFT, 4, 1},
        {"IGN OVRD anticlockwise to BOTH", "ignselect", 3, IGN_LEFT, 2, 1},
        {"IGN SYS A anticlockwise stops", "ignselect", 4, IGN_LEFT, 4, 1},
        {"IGN outside its positions stays (right)", "ignselect", 7, IGN_RIGHT, 7, 1},
        {"IGN outside its positions stays (left)", "ignselect", -1, IGN_LEFT, -1, 1},
        {"L START guard opens", "lstart", 0, L_START_LOWER, 1, 1},
        {"L START on", "lstart", 1, L_START_LOWER, 2, 1},
        {"L START on stays", "lstart", 2, L_START_LOWER, 2, 0},
        {"L START negative stays", "lstart", -1, L_START_LOWER, -1, 0},
        {"L START off and guarded from on", "lstart", 2, L_START_UPPER, 0, 1},
        {"L START guarded from open", "lstart", 1, L_START_UPPER, 0, 1},
        {"L START guarded stays", "lstart", 0, L_START_UPPER, 0, 0},
        {"L START any other value guarded", "lstart", -4, L_START_UPPER, 0, 1},
        {"R START guard opens", "rstart", 0, R_START_LOWER, 1, 1},
        {"R START off from on", "rstart", 2, R_START_UPPER, 0, 1},
        {"R START on stays", "rstart", 2, R_START_LOWER, 2, 0},
    };
    // All cases run on one panel with no frame between them. Each case sets its own cell first, so
    // earlier cases carry nothing over.
    for (const Case& c : cases) {
        cell(c.cell) = c.before;
        int before = clicks();
        click(c.rect);
        EXPECT_EQ(cell(c.cell), c.after) << c.label;
        EXPECT_EQ(clicks() - before, c.sounds) << c.label;
    }
}

// Clicks write the cells at once, but pictures come from the next update's snapshot. Two IGN_RIGHT
// presses from 0 leave the cell at 2 while the knob still shows 0. The two R_START_LOWER presses
// go from 0 to 1 to 2.
TEST_F(RyxFuelPanel, KnobAndStartPicturesShowTheCellsFromTheNextUpdate) {
    click(IGN_RIGHT);
    click(IGN_RIGHT);
    click(L_START_LOWER);
    click(R_START_LOWER);
    click(R_START_LOWER);
    EXPECT_EQ(value(IGN), 0.0) << "the knob shows the update's snapshot";
    run(1);
    EXPECT_EQ(value(IGN), 2.0);
    EXPECT_EQ(value(L_START), 1.0);
    EXPECT_EQ(value(R_START), 2.0);
}

// boxes[i] and pictures[i] are matched arrays. Each switch is pressed on, updated, pressed off and
// updated, and must click exactly twice.
TEST_F(RyxFuelPanel, PumpSwitchesToggleAndClickEveryPress) {
    const int boxes[] = {START_PUMP_BOX, AFT_L_BOX, AFT_C_BOX, AFT_R_BOX, FWD_L_BOX, FWD_C_BOX, FWD_R_BOX};
    const int pictures[] = {START_PUMP, AFT_L, AFT_C, AFT_R, FWD_L, FWD_C, FWD_R};
    for (int i = 0; i < 7; ++i) {
        int before = clicks();
        click(boxes[i]);
        run(1);
        EXPECT_EQ(value(pictures[i]), 1.0) << "switch " << i;
        click(boxes[i]);
        run(1);
        EXPECT_EQ(value(pictures[i]), 0.0) << "switch " << i;
        EXPECT_EQ(clicks() - before, 2) << "switch " << i;
    }
}

// ---- Start air and boost pressure -------------------------------------------------------------

TEST_F(RyxFuelPanel, StartAirComesFromTheApuOrARunningEngineThroughItsCrossfeed) {
    // Start air needs apuair exactly 1, or an engine with N2 strictly above 40 whose own crossfeed
    // cell is on. Engine 1 pairs with lxfeedair and engine 2 with rxfeedair, so engine 2 at 90
    // through lxfeedair gives 0. A NaN N2 fails the comparison.
    struct Case {
        const char* label;
        int32_t apu;
        double n2_engine1;
        int32_t left_crossfeed;
        double n2_engine2;
        int32_t right_crossfeed;
        int32_t startair;
    } cases[] = {
        {"APU alone", 1, 0, 0, 0, 0, 1},
        {"APU at 2 is not available", 2, 0, 0, 0, 0, 0},
        {"engine 1 at exactly 40", 0, 40, 1, 0, 0, 0},
        {"engine 1 just above 40", 0, 40.01, 1, 0, 0, 1},
        {"engine 1 without its crossfeed", 0, 90, 0, 0, 0, 0},
        {"engine 2 just above 40", 0, 0, 0, 40.01, 1, 1},
        {"engine 2 through the left crossfeed", 0, 0, 1, 90, 0, 0},
        {"NaN N2", 0, NAN, 1, NAN, 1, 0},
    };
    // Cases run in sequence without reloading. Each one writes all five inputs before its update,
    // so no earlier value leaks into it.
    for (const Case& c : cases) {
        cell("apuair") = c.apu;
        cell("lxfeedair") = c.left_crossfeed;
        cell("rxfeedair") = c.right_crossfeed;
        set(ENG1_N2, c.n2_engine1);
        set(ENG2_N2, c.n2_engine2);
        run(1);
        EXPECT_EQ(cell("startair"), c.startair) << c.label;
    }
}

// The AFT pumps need the left AC bus, the FWD pumps the right one, the START PUMP the supply; the
// START PUMP feeds only the right engine.
TEST_F(RyxFuelPanel, BoostPressureFollowsThePumpsAndTheirPower) {
    // The table holds the supply test strictly: 0 gives no START PUMP boost, while 0.01 does. Bus
    // cells count only at exactly 1, so a left bus at 2 stops the AFT pump as surely as 0.
    struct Case {
        const char* label;
        std::vector<int> switches_on;
        double supply;
        int32_t lbus, rbus;
        int32_t lboost, rboost;
    } cases[] = {
        {"no pump", {}, 28, 1, 1, 0, 0},
        {"START PUMP", {START_PUMP_BOX}, 28, 0, 0, 0, 1},
        {"START PUMP, supply exactly 0", {START_PUMP_BOX}, 0, 1, 1, 0, 0},
        {"START PUMP, supply 0.01", {START_PUMP_BOX}, 0.01, 0, 0, 0, 1},
        {"left AFT", {AFT_L_BOX}, 28, 1, 0, 1, 0},
        {"left AFT without the left bus", {AFT_L_BOX}, 28, 0, 1, 0, 0},
        {"left AFT, left bus at 2", {AFT_L_BOX}, 28, 2, 1, 0, 0},
        {"left FWD", {FWD_L_BOX}, 28, 0, 1, 1, 0},
        {"left FWD without the right bus", {FWD_L_BOX}, 28, 1, 0, 0, 0},
        {"right AFT", {AFT_R_BOX}, 28, 1, 0, 0, 1},
        {"right FWD", {FWD_R_BOX}, 28, 0, 1, 0, 1},
        {"right FWD without the right bus", {FWD_R_BOX}, 28, 1, 0, 0, 0},
        {"centre pumps feed neither engine", {AFT_C_BOX, FWD_C_BOX}, 28, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Reloading and running one frame starts every case from the first draw with all pumps
        // off. Clicks from an earlier case cannot add up.
        reload();
        run(1);
        for (int rect : c.switches_on) click(rect);
        set(ELECTRICAL_SUPPLY, c.supply);
        cell("lbus") = c.lbus;
        cell("rbus") = c.rbus;
        run(1);
        EXPECT_EQ(cell("lboost"), c.lboost) << c.label;
        EXPECT_EQ(cell("rboost"), c.rboost) << c.label;
    }
}

// ---- Tank selectors ---------------------------------------------------------------------------

// Each row's events go out at its update; the stand-in simulator answers them before the next one,
// which then sends nothing.
TEST_F(RyxFuelPanel, TankSelectorRulesSendUntilTheSimulatorAnswers) {
    // Selector read-back values in these rows are 2 for left, 3 for right and 6 for centre. An
    // event goes out only for an engine whose selector differs from its target, so 6 and 6 with
    // centre feed sends nothing. At exactly 2 gallons with a centre pump on, neither events nor
    // ctrlow appear. At 1.99 gallons, ctrlow turns 1 and both engines are sent to their own sides.
    struct Case {
        const char* label;
        double centre_gallons;
        std::vector<int> switches_on;
        int32_t crossfeed;
        double selector1, selector2;
        Keys sent;
        int32_t ctrlow, ctrpump;
    } cases[] = {
        {"centre pump, fuel in the centre", 500, {AFT_L_BOX, AFT_R_BOX, AFT_C_BOX}, 0, 2, 3,
         {ENG1_CENTRE, ENG2_CENTRE}, 0, 1},
        {"centre pump, one engine on the centre already", 500, {AFT_L_BOX, AFT_R_BOX, FWD_C_BOX}, 0, 6, 2,
         {ENG1_CENTRE, ENG2_CENTRE}, 0, 1},
        {"centre pump, both on the centre", 500, {AFT_L_BOX, AFT_R_BOX, AFT_C_BOX}, 0, 6, 6, {}, 0, 1},
        {"exactly 2 gallons drives nothing", 2, {AFT_L_BOX, AFT_R_BOX, AFT_C_BOX}, 0, 6, 6, {}, 0, 1},
        {"1.99 gallons: own sides, low pressure", 1.99, {AFT_L_BOX, AFT_R_BOX, AFT_C_BOX}, 0, 6, 6,
         {ENG1_LEFT, ENG2_RIGHT}, 1, 1},
        {"own sides without crossfeed", 500, {AFT_L_BOX, AFT_R_BOX}, 0, 6, 6, {ENG1_LEFT, ENG2_RIGHT}, 0, 0},
        {"own sides, in place", 500, {AFT_L_BOX, AFT_R_BOX}, 0, 2, 3, {}, 0, 0},
        {"own sides, crossfeed open with both boosts", 500, {AFT_L_BOX, AFT_R_BOX}, 1, 3, 2, {ENG1_LEFT, ENG2_RIGHT},
         0, 0},
        {"crossfeed, left boost alone", 500, {AFT_L_BOX}, 1, 2, 3, {ENG1_LEFT, ENG2_LEFT}, 0, 1},
        {"crossfeed, right boost alone", 500, {AFT_R_BOX}, 1, 3, 2, {ENG1_RIGHT, ENG2_RIGHT}, 0, 1},
        {"crossfeed, left boost alone, centre empty", 0, {AFT_L_BOX}, 1, 2, 3, {ENG1_LEFT, ENG2_LEFT}, 0, 1},
        {"crossfeed, right boost alone, centre empty", 0, {FWD_R_BOX}, 1, 2, 3, {ENG1_RIGHT, ENG2_RIGHT}, 0, 1},
        {"crossfeed, left boost alone, both on the left", 0, {AFT_L_BOX}, 1, 2, 2, {}, 0, 1},
        {"crossfeed with a centre pump: the centre", 500, {AFT_L_BOX, AFT_C_BOX}, 1, 2, 2,
         {ENG1_CENTRE, ENG2_CENTRE}, 0, 1},
        {"no boost, centre empty: own sides", 0, {}, 1, 3, 2, {ENG1_LEFT, ENG2_RIGHT}, 0, 0},
        {"centre quantity NaN drives nothing", NAN, {AFT_C_BOX}, 0, 3, 2, {}, 0, 1},
    };
    for (const Case& c : cases) {
        reload();
        // With answers off, the selector tokens keep the values set below during the checked
        // update, so the rules see exactly those inputs.
        host().answer_key_events(false);
        run(1);
        for (int rect : c.switches_on) click(rect);
        cell("fuelxfeed") = c.crossfeed;
        set(FUEL_CENTER_GALLONS, c.centre_gallons);
        set(ENG1_FUEL_TANK_SELECTOR, c.selector1);
        set(ENG2_FUEL_TANK_SELECTOR, c.selector2);
        // Discards the events from the setup frame and the clicks, so the comparison sees only the
        // next update's events.
        keys();
        run(1);
        EXPECT_EQ(keys(), c.sent) << c.label;
        EXPECT_EQ(cell("ctrlow"), c.ctrlow) << c.label;
        EXPECT_EQ(cell("ctrpump"), c.ctrpump) << c.label;
        // Once answers are on, the update's events move the selectors to their targets. The
        // following update finds them in place and sends nothing.
        host().answer_key_events(true);
        run(1);
        EXPECT_EQ(keys(), Keys{}) << c.label << ": answered";
    }
}

// With answers off, the selector never changes, so each update repeats the same ENG1_LEFT,
// ENG2_LEFT pair.
TEST_F(RyxFuelPanel, UnansweredSelectorEventsGoOutAgainAtEveryUpdate) {
    host().answer_key_events(false);
    click(AFT_L_BOX);
    cell("fuelxfeed") = 1;
    set(FUEL_CENTER_GALLONS, 0);
    set(ENG1_FUEL_TANK_SELECTOR, 2);
    set(ENG2_FUEL_TANK_SELECTOR, 3);
    keys();
    for (int update = 1; update <= 3; ++update) {
        run(1);
        EXPECT_EQ(keys(), (Keys{ENG1_LEFT, ENG2_LEFT})) << "update " << update;
    }
    host().answer_key_events(true);
    run(1);
    // Drops the events from the answered update, then checks that the ENG2_LEFT answer left engine
    // 2's selector at 2.
    keys();
    EXPECT_EQ(host().token(ENG2_FUEL_TANK_SELECTOR), 2.0);
    run(3);
    EXPECT_EQ(keys(), Keys{});
}

// ---- FUEL HEAT --------------------------------------------------------------------------------

// The heat runs until the clock second comes back to the second before the press.
TEST_F(RyxFuelPanel, FuelHeatRunsUntilTheSecondBeforeThePressSecond) {
    // The off second is the press second minus one, wrapped into 0..59. A press at 30 stops at 29,
    // and a press at 0 stops at 59.
    struct Case {
        const char* label;
        int rect;
        const char* heat;
        double press_second;
        double stop_second;
    } cases[] = {
        {"left at second 30", HEAT_L_BOX, "lfuelheat", 30, 29},
        {"left at second 0", HEAT_L_BOX, "lfuelheat", 0, 59},
        {"right at second 45", HEAT_R_BOX, "rfuelheat", 45, 44},
    };
    for (const Case& c : cases) {
        reload();
        press_heat_at(c.rect, c.press_second);
        EXPECT_EQ(cell(c.heat), 1) << c.label;
        int frames = 0;
        double stopped_at = -1;
        // The 1200-frame budget bounds the loop if the cell never clears. stopped_at records the
        // second the clearing update began with.
        for (; frames < 1200 && stopped_at < 0; ++frames) {
            double second = host().token(CLOCK_SECOND);
            run(1);
            if (cell(c.heat) == 0) stopped_at = second;
        }
        EXPECT_EQ(stopped_at, c.stop_second) << c.label;
        // More than 58 * 18 = 1044 frames must pass, so the cell cannot have cleared at an early
        // pass through the stop second.
        EXPECT_GT(frames, 58 * 18) << c.label << ": in the next minute";
    }
}

// The switch stays down 18 ticks; a press meanwhile is ignored (and clicks), a press after the
// release arms a new off second.
TEST_F(RyxFuelPanel, FuelHeatSwitchHoldsEighteenTicksAndIgnoresPressesMeanwhile) {
    // The press lands at tick 100. The following update, at tick 101, shows the switch down.
    press_heat_at(HEAT_L_BOX, 30);
    run(1);
    EXPECT_EQ(value(HEAT_L), 1.0);
    // Moving to second 40 means an accepted second press would arm off second 39. A stop at 29
    // therefore proves the press was ignored. clicks() reads 2 because this press still clicked.
    host().set_second(40);
    run(1);
    click(HEAT_L_BOX);
    EXPECT_EQ(clicks(), 2);
    // Fifteen more updates reach tick 117 with the switch still down. The next update, at tick 118
    // (18 ticks after the press), releases it.
    run(15);
    EXPECT_EQ(value(HEAT_L), 1.0) << "the update at tick 117";
    run(1);
    EXPECT_EQ(value(HEAT_L), 0.0) << "released at tick 118";
    EXPECT_EQ(second_heat_stops("lfuelheat", 1200), 29) << "the second press was ignored";

    // A press at second 10 arms 9. Twenty frames later the switch is up, so the press at 20 is
    // accepted and moves the off second to 19.
    host().set_second(10);
    run(1);
    click(HEAT_L_BOX);
    run(20);
    host().set_second(20);
    run(1);
    click(HEAT_L_BOX);
    EXPECT_EQ(second_heat_stops("lfuelheat", 1200), 19) << "a press after the release re-arms";
}

// The release needs the tick to equal its deadline. When a tick is skipped the switch stays down,
// and the next press takes it as a fresh press instead of ignoring it for good.
TEST_F(RyxFuelPanel, FuelHeatSwitchWhoseReleaseTickWasSkippedActsAtTheNextPress) {
    press_heat_at(HEAT_R_BOX, 30);
    run(5);
    // Skipping 30 ticks carries the tick past 118. The release needs the tick to equal 118
    // exactly, so no later update releases the switch.
    host().skip_ticks(30);
    run(60);
    EXPECT_EQ(value(HEAT_R), 1.0) << "the deadline passed unseen";
    host().set_second(50);
    run(1);
    // Even though the switch is still down, this press is taken as new: it sets the cell, holds
    // the switch for 18 more ticks (17 updates, then 1), and arms 49 from second 50.
    click(HEAT_R_BOX);
    EXPECT_EQ(cell("rfuelheat"), 1);
    run(17);
    EXPECT_EQ(value(HEAT_R), 1.0);
    run(1);
    EXPECT_EQ(value(HEAT_R), 0.0) << "released 18 ticks after the second press";
    EXPECT_EQ(second_heat_stops("rfuelheat", 1200), 49) << "the second press armed a new off second";
}

// Idle, the off second stands at 55 (-5 wrapped): once a minute the timer writes 0 again, also
// over a 1 that someone else wrote.
TEST_F(RyxFuelPanel, IdleFuelHeatTimerClearsTheCellAtSecond55) {
    // No press arms anything, so the idle off second is 55. Starting at 50, the timer clears both
    // externally written 1s when second 55 comes, well within 200 frames.
    host().set_second(50);
    run(1);
    cell("lfuelheat") = 1;
    cell("rfuelheat") = 1;
    EXPECT_EQ(second_heat_stops("lfuelheat", 200), 55);
    EXPECT_EQ(cell("rfuelheat"), 0);
}

// ---- PNEU PRESS -------------------------------------------------------------------------------

// The dial reads psi from 0 at half past seven to 60 at half past four, clockwise through 270
// degrees: the duct's normal 32 psi stands mid-dial, just past twelve o'clock, and the 18 a start
// leaves it at reads low, not the full scale that a pegged needle would show.
TEST_F(RyxFuelPanel, PneuPressReadsTheNormalDuctPressureMidDial) {
    const gauge::Element& needle = element(PNEU);
    ASSERT_EQ(needle.calibration_count, 2);
    const gauge::NeedleCalibration& zero = needle.calibration[0];
    const gauge::NeedleCalibration& end = needle.calibration[1];
    // Angle measured clockwise from twelve o'clock. Screen y grows downward, so atan2(dx,
    // position.y - c.y) gives 0 straight up and positive angles clockwise. Negative results gain
    // 360.
    auto clockwise_from_noon = [&](const gauge::NeedleCalibration& c) {
        const double degrees = std::atan2(c.x - needle.position.x, needle.position.y - c.y) * 180 / M_PI;
        return degrees < 0 ? degrees + 360 : degrees;
    };
    EXPECT_NEAR(clockwise_from_noon(zero), 225, 1) << "0 at half past seven";
    EXPECT_NEAR(clockwise_from_noon(end), 135, 1) << "the scale's end at half past four";
    EXPECT_EQ(zero.value, 0);
    EXPECT_EQ(end.value, 60);
    // Worked value: 225 + 270 * 32 / 60 - 360 = 225 + 144 - 360 = 9 degrees, which lies between
    // twelve and one o'clock.
    const double sweep = 270, normal = 225 + sweep * 32 / end.value - 360;
    EXPECT_GT(normal, 0) << "32 psi past twelve o'clock";
    EXPECT_LT(normal, 20) << "and short of one o'clock";
}

TEST_F(RyxFuelPanel, PneuPressNeedleStepsOneUnitAnUpdate) {
    // Phases run in sequence on one panel, each starting from the needle value the last one left.
    // Targets are 32 with start air and no starter, 18 with any starter engaged (0.5 counts), and
    // 0 without start air, each reached one unit per update. From 32, 13 updates reach 19, and one
    // more settles at 18.
    struct Phase {
        const char* label;
        int32_t apu;
        double starter1, starter2;
        int updates;
        double value;
    } phases[] = {
        {"start air, no starter: one short of full", 1, 0, 0, 31, 31},
        {"full", 1, 0, 0, 1, 32},
        {"held full", 1, 0, 0, 10, 32},
        {"starter 1 engaged: down towards 18", 1, 1, 0, 13, 19},
        {"settled at 18", 1, 1, 0, 1, 18},
        {"held at 18", 1, 0, 1, 10, 18},
        {"a starter at 0.5 holds it", 1, 0.5, 0, 5, 18},
        {"no start air: down", 0, 1, 0, 17, 1},
        {"empty", 0, 0, 0, 1, 0},
        {"held empty", 0, 0, 0, 5, 0},
        {"from empty with a starter: up to 18", 1, 0, 1, 18, 18},
        {"held there", 1, 0, 1, 5, 18},
    };
    for (const Phase& p : phases) {
        cell("apuair") = p.apu;
        set(ENG1_STARTER, p.starter1);
        set(ENG2_STARTER, p.starter2);
        run(p.updates);
        EXPECT_EQ(value(PNEU), p.value) << p.label;
    }
}

// ---- First draw -------------------------------------------------------------------------------

TEST_F(RyxFuelPanelLoaded, FirstDrawFindsThePumpsOnForRunningEngines) {
    // Per the table, side pumps come on only when an N2 is above 10; exactly 10 is not enough.
    // Centre pumps need more than 5 gallons. They also stay off when the two N2 values sum to 0,
    // even with one engine at 20.
    struct Case {
        const char* label;
        double n2_engine1, n2_engine2, centre_gallons;
        double side_pumps, centre_pumps;
    } cases[] = {
        {"engines stopped", 0, 0, 500, 0, 0},
        {"engine 1 at exactly 10", 10, 0, 500, 0, 1},
        {"engine 2 just above 10", 0, 10.01, 500, 1, 1},
        {"running, exactly 5 gallons", 60, 60, 5, 1, 0},
        {"running, 5.01 gallons", 60, 60, 5.01, 1, 1},
        {"N2 summing to 0", 20, -20, 500, 1, 0},
    };
    for (const Case& c : cases) {
        reload();
        set(ENG1_N2, c.n2_engine1);
        set(ENG2_N2, c.n2_engine2);
        set(FUEL_CENTER_GALLONS, c.centre_gallons);
        run(2);  // the first draw follows the first frame's element updates
        // All four side pumps share one expected value and both centre pumps another. The START
        // PUMP is always off after the first draw.
        for (int side : {AFT_L, AFT_R, FWD_L, FWD_R}) EXPECT_EQ(value(side), c.side_pumps) << c.label;
        for (int centre : {AFT_C, FWD_C}) EXPECT_EQ(value(centre), c.centre_pumps) << c.label;
        EXPECT_EQ(value(START_PUMP), 0.0) << c.label;
    }
}

// ---- Lighting and bounds ----------------------------------------------------------------------

TEST_F(RyxFuelPanel, LitOverlaysAndTheBrightNeedleFollowTheOverheadLights) {
    // Lit needs a positive supply and ohlights exactly 1. A NaN supply and ohlights at 2 both
    // count as unlit. The PNEU needle stays shown in every case; only its brightness follows the
    // lights.
    struct Case {
        double supply;
        int32_t ohlights;
        bool lit;
    } cases[] = {{28, 1, true}, {0, 1, false}, {28, 0, false}, {28, 2, false}, {NAN, 1, false}};
    for (const Case& c : cases) {
        set(ELECTRICAL_SUPPLY, c.supply);
        cell("ohlights") = c.ohlights;
        run(1);
        std::string label = "supply " + std::to_string(c.supply) + ", ohlights " + std::to_string(c.ohlights);
        EXPECT_EQ(shown(LIT_LEGENDS), c.lit) << label;
        EXPECT_EQ(shown(DIAL_LIT), c.lit) << label;
        EXPECT_EQ(bright(PNEU), c.lit) << label;
        EXPECT_TRUE(shown(PNEU)) << label;
    }
}

// The registrar may hold anything in the selector and switch cells: the knob and the START
// pictures show the nearer end of their positions.
TEST_F(RyxFuelPanel, KnobAndStartPicturesStayWithinTheirPositions) {
    // Cases run in order on one panel. The knob clamps to 0..4 and the START pictures to 0..2. The
    // int32 extremes clamp to the nearer end with no wrap.
    struct Case {
        int32_t cell_value;
        double knob, start;
    } cases[] = {{-1, 0, 0}, {3, 3, 2}, {5, 4, 2}, {std::numeric_limits<int32_t>::min(), 0, 0},
                 {std::numeric_limits<int32_t>::max(), 4, 2}};
    for (const Case& c : cases) {
        // One value goes into all three cells, so the knob and both START pictures are checked
        // against the same input.
        cell("ignselect") = cell("lstart") = cell("rstart") = c.cell_value;
        run(1);
        EXPECT_EQ(value(IGN), c.knob) << c.cell_value;
        EXPECT_EQ(value(L_START), c.start) << c.cell_value;
        EXPECT_EQ(value(R_START), c.start) << c.cell_value;
    }
    // No element recorded an icon index fault across any of these values.
    for (int faults : host().module(gauge_).icon_index_faults) EXPECT_EQ(faults, 0);
}

// Seconds and ticks beyond every integer: the heat press and the timers stay defined.
TEST_F(RyxFuelPanel, FuelHeatWithClockValuesBeyondRange) {
    // Non-finite and huge values for both TICK and CLOCK_SECOND. The clock is paused so the
    // updates read exactly the values written.
    const double values[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300};
    for (double v : values) {
        reload();
        host().pause_clock(true);
        set(TICK, v);
        set(CLOCK_SECOND, v);
        run(1);
        click(HEAT_L_BOX);
        EXPECT_EQ(cell("lfuelheat"), 1) << v;
        run(3);
        // Three more updates leave the cell at 1. NaN equals nothing, and the other values never
        // match an off second, so the timer never clears.
        EXPECT_EQ(cell("lfuelheat"), 1) << v << ": no second ever equals the off second";
    }
}

}  // namespace
