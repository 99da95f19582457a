// The primary engine display: figures, drums and their digit rule, reverser light timing, fuel used,
// EPR bugs and the EPR SET knobs, bus power and the display test.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "simvars.h"
#include "support.h"

namespace {

// Element numbers in the chain (the face is 1).
enum {
    // Element numbers are 1-based positions in the chain, so per-element arrays such as
    // icon_index_faults are indexed with n - 1. A readout's digits are not adjacent: N1 hundreds
    // is 5 but N2 hundreds is 33. The last number, 57, is the element count the click-map test
    // asserts.
    LIT_LEGENDS = 2,
    EPR_HUNDREDTHS_1 = 3, EPR_HUNDREDTHS_2,
    N1_HUNDREDS_1 = 5, N1_TENS_1, N1_UNITS_1, N1_HUNDREDS_2, N1_TENS_2, N1_UNITS_2,
    EGT_UNITS_1 = 11, EGT_UNITS_2, N2_UNITS_1, N2_UNITS_2,
    FUEL_1 = 15, FUEL_2,
    EPR_NEEDLE_1 = 17, EPR_NEEDLE_2, N1_NEEDLE_1, N1_NEEDLE_2, EGT_NEEDLE_1, EGT_NEEDLE_2, N2_NEEDLE_1, N2_NEEDLE_2,
    UNLOCK_1 = 25, THRUST_1, UNLOCK_2, THRUST_2,
    EPR_BUG_1 = 29, EPR_BUG_2,
    EPR_LIMIT = 31,
    N2_TENS_1 = 32, N2_HUNDREDS_1, N2_TENS_2, N2_HUNDREDS_2,
    EGT_TENS_1 = 36, EGT_HUNDREDS_1, EGT_TENS_2, EGT_HUNDREDS_2,
    EPR_TENTHS_1 = 40, EPR_INTEGER_1, EPR_TENTHS_2, EPR_INTEGER_2,
    EPR_LIMIT_DASHES = 44,
    CMD_1 = 45, CMD_2,
    TEST_PICTURE = 47,
    // The eight sweep elements, 48 through 55, are walked as an inclusive range by the calibration
    // and display-test cases.
    SWEEP_FIRST = 48, SWEEP_LAST = 55,
    KNOB_LEFT = 56, KNOB_RIGHT,
};

// Rectangles of the click map.
enum { PPH = 1, LEFT_UP, LEFT_DOWN, FUEL_RESET, LEFT_PUSH, RIGHT_PUSH, RIGHT_UP, RIGHT_DOWN };


// Token values that give a wanted displayed figure (a 32-bit float), by the display's own
// conversions: N1 and N2 times 0.97, EGT from degrees Rankine, EPR times 0.924 below 25000 ft.
double speed_token(float shown) {
    // Inverts the display's multiply by 0.97f widened to double. The check that the product rounds
    // back to exactly `shown` makes a case whose float cannot be reached fail here, instead of
    // quietly testing a neighbouring figure. For 50 the token is about 51.546.
    double t = shown / static_cast<double>(0.97f);
    EXPECT_EQ(static_cast<float>(t * static_cast<double>(0.97f)), shown);
    return t;
}
double egt_token(float shown, double engine_factor = 1.0) {
    // Inverts (t - 459.67 - 32) * 5/9 * factor; engine 2's cases pass 0.98 as the factor. For 400
    // with factor 1: 400 / 0.5555… = 720, and adding 491.67 gives 1211.67 °R.
    double t = shown / engine_factor / 0.5555555555555556 + 459.67 + 32;
    EXPECT_EQ(static_cast<float>((t - 459.67 - 32) * 0.5555555555555556 * engine_factor), shown);
    return t;
}
double epr_token(float shown) {
    // This inverse holds only while the altitude factor is the base 0.924f. The EPR cases
    // therefore run after the first draw, which leaves the factor at 0.
    double t = shown / static_cast<double>(0.924f);
    EXPECT_EQ(static_cast<float>(t * static_cast<double>(0.924f)), shown);
    return t;
}

// Both DC buses are preset to 1 before the module loads, so readouts on either bus are powered,
// and the tick starts at 1000. The tests treat their own first run() as the first draw.
class Engine1 : public GaugeTest {
protected:
    Engine1() : GaugeTest("ryxengine1") {}
    void prepare(host::Host& h) override {
        h.preset("ldcbus", 1);
        h.preset("rdcbus", 1);
        h.set_tick(1000);
    }
    // Runs frames until a frame has seen the given tick.
    void run_through(int64_t tick) {
        while (host().tick() <= tick) run();
    }
    // The tick the next frame sees.
    int64_t next_tick() { return host().tick(); }
};

TEST_F(Engine1, BindsItsThirteenNamesInOrderAndLooksUpItsTokens) {
    const std::vector<std::string> names = {"test",   "ldcbus", "rdcbus", "emergdc", "dim",
                                            "lhydpress", "rhydpress", "tcpepr", "flex", "art",
                                            "tcpmode", "centerlights", "eprnew"};
    std::vector<std::string> bound;
    for (const auto& call : host().bind_calls()) bound.push_back(call.name);
    EXPECT_EQ(bound, names);
    run();
    const std::set<int32_t> tokens = {
        simvar::ELECTRICAL_SUPPLY, simvar::PANEL_LIGHTS, simvar::ENG1_REVERSER_POSITION, simvar::TICK,
        simvar::ENG2_REVERSER_POSITION, simvar::ENG1_N1, simvar::ENG2_N2, simvar::ENG2_N1, simvar::ENG1_N2,
        simvar::ENG1_EGT_RANKINE, simvar::ENG2_EGT_RANKINE, simvar::ENG1_EPR, simvar::ENG2_EPR, simvar::EMPTY,
        simvar::FUEL_LEFT_MAIN_GALLONS, simvar::FUEL_RIGHT_MAIN_GALLONS, simvar::FUEL_CENTER_GALLONS,
        simvar::ENG1_FUEL_FLOW_PPH, simvar::ENG2_FUEL_FLOW_PPH, simvar::UNKNOWN_336, simvar::CLOCK_SECOND,
        simvar::INDICATED_ALTITUDE};
    EXPECT_EQ(host().tokens_looked_up(), tokens);
}

// ---- EPR altitude factor -----------------------------------------------------------------------

TEST_F(Engine1, EprAltitudeFactorRisesBetweenTheBandsAndKeepsItsValueAtTheirEdges) {
    const double raw_epr = 1.5;
    host().set_token(simvar::ENG1_EPR, raw_epr);
    host().set_token(simvar::ENG2_EPR, raw_epr);
    run();  // first draw: factor 0
    // The band between 25000 and 35000 ft adds 0.00004135 per foot, in double, to 0.924f and
    // rounds the result to float. At 30000 that is 0.924 + 0.20675 = 1.13075; at the top it is
    // 0.924 + 0.4135 = 1.3375.
    auto rising = [](double altitude) {
        return static_cast<float>(static_cast<double>(0.924f) + (altitude - 25000) * 0.00004135);
    };
    const float base = 0.924f, top = static_cast<float>(static_cast<double>(0.924f) + 0.4135);
    struct Step {
        double altitude;
        float factor;
    } steps[] = {
        {25000, 0.0f},              // nothing computed yet: the first-draw 0 stays
        {24999, base},
        {25000, base},
        {25001, rising(25001)},
        {30000, rising(30000)},
        {34999, rising(34999)},
        {35000, rising(34999)},
        {35001, top},
        {35000, top},
        {35500, top},
        {NAN, top},
        {30000, rising(30000)},
        {25000, rising(30000)},
    };
    // Each step is its own frame, so a value kept at 25000, at 35000 or at NaN is whatever the
    // previous step left. Thus 35000 after 34999 keeps rising(34999), 35000 after 35001 keeps top,
    // and the opening 25000 keeps the first draw's 0.
    for (const Step& s : steps) {
        host().set_token(simvar::INDICATED_ALTITUDE, s.altitude);
        run();
        // The expected figure is the raw EPR times the factor as a float. The needle is floored at
        // 1.0, and eprnew is the float times 100, truncated. At the base factor, 1.5 gives 1.386
        // and eprnew 138.
        float epr = static_cast<float>(raw_epr * s.factor);
        double needle = epr < 1.0 ? 1.0 : epr;
        EXPECT_EQ(value(EPR_NEEDLE_1), needle) << s.altitude;
        EXPECT_EQ(value(EPR_NEEDLE_2), needle) << s.altitude;
        EXPECT_EQ(cell("eprnew"), static_cast<int32_t>(epr * 100.0f)) << s.altitude;
    }
    EXPECT_NEAR(rising(30000), 1.13075, 1e-6);
    EXPECT_NEAR(top, 1.3375, 1e-6);
}

// ---- Digit rule of the drum readouts -------------------------------------------------------------

TEST_F(Engine1, DrumReadoutsBlankLeadingZerosAndBlinkAtAndAboveTheirLimits) {
    struct Readout {
        const char* name;
        int hundreds, tens, units;
    };
    const Readout n1 = {"N1 1", N1_HUNDREDS_1, N1_TENS_1, N1_UNITS_1};
    const Readout n2 = {"N2 1", N2_HUNDREDS_1, N2_TENS_1, N2_UNITS_1};
    const Readout egt1 = {"EGT 1", EGT_HUNDREDS_1, EGT_TENS_1, EGT_UNITS_1};
    const Readout egt2 = {"EGT 2", EGT_HUNDREDS_2, EGT_TENS_2, EGT_UNITS_2};
    const int64_t ON = 1600, OFF = 1608;  // first and second half of the 16-tick blink period
    struct Case {
        const Readout* readout;
        float shown_value;
        int64_t tick;
        bool hundreds, tens, units;
    } cases[] = {
        {&n1, 8.9f, ON, false, false, true},     {&n1, 9.0f, ON, false, false, true},
        {&n1, 9.5f, ON, false, true, true},      {&n1, 99.0f, OFF, false, true, true},
        {&n1, 99.5f, OFF, true, true, true},     {&n1, 101.65f, ON, true, true, true},
        {&n1, 101.65f, OFF, true, true, true},   {&n1, 101.7f, ON, true, true, true},
        {&n1, 101.7f, OFF, false, false, false}, {&n1, 104.0f, OFF + 7, false, false, false},
        {&n1, 104.0f, OFF + 8, true, true, true},
        {&n2, 102.55f, OFF, true, true, true},   {&n2, 102.6f, ON, true, true, true},
        {&n2, 102.6f, OFF, false, false, false},
        {&egt1, 630.5f, OFF, true, true, true},  {&egt1, 631.0f, ON, true, true, true},
        {&egt1, 631.0f, OFF, false, false, false}, {&egt1, 45.0f, OFF, false, true, true},
        {&egt2, 630.5f, OFF, true, true, true},  {&egt2, 631.0f, ON, true, true, true},
        {&egt2, 631.0f, OFF, false, false, false},
    };
    // The first draw runs before any case, so each case's single update computes its figures at
    // the case's tick. Tick 1615 is still the dark half that began at 1608, and 1616 starts the
    // next lit half.
    run();
    for (const Case& c : cases) {
        const Readout& r = *c.readout;
        if (c.readout == &n1) host().set_token(simvar::ENG1_N1, speed_token(c.shown_value));
        if (c.readout == &n2) host().set_token(simvar::ENG1_N2, speed_token(c.shown_value));
        if (c.readout == &egt1) host().set_token(simvar::ENG1_EGT_RANKINE, egt_token(c.shown_value));
        // Engine 2's EGT figure is scaled by 0.98, so its token is inverted with that factor.
        if (c.readout == &egt2) host().set_token(simvar::ENG2_EGT_RANKINE, egt_token(c.shown_value, 0.98));
        host().set_tick(c.tick);
        run();
        // Leading drums appear once they begin to roll in: 9.0 shows units only, while 9.5 already
        // shows tens. At the limits, 101.7 N1, 102.6 N2 and 631 EGT blink dark in the second half,
        // while 101.65, 102.55 and 630.5 stay steady.
        EXPECT_EQ(shown(r.hundreds), c.hundreds) << r.name << " " << c.shown_value << " tick " << c.tick;
        EXPECT_EQ(shown(r.tens), c.tens) << r.name << " " << c.shown_value << " tick " << c.tick;
        EXPECT_EQ(shown(r.units), c.units) << r.name << " " << c.shown_value << " tick " << c.tick;
    }
}

TEST_F(Engine1, DrumsRollInDuringTheLastUnitOfEachDecade) {
    struct Case {
        float n1;
        double hundreds, tens, units;
    } cases[] = {
        {9.5f, 0.0, 0.5, 9.5},      // the tens drum rolls in from 0
        {99.5f, 0.5, 9.5, 9.5},     // and the hundreds drum
        {45.25f, 0.0, 4.0, 5.25},
        {199.75f, 1.75, 9.75, 9.75},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::ENG1_N1, speed_token(c.n1));
        run(2);
        // The units drum carries its fraction (45.25 gives 5.25). In these cases a higher drum
        // adds the units' fraction only while every lower digit is 9: 199.75 gives tens 9.75 and
        // hundreds 1.75, while 45.25 leaves tens at a plain 4.0.
        EXPECT_EQ(value(N1_HUNDREDS_1, 2), c.hundreds) << c.n1;
        EXPECT_EQ(value(N1_TENS_1, 2), c.tens) << c.n1;
        EXPECT_EQ(value(N1_UNITS_1, 2), c.units) << c.n1;
        EXPECT_EQ(value(N1_UNITS_1, 1), 0.0) << "the drums do not move sideways";
    }
    // A roll fraction never passes 0.99: the next digit never shows fully before the carry.
    host().set_token(simvar::ENG1_N1, speed_token(9.996f));
    run();
    // At 9.996 the tens drum would roll by 0.996; the cap leaves it at 0.99 as a float.
    EXPECT_EQ(value(N1_TENS_1, 2), static_cast<double>(0.99f));
    // The EGT units drum and needle take the temperature from their own source token (engine 2:
    // times 0.98), in double: no float of it is kept.
    const double rankine_1 = 1000.0, rankine_2 = 1462.0;
    const double celsius_1 = (rankine_1 - 459.67 - 32) * 0.5555555555555556;
    const double celsius_2 = (rankine_2 - 459.67 - 32) * 0.5555555555555556 * 0.98;
    host().set_token(simvar::ENG1_EGT_RANKINE, rankine_1);
    host().set_token(simvar::ENG2_EGT_RANKINE, rankine_2);
    run();
    // The assertion ensures that (1000 − 491.67) × 5/9 ≈ 282.41 has no exact float. The equalities
    // that follow can then pass only if the drum and needle keep the double.
    ASSERT_NE(static_cast<double>(static_cast<float>(celsius_1)), celsius_1);
    EXPECT_EQ(value(EGT_UNITS_1, 2), std::fmod(celsius_1, 10.0));
    EXPECT_EQ(value(EGT_UNITS_2, 2), std::fmod(celsius_2, 10.0));
    EXPECT_EQ(value(EGT_NEEDLE_1), celsius_1);
    EXPECT_EQ(value(EGT_NEEDLE_2), celsius_2);
    host().set_token(simvar::ENG2_EGT_RANKINE, egt_token(487.25f, 0.98));
    run();
    // 487.25 °C on engine 2 gives units 7.25. With the units not in their last unit, the tens and
    // hundreds drums show a plain 8 and 4. The check is near, not equal, because the token goes
    // through the 0.98 inverse.
    EXPECT_NEAR(value(EGT_UNITS_2, 2), 7.25, 1e-4);
    EXPECT_EQ(value(EGT_TENS_2, 2), 8.0);
    EXPECT_EQ(value(EGT_HUNDREDS_2, 2), 4.0);
}

