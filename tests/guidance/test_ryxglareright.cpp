// The right glareshield autopilot panels, glass and analog: the update rules with their exact
// timers, the EPR-limit nudging, the navigation-source toggle and its read-back, the windows at
// their edges, every control, and what the two variants do differently.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

using namespace simvar;

// Both test suites run over these two module names; glass() tells the variants apart by comparing
// the loaded gauge against GLASS.
constexpr const char* GLASS = "ryxglarerightg";
constexpr const char* ANALOG = "ryxglarerights";

// The controls in the glass panel's click-map order; the analog panel has no FMS NAV and no VNAV.
enum Control {
    // Values 0 to 27 follow the glass click map, so the glass rectangle for a control is its value
    // plus 1.
    MACH_SEL, SPD_DOWN, SPD_UP, PITCH_DOWN, PITCH_UP, HDG_DOWN, HDG_UP, HDG_PUSH, ALT_UP_100, ALT_DOWN_100,
    ALT_PUSH, SPD_SEL, EPR_LIM, VOR_LOC, ILS, VERT_SPD, FD, AUTO_THROT, AP_CTR, AUTO_LAND, GA, FMS_NAV,
    ALT_HOLD, VNAV, TURB, SPD_MACH, ALT_UP_1000, ALT_DOWN_1000
};
// Controls after FMS_NAV shift down one rectangle on the analog panel, and controls after VNAV
// shift down two. For example, TURB (24) is rectangle 25 on glass and 25 - 1 - 1 = 23 on analog,
// and ALT_DOWN_1000 (27) is 28 on glass and 26 on analog, which matches the 28 and 26 rectangle
// counts checked at the end. FMS_NAV and VNAV have no analog rectangle of their own, so analog
// callers skip them.
int rect_of(bool glass, Control c) {
    int glass_rect = c + 1;
    if (glass) return glass_rect;
    return glass_rect - (c > FMS_NAV ? 1 : 0) - (c > VNAV ? 1 : 0);
}

// These are the key-event ids that the panel's sends are compared against in the host's log; the
// other ids below appear inline.
constexpr uint32_t NAV_SOURCE_TOGGLE = 0x10347, THRUST_INCREASE = 0x1003E, THRUST_DECREASE = 0x10042;
constexpr uint32_t ALTITUDE_HOLD_ON = 0x10110, AUTOTHROTTLE_TOGGLE = 0x10144, PRESET_AIRSPEED = 0x101F5;

using Keys = std::vector<std::pair<uint32_t, uint32_t>>;
using Cells = std::vector<std::pair<const char*, int32_t>>;

// Loaded, powered and lit, tick 100, the selected altitude 5000 ft; no frame run yet.
class Panel : public GaugeTest {
public:
    explicit Panel(const char* gauge) : GaugeTest(gauge) {}
    using GaugeTest::cell;
    using GaugeTest::host;
    // Runs when the gauge is loaded or reloaded. It reads selected_altitude at that moment, so a
    // test changes that field and then calls reload().
    void prepare(host::Host& h) override {
        power_panel(h, {"ldcbus", "centerlights"});
        h.set_tick(100);
        // This value reaches the altitude window only from the second update; see the first-draw
        // test.
        h.set_token(AUTOPILOT_SELECTED_ALTITUDE, selected_altitude);
    }
    bool glass() const { return gauge_ == GLASS; }
    // Every press goes through rect_of, so a test names a control and gets the right rectangle on
    // either variant.
    void press(Control c) { click(rect_of(glass(), c)); }
    // Past the first draw, with the simulator's answers to key events off; the log cleared.
    void start_unanswered() {
        // Two frames: the first update comes before the first draw and sends the one-time airspeed
        // preset, so the tests start after it.
        run(2);
        // With answers off, the panel's key events are logged but the tokens stay as the test set
        // them. Each update then decides from the same inputs, which is what lets repeated toggles
        // and nudges show.
        host().answer_key_events(false);
        // Clears what the load and first frames produced, so keys() and clicks() count from here.
        forget();
    }
    void forget() {
        // Snapshots the running one-shot click count, because the host's counter is never reset;
        // clicks() reports the difference.
        host().clear_key_events();
        clicks_before = host().sound().one_shots(CLICK_SOUND);
    }
    // Drains the log, so each call returns only the events since the previous call or forget().
    // Bare calls to keys() are used to discard a press's own events.
    Keys keys() {
        Keys k;
        for (const host::KeyEvent& e : host().key_events()) k.push_back({e.id, e.value});
        host().clear_key_events();
        return k;
    }
    int clicks() { return host().sound().one_shots(CLICK_SOUND) - clicks_before; }
    // Writes named panel cells directly, bypassing any control, to set up state before an update.
    void set(const Cells& cells) {
        for (auto& [name, value] : cells) cell(name) = value;
    }
    // The label carries the case name into failure messages, because one test body loops over many
    // cases.
    void expect_cells(const Cells& cells, const char* what) {
        for (auto& [name, value] : cells) EXPECT_EQ(cell(name), value) << what << ": " << name;
    }

    double selected_altitude = 5000;
    int clicks_before = 0;
};

