// The attitude director indicator: the sphere's erection, toppling and self-test, the command bars
// with their slewing and the take-off and go-around hand-over, the rising runway, the glideslope and
// fast/slow pointers, the flags, the DH lamp, the lighting, and values that no token may break.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

// Module name of the gauge under test. The fixture loads it through it, and the hold and release
// calls address the test button with it.
constexpr const char* ADI = "ryxadisteam";

// Element numbers in the chain (the face is 1).
enum {
    // Numbering starts at 2 because the face is element 1, and each name after this takes the next
    // number. GLASS therefore comes out at 20, the element count the row test expects.
    LOCALIZER_TAP = 2, GLIDESLOPE_TAP, SPHERE, BANK_POINTER, BARS, ATT_FLAG, FD_FLAG, RUNWAY, MASK, LIT_FACE,
    FAST_SLOW, SPEED_FLAG, RUNWAY_FLAG, GS_POINTER, GS_FLAG, BEZEL, DH_LAMP, BALL, GLASS,
};
// A sprite's and a slider's sources: x, y (and the sprite's angle).
enum { X = 1, Y = 2, ANGLE = 3 };
// Click-area number of the self-test button. click, hold, release and the click-map check all use
// it.
constexpr int TEST_BUTTON = 1;

// Station codes of NAV 1: bit 7 a localizer, bit 6 its glideslope.
constexpr double NO_STATION = 0, LOCALIZER_ONLY = 128, ILS = 192;

// Powered and lit, airborne, level, at tick 1000; one frame run, so that the first draw is done.
class RyxAdi : public GaugeTest {
protected:
    // Hands the gauge name to GaugeTest, which loads that module.
    RyxAdi() : GaugeTest(ADI) {}
    // The state the gauge starts from. start_on_ground changes on_ground_ and start_bank_ and then
    // reloads, so these two fields decide how the next load begins.
    void prepare(host::Host& h) override {
        // Only the "leftlights" lighting cell is powered here. The lighting test shows the backlit
        // parts follow that cell.
        power_panel(h, {"emergac", "leftlights"});
        // The self-test tests count their twelve ticks from this starting tick.
        h.set_tick(1000);
        // The sphere depends on this token at start. Airborne, it shows the attitude at once. On
        // the ground, it starts at 90 degrees nose-up and erects a degree an update.
        h.set_token(simvar::ON_GROUND, on_ground_ ? 1 : 0);
        // Starting bank. The test with a bank of 357 sets it through start_on_ground.
        h.set_token(simvar::BANK_ATTITUDE, start_bank_);
    }
    // Every test begins after one frame has run, so the elements already hold drawn values when a
    // test reads them.
    void SetUp() override {
        GaugeTest::SetUp();
        run(1);
    }
    // Takes effect only through the reload, because prepare reads the two fields.
    void start_on_ground(double bank = 0) {
        on_ground_ = true;
        start_bank_ = bank;
        reload();
    }
    // Writes a token on the host. The gauge sees it at the next run.
    void set(int32_t token, double v) { host().set_token(token, v); }
    // A radio altitude that the gauge takes for exactly `feet` whole feet.
    static double metres_for(int feet) { return (feet + 8.5) / 3.28084; }
    // The bit taps run after the pre-update: the station reaches the logic one frame later.
    void tune(double station_code) {
        set(simvar::NAV1_STATION_CODE, station_code);
        // This frame counts toward the gauge's state. In the localizer test the runway still sits
        // at 67 through tune(NO_STATION)'s frame, and only the frame after it brings the runway to
        // 57.
        run(1);
    }
    // The sign is reversed from the token: a pitch token of -7.5 reads 7.5 here, nose-up positive.
    double sphere_pitch() { return value(SPHERE, Y); }
    double sphere_bank() { return value(SPHERE, ANGLE); }
    // When the bars are locked, they show the command minus the attitude. A command pitch of -8
    // with a pitch of -3.5 gives -4.5, and a command bank of 20 with a bank of 4.5 gives 15.5.
    double bars_pitch() { return value(BARS, Y); }
    double bars_bank() { return value(BARS, ANGLE); }

    // Read by prepare on each load; SetUp's first load is airborne.
    bool on_ground_ = false;
    double start_bank_ = 0;
};

// ---- What the gauge is ---------------------------------------------------------------------------

TEST_F(RyxAdi, BindsElevenNamesLooksUpItsTokensAndHasOneHeldTestButton) {
    std::vector<std::string> names;
    // Comparing the vectors checks the bound names, their order and their count of eleven all at
    // once.
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"emergac", "test", "dhlight", "dim", "takeoff", "toload", "leftlights",
                                               "goaroundp", "gapload", "gabload", "goaroundb"}));
    using namespace simvar;
    // These are the tokens the gauge must look up.
    std::set<int32_t> tokens = {INDICATED_AIRSPEED, AUTOPILOT_SELECTED_AIRSPEED, ON_GROUND, TICK, PITCH_ATTITUDE,
                                BANK_ATTITUDE, FLIGHT_DIRECTOR_ON, FLIGHT_DIRECTOR_BANK, UNKNOWN_80,
                                FLIGHT_DIRECTOR_PITCH, UNKNOWN_78, ATTITUDE_INDICATOR_FAILED, PITOT_HEAT,
                                RADIO_ALTITUDE, LOCALIZER_DEVIATION, EMPTY, GLIDESLOPE_DEVIATION,
                                GLIDESLOPE_RECEIVED, ELECTRICAL_SUPPLY, NAV1_STATION_CODE, INCLINOMETER_BALL};
    std::set<int32_t> looked_up = host().tokens_looked_up();
    // Counting in a std::set gives 0 or 1, so this checks that each token was looked up, not how
    // many times.
    for (int32_t t : tokens) EXPECT_EQ(looked_up.count(t), 1u) << "token " << t;
    // The button repeats while held. The held self-test relies on this, because every repeat
    // restarts its twelve ticks.
    expect_click_map({{TEST_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE_REPEAT}});
}

