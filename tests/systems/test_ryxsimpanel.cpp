// The failure-simulation panel: the take-off triggers by V1 and 80 knots, the in-flight and
// miscellaneous minutes drawn from the update counters, the engine-failure toggles re-sent until
// read back, the fires and their bottles, the generator latch, RANDOM's secret pick, the two
// unlabelled areas, and the engine-failed tokens truncated by the frame's rule.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;

// ELEMENT_COUNT aliases the last lamp, so with numbering from 1 it equals the element count: the
// face plus eighteen lamps, 19 in all.
enum Element {
    FACE = 1, LEFT_V1_FAIL_LAMP, LEFT_80_FAIL_LAMP, LEFT_V1_FIRE_LAMP, RIGHT_V1_FAIL_LAMP, RIGHT_80_FAIL_LAMP,
    RIGHT_V1_FIRE_LAMP, LEFT_FLIGHT_FAIL_LAMP, RIGHT_FLIGHT_FAIL_LAMP, LEFT_FLIGHT_FIRE_LAMP, RIGHT_FLIGHT_FIRE_LAMP,
    RANDOM_LAMP, LEFT_CSD_LAMP, RIGHT_CSD_LAMP, LEFT_GEN_LAMP, RIGHT_GEN_LAMP, LEFT_HYD_LAMP, RIGHT_HYD_LAMP,
    DECOMP_LAMP, ELEMENT_COUNT = DECOMP_LAMP
};
// RECT_COUNT aliases the last rectangle, 20; the two areas after RANDOM have no lamp of their own.
enum Rect {
    LEFT_V1_FAIL = 1, LEFT_80_FAIL, LEFT_V1_FIRE, RIGHT_V1_FAIL, RIGHT_80_FAIL, RIGHT_V1_FIRE, LEFT_FLIGHT_FAIL,
    RIGHT_FLIGHT_FAIL, LEFT_FLIGHT_FIRE, RIGHT_FLIGHT_FIRE, LEFT_CSD, RIGHT_CSD, LEFT_GEN, RIGHT_GEN, LEFT_HYD,
    RIGHT_HYD, DECOMP, RANDOM, ENGINE_1_TOGGLE_AREA, LEFT_FIRE_STRIP, RECT_COUNT = LEFT_FIRE_STRIP
};
constexpr uint32_t ENG1_TOGGLE = 0x10309, ENG2_TOGGLE = 0x1030A;
// Zero marks a case that expects no key event at all; sent() is never asked to count it.
constexpr uint32_t NO_EVENT = 0;
// The offset is 1, for example LEFT_80_FAIL 2 lights lamp 3; it holds only for the first ten
// rectangles, since RANDOM_LAMP sits at 12 while RANDOM is rectangle 18.
constexpr int LAMP_OF_RECT_OFFSET = LEFT_V1_FAIL_LAMP - LEFT_V1_FAIL;  // take-off and in-flight lamps

// Past the first draw, on the ground, standing, V1 140 knots. The first draw leaves the minute
// counter at 0, the bottle at 1, the coin at 0 and the RANDOM counter at 0; each update then steps
// them, so after n more updates the counter shows n modulo 59.
class RyxSimPanel : public GaugeTest {
protected:
    RyxSimPanel() : GaugeTest("ryxsimpanel") {}
    // The fmcv1 preset gives V1 140 before the first draw; minute 30 means an in-flight mode armed
    // at counter 30 acts at once, which the restore test uses.
    void prepare(host::Host& h) override {
        h.preset("fmcv1", 140);
        h.set_token(ON_GROUND, 1);
        h.set_token(CLOCK_MINUTE, 30);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(1);
    }
    void token(int32_t t, double v) { host().set_token(t, v); }
    // Only events for this id carrying value 0 are counted; events() counts every event regardless
    // of id or value.
    int sent(uint32_t id) {
        int n = 0;
        for (auto& k : host().key_events()) n += k.id == id && k.value == 0;
        return n;
    }
    int events() { return static_cast<int>(host().key_events().size()); }
    // Element 1, the face, is skipped; lamps come back in element order, so a single armed mode
    // compares equal to a one-element vector.
    std::vector<int> shown_lamps() {
        std::vector<int> lamps;
        for (int n = LEFT_V1_FAIL_LAMP; n <= ELEMENT_COUNT; ++n)
            if (shown(n)) lamps.push_back(n);
        return lamps;
    }
    // The take-off run: off the ground is not needed, only the speed.
    void accelerate_to(double knots) { token(INDICATED_AIRSPEED, knots); }
};