// Each TEST_P below runs once per variant given to INSTANTIATE_TEST_SUITE_P.
class RightPanel : public Panel, public ::testing::WithParamInterface<const char*> {
public:
    RightPanel() : Panel(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Variants, RightPanel, ::testing::Values(GLASS, ANALOG));

// Fixture for the glass-only FMS NAV and VNAV buttons, which the analog panel lacks.
class RightGlass : public Panel {
public:
    RightGlass() : Panel(GLASS) {}
};

// The bind calls happen at load, so their exact order is checked before any frame.
TEST_P(RightPanel, BindsItsNamesInOrderAndLooksUpItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"takeoff", "emergac", "emergdc", "ldcbus", "toload", "autolndtest",
                                               "autoland", "machselb", "goaroundb", "goaroundp", "centerlights",
                                               "altarm", "vnavseton", "vnavap", "altwindow", "test", "gapload",
                                               "gabload", "turb", "irs", "tcpepr", "eprlim", "trimode", "eprnew"}));
    // Token lookups are collected over the first update, so one frame runs before the set is
    // compared.
    run(1);
    // With the station code of the two bit taps' own records.
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ELECTRICAL_SUPPLY, AUTOPILOT_SELECTED_AIRSPEED, AUTOPILOT_SELECTED_MACH,
                                 AUTOPILOT_SELECTED_ALTITUDE, PANEL_LIGHTS, AUTOPILOT_ALTITUDE_HOLD, LANDING_LIGHTS,
                                 AUTOPILOT_HEADING_HOLD, ON_GROUND, FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED,
                                 WING_LANDING_LIGHTS_EXTENDED, EMPTY, NAV_SOURCE_GPS, TICK, AUTOPILOT_APPROACH_HOLD,
                                 AUTOPILOT_AIRSPEED_HOLD, AUTOPILOT_MASTER, RADIO_ALTITUDE, FLAPS_LEFT_ANGLE,
                                 UNKNOWN_113, AUTOPILOT_NAV_HOLD, INDICATED_ALTITUDE, AUTOPILOT_SELECTED_HEADING,
                                 AUTOPILOT_SELECTED_VERTICAL_SPEED, AUTOPILOT_WING_LEVELER, ENG1_EPR, CLOCK_SECOND,
                                 NAV1_STATION_CODE}));
}

// The first update runs before the first draw, so the window starts from the second.
TEST_P(RightPanel, FirstDrawTakesTheSelectedAltitudeAndPresetsTheAirspeedOnce) {
    // The .9 checks that the window truncates to 12345 rather than rounding to 12346.
    selected_altitude = 12345.9;
    reload();
    // The first update sends the 250 preset and leaves altwindow at 0, because the selected
    // altitude is taken only at the first draw.
    run(1);
    EXPECT_EQ(keys(), (Keys{{PRESET_AIRSPEED, 250}}));
    EXPECT_EQ(cell("altwindow"), 0);
    // Three more frames send nothing, which shows the preset goes out once per load.
    run(3);
    EXPECT_EQ(keys(), Keys{});
    EXPECT_EQ(cell("altwindow"), 12345);
    EXPECT_EQ(text("altitude_window"), "12345");
}

// One update after the inputs are set, the simulator not answering.
TEST_P(RightPanel, UpdateRulesOneRowEach) {
    // Each row lists the cells and tokens to set, the cells expected after one update, and the
    // exact key events. The preselect rows compare against the 5000 ft from prepare; 5000.5 shows
    // that equality is exact.
    struct Case {
        const char* what;
        Cells cells;
        std::vector<std::pair<int32_t, double>> tokens;
        Cells expected;
        Keys keys;
    } cases[] = {
        {"tick 0 clears take-off and the autoland test", {{"takeoff", 1}, {"toload", 1}, {"autolndtest", 1}},
         {{TICK, 0}}, {{"takeoff", 0}, {"toload", 0}, {"autolndtest", 0}}, {}},
        {"flight director off on the ground clears take-off", {{"takeoff", 1}, {"toload", 1}},
         {{FLIGHT_DIRECTOR_ON, 0}, {ON_GROUND, 1}}, {{"takeoff", 0}, {"toload", 0}}, {}},
        {"flight director on, on the ground, keeps it", {{"takeoff", 1}, {"toload", 1}},
         {{FLIGHT_DIRECTOR_ON, 1}, {ON_GROUND, 1}}, {{"takeoff", 1}, {"toload", 1}}, {}},
        {"airborne with the flight director off keeps it", {{"takeoff", 1}, {"toload", 1}},
         {{FLIGHT_DIRECTOR_ON, 0}, {ON_GROUND, 0}}, {{"takeoff", 1}, {"toload", 1}}, {}},
        {"preselect reached with altitude hold arms", {}, {{AUTOPILOT_ALTITUDE_HOLD, 1}}, {{"altarm", 1}}, {}},
        {"preselect without altitude hold", {}, {{AUTOPILOT_ALTITUDE_HOLD, 0}}, {{"altarm", 0}}, {}},
        {"selected altitude away from the preselect", {},
         {{AUTOPILOT_ALTITUDE_HOLD, 1}, {AUTOPILOT_SELECTED_ALTITUDE, 5000.5}}, {{"altarm", 0}}, {}},
        {"VNAV without a constraint drops", {{"vnavap", 1}, {"vnavseton", 0}}, {}, {{"vnavap", 0}}, {}},
        {"VNAV with a constraint stays", {{"vnavap", 1}, {"vnavseton", 1}}, {}, {{"vnavap", 1}}, {}},
        {"turbulence ends with the wing leveler off", {{"turb", 1}},
         {{AUTOPILOT_WING_LEVELER, 0}, {AUTOPILOT_ALTITUDE_HOLD, 0}, {AUTOTHROTTLE_ARMED, 1}}, {{"turb", 0}}, {}},
        {"turbulence ends with altitude hold on", {{"turb", 1}},
         {{AUTOPILOT_WING_LEVELER, 1}, {AUTOPILOT_ALTITUDE_HOLD, 1}, {AUTOTHROTTLE_ARMED, 1}}, {{"turb", 0}}, {}},
        {"turbulence disarms the autothrottle", {{"turb", 1}},
         {{AUTOPILOT_WING_LEVELER, 1}, {AUTOPILOT_ALTITUDE_HOLD, 0}, {AUTOTHROTTLE_ARMED, 1}}, {{"turb", 1}},
         {{AUTOTHROTTLE_TOGGLE, 0}}},
        {"turbulence with the autothrottle disarmed", {{"turb", 1}},
         {{AUTOPILOT_WING_LEVELER, 1}, {AUTOPILOT_ALTITUDE_HOLD, 0}, {AUTOTHROTTLE_ARMED, 0}}, {{"turb", 1}}, {}},
        {"the wing leveler drops the autoland request", {{"autoland", 1}}, {{AUTOPILOT_WING_LEVELER, 1}},
         {{"autoland", 0}}, {}},
        {"without the wing leveler it stays", {{"autoland", 1}}, {{AUTOPILOT_WING_LEVELER, 0}}, {{"autoland", 1}}, {}},
        {"autothrottle off drops the EPR-limit mode before any nudge",
         {{"eprlim", 1}, {"tcpepr", 200}, {"eprnew", 150}}, {{AUTOTHROTTLE_ARMED, 0}}, {{"eprlim", 0}}, {}},
        {"the altitude window is published", {}, {}, {{"altwindow", 5000}}, {}},
    };
    for (const Case& c : cases) {
        // Reloading per row gives each case fresh cells and tokens, so no state leaks from the row
        // before it.
        reload();
        start_unanswered();
        set(c.cells);
        for (auto& [token, value] : c.tokens) host().set_token(token, value);
        // The inputs are written after start_unanswered, so this single update is the first one to
        // see them.
        run(1);
        expect_cells(c.expected, c.what);
        EXPECT_EQ(keys(), c.keys) << c.what;
    }
}

