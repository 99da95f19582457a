// The flight management computer's control display unit: arrival times and fuel predictions with
// their guards, the descent path, its capture and the commands that fly it, the fuel count, the
// messages and their locks, the scratchpad, the line-select keys, DIRECT, the pages and their
// formats, and the screen's power.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

enum Rect {
    DIGIT_0 = 10, CLR, L1, L2, L3, L4, L5, L6, R1, R2, R3, R4, R5, R6,
    INIT_REF, LEGS_KEY, PROG, CLB, CRZ, DES, NEXT_PAGE, PREV_PAGE, DIR_INTC
};
enum Page { INDEX = 1, IDENT, POS_INIT, POS_REF, PERF_INIT, TAKEOFF_REF, APPROACH_REF, PROGRESS_1, PROGRESS_2,
            ECON_CLB, ECON_CRZ, ECON_DES, LEGS };

constexpr uint32_t ALTITUDE_HOLD_ON = 0x10110, SET_ALTITUDE = 0x1024C, SET_VERTICAL_SPEED = 0x101F4,
                   SET_AIRSPEED = 0x10333, ANGLE_CLAMPED = 0x1010C;
constexpr double METRES_PER_NM = 1 / 0.00054;

// Loaded, the screen powered, on the ground at 14:05 zulu; no frame run yet.
class FmcLoaded : public GaugeTest {
protected:
    FmcLoaded() : GaugeTest("ryxfmc") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"lbus"});
        h.set_token(simvar::ON_GROUND, 1);
        h.set_token(simvar::ZULU_HOUR, 14);
        h.set_token(simvar::ZULU_MINUTE, 5);
        h.pause_clock(true);
    }
    void set(int32_t token, double value) { host().set_token(token, value); }
    void key_in(const std::string& digits) {
        for (char c : digits) click(c == '0' ? DIGIT_0 : c - '0');
    }
    // key_in, then the line-select key, then a frame.
    void enter(const std::string& digits, int key) {
        key_in(digits);
        click(key);
        run();
    }
    // CLR until the scratchpad is empty (it also cancels DIRECT and acknowledges the messages).
    void clear_scratchpad() {
        for (int i = 0; i < 12; ++i) click(CLR);
        run();
    }
    // The second template's fourth picture is LEGS without an active waypoint.
    int page() {
        if (shown("template_a")) return int(value("template_a"));
        return value("template_b") == 3 ? 13 : int(value("template_b")) + 11;
    }
    std::string scratchpad() { return shown("scratchpad") ? text("scratchpad") : ""; }
    int count(uint32_t id, uint32_t v) {
        int n = 0;
        for (auto& k : host().key_events()) n += (k.id == id && k.value == v);
        return n;
    }
    int count(uint32_t id) {
        int n = 0;
        for (auto& k : host().key_events()) n += k.id == id;
        return n;
    }
    // Airborne at `feet`, `nm` from the waypoint at `knots` over the ground.
    void fly(double feet, double nm, double knots) {
        set(simvar::ON_GROUND, 0);
        set(simvar::INDICATED_ALTITUDE, feet);
        set(simvar::WAYPOINT_DISTANCE, nm * METRES_PER_NM);
        set(simvar::GROUND_SPEED, knots / 1.944);
    }
};

// Past the first draw on the ground.
class Fmc : public FmcLoaded {
protected:
    void SetUp() override {
        FmcLoaded::SetUp();
        run(2);
    }
    // Airborne on LEGS with a constraint at the waypoint.
    void constraint(double feet, double nm, double knots, int32_t at) {
        fly(feet, nm, knots);
        run();
        click(LEGS_KEY);
        enter(std::to_string(at), R1);
    }
};

TEST_F(FmcLoaded, BindsItsNamesAndLooksUpItsRecords) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"fmcload", "lbus", "vnavscale", "vnavdev", "vnavap", "vnavseton",
                                               "altwindow", "eta", "machselb", "wind", "tas", "xwind", "flex",
                                               "asstemp", "tcpepr", "trimode", "boxes", "toddistance", "todshow",
                                               "transalt"}));
    run(1);
    std::set<int32_t> lookups = {560, 570, 563, 625, 644, 753, 573, 323, 787, 567, 325, 18, 60, 827, 828, 746, 49,
                                 81,  58,  791, 0,   834, 86,  837, 835, 847, 830, 556, 109, 74, 832, 638, 657,
                                 61,  800, 341, 6,   7,   607, 614, 604, 5,   118, 343, 116, 303, 304, 305, 120};
    for (int32_t own : {344, 350, 745, 839}) lookups.insert(own);
    EXPECT_EQ(host().tokens_looked_up(), lookups);
    // Every key a hand with a single click, except CLR repeating and the page turns' up arrow.
    std::vector<ExpectedRect> rects;
    for (int r = 1; r <= DIR_INTC; ++r) rects.push_back({r, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE});
    rects[CLR - 1].flags = gauge::MOUSE_LEFTSINGLE_REPEAT;
    rects[NEXT_PAGE - 1].cursor = rects[PREV_PAGE - 1].cursor = gauge::CURSOR_UPARROW;
    ASSERT_EQ(host().module("ryxfmc").rects.size(), rects.size());
    for (const ExpectedRect& r : rects) {
        EXPECT_EQ(host().rect("ryxfmc", r.number).cursor, r.cursor) << "rectangle " << r.number;
        EXPECT_EQ(host().rect("ryxfmc", r.number).mouse_flags, r.flags) << "rectangle " << r.number;
    }
}