// ---- EPR readout and eprnew ----------------------------------------------------------------------

TEST_F(Engine1, EprReadoutNeverReadsBelowOneAndRollsTowardTheNextHundredth) {
    const float near_two = 1.999f * 100.0f;  // the displayed EPR times 100, as a float
    // 1.999f × 100, as a float, less 199, is the roll fraction. It turns both the tenths drum (9 +
    // fraction) and the integer drum (1 + fraction) at 1.999.
    const double fraction = static_cast<double>(near_two) - 199;
    // The hundredths drum takes the displayed EPR times 100 in double: for 1.53f just below 3.
    auto hundredths = [](float epr) { return std::fmod(static_cast<double>(epr) * 100 - 100, 10.0); };
    struct Case {
        float epr;
        double integer, tenths, hundredths, needle;
        int32_t eprnew;
    } cases[] = {
        {0.95f, 1, 0, 0, 1.0, 95},
        {1.53f, 1, 5, hundredths(1.53f), 1.53f, 153},
        {1.999f, 1 + fraction, 9 + fraction, hundredths(1.999f), 1.999f, 199},
        {2.5f, 2, 5, 0, 2.2, 250},
    };
    // The cases show the floors and caps. 0.95 reads 1.00 on the drums and 1.0 on the needle, yet
    // eprnew keeps 95. 2.5 reads 2.50 on the drums, but its needle stops at 2.2.
    for (const Case& c : cases) {
        host().set_token(simvar::ENG1_EPR, epr_token(c.epr));
        host().set_token(simvar::ENG2_EPR, epr_token(c.epr));
        run(2);
        EXPECT_EQ(value(EPR_INTEGER_1, 2), c.integer) << c.epr;
        EXPECT_EQ(value(EPR_TENTHS_1, 2), c.tenths) << c.epr;
        EXPECT_EQ(value(EPR_HUNDREDTHS_1, 2), c.hundredths) << c.epr;
        EXPECT_EQ(value(EPR_INTEGER_2, 2), c.integer) << c.epr;
        EXPECT_EQ(value(EPR_TENTHS_2, 2), c.tenths) << c.epr;
        EXPECT_EQ(value(EPR_HUNDREDTHS_2, 2), c.hundredths) << c.epr;
        EXPECT_EQ(value(EPR_NEEDLE_1), c.needle) << c.epr;
        EXPECT_EQ(cell("eprnew"), c.eprnew) << c.epr;
    }
    EXPECT_NEAR(hundredths(1.53f), 3, 1e-5);
    // EXPECT_LT confirms the hundredths value for 1.53f is just under 3, not equal to it. The drum
    // keeps the float's error rather than rounding it away.
    EXPECT_LT(hundredths(1.53f), 3);
}