TEST_F(RyxSimPanel, BindsItsNamesInOrderWithEighteenLampsAndTwentyHandButtons) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"lsimfire", "rsimfire", "bottleagent", "simdump", "lgenreset",
                                               "rgenreset", "fmcv1", "lsimhydfail", "rsimhydfail", "simcsdl",
                                               "simcsdr"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{EMPTY, INDICATED_AIRSPEED, ON_GROUND, TICK, CLOCK_MINUTE, ENG1_FAILED, ENG2_FAILED}));
    EXPECT_EQ(host().module("ryxsimpanel").elements.size(), size_t(ELEMENT_COUNT));
    // ASSERT stops the test here so the loop below never asks for a rectangle the module does not
    // have.
    ASSERT_EQ(host().module("ryxsimpanel").rects.size(), size_t(RECT_COUNT));
    for (int r = 1; r <= RECT_COUNT; ++r) {
        EXPECT_EQ(host().rect("ryxsimpanel", r).cursor, gauge::CURSOR_HAND) << "rectangle " << r;
        EXPECT_EQ(host().rect("ryxsimpanel", r).mouse_flags, gauge::MOUSE_LEFTSINGLE) << "rectangle " << r;
    }
    EXPECT_TRUE(shown_lamps().empty());
    // Every lamp value is 0 and no event has been sent after the first draw, so nothing fires
    // merely because a gauge loaded.
    for (int n = LEFT_V1_FAIL_LAMP; n <= ELEMENT_COUNT; ++n) EXPECT_EQ(value(n), 0) << "lamp " << n;
    EXPECT_EQ(events(), 0);
}

// ---- Take-off modes -------------------------------------------------------------------------

struct TakeoffCase {
    const char* label;
    int rect;
    // A double, so the 0.5 case can show that on-ground must equal exactly 1 to arm.
    double on_ground;
    int32_t fmcv1;
    double airspeed;
    uint32_t event;      // the one failure toggle sent, or NO_EVENT
    const char* fire;    // the cell that burns, or nullptr
};

