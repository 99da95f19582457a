// The radio magnetic indicator: the card and pointer tables, where each pointer takes its bearing
// from (or parks), the three flags sliding in and out, the station-code taps, the DME windows, the
// lighting and the two knobs.
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum {
    FACE = 1,
    CARD,
    NAV1_LOC_TAP,
    NAV2_LOC_TAP,
    POINTER_2,
    POINTER_1,
    HDG_FLAG,
    POINTER_1_FLAG,
    POINTER_2_FLAG,
    NAV1_DME_TAP,
    NAV2_DME_TAP,
    MASK,
    LIT_LEGENDS,
    RIGHT_KNOB,
    LEFT_KNOB,
    DME1_DASHES,
    DME1_DISTANCE,
    DME2_DASHES,
    DME2_DISTANCE,
};
enum { LEFT_KNOB_RECT = 1, RIGHT_KNOB_RECT = 2 };

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The right, left, emergency AC and emergency DC buses.
struct Buses {
    int32_t rbus, lbus, emergac, emergdc;
};
constexpr Buses ALL_ON = {1, 1, 1, 1};

class RyxRmi : public GaugeTest {
protected:
    RyxRmi() : GaugeTest("ryxrmiglass") {}
    void SetUp() override {
        GaugeTest::SetUp();
        run();  // past the first draw, which puts both knobs at VOR
    }
    void buses(Buses b) {
        cell("rbus") = b.rbus;
        cell("lbus") = b.lbus;
        cell("emergac") = b.emergac;
        cell("emergdc") = b.emergdc;
    }
    void knobs(int32_t left_adf, int32_t right_adf) {
        if (value(LEFT_KNOB) != left_adf) click(LEFT_KNOB_RECT);
        if (value(RIGHT_KNOB) != right_adf) click(RIGHT_KNOB_RECT);
    }
    void station_codes(double nav1, double nav2) {
        host().set_token(simvar::NAV1_STATION_CODE, nav1);
        host().set_token(simvar::NAV2_STATION_CODE, nav2);
    }
    void signals(double nav1, double nav2) {
        host().set_token(simvar::NAV1_SIGNAL, nav1);
        host().set_token(simvar::NAV2_SIGNAL, nav2);
    }
    // Degrees clockwise from twelve o'clock of a calibration point about the element's pivot.
    double clock_angle(int number, int mark) {
        const gauge::Element& e = element(number);
        double dx = e.calibration[mark].x - e.position.x, dy = e.calibration[mark].y - e.position.y;
        double a = std::atan2(dx, -dy) * 180 / M_PI;
        return a < 0 ? a + 360 : a;
    }
    std::vector<double> marks(int number) {
        std::vector<double> v;
        for (int i = 0; i < element(number).calibration_count; ++i) v.push_back(element(number).calibration[i].value);
        return v;
    }
};

TEST_F(RyxRmi, BindsLooksUpAndHasTwoKnobRectangles) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"rbus", "lbus", "emergac", "emergdc", "leftlights"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY, simvar::PANEL_LIGHTS, simvar::NAV1_RELATIVE_BEARING,
                                 simvar::ADF_RELATIVE_BEARING, simvar::NAV2_RELATIVE_BEARING, simvar::NAV1_SIGNAL,
                                 simvar::NAV2_SIGNAL, simvar::MAGNETIC_HEADING, simvar::NAV1_STATION_CODE,
                                 simvar::NAV2_STATION_CODE, simvar::NAV1_DME, simvar::NAV2_DME}));
    expect_click_map({{LEFT_KNOB_RECT, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {RIGHT_KNOB_RECT, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE}});
    EXPECT_STREQ(element(DME1_DISTANCE).font, "Quartz");
    EXPECT_STREQ(element(DME2_DISTANCE).font, "Quartz");
}

// The pointers turn one revolution per 360 degrees clockwise from twelve o'clock; the card turns
// the other way, north (the picture as drawn) up at heading 0; each flag swings between its two ends.
TEST_F(RyxRmi, CardPointerAndFlagTables) {
    struct Table {
        int number;
        std::vector<double> marks;
        double first_angle;
    } tables[] = {
        {POINTER_1, {0, 90, 180, 270, 360}, 0},
        {POINTER_2, {0, 90, 180, 270, 360}, 0},
        {CARD, {360, 270, 180, 90, 0}, 90},
        {HDG_FLAG, {18, 0}, 30},
        {POINTER_1_FLAG, {0, 18}, 90},
        {POINTER_2_FLAG, {18, 0}, 30},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(marks(t.number), t.marks) << "element " << t.number;
        EXPECT_NEAR(clock_angle(t.number, 0), t.first_angle, 1) << "element " << t.number;
        for (int i = 0; i + 1 < element(t.number).calibration_count; ++i) {
            double turn = std::fmod(clock_angle(t.number, i + 1) - clock_angle(t.number, i) + 360, 360);
            double expected = t.marks.size() == 5 ? 90 : 60;
            EXPECT_NEAR(turn, expected, 1) << "element " << t.number << " from mark " << i;
        }
    }
}