TEST_F(RyxAdi, HasTwentyElementsInTheirRows) {
    // That is the face plus elements 2 through 20.
    EXPECT_EQ(host().module(ADI).elements.size(), 20u);
    struct Row {
        const char* place;
        int number;
    } rows[] = {{"localizer_tap", LOCALIZER_TAP}, {"glideslope_tap", GLIDESLOPE_TAP}, {"sphere", SPHERE},
                {"bank_pointer", BANK_POINTER},   {"command_bars", BARS},           {"att_flag", ATT_FLAG},
                {"fd_flag", FD_FLAG},             {"rising_runway", RUNWAY},        {"mask", MASK},
                {"lit_face", LIT_FACE},           {"fast_slow_pointer", FAST_SLOW}, {"speed_flag", SPEED_FLAG},
                {"runway_flag", RUNWAY_FLAG},     {"glideslope_pointer", GS_POINTER}, {"gs_flag", GS_FLAG},
                {"bezel", BEZEL},                 {"dh_lamp", DH_LAMP},             {"inclinometer_ball", BALL},
                {"inclinometer_glass", GLASS}};
    // The table lists the 19 numbered places; the face is not named here.
    for (const Row& r : rows) EXPECT_EQ(number(r.place), r.number) << r.place;
}

// ---- The sphere --------------------------------------------------------------------------------

TEST_F(RyxAdi, AirborneAtStartTheSphereShowsTheAttitudeAtOnce) {
    set(simvar::PITCH_ATTITUDE, -7.5);
    set(simvar::BANK_ATTITUDE, 20.25);
    run(1);
    EXPECT_EQ(sphere_pitch(), 7.5) << "nose-up positive, untruncated";
    EXPECT_EQ(sphere_bank(), 20.25);
    EXPECT_EQ(value(BANK_POINTER), 20.25);
    // Each flag moves one position an update and stops at 18.
    run(18);
    EXPECT_EQ(value(ATT_FLAG), 18) << "out of view";
}

// On the ground at start the sphere lies at 90 degrees nose-up, wings level, and each axis erects a
// degree per update: the pitch locks within (-1, +2) of the aircraft's, the bank within 2.
TEST_F(RyxAdi, OnTheGroundTheSphereErectsADegreeAnUpdateAndLocksEachAxis) {
    // Starts at 90 degrees nose-up with the wings level, the aircraft at pitch -5 (nose-down) and
    // bank 10.
    start_on_ground();
    set(simvar::PITCH_ATTITUDE, -5);
    set(simvar::BANK_ATTITUDE, 10);
    struct Step {
        int frames;
        double pitch, bank, att_flag;
        const char* what;
    } steps[] = {
        {1, 89, 1, 0, "one degree each; the ATT flag in view"},
        {7, 82, 8, 0, "bank 8: not yet within 2 of 10"},
        {1, 81, 10, 0, "bank 9 locks and follows the aircraft"},
        {74, 7, 10, 0, "pitch 7: not yet below 5 + 2"},
        {1, 5, 10, 1, "pitch 6 locks and follows exactly; the flag starts out"},
        {17, 5, 10, 18, "the flag out of view"},
    };
    // The steps add up. After 9 frames the sphere bank has reached 9, which is within 2 of 10, so
    // it locks. Pitch 90 - 9 = 81, and 74 frames later it is 7, which is not below 5 + 2. The next
    // update gives 6 and locks onto 5.
    for (const Step& s : steps) {
        run(s.frames);
        EXPECT_EQ(sphere_pitch(), s.pitch) << s.what;
        EXPECT_EQ(sphere_bank(), s.bank) << s.what;
        EXPECT_EQ(value(ATT_FLAG), s.att_flag) << s.what;
    }
    set(simvar::PITCH_ATTITUDE, -2.75);
    // Once locked, the sphere follows fractions as they come, not a degree a step.
    run(1);
    EXPECT_EQ(sphere_pitch(), 2.75) << "locked: the live pitch";
}

TEST_F(RyxAdi, ABankAbove355LocksAtOnce) {
    // The sphere starts wings level. A bank of 357 is far from 0 by plain difference, yet as a
    // bank above 355 it locks on the first update.
    start_on_ground(357);
    run(1);
    EXPECT_EQ(sphere_bank(), 357);
    EXPECT_EQ(value(BANK_POINTER), 357);
}