TEST_F(RyxSimPanel, TakeOffModesActAboveTheirSpeedAndArmOnlyOnTheGround) {
    // Triggers need a speed strictly above their threshold: 140.1 fires at V1 140 while 140 waits.
    // V1 0 fires at 5 knots, and V1 -1 read unsigned is never exceeded, even at 400.
    const TakeoffCase cases[] = {
        {"FAIL AT V1 waits at V1", LEFT_V1_FAIL, 1, 140, 140, NO_EVENT, nullptr},
        {"FAIL AT V1 fails engine 1 just above V1", LEFT_V1_FAIL, 1, 140, 140.1, ENG1_TOGGLE, nullptr},
        {"right FAIL AT V1 fails engine 2", RIGHT_V1_FAIL, 1, 140, 141, ENG2_TOGGLE, nullptr},
        {"FAIL AT 80 KNOTS waits at 80", LEFT_80_FAIL, 1, 140, 80, NO_EVENT, nullptr},
        {"FAIL AT 80 KNOTS fails engine 1 above 80", LEFT_80_FAIL, 1, 140, 80.5, ENG1_TOGGLE, nullptr},
        {"right FAIL AT 80 KNOTS fails engine 2", RIGHT_80_FAIL, 1, 140, 81, ENG2_TOGGLE, nullptr},
        {"FIRE AT V1 lights the left fire and fails nothing", LEFT_V1_FIRE, 1, 140, 141, NO_EVENT, "lsimfire"},
        {"right FIRE AT V1 lights the right fire", RIGHT_V1_FIRE, 1, 140, 141, NO_EVENT, "rsimfire"},
        {"FIRE AT V1 waits at V1", LEFT_V1_FIRE, 1, 140, 140, NO_EVENT, nullptr},
        {"V1 0 (no performance card) acts while taxiing", LEFT_V1_FAIL, 1, 0, 5, ENG1_TOGGLE, nullptr},
        {"V1 -1 read unsigned is never reached", LEFT_V1_FAIL, 1, -1, 400, NO_EVENT, nullptr},
        {"airborne: nothing arms", LEFT_80_FAIL, 0, 140, 200, NO_EVENT, nullptr},
        {"on ground not exactly 1: nothing arms", RIGHT_V1_FIRE, 0.5, 140, 200, NO_EVENT, nullptr},
    };
    for (const TakeoffCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        run(1);
        // V1 and on-ground are written and an update is run before the click, so the press sees
        // the case's ground state.
        cell("fmcv1") = c.fmcv1;
        token(ON_GROUND, c.on_ground);
        run(1);
        click(c.rect);
        run(1);
        EXPECT_EQ(shown(c.rect + LAMP_OF_RECT_OFFSET), c.on_ground == 1);
        accelerate_to(c.airspeed);
        // Four updates after the speed change; the host reads each toggle back by default, so at
        // most one event is sent and the failed token reads 1.
        run(4);
        EXPECT_EQ(events(), c.event == NO_EVENT ? 0 : 1);
        if (c.event != NO_EVENT) EXPECT_EQ(sent(c.event), 1);
        EXPECT_EQ(host().token(ENG1_FAILED), c.event == ENG1_TOGGLE ? 1 : 0);
        EXPECT_EQ(host().token(ENG2_FAILED), c.event == ENG2_TOGGLE ? 1 : 0);
        // Only the case's named fire cell may read 1; a FIRE mode sends no engine event.
        for (const char* fire : {"lsimfire", "rsimfire"})
            EXPECT_EQ(cell(fire), c.fire && std::string(c.fire) == fire ? 1 : 0) << fire;
    }
}

TEST_F(RyxSimPanel, ATakeOffModeArmsAloneAndASecondPressOrAPressInTheAirDisarmsIt) {
    // Pressing each take-off rectangle in turn replaces the previous mode, so exactly one lamp
    // shows each time.
    for (int r = LEFT_V1_FAIL; r <= RIGHT_V1_FIRE; ++r) {
        click(r);
        run(1);
        EXPECT_EQ(shown_lamps(), (std::vector<int>{r + LAMP_OF_RECT_OFFSET})) << "rectangle " << r;
    }
    click(RIGHT_V1_FIRE);
    run(1);
    EXPECT_TRUE(shown_lamps().empty());
    click(LEFT_80_FAIL);
    token(ON_GROUND, 0);
    run(1);
    // Armed on the ground, then pressed again after an update that reads airborne: the press
    // disarms it.
    click(LEFT_80_FAIL);
    run(1);
    EXPECT_TRUE(shown_lamps().empty());
}

// ---- Read-back of the engine-failure toggles --------------------------------------------------

struct ReadBackCase {
    const char* label;
    bool answered;
    int updates;
    int events;
    double failed;
};

// Answered, the host writes ENG1_FAILED after the first toggle and the gauge stops; unanswered,
// the token stays 0 and one toggle goes out on each of the six updates.
TEST_F(RyxSimPanel, AFailureToggleIsSentUntilTheSimulatorReadsItBack) {
    const ReadBackCase cases[] = {
        {"answered: one event, then silence", true, 6, 1, 1},
        {"unanswered: again at every update", false, 6, 6, 0},
    };
    for (const ReadBackCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        host().answer_key_events(c.answered);
        run(1);
        click(LEFT_V1_FAIL);
        accelerate_to(150);
        run(c.updates);
        EXPECT_EQ(sent(ENG1_TOGGLE), c.events);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(host().token(ENG1_FAILED), c.failed);
    }
}

struct RestoreCase {
    const char* label;
    int rect;
    double on_ground;
    double airspeed;
    uint32_t toggle;
    int32_t eng_failed_token;
};

