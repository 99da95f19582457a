// The navigation display: its gates (display power and compact format, heading and IRS), the map
// window and the range steps, the T/D distance's integer scaling, TO/FROM, the arc's course and ADF
// pointers and their sector, needle angles across 0/360, the change highlights, the readouts'
// formats, the range-to-altitude arc, the reference pointer's steps and the variant without map.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

constexpr double NM = 1 / 0.00054;  // metres the display counts to the nautical mile
constexpr double ROSE = 0, ARC = 1, MAP = 2;

class NavDisplayTest : public GaugeTest {
protected:
    explicit NavDisplayTest(const char* gauge = "ryxnd") : GaugeTest(gauge) {}
    void prepare(host::Host& h) override {
        for (const char* name : {"emergac", "irs", "fmcavail", "navaidb", "adf"}) h.preset(name, 1);
        h.preset("rangeb", 3);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        token(simvar::NAV1_SIGNAL, 1);
        token(simvar::INDICATED_AIRSPEED, 250);
        run(1);
    }
    void token(int32_t t, double v) { host().set_token(t, v); }
    void mode(int32_t m) { cell("mfdmode") = m; }
    // The map with its T/D symbol asked for, the active waypoint 60 NM ahead.
    void top_of_descent_on_the_map() {
        mode(MAP);
        cell("todshow") = 1;
        token(simvar::WAYPOINT_DISTANCE, 60 * NM);
    }
    // The top of descent `toddistance` NM along the route, the route's track and the cross-track
    // error set, and an update run.
    void top_of_descent_at(int32_t toddistance, double track, double cross_track_nm) {
        cell("toddistance") = toddistance;
        token(simvar::WAYPOINT_DESIRED_TRACK, track);
        token(simvar::CROSS_TRACK_ERROR, cross_track_nm * NM);
        run(1);
    }
    // The slider's or sprite's value, source 1 (x), 2 (y) or 3 (angle).
    double x(const char* place) { return value(place, 1); }
    double y(const char* place) { return value(place, 2); }
};

class NavDisplay : public NavDisplayTest {};

TEST_F(NavDisplay, BindsItsNamesInOrderAndHasNoClickMap) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"navaidb", "mfdmode", "rangeb", "irs", "adf", "magtrue", "emergac",
                                               "compact", "vnavscale", "vnavdev", "fmcavail", "eta", "todshow",
                                               "toddistance", "efistest"}));
    EXPECT_EQ(host().module("ryxnd").elements.size(), 65u);
    EXPECT_TRUE(host().module("ryxnd").rects.empty());
    EXPECT_EQ(number("failure_flag"), 2);
    EXPECT_EQ(number("map_mask"), 8);
    EXPECT_EQ(number("arc_frame"), 17);
    EXPECT_EQ(number("vnav_pointer"), 65);
}

// Dark without the emergency AC bus or with the compact format: every element with a callback
// hidden, the failure picture too. A heading failure, an unaligned IRS or the EFIS test show the
// failure picture and hide what needs the heading, leaving the rest.
TEST_F(NavDisplay, DarkWithoutPowerOrInCompactFormatAndFailedWithoutHeading) {
    struct Case {
        const char* what;
        int32_t emergac, compact, irs, efistest;
        double heading_failed;
        bool failure_flag, rose_card, adf_label;
    } cases[] = {
        {"normal", 1, 0, 1, 0, 0, false, true, true},
        {"no emergency AC", 0, 0, 1, 0, 0, false, false, false},
        {"compact format", 1, 1, 1, 0, 0, false, false, false},
        {"IRS not aligned", 1, 0, 0, 0, 0, true, false, true},
        {"EFIS test", 1, 0, 1, 1, 0, true, false, true},
        {"heading failed", 1, 0, 1, 0, 1, true, false, true},
    };
    for (const Case& c : cases) {
        cell("emergac") = c.emergac;
        cell("compact") = c.compact;
        cell("irs") = c.irs;
        cell("efistest") = c.efistest;
        token(simvar::HEADING_INDICATOR_FAILED, c.heading_failed);
        run(1);
        EXPECT_EQ(shown("failure_flag"), c.failure_flag) << c.what;
        EXPECT_EQ(shown("rose_card"), c.rose_card) << c.what;
        EXPECT_EQ(shown("adf_label"), c.adf_label) << c.what;
        if (c.emergac == 0 || c.compact == 1)
            for (int n = 2; n <= 65; ++n)
                if (element(n).callback_count > 0) EXPECT_FALSE(shown(n)) << c.what << ", element " << n;
    }
}