TEST_F(Engine1, EprnewTruncatesTheFloatProductSoValuesJustBelowAHundredthKeepIt) {
    // Each of these floats lies just below its two-decimal value; the float product rounds back up.
    struct Case {
        float epr;
        int32_t eprnew;
    } cases[] = {{0.82f, 82}, {0.95f, 95}, {1.01f, 101}, {1.53f, 153}, {1.8f, 180},
                 {1.93f, 193}, {2.06f, 206}, {1.987f, 198}, {1.5f, 150}, {0.0f, 0}};
    // 1.987f gives 198.7, which truncates to 198, and 0.0 stays 0. The other cases land on their
    // two-decimal value.
    for (const Case& c : cases) {
        host().set_token(simvar::ENG1_EPR, epr_token(c.epr));
        run(2);
        EXPECT_EQ(cell("eprnew"), c.eprnew) << c.epr;
    }
    // eprnew has no floor: NaN ends as 0, and a raw EPR displaying −2.0 gives −200. The drums and
    // needle, by contrast, never read below 1.
    host().set_token(simvar::ENG1_EPR, NAN);
    run();
    EXPECT_EQ(cell("eprnew"), 0);
    host().set_token(simvar::ENG1_EPR, -2.0 / static_cast<double>(0.924f));
    run();
    EXPECT_EQ(cell("eprnew"), -200);
}

