// The secondary engine display: the slat transits and their tick deadlines, the automatic-slat
// check, the low-oil-pressure disarm timer across the minute wrap, the limit lights, the two
// engines' oil temperature conversions, the windows, the lamp test, dim pictures and bus gates.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

enum Element {
    FACE = 1, LIT_LEGENDS, TAT, OIL_PRESS_1, OIL_PRESS_2, OIL_TEMP_1, OIL_TEMP_2, OIL_QTY_1, OIL_QTY_2,
    HYD_QTY_L, HYD_QTY_R, FUEL_TEMP_L, FUEL_TEMP_R, FLAP_L, FLAP_R, TO_LIGHT, DISAG_LIGHT, LAND_LIGHT,
    AUTO_LIGHT, LOW_OIL_35_1, LOW_OIL_35_2, LOW_OIL_40_1, LOW_OIL_40_2, OIL_TEMP_135_1, OIL_TEMP_135_2,
    OIL_TEMP_165_1, OIL_TEMP_165_2, HYD_PRESS_L, HYD_PRESS_R, HYD_QTY_LOW_L, HYD_QTY_LOW_R, ELEMENT_COUNT = HYD_QTY_LOW_R
};

const std::vector<int> LIGHTS = {TO_LIGHT,       DISAG_LIGHT,    LAND_LIGHT,     AUTO_LIGHT,     LOW_OIL_35_1,
                                 LOW_OIL_35_2,   LOW_OIL_40_1,   LOW_OIL_40_2,   OIL_TEMP_135_1, OIL_TEMP_135_2,
                                 OIL_TEMP_165_1, OIL_TEMP_165_2, HYD_QTY_LOW_L, HYD_QTY_LOW_R};
const std::set<int> LEFT_DC_ITEMS = {TAT,          OIL_PRESS_1,  OIL_TEMP_1,     OIL_QTY_1,      HYD_QTY_L,
                                     FUEL_TEMP_L,  FLAP_L,       TO_LIGHT,       DISAG_LIGHT,    LAND_LIGHT,
                                     AUTO_LIGHT,   LOW_OIL_35_1, LOW_OIL_40_1,   OIL_TEMP_135_1, OIL_TEMP_165_1,
                                     HYD_PRESS_L,  HYD_QTY_LOW_L, HYD_QTY_LOW_R};
const std::set<int> RIGHT_DC_ITEMS = {OIL_PRESS_2,    OIL_TEMP_2,     OIL_QTY_2,  HYD_QTY_R,  FUEL_TEMP_R, FLAP_R,
                                      LOW_OIL_35_2,   LOW_OIL_40_2,   OIL_TEMP_135_2, OIL_TEMP_165_2, HYD_PRESS_R};

using namespace simvar;
constexpr int32_t SUPPLY = ELECTRICAL_SUPPLY, OIL_PRESSURE_1 = ENG1_OIL_PRESSURE, OIL_PRESSURE_2 = ENG2_OIL_PRESSURE,
                  HYD_QUANTITY_L = HYDRAULIC_LEFT_QUANTITY, HYD_QUANTITY_R = HYDRAULIC_RIGHT_QUANTITY,
                  FLAP_LEFT = FLAPS_LEFT_ANGLE, FLAP_RIGHT = FLAPS_RIGHT_ANGLE, AUTO_SLAT_ENABLE = ELEVATOR_POWER,
                  AIRSPEED = INDICATED_AIRSPEED, TIME_COUNT = SIMULATOR_TIME, TAT_256THS = TOTAL_AIR_TEMPERATURE,
                  OIL_TEMPERATURE_1 = ENG1_OIL_TEMPERATURE_RANKINE, OIL_TEMPERATURE_2 = ENG2_OIL_TEMPERATURE_RANKINE;

