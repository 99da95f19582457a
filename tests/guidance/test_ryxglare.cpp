// The one-piece glareshield panel: the NAV frequency decoding, the windows at their edges, the
// power split between the emergency buses and the left DC bus, the lit legends and the altitude
// patch, the switch pictures, the wing landing-light rule answered and unanswered, the WING LDG LTS
// switch at its ends, and every control's key events and click.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

using namespace simvar;

// The one-shot sound that clicks() counts. Every control that clicks adds one play of this file.
constexpr const char* GLARE_CLICK = "sound\\ryxcclick.wav";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Rectangle numbers start at 1 and follow the order of the gauge's mouse rectangles. The click-map
// test checks each number's cursor and flags, and it checks that the count matches.
enum Rect {
    SPD_MACH = 1, SPEED_LEFT, SPEED_RIGHT, PITCH_UPPER, PITCH_LOWER, NAV_INNER_RIGHT, NAV_OUTER_RIGHT,
    NAV_INNER_LEFT, NAV_OUTER_LEFT, CRS_LEFT, CRS_RIGHT, HEADING_LEFT, HEADING_RIGHT, HDG_KNOB, ALTITUDE_RIGHT,
    ALTITUDE_LEFT, ALT_KNOB, SPD_SEL, MACH_SEL, EPR_LIM, NAV, ILS, VERT_SPD, ALT_HOLD, FD_LEFT, FD_RIGHT,
    AUTO_THROT, AP_ON, NOSE_LTS, WING_UPPER, WING_LOWER, VOR_LOC
};
// These are the two key-event ids the wing landing-light rule sends. Every other id in these tests
// is compared as a plain number.
constexpr uint32_t LANDING_LIGHTS_TOGGLE = 0x100D7, EXTENSION_TOGGLE = 0x10357;

// The first array lists windows shown while either emergency bus reads 1. The second lists windows
// that need the left DC bus at 1, as the bus table below pins.
const char* const EMERGENCY_WINDOWS[] = {"nav_frequency_window", "course_window"};
const char* const LEFT_DC_WINDOWS[] = {"ias_window", "heading_window", "vertical_speed_window", "altitude_window"};

// Powered on every bus, panel lights on, airborne, autothrottle armed; past the first draw.
class Glare : public GaugeTest {
protected:
    Glare() : GaugeTest("ryxglare") {}
    // Presets apply before the gauge loads, so its first draws already see both DC buses at 1, the
    // panel lights on and the autothrottle armed. ON_GROUND is not set, and the control tests
    // expect takeoff to stay 0 from this start.
    void prepare(host::Host& h) override {
        h.preset("ldcbus", 1);
        h.preset("emergdc", 1);
        h.set_token(PANEL_LIGHTS, 1);
        h.set_token(AUTOTHROTTLE_ARMED, 1);
    }
    // Two updates run so the gauge is past its first draw. The key events from those updates are
    // then dropped, so each test sees only what it causes.
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
        host().clear_key_events();
    }
    // Returns the ids of the key events since the last call and clears them. Consecutive calls
    // therefore split the events by the press or update that produced them.
    std::vector<uint32_t> keys() {
        std::vector<uint32_t> ids;
        for (const host::KeyEvent& k : host().key_events()) ids.push_back(k.id);
        host().clear_key_events();
        return ids;
    }
    int clicks() { return host().sound().one_shots(GLARE_CLICK); }
    // Two upper presses bring the switch to its end at 0 from any position, because it stops
    // there. Each lower press then steps it up by one, so position 2 takes two presses.
    void set_wing_switch(int position) {
        for (int i = 0; i < 2; ++i) click(WING_UPPER);
        for (int i = 0; i < position; ++i) click(WING_LOWER);
    }
};