TEST_F(RyxSimPanel, DisarmingAFailureThatActedRestoresTheEngineOnce) {
    // In flight the mode acts during the minute the counter showed at the press; 30 here.
    const RestoreCase cases[] = {
        {"FAIL AT V1", LEFT_V1_FAIL, 1, 150, ENG1_TOGGLE, ENG1_FAILED},
        {"right FAIL AT 80 KNOTS", RIGHT_80_FAIL, 1, 90, ENG2_TOGGLE, ENG2_FAILED},
        {"in-flight ENGINE FAIL", LEFT_FLIGHT_FAIL, 0, 250, ENG1_TOGGLE, ENG1_FAILED},
        {"right in-flight ENGINE FAIL", RIGHT_FLIGHT_FAIL, 0, 250, ENG2_TOGGLE, ENG2_FAILED},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        token(ON_GROUND, c.on_ground);
        // Thirty updates leave the counter at 30 for the press, matching minute 30 from prepare;
        // the take-off cases ignore the counter.
        run(30);
        click(c.rect);
        accelerate_to(c.airspeed);
        run(3);
        token(CLOCK_MINUTE, 31);  // past the minute: an in-flight failure stays while armed
        run(3);
        ASSERT_EQ(host().token(c.eng_failed_token), 1);
        ASSERT_EQ(sent(c.toggle), 1);
        // Disarming sends one restoring toggle, two in all, and because the host answers, the
        // failed token returns to 0.
        click(c.rect);
        run(4);
        EXPECT_EQ(sent(c.toggle), 2);
        EXPECT_EQ(events(), 2);
        EXPECT_EQ(host().token(c.eng_failed_token), 0);
    }
}

struct LowerLeftCase {
    const char* label;
    int armed;  // a take-off rectangle pressed first, or 0
    int events;
    double eng1_failed;
};

// The area sends its toggle during the click itself; the next update sends a restore, two events,
// unless a left take-off mode is armed.
TEST_F(RyxSimPanel, TheLowerLeftAreaFailsEngineOneOnlyUntilTheNextUpdateUnlessALeftModeIsArmed) {
    const LowerLeftCase cases[] = {
        {"no mode armed: the update restores it", 0, 2, 0},
        {"a right mode armed: the update restores it", RIGHT_V1_FAIL, 2, 0},
        {"LEFT FIRE AT V1 armed: it stays failed", LEFT_V1_FIRE, 1, 1},
        {"LEFT FAIL AT 80 KNOTS armed: it stays failed", LEFT_80_FAIL, 1, 1},
    };
    for (const LowerLeftCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        run(1);
        if (c.armed) click(c.armed);
        click(ENGINE_1_TOGGLE_AREA);
        EXPECT_EQ(sent(ENG1_TOGGLE), 1);
        run(4);
        EXPECT_EQ(sent(ENG1_TOGGLE), c.events);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(host().token(ENG1_FAILED), c.eng1_failed);
    }
}

// Truncation toward zero maps 0.9 and -0.9 to 0 (running), and 1.9, -1 and 1e300 to nonzero
// (failed); NaN counts as running and either infinity as failed. With no answers, a failed token
// draws one restore per update, two over two updates.
TEST_F(RyxSimPanel, EngineFailedTokensAreTruncatedTowardZeroWithNaNAsRunning) {
    // No mode armed and no answers: a token that reads failed draws a restore at every update.
    const struct {
        double token;
        int restores;
    } cases[] = {
        {0.9, 0}, {1.9, 2}, {-1.0, 2}, {-0.9, 0}, {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 2},
        {-std::numeric_limits<double>::infinity(), 2}, {1e300, 2},
    };
    host().answer_key_events(false);
    for (auto& c : cases) {
        // No reload between cases, so earlier events are cleared and each case's count starts at
        // zero.
        host().clear_key_events();
        token(ENG1_FAILED, c.token);
        token(ENG2_FAILED, c.token);
        run(2);
        EXPECT_EQ(sent(ENG1_TOGGLE), c.restores) << "token " << c.token;
        EXPECT_EQ(sent(ENG2_TOGGLE), c.restores) << "token " << c.token;
    }
}

// ---- In-flight modes ------------------------------------------------------------------------

struct MinuteCase {
    const char* label;
    int updates_before_press;  // the counter shows this modulo 59 at the press
    double minute;
    bool acts;
};