// Pointer 1: NAV 1 in VOR without a localizer, ADF in ADF, on the right AC bus; 90 without it, 0
// otherwise. Pointer 2 the same with NAV 2, and on ADF it also needs the left AC bus, parking at
// 90 without it.
TEST_F(RyxRmi, EachPointerTakesItsSourceOrParks) {
    host().set_token(simvar::NAV1_RELATIVE_BEARING, 45);
    host().set_token(simvar::NAV2_RELATIVE_BEARING, 300);
    host().set_token(simvar::ADF_RELATIVE_BEARING, 200);
    struct Case {
        int32_t adf;  // both knobs
        int32_t rbus, lbus;
        double station_code;  // both receivers
        double pointer_1, pointer_2;
        const char* what;
    } cases[] = {
        {0, 1, 1, 0, 45, 300, "VOR: the NAV bearings"},
        {0, 1, 0, 1, 45, 300, "VOR needs no left AC bus; the DME bit is no localizer"},
        {0, 1, 1, 128, 0, 0, "a localizer tuned in VOR points to 0"},
        {1, 1, 1, 128, 200, 200, "ADF: the ADF bearing, localizer or not"},
        {1, 1, 0, 0, 200, 90, "pointer 2 on ADF parks without the left AC bus"},
        {1, 1, 2, 0, 200, 0, "left AC bus at 2: neither bearing nor parked"},
        {0, 0, 1, 0, 90, 90, "no right AC bus: both park, VOR"},
        {1, 0, 1, 0, 90, 90, "no right AC bus: both park, ADF"},
        {0, 2, 1, 0, 0, 0, "right AC bus at 2"},
        {1, 2, 0, 0, 0, 90, "right AC bus at 2, pointer 2 on ADF without the left bus"},
    };
    for (const Case& c : cases) {
        cell("rbus") = c.rbus;
        cell("lbus") = c.lbus;
        knobs(c.adf, c.adf);
        station_codes(c.station_code, c.station_code);
        run(2);
        EXPECT_DOUBLE_EQ(value(POINTER_1), c.pointer_1) << c.what;
        EXPECT_DOUBLE_EQ(value(POINTER_2), c.pointer_2) << c.what;
    }
}

// The card and the pointers stay on their one-turn tables whatever the simulator gives.
TEST_F(RyxRmi, HeadingAndBearingsWrapOntoTheDial) {
    buses(ALL_ON);
    knobs(0, 1);
    struct Case {
        double degrees, shown;
    } cases[] = {{30, 30}, {0, 0}, {359.5, 359.5}, {360, 0}, {370, 10}, {-10, 350}, {-720, 0}, {3630, 30}, {INF, 0}, {NaN, 0}};
    for (const Case& c : cases) {
        host().set_token(simvar::MAGNETIC_HEADING, c.degrees);
        host().set_token(simvar::NAV1_RELATIVE_BEARING, c.degrees);
        host().set_token(simvar::ADF_RELATIVE_BEARING, c.degrees);
        run();
        EXPECT_NEAR(value(CARD), c.shown, 1e-9) << c.degrees;
        EXPECT_NEAR(value(POINTER_1), c.shown, 1e-9) << c.degrees;
        EXPECT_NEAR(value(POINTER_2), c.shown, 1e-9) << c.degrees;
    }
}