// With e = eprnew and t = tcpepr: a nudge only outside t - 1 .. t + 1. A limit of 0 or less (the
// computer not publishing) and a negative EPR (the engine display's infinite one) nudge nothing.
TEST_P(RightPanel, EprLimitNudgesOutsideTheDeadBandOnly) {
    // limit is tcpepr and epr is eprnew. Worked through: 200/198 is below 199, so thrust
    // increases; 200/202 is above 201, so it decreases; 2/0 is below 1, so it increases; 1/0 lies
    // within -1..1, so nothing is sent.
    struct Case {
        int32_t limit, epr;
        Keys keys;
    } cases[] = {
        {200, 198, {{THRUST_INCREASE, 0}}}, {200, 199, {}}, {200, 200, {}}, {200, 201, {}},
        {200, 202, {{THRUST_DECREASE, 0}}}, {2, 0, {{THRUST_INCREASE, 0}}}, {1, 0, {}},
        {180, 400, {{THRUST_DECREASE, 0}}}, {0, 0, {}}, {0, 150, {}}, {-5, 150, {}}, {200, -1, {}},
        {200, -300, {}},
    };
    for (const Case& c : cases) {
        reload();
        // Arming the autothrottle first keeps the update rule from dropping eprlim before the
        // nudge rule runs.
        host().set_token(AUTOTHROTTLE_ARMED, 1);
        start_unanswered();
        set({{"eprlim", 1}, {"tcpepr", c.limit}, {"eprnew", c.epr}});
        run(1);
        EXPECT_EQ(keys(), c.keys) << "tcpepr " << c.limit << ", eprnew " << c.epr;
    }
}