// Powered, lit and airborne with nothing wrong, past the first draw.
class Engine2 : public GaugeTest {
protected:
    Engine2() : GaugeTest("ryxengine2") {}
    void prepare(host::Host& h) override {
        h.preset("ldcbus", 1);
        h.preset("rdcbus", 1);
        h.preset("centerlights", 1);
        h.preset("lhydpress", 30);
        h.preset("rhydpress", 30);
        h.set_token(SUPPLY, 28);
        h.set_token(OIL_PRESSURE_1, 60 * 75);
        h.set_token(OIL_PRESSURE_2, 60 * 76);
        h.set_token(OIL_TEMPERATURE_1, 700);
        h.set_token(OIL_TEMPERATURE_2, 700);
        h.set_token(HYD_QUANTITY_L, 0.9);
        h.set_token(HYD_QUANTITY_R, 0.9);
        h.set_token(AIRSPEED, 250);
        h.set_tick(1000);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(1);
    }
    void token(int t, double v) { host().set_token(t, v); }

    // The slat lights that show, in the order T/O, DISAG, LAND, AUTO.
    std::string slats() {
        std::string lit;
        const std::pair<int, const char*> lights[] = {
            {TO_LIGHT, "T/O"}, {DISAG_LIGHT, "DISAG"}, {LAND_LIGHT, "LAND"}, {AUTO_LIGHT, "AUTO"}};
        for (auto& [n, name] : lights)
            if (shown(n)) lit += lit.empty() ? name : std::string("+") + name;
        return lit;
    }
    bool low_oil_lights_1() { return shown(LOW_OIL_35_1) && shown(LOW_OIL_40_1); }
    bool low_oil_lights_2() { return shown(LOW_OIL_35_2) && shown(LOW_OIL_40_2); }
};

TEST_F(Engine2, BindsItsNamesInOrderAndReadsItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"test", "lhydpress", "rhydpress", "centerlights", "ldcbus", "rdcbus",
                                               "dim", "lfueltemp", "rfueltemp", "lsimhydfail", "rsimhydfail"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{SUPPLY, OIL_PRESSURE_1, OIL_PRESSURE_2, HYD_QUANTITY_L, HYD_QUANTITY_R, TAT_256THS,
                                 FLAP_LEFT, TICK, PANEL_LIGHTS, AUTO_SLAT_ENABLE, ON_GROUND, AIRSPEED, SLAT_POSITION,
                                 TIME_COUNT, ZULU_MINUTE, OIL_TEMPERATURE_1, OIL_TEMPERATURE_2, FLAP_RIGHT}));
    EXPECT_TRUE(host().module("ryxengine2").rects.empty());
}

// ---- Slats --------------------------------------------------------------------------------

struct SlatStep {
    double flap;   // left flap angle from this step on
    int updates;   // one update per tick
    const char* lights;  // at every one of these updates
};

class Slats : public Engine2 {
protected:
    void play(const std::vector<SlatStep>& steps, const char* what) {
        for (size_t i = 0; i < steps.size(); ++i) {
            token(FLAP_LEFT, steps[i].flap);
            for (int u = 1; u <= steps[i].updates; ++u) {
                run(1);
                ASSERT_EQ(slats(), steps[i].lights) << what << ", step " << i + 1 << ", update " << u;
            }
        }
    }
};

TEST_F(Slats, TransitsShowDisagForTheirTicksThenTheNewPosition) {
    play({{11, 32, "DISAG"}, {11, 1, "T/O"}, {20, 36, "DISAG"}, {20, 1, "LAND"}, {0, 3, ""}},
         "out to 11, on to 20, straight back to 0");
    play({{11, 32, "DISAG"}, {11, 1, "T/O"}, {0, 36, "DISAG"}, {0, 2, ""}}, "out to 11 and back to 0");
    play({{25, 1, "LAND"}}, "0 to beyond 15 in one update");
    play({{10, 32, "DISAG"}, {10, 1, "T/O"}, {0, 36, "DISAG"}, {0, 1, ""}},
         "back from LAND, still out when the 32 ticks end");
    play({{25, 1, "LAND"}, {10, 5, "DISAG"}, {0, 27, "DISAG"}, {0, 2, ""}},
         "back from LAND, already in when the 32 ticks end");
}