// The update before the first draw already holds the first-draw values.
TEST_F(FmcLoaded, TheFirstUpdatePublishesTheInitialValues) {
    set(simvar::INDICATED_ALTITUDE, 10000);
    set(simvar::WAYPOINT_DISTANCE, 50000);
    run(1);
    EXPECT_EQ(cell("transalt"), 18000);
    EXPECT_EQ(cell("toddistance"), -4);  // 27 NM ahead of a 3-degree path down to 0 ft
    EXPECT_EQ(cell("fmcload"), 0);
}

TEST_F(FmcLoaded, FirstDrawChoosesThePageAndThePositionState) {
    struct Case {
        double on_ground, supply;
        int page;
        int32_t fmcload;
    } cases[] = {{1, 28, IDENT, 1}, {1, 0, IDENT, 0}, {0, 0, LEGS, 1}};
    for (const Case& c : cases) {
        reload();
        set(simvar::ON_GROUND, c.on_ground);
        set(simvar::ELECTRICAL_SUPPLY, c.supply);
        run(3);
        EXPECT_EQ(page(), c.page) << "on ground " << c.on_ground << ", supply " << c.supply;
        EXPECT_EQ(cell("fmcload"), c.fmcload) << "on ground " << c.on_ground << ", supply " << c.supply;
    }
}

// 60 kt over the ground is a nautical mile a minute; half a minute keeps the times off their edges.
TEST_F(Fmc, ArrivalTimeAddsTheTimeToGoToTheZuluClock) {
    struct Case {
        double hour, minute, minutes_to_go;
        int32_t eta;
        const char* field;
    } cases[] = {
        {23, 50, 25.5, 2415, "2400z"},   // the hour wraps before the carry
        {22, 50, 25.5, 2315, "2315z"},
        {10, 0, 1500.5, 1100, "1100z"},  // a day ahead
        {10, 0, 3000.5, 1200, "1200z"},  // two days: wrapped by whole days
    };
    click(PROG);
    for (const Case& c : cases) {
        set(simvar::ZULU_HOUR, c.hour);
        set(simvar::ZULU_MINUTE, c.minute);
        fly(30000, c.minutes_to_go, 60);
        run();
        EXPECT_EQ(cell("eta"), c.eta) << c.hour << ":" << c.minute << " + " << c.minutes_to_go;
        EXPECT_EQ(text("waypoint_eta"), c.field) << c.hour << ":" << c.minute << " + " << c.minutes_to_go;
    }
}

// Parked or without a waypoint there is no time to go: every time reads 0000, the fuel stays.
TEST_F(Fmc, NoGroundSpeedGivesNoTimes) {
    click(INIT_REF);
    enter("20000", L2);
    click(PROG);
    enter("100", L4);
    for (double distance : {50000.0, 0.0}) {
        set(simvar::WAYPOINT_DISTANCE, distance);
        set(simvar::GROUND_SPEED, 0);
        set(simvar::ENG1_FUEL_FLOW_PPH, 3600);
        run();
        EXPECT_EQ(cell("eta"), 0) << distance;
        EXPECT_EQ(text("dist_eta"), "0000z") << distance;
        EXPECT_EQ(text("dist_fuel"), "20.0") << distance;
    }
}

TEST_F(Fmc, WaypointAndDistanceFuelPredictions) {
    click(INIT_REF);
    enter("20000", L2);
    click(PROG);
    enter("90", L4);
    fly(30000, 125.55, 486);  // 15.5 minutes to go, 90 NM in 11 whole minutes
    set(simvar::ENG1_FUEL_FLOW_PPH, 3600);
    set(simvar::ENG2_FUEL_FLOW_PPH, 3600);
    run();
    EXPECT_EQ(text("waypoint_eta"), "1420z");
    EXPECT_EQ(text("waypoint_fuel"), "18.1");  // 1860 lb burnt
    EXPECT_EQ(text("dist"), " 90");
    EXPECT_EQ(text("dist_eta"), "1416z");
    EXPECT_EQ(text("dist_fuel"), "18.7");  // 1320 lb
    click(LEGS_KEY);
    run();
    click(PROG);
    run();
    EXPECT_FALSE(shown("dist")) << "an entered distance lives only while PROGRESS 1/2 is shown";
}

