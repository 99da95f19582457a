// The barometric altimeter: pointer and bug wrapped onto their dials, the drum counter and its roll,
// the barometric setting in both units through the knob's key events, the flags, the lamp, and the
// altitude alert with its tones and the one-to-go callout, and the bounds on unbounded tokens.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support.h"

namespace {

// The alert tone and the one-to-go callout are counted as one-shots through tones(); DEVIATION_WAV
// is the wave the climb test expects the looped tone to play under the name DEVIATION.
constexpr const char* ALERT_TONE = "sound\\ryxcab\\altalert.wav";
constexpr const char* ONE_TO_GO = "sound\\ryxcab\\vfonetogo.wav";
constexpr const char* DEVIATION_WAV = "sound\\ryxcab\\altalertalt.wav";
constexpr const char* DEVIATION = "altdev";
// NaN and the infinities are fed to tokens as wild values: the tests expect NaN to fail every
// comparison, so it neither shows a flag nor lights the face.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Rectangles of the click map.
enum { BUG_UP = 1, BUG_DOWN, BARO_UP, BARO_DOWN };

// Powered and lit, airborne at 8000 ft with 10000 ft selected and 29.92 inHg set; the first draw done.
class RyxAltimeterTest : public GaugeTest {
protected:
    // The module name the base fixture loads; prepare() runs on the host before that load, so the
    // values it sets are there at the first update.
    RyxAltimeterTest() : GaugeTest("ryxaltimeter") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"emergac", "leftlights"});
        // A tick of 1000 puts the deviation lamp's 18-tick flash in its dark half, since 1000 % 18
        // = 10, not under 9; the alert tests that check a flashing lamp set 18000 instead, where
        // 18000 % 18 = 0.
        h.set_tick(1000);
        h.set_token(simvar::INDICATED_ALTITUDE, 8000);
        h.set_token(simvar::AUTOPILOT_SELECTED_ALTITUDE, 10000);
        h.set_token(simvar::ON_GROUND, 0);
        h.set_token(simvar::ALTIMETER_SETTING_INHG, 29.92);
        // 29.92 inHg in millibars: 29.92 x 33.8639 = 1013.208, the 1013.21 mb and the mb units
        // drum of 3.208 the barometric test expects at its first step.
        h.set_token(simvar::ALTIMETER_SETTING_MB, 29.92 * 33.8639);
        // The preset comes from a field, not a constant, so a test can change it and call reload()
        // to have the gauge start with another altcancel.
        h.preset("altcancel", altcancel_at_load);
    }
    // Two updates before every test leave the alert settled at 8000 ft, 2000 ft below the selected
    // altitude and outside every band, so the first fly() in a test is an approach from idle.
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    // Sets the indicated altitude and runs the given number of updates, one unless said otherwise.
    void fly(double feet, int frames = 1) {
        host().set_token(simvar::INDICATED_ALTITUDE, feet);
        run(frames);
    }
    // The number of one-shot plays of a wave so far; the count only grows, so the steps of a test
    // give running totals.
    int tones(const char* wave) { return host().sound().one_shots(wave); }
    // The deviation tone is a named loop, so this asks whether it is playing now rather than
    // counting plays.
    bool deviation_tone() { return host().sound().is_playing(DEVIATION); }
    // Whether the lamp is shown, not its picture: the lamp test and the bounds test expect the
    // picture to stay 0 throughout.
    bool lamp() { return shown("alert_lamp"); }
    // Read only by prepare(), so a change takes effect at the next reload().
    int32_t altcancel_at_load = 0;
};

// Empty subclasses of the one fixture; they only group the tests under their own names.
class RyxAltimeter : public RyxAltimeterTest {};
class RyxAltimeterDials : public RyxAltimeterTest {};
class RyxAltimeterDrums : public RyxAltimeterTest {};
class RyxAltimeterBaro : public RyxAltimeterTest {};
class RyxAltimeterAlert : public RyxAltimeterTest {};
class RyxAltimeterCallout : public RyxAltimeterTest {};
class RyxAltimeterBounds : public RyxAltimeterTest {};

// ---- What the gauge is -------------------------------------------------------------------------