// The bind order is pinned, not just the set of names. The token list compares as a std::set, so
// the look-up order and any repeats are not checked.
TEST_F(Glare, BindsItsNamesInOrderAndLooksUpItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"takeoff", "emergac", "emergdc", "ldcbus"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ELECTRICAL_SUPPLY, AUTOPILOT_SELECTED_AIRSPEED, AUTOPILOT_SELECTED_MACH,
                                 AUTOPILOT_SELECTED_ALTITUDE, PANEL_LIGHTS, AUTOPILOT_ALTITUDE_HOLD, LANDING_LIGHTS,
                                 AUTOPILOT_HEADING_HOLD, ON_GROUND, FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED,
                                 WING_LANDING_LIGHTS_EXTENDED, NAV1_FREQUENCY, NAV1_SELECTED_COURSE,
                                 AUTOPILOT_SELECTED_HEADING, AUTOPILOT_SELECTED_VERTICAL_SPEED, AUTOPILOT_MASTER,
                                 NOSE_LIGHTS}));
}

TEST_F(Glare, NavFrequencyWindowDecodesTheBinaryCodedWord) {
    // Each nibble prints in decimal after a leading 1, two digits before the point and two after,
    // and the result is shown to two decimals. For example, 0x1090 gives 1, 1, 0 . 9, 0, so
    // 110.90. The word is a double, so the cases also reach the integer conversion: 4240.7 drops
    // to 4240, which is 0x1090, and 0x11090 keeps only its low 16 bits, 0x1090.
    struct Case {
        double word;
        const char* text;
        const char* why;
    } cases[] = {
        {0x1090, "110.90", "the simulator's example"},
        {0x0800, "108.00", "the lowest NAV frequency"},
        {0x1795, "117.95", "the highest, through a 32-bit float"},
        {0x9999, "199.99", "every digit 9"},
        {0x0000, "100.00", "the word 0"},
        {0x00A5, "100.11", "a nibble above 9 prints as two digits: 100.105"},
        {0x0A00, "1010.00", "a non-decimal tens-of-MHz nibble: 1010.00"},
        {0xFFFF, "11515.15", "every nibble 15, the longest text: 11515.1515"},
        {0x11090, "110.90", "bits above the four nibbles are not part of the frequency"},
        {4240.7, "110.90", "a fraction is truncated"},
        {-1, "11515.15", "a negative word: its low nibbles all 15"},
        {NaN, "100.00", "NaN reads as the word 0"},
        {INF, "11515.15", "saturated at the largest word"},
        {-INF, "100.00", "saturated at the smallest word, whose low nibbles are 0"},
        {1e300, "11515.15", "a huge value saturates"},
    };
    // There is no reload between cases. Each case overwrites the one token, and one update redraws
    // the text from it.
    for (const Case& c : cases) {
        host().set_token(NAV1_FREQUENCY, c.word);
        run(1);
        EXPECT_EQ(text("nav_frequency_window"), c.text) << c.why;
    }
}

TEST_F(Glare, WindowsAtTheirEdges) {
    struct Case {
        int32_t token;
        double value;
        const char* window;
        const char* text;
    } cases[] = {
        {NAV1_SELECTED_COURSE, 0, "course_window", "360"},
        {NAV1_SELECTED_COURSE, 359.6, "course_window", "360"},
        {NAV1_SELECTED_COURSE, 0.4, "course_window", "000"},
        {NAV1_SELECTED_COURSE, 5, "course_window", "005"},
        {AUTOPILOT_SELECTED_HEADING, 0, "heading_window", "360"},
        {AUTOPILOT_SELECTED_HEADING, 359, "heading_window", "359"},
        {AUTOPILOT_SELECTED_VERTICAL_SPEED, -500, "vertical_speed_window", "-500"},
        {AUTOPILOT_SELECTED_VERTICAL_SPEED, 0, "vertical_speed_window", "0000"},
        {AUTOPILOT_SELECTED_VERTICAL_SPEED, 1500, "vertical_speed_window", "1500"},
        {AUTOPILOT_SELECTED_ALTITUDE, 9999, "altitude_window", "09999"},
        {AUTOPILOT_SELECTED_ALTITUDE, 10000, "altitude_window", "10000"},
        {AUTOPILOT_SELECTED_AIRSPEED, 250, "ias_window", "250"},
        {AUTOPILOT_SELECTED_AIRSPEED, 99.6, "ias_window", "100"},
        // Beyond a 32-bit float's range the value is an infinity, printed within the window's bound.
        {AUTOPILOT_SELECTED_ALTITUDE, 1e300, "altitude_window", "  inf"},
        {AUTOPILOT_SELECTED_ALTITUDE, -1e300, "altitude_window", " -inf"},
    };
    // Cases run in order without a reload. Each case writes the token its window shows and runs
    // one update before the text is read.
    for (const Case& c : cases) {
        host().set_token(c.token, c.value);
        run(1);
        EXPECT_EQ(text(c.window), c.text) << c.window << " at " << c.value;
    }
}