// 10000 ft above a 10000 ft constraint at 3 degrees: 3047 m to lose over 31.4 NM.
TEST_F(Fmc, DescentPathLengthAndDeviation) {
    struct Case {
        double metres;
        int32_t vnavdev;
    } cases[] = {{60000, -318}, {50000, 1400}};
    for (const Case& c : cases) {
        reload();
        constraint(20000, c.metres / METRES_PER_NM, 480, 10000);
        EXPECT_EQ(cell("vnavdev"), c.vnavdev) << c.metres;
        EXPECT_EQ(cell("toddistance"), int32_t(c.metres * 0.00054 - 31.3957)) << c.metres;
        EXPECT_EQ(cell("todshow"), c.metres * 0.00054 > 31.3957 ? 1 : 0) << c.metres;
    }
}

// Level at the constraint (or below it) there is no height to lose and so no descent point: the
// top of descent is not ahead, neither on the navigation display nor on PROGRESS, and CHECK ALT
// SELECT does not ask for a lower altitude. A little height to lose puts it just short of the
// waypoint.
TEST_F(Fmc, NoTopOfDescentWithoutHeightToLose) {
    struct Case {
        const char* what;
        double feet;
        int32_t todshow, toddistance;
    } cases[] = {
        {"level at the constraint", 10000, 0, 5},
        {"below the constraint", 9000, 0, 5},
        {"300 ft above: 91 m over 0.9 NM", 10300, 1, 4},
    };
    for (const Case& c : cases) {
        reload();
        cell("altwindow") = 10000;
        constraint(c.feet, 5.4, 300, 10000);
        click(PROG);
        run();
        EXPECT_EQ(cell("todshow"), c.todshow) << c.what;
        EXPECT_EQ(cell("toddistance"), c.toddistance) << c.what;
        EXPECT_EQ(shown("progress_td_label"), c.todshow == 1) << c.what;
        EXPECT_EQ(shown("progress_td_distance"), c.todshow == 1) << c.what;
        EXPECT_EQ(cell("vnavseton"), 1) << c.what << ": the constraint stays";
    }
}

// Far beyond a 32-bit square the deviation saturates instead of wrapping.
TEST_F(Fmc, DeviationStaysDefinedFarFromTheWaypoint) {
    for (double metres : {900000.0, 4e6, 1e12}) {
        set(simvar::WAYPOINT_DISTANCE, metres);
        set(simvar::INDICATED_ALTITUDE, 10000);
        run();
        EXPECT_LT(cell("vnavdev"), 0) << metres;
    }
    set(simvar::WAYPOINT_DISTANCE, 1e12);
    run();
    EXPECT_EQ(cell("vnavdev"), INT32_MIN);  // the path's height and then the deviation saturate
}

// A 9900 ft constraint with the window at 5000: at the capture the window's altitude goes out and,
// the selected altitude still stale, the constraint's right after it.
TEST_F(Fmc, CaptureSendsAltitudeHoldAndTheSelectedAltitude) {
    cell("altwindow") = 5000;
    set(simvar::AUTOPILOT_SELECTED_ALTITUDE, 20000);
    constraint(20000, 40, 480, 9900);
    EXPECT_EQ(cell("vnavscale"), 0) << "not captured without VNAV";
    host().clear_key_events();
    cell("vnavap") = 1;
    set(simvar::WAYPOINT_DISTANCE, 30 * METRES_PER_NM);  // inside the 31.7 NM of the path
    run();
    EXPECT_EQ(cell("vnavscale"), 1);
    ASSERT_GE(host().key_events().size(), 3u);
    EXPECT_EQ(host().key_events()[0].id, ALTITUDE_HOLD_ON);
    EXPECT_EQ(host().key_events()[1].id, SET_ALTITUDE);
    EXPECT_EQ(host().key_events()[1].value, 5000u);
    EXPECT_EQ(host().key_events()[2].id, SET_ALTITUDE);
    EXPECT_EQ(host().key_events()[2].value, 9900u);
    run(3);
    EXPECT_EQ(host().token(simvar::AUTOPILOT_SELECTED_ALTITUDE), 9900) << "held at the higher of the two";
    EXPECT_EQ(count(SET_ALTITUDE), 2);
}

TEST_F(Fmc, PathReleaseWithin95FeetOrWithoutVnav) {
    struct Case {
        double feet;
        int32_t vnavap;
        int32_t captured;
    } cases[] = {{9994, 1, 0}, {9995, 1, 1}, {15000, 0, 0}};
    for (const Case& c : cases) {
        reload();
        cell("vnavap") = 1;
        cell("altwindow") = 5000;
        constraint(20000, 30, 480, 9900);
        ASSERT_EQ(cell("vnavscale"), 1);
        run(2);
        host().clear_key_events();
        set(simvar::INDICATED_ALTITUDE, c.feet);
        cell("vnavap") = c.vnavap;
        run();
        EXPECT_EQ(cell("vnavscale"), c.captured) << c.feet << " ft, vnavap " << c.vnavap;
        if (!c.captured) EXPECT_TRUE(host().key_events().empty()) << "a release sends nothing";
    }
}