// Map symbols: the range factor scales the distances, each coordinate is held at the window's
// edges, and a symbol on an edge or beyond it is hidden. The VOR symbols use the ground distance
// of the previous update.
TEST_F(NavDisplay, MapSymbolsScaleWithTheRangeAndHideOnTheWindowEdges) {
    mode(MAP);
    struct Case {
        const char* what;
        int32_t rangeb;
        double waypoint_nm, vor_dme, vor_bearing;
        double waypoint_y, vor_x, vor_y;
        bool waypoint_shown, vor_shown;
        double altitude = 0;  // feet: 6192 ft of height take 1 NM off the slant distance's square
    } cases[] = {
        {"range 5, 2 NM ahead", 1, 2, 10, 0, 8, 0, 40, true, true},
        {"range 160, 100 NM ahead", 6, 100, 100, 0, 12.5, 0, 12.5, true, true},
        {"range 160, 340 NM ahead", 6, 340, 340, 0, 42, 0, 42, false, false},
        {"range 20, VOR 41.9 ahead", 3, 1, 41.9, 0, 1, 0, 41.9, true, true},
        {"range 20, VOR 42 ahead: on the edge", 3, 1, 42, 0, 1, 0, 42, true, false},
        {"range 20, VOR 25 right: on the edge", 3, 1, 25, 90, 1, 25, 0, true, false},
        {"range 20, VOR 24.9 right", 3, 1, 24.9, 90, 1, 24.9, 0, true, true},
        {"range 20, VOR 40 left: beyond", 3, 1, 40, 270, 1, -32, 0, true, false},
        {"range 20, 6 NM up, 10 NM slant ahead: 8 NM over the ground", 3, 1, 10, 0, 1, 0, 8, true, true, 6 * 6192},
        {"range 20, 3 NM up, 5 NM slant right: 4 NM over the ground", 3, 1, 5, 90, 1, 4, 0, true, true, 3 * 6192},
    };
    for (const Case& c : cases) {
        cell("rangeb") = c.rangeb;
        token(simvar::INDICATED_ALTITUDE, c.altitude);
        token(simvar::WAYPOINT_DISTANCE, c.waypoint_nm * NM);
        token(simvar::NAV1_DME, c.vor_dme);
        token(simvar::NAV1_RELATIVE_BEARING, c.vor_bearing);
        run(2);
        EXPECT_NEAR(y("waypoint_symbol"), c.waypoint_y, 1e-3) << c.what;
        EXPECT_EQ(shown("waypoint_symbol"), c.waypoint_shown) << c.what;
        EXPECT_NEAR(x("vor1_symbol"), c.vor_x, 1e-3) << c.what;
        EXPECT_NEAR(y("vor1_symbol"), c.vor_y, 1e-3) << c.what;
        EXPECT_EQ(shown("vor1_symbol"), c.vor_shown) << c.what;
    }
    // At range 160 the route line is offset sideways by the same factor as every map distance.
    cell("rangeb") = 6;
    token(simvar::CROSS_TRACK_ERROR, 8 * NM);
    run(1);
    EXPECT_NEAR(x("route_line"), 1.0, 1e-4);
}

TEST_F(NavDisplay, VorSymbolUsesThePreviousGroundDistanceAndHidesBelowTheHeightOfTheAircraft) {
    mode(MAP);
    token(simvar::NAV1_DME, 10);
    run(2);
    token(simvar::NAV1_DME, 20);
    run(1);
    EXPECT_NEAR(y("vor1_symbol"), 10, 1e-4) << "one update behind";
    run(1);
    EXPECT_NEAR(y("vor1_symbol"), 20, 1e-4);
    // 12384 ft is 2 NM of height: a slant distance of 1 NM has no ground distance.
    token(simvar::INDICATED_ALTITUDE, 12384);
    token(simvar::NAV1_DME, 1);
    run(2);
    EXPECT_FALSE(shown("vor1_symbol"));
    EXPECT_TRUE(std::isnan(y("vor1_symbol")));
    mode(ARC);
    token(simvar::NAV1_STATION_CODE, 1);
    run(1);
    EXPECT_EQ(text("dme1_distance"), "1.0NM");
}