// The window shows whatever the simulator holds: a preselect taken below zero, or past 99999, prints
// six characters, and they are drawn within the window.
TEST_F(Glare, SixCharacterAltitudesDrawnWithinTheWindow) {
    // Each of these values prints as six characters; the first two carry a minus sign.
    for (double altitude : {-68900.0, -99900.0, 100000.0}) {
        // Faults are cleared for each value, so a fault from an earlier altitude is not counted
        // against this one. Only faults on the altitude window fail the test.
        host().module("ryxglare").drawing_faults.clear();
        host().set_token(AUTOPILOT_SELECTED_ALTITUDE, altitude);
        run(1);
        EXPECT_EQ(text("altitude_window").size(), 6u) << text("altitude_window");
        // Rendering after the update is what records any drawing fault for the new six-character
        // text.
        host::render_gauge(host().module("ryxglare"), false);
        for (const host::DrawingFault& f : host().module("ryxglare").drawing_faults)
            EXPECT_NE(f.element, "altitude_window") << f.message("ryxglare");
    }
}

// SPD_MACH alternates the speed window between IAS and Mach. Pressing SPD SEL and MACH SEL in
// between does not switch it back. The first two checks come before any update in this test, so
// they read the state that SetUp drew. SPD_MACH itself makes no sound, so the count is only the
// two selector presses.
TEST_F(Glare, SpeedWindowChangesOverBetweenIasAndMachWithoutSound) {
    host().set_token(AUTOPILOT_SELECTED_AIRSPEED, 250);
    host().set_token(AUTOPILOT_SELECTED_MACH, 0.785);
    EXPECT_TRUE(shown("ias_window"));
    EXPECT_FALSE(shown("mach_window"));
    click(SPD_MACH);
    click(SPD_SEL);
    click(MACH_SEL);
    // The checks follow an update, so they read the windows as drawn after the mode change.
    run(1);
    EXPECT_FALSE(shown("ias_window"));
    EXPECT_TRUE(shown("mach_window")) << "SPD SEL and MACH SEL leave the mode";
    EXPECT_EQ(text("mach_window"), "0.785");
    click(SPD_MACH);
    run(1);
    EXPECT_TRUE(shown("ias_window"));
    EXPECT_FALSE(shown("mach_window"));
    EXPECT_EQ(clicks(), 2) << "only SPD SEL and MACH SEL click";
}