// Feet above the constraint over minutes to go, in whole hundreds toward zero.
TEST_F(Fmc, VerticalSpeedCommandRoundsTowardZero) {
    struct Case {
        double feet_above, nm, knots;
        int32_t command;
    } cases[] = {{1234, 3, 90, -600}, {1234, 3, 72, -400}, {5050, 10, 600, -5000}};
    for (const Case& c : cases) {
        reload();
        cell("vnavap") = 1;
        cell("altwindow") = 3000;
        constraint(10000 + c.feet_above, c.nm, c.knots, 10000);
        run(2);
        EXPECT_EQ(count(SET_VERTICAL_SPEED, static_cast<uint32_t>(c.command)), 1) << c.feet_above << " ft, " << c.knots;
        EXPECT_EQ(host().token(simvar::AUTOPILOT_SELECTED_VERTICAL_SPEED), c.command);
    }
}

// Unanswered, the command repeats at every update; not above the selected altitude + 800 ft.
TEST_F(Fmc, UnansweredVerticalSpeedCommandRepeats) {
    cell("vnavap") = 1;
    cell("altwindow") = 10000;
    host().answer_key_events(false);
    constraint(20000, 20, 480, 10000);
    struct Case {
        double selected;
        int sent;
    } cases[] = {{19200, 0}, {19199, 3}};
    for (const Case& c : cases) {
        set(simvar::AUTOPILOT_SELECTED_ALTITUDE, c.selected);
        host().clear_key_events();
        run(3);
        EXPECT_EQ(count(SET_VERTICAL_SPEED), c.sent) << "selected " << c.selected;
    }
}

// 360000 lb/h is 100 lb a second per engine. A second whose flow is not a number (1e300 lb/h is
// infinite as a 32-bit float) adds nothing, and the count goes on after it.
TEST_F(Fmc, FuelIsCountedOncePerRiseOfTheClockSecond) {
    constexpr double FLOW = 360000;
    click(PROG);
    click(NEXT_PAGE);
    struct Step {
        double second;
        double flow_left, flow_right;
        const char* used_left;
        const char* used_right;
    } steps[] = {{58, FLOW, FLOW, "L 0.1", "R 0.1"},         {59, FLOW, FLOW, "L 0.2", "R 0.2"},
                 {0, FLOW, FLOW, "L 0.2", "R 0.2"},          {1, FLOW, FLOW, "L 0.3", "R 0.3"},
                 {2, NAN, INFINITY, "L 0.3", "R 0.3"},       {3, -INFINITY, NAN, "L 0.3", "R 0.3"},
                 {4, 1e300, -1e300, "L 0.3", "R 0.3"},       {15, FLOW, FLOW, "L 0.4", "R 0.4"}};
    for (const Step& s : steps) {
        set(simvar::ENG1_FUEL_FLOW_PPH, s.flow_left);
        set(simvar::ENG2_FUEL_FLOW_PPH, s.flow_right);
        host().set_second(s.second);
        run();
        EXPECT_EQ(text("fuel_used_left"), s.used_left) << "second " << s.second;
        EXPECT_EQ(text("fuel_used_right"), s.used_right) << "second " << s.second;
    }
    EXPECT_EQ(text("fuel_used_total"), " 0.8");
}

// Resetting the fuel-used counts on the ground leaves the calculated fuel as it was.
TEST_F(Fmc, FuelUsedResetKeepsTheCalculatedFuel) {
    set(simvar::ENG1_FUEL_FLOW_PPH, 360000);
    set(simvar::ENG2_FUEL_FLOW_PPH, 360000);
    for (double second : {1, 2, 3}) {
        host().set_second(second);
        run();
    }
    click(INIT_REF);
    enter("20000", L2);
    for (double second : {4, 5}) {
        host().set_second(second);
        run();
    }
    click(PROG);
    click(NEXT_PAGE);
    run();
    EXPECT_EQ(text("fuel_qty"), "19.6");
    click(L4);
    click(R4);
    run();
    EXPECT_EQ(text("fuel_used_left"), "L 0.0");
    EXPECT_EQ(text("fuel_used_right"), "R 0.0");
    EXPECT_EQ(text("fuel_qty"), "19.6");
}

TEST_F(Fmc, DigitsAndClr) {
    struct Case {
        const char* keys;
        int clears;
        const char* shown;
    } cases[] = {
        {"120", 0, "120"}, {"0", 0, ""},       {"120", 1, "12"}, {"120", 2, "1"},
        {"120", 3, ""},    {"123456789", 0, "123456792"},  // a 32-bit float
    };
    for (const Case& c : cases) {
        clear_scratchpad();
        key_in(c.keys);
        for (int i = 0; i < c.clears; ++i) click(CLR);
        run();
        EXPECT_EQ(scratchpad(), c.shown) << c.keys << " and " << c.clears << " CLR";
    }
}