TEST_F(RyxSimPanel, AnInFlightModeActsAtTheMinuteTheCounterShowedAtThePress) {
    // The counter runs 0 to 58 because it is taken modulo 59, so 59 updates bring it back to 0 and
    // minute 59 can never match.
    const MinuteCase cases[] = {
        {"counter 12, minute 12", 12, 12, true},
        {"counter 12, minute 11", 12, 11, false},
        {"counter 12, minute 13", 12, 13, false},
        {"counter 0 right after the first draw", 0, 0, true},
        {"counter 58", 58, 58, true},
        {"59 updates: the counter is back at 0", 59, 0, true},
        {"minute 59 is never chosen", 59, 59, false},
        {"a NaN minute never matches", 0, std::nan(""), false},
    };
    for (const MinuteCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        token(ON_GROUND, 0);
        token(CLOCK_MINUTE, c.minute);
        run(c.updates_before_press);
        // The press records the counter shown at that moment; the lamp shows whether or not the
        // minute ever matches.
        click(LEFT_FLIGHT_FAIL);
        run(3);
        EXPECT_EQ(sent(ENG1_TOGGLE), c.acts ? 1 : 0);
        EXPECT_TRUE(shown(LEFT_FLIGHT_FAIL_LAMP));
    }
}

TEST_F(RyxSimPanel, ArmingAnotherInFlightModeReplacesTheModeAndItsMinute) {
    token(ON_GROUND, 0);
    run(12);
    click(LEFT_FLIGHT_FAIL);
    run(5);
    // Counter 12 went with the left failure, and five more updates bring it to 17 for this press.
    click(RIGHT_FLIGHT_FIRE);  // counter 17, bottle 2
    run(1);
    EXPECT_EQ(shown_lamps(), (std::vector<int>{RIGHT_FLIGHT_FIRE_LAMP}));
    // Minute 12 belonged to the replaced mode, so nothing happens.
    token(CLOCK_MINUTE, 12);
    run(2);
    EXPECT_EQ(events(), 0);
    EXPECT_EQ(cell("rsimfire"), 0);
    token(CLOCK_MINUTE, 17);
    run(2);
    EXPECT_EQ(events(), 0);
    EXPECT_EQ(cell("rsimfire"), 1);
    // Minute 18 no longer matches, yet the fire burns on until the bottle picked at the press is
    // discharged.
    token(CLOCK_MINUTE, 18);
    cell("bottleagent") = 1;
    run(2);
    EXPECT_EQ(cell("rsimfire"), 1) << "the wrong bottle";
    cell("bottleagent") = 2;
    run(1);
    EXPECT_EQ(cell("rsimfire"), 0);
}

// ---- Fires ----------------------------------------------------------------------------------

struct FireCase {
    const char* label;
    // The bottle flips at every update, so one update after the first draw gives 2 and two give 1,
    // as the comment states.
    int updates_before_press;  // the bottle is 1 after an even number, 2 after an odd one
    int32_t bottleagent;
    int32_t burning;
};

TEST_F(RyxSimPanel, AFireBurnsUntilTheBottlePickedAtThePressIsDischarged) {
    const FireCase cases[] = {
        {"bottle 2 picked, none discharged", 1, 0, 1},
        {"bottle 2 picked, bottle 1 discharged", 1, 1, 1},
        {"bottle 1 picked, bottle 1 discharged", 2, 1, 0},
        {"bottle 1 picked, bottle 2 discharged", 2, 2, 1},
        {"bottle 2 picked, bottle 2 discharged", 1, 2, 0},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        run(c.updates_before_press);
        click(LEFT_V1_FIRE);
        // 150 is above V1 140, so the armed left fire lights within two updates.
        accelerate_to(150);
        run(2);
        ASSERT_EQ(cell("lsimfire"), 1);
        cell("bottleagent") = c.bottleagent;
        run(2);
        EXPECT_EQ(cell("lsimfire"), c.burning);
    }
    // Still above V1, the fire relights once the discharged bottle reads otherwise.
    cell("bottleagent") = 0;
    run(1);
    EXPECT_EQ(cell("lsimfire"), 1);
}

struct StripCase {
    const char* label;
    int armed;  // rectangles pressed first
    int32_t burning;
};

