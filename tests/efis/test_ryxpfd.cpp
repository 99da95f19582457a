// The primary flight displays, with and without the compact format: the radio height and its
// latches, the minimums tone, the decision-height readout, alert and marker, the ALT caption, the
// flight-director bars, the deviations, the failure pictures, the compact HSI's geometry, and the
// bounds kept on picture indexes, courses and texts.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

// The two gauge names: PrimaryFlightDisplay runs on PFD only, PrimaryFlightDisplayAlt on PFD_ALT
// only, and PrimaryFlightDisplays runs every one of its tests once on each.
constexpr const char* PFD = "ryxpfd";
constexpr const char* PFD_ALT = "ryxpfdalt";
// TONE is the sound name that tone_playing asks the host about; TONE_WAV is the wave file that the
// first loop request must name.
constexpr const char* TONE = "tone";
constexpr const char* TONE_WAV = "sound\\ryxcab\\ratone.wav";

// Powered, attitude valid, FMC data in, airborne at tick 1000, NAV 1 an ILS with DME (localizer,
// glideslope and DME bits); three frames run, so that the elements before the bit taps see the
// bits (the first draw clears them after the first frame).
class Pfd : public GaugeTest {
protected:
    // The gauge name defaults to PFD, so a fixture that passes no name loads the display without
    // the alternate rows.
    explicit Pfd(const char* gauge = PFD) : GaugeTest(gauge) {}
    void prepare(host::Host& h) override {
        for (const char* name : {"emergac", "irs", "fmcavail"}) h.preset(name, 1);
        h.set_tick(1000);
        h.set_token(simvar::NAV1_STATION_CODE, 193);
        h.set_token(simvar::NAV1_SIGNAL, 1);
        // At 2000 ft the start lies above the 1000 ft ALT band and above every DH + 100 the tests
        // set. A test's first descent step therefore begins from above, with the tone already
        // armed.
        h.set_token(simvar::RADIO_ALTITUDE, metres_for(2000));
    }
    void SetUp() override {
        GaugeTest::SetUp();
        // The request and call lists a test reads already hold these three frames' calls. Tests
        // that count calls record the length first and count only what follows.
        run(3);
    }
    // A radio altitude that the display takes for exactly `feet` whole feet.
    static double metres_for(int feet) { return (feet + 8.5) / 3.28084; }
    // The height is set once and held for all `frames` updates, so a latch sees the same height on
    // each of them.
    void fly(int feet, int frames = 1) {
        host().set_token(simvar::RADIO_ALTITUDE, metres_for(feet));
        run(frames);
    }
    bool tone_playing() { return host().sound().is_playing(TONE); }
    // The height the radio height scale shows: its value counts down from 2420 ft, the highest
    // height its window's middle shows.
    double radio_height() { return 2420 - value("radio_height_scale", 2); }
};

// The single-gauge fixture for tests that use rows, scales or cells found only on the PFD gauge.
class PrimaryFlightDisplay : public Pfd {};

class PrimaryFlightDisplays : public Pfd, public ::testing::WithParamInterface<const char*> {
public:
    // The test parameter becomes the gauge name, so the same body checks PFD and then PFD_ALT.
    PrimaryFlightDisplays() : Pfd(GetParam()) {}
};
// Every TEST_P below runs twice, once per variant, under the prefix Variants.
INSTANTIATE_TEST_SUITE_P(Variants, PrimaryFlightDisplays, ::testing::Values(PFD, PFD_ALT));

// The fixture for tests that hold only for the alternate gauge's element table.
class PrimaryFlightDisplayAlt : public Pfd {
public:
    PrimaryFlightDisplayAlt() : Pfd(PFD_ALT) {}
};

// ---- What the two displays are -------------------------------------------------------------------

TEST_P(PrimaryFlightDisplays, BindTheSameTwelveNamesLookUpTheSameTokensAndCannotBeClicked) {
    std::vector<std::string> names;
    // The names are gathered in the order the gauge bound them. The vector comparison checks that
    // order and also rules out any extra or repeated name.
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"irs", "dh", "mfdmode", "emergac", "takeoff", "compact", "goaroundb",
                                               "goaroundp", "windshear", "fmcavail", "efistest", "attmode"}));
    using namespace simvar;
    // Only these tokens must be looked up. Lookups of other tokens that tests set, such as the
    // deviations or the marker beacon, are neither required nor forbidden by this check.
    std::set<int32_t> gauge_records = {NAV_SOURCE_GPS, GROUND_SPEED, ATTITUDE_INDICATOR_FAILED, FLIGHT_DIRECTOR_BANK,
                                       FLIGHT_DIRECTOR_PITCH, FLIGHT_DIRECTOR_ON, RADIO_ALTITUDE, FLAPS_LEFT_ANGLE,
                                       AUTOPILOT_SELECTED_AIRSPEED, INDICATED_AIRSPEED, GLIDESLOPE_RECEIVED,
                                       NAV1_SIGNAL, ON_GROUND, TICK, WAYPOINT_DISTANCE, PITCH_ATTITUDE,
                                       BANK_ATTITUDE, WAYPOINT_DESIRED_TRACK, MAGNETIC_VARIATION,
                                       NAV1_SELECTED_COURSE, AUTOPILOT_SELECTED_HEADING, MAGNETIC_HEADING,
                                       TRUE_HEADING};
    std::set<int32_t> looked_up = host().tokens_looked_up();
    // The set holds each token once, so a count of 1 means the token was looked up at least once.
    for (int32_t token : gauge_records) EXPECT_EQ(looked_up.count(token), 1u) << "token " << token;
    // With no mouse rectangles in the module, no click can reach either gauge.
    EXPECT_TRUE(host().module(gauge_).rects.empty());
}