TEST_F(Fmc, HeldClrDeletesDigitAfterDigit) {
    key_in("12345");
    host().hold("ryxfmc", CLR);
    run(2);
    host().release("ryxfmc", CLR);
    run();
    EXPECT_EQ(scratchpad(), "12");
}

// Ten digits saturate in a 32-bit field; forty stay a finite number that CLR still shortens.
TEST_F(Fmc, LongEntriesStayDefined) {
    click(INIT_REF);
    enter("9999999999", R1);
    EXPECT_EQ(text("crz_alt"), "2147483647");
    key_in(std::string(40, '9'));
    run();
    EXPECT_TRUE(std::isfinite(std::stod(scratchpad())));
    click(CLR);
    click(DIGIT_0 - 9);  // a digit is still taken
    run();
    EXPECT_NE(scratchpad(), "");
}

// Below 10000 ft above 250 kt: digits vanish and the first CLR only acknowledges.
TEST_F(Fmc, CheckSpeedLocksTheScratchpadUntilAcknowledged) {
    fly(8000, 30, 300);
    set(simvar::INDICATED_AIRSPEED, 260);
    run();
    EXPECT_TRUE(shown("check_speed"));
    EXPECT_EQ(text("check_speed"), "CHECK SPEED");
    key_in("12");
    run();
    EXPECT_EQ(scratchpad(), "");
    key_in("12");
    click(CLR);  // deletes nothing
    run();
    EXPECT_FALSE(shown("check_speed"));
    EXPECT_EQ(scratchpad(), "12");
    set(simvar::INDICATED_AIRSPEED, 240);
    run();
    set(simvar::INDICATED_AIRSPEED, 260);
    run();
    EXPECT_TRUE(shown("check_speed")) << "slowing below the restriction clears the acknowledgement";
}

// Reserves above the predicted fuel airborne; INSUFFICIENT FUEL waiting hides CHECK SPEED.
TEST_F(Fmc, InsufficientFuelAirborneOnly) {
    click(INIT_REF);
    enter("5000", L4);
    fly(8000, 30, 300);
    set(simvar::INDICATED_AIRSPEED, 260);
    run();
    EXPECT_TRUE(shown("insufficient_fuel"));
    EXPECT_EQ(text("insufficient_fuel"), "INSUFFICIENT FUEL");
    EXPECT_FALSE(shown("check_speed"));
    click(CLR);  // acknowledges both
    run();
    EXPECT_FALSE(shown("insufficient_fuel"));
    EXPECT_FALSE(shown("check_speed"));
    set(simvar::ON_GROUND, 1);
    run();
    set(simvar::ON_GROUND, 0);
    run();
    EXPECT_TRUE(shown("insufficient_fuel")) << "on the ground the acknowledgement clears";
}

// CHECK ALT SELECT within 5 NM of the top of descent with the window not below the aircraft.
TEST_F(Fmc, CheckAltSelectNearTheTopOfDescent) {
    struct Case {
        double nm_past_path;
        bool shown;
    } cases[] = {{4.5, true}, {5.5, false}};
    for (const Case& c : cases) {
        reload();
        cell("altwindow") = 20000;
        constraint(20000, 31.4 + c.nm_past_path, 480, 10000);
        EXPECT_EQ(shown("check_alt_select"), c.shown) << c.nm_past_path;
    }
}

TEST_F(Fmc, PageKeys) {
    struct Case {
        double on_ground;
        int32_t fmcload;
        int page;
    } init_ref[] = {{1, 1, PERF_INIT}, {0, 1, APPROACH_REF}, {1, 0, INDEX}, {0, 2, LEGS}};
    for (const Case& c : init_ref) {
        set(simvar::ON_GROUND, c.on_ground);
        click(LEGS_KEY);
        run();
        cell("fmcload") = c.fmcload;
        click(INIT_REF);
        run();
        EXPECT_EQ(page(), c.page) << "on ground " << c.on_ground << ", fmcload " << c.fmcload;
    }
    struct Turn {
        int key, page;
    } turns[] = {{INIT_REF, APPROACH_REF}, {L6, INDEX},   {L2, POS_INIT},       {NEXT_PAGE, POS_REF},
                 {PREV_PAGE, POS_INIT},    {PROG, PROGRESS_1}, {NEXT_PAGE, PROGRESS_2}, {PREV_PAGE, PROGRESS_1},
                 {LEGS_KEY, LEGS},         {NEXT_PAGE, LEGS},  {CLB, ECON_CLB},    {PREV_PAGE, ECON_CLB},
                 {CRZ, ECON_CRZ},          {DES, ECON_DES}};
    for (const Turn& t : turns) {
        click(t.key);
        run();
        EXPECT_EQ(page(), t.page) << "rectangle " << t.key;
    }
}