// ---- Bus power -----------------------------------------------------------------------------------

TEST_F(Engine1, EachReadoutFollowsItsBusesAndTheSupplyOnlyLightsTheLegends) {
    for (int32_t token : {simvar::ENG1_N1, simvar::ENG2_N1}) host().set_token(token, speed_token(50));
    for (int32_t token : {simvar::ENG1_N2, simvar::ENG2_N2}) host().set_token(token, speed_token(60));
    host().set_token(simvar::ENG1_EGT_RANKINE, egt_token(400));
    host().set_token(simvar::ENG2_EGT_RANKINE, egt_token(400, 0.98));
    host().set_token(simvar::ENG1_EPR, epr_token(1.5f));
    host().set_token(simvar::ENG2_EPR, epr_token(1.5f));
    host().set_token(simvar::ENG1_REVERSER_POSITION, 0.5);
    host().set_token(simvar::ENG2_REVERSER_POSITION, 0.5);
    cell("lhydpress") = 6;
    cell("rhydpress") = 6;
    cell("tcpmode") = 1;
    run();
    click(LEFT_PUSH);  // engine 1 to manual: its CMD window shows; engine 2 keeps the limit shown
    run(30);           // both REVERSE THRUST lights are on by now

    // E1 shows when ldcbus or emergdc is exactly 1, and E2 when rdcbus or emergdc is. L shows only
    // with ldcbus and R only with rdcbus. Engine 2's N1 and N2 depend on the right bus alone, not
    // on emergdc.
    const std::vector<int> e1 = {EPR_HUNDREDTHS_1, EPR_TENTHS_1, EPR_INTEGER_1, N1_TENS_1, N1_UNITS_1,
                                 EGT_UNITS_1, EGT_TENS_1, EGT_HUNDREDS_1, N2_UNITS_1, N2_TENS_1,
                                 EPR_NEEDLE_1, N1_NEEDLE_1, EGT_NEEDLE_1, N2_NEEDLE_1};
    const std::vector<int> e2 = {EPR_HUNDREDTHS_2, EPR_TENTHS_2, EPR_INTEGER_2, EGT_UNITS_2, EGT_TENS_2,
                                 EGT_HUNDREDS_2, FUEL_2, EPR_NEEDLE_2, EGT_NEEDLE_2};
    const std::vector<int> l = {FUEL_1, EPR_BUG_1, EPR_LIMIT, CMD_1, UNLOCK_1, THRUST_1};
    const std::vector<int> r = {N1_TENS_2, N1_UNITS_2, N2_UNITS_2, N2_TENS_2, N1_NEEDLE_2, N2_NEEDLE_2,
                                EPR_BUG_2, UNLOCK_2, THRUST_2};
    struct Case {
        int32_t ldcbus, rdcbus, emergdc;
        bool e1, e2, l, r;
    } cases[] = {
        {0, 0, 0, false, false, false, false}, {1, 0, 0, true, false, true, false},
        {0, 1, 0, false, true, false, true},   {1, 1, 0, true, true, true, true},
        {0, 0, 1, true, true, false, false},   {1, 0, 1, true, true, true, false},
        {0, 1, 1, true, true, false, true},    {1, 1, 1, true, true, true, true},
        {2, 2, 2, false, false, false, false},
    };
    auto expect_group = [&](const std::vector<int>& group, bool powered, const Case& c, const char* name) {
        for (int n : group)
            EXPECT_EQ(shown(n), powered) << name << " element " << n << " buses " << c.ldcbus << c.rdcbus << c.emergdc;
    };
    // Bus cells count only at exactly 1, so the all-2 case leaves every group dark. LIT_LEGENDS
    // stays dark throughout because centerlights was never set.
    for (const Case& c : cases) {
        cell("ldcbus") = c.ldcbus;
        cell("rdcbus") = c.rdcbus;
        cell("emergdc") = c.emergdc;
        run();
        expect_group(e1, c.e1, c, "E1");
        expect_group(e2, c.e2, c, "E2");
        expect_group(l, c.l, c, "L");
        expect_group(r, c.r, c, "R");
        EXPECT_FALSE(shown(N1_HUNDREDS_1)) << "N1 of 50 has no hundreds digit";
        EXPECT_FALSE(shown(CMD_2)) << "engine 2 is in AUTO";
        EXPECT_FALSE(shown(LIT_LEGENDS));
    }

    struct Light {
        double supply;
        int32_t centerlights;
        bool lit;
    } lights[] = {{28, 1, true}, {0.0, 1, false}, {28, 2, false}, {28, 0, false}, {NAN, 1, false}};
    // ldcbus is set to 1 while the other buses stay at 2 from the last case. The legends light
    // only for a supply above 0 with centerlights exactly 1; NaN and 0 fail. They keep their
    // bright flag either way.
    cell("ldcbus") = 1;
    for (const Light& c : lights) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("centerlights") = c.centerlights;
        run();
        EXPECT_EQ(shown(LIT_LEGENDS), c.lit) << c.supply << " " << c.centerlights;
        EXPECT_TRUE(bright(LIT_LEGENDS));
        EXPECT_TRUE(shown(N1_NEEDLE_1)) << "the figures do not depend on the supply";
    }
}

// ---- Reverser lights -----------------------------------------------------------------------------

struct ReverserSide {
    // ticks is the delay between the UNLOCK and THRUST changes: 25 for engine 1 and 23 for engine
    // 2. unlock and thrust are element numbers.
    const char* name;
    int32_t position_token;
    int64_t ticks;
    int unlock, thrust;
};
const ReverserSide SIDES[] = {{"engine 1", simvar::ENG1_REVERSER_POSITION, 25, UNLOCK_1, THRUST_1},
                               {"engine 2", simvar::ENG2_REVERSER_POSITION, 23, UNLOCK_2, THRUST_2}};

