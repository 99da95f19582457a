// The standby altimeter: its altitude and the float setting's whole foot, the pointer wrapped onto
// its one-turn dial, the drums, the setting windows and knob, the airspeed strip, both light
// switches and unbounded values.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

enum Element {
    FACE = 1,
    LIT_FACE,
    AIRSPEED_STRIP,
    MILLIBAR_WINDOW,
    INHG_WINDOW,
    THOUSANDS_DRUM,
    TEN_THOUSANDS_DRUM,
    ALTITUDE_POINTER,
    BARO_KNOB_INDEX
};
enum Rect { BARO_DOWN = 1, BARO_UP };
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Lit by the centre lights; the simulator at 10000 ft with 29.92 inHg (1013.25 mb) at the first draw.
class RyxStbyAlt : public GaugeTest {
protected:
    RyxStbyAlt() : GaugeTest("ryxstbyaltimg") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"centerlights"});
        h.set_token(simvar::INDICATED_ALTITUDE, 10000);
        h.set_token(simvar::ALTIMETER_SETTING_INHG, 29.92);
        h.set_token(simvar::ALTIMETER_SETTING_MB, 1013.25);
        h.set_token(simvar::INDICATED_AIRSPEED, 250);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    // A fresh host with `gauge` loaded after `set_up` has preset it, past the first draw.
    template <typename SetUp>
    void load_fresh(const std::string& gauge, SetUp set_up) {
        TearDown();
        gauge_ = gauge;
        path_ = panel_module(gauge_);
        host_ = std::make_unique<host::Host>();
        set_up(*host_);
        host_->load(path_);
        run(2);
    }
    double pointer() { return value(ALTITUDE_POINTER); }
    // Puts the standby altitude at `feet` with the simulator at 0 ft: the correction alone, 1000 ft
    // per inch between the standby setting (29.92 as a float, a little above) and the simulator's.
    void standby_altitude(double feet) {
        host().set_token(simvar::INDICATED_ALTITUDE, 0);
        host().set_token(simvar::ALTIMETER_SETTING_INHG, 29.92 - feet / 1000);
        run(1);
    }
};

TEST_F(RyxStbyAlt, BindsItsLightSwitchAndLooksUpItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"centerlights"}));
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{simvar::INDICATED_ALTITUDE, simvar::ALTIMETER_SETTING_INHG, simvar::EMPTY,
                                 simvar::ALTIMETER_SETTING_MB, simvar::ELECTRICAL_SUPPLY, simvar::INDICATED_AIRSPEED}));
    expect_click_map({{BARO_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
                      {BARO_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT}});
}

// The standby setting is a 32-bit float and the simulator's a double: where the float lies below
// the simulator's setting the correction comes out a hair short of its whole feet, and the
// truncation loses one foot (29.90, and 29.91 after a click down from 29.92). Each click also
// steps the millibars by 0.34 from 1013.25, which a hundred clicks make plain.
TEST_F(RyxStbyAlt, AltitudeIsScaledAndCorrectedWithinOneFootOfTheFloatSetting) {
    struct Case {
        double simulator_inhg;
        int clicks;  // on the standby knob; negative: down
        double pointer;
        const char* millibars;
        const char* label;
        double thousands = 0, ten_thousands = 1;  // the drums' digits
    } cases[] = {
        {29.92, 0, 80, "1013", "10000 ft x 1.008 = 10080"},
        {29.90, 0, 79, "1013", "both at 29.90: 10079, one foot short"},
        {29.92, 1, 90, "1014", "a click up: 10 ft higher"},
        {29.92, -1, 69, "1013", "a click down: 10070 less the float's foot"},
        {29.92, 3, 110, "1014", "three clicks up"},
        {29.92, 100, 80, "1047", "a hundred clicks up: 11080, and 1013.25 + 34 mb", 1, 1},
        {29.92, -100, 79, "979", "a hundred clicks down: 9080 less the float's foot, and 1013.25 - 34 mb", 9, 0},
    };
    for (const Case& c : cases) {
        load_fresh(gauge_, [&](host::Host& h) {
            prepare(h);
            h.set_token(simvar::ALTIMETER_SETTING_INHG, c.simulator_inhg);
        });
        for (int i = 0; i < std::abs(c.clicks); ++i) click(c.clicks > 0 ? BARO_UP : BARO_DOWN);
        run(1);
        EXPECT_EQ(pointer(), c.pointer) << c.label;
        EXPECT_EQ(text(MILLIBAR_WINDOW), c.millibars) << c.label;
        EXPECT_EQ(value(THOUSANDS_DRUM, 2), c.thousands) << c.label;
        EXPECT_EQ(value(TEN_THOUSANDS_DRUM, 2), c.ten_thousands) << c.label;
    }
}

