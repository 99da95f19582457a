// The left glareshield panel: the windows on the emergency buses with the lamp test, the course
// rounding, the lit overlay, the wing landing-light rule answered and unanswered, the WING LDG LTS
// switch clicking at its ends, the knobs' events and the CRS knob picture.
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Rectangle numbers start at 1 in the gauge's order, and expect_click_map checks each one's cursor
// and flags.
enum Rect { NAV_INNER_RIGHT = 1, NAV_OUTER_RIGHT, NAV_INNER_LEFT, NAV_OUTER_LEFT, CRS_LEFT, CRS_RIGHT, NOSE_LTS,
            WING_UPPER, WING_LOWER };
// These are the same two toggle ids as on the one-piece panel.
constexpr uint32_t LANDING_LIGHTS_TOGGLE = 0x100D7, EXTENSION_TOGGLE = 0x10357;

// On the emergency DC bus, lit; past the first draw.
class GlareLeft : public GaugeTest {
protected:
    GlareLeft() : GaugeTest("ryxglareleft") {}
    void prepare(host::Host& h) override { power_panel(h, {"emergdc", "centerlights"}); }
    // Two updates take the gauge past its first draw, and their key events are dropped so each
    // test sees only its own.
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
        host().clear_key_events();
    }
    // Returns the key-event ids since the last call and clears them, so each check covers only one
    // press or update.
    std::vector<uint32_t> keys() {
        std::vector<uint32_t> ids;
        for (const host::KeyEvent& k : host().key_events()) ids.push_back(k.id);
        host().clear_key_events();
        return ids;
    }
    // This counts the shared CLICK_SOUND, whereas the one-piece panel counts its own sound file.
    int clicks() { return host().sound().one_shots(CLICK_SOUND); }
};

// The bind order is pinned. This panel binds centerlights and test, and neither ldcbus nor
// takeoff.
TEST_F(GlareLeft, BindsItsNamesInOrderAndLooksUpItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"centerlights", "emergac", "emergdc", "test"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ELECTRICAL_SUPPLY, AUTOPILOT_SELECTED_AIRSPEED, AUTOPILOT_SELECTED_MACH,
                                 AUTOPILOT_SELECTED_ALTITUDE, PANEL_LIGHTS, AUTOPILOT_ALTITUDE_HOLD, LANDING_LIGHTS,
                                 AUTOPILOT_HEADING_HOLD, ON_GROUND, FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED,
                                 WING_LANDING_LIGHTS_EXTENDED, NAV1_SELECTED_COURSE, NAV1_FREQUENCY, NOSE_LIGHTS}));
}

// A test value of exactly 1 shows 888.88 and 888 whether or not a bus is powered; a test value of
// 2 shows the normal text. Either emergency bus at 1 shows the windows, and both at 2 hide them.
// The last two rows show the text is still set while hidden. Both windows stay bright, and a
// course of 0 shows 360.
TEST_F(GlareLeft, WindowsLiveOnEitherEmergencyBusAndShowEightsInTheLampTest) {
    struct Case {
        int32_t emergac, emergdc, test;
        double word, course;
        bool shown;
        const char *frequency, *course_text;
    } cases[] = {
        {1, 0, 1, 0x1090, 90, true, "888.88", "888"},
        {0, 1, 0, 0x1090, 90, true, "110.90", "090"},
        {1, 0, 0, 0x00A5, 0, true, "100.11", "360"},  // a nibble above 9 prints as two digits: 100.105
        {0, 1, 2, 0x1795, 359.6, true, "117.95", "360"},  // only a test at 1 shows eights
        {0, 0, 1, 0x1090, 90, false, "888.88", "888"},
        {2, 2, 0, 0x1090, 90, false, "110.90", "090"},
    };
    // There is no reload between rows. Each row writes all five inputs before its one update.
    for (const Case& c : cases) {
        cell("emergac") = c.emergac;
        cell("emergdc") = c.emergdc;
        cell("test") = c.test;
        host().set_token(NAV1_FREQUENCY, c.word);
        host().set_token(NAV1_SELECTED_COURSE, c.course);
        run(1);
        std::string at = "emergac " + std::to_string(c.emergac) + " emergdc " + std::to_string(c.emergdc) +
                         " test " + std::to_string(c.test);
        EXPECT_EQ(shown("nav_frequency_window"), c.shown) << at;
        EXPECT_EQ(shown("course_window"), c.shown) << at;
        EXPECT_TRUE(bright("nav_frequency_window") && bright("course_window")) << at;
        EXPECT_EQ(text("nav_frequency_window"), c.frequency) << at;
        EXPECT_EQ(text("course_window"), c.course_text) << at;
    }
}