TEST_F(PrimaryFlightDisplay, HasFiftyElementsAndTheCompactOnesInTheirRows) {
    // number() gives an element's row in the module's element table, counting from 1, as dh_marker
    // at 50 of 50 shows.
    EXPECT_EQ(host().module(PFD).elements.size(), 50u);
    EXPECT_EQ(number("attitude_sphere"), 3);
    EXPECT_EQ(number("rising_runway"), 5);
    EXPECT_EQ(number("radio_height_scale"), 8);
    EXPECT_EQ(number("marker_beacon"), 26);
    EXPECT_EQ(number("compact_lateral_scale"), 27);
    EXPECT_EQ(number("route_deviation_bar"), 46);
    EXPECT_EQ(number("dh_marker"), 50);
}

TEST_F(PrimaryFlightDisplayAlt, HasRowsOneToTwentySixAndTheLastFourWithASphereOfItsOwn) {
    // The first 26 rows match PFD's rows up to the marker beacon (row 26 in both). Rows 27 to 30
    // are the alternate's own, ending in dh_marker at 30.
    EXPECT_EQ(host().module(PFD_ALT).elements.size(), 30u);
    EXPECT_EQ(number("attitude_sphere_alt"), 3);
    EXPECT_EQ(number("marker_beacon"), 26);
    EXPECT_EQ(number("compact_hsi_frame"), 27);
    EXPECT_EQ(number("dh_marker"), 30);
    // Asking for a name the gauge does not hold throws std::invalid_argument; the
    // WithoutEmergencyAc test relies on this to skip the other variant's places.
    EXPECT_THROW(number("attitude_sphere"), std::invalid_argument) << "the other display's sphere is not its bitmap";
}

// ---- Radio height ----------------------------------------------------------------------------------

TEST_F(PrimaryFlightDisplay, RadioHeightIsTruncatedFeetLessEight) {
    // The feet are held as doubles because radio_height() returns the scale value as a double. For
    // example, 30.48 m × 3.28084 = 100 ft, and less 8 that is 92.
    struct Case {
        double metres;
        double feet;
        const char* what;
    } cases[] = {
        {30.48, 92, "100 ft less 8"},
        {0, -8, "on the ground: -8, truncated toward zero"},
        {2.0, -1, "-1.44 truncates to -1"},
        {std::nan(""), 0, "NaN is 0"},
        {1e300, std::numeric_limits<int32_t>::max(), "huge saturates"},
    };
    // The cases share one gauge, so each must set its own altitude; none depends on the one
    // before.
    for (const Case& c : cases) {
        host().set_token(simvar::RADIO_ALTITUDE, c.metres);
        run();
        EXPECT_EQ(radio_height(), c.feet) << c.what;
    }
}

// 2499 is the highest height that shows; the DH marker hides with the scale.
TEST_F(PrimaryFlightDisplay, RadioHeightScaleShowsUpTo2499FeetAndFortyDuringTheTest) {
    fly(2499);
    EXPECT_TRUE(shown("radio_height_scale"));
    EXPECT_TRUE(shown("dh_marker"));
    fly(2500);
    EXPECT_FALSE(shown("radio_height_scale"));
    EXPECT_FALSE(shown("dh_marker"));
    cell("efistest") = 1;
    fly(300);
    // With efistest set, the scale shows 40 whatever the radio altitude is, here 300 ft.
    EXPECT_EQ(radio_height(), 40);
    EXPECT_TRUE(shown("radio_height_scale"));
}

TEST_F(PrimaryFlightDisplay, DecisionHeightMarkerIsHeightAboveDhHeldWithin81Feet) {
    // The marker reads radio height less DH, held within ±81. With DH 200: 2000 ft gives 1800,
    // held to 81; 280 ft gives 80; 150 ft gives -50; 0 ft gives -200, held to -81.
    cell("dh") = 200;
    struct Case {
        int feet;
        double marker;
    } cases[] = {{2000, 81}, {281, 81}, {280, 80}, {200, 0}, {150, -50}, {119, -81}, {0, -81}};
    for (const Case& c : cases) {
        fly(c.feet);
        EXPECT_EQ(value("dh_marker", 2), c.marker) << c.feet << " ft";
    }
    // At 0 ft, 0 - INT32_MIN does not fit in 32 bits. Wrapped, it comes out as INT32_MIN, which
    // the hold then brings to -81.
    cell("dh") = std::numeric_limits<int32_t>::min();
    fly(0);
    EXPECT_EQ(value("dh_marker", 2), -81) << "ra - dh wraps, never overflows";
}

// ---- Minimums tone -----------------------------------------------------------------------------------

// The radio height scale as a pilot reads it: heights grow upward, the ground band below the
// present height, and the decision-height mark above the pointer while the aircraft is below the
// decision height and below it while above. The scale's window is 22 px wide at x 158, its middle
// (the pointer) at y 60; 0.5 px per foot. Probed one column in from the window's left edge, where
// only the ground band and the DH mark (just left of the window) are drawn.
TEST_P(PrimaryFlightDisplays, RadioHeightScaleGrowsUpwardWithTheGroundBelowAndTheDhMarkWithIt) {
    // The ground band's exact pixel colour in the day render.
    const uint32_t GROUND = 0x8a5a2b;
    // Renders the day picture and lists, top to bottom, the rows from 20 to 99 in column 159 that
    // show the ground colour.
    auto ground_rows = [&](int feet) {
        fly(feet);
        host::Bitmap b = host::render_gauge(host().module(gauge_), false);
        std::vector<int> rows;
        for (int y = 20; y < 100; ++y)
            if (b.at(159, y) == GROUND) rows.push_back(y);
        return rows;
    };
    struct Case {
        int feet;
        int first_ground_row;
        const char* what;
    } cases[] = {
        {0, 61, "on the ground: the band fills the lower half"},
        {40, 81, "at 40 ft the ground 20 px below the pointer"},
        {78, 100, "at 78 ft the ground just below the window"},
    };
    for (const Case& c : cases) {
        std::vector<int> rows = ground_rows(c.feet);
        // An empty list is allowed only when the expected first row lies beyond the scan, as in
        // the 78 ft case.
        ASSERT_FALSE(rows.empty() && c.first_ground_row < 100) << c.what;
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), c.first_ground_row) << c.what;
            EXPECT_GE(rows.back(), 98) << c.what << ": the band runs to the window's foot";
        }
    }
    // The DH mark, a cyan triangle left of the window, at the decision height on the scale.
    cell("dh") = 100;
    // Returns the middle of the first and last matching rows in column 153, or -1 if none match,
    // which fails both checks below.
    auto dh_mark_row = [&](int feet) {
        fly(feet);
        host::Bitmap b = host::render_gauge(host().module(gauge_), false);
        std::vector<int> rows;
        for (int y = 15; y < 105; ++y)
            if ((b.at(153, y) & 0xFF) > 0xA0 && ((b.at(153, y) >> 16) & 0xFF) < 0x60) rows.push_back(y);
        return rows.empty() ? -1 : (rows.front() + rows.back()) / 2;
    };
    // With DH 100 at 60 ft, the mark sits 40 ft × 0.5 px = 20 px from the pointer at row 60. A
    // tolerance of 3 px allows for the triangle's shape.
    EXPECT_NEAR(dh_mark_row(60), 60 - 20, 3) << "40 ft below the decision height: the mark 20 px above the pointer";
    EXPECT_NEAR(dh_mark_row(140), 60 + 20, 3) << "40 ft above it: the mark 20 px below";
}