// The T/D distance is scaled in whole numbers, the fraction dropped toward zero also for a top of
// descent already behind.
TEST_F(NavDisplay, TopOfDescentScalesInWholeNumbersTowardZero) {
    top_of_descent_on_the_map();
    struct Case {
        int32_t toddistance, rangeb;
        double y;
    } cases[] = {{37, 3, 37}, {37, 4, 18}, {37, 5, 9}, {37, 6, 4}, {-37, 6, -4}, {0x40000001, 1, 4}};
    for (const Case& c : cases) {
        cell("toddistance") = c.toddistance;
        cell("rangeb") = c.rangeb;
        run(1);
        EXPECT_EQ(y("tod_symbol"), c.y) << c.toddistance << " at range step " << c.rangeb;
        EXPECT_TRUE(shown("tod_symbol"));
    }
    cell("todshow") = 0;
    run(1);
    EXPECT_FALSE(shown("tod_symbol"));
}

// The T/D symbol turns with the route line; it shows only where it lies strictly inside the map
// window, as a waypoint does, never held on the range arc for a descent point beyond the map.
TEST_F(NavDisplay, TopOfDescentBeyondTheMapIsHidden) {
    top_of_descent_on_the_map();
    struct Case {
        const char* what;
        int32_t toddistance, rangeb;
        double track, cross_track_nm;
        bool shown;
    } cases[] = {
        {"37 NM at range 5: 148 units ahead", 37, 1, 0, 0, false},
        {"42 NM at range 10: 84 units ahead", 42, 2, 0, 0, false},
        {"37 NM at range 20", 37, 3, 0, 0, true},
        {"41 NM at range 20: between the arc and the edge", 41, 3, 0, 0, true},
        {"42 NM at range 20: on the edge", 42, 3, 0, 0, false},
        {"4 NM behind at range 20", -4, 3, 0, 0, true},
        {"5 NM behind at range 20: on the edge", -5, 3, 0, 0, false},
        {"37 behind at range 40: 18 units behind", -37, 4, 0, 0, false},
        {"20 NM, track 90 right", 20, 3, 90, 0, true},
        {"30 NM, track 90 right: beyond the right edge", 30, 3, 90, 0, false},
        {"30 NM, track 90 left", 30, 3, 270, 0, true},
        {"45 NM, track 30 right: 39 ahead, 22.5 right", 45, 3, 30, 0, true},
        {"20 NM, 35 NM off the track to the side", 20, 3, 0, 35, false},
    };
    for (const Case& c : cases) {
        cell("rangeb") = c.rangeb;
        top_of_descent_at(c.toddistance, c.track, c.cross_track_nm);
        EXPECT_EQ(shown("tod_symbol"), c.shown) << c.what;
        if (c.shown) EXPECT_EQ(y("tod_symbol"), c.toddistance) << c.what;
    }
}

// Every string the display draws (the bit taps, 1 px boxes, draw nothing) stands in a box at least
// 10 px high: the host draws a string at 0.8 of its box, so at 8 px at least, the smallest a pilot
// reads at the display's size.
TEST_F(NavDisplay, EveryStringReadsAtEightPixelsAtLeast) {
    const host::LoadedModule& m = host().module("ryxnd");
    std::string small;
    for (size_t i = 0; i < m.elements.size(); ++i) {
        const gauge::Element& e = *m.elements[i];
        if (e.kind == gauge::ElementKind::String && e.box_width > 1 && e.box_height < 10)
            small += " element " + std::to_string(i + 1) + " (" + std::to_string(e.box_height) + " px)";
    }
    EXPECT_EQ(small, "");
}