TEST_F(RyxAdi, UnpoweredTheSphereToppleNoseUpItsBankKept) {
    struct Case {
        double bank;
        double after_1, after_3;
        const char* what;
    } cases[] = {
        {30, 30, 30, "a bank between 0 and 360 stays"},
        {0, 1, 1, "0 rises to 1"},
        {-5, -4, -2, "below 0 it rises a degree an update"},
        {360, 0, 1, "360 becomes 0, then 1"},
    };
    // A reload before each case keeps the previous case's sphere from carrying over.
    for (const Case& c : cases) {
        reload();
        set(simvar::PITCH_ATTITUDE, -10);
        set(simvar::BANK_ATTITUDE, c.bank);
        run(1);
        EXPECT_EQ(sphere_pitch(), 10) << c.what;
        // Cutting power starts the toppling: the pitch rises a degree an update from 10.
        cell("emergac") = 0;
        run(1);
        EXPECT_EQ(sphere_pitch(), 11) << c.what;
        EXPECT_EQ(sphere_bank(), c.after_1) << c.what;
        run(2);
        EXPECT_EQ(sphere_bank(), c.after_3) << c.what;
        // 11 + 100 would pass 90, so this shows the climb stops at 90.
        run(100);
        EXPECT_EQ(sphere_pitch(), 90) << c.what << ": stops at 90";
        // 0 is the ATT flag's in-view end, the opposite of the 18 it reaches while valid.
        EXPECT_EQ(value(ATT_FLAG), 0) << c.what;
    }
}

TEST_F(RyxAdi, AFailedAttitudeIndicatorTopplesTheSphereLikePowerLoss) {
    set(simvar::ATTITUDE_INDICATOR_FAILED, 1);
    // The sphere pitch is 5 after five updates, one a degree from 0, as if unpowered. The FD flag
    // has also moved five steps.
    run(5);
    EXPECT_EQ(sphere_pitch(), 5);
    EXPECT_EQ(value(FD_FLAG), 5);
    set(simvar::ATTITUDE_INDICATOR_FAILED, 0);
    run(1);
    // Valid again, it erects back a degree an update: 5 becomes 4.
    EXPECT_EQ(sphere_pitch(), 4) << "erecting back";
}

// The self-test climbs the sphere to 10 degrees nose-up and banks it to -20 (a positive bank jumps
// to -1 first); it ends when the tick equals the press's tick plus 12, then the sphere erects back.
TEST_F(RyxAdi, SelfTestRunsTwelveTicksAfterThePress) {
    set(simvar::BANK_ATTITUDE, 5);
    run(1);
    click(TEST_BUTTON);  // reads tick 1001, the last update's
    struct Step {
        int frames;
        double pitch, bank;
        const char* what;
    } steps[] = {
        {1, 1, -2, "a positive bank jumps to -1, then steps"},
        {9, 10, -11, "up to 10 degrees"},
        {1, 10, -12, "held at 10"},
        {1, 9, -11, "tick 1013: over, erecting back"},
        {8, 0, -3, "the pitch locks at 1, within (-1, +2) of 0"},
        {6, 0, 3, "bank 3: not within 2 of 5"},
        {1, 0, 5, "bank 4 locks"},
    };
    // Traced: the bank 5 jumps to -1 and steps to -2, then 9 more frames bring the pitch to 10 and
    // the bank to -11. Erecting back, the pitch locks at 0 once it reaches 1, and the bank rises
    // to 3, which is still 2 from 5, so one more update is needed to lock at 4.
    for (const Step& s : steps) {
        run(s.frames);
        EXPECT_EQ(sphere_pitch(), s.pitch) << s.what;
        EXPECT_EQ(sphere_bank(), s.bank) << s.what;
    }
    EXPECT_EQ(value(BANK_POINTER), 5);
}

TEST_F(RyxAdi, SelfTestHeldEndsTwelveTicksAfterTheLastRepeat) {
    // Held with the repeat mode, every frame re-presses the button and moves the end of the test.
    host().hold(ADI, TEST_BUTTON);
    run(20);  // the last repeat, at the start of the frame of tick 1020, reads the tick of the update before
    host().release(ADI, TEST_BUTTON);
    ASSERT_EQ(sphere_pitch(), 10);
    int frames = 0;
    // The 100-frame cap keeps the loop finite if the pitch never leaves 10.
    while (sphere_pitch() == 10 && frames < 100) {
        run(1);
        ++frames;
    }
    // The release leaves the sphere at 10 for 11 more frames.
    EXPECT_EQ(frames, 11);
    // tick() is one ahead of the tick the last update read: 1019 + 12 = 1031.
    EXPECT_EQ(host().tick() - 1, 1019 + 12) << "the update of tick 1031 erects back";
}

TEST_F(RyxAdi, BankPointerLaysTheSpheresBankOntoOneTurn) {
    struct Case {
        double bank, pointer;
    } cases[] = {{0, 0}, {90, 90}, {359.5, 359.5}, {360, 0}, {400, 40}, {-20, 340}, {std::nan(""), 0}};
    // No reload between cases: airborne, each new bank reaches the pointer in one update. 400
    // wraps to 40, -20 to 340, and NaN gives 0.
    for (const Case& c : cases) {
        set(simvar::BANK_ATTITUDE, c.bank);
        run(1);
        EXPECT_EQ(value(BANK_POINTER), c.pointer) << "bank " << c.bank;
    }
}

// ---- Fast/slow ---------------------------------------------------------------------------------

