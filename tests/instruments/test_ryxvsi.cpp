// The vertical speed indicator: the needle's dial table, feet per second to feet per minute held to
// the dial (a NaN shows 0), and what the emergency AC bus and the two failures show.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum { FACE = 1, DIAL, NEEDLE, FAIL_LEGEND };

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

class RyxVsi : public GaugeTest {
protected:
    RyxVsi() : GaugeTest("ryxvsi") {}
    void SetUp() override {
        GaugeTest::SetUp();
        run();
    }
    // Degrees clockwise from twelve o'clock of a calibration point about the needle's pivot.
    double clock_angle(int mark) {
        const gauge::Element& e = element(NEEDLE);
        double dx = e.calibration[mark].x - e.position.x, dy = e.calibration[mark].y - e.position.y;
        double a = std::atan2(dx, -dy) * 180 / M_PI;
        return a < 0 ? a + 360 : a;
    }
};

TEST_F(RyxVsi, BindsEmergacAloneAndCannotBeClicked) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, std::vector<std::string>{"emergac"});
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY, simvar::VERTICAL_SPEED_INDICATOR_FAILED,
                                                            simvar::PITOT_FAILED, simvar::VERTICAL_SPEED}));
    EXPECT_TRUE(host().module("ryxvsi").rects.empty());
}

// Thirteen marks from -6000 to 6000 ft/min; 0 at nine o'clock, climb clockwise over the top and
// descent anticlockwise over the bottom, the two ends either side of three o'clock.
TEST_F(RyxVsi, NeedleTableRunsFromDescentUnderneathToClimbOverTheTop) {
    const gauge::Element& e = element(NEEDLE);
    ASSERT_EQ(e.calibration_count, 13);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(e.calibration[i].value, -6000 + 1000 * i) << i;
    EXPECT_NEAR(clock_angle(6), 270, 0.5);
    double sweep = 0;
    for (int i = 0; i < 12; ++i) {
        double turn = std::fmod(clock_angle(i + 1) - clock_angle(i) + 360, 360);
        EXPECT_GT(turn, 5) << "from mark " << i << ": clockwise, opening out toward 0";
        sweep += turn;
    }
    EXPECT_LT(sweep, 345) << "the two ends do not meet";
    EXPECT_GT(clock_angle(0), 90) << "-6000 below three o'clock";
    EXPECT_LT(clock_angle(12), 90) << "6000 above three o'clock";
    EXPECT_GT(clock_angle(3), 90);
    EXPECT_LT(clock_angle(3), 270) << "descent over the bottom";
}

// Token 556 x 60, held to +-6000; a vertical speed that is not a number shows 0.
TEST_F(RyxVsi, NeedleShowsFeetPerMinuteHeldToTheDial) {
    cell("emergac") = 1;
    struct Case {
        double feet_per_second, needle;
        const char* what;
    } cases[] = {
        {0, 0, "level"},
        {-1, -60, "-1 ft/s"},
        {1000.0 / 60, 1000, "the 1000 mark"},
        {-5000.0 / 60, -5000, "the -5000 mark"},
        {100, 6000, "the top of the dial"},
        {-100, -6000, "the bottom of the dial"},
        {120, 6000, "7200 held"},
        {-200, -6000, "-12000 held"},
        {INF, 6000, "infinity"},
        {-INF, -6000, "minus infinity"},
        {1e300, 6000, "huge"},
        {NaN, 0, "NaN"},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::VERTICAL_SPEED, c.feet_per_second);
        run();
        EXPECT_NEAR(value(NEEDLE), c.needle, 1e-9) << c.what;
    }
}

// The dial shows while emergac is exactly 1; the needle while also neither failure is set, V/S FAIL
// while either is. Every element but the face is always bright, lit or not.
TEST_F(RyxVsi, EmergencyAcAndFailuresDecideWhatShows) {
    struct Case {
        int32_t emergac;
        double indicator_failed, pitot_failed;
        bool dial, needle, fail;
    } cases[] = {
        {0, 0, 0, false, false, false}, {0, 1, 1, false, false, false}, {2, 0, 0, false, false, false},
        {1, 0, 0, true, true, false},   {1, 1, 0, true, false, true},   {1, 0, 1, true, false, true},
        {1, -1, 0, true, false, true},  {1, NaN, 0, true, false, true},
    };
    for (const Case& c : cases) {
        cell("emergac") = c.emergac;
        host().set_token(simvar::VERTICAL_SPEED_INDICATOR_FAILED, c.indicator_failed);
        host().set_token(simvar::PITOT_FAILED, c.pitot_failed);
        host().set_token(simvar::ELECTRICAL_SUPPLY, 0);
        run();
        std::string row = "emergac " + std::to_string(c.emergac) + ", failures " + std::to_string(c.indicator_failed) +
                          " " + std::to_string(c.pitot_failed);
        EXPECT_EQ(shown(DIAL), c.dial) << row;
        EXPECT_EQ(shown(NEEDLE), c.needle) << row;
        EXPECT_EQ(shown(FAIL_LEGEND), c.fail) << row;
        for (int n : {DIAL, NEEDLE, FAIL_LEGEND}) EXPECT_TRUE(bright(n)) << row << ", element " << n;
        EXPECT_FALSE(bright(FACE)) << row;
        EXPECT_EQ(value(DIAL), 0) << row;
        EXPECT_EQ(value(FAIL_LEGEND), 0) << row;
    }
}

}  // namespace