// -0.0 reads as 360 just like 0. The value 1e300 shows as inf, three characters wide like the
// window's digits.
TEST_F(GlareLeft, CourseWindowRoundsToWholeDegreesWithNorthAs360) {
    struct Case {
        double course;
        const char* text;
    } cases[] = {{0, "360"}, {359.6, "360"}, {0.4, "000"}, {-0.0, "360"}, {5, "005"}, {359, "359"}, {1e300, "inf"}};
    for (const Case& c : cases) {
        host().set_token(NAV1_SELECTED_COURSE, c.course);
        run(1);
        EXPECT_EQ(text("course_window"), c.text) << "course " << c.course;
    }
}

TEST_F(GlareLeft, OverlayIsShownOnlyWhileLitBySupplyAndCentreLights) {
    struct Case {
        double supply;
        int32_t centerlights;
        bool lit;
    } cases[] = {{0.1, 1, true}, {0.0, 1, false}, {NaN, 1, false}, {28, 2, false}, {28, 0, false}};
    for (const Case& c : cases) {
        host().set_token(ELECTRICAL_SUPPLY, c.supply);
        cell("centerlights") = c.centerlights;
        run(1);
        EXPECT_EQ(shown("lit_overlay"), c.lit) << "supply " << c.supply << ", centerlights " << c.centerlights;
    }
}

// The rule is the one-piece panel's; here once answered and once not, from EXT ON with both off.
TEST_F(GlareLeft, WingLightRuleSendsOnceWhenAnsweredAndRepeatsWhenNot) {
    // Answered, both toggles go out once on update 1 and the tokens end at 1. Unanswered, they
    // repeat on every update and the tokens stay at 0.
    for (bool answered : {true, false}) {
        reload();
        run(2);
        host().answer_key_events(answered);
        // Two lower presses from the load position move the switch to 2. keys() then drops
        // anything sent before the first checked update.
        click(WING_LOWER);
        click(WING_LOWER);
        keys();
        std::vector<uint32_t> both = {LANDING_LIGHTS_TOGGLE, EXTENSION_TOGGLE};
        for (int update = 1; update <= 3; ++update) {
            run(1);
            EXPECT_EQ(keys(), answered && update > 1 ? std::vector<uint32_t>{} : both)
                << (answered ? "answered" : "unanswered") << ", update " << update;
        }
        EXPECT_EQ(host().token(LANDING_LIGHTS), answered ? 1 : 0);
        EXPECT_EQ(host().token(WING_LANDING_LIGHTS_EXTENDED), answered ? 1 : 0);
    }
}

// Unlike the one-piece panel, a press at an end clicks even when the switch does not move: step 4
// stays at 2 yet clicks.
TEST_F(GlareLeft, WingSwitchClicksOnEveryPressAlsoAtItsEnds) {
    struct Step {
        int rect;
        double position;
    } steps[] = {{WING_UPPER, 0}, {WING_LOWER, 1}, {WING_LOWER, 2}, {WING_LOWER, 2}, {WING_UPPER, 1}};
    int n = 0;
    for (const Step& s : steps) {
        int before = clicks();
        click(s.rect);
        run(1);
        ++n;
        EXPECT_EQ(value("wing_ldg_lts_switch"), s.position) << "step " << n;
        EXPECT_EQ(clicks() - before, 1) << "step " << n;
    }
}