// Held between 15 and 16 degrees both rules apply: LAND shows for one update per cycle, T/O never.
TEST_F(Slats, FlapsBetweenFifteenAndSixteenCycleThroughLand) {
    struct Case {
        int updates_per_tick;
        int cycle_ticks;
    } cases[] = {{2, 68}, {1, 69}};
    for (const Case& c : cases) {
        host().set_frames_per_tick(c.updates_per_tick);
        token(FLAP_LEFT, 0);
        run(2 * c.updates_per_tick * 40);  // back to rest
        token(FLAP_LEFT, 15.5);
        std::vector<double> land_ticks;
        for (int u = 0; u < 4 * 70 * c.updates_per_tick; ++u) {
            double tick = host().tick();
            run(1);
            std::string lit = slats();
            ASSERT_TRUE(lit == "DISAG" || lit == "LAND") << lit;
            if (lit == "LAND") land_ticks.push_back(tick);
        }
        ASSERT_GE(land_ticks.size(), 3u);
        for (size_t i = 1; i < land_ticks.size(); ++i) EXPECT_EQ(land_ticks[i] - land_ticks[i - 1], c.cycle_ticks);
    }
}

// Each transit ends only when the tick equals its deadline; a tick that jumps over it leaves
// DISAG lit until the flaps move again.
TEST_F(Slats, ATickThatSkipsTheDeadlineLeavesDisagLit) {
    token(FLAP_LEFT, 11);
    run(20);
    host().skip_ticks(20);
    run(200);
    EXPECT_EQ(slats(), "DISAG");
}

TEST_F(Slats, GroundCheckRunsOnceInTheTakeOffBandUntilRetractedOnTheGround) {
    token(ON_GROUND, 1);
    play({{11, 32, "DISAG"}, {11, 1, "T/O"}}, "flaps out");
    token(SLAT_POSITION, 6500);
    token(TIME_COUNT, 100);
    run(1);
    EXPECT_EQ(slats(), "DISAG+AUTO") << "check running: T/O gives way";
    token(TIME_COUNT, 105);
    run(1);
    EXPECT_EQ(slats(), "DISAG+AUTO") << "ends only once the time count passes 105";
    token(TIME_COUNT, 105.5);
    run(1);
    EXPECT_EQ(slats(), "T/O");

    token(SLAT_POSITION, 3000);
    run(1);
    token(SLAT_POSITION, 6500);
    token(TIME_COUNT, 200);
    run(1);
    EXPECT_EQ(slats(), "T/O") << "not again without a retraction on the ground";
    token(ON_GROUND, 0);
    token(SLAT_POSITION, 0);
    run(1);
    token(ON_GROUND, 1);
    token(SLAT_POSITION, 6500);
    run(1);
    EXPECT_EQ(slats(), "T/O") << "a retraction in the air does not re-arm it";
    token(SLAT_POSITION, 0);
    run(1);
    token(SLAT_POSITION, 6500);
    run(1);
    EXPECT_EQ(slats(), "DISAG+AUTO") << "re-armed by the retraction on the ground";
}

TEST_F(Slats, AutoSlatsInFlightBelow240Knots) {
    play({{11, 32, "DISAG"}, {11, 1, "T/O"}}, "flaps out");
    struct Case {
        double airspeed, slats, enable;
        const char* lights;
    } cases[] = {
        {200, 3000, 1, "DISAG+AUTO"}, {239.9, 6999, 1, "DISAG+AUTO"}, {240, 3000, 1, "T/O"},
        {200, 7000, 1, "T/O"},         {200, 0, 1, "T/O"},             {200, 3000, 0, "T/O"},
        {200, 3000, 2, "T/O"},
    };
    for (const Case& c : cases) {
        token(AIRSPEED, c.airspeed);
        token(SLAT_POSITION, c.slats);
        token(AUTO_SLAT_ENABLE, c.enable);
        run(1);
        EXPECT_EQ(slats(), c.lights) << c.airspeed << " kt, slats " << c.slats << ", enable " << c.enable;
    }
}

// ---- Oil lights ---------------------------------------------------------------------------