TEST_F(RyxAltimeter, BindsItsSixNamesInOrderLooksUpItsTokensAndHasFourKnobHalves) {
    std::vector<std::string> names;
    for (const auto& call : host().bind_calls()) names.push_back(call.name);
    // The bind calls are compared in the order the gauge makes them, not as a set.
    EXPECT_EQ(names, (std::vector<std::string>{"vf", "emergac", "dim", "test", "leftlights", "altcancel"}));
    using namespace simvar;
    // SetUp has already run two updates, so every token the gauge reads in an update has been
    // looked up by now.
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ALTIMETER_SETTING_INHG, INDICATED_ALTITUDE, AUTOPILOT_SELECTED_ALTITUDE, EMPTY,
                                 ON_GROUND, ELECTRICAL_SUPPLY, PANEL_LIGHTS, ALTIMETER_FAILED, PITOT_FAILED, TICK,
                                 UNKNOWN_2, AUTOPILOT_APPROACH_HOLD, ALTIMETER_SETTING_MB}));
    // Every knob half repeats while held; no rectangle takes a plain single click.
    const uint32_t held = gauge::MOUSE_LEFTSINGLE_REPEAT;
    expect_click_map({{BUG_UP, gauge::CURSOR_UPARROW, held},
                      {BUG_DOWN, gauge::CURSOR_DOWNARROW, held},
                      {BARO_UP, gauge::CURSOR_UPARROW, held},
                      {BARO_DOWN, gauge::CURSOR_DOWNARROW, held}});
}

// The face lights only with a supply above 0 and leftlights exactly 1; the alert lamp is bright in
// every case and the two knob pictures in none.
TEST_F(RyxAltimeter, LightingBrightensTheFaceAndDialsButNotTheKnobPictures) {
    struct Case {
        double supply;
        int32_t leftlights;
        bool lit;
        const char* why;
    } cases[] = {
        {28, 1, true, "supply and switch on"},
        {0, 1, false, "supply exactly 0"},
        {28, 2, false, "switch at 2"},
        {NaN, 1, false, "a NaN supply is not above 0"},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("leftlights") = c.leftlights;
        run();
        EXPECT_EQ(shown("lit_face"), c.lit) << c.why;
        for (const char* place : {"hundreds_drum", "twenty_ft_drum", "inhg_tens_drum", "mb_units_drum", "pointer",
                                  "reference_bug", "neg_flag", "off_flag"})
            EXPECT_EQ(bright(place), c.lit) << place << ": " << c.why;
        EXPECT_TRUE(bright("alert_lamp")) << c.why;
        EXPECT_FALSE(bright("bug_knob_picture")) << c.why;
        EXPECT_FALSE(bright("baro_knob_picture")) << c.why;
    }
}

// ---- Pointer, bug and knobs --------------------------------------------------------------------

TEST_F(RyxAltimeterDials, PointerShowsTheAltitudeWrappedOntoItsThousandFootTurn) {
    // The pointer is the altitude modulo 1000 brought into 0 to 1000: -250 gives fmod -250, plus
    // 1000, 750; 9985 gives 985; NaN and both infinities read 0.
    struct Case {
        double altitude, pointer;
    } cases[] = {
        {0, 0}, {500, 500}, {999.5, 999.5}, {1000, 0}, {9985, 985}, {10250.5, 250.5}, {35000, 0},
        {-250, 750}, {-1000, 0}, {NaN, 0}, {INF, 0}, {-INF, 0},
    };
    for (const Case& c : cases) {
        fly(c.altitude);
        EXPECT_DOUBLE_EQ(value("pointer"), c.pointer) << "altitude " << c.altitude;
    }
    // fmod of 1e300 by 1000 is not a round number, so only the range is checked.
    fly(1e300);
    EXPECT_GE(value("pointer"), 0) << "a huge altitude stays on the dial";
    EXPECT_LT(value("pointer"), 1000) << "a huge altitude stays on the dial";
}