// There is no reload between cases, so the picture accumulates. CRS_LEFT takes it from 0 to -1,
// and each CRS_RIGHT adds one up to 2; the NAV knobs and NOSE_LTS leave it unchanged.
TEST_F(GlareLeft, KnobsSendTheirEventsAndOnlyTheCrsKnobTurnsItsPicture) {
    using gauge::CURSOR_DOWNARROW;
    using gauge::CURSOR_HAND;
    using gauge::CURSOR_UPARROW;
    constexpr uint32_t SINGLE = gauge::MOUSE_LEFTSINGLE, REPEAT = gauge::MOUSE_LEFTSINGLE_REPEAT;
    expect_click_map({{NAV_INNER_RIGHT, CURSOR_UPARROW, REPEAT},   {NAV_OUTER_RIGHT, CURSOR_UPARROW, REPEAT},
                      {NAV_INNER_LEFT, CURSOR_DOWNARROW, REPEAT},  {NAV_OUTER_LEFT, CURSOR_DOWNARROW, REPEAT},
                      {CRS_LEFT, CURSOR_DOWNARROW, REPEAT},        {CRS_RIGHT, CURSOR_UPARROW, REPEAT},
                      {NOSE_LTS, CURSOR_HAND, SINGLE},             {WING_UPPER, CURSOR_DOWNARROW, SINGLE},
                      {WING_LOWER, CURSOR_UPARROW, SINGLE}});
    struct Case {
        int rect;
        uint32_t event;
        double knob_turns;
    } cases[] = {
        {NAV_INNER_RIGHT, 0x1006B, 0}, {NAV_OUTER_RIGHT, 0x10069, 0}, {NAV_INNER_LEFT, 0x1006A, 0},
        {NAV_OUTER_LEFT, 0x10068, 0},  {CRS_LEFT, 0x1007E, -1},       {CRS_RIGHT, 0x1007F, 0},
        {CRS_RIGHT, 0x1007F, 1},       {CRS_RIGHT, 0x1007F, 2},       {NOSE_LTS, 0x102C0, 2},
    };
    for (const Case& c : cases) {
        int before = clicks();
        click(c.rect);
        // The key event and the click come from the press itself, before any update runs.
        EXPECT_EQ(keys(), std::vector<uint32_t>{c.event}) << "rectangle " << c.rect;
        EXPECT_EQ(clicks() - before, 1) << "rectangle " << c.rect;
        run(1);
        // Events from the update are dropped so the next press is checked alone. The picture is
        // read only after that update.
        keys();
        EXPECT_EQ(value("crs_knob_picture"), c.knob_turns) << "rectangle " << c.rect;
    }
}

// Two clicks a quarter turn: 0 straight up from the pivot, 4 straight down.
TEST_F(GlareLeft, CrsKnobPictureIsCalibratedHalfATurnPerFourClicks) {
    // Both calibration points share the pivot's x, so the picture turns about the element's
    // position, with 0 above the pivot and 4 below.
    const gauge::Element& knob = element("crs_knob_picture");
    ASSERT_EQ(knob.calibration_count, 2);
    EXPECT_EQ(knob.calibration[0].value, 0);
    EXPECT_EQ(knob.calibration[1].value, 4);
    EXPECT_EQ(knob.calibration[0].x, knob.position.x);
    EXPECT_EQ(knob.calibration[1].x, knob.position.x);
    EXPECT_LT(knob.calibration[0].y, knob.position.y);
    EXPECT_GT(knob.calibration[1].y, knob.position.y);
}

TEST_F(GlareLeft, NoseLightsKnobShowsTheSimulatorStateWithinItsPictures) {
    struct Case {
        double state, picture;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {-2, 0}, {NaN, 0}};
    for (const Case& c : cases) {
        host().set_token(NOSE_LIGHTS, c.state);
        run(1);
        EXPECT_EQ(value("nose_lts_knob"), c.picture) << "nose lights " << c.state;
    }
}

}  // namespace