TEST_F(RyxAdi, FastSlowFollowsTheSpeedErrorAKnotAnUpdateWithinTenAndParksAt15) {
    set(simvar::AUTOPILOT_SELECTED_AIRSPEED, 250);
    struct Step {
        double airspeed;
        int frames;
        double pointer, flag;
        const char* what;
    } steps[] = {
        {275, 5, 15, 0, "parked at 15 it does not move toward 25 fast; the flag in view"},
        {250, 5, 10, 1, "down a knot an update from 15; at 10 the flag starts out"},
        {250, 10, 0, 11, "on speed"},
        {275, 9, 9, 18, "25 fast: up a knot an update"},
        {275, 5, 10, 18, "stops at 10"},
        {225, 30, -10, 18, "25 slow: stops at -10"},
        {250.9, 10, 0, 18, "the error truncated: 0.9 is 0"},
    };
    // The airspeed changes each step while the frames add up. The pointer moves a knot an update
    // toward the truncated speed error and stays between -10 and 10 while valid. The speed flag
    // moves out one position an update only once the pointer is within 10.
    for (const Step& s : steps) {
        set(simvar::INDICATED_AIRSPEED, s.airspeed);
        run(s.frames);
        EXPECT_EQ(value(FAST_SLOW, Y), s.pointer) << s.what;
        EXPECT_EQ(value(SPEED_FLAG), s.flag) << s.what;
    }
    cell("emergac") = 0;
    // Unpowered, the pointer climbs from 0 to park at 15. After 14 frames it is at 14, and the
    // flag has come back only 4 steps, from 18 to 14, because it began moving in when the pointer
    // passed 10.
    run(14);
    EXPECT_EQ(value(FAST_SLOW, Y), 14);
    EXPECT_EQ(value(SPEED_FLAG), 14) << "coming into view from 11 kt";
    // One frame reaches 15 and the flag keeps coming in: 14 - 5 = 9.
    run(5);
    EXPECT_EQ(value(FAST_SLOW, Y), 15) << "invalid: parked at 15";
    EXPECT_EQ(value(SPEED_FLAG), 9);
}

// ---- Command bars -----------------------------------------------------------------------------

TEST_F(RyxAdi, BarsSinkWhileOffThenSlewAUnitAnUpdateAndLockWithinTwo) {
    set(simvar::FLIGHT_DIRECTOR_PITCH, -8);
    set(simvar::FLIGHT_DIRECTOR_BANK, 20);
    // The director is off, so the pitch bar sinks a unit an update and stops at -33.
    run(40);
    EXPECT_EQ(bars_pitch(), -33) << "off: down to -33";
    EXPECT_EQ(bars_bank(), 1) << "off: the bank bar held as the toppling bank is, 0 rising to 1";
    set(simvar::FLIGHT_DIRECTOR_ON, 1);
    struct Step {
        int frames;
        double pitch, bank;
        const char* what;
    } steps[] = {
        {1, -32, 2, "slewing"},
        {16, -16, 18, "bank 18: not within 2 of 20"},
        {1, -15, 20, "bank 19 locks onto the command"},
        {5, -10, 20, "pitch -10: not within 2 of -8"},
        {1, -8, 20, "pitch -9 locks"},
    };
    // Traced: the bank bar goes from 1 up a unit an update and reaches 18 after 17 frames, which
    // is still 2 from 20. At 19 it locks. The pitch goes from -33 to -15 in 18 frames, to -10 in 5
    // more, and locks on reaching -9.
    for (const Step& s : steps) {
        run(s.frames);
        EXPECT_EQ(bars_pitch(), s.pitch) << s.what;
        EXPECT_EQ(bars_bank(), s.bank) << s.what;
    }
    set(simvar::PITCH_ATTITUDE, -3.5);
    set(simvar::BANK_ATTITUDE, 4.5);
    run(1);
    EXPECT_EQ(bars_pitch(), -4.5) << "locked: the error as it is";
    EXPECT_EQ(bars_bank(), 15.5);
    EXPECT_EQ(value(FD_FLAG), 0);
}

// Off for an update, the bars slew when the director comes on; a bank error above 355 locks at once.
TEST_F(RyxAdi, BarsLockAtOnceOnABankErrorAbove355) {
    struct Case {
        double command, shown;
    } cases[] = {{358, 358}, {355.5, 355.5}, {355, 2}, {354, 2}};
    for (const Case& c : cases) {
        // Each case starts from a fresh load with one frame of the director off, so the bank bar
        // starts from the same place.
        reload();
        run(1);
        set(simvar::FLIGHT_DIRECTOR_ON, 1);
        set(simvar::FLIGHT_DIRECTOR_BANK, c.command);
        run(1);
        // 355.5 and 358 lock at once. 355 is not above 355, so it takes one step like 354 and
        // shows 2.
        EXPECT_EQ(bars_bank(), c.shown) << "command " << c.command;
    }
}