class Engine1Reverser : public Engine1 {
protected:
    // Both hydraulic cells are preset to 6 before load, one above the 5 at which the lights stay
    // dark.
    void prepare(host::Host& h) override {
        Engine1::prepare(h);
        h.preset("lhydpress", 6);
        h.preset("rhydpress", 6);
    }
    void set_position(const ReverserSide& s, double position) { host().set_token(s.position_token, position); }
    void expect_lights(const ReverserSide& s, bool unlock, bool thrust) {
        // host().tick() − 1 is the tick the last frame saw, the one at which the lights were
        // computed.
        EXPECT_EQ(shown(s.unlock), unlock) << s.name << " UNLOCK at tick " << host().tick() - 1;
        EXPECT_EQ(shown(s.thrust), thrust) << s.name << " THRUST at tick " << host().tick() - 1;
    }
};

TEST_F(Engine1Reverser, UnlockLeadsAndTrailsThrustByTheEnginesDelay) {
    for (const ReverserSide& s : SIDES) {
        run(2);
        expect_lights(s, false, false);
        // deployed is the tick of the first frame that sees the new position. UNLOCK lights in
        // that frame, and THRUST lights only in the frame that sees deployed + ticks.
        int64_t deployed = next_tick();
        set_position(s, 0.5);
        run();
        expect_lights(s, true, false);
        run_through(deployed + s.ticks - 1);
        expect_lights(s, true, false);
        run();
        expect_lights(s, true, true);

        // Stowing drops THRUST at once, while UNLOCK stays lit until the frame that sees stowed +
        // ticks.
        int64_t stowed = next_tick();
        set_position(s, 0.0);
        run();
        expect_lights(s, true, false);
        run_through(stowed + s.ticks - 1);
        expect_lights(s, true, false);
        run();
        expect_lights(s, false, false);
        // When engine 2's pass begins, engine 1 is left stowed and dark, so each side starts from
        // rest.
        run(40);
        expect_lights(s, false, false);
    }
}

TEST_F(Engine1Reverser, RedeployingBeforeUnlockGoesOffCancelsTheOffTime) {
    for (const ReverserSide& s : SIDES) {
        set_position(s, 0.5);
        run(s.ticks + 5);
        int64_t stowed = next_tick();
        set_position(s, 0.0);
        run(10);
        // Redeploying 10 ticks after the stow drops the pending UNLOCK-off time, so UNLOCK stays
        // lit past stowed + ticks + 5. THRUST then waits a full delay counted from the redeploy.
        int64_t redeployed = next_tick();
        set_position(s, 0.5);
        run();
        expect_lights(s, true, false);
        run_through(stowed + s.ticks + 5);
        expect_lights(s, true, false);
        run_through(redeployed + s.ticks - 1);
        expect_lights(s, true, false);
        run();
        expect_lights(s, true, true);
        set_position(s, 0.0);
        // Stowing and waiting out the delay leaves both lights dark for the next side.
        run(s.ticks + 1);
    }
}

TEST_F(Engine1Reverser, APositionOfExactlyOneHundredthStartsNothingButRunningDeadlinesExpire) {
    for (const ReverserSide& s : SIDES) {
        run();
        // Exactly 0.01 counts as neither deployed nor stowed. From rest it lights nothing, after a
        // deploy THRUST still comes on and stays, and after a stow UNLOCK still goes off on time.
        set_position(s, 0.01);
        run(2 * s.ticks);
        expect_lights(s, false, false);

        int64_t deployed = next_tick();
        set_position(s, 0.5);
        run(3);
        set_position(s, 0.01);
        run_through(deployed + s.ticks);
        expect_lights(s, true, true);
        run(2 * s.ticks);
        expect_lights(s, true, true);

        int64_t stowed = next_tick();
        set_position(s, 0.0);
        run(3);
        set_position(s, 0.01);
        run_through(stowed + s.ticks - 1);
        expect_lights(s, true, false);
        run();
        expect_lights(s, false, false);
    }
}

// Deadlines match the tick exactly; one the tick jumps over never fires, and the THRUST deadline
// then never re-arms: the light stays dark until the gauge is reloaded.
TEST_F(Engine1Reverser, AThrustDeadlineTheTickJumpsOverNeverFires) {
    const ReverserSide& s = SIDES[0];
    set_position(s, 0.5);
    run(5);
    host().skip_ticks(s.ticks);
    run(3 * s.ticks);
    expect_lights(s, true, false);
    set_position(s, 0.0);
    run(s.ticks + 1);
    set_position(s, 0.5);
    run(3 * s.ticks);
    expect_lights(s, true, false);
}

TEST_F(Engine1Reverser, LightsNeedHydraulicPressureAboveFiveAndStoreTheDimPictureFirst) {
    host().set_token(simvar::ENG1_REVERSER_POSITION, 0.5);
    host().set_token(simvar::ENG2_REVERSER_POSITION, 0.5);
    run(30);
    struct Case {
        int32_t hydraulics;
        bool lit;
    } pressures[] = {{5, false}, {6, true}, {0, false}, {31, true}};
    for (const Case& c : pressures) {
        cell("lhydpress") = c.hydraulics;
        cell("rhydpress") = c.hydraulics;
        run();
        for (int n : {UNLOCK_1, THRUST_1, UNLOCK_2, THRUST_2}) EXPECT_EQ(shown(n), c.lit) << n << " " << c.hydraulics;
    }
    struct Dim {
        int32_t dim;
        double picture;
    } dims[] = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}};
    for (const Dim& d : dims) {
        cell("dim") = d.dim;
        run();
        for (int n : {UNLOCK_1, THRUST_1, UNLOCK_2, THRUST_2}) {
            EXPECT_EQ(value(n), d.picture) << n << " dim " << d.dim;
            EXPECT_TRUE(bright(n));
        }
    }
    for (int n : {UNLOCK_1, THRUST_1, UNLOCK_2, THRUST_2}) EXPECT_EQ(host().module("ryxengine1").icon_index_faults[n - 1], 0);
}

// ---- Fuel used -----------------------------------------------------------------------------------