// On the ground from minute 57 with oil pressure 0: what a change at minute 59 does to the timer
// that would disarm engine 1's low oil pressure lights at minute 2.
TEST_F(Engine2, LowOilLightsDisarmFiveMinutesLaterAcrossTheHour) {
    struct Case {
        int32_t hydraulic_at_57, hydraulic_at_59;
        double ground_at_59;
        bool lit_at_2;
    } cases[] = {
        {2, 2, 1, false},  // disarmed at 57 + 5 - 60
        {2, 5, 1, false},  // exactly 5 does not cancel
        {2, 6, 1, true},   // above 5 cancels
        {2, 2, 0, true},   // airborne cancels
        {5, 5, 1, true},   // exactly 5 never starts it
    };
    token(OIL_PRESSURE_1, 0);
    token(OIL_PRESSURE_2, 0);
    for (const Case& c : cases) {
        token(ON_GROUND, 0);
        run(1);  // armed, timer idle
        token(ON_GROUND, 1);
        cell("lhydpress") = c.hydraulic_at_57;
        for (int minute : {57, 58, 59, 0, 1, 2}) {
            if (minute == 59) {
                cell("lhydpress") = c.hydraulic_at_59;
                token(ON_GROUND, c.ground_at_59);
            }
            token(ZULU_MINUTE, minute);
            run(3);
            if (minute != 2) EXPECT_TRUE(low_oil_lights_1()) << "minute " << minute;
        }
        EXPECT_EQ(low_oil_lights_1(), c.lit_at_2) << c.hydraulic_at_57 << " then " << c.hydraulic_at_59;
        EXPECT_TRUE(low_oil_lights_2()) << "engine 2 keeps its own timer (30 hundred psi)";
    }
}

// The disarm minute five minutes on wraps past 59 to the next hour's minute, 60 becoming 0: the
// lights stay lit at every minute before it and go out at it.
TEST_F(Engine2, LowOilLightsDisarmMinuteWrapsIntoTheNextHour) {
    struct Case {
        int armed_at, disarmed_at;
    } cases[] = {{54, 59}, {55, 0}, {56, 1}, {59, 4}};
    token(OIL_PRESSURE_1, 0);
    token(OIL_PRESSURE_2, 0);
    for (const Case& c : cases) {
        token(ON_GROUND, 0);
        run(1);  // armed, timer idle
        token(ON_GROUND, 1);
        cell("lhydpress") = 0;
        for (int minute = c.armed_at;; minute = (minute + 1) % 60) {
            token(ZULU_MINUTE, minute);
            run(3);
            if (minute == c.disarmed_at) break;
            ASSERT_TRUE(low_oil_lights_1()) << "armed at " << c.armed_at << ", minute " << minute;
        }
        EXPECT_FALSE(low_oil_lights_1()) << "armed at " << c.armed_at << ", minute " << c.disarmed_at;
    }
}

TEST_F(Engine2, DisarmedLowOilLightsComeBackAboveFiveHundredPsiOrInTheAir) {
    token(OIL_PRESSURE_1, 0);
    token(OIL_PRESSURE_2, 0);
    token(ON_GROUND, 1);
    cell("lhydpress") = 0;
    cell("rhydpress") = 0;
    token(ZULU_MINUTE, 10);
    run(1);
    token(ZULU_MINUTE, 15);
    run(1);
    ASSERT_FALSE(low_oil_lights_1());
    ASSERT_FALSE(low_oil_lights_2());
    cell("lhydpress") = 5;
    run(5);
    EXPECT_FALSE(low_oil_lights_1()) << "exactly 5 does not re-arm";
    cell("lhydpress") = 6;
    run(1);
    EXPECT_TRUE(low_oil_lights_1());
    EXPECT_FALSE(low_oil_lights_2());
    token(ON_GROUND, 0);
    run(1);
    EXPECT_TRUE(low_oil_lights_2());
}

TEST_F(Engine2, OilPressureLightsAndWindowLimits) {
    struct Case {
        double psi;  // raw token / divisor
        const char* window;
        bool light_35, light_40;
    } cases[] = {
        {34, "34", true, true}, {34.99, "34", true, true}, {35, "35", false, true}, {39.99, "39", false, true},
        {40, "40", false, false}, {95.5, "95", false, false}, {97, "95", false, false}, {200, "95", false, false},
    };
    for (const Case& c : cases) {
        token(OIL_PRESSURE_1, c.psi * 75);
        token(OIL_PRESSURE_2, c.psi * 76);
        run(1);
        EXPECT_EQ(text(OIL_PRESS_1), c.window) << c.psi;
        EXPECT_EQ(shown(LOW_OIL_35_1), c.light_35) << c.psi;
        EXPECT_EQ(shown(LOW_OIL_40_1), c.light_40) << c.psi;
        EXPECT_EQ(shown(LOW_OIL_35_2), c.light_35) << c.psi;
        EXPECT_EQ(shown(LOW_OIL_40_2), c.light_40) << c.psi;
    }
    token(OIL_PRESSURE_2, 97 * 76);
    run(1);
    EXPECT_EQ(text(OIL_PRESS_2), "97");
    token(OIL_PRESSURE_2, 150 * 76);
    run(1);
    EXPECT_EQ(text(OIL_PRESS_2), "97");
}