// Store and recall by line-select key: the field takes the entry or the entry stays.
TEST_F(Fmc, LineSelectStoresAndTheirLimits) {
    struct Case {
        std::vector<int> to_page;  // the keys that open the page, on the ground
        const char* keys;
        int key;
        const char* field;
        const char* shows;
        const char* left;  // in the scratchpad
    } cases[] = {
        {{INIT_REF}, "20000", L2, "fuel", "20.0", ""},
        {{INIT_REF}, "0", L3, "zfw", " 78.0", "78000"},  // an empty scratchpad recalls
        {{INIT_REF}, "4500", R5, "trans_alt", "4500", ""},
        {{CLB}, "999", L4, "restr_speed", "999/", ""},
        {{CLB}, "1000", L4, "restr_alt", "1000", ""},
        {{CRZ}, "31000", L1, "econ_crz_alt", "31000", ""},
        {{INIT_REF, R6}, "145", R1, "v1", "145KT", ""},  // TAKEOFF REF: each speed in its own line
        {{INIT_REF, R6}, "150", R2, "vr", "150KT", ""},
        {{INIT_REF, R6}, "155", R3, "v2", "155KT", ""},
    };
    for (const Case& c : cases) {
        reload();
        for (int key : c.to_page) click(key);
        enter(c.keys, c.key);
        EXPECT_EQ(text(c.field), c.shows) << c.keys << " into " << c.field;
        EXPECT_EQ(scratchpad(), c.left) << c.keys << " into " << c.field;
    }
}

// Entries without an upper bound are stored whole, saturated at the largest 32-bit field, and the
// widest text is drawn within its field.
TEST_F(Fmc, TheLongestEntriesAreDrawnWithinTheirFields) {
    struct Case {
        int to_page;
        const char* keys;
        int key;
        const char* field;
        const char* shows;  // nine digits lose their last in the 32-bit float scratchpad
    } cases[] = {
        {CLB, "123456789", L4, "restr_alt", "123456792"},   {CLB, "99999999999", L4, "restr_alt", "2147483647"},
        {INIT_REF, "99999999999", L5, "cost_index", "2147483647"},
        {INIT_REF, "99999999999", R5, "trans_alt", "2147483647"},
        {CRZ, "99999999999", L1, "econ_crz_alt", "2147483647"},
        {PROG, "99999999999", L4, "dist", "2147483647"},
    };
    for (const Case& c : cases) {
        reload();
        click(c.to_page);
        enter(c.keys, c.key);
        EXPECT_EQ(text(c.field), c.shows) << c.keys << " into " << c.field;
        host::render_gauge(host().module("ryxfmc"), false);
        for (const host::DrawingFault& f : host().module("ryxfmc").drawing_faults)
            EXPECT_NE(f.element, c.field) << f.message("ryxfmc");
    }
}

TEST_F(Fmc, TakeoffSpeedsBelow201UntilAirborne) {
    click(INIT_REF);
    click(R6);
    enter("200", R1);
    EXPECT_EQ(text("v1"), "200KT");
    enter("201", R2);
    EXPECT_FALSE(shown("vr"));
    EXPECT_EQ(scratchpad(), "201");
    click(CLR);
    click(CLR);
    click(CLR);
    enter("150", R3);
    EXPECT_EQ(text("v2"), "150KT");
    set(simvar::ON_GROUND, 0);
    run();
    EXPECT_FALSE(shown("v1"));
    EXPECT_FALSE(shown("v2"));
}

TEST_F(Fmc, SelectedAirspeedOnProgress) {
    set(simvar::AUTOPILOT_SELECTED_AIRSPEED, 280);
    click(PROG);
    enter("250", L5);
    EXPECT_EQ(count(SET_AIRSPEED, 250), 1);
    EXPECT_EQ(scratchpad(), "");
    run();
    EXPECT_EQ(text("sel_spd"), "250");
    enter("450", L5);
    EXPECT_EQ(scratchpad(), "250") << "out of range: the selected airspeed comes back";
}

// SEL SPD takes 1 to 400 knots: 400 goes to the autopilot, 401 brings the selected airspeed back.
TEST_F(Fmc, SelectedAirspeedBoundOnProgress) {
    struct Case {
        const char* keys;
        int sent;              // times SET_AIRSPEED went with the entry
        const char* scratchpad;  // after the key
    } cases[] = {{"400", 1, ""}, {"401", 0, "280"}, {"1", 1, ""}};
    for (const Case& c : cases) {
        reload();
        set(simvar::AUTOPILOT_SELECTED_AIRSPEED, 280);
        click(PROG);
        run();
        enter(c.keys, L5);
        EXPECT_EQ(count(SET_AIRSPEED, uint32_t(std::stoi(c.keys))), c.sent) << c.keys;
        EXPECT_EQ(count(SET_AIRSPEED), c.sent) << c.keys;
        EXPECT_EQ(scratchpad(), c.scratchpad) << c.keys;
    }
}