// A second whose flow is not a number adds nothing, and the count goes on after it.
TEST_F(Engine1, FuelUsedGrowsOncePerClockSecondAndNotAcrossTheWrapOrWhilePaused) {
    constexpr double FLOW_1 = 36000, FLOW_2 = 72000;  // 10 and 20 pounds a second: the window (pounds / 10) counts seconds
    host().set_token(simvar::ENG1_FUEL_FLOW_PPH, FLOW_1);
    host().set_token(simvar::ENG2_FUEL_FLOW_PPH, FLOW_2);
    host().pause_clock(true);
    host().set_second(58);
    run(2);  // the first update after the first draw finds 58 above the initial 0
    // This click switches both windows from fuel flow to fuel used.
    click(PPH);
    struct Step {
        int second;
        double flow1, flow2;
        const char* eng1;
        const char* eng2;
    } steps[] = {
        {58, FLOW_1, FLOW_2, "   1", "   2"},      {59, FLOW_1, FLOW_2, "   2", "   4"},
        {0, FLOW_1, FLOW_2, "   2", "   4"},       {1, FLOW_1, FLOW_2, "   3", "   6"},
        {1, FLOW_1, FLOW_2, "   3", "   6"},       {10, FLOW_1, FLOW_2, "   4", "   8"},
        {11, NAN, INFINITY, "   4", "   8"},       {12, -INFINITY, NAN, "   4", "   8"},
        {13, 1e300, -1e300, "   4", "   8"},       {15, FLOW_1, FLOW_2, "   5", "  10"},
    };
    // Each step runs three frames at one second, which adds at most one second of flow. 59 adds,
    // the wrap to 0 adds nothing, 1 adds, a repeated 1 adds nothing, and the jump to 10 adds a
    // single second. Seconds whose flows are NaN, infinite or ±1e300 add nothing.
    for (const Step& s : steps) {
        host().set_token(simvar::ENG1_FUEL_FLOW_PPH, s.flow1);
        host().set_token(simvar::ENG2_FUEL_FLOW_PPH, s.flow2);
        host().set_second(s.second);
        run(3);
        EXPECT_EQ(text(FUEL_1), s.eng1) << "second " << s.second;
        EXPECT_EQ(text(FUEL_2), s.eng2) << "second " << s.second;
    }
    // Reset zeroes both totals, and the next new second, 16, adds one second's flow again.
    click(FUEL_RESET);
    run();
    EXPECT_EQ(text(FUEL_1), "   0");
    EXPECT_EQ(text(FUEL_2), "   0");
    host().set_second(16);
    run();
    EXPECT_EQ(text(FUEL_1), "   1");
    click(PPH);  // back to fuel flow, pounds per hour / 10
    run();
    EXPECT_EQ(text(FUEL_1), "3600");
    EXPECT_EQ(text(FUEL_2), "7200");
    click(FUEL_RESET);  // while fuel flow shows: nothing
    click(PPH);
    run();
    EXPECT_EQ(text(FUEL_1), "   1");
    EXPECT_EQ(text(FUEL_2), "   2");
}

TEST_F(Engine1, FuelUsedShowsFor180TicksOrUntilPressedAgain) {
    host().set_token(simvar::ENG1_FUEL_FLOW_PPH, 12340);
    host().set_token(simvar::ENG2_FUEL_FLOW_PPH, 5670);
    run(2);
    EXPECT_EQ(text(FUEL_1), "1234");
    EXPECT_EQ(text(FUEL_2), " 567");
    int64_t pressed_at = next_tick() - 1;  // the tick the click sees: the last update's
    click(PPH);
    run();
    EXPECT_EQ(text(FUEL_1), "   0");
    // Fuel used shows through the frame that sees pressed_at + 179. Flow returns in the frame that
    // sees pressed_at + 180.
    run_through(pressed_at + 179);
    EXPECT_NE(text(FUEL_1), "1234") << "fuel used until the deadline";
    EXPECT_NE(text(FUEL_2), " 567");
    run();
    EXPECT_EQ(text(FUEL_1), "1234");
    EXPECT_EQ(text(FUEL_2), " 567");

    // A second press within the 180 ticks returns the windows to flow at once.
    click(PPH);
    run(5);
    EXPECT_NE(text(FUEL_1), "1234");
    click(PPH);
    run();
    EXPECT_EQ(text(FUEL_1), "1234");
    EXPECT_EQ(host().sound().one_shots(), 0) << "the fuel buttons make no sound";
}

// A total of 167772192 pounds prints 16777219 tens of pounds; divided as a float it would print 16777220.
TEST_F(Engine1, FuelUsedIsDividedByTenInDoubleForItsWindow) {
    // The flow is 167772192 pounds a second. With the clock paused at 10, the first update after
    // the first draw counts one second, so the total is 167772192 pounds.
    host().set_token(simvar::ENG1_FUEL_FLOW_PPH, 167772192.0 * 3600);
    host().pause_clock(true);
    host().set_second(10);
    run(2);
    click(PPH);
    run();
    EXPECT_EQ(text(FUEL_1), "16777219");
}

// ---- EPR SET knobs, bugs and the EPR LIMIT window --------------------------------------------------