// Only a bus value of exactly 1 powers anything: with every bus at 2, all windows are hidden. NAV
// and course need emergac or emergdc at 1, the four other windows need ldcbus at 1, and power_mark
// follows ldcbus alone. The emergency windows stay bright in every row.
TEST_F(Glare, NavAndCourseLiveOnTheEmergencyBusesTheOtherWindowsOnTheLeftDcBus) {
    struct Case {
        int32_t ldcbus, emergac, emergdc;
        bool emergency_shown, left_dc_shown;
    } cases[] = {
        {1, 0, 1, true, true}, {0, 0, 1, true, false}, {0, 1, 0, true, false},
        {1, 0, 0, false, true}, {2, 2, 2, false, false},  // a bus is powered only at 1
    };
    for (const Case& c : cases) {
        // The buses are written as cells, overriding the presets from prepare. Each case then runs
        // one update before the windows are read.
        cell("ldcbus") = c.ldcbus;
        cell("emergac") = c.emergac;
        cell("emergdc") = c.emergdc;
        run(1);
        std::string bus = "ldcbus " + std::to_string(c.ldcbus) + " emergac " + std::to_string(c.emergac) +
                          " emergdc " + std::to_string(c.emergdc);
        for (const char* w : EMERGENCY_WINDOWS) {
            EXPECT_EQ(shown(w), c.emergency_shown) << w << ", " << bus;
            EXPECT_TRUE(bright(w)) << w;
        }
        for (const char* w : LEFT_DC_WINDOWS) EXPECT_EQ(shown(w), c.left_dc_shown) << w << ", " << bus;
        EXPECT_EQ(value("power_mark"), c.ldcbus == 1 ? 1.0 : 0.0) << bus;
    }
}

TEST_F(Glare, LitLegendsAndAltitudePatchShowTheirSecondPictureOnlyWhenPowered) {
    struct Case {
        int32_t ldcbus;
        double panel_lights, altitude;
        double legends, patch;
    } cases[] = {
        {1, 1, 9999, 1, 1},  {1, 1, 10000, 1, 0},  {1, 1, -100, 1, 0}, {1, 1, -99.9, 1, 1},
        {1, 0, 5000, 0, 1},  {1, 0.5, 5000, 0, 1}, {0, 1, 5000, 0, 0}, {1, NaN, NaN, 0, 0},
    };
    for (const Case& c : cases) {
        cell("ldcbus") = c.ldcbus;
        host().set_token(PANEL_LIGHTS, c.panel_lights);
        host().set_token(AUTOPILOT_SELECTED_ALTITUDE, c.altitude);
        run(1);
        std::string at = "ldcbus " + std::to_string(c.ldcbus) + ", panel lights " + std::to_string(c.panel_lights) +
                         ", altitude " + std::to_string(c.altitude);
        EXPECT_EQ(value("lit_legends"), c.legends) << at;
        EXPECT_EQ(value("altitude_patch"), c.patch) << at;
        EXPECT_TRUE(shown("lit_legends") && bright("lit_legends")) << at;
        EXPECT_TRUE(shown("altitude_patch") && bright("altitude_patch")) << at;
    }
}

// Each picture comes from a simulator state and stays within the icon's two pictures.
TEST_F(Glare, SwitchPicturesFollowTheirStatesWithinTheirPictures) {
    // There are five switch elements and four tokens. Every token gets the same state, so the
    // table checks the shared mapping from state to picture, not which token drives which switch.
    const char* const switches[] = {"fd_switch_left", "fd_switch_right", "auto_throt_switch", "ap_on_switch",
                                    "nose_lts_knob"};
    const int32_t tokens[] = {FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED, AUTOPILOT_MASTER, NOSE_LIGHTS};
    struct Case {
        double state, picture;
    } cases[] = {{0, 0}, {1, 1}, {0.7, 0}, {2, 1}, {-1, 0}, {NaN, 0}, {INF, 1}};
    for (const Case& c : cases) {
        for (int32_t token : tokens) host().set_token(token, c.state);
        run(1);
        for (const char* s : switches) EXPECT_EQ(value(s), c.picture) << s << " at " << c.state;
    }
    // After all the cases, IMAGE_BRIGHT is still clear on the left FD switch.
    EXPECT_EQ(element("fd_switch_left").image_flags & gauge::IMAGE_BRIGHT, 0u) << "no flag change";
}