// The bars run only while the director is on and the ADI valid; off or invalid, they sink and the
// bank bar stays where it was.
TEST_F(RyxAdi, BarsNeedTheDirectorOnAndAValidAdi) {
    struct Case {
        double fd_on;
        int32_t emergac;
        double failed;
        bool driven;
        const char* what;
    } cases[] = {
        {1, 1, 0, true, "on and valid"},
        {0, 1, 0, false, "off"},
        {2, 1, 0, false, "the director on only at 1"},
        {1, 0, 0, false, "unpowered"},
        {1, 1, 1, false, "attitude indicator failed"},
    };
    for (const Case& c : cases) {
        // Fresh load per case. After 30 frames a driven bar has locked on -1 and 10, and an
        // undriven pitch bar has sunk to -30.
        reload();
        set(simvar::FLIGHT_DIRECTOR_BANK, 10);
        set(simvar::FLIGHT_DIRECTOR_PITCH, -1);
        set(simvar::FLIGHT_DIRECTOR_ON, c.fd_on);
        set(simvar::ATTITUDE_INDICATOR_FAILED, c.failed);
        cell("emergac") = c.emergac;
        run(30);
        // A director value of 2 counts as off, just as 0 does.
        EXPECT_EQ(bars_pitch(), c.driven ? -1 : -30) << c.what;
        EXPECT_EQ(bars_bank(), c.driven ? 10 : 1) << c.what;
    }
}

// Take-off with the load pending: the pitch bar steps to within 2 of 12 degrees nose-up, then the
// load is cleared and the bar holds the take-off attitude exactly; the bank bar is level.
TEST_F(RyxAdi, TakeOffCapturesThePitchBarAndClearsTheLoad) {
    run(3);
    // Three frames off leave the bar at -3, so the capture below starts from a known place.
    ASSERT_EQ(bars_pitch(), -3);
    set(simvar::FLIGHT_DIRECTOR_ON, 1);
    set(simvar::FLIGHT_DIRECTOR_BANK, 30);
    cell("takeoff") = 1;
    cell("toload") = 1;
    // Seven steps of one bring the pitch bar from -3 to -10. Take-off holds the bank bar at 0
    // whatever the director bank is.
    run(7);
    EXPECT_EQ(bars_pitch(), -10);
    EXPECT_EQ(bars_bank(), 0);
    EXPECT_EQ(cell("toload"), 1) << "-10 is not within 2 of -12";
    // The bar reaches -11, within 2 of -12, so the gauge captures it and clears the load.
    run(1);
    EXPECT_EQ(cell("toload"), 0);
    EXPECT_EQ(bars_pitch(), -12) << "captured: the bar takes the take-off attitude in the same update";
    set(simvar::PITCH_ATTITUDE, -5.5);
    // The bar now shows the take-off attitude minus the pitch: -12 - (-5.5) = -6.5.
    run(1);
    EXPECT_EQ(bars_pitch(), -6.5) << "the error to 12 degrees nose-up";
    EXPECT_EQ(bars_bank(), 0);
}

// With the go-around load pending the bar keeps stepping about the target: the load is not the
// gauge's to clear until the mode ends.
TEST_F(RyxAdi, GoAroundWithItsLoadKeepsSteppingUntilTheModeEnds) {
    set(simvar::FLIGHT_DIRECTOR_ON, 1);
    set(simvar::PITCH_ATTITUDE, 0.5);
    cell("goaroundp") = 1;
    cell("gapload") = 1;
    // With the load still set, the bar never captures. It keeps stepping by one about the target.
    run(20);
    EXPECT_EQ(bars_pitch(), -13) << "each update up to -12 and back to -13 about -12.5";
    EXPECT_EQ(cell("gapload"), 1);
    cell("goaroundp") = 0;
    // With the mode back at 0, the next update clears the go-around load.
    run(1);
    EXPECT_EQ(cell("gapload"), 0);
}

TEST_F(RyxAdi, EachLoadIsClearedWhileItsModeIsOff) {
    struct Case {
        const char* mode;
        const char* load;
        int32_t mode_value;
        int32_t load_after;
    } cases[] = {
        {"takeoff", "toload", 0, 0},      {"takeoff", "toload", 1, 1},      {"takeoff", "toload", 2, 1},
        {"goaroundp", "gapload", 0, 0},   {"goaroundp", "gapload", 1, 1},   {"goaroundb", "gabload", 0, 0},
        {"goaroundb", "gabload", 1, 1},
    };
    // Only a mode at exactly 0 clears its load. A take-off value of 2 keeps it. The cleared case
    // also runs unpowered.
    for (const Case& c : cases) {
        reload();
        cell("emergac") = 0;  // cleared unpowered too
        cell(c.mode) = c.mode_value;
        cell(c.load) = 1;
        run(1);
        EXPECT_EQ(cell(c.load), c.load_after) << c.mode << " " << c.mode_value;
    }
}

// ---- Rising runway -----------------------------------------------------------------------------

TEST_F(RyxAdi, RisingRunwayParksAt240AndSlewsTenFeetAnUpdateOntoTheRadioHeight) {
    set(simvar::RADIO_ALTITUDE, metres_for(100));
    // No localizer: three steps of ten take the runway from 210 up to its park at 240.
    run(3);
    EXPECT_EQ(value(RUNWAY, Y), 240) << "no localizer: parked up from 210";
    tune(LOCALIZER_ONLY);
    struct Step {
        int feet, frames;
        double height;
        const char* what;
    } steps[] = {
        {100, 1, 230, "slewing down"},
        {100, 11, 120, "not yet within 12"},
        {100, 1, 100, "110 locks onto the radio height"},
        {150, 1, 150, "locked: follows"},
        {230, 1, 200, "shown up to 200"},
        {0, 1, -8, "0 m is -8 ft"},
    };
    // The steps add up. From 240 the runway steps down ten an update and reaches 120, which is 20
    // from 100. The next step, 110, is within 12, so it locks onto 100 in that same update. Above
    // 200 it is shown at 200.
    for (const Step& s : steps) {
        set(simvar::RADIO_ALTITUDE, metres_for(s.feet));
        // An exact 0 m is set because metres_for(0) is not zero; 0 m reads as -8 ft.
        if (s.feet == 0) set(simvar::RADIO_ALTITUDE, 0);
        run(s.frames);
        EXPECT_EQ(value(RUNWAY, Y), s.height) << s.what;
    }
    tune(NO_STATION);
    // Lost, the runway steps back up to its 240 park.
    run(30);
    EXPECT_EQ(value(RUNWAY, Y), 240) << "lost: back up to 240";
}