TEST_P(PrimaryFlightDisplays, MinimumsToneSoundsFromDhToFiftyAboveOnlyAfterPassingDhPlus100) {
    // With DH 200 the tone arms above 300 ft and sounds only strictly between 200 and 250 ft. The
    // steps run in order, and each result depends on the latch state the earlier steps left
    // behind, so reordering them changes what is expected.
    cell("dh") = 200;
    struct Step {
        int feet;
        bool playing;
        const char* what;
    } steps[] = {
        {400, false, "armed above 300 ft, quiet"},
        {250, false, "DH + 50 is outside the band"},
        {249, true, "in the band"},
        {201, true, "still"},
        {200, false, "at DH: stopped"},
        {220, true, "at DH it stopped but stayed armed"},
        {199, false, "below DH: disarmed"},
        {240, false, "climbing back in without passing 300 ft"},
        {300, false, "300 ft is not above 300"},
        {240, false, "still not armed"},
        {301, false, "armed"},
        {230, true, "and the tone again on the way down"},
    };
    for (const Step& s : steps) {
        fly(s.feet);
        EXPECT_EQ(tone_playing(), s.playing) << s.feet << " ft: " << s.what;
    }
}

TEST_F(PrimaryFlightDisplay, MinimumsToneMakesOneSoundCallPerUpdateAndRunsUnpowered) {
    // With emergac at 0, the rest of the display is unpowered, as the WithoutEmergencyAc test
    // shows; the tone must play anyway.
    cell("dh") = 200;
    cell("emergac") = 0;
    // 400 ft is above DH + 100, which arms the tone before the count starts.
    fly(400);
    size_t before = host().sound().requests.size();
    fly(240, 3);
    // Three frames at 240 ft must give exactly three sound requests: a start on the first frame,
    // then a keep on each frame after.
    ASSERT_EQ(host().sound().requests.size(), before + 3);
    EXPECT_EQ(host().sound().requests[before].kind, host::SoundRequest::LoopStarted);
    EXPECT_EQ(host().sound().requests[before].wave, TONE_WAV);
    EXPECT_EQ(host().sound().requests[before + 1].kind, host::SoundRequest::LoopKept);
    EXPECT_TRUE(tone_playing()) << "the tone does not look at emergac";
    fly(100);
    // 100 ft is below DH, so the last request stops the loop, and the fall below DH also disarms
    // the tone.
    EXPECT_EQ(host().sound().requests.back().kind, host::SoundRequest::LoopStopped);
}

// With no decision height set the tone still arms above 100 ft and sounds from 1 to 49 ft; the
// readout hides.
TEST_F(PrimaryFlightDisplay, WithDhZeroTheToneSoundsBelowFiftyFeetAfter100) {
    // DH 0 puts the arming height at 100 ft and the band at 1 to 49 ft, so 101 ft arms the tone
    // but is silent.
    cell("dh") = 0;
    fly(101);
    EXPECT_FALSE(tone_playing());
    EXPECT_FALSE(shown("dh_readout"));
    fly(49);
    EXPECT_TRUE(tone_playing());
    fly(1);
    EXPECT_TRUE(tone_playing());
    fly(0);
    EXPECT_FALSE(tone_playing());
}

// ---- Decision-height readout and alert, ALT caption --------------------------------------------------

TEST_F(PrimaryFlightDisplay, AfterTakeOffTheDhAlertWaitsUntilFirstAboveDhPlus200ThenBlinks) {
    cell("dh") = 200;
    // A frame on the ground sets the take-off latch that keeps the DH alert quiet on the
    // climb-out.
    host().set_token(simvar::ON_GROUND, 1);
    fly(-8);
    // From here on the steps run in order, since the latch carries from one step to the next.
    host().set_token(simvar::ON_GROUND, 0);
    struct Step {
        int feet;
        bool readout, alert_on_phase;
        const char* what;
    } steps[] = {
        {100, true, false, "climbing below DH: the latch keeps the readout and no alert"},
        {400, true, false, "400 ft is not above DH + 200"},
        {150, true, false, "still latched"},
        {401, true, false, "above DH + 200: the latch clears"},
        {200, false, false, "at DH: neither (the readout needs the height above DH)"},
        {150, false, true, "below DH: the alert blinks"},
    };
    for (const Step& s : steps) {
        // Each step starts at the on phase, so a hidden alert means it is not active at all, not
        // merely in its off phase.
        host().set_tick(1008);  // fmod(1008, 18) = 0: blink on
        fly(s.feet);
        EXPECT_EQ(shown("dh_readout"), s.readout) << s.what;
        EXPECT_EQ(shown("dh_alert"), s.alert_on_phase) << s.what;
    }
    EXPECT_EQ(text("dh_readout"), "DH200");
    EXPECT_EQ(text("dh_alert"), "DH");
    // Starting again from tick 1008, 36 updates give two full 18-frame periods. The alert shows
    // for the first nine frames of each period and hides for the next nine.
    std::string phases;
    host().set_tick(1008);
    for (int i = 0; i < 36; ++i) {
        run();
        phases += shown("dh_alert") ? '1' : '0';
    }
    EXPECT_EQ(phases, "111111111000000000111111111000000000");
}