// The steps share one gauge, so clicks add up: the bug reads the count modulo 50 and each knob
// picture its own count modulo 8. Worked: 4+21+25 = 50 gives bug 0 and knob 2; 51 down more gives
// -1, bug 49 and knob 7.
TEST_F(RyxAltimeterDials, BugAndKnobPicturesCountClicksWithoutLimitAndWrapOntoTheirTurns) {
    struct Step {
        int rect, clicks;
        double bug, bug_knob, baro_knob;
        const char* why;
    } steps[] = {
        {BUG_UP, 4, 4, 4, 0, "four clicks: the knob picture points down"},
        {BUG_UP, 21, 25, 1, 0, "25 clicks: the bug at six o'clock"},
        {BUG_UP, 25, 0, 2, 0, "50 clicks: one turn of the bug"},
        {BUG_DOWN, 51, 49, 7, 0, "below 0 the bug comes round from the other side"},
        {BARO_UP, 3, 49, 7, 3, "the barometric knob turns its own picture"},
        {BARO_DOWN, 4, 49, 7, 7, "one below 0"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.clicks; ++i) click(s.rect);
        run();
        EXPECT_DOUBLE_EQ(value("reference_bug"), s.bug) << s.why;
        EXPECT_DOUBLE_EQ(value("bug_knob_picture"), s.bug_knob) << s.why;
        EXPECT_DOUBLE_EQ(value("baro_knob_picture"), s.baro_knob) << s.why;
    }
}

TEST_F(RyxAltimeterDials, EveryClickSoundsAndOnlyTheBarometricKnobSendsItsKeyEvents) {
    struct Case {
        int rect;
        // The two key ids are compared exactly as given.
        uint32_t key;  // 0: none
    } cases[] = {{BUG_UP, 0}, {BUG_DOWN, 0}, {BARO_UP, 0x1015B}, {BARO_DOWN, 0x1015C}};
    for (const Case& c : cases) {
        // Cleared per case so each rectangle is judged on its own events only.
        host().clear_key_events();
        int clicks = tones(CLICK_SOUND);
        click(c.rect);
        EXPECT_EQ(tones(CLICK_SOUND), clicks + 1) << "rectangle " << c.rect;
        if (c.key == 0) {
            EXPECT_TRUE(host().key_events().empty()) << "rectangle " << c.rect;
        } else {
            ASSERT_EQ(host().key_events().size(), 1u) << "rectangle " << c.rect;
            EXPECT_EQ(host().key_events()[0].id, c.key);
            EXPECT_EQ(host().key_events()[0].value, 0u);
        }
    }
}

// ---- Drums -------------------------------------------------------------------------------------

TEST_F(RyxAltimeterDrums, CounterRollsOverTheLastTwentyFeetOfEachDecade) {
    // In the last 20 ft of a hundred the hundreds drum rolls by (feet - 80) / 20, and each drum
    // above rolls by the same amount only while every drum below it shows 9. Worked: 9985 gives
    // (85 - 80) / 20 = 0.25, so 9.25, 9.25 and 0.25; at 1990 the thousands show 1, so the
    // ten-thousands stay 0.
    struct Case {
        double altitude;
        double feet;  // the 20-ft drum
        float hundreds, thousands, ten_thousands;
        const char* why;
    } cases[] = {
        {9985, 85, 9.25f, 9.25f, 0.25f, "every drum rolls a quarter"},
        {9975, 75, 9, 9, 0, "below the last 20 ft of the hundred"},
        {9980, 80, 9, 9, 0, "exactly 20 ft below: no roll yet"},
        {1990, 90, 9.5f, 1.5f, 0, "the thousands roll, the ten-thousands not"},
        {35000, 0, 0, 5, 3, "whole thousands"},
        {1999.99, std::fmod(1999.99, 100), static_cast<float>(9 + 0.99), static_cast<float>(1 + 0.99), 0,
         "the roll stops at 0.99 before the carry"},
        {-50, -50, 0, 0, 0, "below 0 the digits fmod gives"},
    };
    for (const Case& c : cases) {
        fly(c.altitude);
        EXPECT_DOUBLE_EQ(value("twenty_ft_drum", 2), c.feet) << c.why;
        EXPECT_FLOAT_EQ(value("hundreds_drum", 2), c.hundreds) << c.why;
        EXPECT_FLOAT_EQ(value("thousands_drum", 2), c.thousands) << c.why;
        EXPECT_FLOAT_EQ(value("ten_thousands_drum", 2), c.ten_thousands) << c.why;
    }
}