TEST_F(RyxStbyAlt, PointerIsWrappedOntoItsTurnAndTheDrumsRollInTheLast100Feet) {
    struct Case {
        double feet;
        double pointer, thousands, ten_thousands;
    } cases[] = {
        {9950, 950, 9.5, 0.5},      {950, 950, 0.5, 0},    {12345, 345, 2, 1},
        {19999, 999, 9.99, 1.99},   {20000, 0, 0, 2},      {901, 901, 0.01, 0},
        // Below zero the float's hair truncates toward zero (-249, -1249); the drums go negative, no flag.
        {-250, 751, 0, 0},          {-1250, 751, -1, 0},
    };
    for (const Case& c : cases) {
        standby_altitude(c.feet);
        EXPECT_EQ(pointer(), c.pointer) << c.feet << " ft";
        EXPECT_NEAR(value(THOUSANDS_DRUM, 2), c.thousands, 1e-6) << c.feet << " ft";
        EXPECT_NEAR(value(TEN_THOUSANDS_DRUM, 2), c.ten_thousands, 1e-6) << c.feet << " ft";
    }
}

TEST_F(RyxStbyAlt, KnobStepsBothSettingsWhileHeldAndTurnsItsIndex) {
    EXPECT_EQ(text(MILLIBAR_WINDOW), "1013");
    EXPECT_EQ(text(INHG_WINDOW), "2992");
    host().hold(gauge_, BARO_UP);
    run(10);
    host().release(gauge_, BARO_UP);
    run(1);
    EXPECT_EQ(text(INHG_WINDOW), "3003") << "one step at the press and one per frame held";
    EXPECT_EQ(text(MILLIBAR_WINDOW), "1017") << "1013.25 + 11 x 0.34";
    EXPECT_EQ(value(BARO_KNOB_INDEX), 1) << "eleven steps: 10 wraps to 0";
    EXPECT_EQ(pointer(), 190);
    for (int i = 0; i < 13; ++i) click(BARO_DOWN);
    run(1);
    EXPECT_EQ(text(INHG_WINDOW), "2990");
    EXPECT_EQ(value(BARO_KNOB_INDEX), 8) << "-1 wraps to 9";
}

// The IN HG window reads 29.92 as the other pressure windows do: its text is "2992" and the face
// paints the point under the gap between the second and the third digit, lit with the figures by
// night. Probed along the row under the digits: the point and nothing beside it.
TEST_F(RyxStbyAlt, InchesWindowShowsItsPointBetweenTheSecondAndTheThirdDigit) {
    EXPECT_EQ(text(INHG_WINDOW), "2992");
    auto brightest = [](uint32_t p) { return std::max({p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF}); };
    for (bool night : {false, true}) {
        const host::Bitmap b = host::render_gauge(host().module(gauge_), night);
        EXPECT_GE(brightest(b.at(123, 90)), 150u) << (night ? "night" : "day") << ": the point";
        for (int x : {112, 118, 121, 127, 130, 136})
            EXPECT_LE(brightest(b.at(x, 90)), 60u) << (night ? "night" : "day") << ": x " << x << " beside the point";
    }
}