TEST_F(PrimaryFlightDisplay, AltCaptionShowsFrom1000To500OnTheWayDownOnly) {
    struct Step {
        int feet;
        bool shown;
    } descent[] = {{1001, false}, {1000, true}, {700, true}, {500, true}, {499, false}};
    for (const Step& s : descent) {
        fly(s.feet);
        EXPECT_EQ(shown("alt_alert"), s.shown) << s.feet << " ft down";
    }
    EXPECT_EQ(text("alt_alert"), "ALT");
    // A ground frame resets the caption's latch, as it does for the DH alert.
    host().set_token(simvar::ON_GROUND, 1);
    fly(-8);
    host().set_token(simvar::ON_GROUND, 0);
    // On the climb the caption stays hidden at 700 ft, inside the band. Only after the climb has
    // gone above 1000 ft does a descent to 800 ft show it again.
    Step climb[] = {{700, false}, {1002, false}, {1003, false}, {800, true}};
    for (const Step& s : climb) {
        fly(s.feet);
        EXPECT_EQ(shown("alt_alert"), s.shown) << s.feet << " ft after take-off";
    }
}

TEST_F(PrimaryFlightDisplay, MarkerBeaconBlinksItsPictureAndKeepsTheIndexInRange) {
    // In the cases, 1 to 3 show as their own picture. 4 still shows but falls back to picture 0,
    // while 0, -1 and NaN hide the beacon, also with picture 0.
    struct Case {
        double marker;
        bool shown;
        double picture;
    } cases[] = {{0, false, 0}, {1, true, 1}, {3, true, 3}, {4, true, 0}, {-1, false, 0}, {std::nan(""), false, 0}};
    for (const Case& c : cases) {
        host().set_token(simvar::MARKER_BEACON, c.marker);
        // The off-phase frame must hide the beacon in every case, even one that shows in the on
        // phase.
        host().set_tick(1017);  // fmod(1017, 18) = 9: off
        run();
        EXPECT_FALSE(shown("marker_beacon")) << c.marker;
        host().set_tick(1008);  // 0: on
        run();
        EXPECT_EQ(shown("marker_beacon"), c.shown) << c.marker;
        EXPECT_EQ(value("marker_beacon"), c.picture) << c.marker;
    }
}

// ---- Attitude ------------------------------------------------------------------------------------------

TEST_F(PrimaryFlightDisplay, FlightDirectorBarsFollowTheCommandsOrTheTakeOffTarget) {
    // Outside take-off and pitch go-around, each bar is the command less the attitude, held within
    // ±20. For example, -5 - (-3) = -2 and 15 - 10 = 5, while 30 - 0 is held to 20.
    host().set_token(simvar::FLIGHT_DIRECTOR_ON, 1);
    struct Case {
        const char* mode;
        double pitch, bank, fd_pitch, fd_bank;
        double pitch_bar, roll_bar;
    } cases[] = {
        {"", -3, 10, -5, 15, -2, 5},
        {"", 0, 0, 30, 0, 20, 0},
        {"", 0, 0, -30, 0, -20, 0},
        {"takeoff", -5, 4, -2, 10, -7, 0},
        {"goaroundp", -5, 4, -2, 10, -7, 6},
        {"goaroundb", -5, 4, -2, 10, 3, 0},
    };
    for (const Case& c : cases) {
        // Sets exactly the named mode cell to 1 and the other two to 0; the empty mode clears all
        // three.
        for (const char* mode : {"takeoff", "goaroundp", "goaroundb"}) cell(mode) = std::string(mode) == c.mode;
        host().set_token(simvar::PITCH_ATTITUDE, c.pitch);
        host().set_token(simvar::BANK_ATTITUDE, c.bank);
        host().set_token(simvar::FLIGHT_DIRECTOR_PITCH, c.fd_pitch);
        host().set_token(simvar::FLIGHT_DIRECTOR_BANK, c.fd_bank);
        run();
        EXPECT_TRUE(shown("flight_director")) << c.mode;
        EXPECT_EQ(value("flight_director", 2), c.pitch_bar) << c.mode << " pitch " << c.pitch;
        EXPECT_EQ(value("flight_director", 3), c.roll_bar) << c.mode << " pitch " << c.pitch;
        // The sphere takes the raw pitch and bank, with no hold.
        EXPECT_EQ(value("attitude_sphere", 2), c.pitch);
        EXPECT_EQ(value("attitude_sphere", 3), c.bank);
    }
    host().set_token(simvar::FLIGHT_DIRECTOR_ON, 0);
    run();
    EXPECT_FALSE(shown("flight_director"));
}

// The sprites move the picture the way the display's view scales move the view: nose up lowers
// the horizon, a command to pitch up raises the bars, the rose turns the heading to the top.
TEST_F(PrimaryFlightDisplay, SpriteScalesTurnTheDisplaysViewScalesIntoPictureMoves) {
    // The angle scales are one degree in radians, positive for the sphere and negative for the
    // flight director and the rose.
    const double degree = M_PI / 180;
    EXPECT_DOUBLE_EQ(element("attitude_sphere").scale_y, -2.1);
    EXPECT_DOUBLE_EQ(element("attitude_sphere").scale_angle, degree);
    EXPECT_DOUBLE_EQ(element("flight_director").scale_y, 2.1);
    EXPECT_DOUBLE_EQ(element("flight_director").scale_angle, -degree);
    EXPECT_DOUBLE_EQ(element("compact_rose").scale_angle, -degree);
    EXPECT_DOUBLE_EQ(element("course_deviation_bar").scale_x, 0.11811);
    EXPECT_DOUBLE_EQ(element("route_deviation_bar").scale_x, 3);
    EXPECT_DOUBLE_EQ(element("localizer_pointer").scale_x, 0.169291);
    // These limits match the values the other tests read: the runway shows below 200 ft, the
    // height scale counts down from 2420, and the DH marker is held at -81.
    EXPECT_DOUBLE_EQ(element("rising_runway").minimum_x, -127);
    EXPECT_DOUBLE_EQ(element("rising_runway").maximum_y, 200);
    EXPECT_DOUBLE_EQ(element("radio_height_scale").maximum_y, 2420);
    EXPECT_DOUBLE_EQ(element("dh_marker").minimum_y, -81);
}