TEST_F(RyxAdi, RisingRunwaySlewsOntoTheLocalizerAndKeepsItsPlaceOnAnExactZero) {
    set(simvar::LOCALIZER_DEVIATION, -47.6);
    tune(LOCALIZER_ONLY);
    struct Step {
        double deviation;
        int frames;
        double sideways;
        const char* what;
    } steps[] = {
        {-47.6, 1, -10, "ten units an update"},
        {-47.6, 2, -30, "-30 is not within 12"},
        {-47.6, 1, -47, "-40 locks; the deviation truncated"},
        {80.2, 1, 80, "locked: follows"},
        {0.0, 3, 80, "exactly 0 keeps the last place"},
        {-0.4, 1, 0, "-0.4 truncates to 0"},
    };
    // Ten units an update from 0: -10, then -30, which is not within 12 of -47. At -40 it locks
    // and shows the deviation truncated. An exact 0.0 leaves the last place, while -0.4 truncates
    // to 0 and is taken.
    for (const Step& s : steps) {
        set(simvar::LOCALIZER_DEVIATION, s.deviation);
        run(s.frames);
        EXPECT_EQ(value(RUNWAY, X), s.sideways) << s.what;
    }
    set(simvar::LOCALIZER_DEVIATION, 67);
    // Locked on 67 before the station goes.
    run(1);
    tune(NO_STATION);
    struct Back {
        int frames;
        double sideways;
    } back[] = {{1, 57}, {4, 17}, {1, 0}};
    // From 67 the runway steps down by ten: 57, then 17 after four more updates. A step of ten
    // from 17 would leave 7, within 11, so it shows 0.
    for (const Back& b : back) {
        run(b.frames);
        EXPECT_EQ(value(RUNWAY, X), b.sideways) << "lost: back to 0 by ten, 0 from 11 down";
    }
}

TEST_F(RyxAdi, RunwayFlagSlidesOutWhileValidAndInWhileInvalid) {
    // While valid the runway flag slides out to 18. Unpowered, it slides in a step an update: 18 -
    // 5 = 13, then down to 0.
    run(20);
    EXPECT_EQ(value(RUNWAY_FLAG, Y), 18);
    cell("emergac") = 0;
    run(5);
    EXPECT_EQ(value(RUNWAY_FLAG, Y), 13);
    run(20);
    EXPECT_EQ(value(RUNWAY_FLAG, Y), 0);
}

// ---- Glideslope --------------------------------------------------------------------------------

TEST_F(RyxAdi, GlideslopePointerParksAtMinus160AndSlewsOntoTheSignal) {
    set(simvar::GLIDESLOPE_DEVIATION, 40.7);
    set(simvar::GLIDESLOPE_RECEIVED, 1);
    // No station: the glideslope pointer runs down to its park at -160.
    run(15);
    EXPECT_EQ(value(GS_POINTER, Y), -150);
    run(1);
    EXPECT_EQ(value(GS_POINTER, Y), -160) << "parked";
    tune(ILS);
    struct Step {
        double deviation, received;
        int frames;
        double pointer;
        const char* what;
    } steps[] = {
        {40.7, 1, 1, -150, "slewing up"},
        {40.7, 1, 17, 20, "20 is not within 12"},
        {40.7, 1, 1, 30, "30 locks"},
        {40.7, 1, 1, 40, "then follows the deviation, truncated"},
        {0.0, 1, 1, 40, "exactly 0 keeps it"},
        {-200, 1, 1, -160, "held at -160 below"},
        {100, 0, 1, 90, "signal lost: down ten an update"},
    };
    // From -160 it slews up ten an update and reaches 20, which is 20 from the truncated 40. At 30
    // it locks; unlike the rising runway, that update still shows 30, and the deviation appears
    // only on the next. An exact 0.0 keeps 40, and -200 is held at -160.
    for (const Step& s : steps) {
        set(simvar::GLIDESLOPE_DEVIATION, s.deviation);
        set(simvar::GLIDESLOPE_RECEIVED, s.received);
        run(s.frames);
        EXPECT_EQ(value(GS_POINTER, Y), s.pointer) << s.what;
    }
}

TEST_F(RyxAdi, GsFlagShowsWithoutTheGlideslopeOnALocalizerOrWhileInvalid) {
    struct Case {
        double station, received;
        int32_t emergac;
        double flag;
        const char* what;
    } cases[] = {
        {ILS, 1, 1, 0, "glideslope received"},
        {NO_STATION, 0, 1, 0, "no localizer: no flag"},
        {LOCALIZER_ONLY, 0, 1, 18, "a localizer without its glideslope"},
        {ILS, 0, 1, 18, "the glideslope bit without a signal"},
        {LOCALIZER_ONLY, 1, 1, 0, "the signal without the bit"},
        {ILS, 1, 0, 18, "invalid"},
    };
    for (const Case& c : cases) {
        // Fresh load each case. 20 frames take the flag to either end of its 0 to 18 travel.
        reload();
        set(simvar::GLIDESLOPE_RECEIVED, c.received);
        cell("emergac") = c.emergac;
        tune(c.station);
        run(20);
        // From the table, the flag follows the localizer bit and the received signal. The
        // glideslope bit (64) alone makes no difference between the rows.
        EXPECT_EQ(value(GS_FLAG), c.flag) << c.what;
    }
}