// The next nudge may go from the update after the one that sees the clock second after the nudge;
// a second that the updates miss leaves the pacing waiting for that second to come round again.
TEST_P(RightPanel, NudgesArePacedByTheClockSecondWithExactEquality) {
    // The nudge needs an armed autothrottle, and eprnew 190 against tcpepr 200 stays below the
    // band at every step, so only the pacing decides.
    host().set_token(AUTOTHROTTLE_ARMED, 1);
    start_unanswered();
    // With the clock paused, CLOCK_SECOND changes only through set_second, so each step controls
    // exactly which second the update sees.
    host().pause_clock(true);
    set({{"eprlim", 1}, {"tcpepr", 200}, {"eprnew", 190}});
    struct Step {
        double second;
        bool nudges;
    } steps[] = {
        {59, true}, {59, false}, {0, false}, {0, true},  // after 59 the next second is 0
        {1, false}, {1, true},  {2, false}, {3, true},   // 2 is seen once: it resets, 3 nudges
        {5, false}, {5, false}, {3, false}, {4, false},  // 4 missed: waiting for it
        {4, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        host().set_second(s.second);
        run(1);
        EXPECT_EQ(keys(), (s.nudges ? Keys{{THRUST_INCREASE, 0}} : Keys{})) << "step " << ++n << ", second " << s.second;
    }
}

// The push drops the hold and sets the altitude; the update whose tick is the push's tick + 1
// takes the hold again, and no other.
TEST_P(RightPanel, DelayedAltitudeHoldGoesOutExactlyOneTickAfterThePush) {
    // ticks_skipped advances the tick between the push and the following updates, so the push's
    // tick + 1 is never seen.
    struct Case {
        const char* what;
        int pushes;
        int64_t ticks_skipped;
        int engages;
    } cases[] = {
        {"next tick", 1, 0, 1},
        {"two pushes within one tick", 2, 0, 1},
        {"the tick after the push is skipped", 1, 1, 0},
    };
    for (const Case& c : cases) {
        reload();
        start_unanswered();
        // All pushes happen before any update, that is, within one tick.
        for (int i = 0; i < c.pushes; ++i) press(ALT_PUSH);
        Keys pushed;
        for (int i = 0; i < c.pushes; ++i) {
            // Each push logs the same pair: an event carrying the 5000 ft selected altitude, then
            // an event with value 0.
            pushed.push_back({0x1024C, 5000});
            pushed.push_back({0x10118, 0});
        }
        EXPECT_EQ(keys(), pushed) << c.what;
        EXPECT_EQ(clicks(), c.pushes) << c.what;
        host().skip_ticks(c.ticks_skipped);
        // Forty frames are long enough that an engage at any later tick would appear in the log.
        run(40);
        // Keys(n, pair) holds n copies, so 0 engages expects an empty log and 1 expects a single
        // ALTITUDE_HOLD_ON.
        EXPECT_EQ(keys(), (Keys(c.engages, {ALTITUDE_HOLD_ON, 0}))) << c.what;
    }
    // VNAV coupled with a constraint: the push still clicks but sends nothing, and no delayed hold
    // follows.
    cell("vnavseton") = cell("vnavap") = 1;
    forget();
    press(ALT_PUSH);
    run(3);
    EXPECT_EQ(keys(), Keys{}) << "VNAV coupled";
    EXPECT_EQ(clicks(), 1) << "VNAV coupled";
}

// 1080 ticks from the push's update; a skipped end tick leaves it running until tick 0.
TEST_P(RightPanel, AutolandPreFlightTestEndsAtItsTickExactlyOrAtTickZero) {
    // The test starts only on the ground with the IRS aligned. The flight director being on lets
    // the GA press below set take-off mode.
    host().set_token(ON_GROUND, 1);
    host().set_token(FLIGHT_DIRECTOR_ON, 1);
    cell("irs") = 1;
    start_unanswered();
    press(AUTO_LAND);
    EXPECT_EQ(cell("autolndtest"), 1);
    press(GA);  // take-off mode during the test
    // 1079 frames after the push the test is still running, and take-off set during it survives.
    run(1079);
    EXPECT_EQ(cell("autolndtest"), 1);
    EXPECT_EQ(cell("takeoff"), 1);
    // Frame 1080 ends the test, and ending it clears take-off and toload too.
    run(1);
    EXPECT_EQ(cell("autolndtest"), 0);
    EXPECT_EQ(cell("takeoff"), 0) << "the end clears take-off too";
    EXPECT_EQ(cell("toload"), 0);

    press(AUTO_LAND);
    run(1079);
    // Skipping one tick moves the clock past the end tick, so the exact-equality check never
    // fires.
    host().skip_ticks(1);
    run(200);
    EXPECT_EQ(cell("autolndtest"), 1) << "end tick skipped";
    // A tick of 0 clears the test through the same update rule the first table checks.
    host().set_tick(0);
    run(1);
    EXPECT_EQ(cell("autolndtest"), 0) << "tick 0";
}

// The glass panel toggles the simulator's source toward the panel's at most once an update; the
// analog panel toggles it back to the radio whenever it reads FMS. Answered, one toggle suffices.
TEST_P(RightPanel, NavigationSourceToggleRepeatsUntilTheSimulatorAnswers) {
    struct Case {
        const char* what;
        bool fms_wanted;
        double source;
        bool answered;
        int toggles;  // over five updates
    } cases[] = {
        {"FMS wanted, radio flown, answered", true, 0, true, 1},
        {"FMS wanted, radio flown, unanswered", true, 0, false, 5},
        {"radio wanted, FMS flown, answered", false, 1, true, 1},
        {"radio wanted, FMS flown, unanswered", false, 1, false, 5},
        {"radio wanted and flown", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The analog panel has no FMS NAV button, so it can never want the FMS source.
        if (c.fms_wanted && !glass()) continue;
        reload();
        start_unanswered();
        // Answering is set only after start_unanswered, so the press and the five updates run
        // under this row's setting.
        host().answer_key_events(c.answered);
        host().set_token(NAV_SOURCE_GPS, c.source);
        if (c.fms_wanted) press(FMS_NAV);
        // Discards the FMS NAV press's own event, leaving only the updates' toggles.
        keys();
        run(5);
        // Unanswered, the token never changes, so each of the five updates toggles again;
        // answered, the first toggle flips the token and the rest see agreement.
        EXPECT_EQ(keys(), (Keys(c.toggles, {NAV_SOURCE_TOGGLE, 0}))) << c.what;
        // Answered, the source ends at 1 only where the glass panel wanted FMS; every other row
        // ends on the radio.
        if (c.answered) EXPECT_EQ(host().token(NAV_SOURCE_GPS), c.fms_wanted && glass() ? 1 : 0) << c.what;
    }
}

// The glass panel keeps the source at the start of its update, the analog one at the end.
TEST_P(RightPanel, NavigationSourceRuleRunsFirstOnGlassAndLastOnAnalog) {
    // Both rules fire in this one update: turbulence with the wing leveler on, altitude hold off
    // and the autothrottle armed disarms it, while source 1 against a radio-wanting panel toggles.
    // Their order in the log shows where each rule sits in the update.
    start_unanswered();
    host().set_token(NAV_SOURCE_GPS, 1);
    host().set_token(AUTOPILOT_WING_LEVELER, 1);
    host().set_token(AUTOTHROTTLE_ARMED, 1);
    cell("turb") = 1;
    run(1);
    Keys turbulence_then_source = {{AUTOTHROTTLE_TOGGLE, 0}, {NAV_SOURCE_TOGGLE, 0}};
    Keys source_then_turbulence = {{NAV_SOURCE_TOGGLE, 0}, {AUTOTHROTTLE_TOGGLE, 0}};
    EXPECT_EQ(keys(), glass() ? source_then_turbulence : turbulence_then_source);
}

// Every window by its text, "" where it is hidden.
TEST_P(RightPanel, WindowsAtTheirEdges) {
    // The order matches each case's texts array, index by index.
    const char* const WINDOWS[] = {"mach_window",  "ias_window",    "heading_window",  "climb_window",
                                   "descent_window", "level_window", "altitude_window", "low_altitude_window"};
    struct Case {
        const char* what;
        double altitude;
        int32_t test;
        bool mach;
        double ias, mach_number, heading, vertical_speed;
        // An empty string means the window is hidden, as the loop below checks with shown().
        const char* texts[8];
    } cases[] = {
        {"IAS, heading 0 as 360, climbing, 9900 behind =", 9900, 0, false, 250, 0.785, 0, 800,
         {"", "250", "360", "+0800", "", "", "", "=9900"}},
        {"Mach, descending, 9999 still behind =", 9999, 0, true, 250, 0.785, 5, -1500,
         {".785", "", "005", "", "-1500", "", "", "=9999"}},
        {"level, 10000 in five digits", 10000, 0, false, 99, 0.8, 359, 0,
         {"", "099", "359", "", "", "0000", "10000", ""}},
        {"below 0", -50, 0, false, 250, 0.8, 90, 100, {"", "250", "090", "+0100", "", "", "", "= -50"}},
        {"lamp test in IAS mode: the descent window keeps its rule", 5000, 1, false, 250, 0.8, 90, -500,
         {"", "888", "888", "+8888", "-0500", "", "88888", ""}},
        {"lamp test in Mach mode, level", 5000, 1, true, 250, 0.8, 90, 0,
         {".888", "", "888", "+8888", "", "0000", "88888", ""}},
        {"values beyond the windows' digits", 5000, 0, false, 1e300, 0.8, NAN, 1e7,
         {"", "inf", "nan", "+10000000", "", "", "", "=5000"}},
    };
    for (const Case& c : cases) {
        selected_altitude = c.altitude;
        reload();
        // Past the first draw, so the altitude window holds the selected altitude of this row.
        run(2);
        cell("test") = c.test;
        host().set_token(AUTOPILOT_SELECTED_AIRSPEED, c.ias);
        host().set_token(AUTOPILOT_SELECTED_MACH, c.mach_number);
        host().set_token(AUTOPILOT_SELECTED_HEADING, c.heading);
        host().set_token(AUTOPILOT_SELECTED_VERTICAL_SPEED, c.vertical_speed);
        // MACH_SEL switches the speed window to Mach before the update that draws.
        if (c.mach) press(MACH_SEL);
        run(1);
        for (int i = 0; i < 8; ++i) {
            std::string expected = c.texts[i];
            EXPECT_EQ(shown(WINDOWS[i]), !expected.empty()) << c.what << ": " << WINDOWS[i];
            if (!expected.empty()) EXPECT_EQ(text(WINDOWS[i]), expected) << c.what << ": " << WINDOWS[i];
            // Every window, shown or hidden, keeps the bright setting while the panel is powered.
            EXPECT_TRUE(bright(WINDOWS[i])) << c.what << ": " << WINDOWS[i];
        }
    }
    // A bus value of 2 counts as unpowered here, and every window hides.
    cell("ldcbus") = 2;
    run(1);
    for (const char* w : WINDOWS) EXPECT_FALSE(shown(w)) << "unpowered: " << w;
}

// In the lamp test at zero vertical speed the level window's "0000" lies under the four digits of
// the climb window's "+8888", digit over digit.
TEST_P(RightPanel, LampTestZeroStringLiesUnderTheClimbDigits) {
    // Lamp test with zero vertical speed, so both the climb and the level windows show text at
    // once.
    run(2);
    cell("test") = 1;
    host().set_token(AUTOPILOT_SELECTED_VERTICAL_SPEED, 0);
    run(1);
    ASSERT_EQ(text("climb_window"), "+8888");
    ASSERT_EQ(text("level_window"), "0000");
    const host::LoadedModule& m = host().module(GetParam());
    // Measures the horizontal extent of one window's pixels. It renders once with both texts blank
    // and once with only the place's text, then finds the columns that differ, and finally
    // restores both texts.
    auto drawn_alone = [&](const char* place, const char* other) {
        std::string kept = text(other), own = text(place);
        // Both texts are blanked so the other window's pixels cannot enter the difference, even
        // where the two overlap.
        std::strcpy(element(other).text, "");
        std::strcpy(element(place).text, "");
        host::Bitmap blank = host::render_gauge(m, false);
        std::strcpy(element(place).text, own.c_str());
        host::Bitmap picture = host::render_gauge(m, false);
        std::strcpy(element(other).text, kept.c_str());
        // Starting with left at the width and right at -1 leaves those sentinels in place if
        // nothing was drawn, which would fail the comparisons below.
        int left = picture.width, right = -1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.at(x, y) != blank.at(x, y)) left = std::min(left, x), right = std::max(right, x);
        return std::make_pair(left, right);
    };
    auto [climb_left, climb_right] = drawn_alone("climb_window", "level_window");
    auto [level_left, level_right] = drawn_alone("level_window", "climb_window");
    // The right edges match within one pixel, so the last digits line up.
    EXPECT_LE(std::abs(level_right - climb_right), 1) << "0000 ends at " << level_right << ", +8888 at " << climb_right;
    // The level text starts more than 10 pixels right of the climb text's start, leaving room for
    // the sign.
    EXPECT_GT(level_left, climb_left + 10) << "the sign stands left of the zero string";
}

// Switch pictures follow their tokens and the TURB light its cell; no other value leaves the two
// pictures. Unpowered, only the TURB light goes dark.
TEST_P(RightPanel, SwitchPicturesAndTheTurbLightStayWithinTheirPictures) {
    // The picture is 1 only when the value is exactly 1. 2, -1, NaN, 0.5 and a turb of 7 all show
    // picture 0.
    struct Case {
        double token;
        int32_t turb;
        double picture;
    } cases[] = {{1, 1, 1}, {0, 0, 0}, {2, 2, 0}, {-1, -1, 0}, {NAN, 7, 0}, {0.5, 0, 0}};
    start_unanswered();
    for (const Case& c : cases) {
        host().set_token(FLIGHT_DIRECTOR_ON, c.token);
        host().set_token(AUTOTHROTTLE_ARMED, c.token);
        host().set_token(AUTOPILOT_MASTER, c.token);
        // The wing leveler on keeps the update rule from clearing turb before the light is drawn.
        host().set_token(AUTOPILOT_WING_LEVELER, 1);
        cell("turb") = c.turb;
        run(1);
        for (const char* p : {"fd_switch", "autothrottle_switch", "autopilot_switch"})
            EXPECT_EQ(value(p), c.picture) << p << " at " << c.token;
        EXPECT_EQ(value("turb_light"), c.picture) << "turb " << c.turb;
        EXPECT_TRUE(shown("turb_light"));
    }
    // Unpowered, the TURB light hides, while the FD switch still shows and follows its token.
    cell("ldcbus") = 0;
    host().set_token(FLIGHT_DIRECTOR_ON, 1);
    run(1);
    EXPECT_FALSE(shown("turb_light"));
    EXPECT_TRUE(shown("fd_switch"));
    EXPECT_EQ(value("fd_switch"), 1);
}

// Each control once, the simulator not answering: its key events, its click and its cells.
TEST_P(RightPanel, ControlsOneRowEach) {
    using Arrange = void (*)(Panel&);
    // arrange is a captureless lambda converted to a function pointer; nullptr means the default
    // state is kept.
    struct Case {
        const char* what;
        Control control;
        Arrange arrange;
        Keys keys;
        int clicks;
        Cells cells;
    } cases[] = {
        {"MACH SEL", MACH_SEL, [](Panel& p) { p.cell("eprlim") = 1; }, {{0x10230, 0}}, 1, {{"eprlim", 0}}},
        {"SPD SEL", SPD_SEL, [](Panel& p) { p.cell("eprlim") = 1; }, {{0x1022D, 0}}, 1, {{"eprlim", 0}}},
        {"SPD knob down, IAS", SPD_DOWN, nullptr, {{0x10169, 0}}, 1, {}},
        {"SPD knob up, IAS", SPD_UP, nullptr, {{0x10168, 0}}, 1, {}},
        {"SPD knob down, Mach", SPD_DOWN, [](Panel& p) { p.press(MACH_SEL); }, {{0x1017D, 0}}, 1, {}},
        {"SPD knob up, Mach", SPD_UP, [](Panel& p) { p.press(MACH_SEL); }, {{0x1017C, 0}}, 1, {}},
        {"pitch wheel down, silent", PITCH_DOWN, [](Panel& p) { p.cell("takeoff") = 1; }, {{0x10167, 0}}, 0,
         {{"takeoff", 0}}},
        {"pitch wheel up, silent", PITCH_UP, [](Panel& p) { p.cell("takeoff") = 1; }, {{0x10166, 0}}, 0,
         {{"takeoff", 0}}},
        {"HDG knob down", HDG_DOWN, nullptr, {{0x10158, 0}}, 1, {}},
        {"HDG knob up", HDG_UP, nullptr, {{0x10157, 0}}, 1, {}},
        {"HDG push", HDG_PUSH, [](Panel& p) { p.cell("autoland") = 1; }, {{0x1010F, 0}, {0x10115, 0}, {0x10116, 0}},
         1, {{"autoland", 0}}},
        {"HDG push with heading select on", HDG_PUSH,
         [](Panel& p) {
             p.cell("autoland") = 1;
             p.host().set_token(AUTOPILOT_HEADING_HOLD, 1);
         },
         {}, 0, {{"autoland", 1}}},
        {"EPR LIM, T.O. rating", EPR_LIM,
         [](Panel& p) {
             p.host().set_token(AUTOTHROTTLE_ARMED, 1);
             p.cell("trimode") = 1;
         },
         {{0x1011C, 11500}, {0x1011D, 11500}, {0x1022E, 0}, {0x10232, 0}}, 1, {{"eprlim", 1}}},
        {"EPR LIM again, TO FLEX rating: off, throttles set again", EPR_LIM,
         [](Panel& p) {
             p.host().set_token(AUTOTHROTTLE_ARMED, 1);
             p.cell("trimode") = 2;
             p.cell("eprlim") = 1;
         },
         {{0x1011C, 11500}, {0x1011D, 11500}, {0x1022E, 0}, {0x10232, 0}}, 1, {{"eprlim", 0}}},
        {"EPR LIM, GA rating", EPR_LIM,
         [](Panel& p) {
             p.host().set_token(AUTOTHROTTLE_ARMED, 1);
             p.cell("trimode") = 3;
         },
         {{0x1022E, 0}, {0x10232, 0}}, 1, {{"eprlim", 1}}},
        {"EPR LIM, a negative rating counts as above 3", EPR_LIM,
         [](Panel& p) {
             p.host().set_token(AUTOTHROTTLE_ARMED, 1);
             p.cell("trimode") = -1;
         },
         {{0x1022E, 0}, {0x10232, 0}}, 1, {{"eprlim", 1}}},
        {"EPR LIM without a rating: holds off, no click", EPR_LIM,
         [](Panel& p) { p.host().set_token(AUTOTHROTTLE_ARMED, 1); }, {{0x1022E, 0}, {0x10232, 0}}, 0,
         {{"eprlim", 0}}},
        {"EPR LIM with the autothrottle disarmed", EPR_LIM, [](Panel& p) { p.cell("trimode") = 1; },
         {{0x1022E, 0}, {0x10232, 0}}, 0, {{"eprlim", 0}}},
        {"VOR LOC", VOR_LOC, nullptr, {{0x10113, 0}}, 1, {}},
        {"ILS without a station", ILS, nullptr, {}, 0, {}},
        {"ILS on a localizer without glideslope", ILS,
         [](Panel& p) { p.host().set_token(NAV1_STATION_CODE, 128); }, {}, 0, {}},
        {"ILS on a localizer with glideslope", ILS, [](Panel& p) { p.host().set_token(NAV1_STATION_CODE, 193); },
         {{0x1010E, 0}}, 1, {}},
        {"VERT SPD", VERT_SPD, nullptr, {{0x10162, 0}}, 1, {}},
        {"FD in flight", FD, nullptr, {{0x102F0, 0}}, 1, {}},
        {"FD on, on the ground: level at the present hundreds", FD,
         [](Panel& p) {
             p.host().set_token(ON_GROUND, 1);
             p.host().set_token(INDICATED_ALTITUDE, 4567.8);
         },
         {{0x102F0, 0}, {0x1024C, 4500}, {0x10110, 0}, {0x101F4, 0}}, 1, {}},
        {"FD off, on the ground", FD,
         [](Panel& p) {
             p.host().set_token(ON_GROUND, 1);
             p.host().set_token(FLIGHT_DIRECTOR_ON, 1);
         },
         {{0x102F0, 0}}, 1, {}},
        {"AUTO THROT", AUTO_THROT, nullptr, {{0x10144, 0}}, 1, {}},
        {"AP CTR", AP_CTR, nullptr, {{0x1002C, 0}}, 1, {}},
        {"AUTO LAND on the ground, aligned: the test", AUTO_LAND,
         [](Panel& p) {
             p.host().set_token(ON_GROUND, 1);
             p.cell("irs") = 1;
         },
         {}, 1, {{"autolndtest", 1}}},
        {"AUTO LAND on the ground, not aligned", AUTO_LAND, [](Panel& p) { p.host().set_token(ON_GROUND, 1); }, {}, 1,
         {{"autolndtest", 0}}},
        {"AUTO LAND on the approach", AUTO_LAND,
         [](Panel& p) {
             p.host().set_token(NAV1_STATION_CODE, 192);
             p.host().set_token(AUTOPILOT_AIRSPEED_HOLD, 1);
         },
         {{0x1010E, 0}}, 1, {{"autoland", 1}}},
        {"AUTO LAND with approach hold on", AUTO_LAND,
         [](Panel& p) {
             p.host().set_token(NAV1_STATION_CODE, 192);
             p.host().set_token(AUTOPILOT_AIRSPEED_HOLD, 1);
             p.host().set_token(AUTOPILOT_APPROACH_HOLD, 1);
         },
         {}, 1, {{"autoland", 1}}},
        {"AUTO LAND without airspeed hold", AUTO_LAND, [](Panel& p) { p.host().set_token(NAV1_STATION_CODE, 192); },
         {}, 1, {{"autoland", 0}}},
        {"GA in flight, autothrottle armed", GA, [](Panel& p) { p.host().set_token(AUTOTHROTTLE_ARMED, 1); },
         {{0x10111, 0}, {0x101F4, 2000}, {0x10145, 0}, {0x1011C, 12000}, {0x1011D, 12000}}, 1,
         {{"goaroundb", 1}, {"goaroundp", 1}, {"gapload", 1}, {"gabload", 1}, {"eprlim", 1}}},
        {"GA in flight, autothrottle disarmed", GA, nullptr, {{0x10111, 0}, {0x101F4, 2000}, {0x10145, 0}}, 1,
         {{"goaroundb", 1}, {"goaroundp", 1}, {"gapload", 1}, {"gabload", 1}, {"eprlim", 0}}},
        {"GA on the ground with the flight director: take-off", GA,
         [](Panel& p) {
             p.host().set_token(ON_GROUND, 1);
             p.host().set_token(FLIGHT_DIRECTOR_ON, 1);
         },
         {{0x10118, 0}, {0x101F4, 1500}}, 1, {{"takeoff", 1}, {"toload", 1}, {"goaroundp", 0}}},
        {"GA on the ground without the flight director", GA, [](Panel& p) { p.host().set_token(ON_GROUND, 1); }, {}, 1,
         {{"takeoff", 0}, {"goaroundp", 0}}},
        {"ALT HOLD", ALT_HOLD,
         [](Panel& p) {
             // The level is taken at the present hundreds, truncated toward zero: -150 gives -100,
             // just as 4567.8 gave 4500. The key value then carries -100 converted to uint32_t.
             p.host().set_token(INDICATED_ALTITUDE, -150);
             p.cell("vnavseton") = p.cell("vnavap") = 1;
         },
         {{0x1024C, static_cast<uint32_t>(-100)}, {0x10110, 0}, {0x101F4, 0}}, 1, {{"vnavap", 0}}},
        {"TURB, silent", TURB, nullptr, {{0x10111, 0}, {0x10116, 0}, {0x10115, 0}, {0x10118, 0}}, 0, {{"turb", 1}}},
        {"SPD MACH changeover", SPD_MACH, nullptr, {}, 1, {}},
    };
    for (const Case& c : cases) {
        reload();
        start_unanswered();
        // The arrange step runs after start_unanswered, so events it causes, such as a MACH_SEL
        // press, fall into the window that forget() clears.
        if (c.arrange) c.arrange(*this);
        // One update lets the panel act on the arranged tokens and cells before the control is
        // pressed.
        run(1);
        // The check below sees only the press's own events and click.
        forget();
        press(c.control);
        EXPECT_EQ(keys(), c.keys) << c.what;
        EXPECT_EQ(clicks(), c.clicks) << c.what;
        expect_cells(c.cells, c.what);
    }
}

// Down 100 refuses only at 0 (50 still reaches -50). Down 1000 refuses below 1000 (900 stays, 1000
// reaches 0). Up has no ceiling (99999 reaches 100999). A refused step makes no click.
TEST_P(RightPanel, AltitudeKnobStepsAndTheirFloors) {
    struct Case {
        double start;
        Control control;
        int32_t end;
        int clicks;
    } cases[] = {
        {5000, ALT_UP_100, 5100, 1},  {5000, ALT_DOWN_100, 4900, 1}, {0, ALT_DOWN_100, 0, 0},
        {50, ALT_DOWN_100, -50, 1},   {5000, ALT_UP_1000, 6000, 1}, {1000, ALT_DOWN_1000, 0, 1},
        {900, ALT_DOWN_1000, 900, 0}, {99999, ALT_UP_1000, 100999, 1},
    };
    for (const Case& c : cases) {
        selected_altitude = c.start;
        reload();
        start_unanswered();
        press(c.control);
        // altwindow is published by the update, so one frame runs before it is read.
        run(1);
        EXPECT_EQ(cell("altwindow"), c.end) << c.start << ", rectangle " << rect_of(glass(), c.control);
        EXPECT_EQ(clicks(), c.clicks) << c.start << ", rectangle " << rect_of(glass(), c.control);
        // The altitude knobs change the window only and send no key events.
        EXPECT_EQ(keys(), Keys{});
    }
}

// The knob pictures turn a click at a time; the changeover flips the speed window's mode, which the
// panel publishes.
TEST_P(RightPanel, KnobPicturesAndTheSpeedModeChangeover) {
    // Two HDG_UP presses and one SPD_DOWN before any update show that each click turns the knob
    // picture one step: +2 and -1.
    start_unanswered();
    press(HDG_UP);
    press(HDG_UP);
    press(SPD_DOWN);
    run(1);
    EXPECT_EQ(value("heading_knob"), 2);
    EXPECT_EQ(value("speed_knob"), -1);
    // SPD_MACH alternates machselb 1, 0, 1, and the Mach window shows only in mode 1.
    for (int32_t mode : {1, 0, 1}) {
        press(SPD_MACH);
        run(1);
        EXPECT_EQ(cell("machselb"), mode);
        EXPECT_EQ(shown("mach_window"), mode == 1);
    }
    // SPD_SEL returns the speed mode to 0 from Mach.
    press(SPD_SEL);
    run(1);
    EXPECT_EQ(cell("machselb"), 0);
}

// Answers stay off throughout, so NAV_SOURCE_GPS keeps its value as the source toggles are sent.
TEST_F(RightGlass, VnavEngagesOnlyWithAConstraintAndFmsNavWantsTheFmsSource) {
    start_unanswered();
    struct Case {
        int32_t constraint, coupled, after;
    } cases[] = {{1, 0, 1}, {1, 1, 0}, {0, 0, 0}, {2, 0, 0}};
    // vnavap becomes 1 only from 0 with vnavseton exactly 1; a coupled press uncouples; a
    // constraint of 0 or 2 never couples. Every press clicks.
    for (const Case& c : cases) {
        cell("vnavseton") = c.constraint;
        cell("vnavap") = c.coupled;
        forget();
        press(VNAV);
        // Read without running a frame, because the press changes the cell at once.
        EXPECT_EQ(cell("vnavap"), c.after) << "vnavseton " << c.constraint << ", vnavap " << c.coupled;
        EXPECT_EQ(clicks(), 1);
    }
    // FMS NAV sends the same id as the VOR LOC row.
    press(FMS_NAV);
    EXPECT_EQ(keys(), (Keys{{0x10113, 0}}));
    // The panel now wants FMS while the token still reads the radio, so the next update toggles.
    run(1);
    EXPECT_EQ(keys(), (Keys{{NAV_SOURCE_TOGGLE, 0}}));
    press(HDG_PUSH);
    // Drains the HDG push's events, leaving only what the update sends.
    keys();
    run(1);
    // The unanswered toggle left the token on the radio, so once HDG push makes the panel want the
    // radio again, the two agree and no toggle goes out.
    EXPECT_EQ(keys(), Keys{}) << "the HDG push wants the radio again";
}

// The variants differ in data: the glass panel's two buttons, and where the lower altitude window
// draws (last in the glass chain, right after the five-digit window in the analog one).
TEST_P(RightPanel, ClickMapAndDrawingOrder) {
    using gauge::CURSOR_DOWNARROW;
    using gauge::CURSOR_HAND;
    using gauge::CURSOR_UPARROW;
    // Buttons take single clicks; the knobs, and SPD MACH, also repeat while held.
    constexpr uint32_t ONCE = gauge::MOUSE_LEFTSINGLE, HELD = gauge::MOUSE_LEFTSINGLE_REPEAT;
    struct Row {
        Control control;
        gauge::Cursor cursor;
        uint32_t flags;
    } rows[] = {
        {MACH_SEL, CURSOR_HAND, ONCE},       {SPD_DOWN, CURSOR_DOWNARROW, HELD},   {SPD_UP, CURSOR_UPARROW, HELD},
        {PITCH_DOWN, CURSOR_DOWNARROW, HELD}, {PITCH_UP, CURSOR_UPARROW, HELD},     {HDG_DOWN, CURSOR_DOWNARROW, HELD},
        {HDG_UP, CURSOR_UPARROW, HELD},      {HDG_PUSH, CURSOR_HAND, ONCE},        {ALT_UP_100, CURSOR_UPARROW, HELD},
        {ALT_DOWN_100, CURSOR_DOWNARROW, HELD}, {ALT_PUSH, CURSOR_HAND, ONCE},     {SPD_SEL, CURSOR_HAND, ONCE},
        {EPR_LIM, CURSOR_HAND, ONCE},        {VOR_LOC, CURSOR_HAND, ONCE},         {ILS, CURSOR_HAND, ONCE},
        {VERT_SPD, CURSOR_HAND, ONCE},       {FD, CURSOR_HAND, ONCE},              {AUTO_THROT, CURSOR_HAND, ONCE},
        {AP_CTR, CURSOR_HAND, ONCE},         {AUTO_LAND, CURSOR_HAND, ONCE},       {GA, CURSOR_HAND, ONCE},
        {FMS_NAV, CURSOR_HAND, ONCE},        {ALT_HOLD, CURSOR_HAND, ONCE},        {VNAV, CURSOR_HAND, ONCE},
        {TURB, CURSOR_HAND, ONCE},           {SPD_MACH, CURSOR_HAND, HELD},        {ALT_UP_1000, CURSOR_UPARROW, HELD},
        {ALT_DOWN_1000, CURSOR_DOWNARROW, HELD},
    };
    // The rectangle count shows the two extra glass buttons, and every row below relies on
    // rect_of's mapping into it.
    ASSERT_EQ(host().module(gauge_).rects.size(), glass() ? 28u : 26u);
    for (const Row& r : rows) {
        // The analog panel has no rectangle for these two controls.
        if (!glass() && (r.control == FMS_NAV || r.control == VNAV)) continue;
        int rect = rect_of(glass(), r.control);
        EXPECT_EQ(host().rect(gauge_, rect).cursor, r.cursor) << "rectangle " << rect;
        EXPECT_EQ(host().rect(gauge_, rect).mouse_flags, r.flags) << "rectangle " << rect;
    }
    // number() gives a window's place in the drawing order. The five-digit altitude window is 7th
    // on both variants, while the lower window follows it directly only on the analog panel.
    EXPECT_EQ(number("altitude_window"), 7);
    EXPECT_EQ(number("low_altitude_window"), glass() ? 18 : 8);
}

}  // namespace