TEST_F(PrimaryFlightDisplay, InvalidOrFailedAttitudeShowsTheFailurePictureAndHidesTheAttitude) {
    // The flight director, the flaps at 15 and 150 ft are set so that all four attitude elements
    // show before any failure case.
    host().set_token(simvar::FLIGHT_DIRECTOR_ON, 1);
    host().set_token(simvar::FLAPS_LEFT_ANGLE, 15);
    fly(150);
    const char* attitude[] = {"attitude_sphere", "flight_director", "rising_runway", "pitch_limit"};
    for (const char* e : attitude) EXPECT_TRUE(shown(e)) << e;
    EXPECT_EQ(value("attitude_failure"), 0);
    struct Case {
        const char* what;
        int irs, attmode, efistest;
        double failed;
    } cases[] = {
        {"IRS not aligned, attitude switch off", 0, 0, 0, 0},
        {"EFIS test", 1, 1, 1, 0},
        {"attitude indicator failed", 1, 0, 0, 1},
    };
    // Each case sets all four inputs, so no case carries a failure over from the one before.
    for (const Case& c : cases) {
        cell("irs") = c.irs;
        cell("attmode") = c.attmode;
        cell("efistest") = c.efistest;
        host().set_token(simvar::ATTITUDE_INDICATOR_FAILED, c.failed);
        run();
        // Picture 1 is the failure picture, and it must show at full brightness.
        EXPECT_EQ(value("attitude_failure"), 1) << c.what;
        EXPECT_TRUE(shown("attitude_failure") && bright("attitude_failure")) << c.what;
        for (const char* e : attitude) EXPECT_FALSE(shown(e)) << c.what << ": " << e;
    }
    cell("irs") = 0;
    // Attitude counts as valid with either the IRS or the attitude switch on, provided the EFIS
    // test is off and the indicator has not failed.
    cell("attmode") = 1;
    cell("efistest") = 0;
    host().set_token(simvar::ATTITUDE_INDICATOR_FAILED, 0);
    run();
    EXPECT_TRUE(shown("attitude_sphere")) << "the attitude switch makes it valid without the IRS";
}

TEST_P(PrimaryFlightDisplays, WithoutEmergencyAcOnlyTheFailurePictureMaskAndBallRemain) {
    cell("emergac") = 0;
    cell("dh") = 200;
    fly(240);
    const std::set<std::string> kept = {"attitude_failure", "format_mask", "inclinometer_ball"};
    // Every named place is walked, so an element added later is covered without changing this
    // list.
    host::LoadedModule& m = host().module(gauge_);
    for (const host::NamedPlace& place : m.places) {
        // Places whose names contain "_tap" are skipped; the run(2) calls elsewhere in this file
        // rely on the legends and scales reading the tap of the update before.
        if (place.name.find("_tap") != std::string::npos) continue;
        int n;
        try {
            n = number(place.name.c_str());
        } catch (const std::exception&) {
            continue;  // a place of the other variant
        }
        // Static images are skipped and not checked against the kept set.
        if (element(n).kind == gauge::ElementKind::StaticImage) continue;
        EXPECT_EQ(shown(n), kept.count(place.name) == 1) << place.name;
    }
    // The picture index stays at 0 here, although the failure element itself is among the three
    // still shown.
    EXPECT_EQ(value("attitude_failure"), 0);
    // The tone was armed on the way down from 2000 ft, and 240 ft lies in its band with DH 200.
    EXPECT_TRUE(tone_playing());
}

// ---- Deviations, legends, ground speed ----------------------------------------------------------------

TEST_F(PrimaryFlightDisplay, SpeedDeviationIsHeldWithinTenKnots) {
    struct Case {
        // The pointer is the selected speed less the indicated speed, held within ±10 kt. For
        // example, 150 - 135 = 15 is held to 10, and 120 - 135 = -15 is held to -10.
        double selected, indicated, pointer;
    } cases[] = {{150, 135, 10}, {140, 135, 5}, {120, 135, -10}, {135, 135, 0}};
    for (const Case& c : cases) {
        host().set_token(simvar::AUTOPILOT_SELECTED_AIRSPEED, c.selected);
        host().set_token(simvar::INDICATED_AIRSPEED, c.indicated);
        run();
        EXPECT_EQ(value("speed_pointer", 2), c.pointer) << c.selected << " over " << c.indicated;
    }
}

TEST_F(PrimaryFlightDisplay, GroundSpeedShowsAbove100KnotsAndTheGsCaptionAlsoWithoutAttitude) {
    struct Case {
        double knots;
        int irs;
        bool caption, readout;
        const char* text;
    } cases[] = {
        {100, 1, false, false, ""},
        {100, 0, true, false, ""},
        {101, 1, true, true, "101"},
        {57, 0, true, false, ""},
    };
    // The table shows the caption when speed is above 100 kt, or when attitude is invalid (IRS 0)
    // at 100 and 57 kt. The readout shows only at 101 kt with the IRS on. 100 kt itself is not
    // above 100.
    for (const Case& c : cases) {
        cell("irs") = c.irs;
        // The knots from the table are turned into the token's unit by dividing by 1.944.
        host().set_token(simvar::GROUND_SPEED, c.knots / 1.944);
        run();
        EXPECT_EQ(shown("gs_caption"), c.caption) << c.knots << " kt, irs " << c.irs;
        EXPECT_EQ(shown("ground_speed"), c.readout) << c.knots << " kt, irs " << c.irs;
        if (c.readout) EXPECT_EQ(text("ground_speed"), c.text);
    }
    cell("fmcavail") = 0;
    run();
    EXPECT_FALSE(shown("gs_caption") || shown("ground_speed")) << "both need the FMC data";
    cell("fmcavail") = 1;
    host().set_token(simvar::GROUND_SPEED, 1e300);
    run();
    // A speed too large for the text's conversion reads "inf".
    EXPECT_EQ(text("ground_speed"), "inf");
}