// Whether the T/D symbol, drawn where its values put it, shows on the face: the map mask covers what
// lies outside the map window.
bool tod_drawn_on_face(host::LoadedModule& m, gauge::Element& tod) { return !pixels_drawn_by(m, tod).empty(); }

// Off a turned route line, offset sideways by the cross-track error, the T/D symbol shows exactly
// where it is drawn inside the map window, and hides where it would be drawn outside it (under the
// mask): the test of where it lies turns the offset as the drawing does, on either side of the track.
// Each point lies well inside or well outside, so that no part of the symbol's label, which reaches
// some 20 px from its point, crosses the window's edge.
TEST_F(NavDisplay, TopOfDescentOffATurnedRouteLineShowsWhereItIsDrawnInsideTheMap) {
    top_of_descent_on_the_map();
    struct Case {
        const char* what;
        int32_t toddistance;
        double track, cross_track_nm;
        bool shown;
    } cases[] = {
        {"track 90 right, 10 NM right of the track: 10 behind", 20, 90, 10, false},
        {"track 90 right, 10 NM left of the track: 10 ahead", 20, 90, -10, true},
        {"track 270 left, 10 NM right of the track: 10 ahead", 20, 270, 10, true},
        {"track 270 left, 20 NM left of the track: 20 behind", 20, 270, -20, false},
        {"track 45 right, 20 NM right of the track", 10, 45, 20, false},
        {"track 45 right, 20 NM left of the track", 10, 45, -20, true},
        {"track 30 right, 24 NM right of the track: beyond the right edge", 20, 30, 24, false},
        {"track 30 right, 24 NM left of the track", 20, 30, -24, true},
    };
    host::LoadedModule& m = host().module("ryxnd");
    token(simvar::TRUE_HEADING, 0);
    for (const Case& c : cases) {
        top_of_descent_at(c.toddistance, c.track, c.cross_track_nm);
        EXPECT_EQ(shown("tod_symbol"), c.shown) << c.what;
        EXPECT_EQ(tod_drawn_on_face(m, element("tod_symbol")), c.shown) << c.what << ": drawn on the face";
    }
}

// A range step outside 1..6 keeps the last scaled distances and factor; its label prints 0.
TEST_F(NavDisplay, RangeLabelsAndARangeStepOutsideTheSix) {
    mode(MAP);
    token(simvar::WAYPOINT_DISTANCE, 10 * NM);
    token(simvar::CROSS_TRACK_ERROR, 2 * NM);
    const char* labels[] = {"  5", " 10", " 20", " 40", " 80", "160"};
    for (int32_t step = 1; step <= 6; ++step) {
        cell("rangeb") = step;
        run(1);
        EXPECT_EQ(text("range_label"), labels[step - 1]) << step;
    }
    cell("rangeb") = 4;
    run(1);
    cell("rangeb") = 7;
    token(simvar::WAYPOINT_DISTANCE, 30 * NM);
    run(2);
    EXPECT_EQ(text("range_label"), "  0");
    EXPECT_NEAR(y("waypoint_symbol"), 5, 1e-4);
    EXPECT_NEAR(x("route_line"), 1, 1e-4);
}

TEST_F(NavDisplay, ToFromFollowsTheStationBearingAgainstTheReferenceCourse) {
    mode(ARC);
    struct Case {
        double reference, station;
        double to;
    } cases[] = {{10, 350, 1},  {10, 190, 0},  {10, 100, 0},  {10, 280, 0},  {180, 180, 1}, {300, 20, 1},
                 {300, 210, 0}, {180, 90, 0},  {180, 91, 1},  {180, 269, 1}, {180, 270, 0}};
    for (const Case& c : cases) {
        token(simvar::NAV1_REFERENCE_COURSE, c.reference);
        token(simvar::MAGNETIC_HEADING, 40);
        token(simvar::NAV1_RELATIVE_BEARING, c.station >= 40 ? c.station - 40 : c.station + 320);
        run(1);
        EXPECT_EQ(value("arc_to_from"), c.to) << "course " << c.reference << ", station " << c.station;
    }
    token(simvar::NAV1_STATION_CODE, 128);
    run(1);
    EXPECT_EQ(value("arc_to_from"), 1) << "a localizer is always TO";
}