// ---- Flags, lamp and lights -----------------------------------------------------------------------

TEST_F(RyxAdi, FdFlagStepsOutWhileInvalidAndBack) {
    cell("emergac") = 0;
    // Invalid, the FD flag counts up a step an update to 10 and stops at 18. Powered again, it
    // comes back: 18 - 3 = 15.
    run(10);
    EXPECT_EQ(value(FD_FLAG), 10);
    run(10);
    EXPECT_EQ(value(FD_FLAG), 18);
    cell("emergac") = 1;
    run(3);
    EXPECT_EQ(value(FD_FLAG), 15);
}

TEST_F(RyxAdi, DhLampLightsOnRequestOrLampTestWhileValid) {
    struct Case {
        int32_t emergac, test, dhlight, dim;
        bool shown;
        double picture;
    } cases[] = {
        {1, 0, 0, 0, false, 0}, {1, 0, 1, 0, true, 0}, {1, 1, 0, 0, true, 0}, {1, 1, 1, 1, true, 1},
        {0, 1, 1, 0, false, 0}, {1, 0, 2, 0, false, 0}, {1, 0, 1, 2, true, 1}, {1, 0, 1, -1, true, 1},
    };
    // No reload: each row changes the four cells and one update shows the result. The lamp shows
    // only while powered, with test or dhlight at exactly 1. Any nonzero dim, including 2 and -1,
    // selects picture 1.
    for (const Case& c : cases) {
        cell("emergac") = c.emergac;
        cell("test") = c.test;
        cell("dhlight") = c.dhlight;
        cell("dim") = c.dim;
        run(1);
        std::string row = "emergac " + std::to_string(c.emergac) + " test " + std::to_string(c.test) + " dhlight " +
                          std::to_string(c.dhlight) + " dim " + std::to_string(c.dim);
        EXPECT_EQ(shown(DH_LAMP), c.shown) << row;
        EXPECT_TRUE(bright(DH_LAMP)) << row;
        EXPECT_EQ(value(DH_LAMP), c.picture) << row << ": within the two pictures";
    }
}