TEST_F(PrimaryFlightDisplay, SourceLegendsAndLateralDeviationFollowTheStationAndMode) {
    host().set_token(simvar::LOCALIZER_DEVIATION, 40);
    host().set_token(simvar::WAYPOINT_DISTANCE, 5000);
    // -20000 m is about -10.8 NM, well past the 5 NM the pointer is held to.
    host().set_token(simvar::CROSS_TRACK_ERROR, -20000);  // -10.8 NM
    struct Case {
        const char* what;
        double station, source;
        int mode;
        const char* legend;
        bool scale, localizer, cross_track;
    } cases[] = {
        {"ILS, rose", 193, 0, 0, "ils_legend", true, true, false},
        {"VOR, arc", 1, 0, 1, "vor_legend", false, false, false},
        {"GPS source, map", 193, 1, 2, "nav1_legend", true, false, true},
        {"ILS, map", 193, 0, 2, "ils_legend", true, false, true},
    };
    for (const Case& c : cases) {
        // Every case sets the station, the source and the mode, so the cases are independent of
        // one another.
        host().set_token(simvar::NAV1_STATION_CODE, c.station);
        host().set_token(simvar::NAV_SOURCE_GPS, c.source);
        cell("mfdmode") = c.mode;
        run(2);  // the legends and scale use the tap of the update before
        for (const char* legend : {"ils_legend", "vor_legend", "nav1_legend"})
            EXPECT_EQ(shown(legend), std::string(legend) == c.legend) << c.what << ": " << legend;
        // The table shows the lateral scale in every case except the VOR case. The localizer
        // pointer shows only with ILS in the rose mode, and the cross-track pointer only in map
        // mode (2).
        EXPECT_EQ(shown("lateral_scale"), c.scale) << c.what;
        EXPECT_EQ(shown("localizer_pointer"), c.localizer) << c.what;
        EXPECT_EQ(shown("cross_track_pointer"), c.cross_track) << c.what;
    }
    // This reads the last case, ILS in map mode: -10.8 NM is held to -5.
    EXPECT_EQ(value("cross_track_pointer"), -5) << "held at 5 NM";
    EXPECT_EQ(text("nav1_legend"), "NAV1");
    host().set_token(simvar::WAYPOINT_DISTANCE, 0.1);
    run();
    // At a waypoint distance of 0.1 m, the cross-track pointer and the lateral scale both hide.
    EXPECT_FALSE(shown("cross_track_pointer") || shown("lateral_scale")) << "a waypoint needs more than 0.1 m";
}

TEST_F(PrimaryFlightDisplay, GlideslopeScaleNeedsTheBitThePointerTheSignalBothOutsideTheMap) {
    host().set_token(simvar::GLIDESLOPE_RECEIVED, 1);
    host().set_token(simvar::GLIDESLOPE_DEVIATION, -64);
    run();
    // With the ILS station from the fixture and the received flag set, both glideslope elements
    // show, and the pointer takes the raw deviation.
    EXPECT_TRUE(shown("glideslope_scale"));
    EXPECT_TRUE(shown("glideslope_pointer"));
    EXPECT_EQ(value("glideslope_pointer", 2), -64);
    host().set_token(simvar::NAV1_STATION_CODE, 129);  // localizer and DME, no glideslope
    // The scale reads the station's glideslope bit through the previous update's tap, so two
    // frames are needed before it hides.
    run(2);
    EXPECT_FALSE(shown("glideslope_scale"));
    // The pointer depends only on the received signal, which is still 1.
    EXPECT_TRUE(shown("glideslope_pointer"));
    // Map mode (2) hides the pointer even while the signal is received.
    cell("mfdmode") = 2;
    run();
    EXPECT_FALSE(shown("glideslope_pointer"));
}

TEST_F(PrimaryFlightDisplay, RisingRunwayBelow200FeetOnTheLocalizerInTheNormalFormat) {
    host().set_token(simvar::LOCALIZER_DEVIATION, -50);
    // 200 ft is not below 200, so the runway stays hidden.
    fly(200);
    EXPECT_FALSE(shown("rising_runway"));
    fly(199);
    EXPECT_TRUE(shown("rising_runway"));
    // The runway's first value is the localizer deviation, and its second is the radio height.
    EXPECT_EQ(value("rising_runway", 1), -50);
    EXPECT_EQ(value("rising_runway", 2), 199);
    cell("compact") = 1;
    run();
    EXPECT_FALSE(shown("rising_runway"));
}

// ---- The compact format ------------------------------------------------------------------------------

TEST_F(PrimaryFlightDisplay, CompactFormatSwapsTheLateralElementsAndTheMask) {
    // Compact 0 shows the normal lateral elements and mask 0.
    host().set_token(simvar::LOCALIZER_DEVIATION, 10);
    run();
    EXPECT_EQ(value("format_mask"), 0);
    EXPECT_TRUE(shown("lateral_scale"));
    EXPECT_FALSE(shown("compact_lateral_scale"));
    EXPECT_FALSE(shown("compact_rose"));
    cell("compact") = 1;
    run();
    // Compact 1 shows mask 1 and hides the normal lateral set in favour of the compact one.
    EXPECT_EQ(value("format_mask"), 1);
    EXPECT_FALSE(shown("lateral_scale") || shown("localizer_pointer") || shown("ils_legend"));
    for (const char* e : {"compact_lateral_scale", "compact_localizer_pointer", "compact_ils_legend", "compact_hsi",
                          "compact_rose", "course_pointer", "dme1_label", "dme1_distance", "course_deviation_bar"})
        EXPECT_TRUE(shown(e)) << e;
    EXPECT_FALSE(shown("dme2_label")) << "NAV 2 has no DME bit";
    EXPECT_EQ(text("dme1_label"), "DME1");
    cell("compact") = 5;
    run();
    // The table of cases shows that the normal lateral elements need compact 0 and the compact
    // ones need compact 1, so a value of 5 shows neither.
    EXPECT_EQ(value("format_mask"), 0) << "a compact value other than 1 shows the normal mask";
    EXPECT_FALSE(shown("lateral_scale") || shown("compact_lateral_scale"));
}