TEST_F(RyxAltimeterDrums, TheCounterDrumsFollowTheAltitudeRoundedToAFloat) {
    // The drums work on the altitude as a float: 96 ft into the hundred gives a roll of (96 - 80)
    // / 20 = 0.8 on the hundreds digit 2, where 97 would give 0.85.
    const double altitude = 16777297;  // its nearest float is 16777296
    fly(altitude);
    EXPECT_FLOAT_EQ(value("hundreds_drum", 2), 2.8f) << "2 and a roll of 16 ft of 20, not 17";
    EXPECT_DOUBLE_EQ(value("twenty_ft_drum", 2), 97) << "the 20-ft drum reads its own token";
}

// Only the 20-ft drum clears bit 31 of its flags: the other drums keep it.
TEST_F(RyxAltimeterDrums, OnlyTheTwentyFootDrumClearsTheHighFlagBit) {
    element("twenty_ft_drum").image_flags |= gauge::IMAGE_HIGH_BIT;
    element("hundreds_drum").image_flags |= gauge::IMAGE_HIGH_BIT;
    run();
    EXPECT_EQ(element("twenty_ft_drum").image_flags & gauge::IMAGE_HIGH_BIT, 0u);
    EXPECT_NE(element("hundreds_drum").image_flags & gauge::IMAGE_HIGH_BIT, 0u);
}

// ---- Barometric setting ------------------------------------------------------------------------

struct BaroDigits {
    // The first four are the inHg window's drums from tens to hundredths, the last four the
    // millibar window's from thousands to units.
    double tens, units, tenths, hundredths;  // inHg
    double thousands, hundreds, mb_tens, mb_units;
};

// The steps share one gauge, so the setting walks 29.92, 29.93, 29.90 and 30.02. The expected
// altitude moves 10 ft per hundredth of inHg, so 29.93 reads 8010 and the pointer 10.
TEST_F(RyxAltimeterBaro, SettingShowsInBothUnitsAsTheKnobStepsIt) {
    struct Step {
        int rect, clicks;
        double inhg, altitude;
        BaroDigits digits;
        const char* why;
    } steps[] = {
        {0, 0, 29.92, 8000, {2, 9, 9, 2, 1, 0, 1, 3.208}, "as preset: 1013.21 mb"},
        {BARO_UP, 1, 29.93, 8010, {2, 9, 9, 3, 1, 0, 1, 3.547}, "up a hundredth, 10 ft higher"},
        {BARO_DOWN, 3, 29.90, 7980, {2, 9, 9, 0, 1, 0, 1, 2.531}, "down three"},
        {BARO_UP, 12, 30.02, 8100, {3, 0, 0, 2, 1, 0, 1, 6.594}, "over 30: every drum turns"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.clicks; ++i) click(s.rect);
        run(2);  // the simulator answers at the start of the next frame
        // The millibar units drum carries the decimals of the inHg value times 33.8639, e.g. 29.93
        // x 33.8639 = 1013.547, so digits are compared within a thousandth.
        const double near = 1e-3;
        EXPECT_NEAR(host().token(simvar::ALTIMETER_SETTING_INHG), s.inhg, 1e-9) << s.why;
        EXPECT_NEAR(value("pointer"), std::fmod(s.altitude, 1000), 1e-6) << s.why;
        EXPECT_NEAR(value("inhg_tens_drum", 2), s.digits.tens, near) << s.why;
        EXPECT_NEAR(value("inhg_units_drum", 2), s.digits.units, near) << s.why;
        EXPECT_NEAR(value("inhg_tenths_drum", 2), s.digits.tenths, near) << s.why;
        EXPECT_NEAR(value("inhg_hundredths_drum", 2), s.digits.hundredths, near) << s.why;
        EXPECT_NEAR(value("mb_thousands_drum", 2), s.digits.thousands, near) << s.why;
        EXPECT_NEAR(value("mb_hundreds_drum", 2), s.digits.hundreds, near) << s.why;
        EXPECT_NEAR(value("mb_tens_drum", 2), s.digits.mb_tens, near) << s.why;
        EXPECT_NEAR(value("mb_units_drum", 2), s.digits.mb_units, near) << s.why;
    }
}