// Needle angles from the difference of two headings lie within 0..360; the arc's course pointer
// head and tail show only within the arc's sector (more than 305 or less than 55 off the nose).
TEST_F(NavDisplay, PointerAnglesAcrossNorthAndTheArcSector) {
    token(simvar::NAV1_RELATIVE_BEARING, 180);  // the station behind: FROM
    struct Case {
        double course, heading;
        double head;
        bool head_shown;
        double tail;
        bool tail_shown;
    } cases[] = {
        {30, 0, 30, true, 210, false},   {0, 359, 1, true, 181, false},  {10, 300, 70, false, 250, false},
        {180, 0, 180, false, 0, true},   {350, 10, 340, true, 160, false}, {200, 0, 200, false, 20, true},
    };
    for (const Case& c : cases) {
        token(simvar::NAV1_SELECTED_COURSE, c.course);
        token(simvar::MAGNETIC_HEADING, c.heading);
        mode(ARC);
        run(1);
        std::string what = "course " + std::to_string(c.course) + ", heading " + std::to_string(c.heading);
        EXPECT_EQ(value("arc_course_head"), c.head) << what;
        EXPECT_EQ(shown("arc_course_head"), c.head_shown) << what;
        EXPECT_EQ(value("arc_course_tail"), c.tail) << what;
        EXPECT_EQ(shown("arc_course_tail"), c.tail_shown) << what;
        EXPECT_EQ(value("arc_deviation_scale"), c.head) << what;
        mode(ROSE);
        run(1);
        EXPECT_EQ(value("rose_course_pointer"), c.head) << what;
        EXPECT_EQ(value("rose_to_from_pointer"), c.tail) << what << " (FROM)";
    }
    token(simvar::WIND_SPEED, 20);
    token(simvar::WIND_DIRECTION, 10);
    token(simvar::MAGNETIC_HEADING, 300);
    token(simvar::AUTOPILOT_SELECTED_HEADING, 290);
    run(1);
    EXPECT_EQ(value("wind_arrow"), 250);
    EXPECT_TRUE(shown("wind_arrow"));
    EXPECT_EQ(value("rose_heading_bug"), 350);
    mode(ARC);
    run(1);
    EXPECT_EQ(value("arc_heading_bug", 3), 350);
}

// The arc modes show the ADF head and tail within the arc's sector, with a signal above 0; the
// rose needs a signal above 20.
TEST_F(NavDisplay, AdfPointersOfTheArcShowWithinItsSector) {
    mode(ARC);
    struct Case {
        double bearing, signal;
        bool head, tail;
        double tail_value;
    } cases[] = {{30, 5, true, false, 210}, {200, 5, false, true, 20}, {90, 5, false, false, 270}, {30, 0, false, false, 210}};
    for (const Case& c : cases) {
        token(simvar::ADF_RELATIVE_BEARING, c.bearing);
        token(simvar::ADF_SIGNAL, c.signal);
        run(1);
        EXPECT_EQ(shown("arc_adf_head"), c.head) << c.bearing;
        EXPECT_EQ(shown("arc_adf_tail"), c.tail) << c.bearing;
        EXPECT_EQ(value("arc_adf_tail"), c.tail_value) << c.bearing;
    }
    mode(ROSE);
    token(simvar::ADF_SIGNAL, 20);
    run(1);
    EXPECT_FALSE(shown("rose_adf_pointer"));
    token(simvar::ADF_SIGNAL, 21);
    run(1);
    EXPECT_TRUE(shown("rose_adf_pointer"));
}