TEST_F(RyxAdi, MovingPartsAreBrightWhileLitAndTheSphereClearsBit31) {
    const int backlit[] = {SPHERE, BANK_POINTER, BARS, ATT_FLAG, FD_FLAG, RUNWAY, FAST_SLOW, SPEED_FLAG,
                           RUNWAY_FLAG, GS_POINTER, GS_FLAG};
    struct Case {
        double supply;
        int32_t lights;
        bool lit;
    } cases[] = {{28, 1, true}, {0, 1, false}, {28, 0, false}, {28, 2, false}, {std::nan(""), 1, false}};
    for (const Case& c : cases) {
        set(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("leftlights") = c.lights;
        // Set before every case so that clearing the bit is checked each time.
        element(SPHERE).image_flags |= gauge::IMAGE_HIGH_BIT;
        run(1);
        // The backlit parts are lit only with the "leftlights" cell at exactly 1 and a supply
        // above 0. Both 0 and NaN count as unlit.
        for (int e : backlit) EXPECT_EQ(bright(e), c.lit) << "element " << e << ", supply " << c.supply;
        EXPECT_EQ(shown(LIT_FACE), c.lit);
        EXPECT_TRUE(bright(LIT_FACE));
        EXPECT_EQ(element(SPHERE).image_flags & gauge::IMAGE_HIGH_BIT, 0u);
        EXPECT_FALSE(bright(BALL)) << "the ball is not lit";
    }
}

TEST_F(RyxAdi, BitTapsStayHiddenAndPrintTheirBitWithTwoDecimals) {
    struct Case {
        double code;
        const char* localizer;
        const char* glideslope;
    } cases[] = {{0, "0.00", "0.00"}, {128, "1.00", "0.00"}, {192, "1.00", "1.00"}, {64, "0.00", "1.00"},
                 {255, "1.00", "1.00"}};
    for (const Case& c : cases) {
        // The localizer tap prints bit 7 of the station code and the glideslope tap prints bit 6.
        // 255 sets both; 64 sets only the glideslope.
        tune(c.code);
        EXPECT_EQ(text(LOCALIZER_TAP), c.localizer) << c.code;
        EXPECT_EQ(text(GLIDESLOPE_TAP), c.glideslope) << c.code;
        EXPECT_FALSE(shown(LOCALIZER_TAP));
        EXPECT_FALSE(shown(GLIDESLOPE_TAP));
    }
}

TEST_F(RyxAdi, InclinometerBallPassesItsTokenThrough) {
    set(simvar::INCLINOMETER_BALL, -63.5);
    run(1);
    // The ball's X takes the token unchanged, fractions included.
    EXPECT_EQ(value(BALL, X), -63.5);
}

// ---- Values no token may break ----------------------------------------------------------------------

// Every token at NaN, infinities and huge values, the ILS tuned, the director on and the self-test
// run, with the ADI valid and then failed: the bank pointer keeps its one turn, the flags their 18
// positions, the fast/slow pointer its range and the lamp its two pictures.
TEST_F(RyxAdi, ExtremeTokensKeepEveryElementInItsRange) {
    // ON_GROUND, FLIGHT_DIRECTOR_ON and ATTITUDE_INDICATOR_FAILED are left out, so the director
    // stays on and the failure stays as each pass sets it.
    const int32_t tokens[] = {simvar::INDICATED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED, simvar::TICK,
                              simvar::PITCH_ATTITUDE, simvar::BANK_ATTITUDE, simvar::FLIGHT_DIRECTOR_BANK,
                              simvar::FLIGHT_DIRECTOR_PITCH, simvar::RADIO_ALTITUDE, simvar::LOCALIZER_DEVIATION,
                              simvar::GLIDESLOPE_DEVIATION, simvar::GLIDESLOPE_RECEIVED, simvar::ELECTRICAL_SUPPLY,
                              simvar::NAV1_STATION_CODE, simvar::INCLINOMETER_BALL};
    const double inf = std::numeric_limits<double>::infinity();
    // 3e9 and -3e9 lie outside the range of a 32-bit integer.
    const double extremes[] = {std::nan(""), inf, -inf, 1e300, -1e300, 3e9, -3e9};
    for (double failed : {0.0, 1.0})
        for (double x : extremes) {
            reload();
            cell("dhlight") = 1;
            set(simvar::FLIGHT_DIRECTOR_ON, 1);
            set(simvar::ATTITUDE_INDICATOR_FAILED, failed);
            // The station code is tuned first and then overwritten with x by the loop below,
            // together with every other listed token.
            tune(ILS);
            for (int32_t t : tokens) set(t, x);
            run(25);
            // The self-test is pressed halfway through, so its climb and bank run with the extreme
            // values too.
            click(TEST_BUTTON);
            run(25);
            std::string row = "token value " + std::to_string(x) + (failed ? ", failed" : "");
            EXPECT_GE(value(BANK_POINTER), 0) << row;
            EXPECT_LT(value(BANK_POINTER), 360) << row;
            for (int flag : {ATT_FLAG, FD_FLAG, SPEED_FLAG, GS_FLAG}) {
                EXPECT_GE(value(flag), 0) << row;
                EXPECT_LE(value(flag), 18) << row;
            }
            EXPECT_GE(value(FAST_SLOW, Y), -10) << row;
            EXPECT_LE(value(FAST_SLOW, Y), 15) << row;
            EXPECT_GE(value(RUNWAY_FLAG, Y), 0) << row;
            EXPECT_LE(value(RUNWAY_FLAG, Y), 18) << row;
            EXPECT_TRUE(value(DH_LAMP) == 0 || value(DH_LAMP) == 1) << row;
        }
}

TEST_F(RyxAdi, NaNAttitudeHidesTheSphereAndTheLockedAxesComeBackAtOnce) {
    set(simvar::PITCH_ATTITUDE, std::nan(""));
    set(simvar::BANK_ATTITUDE, std::nan(""));
    set(simvar::RADIO_ALTITUDE, std::nan(""));
    run(1);
    // The sphere's pitch takes the NaN, while the bank pointer still falls back to 0.
    EXPECT_TRUE(std::isnan(sphere_pitch())) << "not drawn";
    EXPECT_EQ(value(BANK_POINTER), 0);
    tune(LOCALIZER_ONLY);
    run(30);
    // 30 frames let the runway reach wherever the NaN radio height leads it.
    EXPECT_EQ(value(RUNWAY, Y), 0) << "the radio height of a NaN is 0";
    set(simvar::PITCH_ATTITUDE, -3);
    set(simvar::BANK_ATTITUDE, 8);
    run(1);
    // Both axes were locked before the NaN, so the new attitude shows in one update with no
    // erecting.
    EXPECT_EQ(sphere_pitch(), 3);
    EXPECT_EQ(sphere_bank(), 8);
}

// A pitch bar that a NaN command reached while the director was off never comes back: its slewing
// compares nothing, as the rules say; a take-off attitude is the way out.
TEST_F(RyxAdi, APitchBarLeftAtNaNStaysUntilATakeOffAttitudeIsSet) {
    set(simvar::FLIGHT_DIRECTOR_ON, 1);
    // Forty frames with the director on lock the pitch bar onto the command.
    run(40);
    set(simvar::FLIGHT_DIRECTOR_PITCH, std::nan(""));
    run(1);
    EXPECT_TRUE(std::isnan(bars_pitch()));
    set(simvar::FLIGHT_DIRECTOR_ON, 0);
    run(1);
    set(simvar::FLIGHT_DIRECTOR_PITCH, -3);
    set(simvar::FLIGHT_DIRECTOR_ON, 1);
    run(40);
    // Forty frames of slewing leave the bar at NaN, because every comparison with NaN is false.
    EXPECT_TRUE(std::isnan(bars_pitch()));
    cell("takeoff") = 1;
    run(1);
    // Take-off sets the bar to the take-off attitude in one update, even without its load, and
    // that clears the NaN.
    EXPECT_EQ(bars_pitch(), -12);
}

}  // namespace