TEST_F(RyxAltimeterBaro, OnlyTheLastDrumOfEachWindowKeepsItsFraction) {
    host().set_token(simvar::ALTIMETER_SETTING_INHG, 29.925);
    host().set_token(simvar::ALTIMETER_SETTING_MB, 1013.25);
    run();
    const double digits[] = {value("inhg_tens_drum", 2), value("inhg_units_drum", 2), value("inhg_tenths_drum", 2),
                             value("inhg_hundredths_drum", 2), value("mb_thousands_drum", 2),
                             value("mb_hundreds_drum", 2), value("mb_tens_drum", 2), value("mb_units_drum", 2)};
    // 29.925 keeps its half hundredth on the last inHg drum only, and 1013.25 its quarter on the
    // mb units drum only; every other drum shows a whole digit.
    const double expected[] = {2, 9, 9, 2.5, 1, 0, 1, 3.25};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(digits[i], expected[i], 1e-9) << "drum " << i;
}

// ---- Flags and lamp ----------------------------------------------------------------------------

TEST_F(RyxAltimeter, OffFlagCoversTheCounterOnAnyFailureOrWithoutEmergencyAc) {
    struct Case {
        double altimeter_failed, pitot_failed;
        int32_t emergac;
        bool off;
    } cases[] = {
        {0, 0, 1, false}, {1, 0, 1, true}, {0, 1, 1, true}, {0, 0, 0, true}, {0, 0, 2, false}, {NaN, 0, 1, true},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::ALTIMETER_FAILED, c.altimeter_failed);
        host().set_token(simvar::PITOT_FAILED, c.pitot_failed);
        cell("emergac") = c.emergac;
        run();
        EXPECT_EQ(shown("off_flag"), c.off) << c.altimeter_failed << " " << c.pitot_failed << " " << c.emergac;
    }
}

TEST_F(RyxAltimeter, NegFlagShowsBelowZero) {
    struct Case {
        double altitude;
        bool neg;
    } cases[] = {{-0.5, true}, {0, false}, {-2000, true}, {NaN, false}, {-INF, true}};
    for (const Case& c : cases) {
        fly(c.altitude);
        EXPECT_EQ(shown("neg_flag"), c.neg) << c.altitude;
    }
}

TEST_F(RyxAltimeter, LampTestLightsTheLampOnlyOnEmergencyAc) {
    struct Case {
        int32_t test, emergac;
        bool lamp;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {2, 1, false}};
    for (const Case& c : cases) {
        cell("test") = c.test;
        cell("emergac") = c.emergac;
        run();
        EXPECT_EQ(lamp(), c.lamp) << "test " << c.test << ", emergac " << c.emergac;
        EXPECT_DOUBLE_EQ(value("alert_lamp"), 0) << "always the first picture";
    }
}

// ---- Altitude alert ----------------------------------------------------------------------------

// The climb to 10000 ft: tone and steady lamp inside 750 ft, dark inside 300, capture inside 200,
// then the overshoot's deviation with its looped tone until the aircraft is back inside 200 ft.
TEST_F(RyxAltimeterAlert, ClimbToTheSelectedAltitudeArmsCapturesAndWarnsOfTheOvershoot) {
    struct Step {
        double altitude;
        bool lamp;
        int tones;
        bool deviation_tone;
        const char* why;
    } steps[] = {
        {9250, false, 0, false, "exactly 750 ft below: strict band"},
        {9250.5, true, 1, false, "inside 750 ft: the tone, the lamp steady"},
        {9500, true, 1, false, "the tone plays once"},
        {9700.5, false, 1, false, "inside 300 ft the lamp goes out"},
        {9800.5, false, 1, false, "capture"},
        {10250, false, 1, false, "exactly 250 ft above: strict"},
        {10250.5, true, 1, true, "the deviation: lamp flashing, the tone looping"},
        {10400, true, 1, true, "still out"},
        {10200, true, 1, true, "exactly 200 ft above is not back"},
        {10199.5, false, 1, false, "back inside 200 ft: captured again"},
        {10300, true, 1, true, "a second overshoot warns again"},
    };
    // 18000 % 18 = 0 puts the flash in its lit half, and the paused clock keeps it there, so a
    // flashing lamp reads lit at every step.
    host().set_tick(1000 * 18);  // the lamp's flash on
    host().pause_clock(true);
    for (const Step& s : steps) {
        fly(s.altitude);
        EXPECT_EQ(lamp(), s.lamp) << s.why;
        EXPECT_EQ(tones(ALERT_TONE), s.tones) << s.why;
        EXPECT_EQ(deviation_tone(), s.deviation_tone) << s.why;
    }
    // The loop name maps to the wave it plays.
    EXPECT_EQ(host().sound().playing.at(DEVIATION), DEVIATION_WAV);
}