// The compact rose turns about a centre 3 px above the display's foot, so a figure across its
// horizontal diameter would be cut in half by the edge: the frame hides the card along the foot,
// where no figure is drawn whole. On a heading of 090 (N and S across the diameter), 180 (E and W)
// and 045 nothing of the card shows there; the readouts in the corners stay.
TEST_F(PrimaryFlightDisplay, CompactRoseShowsNoFigureCutByTheDisplaysFoot) {
    cell("compact") = 1;
    // Every course, bug and heading is set to the same heading, so the arrow and bug lie under the
    // lubber line and not along the foot.
    for (double heading : {90.0, 180.0, 45.0}) {
        host().set_token(simvar::MAGNETIC_HEADING, heading);
        host().set_token(simvar::AUTOPILOT_SELECTED_HEADING, heading);
        host().set_token(simvar::NAV1_SELECTED_COURSE, heading);
        run();
        const host::Bitmap b = host::render_gauge(host().module(gauge_), false);
        int white = 0;
        // Rows 165 to 171 and columns 31 to 145 cover the strip along the foot. A pixel counts as
        // white only if all three of its low bytes exceed 150.
        for (int y = 165; y < 172; ++y)
            for (int x = 31; x < 146; ++x) {
                const uint32_t p = b.at(x, y);
                if ((p & 0xFF) > 150 && ((p >> 8) & 0xFF) > 150 && ((p >> 16) & 0xFF) > 150) ++white;
            }
        EXPECT_EQ(white, 0) << "heading " << heading << ": white pixels of the card along the foot";
        EXPECT_TRUE(shown("heading_readout"));
        EXPECT_TRUE(shown("course_readout"));
    }
}

TEST_F(PrimaryFlightDisplay, CompactHeadingBugAndCoursePointerTurnWithTheHeading) {
    cell("compact") = 1;
    // The bug's value is the selected heading less the heading, wrapped into 0 to 360. For
    // example, 10 - 350 + 360 = 20, and 350 - 10 = 340. The course pointer is worked out the same
    // way: 20 - 350 + 360 = 30.
    struct Case {
        double heading, selected_heading, course;
        double bug;
        bool bug_shown;
        double pointer;
    } cases[] = {
        {0, 90, 90, 90, true, 90},
        {350, 10, 20, 20, true, 30},
        {10, 350, 5, 340, true, 355},
        {0, 180, 180, 180, false, 180},
        {0, 100, 0, 100, false, 0},
        {0, 99.5, 0, 99.5, true, 0},
        {200, 100, 100, 260, false, 260},
        {359, 0, 0, 1, true, 1},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::MAGNETIC_HEADING, c.heading);
        host().set_token(simvar::AUTOPILOT_SELECTED_HEADING, c.selected_heading);
        host().set_token(simvar::NAV1_SELECTED_COURSE, c.course);
        run();
        EXPECT_EQ(value("heading_bug"), c.bug) << "heading " << c.heading << " bug " << c.selected_heading;
        EXPECT_EQ(shown("heading_bug"), c.bug_shown) << "heading " << c.heading << " bug " << c.selected_heading;
        EXPECT_EQ(value("course_pointer"), c.pointer) << "heading " << c.heading << " course " << c.course;
        EXPECT_EQ(value("compact_rose", 3), c.heading);
        // The deviation bar's angle is not wrapped. For the second case it is 20 - 350 = -330.
        EXPECT_EQ(value("course_deviation_bar", 3), c.course - c.heading);
    }
}

TEST_F(PrimaryFlightDisplay, CompactCourseReadoutRadioOrGpsTrackMadeMagneticWithinZeroTo360) {
    cell("compact") = 1;
    host().set_token(simvar::MAGNETIC_HEADING, 0);
    // Five degrees east, given in radians as the token carries it. The pointer must come within
    // 1e-9 of 85, so the display's conversion back must yield 5 degrees to that precision.
    const double east_5 = 5 * 3.14159 / 180;
    struct Case {
        double source, selected_course, track, variation;
        const char* readout;
        double pointer;
    } cases[] = {
        {0, 0, 0, 0, "360", 0},
        {0, 123.4, 0, 0, "123", 123.4},
        {0, 359.6, 0, 0, "360", 359.6},
        {1, 0, 90, east_5, "85", 85},
        {1, 0, 2, east_5, "357", 357},
        {1, 0, 358, -east_5, "3", 3},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::NAV_SOURCE_GPS, c.source);
        host().set_token(simvar::NAV1_SELECTED_COURSE, c.selected_course);
        host().set_token(simvar::WAYPOINT_DESIRED_TRACK, c.track);
        host().set_token(simvar::MAGNETIC_VARIATION, c.variation);
        run();
        EXPECT_EQ(text("course_readout"), c.readout) << c.source << " " << c.selected_course << " " << c.track;
        // With the heading at 0, the pointer equals the magnetic course itself.
        EXPECT_NEAR(value("course_pointer"), c.pointer, 1e-9) << c.source << " " << c.track;
    }
}