// The rows pin what each switch position asks for. Position 2 wants the lights on and extended, 1
// wants them off but extended, and 0 wants both off. The rule sends one toggle for each state that
// differs, and it leaves 0.5 and NaN alone. When events go unanswered the states never change, so
// the same toggles repeat on the next update.
TEST_F(Glare, WingLightRuleTogglesEachStateThatDiffersOncePerUpdate) {
    struct Case {
        int position;
        double lights, extended;
        std::vector<uint32_t> events;
    } cases[] = {
        {2, 0, 0, {LANDING_LIGHTS_TOGGLE, EXTENSION_TOGGLE}},
        {2, 1, 0, {EXTENSION_TOGGLE}},
        {2, 1, 1, {}},
        {1, 1, 0, {LANDING_LIGHTS_TOGGLE, EXTENSION_TOGGLE}},
        {1, 0, 1, {}},
        {0, 1, 1, {LANDING_LIGHTS_TOGGLE, EXTENSION_TOGGLE}},
        {0, 0, 1, {EXTENSION_TOGGLE}},
        {0, 0, 0, {}},
        {2, 0.5, NaN, {}},  // a state that reads neither 0 nor 1 is left alone
    };
    for (bool answered : {true, false}) {
        for (const Case& c : cases) {
            // Each case reloads and runs two updates so the switch and the rule start from load
            // rather than from the previous case.
            reload();
            run(2);
            host().answer_key_events(answered);
            set_wing_switch(c.position);
            host().set_token(LANDING_LIGHTS, c.lights);
            host().set_token(WING_LANDING_LIGHTS_EXTENDED, c.extended);
            // This drops any events from the switch presses, so the first check sees only what the
            // rule sends on the update.
            keys();
            std::string at = "switch " + std::to_string(c.position) + ", lights " + std::to_string(c.lights) +
                             ", extended " + std::to_string(c.extended) + (answered ? ", answered" : ", unanswered");
            run(1);
            EXPECT_EQ(keys(), c.events) << at;
            // A second update shows whether the rule settled. Answered toggles made the states
            // match, so nothing is sent; unanswered ones left the states as they were, so the same
            // toggles repeat.
            run(1);
            EXPECT_EQ(keys(), answered ? std::vector<uint32_t>{} : c.events) << at << ", the next update";
        }
    }
}

// At load the switch is at RET, so lights left on are switched off and retracted by the first updates.
TEST_F(Glare, LightsOnAtLoadAreSwitchedOffAndRetracted) {
    // With no presses after the reload, the switch is at its load position. Over three updates the
    // rule fires only once, and both tokens end at 0, because the host applies the toggles here.
    reload();
    host().set_token(LANDING_LIGHTS, 1);
    host().set_token(WING_LANDING_LIGHTS_EXTENDED, 1);
    run(3);
    EXPECT_EQ(keys(), (std::vector<uint32_t>{LANDING_LIGHTS_TOGGLE, EXTENSION_TOGGLE}));
    EXPECT_EQ(host().token(LANDING_LIGHTS), 0);
    EXPECT_EQ(host().token(WING_LANDING_LIGHTS_EXTENDED), 0);
}

// The steps pin the ends. A lower press at 2 or an upper press at 0 leaves the switch where it is
// without a click, and every press that moves it clicks once. The first step starts from the load
// position 0.
TEST_F(Glare, WingSwitchStepsBetweenItsEndsAndClicksOnlyWhenItMoves) {
    struct Step {
        int rect;
        double position;
        int clicks;
    } steps[] = {
        {WING_UPPER, 0, 0}, {WING_LOWER, 1, 1}, {WING_LOWER, 2, 1}, {WING_LOWER, 2, 0}, {WING_UPPER, 1, 1},
        {WING_UPPER, 0, 1}, {WING_UPPER, 0, 0},
    };
    int n = 0;
    for (const Step& s : steps) {
        int before = clicks();
        click(s.rect);
        run(1);
        ++n;
        EXPECT_EQ(value("wing_ldg_lts_switch"), s.position) << "step " << n;
        EXPECT_EQ(clicks() - before, s.clicks) << "step " << n;
    }
}