TEST_F(RyxAltimeterAlert, DeviationLampFlashesNineTicksOnNineOff) {
    // 9900 is 100 ft below 10000, inside the 200-ft capture; 10300 is then 300 ft above, past the
    // 250 ft that starts the deviation.
    fly(9900);
    fly(10300);
    ASSERT_TRUE(deviation_tone());
    for (int i = 0; i < 36; ++i) {
        int64_t tick = static_cast<int64_t>(host().tick());
        run();
        // The clock runs here, so the expected lamp is worked from the tick read just before each
        // update: 1000 % 18 = 10 is dark, 1008 % 18 = 0 is lit.
        EXPECT_EQ(lamp(), tick % 18 < 9) << "tick " << tick;
        EXPECT_TRUE(deviation_tone()) << "tick " << tick;
    }
}

// The steps share one gauge. Leaving the 750-ft band before reaching 300 ft returns the alert to
// idle and re-arms the tone; once inside 300 ft it no longer re-arms by moving away.
TEST_F(RyxAltimeterAlert, AlertWindowsReArmTheToneOnlyFromIdle) {
    struct Step {
        double altitude;
        bool lamp;
        int tones;
        const char* why;
    } steps[] = {
        {9300, true, 1, "inside 750 ft"},
        {9000, false, 1, "left the band before 300 ft: idle, re-armed"},
        {9300, true, 2, "a second approach, a second tone"},
        {8000, false, 2, "out again"},
        {9800, false, 2, "from outside 750 ft to inside 300 ft in one update: no tone, no lamp"},
        {9000, false, 2, "inside 300 ft the alert stays put"},
        {9300, false, 2, "and does not arm again"},
    };
    for (const Step& s : steps) {
        fly(s.altitude);
        EXPECT_EQ(lamp(), s.lamp) << s.why;
        EXPECT_EQ(tones(ALERT_TONE), s.tones) << s.why;
    }
}

TEST_F(RyxAltimeterAlert, ANewSelectedAltitudeResetsTheAlertAndWritesZeroToAltcancel) {
    fly(9900);
    fly(10300);
    ASSERT_TRUE(deviation_tone());
    // A value of 2 stops the loop but, as the cancel test below shows, leaves the deviation and
    // its flashing lamp in place.
    cell("altcancel") = 2;  // silences the tone, keeps the deviation
    run();
    EXPECT_FALSE(deviation_tone());
    // From 8000 the first fly() jumps straight to 100 ft below, inside 300 ft, where no tone
    // sounds.
    EXPECT_EQ(tones(ALERT_TONE), 0) << "the approach jumped inside 300 ft: no tone";
    // 10300 is 700 ft below 11000, inside 750 ft, so the reset alert approaches again and sounds
    // its tone.
    host().set_token(simvar::AUTOPILOT_SELECTED_ALTITUDE, 11000);
    run();
    EXPECT_EQ(cell("altcancel"), 0) << "a new selected altitude";
    EXPECT_FALSE(deviation_tone());
    EXPECT_TRUE(lamp()) << "inside 750 ft of the new altitude: approaching, lamp steady";
    EXPECT_EQ(tones(ALERT_TONE), 1) << "the approach to the new altitude";
}