TEST_F(RyxStbyAlt, AirspeedStripIsHeldWithin52AndAHalfTo350Knots) {
    struct Case {
        double knots, strip;
    } cases[] = {
        {40, 52.5}, {52.5, 52.5}, {200, 200}, {350, 350}, {400, 350}, {NaN, 52.5}, {INF, 350}, {-INF, 52.5},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::INDICATED_AIRSPEED, c.knots);
        run(1);
        EXPECT_EQ(value(AIRSPEED_STRIP), c.strip) << c.knots << " kt";
    }
}

// The pointer and the lit face take the switch at exactly 1; the drums, windows and strip anything
// but 0; all of them the electrical supply.
TEST_F(RyxStbyAlt, EachModuleIsLitByItsOwnSwitchAndTheSupply) {
    struct Case {
        const char* gauge;
        const char* own;
        double supply;
        int32_t lights;
        bool overlay_and_pointer, figures;
    } cases[] = {
        {"ryxstbyaltimg", "centerlights", 28, 1, true, true},
        {"ryxstbyaltimg", "centerlights", 28, 2, false, true},
        {"ryxstbyaltimg", "centerlights", 28, 0, false, false},
        {"ryxstbyaltimg", "centerlights", 0, 1, false, false},
        {"ryxstbyaltim", "leftlights", 28, 1, true, true},
        {"ryxstbyaltim", "leftlights", 28, -1, false, true},
    };
    for (const Case& c : cases) {
        load_fresh(c.gauge, [&](host::Host& h) {
            h.set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
            h.preset(c.own, c.lights);
            h.preset(std::string(c.own) == "leftlights" ? "centerlights" : "leftlights", 1);
        });
        ASSERT_EQ(host().bind_calls().size(), 1u);
        EXPECT_EQ(host().bind_calls()[0].name, c.own) << c.gauge;
        std::string label = std::string(c.gauge) + " lights " + std::to_string(c.lights);
        EXPECT_EQ(shown(LIT_FACE), c.overlay_and_pointer) << label;
        EXPECT_EQ(bright(ALTITUDE_POINTER), c.overlay_and_pointer) << label;
        for (int e : {AIRSPEED_STRIP, MILLIBAR_WINDOW, INHG_WINDOW, THOUSANDS_DRUM, TEN_THOUSANDS_DRUM})
            EXPECT_EQ(bright(e), c.figures) << label << ", element " << e;
    }
}

TEST_F(RyxStbyAlt, UnboundedTokensGiveDefinedReadings) {
    struct Case {
        double altitude, inhg;
        double pointer;
    } cases[] = {
        {NaN, 29.92, 0},
        {1e300, 29.92, 647},  // 2147483647 ft
        {-1e300, 29.92, 352},
        {10000, INF, 352},
        {10000, NaN, 0},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::INDICATED_ALTITUDE, c.altitude);
        host().set_token(simvar::ALTIMETER_SETTING_INHG, c.inhg);
        run(1);
        EXPECT_EQ(pointer(), c.pointer) << c.altitude << " ft, " << c.inhg;
        EXPECT_TRUE(std::isfinite(value(THOUSANDS_DRUM, 2))) << c.altitude;
        EXPECT_TRUE(std::isfinite(value(TEN_THOUSANDS_DRUM, 2))) << c.altitude;
    }
    // A setting taken from an unbounded simulator value prints within its window.
    load_fresh(gauge_, [&](host::Host& h) {
        prepare(h);
        h.set_token(simvar::ALTIMETER_SETTING_MB, 1e300);
        h.set_token(simvar::ALTIMETER_SETTING_INHG, -3e38);
    });
    EXPECT_EQ(text(MILLIBAR_WINDOW), "inf");
    EXPECT_LT(text(INHG_WINDOW).size(), 64u);
}

}  // namespace