TEST_F(RyxSimPanel, TheRightColumnStripLightsTheLeftFireUntilTheNextUpdateUnlessALeftFireModeIsArmed) {
    const StripCase cases[] = {
        {"no mode armed", 0, 0},
        {"a right fire mode armed", RIGHT_V1_FIRE, 0},
        {"a left engine failure armed", LEFT_V1_FAIL, 0},
        {"LEFT FIRE AT V1 armed", LEFT_V1_FIRE, 1},
        {"left in-flight fire armed", LEFT_FLIGHT_FIRE, 1},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        run(1);  // bottle 2, while the discharged bottle reads 0
        if (c.armed) click(c.armed);
        // The strip lights the left fire during the click; the following updates put it out unless
        // a left fire mode is armed.
        click(LEFT_FIRE_STRIP);
        EXPECT_EQ(cell("lsimfire"), 1);
        run(2);
        EXPECT_EQ(cell("lsimfire"), c.burning);
        EXPECT_EQ(cell("rsimfire"), 0);
    }
    // The final case left the fire burning under the armed in-flight left fire.
    click(LEFT_FIRE_STRIP);
    EXPECT_EQ(cell("lsimfire"), 0) << "a second press puts it out";
}

// ---- Miscellaneous failures -----------------------------------------------------------------

struct MiscCase {
    const char* label;
    int rect;
    int lamp;
    const char* cell;
    int32_t after_disarm;
};

// Shared by three tests, in the same order as RANDOM's counter 1 to 7; after_disarm is 1 only for
// the generators, whose trip stays.
const MiscCase MISC_CASES[] = {
    {"LEFT CSD", LEFT_CSD, LEFT_CSD_LAMP, "simcsdl", 0},
    {"RIGHT CSD", RIGHT_CSD, RIGHT_CSD_LAMP, "simcsdr", 0},
    {"LEFT GEN stays tripped", LEFT_GEN, LEFT_GEN_LAMP, "lgenreset", 1},
    {"RIGHT GEN stays tripped", RIGHT_GEN, RIGHT_GEN_LAMP, "rgenreset", 1},
    {"LEFT HYD", LEFT_HYD, LEFT_HYD_LAMP, "lsimhydfail", 0},
    {"RIGHT HYD", RIGHT_HYD, RIGHT_HYD_LAMP, "rsimhydfail", 0},
    {"DECOMPRESSION", DECOMP, DECOMP_LAMP, "simdump", 0},
};

TEST_F(RyxSimPanel, AMiscellaneousFailureActsAtTheCounterOfTheFirstUpdateAfterArmingUntilDisarmed) {
    for (const MiscCase& c : MISC_CASES) {
        SCOPED_TRACE(c.label);
        reload();
        run(9);
        click(c.rect);  // the next update, the tenth, samples counter 10
        token(CLOCK_MINUTE, 9);
        // Minute 9 is not the sampled counter 10, so the lamp shows while the cell stays 0.
        run(2);
        EXPECT_TRUE(shown(c.lamp));
        EXPECT_EQ(cell(c.cell), 0) << "minute 9";
        token(CLOCK_MINUTE, 10);
        run(1);
        EXPECT_EQ(cell(c.cell), 1) << "minute 10";
        token(CLOCK_MINUTE, 11);
        run(1);
        EXPECT_EQ(cell(c.cell), 1) << "acted, stays while armed";
        click(c.rect);
        run(1);
        EXPECT_FALSE(shown(c.lamp));
        EXPECT_EQ(cell(c.cell), c.after_disarm) << "disarmed";
        // Miscellaneous failures act only through their cells and send no key events.
        EXPECT_EQ(events(), 0);
    }
}

// No reload and nothing armed: each cell is forced to 1, and the next update writes 0 except for
// the generator cells, which keep 1.
TEST_F(RyxSimPanel, ADisarmedFailureReleasesItsCellAtEveryUpdateButNeverAGenerator) {
    for (const MiscCase& c : MISC_CASES) {
        cell(c.cell) = 1;
        run(1);
        EXPECT_EQ(cell(c.cell), c.after_disarm) << c.label;
    }
}

struct GeneratorCase {
    const char* label;
    int updates_before_press;  // the trip update's coin is 1 after an even number, 0 after an odd one
    int32_t after_reset;
};