TEST_F(RyxAltimeterAlert, CancelGroundAndApproachHoldEndTheDeviation) {
    struct Case {
        const char* what;
        int32_t altcancel;
        double on_ground, approach_hold;
        bool cleared;  // the deviation and the capture end, not just the tone
    } cases[] = {
        {"altcancel 1", 1, 0, 0, true},
        {"altcancel 2 silences only", 2, 0, 0, false},
        {"on the ground", 0, 1, 0, true},
        {"approach hold", 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a freshly loaded gauge, so the overshoot of one case cannot carry
        // into the next.
        reload();
        // Set after reload(), so the paused flash is in its lit half whatever the reload left.
        host().set_tick(1000 * 18);  // the lamp's flash on
        host().pause_clock(true);
        fly(9900);
        fly(10300);
        ASSERT_TRUE(deviation_tone()) << c.what;
        cell("altcancel") = c.altcancel;
        host().set_token(simvar::ON_GROUND, c.on_ground);
        host().set_token(simvar::AUTOPILOT_APPROACH_HOLD, c.approach_hold);
        run();
        EXPECT_FALSE(deviation_tone()) << c.what;
        // A cleared deviation leaves the lamp dark; altcancel 2 leaves it flashing, lit at this
        // tick.
        EXPECT_EQ(lamp(), !c.cleared) << c.what;
        cell("altcancel") = 0;
        host().set_token(simvar::ON_GROUND, 0);
        host().set_token(simvar::AUTOPILOT_APPROACH_HOLD, 0);
        run();
        // With the conditions back to normal, only the case that merely silenced the tone finds
        // the deviation still there and loops its tone again.
        EXPECT_EQ(deviation_tone(), !c.cleared) << c.what << ": back to normal";
    }
}

// Within 200 ft an outside altcancel of 1 lasts one update: it clears the capture, and the next
// update captures again and writes 0.
TEST_F(RyxAltimeterAlert, CaptureWritesZeroToAltcancel) {
    struct Step {
        int32_t altcancel;
        double altitude;
        int32_t after;
        const char* why;
    } steps[] = {
        {2, 9900, 0, "capture writes 0"},
        {2, 9950, 2, "captured already: no write"},
        {1, 9950, 1, "altcancel 1 clears the capture"},
        {1, 9950, 0, "so the next update captures again"},
    };
    for (const Step& s : steps) {
        cell("altcancel") = s.altcancel;
        fly(s.altitude);
        EXPECT_EQ(cell("altcancel"), s.after) << s.why;
    }
}

// Kept as the system has it: the selected altitude is compared exactly with its copy truncated to
// whole feet, so a fractional one counts as new at every update. The alert is reset each time,
// altcancel is written 0 at every update, and no overshoot is ever warned of.
TEST_F(RyxAltimeterAlert, AFractionalSelectedAltitudeResetsTheAlertAtEveryUpdate) {
    host().set_token(simvar::AUTOPILOT_SELECTED_ALTITUDE, 10000.5);
    for (double altitude : {9300.0, 9900.0, 10300.0, 10500.0}) {
        cell("altcancel") = 1;
        fly(altitude);
        EXPECT_EQ(cell("altcancel"), 0) << altitude;
        EXPECT_FALSE(deviation_tone()) << altitude;
    }
    // The one tone is from the 9300 step; the resets after it never let the alert sound again on
    // this climb.
    EXPECT_EQ(tones(ALERT_TONE), 1);
    // Back to whole feet the selected altitude equals its truncated copy, so the alert is reset
    // once more and then keeps its state.
    host().set_token(simvar::AUTOPILOT_SELECTED_ALTITUDE, 10000);
    fly(9900);
    fly(10300);
    EXPECT_TRUE(deviation_tone()) << "the same flight to a whole-foot altitude warns";
}

// Kept as the system has it: the alert and its sounds run without power; only the lamp is dark.
TEST_F(RyxAltimeterAlert, TonesSoundUnpowered) {
    // Neither supply nor emergency AC, yet vf is 1: 9250.5 ft is inside 750 ft of 10000 for the
    // alert tone and inside 1000 ft for the callout.
    host().set_token(simvar::ELECTRICAL_SUPPLY, 0);
    cell("emergac") = 0;
    cell("vf") = 1;
    fly(9250.5);
    EXPECT_EQ(tones(ALERT_TONE), 1);
    EXPECT_EQ(tones(ONE_TO_GO), 1);
    EXPECT_FALSE(lamp());
    fly(9900);
    fly(10300);
    EXPECT_TRUE(deviation_tone());
    EXPECT_FALSE(lamp());
}

TEST_F(RyxAltimeterAlert, TheFirstUpdateCountsAsANewSelectedAltitude) {
    // Set before reload(), so prepare() presets altcancel to 1; the first update after the load
    // writes it back to 0.
    altcancel_at_load = 1;
    reload();
    EXPECT_EQ(cell("altcancel"), 0);
}

// ---- One-to-go callout -------------------------------------------------------------------------

TEST_F(RyxAltimeterCallout, CalloutPlaysOnceWithinAThousandFeetAndReArmsBeyondFifteenHundred) {
    // The steps share one gauge. The callout needs vf exactly 1 and a distance strictly under 1000
    // ft, plays once, and re-arms only strictly beyond 1500 ft or on the ground, where it stays
    // silent.
    struct Step {
        int32_t vf;
        double altitude, on_ground;
        int callouts;
        const char* why;
    } steps[] = {
        {1, 9000, 0, 0, "exactly 1000 ft below: strict"},
        {1, 9000.5, 0, 1, "inside 1000 ft"},
        {1, 9500, 0, 1, "once"},
        {1, 8600, 0, 1, "not re-armed within 1500 ft"},
        {1, 9100, 0, 1, "so no second callout"},
        {1, 8500, 0, 1, "exactly 1500 ft: not re-armed"},
        {1, 8499.5, 0, 1, "re-armed beyond 1500 ft"},
        {1, 9000.5, 0, 2, "the second callout"},
        {1, 9500, 1, 2, "on the ground: re-armed, silent"},
        {1, 9500, 0, 3, "airborne again"},
        {1, 12000, 0, 3, "far above"},
        {0, 10500, 0, 3, "vf 0: never"},
        {2, 10500, 0, 3, "vf 2: never"},
        {1, 10999.5, 0, 4, "from above as well"},
    };
    for (const Step& s : steps) {
        cell("vf") = s.vf;
        host().set_token(simvar::ON_GROUND, s.on_ground);
        fly(s.altitude);
        EXPECT_EQ(tones(ONE_TO_GO), s.callouts) << s.why;
    }
}

// ---- Bounds ------------------------------------------------------------------------------------

TEST_F(RyxAltimeterBounds, UnboundedTokensKeepTheGaugeDefined) {
    // Each case sets every unbounded input at once and runs three updates, with altcancel 1 to
    // drive the alert through its cancel path as well.
    struct Case {
        double altitude, selected, inhg, tick;
        const char* why;
    } cases[] = {
        {NaN, 10000, 29.92, 1000, "NaN altitude"},
        {INF, 10000, INF, 1000, "infinite altitude and setting"},
        {1e300, -1e300, 1e300, 1e300, "huge values"},
        {9000, NaN, NaN, NaN, "NaN selected altitude, setting and tick"},
        {-1e300, 1e300, -1e300, -1e300, "huge negative values"},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::AUTOPILOT_SELECTED_ALTITUDE, c.selected);
        host().set_token(simvar::ALTIMETER_SETTING_INHG, c.inhg);
        // The millibar token is given the same wild value as the inHg one.
        host().set_token(simvar::ALTIMETER_SETTING_MB, c.inhg);
        host().set_token(simvar::TICK, c.tick);
        cell("altcancel") = 1;
        fly(c.altitude, 3);
        double pointer = value("pointer");
        EXPECT_TRUE(pointer >= 0 && pointer < 1000) << c.why << ": pointer " << pointer;
        // Whatever the tokens, the lamp keeps its first picture.
        EXPECT_DOUBLE_EQ(value("alert_lamp"), 0) << c.why;
    }
    // A selected altitude beyond the integers never equals its saturated copy: reset at every update.
    host().set_token(simvar::AUTOPILOT_SELECTED_ALTITUDE, 1e12);
    cell("altcancel") = 1;
    run();
    EXPECT_EQ(cell("altcancel"), 0);
}

}  // namespace