// On LEGS: 1..6 a path angle, above 100 a constraint, empty clears it, 7..100 stays.
TEST_F(Fmc, LegsR1) {
    fly(30000, 100, 480);
    run();
    click(LEGS_KEY);
    struct Case {
        const char* keys;
        const char* angle;
        const char* constraint;  // "" hidden
        const char* left;
    } cases[] = {{"4", "4.0", "", ""}, {"7", "4.0", "", "7"}, {"100", "4.0", "", "100"},
                 {"101", "4.0", "101", ""}, {"", "4.0", "", ""}};
    for (const Case& c : cases) {
        clear_scratchpad();
        enter(c.keys, R1);
        EXPECT_EQ(text("path_angle"), c.angle) << c.keys;
        EXPECT_EQ(shown("constraint") ? text("constraint") : "", c.constraint) << c.keys;
        EXPECT_EQ(scratchpad(), c.left) << c.keys;
    }
}

// DIRECT adopts the angle of a straight descent, held within 1 and 6 degrees.
TEST_F(Fmc, DirectAngleIsAdoptedWithinItsLimits) {
    struct Case {
        double degrees;
        const char* angle;
        uint32_t event;
    } cases[] = {{0.5, "1.0", ANGLE_CLAMPED}, {0.995, "1.0", ANGLE_CLAMPED}, {3.5, "3.5", ALTITUDE_HOLD_ON},
                 {6.005, "6.0", ALTITUDE_HOLD_ON}, {6.5, "6.0", ANGLE_CLAMPED}};
    for (const Case& c : cases) {
        reload();
        cell("altwindow") = 4000;
        double metres = 50000;
        double feet_above = metres * std::tan(c.degrees / 57.29577951308232) * 3.28084 + 2;
        constraint(10000 + feet_above, metres / METRES_PER_NM, 480, 10000);
        host().clear_key_events();
        click(DIR_INTC);
        run();
        EXPECT_EQ(count(SET_ALTITUDE, 4000), 1) << c.degrees;
        EXPECT_TRUE(shown("direct"));
        EXPECT_TRUE(shown("direct_marker"));
        EXPECT_NEAR(std::stod(text("direct_angle")), c.degrees, 0.006) << c.degrees;
        click(R1);
        run();
        EXPECT_EQ(text("path_angle"), c.angle) << c.degrees;
        EXPECT_EQ(count(c.event, 0), 1) << c.degrees;
        EXPECT_FALSE(shown("direct")) << c.degrees;
    }
}

// LEGS shows the template with the degree sign and slash that follow the path angle only while the
// path angle shows, with an active waypoint; without one, its fourth picture, the template without
// them. The other pages of the template keep their pictures.
TEST_F(Fmc, LegsShowsTheDegreeSignAndSlashOnlyWithItsPathAngle) {
    fly(30000, 100, 480);
    run();
    click(LEGS_KEY);
    run();
    EXPECT_EQ(value("template_b"), 2);
    EXPECT_TRUE(shown("path_angle"));
    set(simvar::WAYPOINT_DISTANCE, 0);
    run();
    EXPECT_EQ(page(), LEGS);
    EXPECT_EQ(value("template_b"), 3);
    EXPECT_FALSE(shown("path_angle"));
    click(CRZ);
    run();
    EXPECT_EQ(value("template_b"), 0);
}

TEST_F(Fmc, DirectNeedsLegsAndAConstraint) {
    fly(30000, 100, 480);
    run();
    click(LEGS_KEY);
    click(DIR_INTC);
    click(PROG);
    click(DIR_INTC);
    run();
    EXPECT_EQ(count(SET_ALTITUDE), 0);
    EXPECT_FALSE(shown("direct"));
}

TEST_F(FmcLoaded, PositionInitialisation) {
    set(simvar::ELECTRICAL_SUPPLY, 0);
    run(2);
    ASSERT_EQ(cell("fmcload"), 0);
    click(R6);
    run();
    EXPECT_EQ(page(), POS_INIT);
    click(R1);
    run();
    EXPECT_TRUE(shown("offered_pos_lat_deg"));
    click(R4);  // no entry boxes offered
    run();
    EXPECT_EQ(cell("fmcload"), 0);
    cell("boxes") = 1;
    run();
    EXPECT_TRUE(shown("irs_pos_set"));
    click(R4);
    run();
    EXPECT_EQ(cell("fmcload"), 1);
    EXPECT_TRUE(shown("irs_pos_lat_deg"));
    EXPECT_FALSE(shown("offered_pos_lat_deg"));
}