// The coin flips each update; the trip happens at the update after the press, whose counter equals
// updates_before_press + 1, so the minute is set to match it.
TEST_F(RyxSimPanel, AGeneratorTrippedOnCoinOneIsTrippedAgainAtEveryUpdateWhileArmed) {
    const GeneratorCase cases[] = {
        {"coin 1: re-tripped after a reset", 0, 1},
        {"coin 0: a single trip, reset stays", 1, 0},
        {"coin 1 again two updates later", 2, 1},
    };
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        run(c.updates_before_press);
        click(RIGHT_GEN);
        token(CLOCK_MINUTE, c.updates_before_press + 1);
        run(1);
        ASSERT_EQ(cell("rgenreset"), 1);
        // Minute 40 is far from the counter, so any re-trip after the manual reset comes from the
        // coin latch and not from a minute match.
        token(CLOCK_MINUTE, 40);
        cell("rgenreset") = 0;
        run(2);
        EXPECT_EQ(cell("rgenreset"), c.after_reset);
        click(RIGHT_GEN);  // disarming drops the latch: a reset now stays
        run(1);
        cell("rgenreset") = 0;
        run(2);
        EXPECT_EQ(cell("rgenreset"), 0);
    }
}

// ---- RANDOM ---------------------------------------------------------------------------------

struct RandomCase {
    const char* label;
    int updates_before_press;  // the RANDOM counter runs 1..7 from the first update after the first draw
    const char* cell;          // the failure picked, seen once it acts; nullptr for none
};

TEST_F(RyxSimPanel, RandomArmsTheFailureOfTheCounterInSecretAndItsDisarmingClearsAllSeven) {
    const RandomCase cases[] = {
        {"pressed before any update: counter 0 picks nothing", 0, nullptr},
        {"counter 1: left CSD", 1, "simcsdl"},
        {"counter 2: right CSD", 2, "simcsdr"},
        {"counter 3: left GEN", 3, "lgenreset"},
        {"counter 4: right GEN", 4, "rgenreset"},
        {"counter 5: left hydraulic", 5, "lsimhydfail"},
        {"counter 6: right hydraulic", 6, "rsimhydfail"},
        {"counter 7: decompression", 7, "simdump"},
        {"counter back at 1 after 7", 8, "simcsdl"},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(c.label);
        reload();
        // These updates set RANDOM's counter, which steps 1 to 7 and wraps; zero updates leave it
        // at 0, which picks nothing.
        run(c.updates_before_press);
        click(RANDOM);
        // The pick is armed at the next update and its minute sampled at the one after.
        token(CLOCK_MINUTE, c.updates_before_press + 2);
        run(2);
        // Only RANDOM's lamp shows; the picked failure acts in secret without lighting its own
        // lamp.
        EXPECT_EQ(shown_lamps(), (std::vector<int>{RANDOM_LAMP}));
        for (const MiscCase& m : MISC_CASES) {
            bool picked = c.cell && std::string(c.cell) == m.cell;
            EXPECT_EQ(cell(m.cell), picked ? 1 : 0) << m.label;
        }
        click(RANDOM);
        run(1);
        EXPECT_TRUE(shown_lamps().empty());
        for (const MiscCase& m : MISC_CASES) {
            // Disarming RANDOM clears all seven cells except a picked generator, which stays
            // tripped like a generator disarmed by hand.
            bool kept = c.cell && std::string(c.cell) == m.cell && m.after_disarm == 1;
            EXPECT_EQ(cell(m.cell), kept ? 1 : 0) << m.label << " after RANDOM off";
        }
    }
    // After the table, a failure armed by hand shows its own lamp until RANDOM is pressed.
    click(LEFT_HYD);
    run(1);
    EXPECT_EQ(shown_lamps(), (std::vector<int>{LEFT_HYD_LAMP}));
    click(RANDOM);
    run(1);
    EXPECT_EQ(shown_lamps(), (std::vector<int>{RANDOM_LAMP})) << "a failure armed by hand is hidden too";
    click(RANDOM);
    run(1);
    EXPECT_TRUE(shown_lamps().empty()) << "and disarmed with RANDOM";
}

}  // namespace