// Engine 1 takes the Rankine figure as a 32-bit float and divides by 9; engine 2 takes it as it
// comes and divides by 8.9. The window prints the figure, the lights use it truncated.
TEST_F(Engine2, OilTemperatureWindowsAndLights) {
    struct Case {
        int engine;
        double rankine;
        const char* window;
        bool light_135, light_165;
    } cases[] = {
        {1, 700, "116", false, false},
        {1, 732.65, "134", false, false},   // 134.25
        {1, 734.45, "135", true, false},    // 135.25
        {1, 733.99999, "135", true, false}, // 734 as a float: 135 exactly (134.99999 as a double)
        {1, 788.45, "165", true, false},    // 165.25
        {1, 790.25, "166", true, true},     // 166.25
        {1, 800, "172", true, true},        // 171.67
        {2, 700, "117", false, false},      // 117.42
        {2, 729.965, "134", false, false},  // 134.25
        {2, 731.745, "135", true, false},   // 135.25
        {2, 783.365, "164", true, false},   // 164.25
        {2, 785.145, "165", true, true},    // 165.25
        {2, 800, "174", true, true},        // 173.60
    };
    for (const Case& c : cases) {
        token(c.engine == 1 ? OIL_TEMPERATURE_1 : OIL_TEMPERATURE_2, c.rankine);
        run(1);
        int window = c.engine == 1 ? OIL_TEMP_1 : OIL_TEMP_2;
        EXPECT_EQ(text(window), c.window) << "engine " << c.engine << ", " << c.rankine;
        EXPECT_EQ(shown(c.engine == 1 ? OIL_TEMP_135_1 : OIL_TEMP_135_2), c.light_135) << c.engine << ", " << c.rankine;
        EXPECT_EQ(shown(c.engine == 1 ? OIL_TEMP_165_1 : OIL_TEMP_165_2), c.light_165) << c.engine << ", " << c.rankine;
    }
}

// The side windows hold four characters: the oil temperatures at 0 degrees Rankine and at 1000
// degrees, fuel temperatures of -100, drawn within their windows.
TEST_F(Engine2, FourCharacterFiguresDrawnWithinTheSideWindows) {
    struct Case {
        double rankine_1, rankine_2;
        int32_t fuel_temp;
        const char *oil_temp_1, *oil_temp_2, *fuel_temp_text;
    } cases[] = {{0, 0, -100, "-273", "-276", "-100"}, {2291, 2271, 1000, "1000", "1000", "1000"}};
    for (const Case& c : cases) {
        host().module("ryxengine2").drawing_faults.clear();
        token(OIL_TEMPERATURE_1, c.rankine_1);
        token(OIL_TEMPERATURE_2, c.rankine_2);
        cell("lfueltemp") = cell("rfueltemp") = c.fuel_temp;
        run(1);
        EXPECT_EQ(text(OIL_TEMP_1), c.oil_temp_1);
        EXPECT_EQ(text(OIL_TEMP_2), c.oil_temp_2);
        EXPECT_EQ(text(FUEL_TEMP_L), c.fuel_temp_text);
        EXPECT_EQ(text(FUEL_TEMP_R), c.fuel_temp_text);
        host::render_gauge(host().module("ryxengine2"), false);
        for (const host::DrawingFault& f : host().module("ryxengine2").drawing_faults)
            ADD_FAILURE() << f.message("ryxengine2");
    }
}

// ---- Windows, lamp test, dim, buses -------------------------------------------------------