TEST_F(Fmc, ApproachSpeedsFromTheGrossWeight) {
    struct Case {
        const char* weight;
        const char* vref28;
        const char* vref40;
    } cases[] = {{"", "66KT", "63KT"}, {"86000", "113KT", "109KT"}, {"120000", "131KT", "126KT"},
                 {"123000", "132KT", "128KT"}};
    set(simvar::ON_GROUND, 0);
    click(L6);
    click(L5);
    for (const Case& c : cases) {
        enter(c.weight, L1);
        run();
        EXPECT_EQ(text("v1"), c.vref28) << c.weight;
        EXPECT_EQ(text("vr"), c.vref40) << c.weight;
    }
}

// Cross-track error, wind and course fields at their rules; the last two rows wrap above 360.
TEST_F(Fmc, ProgressAndLegsFormats) {
    fly(30000, 100, 480);
    set(simvar::CROSS_TRACK_ERROR, 0.055 * METRES_PER_NM);
    click(PROG);
    click(NEXT_PAGE);
    run();
    EXPECT_EQ(text("xtk_left"), "L 0.1NM");
    EXPECT_TRUE(shown("xtk_plain")) << "between 0.05 and 0.06 both show";
    set(simvar::CROSS_TRACK_ERROR, -0.2 * METRES_PER_NM);
    run();
    EXPECT_EQ(text("xtk_right"), "R 0.2NM");
    EXPECT_FALSE(shown("xtk_plain"));

    struct Wind {
        double true_direction, variation;
        const char* progress;
        const char* econ_crz;
    } winds[] = {{0.3, 0, "360", "360"}, {0, 0, "000", "360"}, {350, -0.349, "010", "010"}};
    for (const Wind& w : winds) {
        set(simvar::WIND_DIRECTION, w.true_direction);
        set(simvar::MAGNETIC_VARIATION, w.variation);
        click(PROG);
        click(NEXT_PAGE);
        run();
        EXPECT_EQ(text("wind_direction"), w.progress) << w.true_direction;
        click(CRZ);
        run();
        EXPECT_EQ(text("actual_wind_direction"), w.econ_crz) << w.true_direction;
    }
    set(simvar::MAGNETIC_VARIATION, 0);
    click(LEGS_KEY);
    for (auto [track, shows] : {std::pair<double, const char*>{90, "090"}, {359.2, "359"}, {359.6, "360"}, {-10, "350"}}) {
        set(simvar::WAYPOINT_DESIRED_TRACK, track);
        run();
        EXPECT_EQ(text("legs_course"), shows) << track;
    }
}

// The identifier is a text variable: none shows an empty field, a long one at most 8 characters.
TEST_F(Fmc, WaypointIdentifier) {
    fly(30000, 100, 480);
    click(LEGS_KEY);
    run();
    EXPECT_TRUE(shown("waypoint"));
    EXPECT_EQ(text("waypoint"), "");
    host().set_token_text(simvar::WAYPOINT_IDENT, "ROBIN");
    run();
    EXPECT_EQ(text("waypoint"), "ROBIN");
    host().set_token_text(simvar::WAYPOINT_IDENT, std::string(40, 'X'));
    run();
    EXPECT_EQ(text("waypoint"), std::string(8, 'X'));
}

TEST_F(Fmc, PresentPositionHemispheres) {
    struct Case {
        double latitude, longitude;
        int north, east;
        const char* lat_deg;
    } cases[] = {{0, 0, 1, 1, "00'"}, {-1111306, -1073741824, 0, 0, "10'"}};  // 10 S, 90 W
    click(R6);
    for (const Case& c : cases) {
        set(simvar::LATITUDE, c.latitude);
        set(simvar::LONGITUDE, c.longitude);
        run();
        EXPECT_EQ(value("last_pos_ns"), c.north);
        EXPECT_EQ(value("last_pos_ew"), c.east);
        EXPECT_EQ(text("last_pos_lat_deg"), c.lat_deg);
    }
}

// The screen is dark without the left AC bus; on the ground the position is lost and IDENT returns.
TEST_F(Fmc, ScreenPower) {
    fly(30000, 40, 480);
    run();
    click(LEGS_KEY);
    enter("10000", R1);
    click(DIR_INTC);
    run();
    ASSERT_TRUE(shown("direct"));
    cell("lbus") = 0;
    run();
    for (int n = 2; n <= 100; ++n) EXPECT_FALSE(shown(n)) << "element " << n;
    EXPECT_EQ(cell("fmcload"), 1) << "airborne nothing is lost";
    set(simvar::ON_GROUND, 1);
    run();
    EXPECT_EQ(cell("fmcload"), 0);
    cell("lbus") = 1;
    run();
    EXPECT_EQ(page(), IDENT);
    for (int n = 2; n <= 100; ++n)
        if (shown(n)) EXPECT_TRUE(bright(n)) << "element " << n;
}

}  // namespace