TEST_F(Engine1, ClickMapHasTheKnobHalvesRepeatingAndTheButtonsSingle) {
    ASSERT_EQ(host().module("ryxengine1").elements.size(), 57u);
    expect_click_map({
        {PPH, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
        {LEFT_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
        {LEFT_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
        {FUEL_RESET, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
        {LEFT_PUSH, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
        {RIGHT_PUSH, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
        {RIGHT_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
        {RIGHT_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
    });
}

TEST_F(Engine1, NeedlesCarryTheirDialMarksAndTheWindowsTheirFonts) {
    struct Needle {
        int number;
        std::vector<double> marks;
    } needles[] = {
        {EPR_NEEDLE_1, {1.2, 1.6, 2.0}}, {EPR_NEEDLE_2, {1.2, 1.6, 2.0}}, {N1_NEEDLE_1, {0, 101.6}},
        {N1_NEEDLE_2, {0, 101.6}},       {EGT_NEEDLE_1, {0, 635}},        {EGT_NEEDLE_2, {0, 625}},
        {N2_NEEDLE_1, {0, 102.5}},       {N2_NEEDLE_2, {0, 102.5}},       {EPR_BUG_1, {1.2, 1.6, 2.0}},
        {EPR_BUG_2, {1.2, 1.6, 2.0}},    {KNOB_LEFT, {0, 6}},             {KNOB_RIGHT, {0, 6}},
    };
    // Engine 2's EGT dial ends at 625 while engine 1's ends at 635. Both knob pictures are
    // calibrated 0 to 6.
    for (const Needle& n : needles) {
        const gauge::Element& e = element(n.number);
        std::vector<double> marks;
        for (int i = 0; i < e.calibration_count; ++i) marks.push_back(e.calibration[i].value);
        EXPECT_EQ(marks, n.marks) << n.number;
    }
    // The sweep elements are calibrated 0 to 54, the value at which the display-test sweep stops.
    for (int n = SWEEP_FIRST; n <= SWEEP_LAST; ++n) {
        ASSERT_EQ(element(n).calibration_count, 2) << n;
        EXPECT_EQ(element(n).calibration[0].value, 0) << n;
        EXPECT_EQ(element(n).calibration[1].value, 54) << n;
    }
    struct Window {
        int number;
        int32_t weight;
    } windows[] = {{FUEL_1, 100}, {FUEL_2, 100}, {EPR_LIMIT, 200}, {CMD_1, 200}, {CMD_2, 200}};
    for (const Window& w : windows) {
        EXPECT_STREQ(element(w.number).font, "Quartz") << w.number;
        EXPECT_EQ(element(w.number).font_weight, w.weight) << w.number;
    }
}

TEST_F(Engine1, CommandStepsAreTestedBeforeTheStepSoTheyEndAt241And079) {
    run();
    // Both pushes put their engines in manual and click once each; manual shows the command at
    // 1.80.
    click(LEFT_PUSH);
    click(RIGHT_PUSH);
    EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), 2);
    run();
    EXPECT_EQ(text(CMD_1), "1.80");
    EXPECT_TRUE(shown(CMD_1));
    struct Case {
        int rect, presses, cmd_element;
        const char* text;
        int knob_element;
        double knob;
    } cases[] = {
        {LEFT_UP, 60, CMD_1, "2.40", KNOB_LEFT, 60},  {LEFT_UP, 1, CMD_1, "2.41", KNOB_LEFT, 61},
        {LEFT_UP, 5, CMD_1, "2.41", KNOB_LEFT, 66},   {RIGHT_DOWN, 100, CMD_2, "0.80", KNOB_RIGHT, -100},
        {RIGHT_DOWN, 1, CMD_2, "0.79", KNOB_RIGHT, -101}, {RIGHT_DOWN, 5, CMD_2, "0.79", KNOB_RIGHT, -106},
        {RIGHT_UP, 2, CMD_2, "0.81", KNOB_RIGHT, -104},   {LEFT_DOWN, 1, CMD_1, "2.40", KNOB_LEFT, 65},
    };
    // Each step is 0.01, and its limit test comes before the step. Going up, 60 presses reach
    // 2.40, the 61st passes the test and reaches 2.41, and later presses fail it. Going down, the
    // 101st press reaches 0.79. The knob picture counts every press regardless, reaching 66 and
    // −106.
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) click(c.rect);
        run();
        EXPECT_EQ(text(c.cmd_element), c.text) << c.rect << " x" << c.presses;
        EXPECT_EQ(value(c.knob_element), c.knob) << c.rect << " x" << c.presses;
    }
    EXPECT_EQ(host().sound().one_shots(), 2) << "the knob halves make no sound";

    // Held, the knob steps at the press and again at every frame.
    host().hold("ryxengine1", LEFT_DOWN);
    // Three held frames plus the press make four steps: 2.40 down to 2.36.
    run(3);
    host().release("ryxengine1", LEFT_DOWN);
    run();
    EXPECT_EQ(text(CMD_1), "2.36");
}

TEST_F(Engine1, InAutoTheKnobTurnsOnlyItsPictureAndTheCmdWindowIsBlank) {
    run();
    // In AUTO the presses turn only the knob pictures. The second push returns engine 1 to AUTO
    // and hides its CMD window again.
    for (int i = 0; i < 3; ++i) click(LEFT_UP);
    click(RIGHT_DOWN);
    run();
    EXPECT_FALSE(shown(CMD_1));
    EXPECT_FALSE(shown(CMD_2));
    EXPECT_EQ(value(KNOB_LEFT), 3);
    EXPECT_EQ(value(KNOB_RIGHT), -1);
    click(LEFT_PUSH);
    run();
    EXPECT_TRUE(shown(CMD_1));
    EXPECT_EQ(text(CMD_1), "1.80") << "the command did not move in AUTO";
    click(LEFT_PUSH);
    run();
    EXPECT_FALSE(shown(CMD_1));
}

// The bug's motion by the rule: up 0.01 while below, then down 0.01 while above, each as a float.
float bug_after(float bug, float target, int updates) {
    // Both checks run in the same update, so a step up that lands above the target is taken back
    // at once. This is why the bug rests just below 2.3, at 2.2999997, and going down rests at
    // 1.9200001, a step under 1.93.
    for (int i = 0; i < updates; ++i) {
        if (bug < target) bug = static_cast<float>(bug + 0.01);
        if (bug > target) bug = static_cast<float>(bug - 0.01);
    }
    return bug;
}

TEST_F(Engine1, BugsFollowTheLimitInAutoAndTheCommandInManualByAHundredthPerUpdate) {
    cell("tcpepr") = 230;
    cell("tcpmode") = 1;
    run();  // first draw: bugs at 2.0, both in AUTO
    // tcpepr 230, read in hundredths, gives the 2.3 limit. The bugs start from 2.0 at the first
    // draw, and both follow the limit while in AUTO with tcpmode at 1.
    const float limit = 2.3f;
    for (int n = 1; n <= 33; ++n) {
        run();
        EXPECT_EQ(value(EPR_BUG_1), static_cast<double>(bug_after(2.0f, limit, n))) << n;
        EXPECT_EQ(value(EPR_BUG_2), static_cast<double>(bug_after(2.0f, limit, n))) << n;
    }
    EXPECT_NEAR(value(EPR_BUG_1), 2.2999997, 1e-7) << "30 updates up, then steady just below the limit";
    EXPECT_EQ(text(EPR_LIMIT), "2.30");
    EXPECT_TRUE(shown(EPR_LIMIT));
    EXPECT_FALSE(shown(EPR_LIMIT_DASHES));

    // Down to 1.93: one step past it at update 7, then resting a step below.
    cell("tcpepr") = 193;
    float bug = bug_after(2.0f, limit, 33);
    for (int n = 1; n <= 40; ++n) {
        run();
        bug = bug_after(bug, 1.93f, 1);
        EXPECT_EQ(value(EPR_BUG_2), static_cast<double>(bug)) << n;
    }
    EXPECT_NEAR(value(EPR_BUG_2), 1.9200001, 1e-7);

    // Engine 1 in manual follows its command, 1.80.
    click(LEFT_PUSH);
    // Engine 1 heads toward the command from wherever its bug rested. After 60 updates it is
    // within one step of 1.8.
    float bug1 = static_cast<float>(value(EPR_BUG_1));
    for (int n = 1; n <= 60; ++n) {
        run();
        bug1 = bug_after(bug1, 1.8f, 1);
        EXPECT_EQ(value(EPR_BUG_1), static_cast<double>(bug1)) << n;
    }
    EXPECT_NEAR(value(EPR_BUG_1), 1.8, 0.0100001);
    EXPECT_NEAR(value(EPR_BUG_2), 1.9200001, 1e-7) << "engine 2 still follows the limit";

    // The limit cell is taken as unsigned.
    cell("tcpepr") = -1;
    run();
    EXPECT_EQ(text(EPR_LIMIT), "42949672.00");
}

TEST_F(Engine1, EprLimitShowsInAutoWithAModeAndGoesOneUpdateAfterArtAndFlex) {
    cell("tcpepr") = 205;
    cell("tcpmode") = 1;
    run(2);
    EXPECT_TRUE(shown(EPR_LIMIT));
    EXPECT_EQ(text(EPR_LIMIT), "2.05");
    EXPECT_FALSE(shown(EPR_LIMIT_DASHES));

    // art and flex both at 1 swap the limit for dashes, one update late. flex alone going back to
    // 0 restores the limit.
    cell("art") = 1;
    cell("flex") = 1;
    run();
    EXPECT_TRUE(shown(EPR_LIMIT)) << "the first update that reads art and flex still shows the limit";
    run();
    EXPECT_FALSE(shown(EPR_LIMIT));
    EXPECT_TRUE(shown(EPR_LIMIT_DASHES));
    cell("flex") = 0;
    run(2);
    EXPECT_TRUE(shown(EPR_LIMIT));

    // tcpmode 0 shows dashes. With tcpmode back at 1, either engine in AUTO shows the limit, and
    // both in manual show dashes. With ldcbus at 0 the dashes go dark as well.
    cell("tcpmode") = 0;
    run();
    EXPECT_FALSE(shown(EPR_LIMIT));
    EXPECT_TRUE(shown(EPR_LIMIT_DASHES));
    cell("tcpmode") = 1;
    click(LEFT_PUSH);
    run();
    EXPECT_TRUE(shown(EPR_LIMIT)) << "one bug in AUTO is enough";
    click(RIGHT_PUSH);
    run();
    EXPECT_FALSE(shown(EPR_LIMIT));
    EXPECT_TRUE(shown(EPR_LIMIT_DASHES));
    cell("ldcbus") = 0;
    run();
    EXPECT_FALSE(shown(EPR_LIMIT_DASHES));
}

// ---- Display test ----------------------------------------------------------------------------------

TEST_F(Engine1, DisplayTestHidesTheNeedlesShowsEightsAndSweepsTo54) {
    host().set_token(simvar::ENG1_N1, speed_token(50));
    host().set_token(simvar::ENG2_N1, speed_token(50));
    run(2);
    cell("test") = 1;
    const std::vector<int> needles = {EPR_NEEDLE_1, EPR_NEEDLE_2, N1_NEEDLE_1, N1_NEEDLE_2, EGT_NEEDLE_1,
                                      EGT_NEEDLE_2, N2_NEEDLE_1, N2_NEEDLE_2, EPR_BUG_1, EPR_BUG_2};
    // The sweep value equals the number of updates since test went to 1, stopping at 54. The
    // ASSERT ends the loop at the first mismatch.
    for (int step = 1; step <= 60; ++step) {
        run();
        for (int n = SWEEP_FIRST; n <= SWEEP_LAST; ++n) {
            ASSERT_EQ(value(n), step < 54 ? step : 54) << "sweep " << n << " update " << step;
            EXPECT_TRUE(shown(n));
        }
    }
    for (int n : needles) EXPECT_FALSE(shown(n)) << n;
    EXPECT_TRUE(shown(TEST_PICTURE));
    for (int n : {EPR_LIMIT, CMD_1, CMD_2}) {
        EXPECT_TRUE(shown(n)) << n;
        EXPECT_EQ(text(n), "8.88") << n;
    }
    EXPECT_EQ(text(FUEL_1), "8888");
    EXPECT_EQ(text(FUEL_2), "8888");
    EXPECT_FALSE(shown(EPR_LIMIT_DASHES));
    for (int n : {UNLOCK_1, THRUST_1, UNLOCK_2, THRUST_2}) EXPECT_TRUE(shown(n)) << "reverser " << n << " without pressure";

    // Ending the test hides and zeroes the sweeps, shows the needles again and brings back the
    // command text. Without hydraulic pressure, the reverser lights go dark.
    cell("test") = 0;
    run();
    for (int n = SWEEP_FIRST; n <= SWEEP_LAST; ++n) {
        EXPECT_FALSE(shown(n));
        EXPECT_EQ(value(n), 0);
    }
    for (int n : needles) EXPECT_TRUE(shown(n)) << n;
    EXPECT_FALSE(shown(TEST_PICTURE));
    EXPECT_EQ(text(CMD_1), "1.80");
    for (int n : {UNLOCK_1, THRUST_1, UNLOCK_2, THRUST_2}) EXPECT_FALSE(shown(n));

    cell("test") = 1;
    run();
    EXPECT_EQ(value(SWEEP_FIRST), 1) << "a new test starts from 0 again";
}

TEST_F(Engine1, DisplayTestNeedsBothDcBusesAndTestExactlyOne) {
    run();
    struct Case {
        int32_t ldcbus, rdcbus, test;
    } cases[] = {{1, 0, 1}, {0, 1, 1}, {1, 1, 2}, {1, 1, -1}};
    // emergdc at 1 keeps both engines' figures powered whatever the buses. The needle and fuel
    // checks then show that the test was refused, not that the display was unpowered. The test
    // needs ldcbus and rdcbus both exactly 1 and test exactly 1.
    cell("emergdc") = 1;
    for (const Case& c : cases) {
        cell("ldcbus") = c.ldcbus;
        cell("rdcbus") = c.rdcbus;
        cell("test") = c.test;
        run(3);
        EXPECT_FALSE(shown(SWEEP_FIRST)) << c.ldcbus << c.rdcbus << c.test;
        EXPECT_EQ(value(SWEEP_FIRST), 0);
        EXPECT_FALSE(shown(TEST_PICTURE));
        EXPECT_TRUE(shown(EPR_NEEDLE_1)) << "engine 1 on its buses";
        EXPECT_NE(text(FUEL_2), "8888");
    }
}

}  // namespace