TEST_F(PrimaryFlightDisplay, CompactRouteDeviationAndDmeReadouts) {
    cell("compact") = 1;
    host().set_token(simvar::NAV_SOURCE_GPS, 1);
    host().set_token(simvar::WAYPOINT_DISTANCE, 1000);
    host().set_token(simvar::CROSS_TRACK_ERROR, 1852);
    host().set_token(simvar::WAYPOINT_DESIRED_TRACK, 40);
    host().set_token(simvar::TRUE_HEADING, 50);
    host().set_token(simvar::NAV1_DME, 12.34);
    host().set_token(simvar::NAV2_STATION_CODE, 1);
    host().set_token(simvar::NAV2_DME, 1e39);
    host().set_token(simvar::AUTOPILOT_SELECTED_HEADING, 95.5);
    // Two frames let the legends read the tap of the update before, as in the lateral test.
    run(2);
    EXPECT_TRUE(shown("route_deviation_bar"));
    EXPECT_FALSE(shown("course_deviation_bar"));
    // 1852 m × 0.00054 = 1.00008 NM, compared to 1e-12 so that the factor is checked exactly.
    EXPECT_NEAR(value("route_deviation_bar"), 1852 * 0.00054, 1e-12) << "not held within 5 NM";
    // The bar's angle is the desired track less the true heading: 40 - 50 = -10.
    EXPECT_EQ(value("route_deviation_bar", 3), -10);
    EXPECT_EQ(text("compact_nav1_legend"), "NAV1");
    // DME distances are right-aligned in five places with one decimal: 12.34 reads " 12.3".
    EXPECT_EQ(text("dme1_distance"), " 12.3");
    EXPECT_EQ(text("dme2_distance"), "  inf") << "beyond a float: infinity, never undefined";
    // A selected heading of 95.5 reads "96".
    EXPECT_EQ(text("heading_readout"), "96");
}

// ---- The pictures -------------------------------------------------------------------------------

// The fixed symbols a pilot reads against the bright sphere and radio height tape read by night as
// they do by day: the aircraft symbol, the inclinometer's centre marks and the radio height index
// keep their colours, where an element without the bright flag would be darkened.
TEST_P(PrimaryFlightDisplays, TheFixedSymbolsReadByNightAsByDay) {
    fly(1000, 2);
    host::LoadedModule& m = host().module(gauge_);
    // One render by day and one by night of the same state, compared pixel by pixel.
    const host::Bitmap day = host::render_gauge(m, false), night = host::render_gauge(m, true);
    struct Point {
        const char* what;
        int x, y;
    } points[] = {
        {"aircraft symbol, its centre", 88, 60},
        {"aircraft symbol, its left wing", 70, 60},
        {"inclinometer, its left centre mark", 84, 20},
        {"radio height index, its arrow", 153, 60},
        {"radio height index, its mark over the graduations", 177, 60},
        {"radio height index, its mark beside the tape", 182, 60},
    };
    for (const Point& p : points) {
        EXPECT_EQ(night.at(p.x, p.y), day.at(p.x, p.y)) << p.what;
        // Each probe must differ from the top row of the same column, so a point left blank in
        // both renders cannot pass.
        EXPECT_NE(day.at(p.x, p.y), day.at(p.x, 0)) << p.what << " is drawn";
    }
}

// By day the radio height index leaves the tape's figures clear: none of its pixels lies over the
// column the figures stand in, so that the figure at the index reads whole.
TEST_P(PrimaryFlightDisplays, TheRadioHeightIndexLeavesTheFigureAtItClear) {
    fly(1000, 2);
    host::LoadedModule& m = host().module(gauge_);
    std::string over;
    // Collects every pixel the speed_scale element draws in columns 159 to 175 and rows 20 to 99.
    // Each hit is listed by its coordinates, so a failure names the pixels involved.
    for (auto [x, y] : pixels_drawn_by(m, element("speed_scale")))
        if (159 <= x && x <= 175 && 20 <= y && y < 100) over += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    EXPECT_EQ(over, "");
}

// The rising runway, sinking from the aircraft symbol as the height grows to 200 ft, never covers
// the inclinometer.
TEST_P(PrimaryFlightDisplays, TheRisingRunwayNeverCoversTheInclinometer) {
    // The box checked runs from 4 px left of the frame's position to 36 px right of it, and from 1
    // px above to 9 px below.
    const gauge::Element& frame = element("inclinometer_frame");
    for (int feet : {0, 50, 100, 150, 199}) {
        // Two frames at each height, from the ground to just under 200 ft, the whole range in
        // which the runway shows.
        fly(feet, 2);
        ASSERT_TRUE(shown("rising_runway")) << feet << " ft";
        int covered = 0;
        for (auto [x, y] : pixels_drawn_by(host().module(gauge_), element("rising_runway")))
            covered += x >= frame.position.x - 4 && x < frame.position.x + 37 && y >= frame.position.y - 1 &&
                       y < frame.position.y + 10;
        EXPECT_EQ(covered, 0) << feet << " ft";
    }
}

// In the compact format, with the course set to the heading, the course arrow lies under the
// lubber line with the heading's figure: the figure's ground, the card's ring of figures, is left
// clear of the arrow, its shaft stopping inside the ring and its head beyond it.
TEST_F(PrimaryFlightDisplay, TheCompactCourseArrowLeavesTheFigureUnderTheLubberLineClear) {
    cell("compact") = 1;
    for (double heading : {0.0, 90.0, 333.0}) {
        host().set_token(simvar::MAGNETIC_HEADING, heading);
        host().set_token(simvar::NAV1_SELECTED_COURSE, heading);
        run(2);
        ASSERT_TRUE(shown("course_pointer"));
        int over = 0;
        for (auto [x, y] : pixels_drawn_by(host().module(PFD), element("course_pointer"))) {
            // Each pixel's centre is measured from the rose's centre at (88, 170). The ring of
            // figures lies between radius 35 and 43, and no arrow pixel may fall inside it.
            const double r = std::hypot(x + 0.5 - 88, y + 0.5 - 170);
            over += r > 35 && r < 43;
        }
        EXPECT_EQ(over, 0) << "heading " << heading;
    }
}

}  // namespace