TEST_F(Engine2, WindowsShowTheirFigures) {
    token(TAT_256THS, -5.4 / 256);
    token(OUTSIDE_AIR_TEMPERATURE, -30);  // the static temperature is no TAT
    cell("lfueltemp") = -12;
    cell("rfueltemp") = 7;
    cell("lhydpress") = 30;
    cell("rhydpress") = 4;
    token(HYD_QUANTITY_L, 0.75);
    token(HYD_QUANTITY_R, 0.1);
    run(1);
    EXPECT_EQ(text(TAT), " -5");
    EXPECT_EQ(text(FUEL_TEMP_L), "-12");
    EXPECT_EQ(text(FUEL_TEMP_R), "  7");
    EXPECT_EQ(text(HYD_PRESS_L), "30");
    EXPECT_EQ(text(HYD_PRESS_R), " 4");
    EXPECT_EQ(text(OIL_QTY_1), "14");
    EXPECT_EQ(text(OIL_QTY_2), "16");
    EXPECT_EQ(text(HYD_QTY_L), "12");
    EXPECT_EQ(text(HYD_QTY_R), " 2");
    EXPECT_FALSE(shown(HYD_QTY_LOW_L));
    EXPECT_TRUE(shown(HYD_QTY_LOW_R));

    // A simulated failure empties the window; the light keeps following the simulator.
    cell("lsimhydfail") = 1;
    cell("rsimhydfail") = 1;
    run(1);
    EXPECT_EQ(text(HYD_QTY_L), " 0");
    EXPECT_EQ(text(HYD_QTY_R), " 0");
    EXPECT_FALSE(shown(HYD_QTY_LOW_L));
    EXPECT_TRUE(shown(HYD_QTY_LOW_R));
    cell("lsimhydfail") = 2;
    run(1);
    EXPECT_EQ(text(HYD_QTY_L), "12");
}

// The flaps go to 40 degrees, and so do the pointers: landing flaps read 40, not the 30 mark.
TEST_F(Engine2, FlapPointersFollowEachWingToTheFullFortyDegrees) {
    struct Case {
        double left, right, left_y, right_y;
    } cases[] = {{0, 0, 0, 0}, {20, 0, 20, 0}, {31, 40, 31, 40}, {35.5, 28, 35.5, 28}, {50, 15.5, 40, 15.5}};
    for (const Case& c : cases) {
        token(FLAP_LEFT, c.left);
        token(FLAP_RIGHT, c.right);
        run(1);
        EXPECT_DOUBLE_EQ(value(FLAP_L, 2), c.left_y) << c.left;
        EXPECT_DOUBLE_EQ(value(FLAP_R, 2), c.right_y) << c.right;
        EXPECT_DOUBLE_EQ(value(FLAP_L, 1), 0);
    }
}

// Where each pointer is drawn, not only the value it holds: the row of its tip lies on the scale's
// mark for the angle flown, 0 at the top mark (y 339) to 40 at the bottom one (y 463), 3.1 pixels a
// degree, so that the pointer at 15 degrees reads between the 10 and 20 marks and at 40 on the last.
TEST_F(Engine2, FlapPointersAreDrawnOnTheScaleMarkOfTheAngleFlown) {
    auto drawn_tip_row = [&](int pointer) {
        const host::Bitmap with = host::render_gauge(host().module("ryxengine2"), false);
        gauge::Element& e = element(pointer);
        const uint32_t flags = e.image_flags;
        e.image_flags |= gauge::IMAGE_HIDDEN;
        const host::Bitmap without = host::render_gauge(host().module("ryxengine2"), false);
        e.image_flags = flags;
        int top = -1, bottom = -1;
        for (int y = 0; y < with.height; ++y)
            for (int x = e.position.x; x < e.position.x + 18; ++x)
                if (with.at(x, y) != without.at(x, y)) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? -1.0 : (top + bottom) / 2.0;
    };
    for (double angle : {0.0, 10.0, 15.0, 30.0, 40.0}) {
        token(FLAP_LEFT, angle);
        token(FLAP_RIGHT, angle);
        run(1);
        const double mark = 339 + 124 * angle / 40;
        EXPECT_NEAR(drawn_tip_row(FLAP_L), mark, 1) << "left pointer at " << angle << " degrees";
        EXPECT_NEAR(drawn_tip_row(FLAP_R), mark, 1) << "right pointer at " << angle << " degrees";
    }
}