// Shown for 90 ticks after the last change, cleared when the tick equals the deadline; a
// selected heading with a fraction never equals its stored whole value.
TEST_F(NavDisplay, HeadingChangeHighlightLastsNinetyTicksAfterTheLastChange) {
    mode(ARC);
    token(simvar::AUTOPILOT_SELECTED_HEADING, 90);
    host().set_tick(1000);
    run(1);  // tick 1000: a change from the stored 0
    EXPECT_TRUE(shown("heading_change_label"));
    run(89);  // ticks 1001..1089
    EXPECT_TRUE(shown("selected_heading"));
    run(1);  // tick 1090
    EXPECT_FALSE(shown("heading_change_label"));
    EXPECT_FALSE(shown("selected_heading"));
    token(simvar::AUTOPILOT_SELECTED_HEADING, 91);
    run(50);
    token(simvar::AUTOPILOT_SELECTED_HEADING, 92);
    run(90);  // ticks 1141..1230
    EXPECT_TRUE(shown("heading_change_label")) << "re-armed by the second change";
    run(1);
    EXPECT_FALSE(shown("heading_change_label"));
    mode(ROSE);
    token(simvar::AUTOPILOT_SELECTED_HEADING, 93);
    run(1);
    EXPECT_FALSE(shown("heading_change_label")) << "not in the rose";
    mode(ARC);
    token(simvar::AUTOPILOT_SELECTED_HEADING, 90.5);
    run(200);
    EXPECT_TRUE(shown("heading_change_label")) << "a fraction keeps it on";
    // The course highlight shows in the arc only.
    token(simvar::NAV1_SELECTED_COURSE, 45);
    run(1);
    EXPECT_TRUE(shown("course_change_label"));
    mode(MAP);
    run(1);
    EXPECT_FALSE(shown("course_change_label"));
}

TEST_F(NavDisplay, ReadoutFormats) {
    struct Case {
        const char* what;
        double mode;
        int32_t t;
        double v;
        const char* place;
        const char* expected;
    } cases[] = {
        {"heading 0 as 360", ROSE, simvar::MAGNETIC_HEADING, 0, "heading_readout", "360"},
        {"heading 7", ROSE, simvar::MAGNETIC_HEADING, 7, "heading_readout", "007"},
        {"selected heading 0 as 000", ARC, simvar::AUTOPILOT_SELECTED_HEADING, 0, "selected_heading", "000"},
        {"selected course 0 as 360", ARC, simvar::NAV1_SELECTED_COURSE, 0, "selected_course", "360"},
        {"DME 1", ARC, simvar::NAV1_DME, 12.34, "dme1_distance", "12.3NM"},
        {"DME 2", ARC, simvar::NAV2_DME, 12.34, "dme2_distance", "   12.3NM"},
        {"wind speed", MAP, simvar::WIND_SPEED, 7, "wind_speed", "  7"},
        {"waypoint distance", MAP, simvar::WAYPOINT_DISTANCE, 12.34 * NM, "waypoint_distance", "12.3"},
        {"ETA above 50 kt", MAP, simvar::INDICATED_AIRSPEED, 60, "eta", "2415Z"},
        {"ETA at 50 kt", MAP, simvar::INDICATED_AIRSPEED, 50, "eta", "0000Z"},
    };
    cell("eta") = 2415;
    token(simvar::NAV1_STATION_CODE, 1);
    token(simvar::NAV2_STATION_CODE, 1);
    for (const Case& c : cases) {
        mode(static_cast<int32_t>(c.mode));
        token(c.t, c.v);
        run(1);
        EXPECT_EQ(text(c.place), c.expected) << c.what;
    }
    cell("eta") = -5;
    token(simvar::INDICATED_AIRSPEED, 60);
    run(1);
    EXPECT_EQ(text("eta"), "0000Z") << "a negative ETA";
    EXPECT_EQ(text("dtw_caption"), "DTW");
    mode(ARC);
    run(1);
    EXPECT_EQ(text("dme1_label"), "DME 1");
    EXPECT_EQ(text("dme2_label"), "DME 2");
    token(simvar::NAV2_STATION_CODE, 0);
    run(1);
    EXPECT_FALSE(shown("dme2_distance"));
    EXPECT_TRUE(shown("dme2_dashes"));
    EXPECT_EQ(text("dme2_dashes"), "---");
    mode(MAP);
    cell("irs") = 0;
    run(1);
    EXPECT_TRUE(shown("dme1_dashes")) << "map without IRS";
}