// The table is both the click map and the expected events. SPD_MACH and the two WING rectangles
// send no key events. Only WING_LOWER clicks, because an upper press at the load position 0 does
// not move the switch. HDG_KNOB sends three events, each altitude arrow sends two, and both FD
// switches send the same event.
TEST_F(Glare, EveryControlSendsItsEventsAndClicks) {
    using gauge::CURSOR_DOWNARROW;
    using gauge::CURSOR_HAND;
    using gauge::CURSOR_UPARROW;
    constexpr uint32_t SINGLE = gauge::MOUSE_LEFTSINGLE, REPEAT = gauge::MOUSE_LEFTSINGLE_REPEAT;
    struct Case {
        int rect;
        gauge::Cursor cursor;
        uint32_t flags;
        std::vector<uint32_t> events;
        int clicks;
    } cases[] = {
        {SPD_MACH, CURSOR_HAND, SINGLE, {}, 0},
        {SPEED_LEFT, CURSOR_DOWNARROW, REPEAT, {0x10169}, 0},
        {SPEED_RIGHT, CURSOR_UPARROW, REPEAT, {0x10168}, 0},
        {PITCH_UPPER, CURSOR_DOWNARROW, REPEAT, {0x10167}, 0},
        {PITCH_LOWER, CURSOR_UPARROW, REPEAT, {0x10166}, 0},
        {NAV_INNER_RIGHT, CURSOR_UPARROW, REPEAT, {0x1006B}, 1},
        {NAV_OUTER_RIGHT, CURSOR_UPARROW, REPEAT, {0x10069}, 1},
        {NAV_INNER_LEFT, CURSOR_DOWNARROW, REPEAT, {0x1006A}, 1},
        {NAV_OUTER_LEFT, CURSOR_DOWNARROW, REPEAT, {0x10068}, 1},
        {CRS_LEFT, CURSOR_DOWNARROW, REPEAT, {0x1007E}, 1},
        {CRS_RIGHT, CURSOR_UPARROW, REPEAT, {0x1007F}, 1},
        {HEADING_LEFT, CURSOR_DOWNARROW, REPEAT, {0x10158}, 1},
        {HEADING_RIGHT, CURSOR_UPARROW, REPEAT, {0x10157}, 1},
        {HDG_KNOB, CURSOR_HAND, SINGLE, {0x1010F, 0x10115, 0x10116}, 1},
        {ALTITUDE_RIGHT, CURSOR_UPARROW, REPEAT, {0x10164, 0x10118}, 1},
        {ALTITUDE_LEFT, CURSOR_DOWNARROW, REPEAT, {0x10165, 0x10118}, 1},
        {ALT_KNOB, CURSOR_HAND, SINGLE, {0x10110}, 1},
        {SPD_SEL, CURSOR_HAND, SINGLE, {0x10143}, 1},
        {MACH_SEL, CURSOR_HAND, SINGLE, {0x1017B}, 1},
        {EPR_LIM, CURSOR_HAND, SINGLE, {0x10145}, 1},
        {NAV, CURSOR_HAND, SINGLE, {0x10113}, 1},
        {ILS, CURSOR_HAND, SINGLE, {0x1010E}, 1},
        {VERT_SPD, CURSOR_HAND, SINGLE, {0x10162}, 1},
        {ALT_HOLD, CURSOR_HAND, SINGLE, {0x10107}, 1},
        {FD_LEFT, CURSOR_HAND, SINGLE, {0x102F0}, 1},
        {FD_RIGHT, CURSOR_HAND, SINGLE, {0x102F0}, 1},
        {AUTO_THROT, CURSOR_HAND, SINGLE, {0x10144}, 1},
        {AP_ON, CURSOR_HAND, SINGLE, {0x1002C}, 1},
        {NOSE_LTS, CURSOR_HAND, SINGLE, {0x102C0}, 1},
        {WING_UPPER, CURSOR_DOWNARROW, SINGLE, {}, 0},
        {WING_LOWER, CURSOR_UPARROW, SINGLE, {}, 1},
        {VOR_LOC, CURSOR_HAND, SINGLE, {0x10347}, 1},
    };
    std::vector<ExpectedRect> map;
    for (const Case& c : cases) map.push_back({c.rect, c.cursor, c.flags});
    // The counts must match, so a rectangle added to or removed from the gauge fails here before
    // any event is checked.
    ASSERT_EQ(host().module("ryxglare").rects.size(), map.size());
    for (const ExpectedRect& r : map) {
        EXPECT_EQ(host().rect("ryxglare", r.number).cursor, r.cursor) << "rectangle " << r.number;
        EXPECT_EQ(host().rect("ryxglare", r.number).mouse_flags, r.flags) << "rectangle " << r.number;
    }
    for (const Case& c : cases) {
        // Each control is pressed from a fresh load plus two updates, so an earlier press that
        // changed a mode or the switch cannot alter its events. The takeoff cell staying 0 shows
        // that no press sets it while airborne.
        reload();
        run(2);
        keys();
        int before = clicks();
        click(c.rect);
        EXPECT_EQ(keys(), c.events) << "rectangle " << c.rect;
        EXPECT_EQ(clicks() - before, c.clicks) << "rectangle " << c.rect;
        EXPECT_EQ(cell("takeoff"), 0) << "rectangle " << c.rect << ": airborne";
    }
}