// Each flag ends in view (0) while its warning holds and out of view (18) otherwise. Pointer 2 on
// ADF without the left AC bus parks with its flag out of view: kept as the instrument does it.
TEST_F(RyxRmi, FlagsShowTheWarnings) {
    struct Case {
        Buses buses;
        int32_t left_adf, right_adf;
        double nav1_signal, nav2_signal, nav1_code, nav2_code;
        double hdg, flag_1, flag_2;
        const char* what;
    } cases[] = {
        {ALL_ON, 0, 0, 1, 1, 0, 0, 18, 18, 18, "everything working"},
        {ALL_ON, 0, 0, 0, 0, 0, 0, 18, 0, 0, "no VOR signals"},
        {ALL_ON, 0, 0, 0, 0, 128, 128, 18, 18, 18, "no signals, localizers tuned"},
        {ALL_ON, 1, 1, 0, 0, 0, 0, 18, 18, 18, "ADF mode ignores the VOR signals"},
        {{1, 0, 1, 1}, 1, 1, 0, 0, 0, 0, 18, 18, 18, "pointer 2 parked on ADF without the left bus, no flag"},
        {{0, 1, 1, 1}, 0, 0, 1, 1, 0, 0, 0, 0, 0, "no right AC bus"},
        {{1, 1, 0, 0}, 1, 1, 1, 1, 0, 0, 18, 0, 18, "no emergency bus: pointer 1 warns"},
        {{1, 1, 0, 0}, 0, 0, 0, 0, 0, 0, 18, 0, 0, "no emergency bus, no signals"},
        {{1, 1, 0, 1}, 0, 0, 0, 1, 0, 0, 18, 0, 18, "emergency DC alone feeds pointer 1's warning"},
        {{1, 1, 1, 0}, 0, 0, 1, 0, 0, 0, 18, 18, 0, "emergency AC alone"},
        {ALL_ON, 0, 0, NaN, NaN, 0, 0, 18, 18, 18, "a NaN signal is not 0"},
        {{2, 1, 1, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 18, "right AC bus at 2: HDG stays, pointer 2 does not warn"},
    };
    for (const Case& c : cases) {
        reload();
        buses(c.buses);
        knobs(c.left_adf, c.right_adf);
        signals(c.nav1_signal, c.nav2_signal);
        station_codes(c.nav1_code, c.nav2_code);
        run(25);
        EXPECT_EQ(value(HDG_FLAG), c.hdg) << c.what;
        EXPECT_EQ(value(POINTER_1_FLAG), c.flag_1) << c.what;
        EXPECT_EQ(value(POINTER_2_FLAG), c.flag_2) << c.what;
    }
}

// One position per update, never past 0 or 18.
TEST_F(RyxRmi, FlagsSlideOnePositionPerUpdate) {
    buses(ALL_ON);
    signals(1, 1);
    for (int update = 1; update <= 20; ++update) {
        run();
        EXPECT_EQ(value(HDG_FLAG), std::min(update, 18)) << update;
        EXPECT_EQ(value(POINTER_2_FLAG), std::min(update, 18)) << update;
    }
    cell("rbus") = 0;
    for (int update = 1; update <= 20; ++update) {
        run();
        EXPECT_EQ(value(HDG_FLAG), std::max(18 - update, 0)) << update;
        EXPECT_EQ(value(POINTER_1_FLAG), std::max(18 - update, 0)) << update;
    }
}

// Bit 7 is the localizer, bit 0 the DME, each printed "%.2f" into an always-hidden string.
TEST_F(RyxRmi, StationCodeTaps) {
    struct Case {
        double code;
        const char* localizer;
        const char* dme;
    } cases[] = {
        {129, "1.00", "1.00"}, {128, "1.00", "0.00"}, {1, "0.00", "1.00"},   {64, "0.00", "0.00"}, {255, "1.00", "1.00"},
        {3, "0.00", "1.00"},   {2, "0.00", "0.00"},   {0, "0.00", "0.00"},   {NaN, "0.00", "0.00"}, {-INF, "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        station_codes(c.code, c.code);
        run();
        for (int n : {NAV1_LOC_TAP, NAV2_LOC_TAP}) EXPECT_EQ(text(n), c.localizer) << c.code << ", element " << n;
        for (int n : {NAV1_DME_TAP, NAV2_DME_TAP}) EXPECT_EQ(text(n), c.dme) << c.code << ", element " << n;
        for (int n : {NAV1_LOC_TAP, NAV2_LOC_TAP, NAV1_DME_TAP, NAV2_DME_TAP}) EXPECT_FALSE(shown(n)) << c.code;
    }
}

// DME-1 on either emergency bus, DME-2 on the right AC bus: the distance "%05.1f" of the 32-bit
// float with the DME bit, dashes without it, blank unpowered.
TEST_F(RyxRmi, DmeWindows) {
    struct Case {
        Buses buses;
        double code, distance;
        bool dashes_1, distance_1, dashes_2, distance_2;
        const char* text;
        const char* what;
    } cases[] = {
        {{0, 0, 0, 1}, 1, 12.5, false, true, false, false, "012.5", "emergency DC alone: DME-1"},
        {{1, 0, 1, 0}, 1, 1234.56, false, true, false, true, "1234.6", "wider than the window"},
        {ALL_ON, 0, 12.5, true, false, true, false, nullptr, "no DME bit: dashes"},
        {{0, 1, 0, 0}, 1, 12.5, false, false, false, false, nullptr, "no bus"},
        {{2, 1, 2, 2}, 1, 12.5, false, false, false, false, nullptr, "buses at 2"},
        {ALL_ON, 1, -1.5, false, true, false, true, "-01.5", "negative"},
        {ALL_ON, 1, 1e300, false, true, false, true, "  inf", "beyond a float: an infinity, padded"},
    };
    for (const Case& c : cases) {
        buses(c.buses);
        station_codes(c.code, c.code);
        host().set_token(simvar::NAV1_DME, c.distance);
        host().set_token(simvar::NAV2_DME, c.distance);
        run(2);
        EXPECT_EQ(shown(DME1_DASHES), c.dashes_1) << c.what;
        EXPECT_EQ(shown(DME1_DISTANCE), c.distance_1) << c.what;
        EXPECT_EQ(shown(DME2_DASHES), c.dashes_2) << c.what;
        EXPECT_EQ(shown(DME2_DISTANCE), c.distance_2) << c.what;
        if (c.text) EXPECT_EQ(text(DME1_DISTANCE), c.text) << c.what;
        if (c.text) EXPECT_EQ(text(DME2_DISTANCE), c.text) << c.what;
        for (int n : {DME1_DASHES, DME1_DISTANCE, DME2_DASHES, DME2_DISTANCE}) EXPECT_TRUE(bright(n)) << c.what;
    }
    host().set_token(simvar::NAV1_DME, NaN);
    run();
    EXPECT_LT(text(DME1_DISTANCE).size(), 8u);
}

// Lit while the supply is above 0 and leftlights is 1: the legends show and the card, pointers and
// flags are bright; the card's bit 31 is cleared at every call. The knobs and the face keep their flags.
TEST_F(RyxRmi, LightingBrightensTheCardPointersAndFlags) {
    struct Case {
        double supply;
        int32_t leftlights;
        bool lit;
    } cases[] = {{28, 1, true}, {0, 1, false}, {-1, 1, false}, {NaN, 1, false}, {28, 0, false}, {28, 2, false}};
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("leftlights") = c.leftlights;
        element(CARD).image_flags |= gauge::IMAGE_HIGH_BIT;
        run();
        std::string row = "supply " + std::to_string(c.supply) + ", leftlights " + std::to_string(c.leftlights);
        EXPECT_EQ(shown(LIT_LEGENDS), c.lit) << row;
        EXPECT_TRUE(bright(LIT_LEGENDS)) << row;
        for (int n : {CARD, POINTER_2, POINTER_1, HDG_FLAG, POINTER_1_FLAG, POINTER_2_FLAG})
            EXPECT_EQ(bright(n), c.lit) << row << ", element " << n;
        EXPECT_EQ(element(CARD).image_flags & gauge::IMAGE_HIGH_BIT, 0u) << row;
        for (int n : {FACE, MASK, RIGHT_KNOB, LEFT_KNOB}) EXPECT_FALSE(bright(n)) << row << ", element " << n;
    }
}

// Each click turns its knob between VOR and ADF and plays the click; the knobs start at VOR and
// keep their positions without power.
TEST_F(RyxRmi, KnobsToggleWithAClick) {
    struct Step {
        int rect;
        double left, right;
    } steps[] = {{LEFT_KNOB_RECT, 1, 0}, {LEFT_KNOB_RECT, 0, 0}, {RIGHT_KNOB_RECT, 0, 1}, {LEFT_KNOB_RECT, 1, 1}};
    EXPECT_EQ(value(LEFT_KNOB), 0);
    EXPECT_EQ(value(RIGHT_KNOB), 0);
    int clicks = 0;
    for (const Step& s : steps) {
        click(s.rect);
        run();
        EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), ++clicks) << "rect " << s.rect;
        EXPECT_EQ(value(LEFT_KNOB), s.left) << "click " << clicks;
        EXPECT_EQ(value(RIGHT_KNOB), s.right) << "click " << clicks;
    }
}

}  // namespace