// Altitude 10000 ft, selected 11000, 100 m/s over the ground, range 20.
TEST_F(NavDisplay, RangeToAltitudeArc) {
    mode(MAP);
    struct Case {
        const char* what;
        double vertical_speed, ground_speed, selected, on_ground;
        int32_t rangeb;
        bool shown;
        double y;
    } cases[] = {
        {"1200 ft/min", 20, 100, 11000, 0, 3, true, 3.125},
        {"range 5, beyond the window", 20, 400, 11000, 0, 1, false, 41},
        {"level flight", 0, 100, 11000, 0, 3, false, 41},
        {"moving away", -20, 100, 11000, 0, 3, false, 0},
        {"200 ft away", 20, 100, 10200, 0, 3, false, 0.625},
        {"201 ft away", 20, 100, 10201, 0, 3, true, 0.628125},
        {"on the ground", 20, 100, 11000, 1, 3, false, 3.125},
    };
    token(simvar::INDICATED_ALTITUDE, 10000);
    for (const Case& c : cases) {
        token(simvar::VERTICAL_SPEED, c.vertical_speed);
        token(simvar::GROUND_SPEED, c.ground_speed);
        token(simvar::AUTOPILOT_SELECTED_ALTITUDE, c.selected);
        token(simvar::ON_GROUND, c.on_ground);
        cell("rangeb") = c.rangeb;
        run(1);
        EXPECT_EQ(shown("range_arc"), c.shown) << c.what;
        EXPECT_NEAR(y("range_arc"), c.y, 1e-5) << c.what;
    }
}

// One unit per update toward the magnetic variation in TRUE, back toward 0 in MAG.
TEST_F(NavDisplay, ReferencePointerStepsTowardTheVariation) {
    mode(ARC);
    token(simvar::MAGNETIC_VARIATION, 3.5 / 57.295780490442965);
    cell("magtrue") = 1;
    std::vector<double> seen;
    for (int i = 0; i < 5; ++i) {
        run(1);
        seen.push_back(value("arc_reference_pointer"));
    }
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 3, 3}));
    EXPECT_EQ(value("rose_magvar_pointer"), 3);
    cell("magtrue") = 0;
    run(2);
    EXPECT_EQ(value("arc_reference_pointer"), 1);
    cell("magtrue") = 2;
    run(3);
    EXPECT_EQ(value("arc_reference_pointer"), 1) << "another value leaves it";
}

TEST_F(NavDisplay, PictureIndexesStayWithinTheirPictures) {
    struct Case {
        int32_t mode;
        bool shown;
        double picture;
    } cases[] = {{0, false, 0}, {1, true, 1}, {2, true, 2}, {3, false, 0}, {-1, false, 0}};
    for (const Case& c : cases) {
        mode(c.mode);
        run(1);
        EXPECT_EQ(shown("aircraft_symbol"), c.shown) << c.mode;
        EXPECT_EQ(value("aircraft_symbol"), c.picture) << c.mode;
    }
    for (int faults : host().module("ryxnd").icon_index_faults) EXPECT_EQ(faults, 0);
}

// The same display without the map layer: the same names, its own chain of 43.
class NavDisplayWithoutMap : public NavDisplayTest {
protected:
    NavDisplayWithoutMap() : NavDisplayTest("ryxndnogps") {}
};

TEST_F(NavDisplayWithoutMap, KeepsTheRoseAndArcAndLeavesOutTheMap) {
    EXPECT_EQ(host().bind_calls().size(), 15u);
    EXPECT_EQ(host().module("ryxndnogps").elements.size(), 43u);
    EXPECT_EQ(number("compass_arc"), 3);
    EXPECT_EQ(number("dme1_label"), 12);
    EXPECT_EQ(number("arc_reference_pointer"), 24);
    EXPECT_EQ(number("aircraft_symbol"), 40);
    EXPECT_EQ(number("rose_picture"), 43);
    EXPECT_THROW(number("waypoint_symbol"), std::invalid_argument);
    mode(MAP);
    token(simvar::NAV1_SELECTED_COURSE, 45);
    run(1);
    EXPECT_TRUE(shown("compass_arc"));
    EXPECT_FALSE(shown("dme1_label")) << "no DME labels in map mode";
    EXPECT_EQ(value("aircraft_symbol"), 2);
}

}  // namespace