// In Mach mode the speed arrows send other events. With heading hold engaged, the HDG push sends a
// different first event. EPR LIM sends nothing and makes no click when the autothrottle reads 0,
// but acts when it reads NaN. An FD press on the ground with the flight director off sets takeoff
// to 1 from either switch; it does not when the director is on or the aircraft is airborne.
TEST_F(Glare, ControlsThatDependOnTheSimulatorState) {
    struct Case {
        const char* what;
        int rect;
        std::vector<std::pair<int32_t, double>> tokens;
        bool mach_mode;
        std::vector<uint32_t> events;
        int clicks;
        int32_t takeoff;
    } cases[] = {
        {"speed down in Mach mode", SPEED_LEFT, {}, true, {0x1017D}, 0, 0},
        {"speed up in Mach mode", SPEED_RIGHT, {}, true, {0x1017C}, 0, 0},
        {"HDG push with heading select engaged", HDG_KNOB, {{AUTOPILOT_HEADING_HOLD, 1}}, false,
         {0x10117, 0x10115, 0x10116}, 1, 0},
        {"EPR LIM with the autothrottle disarmed", EPR_LIM, {{AUTOTHROTTLE_ARMED, 0}}, false, {}, 0, 0},
        {"EPR LIM with the autothrottle state NaN", EPR_LIM, {{AUTOTHROTTLE_ARMED, NaN}}, false, {0x10145}, 1, 0},
        {"FD on the ground, flight director off", FD_LEFT, {{ON_GROUND, 1}, {FLIGHT_DIRECTOR_ON, 0}}, false,
         {0x102F0}, 1, 1},
        {"right FD on the ground, flight director off", FD_RIGHT, {{ON_GROUND, 1}, {FLIGHT_DIRECTOR_ON, 0}}, false,
         {0x102F0}, 1, 1},
        {"FD on the ground, flight director on", FD_LEFT, {{ON_GROUND, 1}, {FLIGHT_DIRECTOR_ON, 1}}, false,
         {0x102F0}, 1, 0},
        {"FD airborne, flight director off", FD_RIGHT, {{ON_GROUND, 0}, {FLIGHT_DIRECTOR_ON, 0}}, false,
         {0x102F0}, 1, 0},
    };
    for (const Case& c : cases) {
        reload();
        run(2);
        // The tokens and the Mach mode are set first, and one update runs so the gauge reads them
        // before the press.
        for (auto [token, v] : c.tokens) host().set_token(token, v);
        if (c.mach_mode) click(SPD_MACH);
        run(1);
        keys();
        int before = clicks();
        click(c.rect);
        EXPECT_EQ(keys(), c.events) << c.what;
        EXPECT_EQ(clicks() - before, c.clicks) << c.what;
        EXPECT_EQ(cell("takeoff"), c.takeoff) << c.what;
    }
}

}  // namespace