TEST_F(Engine2, LampTestPatternsAndLights) {
    token(TAT_256THS, 15.0 / 256);
    cell("test") = 1;
    run(1);
    const std::pair<int, const char*> patterns[] = {
        {TAT, "-88"},        {OIL_PRESS_1, "88"}, {OIL_PRESS_2, "88"},  {OIL_TEMP_1, "188"}, {OIL_TEMP_2, "188"},
        {OIL_QTY_1, "88"},   {OIL_QTY_2, "88"},   {HYD_QTY_L, "88"},    {HYD_QTY_R, "88"},   {FUEL_TEMP_L, "-88"},
        {FUEL_TEMP_R, "-88"}, {HYD_PRESS_L, "88"}, {HYD_PRESS_R, "88"},
    };
    for (auto& [n, pattern] : patterns) EXPECT_EQ(text(n), pattern) << "element " << n;
    for (int n : LIGHTS) EXPECT_TRUE(shown(n)) << "light " << n;

    // T/O stays dark while AUTO shows, also in the test.
    token(AIRSPEED, 200);
    token(SLAT_POSITION, 3000);
    token(AUTO_SLAT_ENABLE, 1);
    run(1);
    EXPECT_EQ(slats(), "DISAG+LAND+AUTO");

    // Any other value than 0 and 1: the windows test, the TAT window and the lights do not.
    token(SLAT_POSITION, 0);
    cell("test") = 2;
    run(1);
    EXPECT_EQ(text(TAT), " 15");
    for (auto& [n, pattern] : patterns)
        if (n != TAT) EXPECT_EQ(text(n), pattern) << "element " << n;
    for (int n : LIGHTS) EXPECT_FALSE(shown(n)) << "light " << n;

    // The oil temperature lights keep following the engines while the windows show 188.
    token(OIL_TEMPERATURE_1, 800);
    run(1);
    EXPECT_EQ(text(OIL_TEMP_1), "188");
    EXPECT_TRUE(shown(OIL_TEMP_165_1));
    EXPECT_FALSE(shown(OIL_TEMP_165_2));
}

TEST_F(Engine2, LightsStoreTheirDimPictureFirst) {
    cell("test") = 1;
    struct Case {
        int32_t dim;
        double picture;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}};
    for (const Case& c : cases) {
        cell("dim") = c.dim;
        run(1);
        for (int n : LIGHTS) EXPECT_DOUBLE_EQ(value(n), c.picture) << "dim " << c.dim << ", light " << n;
    }
    for (int faults : host().module("ryxengine2").icon_index_faults) EXPECT_EQ(faults, 0);
}

TEST_F(Engine2, EachSideHangsOnItsDcBus) {
    cell("test") = 1;  // every light would show
    struct Case {
        int32_t ldcbus, rdcbus;
    } cases[] = {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {0, 0}};
    for (const Case& c : cases) {
        cell("ldcbus") = c.ldcbus;
        cell("rdcbus") = c.rdcbus;
        run(1);
        for (int n = LIT_LEGENDS + 1; n <= ELEMENT_COUNT; ++n) {
            bool expected = LEFT_DC_ITEMS.count(n) ? c.ldcbus == 1 : c.rdcbus == 1;
            EXPECT_EQ(shown(n), expected) << "element " << n << ", buses " << c.ldcbus << " " << c.rdcbus;
            EXPECT_TRUE(bright(n)) << "element " << n;
        }
    }
    EXPECT_EQ(LEFT_DC_ITEMS.size() + RIGHT_DC_ITEMS.size(), static_cast<size_t>(ELEMENT_COUNT - LIT_LEGENDS));
}

TEST_F(Engine2, LitLegendsNeedSupplyAndCentreLights) {
    struct Case {
        double supply;
        int32_t lights;
        bool shown;
    } cases[] = {{28, 1, true}, {0, 1, false}, {28, 0, false}, {28, 2, false}};
    for (const Case& c : cases) {
        token(SUPPLY, c.supply);
        cell("centerlights") = c.lights;
        run(1);
        EXPECT_EQ(shown(LIT_LEGENDS), c.shown) << c.supply << " " << c.lights;
        EXPECT_TRUE(bright(LIT_LEGENDS));
    }
    token(SUPPLY, 0);
    run(1);
    EXPECT_TRUE(shown(OIL_QTY_1)) << "the supply only lights the legends; the buses power the windows";
}

}  // namespace
