// The thrust rating computer: limit tables at their band edges, the one-step slew and its lag,
// NO MODE, the self-test, go-around, TO FLEX, the windows, lamps and the click map.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

// Element indices start at 1, in the order element(), shown() and value() use. The six mode lamps
// from TO_LIGHT to CR_LIGHT follow the Mode order, which MODE_LIGHTS depends on.
enum Element {
    FACE = 1, RAT_UNITS, RAT_TENS, TO_FLEX_LEGEND, TO_LEGEND, GA_LEGEND, MCT_LEGEND, CL_LEGEND, CR_LEGEND,
    NO_MODE_LEGEND, RAT_SIGN, NO_MODE_LIGHT, TO_LIGHT, TO_FLEX_LIGHT, GA_LIGHT, MCT_LIGHT, CL_LIGHT, CR_LIGHT,
    EPR_UNITS, EPR_TENTHS, EPR_HUNDREDTHS, RAT_FLAG, LIT_LEGENDS, EPR_FLAG
};
// TEST is click rectangle 1 and each mode button is its mode plus one. For example, CL is rect 6
// and selects mode 5, which is why select() clicks mode + 1 and the click-map check expects
// trimode r - 1.
enum Rect { TEST = 1, TO, TO_FLEX, GA, MCT, CL, CR };
// These are the values written to trimode. NONE (0) is never a button of its own; the self-test
// leaves the panel in it.
enum Mode { NONE = 0, MODE_TO, MODE_TO_FLEX, MODE_GA, MODE_MCT, MODE_CL, MODE_CR };

// Indexed by mode - 1, so MODE_TO (1) maps to TO_LIGHT and MODE_CR (6) to CR_LIGHT.
const int MODE_LIGHTS[] = {TO_LIGHT, TO_FLEX_LIGHT, GA_LIGHT, MCT_LIGHT, CL_LIGHT, CR_LIGHT};

// Loaded and powered, lit, bleed air available; no frame run yet.
class TcpLoaded : public GaugeTest {
protected:
    TcpLoaded() : GaugeTest("ryxtcpsteam") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"lbus", "centerlights", "bleedair"});
        // A start tick of 100 puts the self-test deadline, the last update's tick plus 11, far
        // from 0. TestDeadlineOfZeroNeverEnds shows a deadline of 0 never expires.
        h.set_tick(100);
    }
    // The token carries RAT in 1/256 degree, so 15 degrees is set as 15 / 256 = 0.05859375.
    void set_rat(double celsius) { host().set_token(simvar::TOTAL_AIR_TEMPERATURE, celsius / 256.0); }
    void set_altitude(double feet) { host().set_token(simvar::INDICATED_ALTITUDE, feet); }
    // Mode 0 comes only from the TEST button: press it and let the test run out.
    void select(int mode) {
        if (mode == NONE) {
            // Thirteen updates outlast the twelve-tick test (eleven updates before the deadline,
            // one at it, one after), so the panel is left in mode 0.
            click(TEST);
            run(13);
        } else {
            // For example, MODE_CR (6) clicks rect 7, the CR button.
            click(mode + 1);
        }
    }
    // Long enough for the limit to reach any target from any other.
    int32_t settle() {
        // The slew moves one step per update. The expected limits here span 151 to 207, so 70
        // updates cover the widest move plus the one-update lag of the target.
        run(70);
        // tcpepr holds the limit in hundredths: 193 is shown as 1.93 by the EPR digits.
        return cell("tcpepr");
    }
};

// Past the first draw, at sea level and 15 degrees.
class Tcp : public TcpLoaded {
protected:
    // The base SetUp loads the gauge. The first update's pre-update runs before the limit exists
    // and the second brings tcpepr to 180, so every Tcp case starts from 180.
    void SetUp() override {
        TcpLoaded::SetUp();
        set_rat(15);
        set_altitude(0);
        run(2);
    }
};

// The names are bound at load in this exact order. The tokens are compared only after one update
// has run.
TEST_F(TcpLoaded, BindsItsNamesInOrderAndLooksUpItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"test", "lbus", "art", "airfoil", "bleedair", "dim", "tcpepr",
                                               "asstemp", "artactive", "centerlights", "goaroundp", "trimode",
                                               "flex", "tcpmode"}));
    run(1);
    using namespace simvar;
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{TOTAL_AIR_TEMPERATURE, TICK, ENG1_ANTI_ICE, ENG2_ANTI_ICE,
                                                            ON_GROUND, INDICATED_ALTITUDE, ELECTRICAL_SUPPLY}));
}

// The first frame's pre-update runs before the first draw has given the limit its 180.
TEST_F(TcpLoaded, TheFirstUpdateComesBeforeTheLimitStartsAt180) {
    for (int32_t bus : {1, 0}) {
        // reload() gives each bus value a fresh instance. Presetting trimode, tcpmode and flex to
        // 7 shows that the first update writes all three back to 0.
        reload();
        cell("lbus") = bus;
        cell("trimode") = cell("tcpmode") = cell("flex") = 7;
        run(1);
        EXPECT_EQ(cell("tcpepr"), bus == 1 ? 0 : 1) << "lbus " << bus;  // unpowered: 0 moves one toward 204
        EXPECT_EQ(cell("trimode"), 0);
        EXPECT_EQ(cell("tcpmode"), 0);
        EXPECT_EQ(cell("flex"), 0);
        run(1);
        // The first draw sets 180. Unpowered, one more step toward 204 has already run, giving
        // 181.
        EXPECT_EQ(cell("tcpepr"), bus == 1 ? 180 : 181) << "lbus " << bus;
    }
}

// The slew of an update uses the target of the update before, so the click's own update still shows 180.
TEST_F(Tcp, TakeOffLimitIsReachedOneStepPerUpdateAfterTheClick) {
    struct Case {
        int32_t reserve;
        int32_t limit;
    } cases[] = {{0, 193}, {1, 198}};
    for (const Case& c : cases) {
        reload();
        set_rat(15);
        set_altitude(0);
        // artactive is set before the first updates, so the target is right from the click on.
        cell("artactive") = c.reserve;
        run(2);
        // This must hold first because the step count below is measured from 180.
        ASSERT_EQ(cell("tcpepr"), 180);
        click(TO);
        run(1);
        EXPECT_EQ(cell("tcpepr"), 180);
        EXPECT_EQ(cell("trimode"), MODE_TO);
        // For example, 193 - 180 = 13 updates, each adding exactly one.
        int steps = c.limit - 180;
        for (int i = 1; i <= steps; ++i) {
            run(1);
            ASSERT_EQ(cell("tcpepr"), 180 + i) << "update " << i << " after the click, artactive " << c.reserve;
        }
        // Five extra updates confirm the limit stops at its target instead of overshooting.
        run(5);
        EXPECT_EQ(cell("tcpepr"), c.limit);
    }
}

// Each row sits on one side of a band edge. Rows 499 ft and 500 ft differ (193 against 195), so a
// lower edge belongs to its own band.
TEST_F(Tcp, LimitTablesHonourTheirInclusiveBandEdges) {
    struct Case {
        int mode;
        double altitude;
        double rat;
        int32_t limit;
    } cases[] = {
        // Take-off table.
        {MODE_TO, 0, 15, 193},       {MODE_TO, -300, 15, 193},   {MODE_TO, 499, 15, 193},
        {MODE_TO, 500, 15, 195},     {MODE_TO, 1499, 15, 195},   {MODE_TO, 1500, 15, 197},
        {MODE_TO, 2000, 34, 194},    {MODE_TO, 2000, 35, 189},   {MODE_TO, 2499, 25, 197},
        {MODE_TO, 2500, 24, 199},    {MODE_TO, 2500, 25, 198},   {MODE_TO, 3499, 25, 198},
        {MODE_TO, 3500, 25, 199},    {MODE_TO, 4499, 19, 202},   {MODE_TO, 4500, 19, 204},
        {MODE_TO, 4500, 20, 202},    {MODE_TO, 4500, -60, 204},  {MODE_TO, 0, 29, 193},
        {MODE_TO, 0, 30, 191},       {MODE_TO, 0, 44, 184},      {MODE_TO, 0, 45, 180},
        {MODE_TO, 0, 49, 180},       {MODE_TO, 0, 50, 176},      {MODE_TO, 0, 200, 176},
        {MODE_TO, 1e12, 0, 204},     {MODE_GA, 0, 15, 193},      {MODE_GA, 4500, 19, 204},
        // Climb table, and MCT at climb + 4.
        {MODE_CL, 20000, -5, 198},   {MODE_CL, 20000, -4, 191},  {MODE_MCT, 20000, -5, 202},
        {MODE_MCT, 20000, -4, 195},  {MODE_CL, 1000, 34, 175},   {MODE_CL, 1000, 35, 173},
        {MODE_CL, 1000, 25, 178},    {MODE_CL, 1000, 26, 175},   {MODE_CL, 1000, 5, 192},
        {MODE_CL, 1000, 6, 186},     {MODE_CL, 1000, 15, 186},   {MODE_CL, 1000, 16, 178},
        {MODE_CL, 1000, 44, 173},    {MODE_CL, 1000, 45, 161},   {MODE_CL, 1000, -100, 197},
        {MODE_CL, -500, 20, 178},    {MODE_CL, 1499, -15, 197},  {MODE_CL, 1500, -15, 200},
        {MODE_CL, 1500, -14, 199},   {MODE_CL, 3499, 26, 178},   {MODE_CL, 3500, 26, 179},
        {MODE_CL, 4499, 16, 179},    {MODE_CL, 4500, 16, 180},   {MODE_CL, 5499, 16, 180},
        {MODE_CL, 5500, 16, 184},    {MODE_CL, 12499, 6, 186},   {MODE_CL, 12500, 6, 188},
        {MODE_CL, 17499, 6, 188},    {MODE_CL, 17500, 6, 190},   {MODE_CL, 22499, -4, 191},
        {MODE_CL, 22500, -4, 197},   {MODE_CL, 27499, -14, 198}, {MODE_CL, 27500, -14, 202},
        // Cruise table: irregular bands, two pairs of bands sharing a row.
        {MODE_CR, 30000, -26, 207},  {MODE_CR, 30000, -25, 201}, {MODE_CR, 21499, 0, 184},
        {MODE_CR, 21500, 0, 183},    {MODE_CR, 7499, 0, 186},    {MODE_CR, 7500, 0, 186},
        {MODE_CR, 14999, 0, 186},    {MODE_CR, 15000, 0, 184},   {MODE_CR, 23999, 10, 177},
        {MODE_CR, 24000, 10, 176},   {MODE_CR, 25999, -26, 203}, {MODE_CR, 26000, -26, 205},
        {MODE_CR, 27999, 5, 178},    {MODE_CR, 28000, 5, 180},   {MODE_CR, 29999, -15, 193},
        {MODE_CR, 30000, -15, 194},  {MODE_CR, 31999, 20, 172},  {MODE_CR, 32000, 20, 172},
        {MODE_CR, 33999, -26, 207},  {MODE_CR, 34000, -26, 206}, {MODE_CR, 0, 34, 161},
        {MODE_CR, 0, 35, 151},       {MODE_CR, 0, -16, 200},     {MODE_CR, 0, -15, 193},
        {MODE_CR, 0, -6, 193},       {MODE_CR, 0, -5, 186},      {MODE_CR, 0, 14, 179},
        {MODE_CR, 0, 15, 171},       {MODE_CR, -1000, 0, 186},   {MODE_CR, 1e12, -90, 206},
        // RAT is truncated toward zero: -5.5 is in the -5 column, not the -6 one.
        {MODE_CR, 5000, -5.5, 186},  {MODE_TO, 4500, 19.9, 204},    {MODE_TO, 2000, 34.9, 194},
        // Altitude is truncated too.
        {MODE_TO, 499.9, 15, 193},
    };
    for (const Case& c : cases) {
        set_altitude(c.altitude);
        set_rat(c.rat);
        // Selecting again after each change means the row's mode holds even when it repeats the
        // previous row's mode.
        select(c.mode);
        EXPECT_EQ(settle(), c.limit) << "mode " << c.mode << " at " << c.altitude << " ft, " << c.rat << " degrees";
    }
}

TEST_F(Tcp, NoModeRulesOneRowEach) {
    struct Case {
        const char* what;
        int mode;
        int32_t art, airfoil, bleedair;
        double ground, engine_1_anti_ice, engine_2_anti_ice, rat;
        bool no_mode;
    } cases[] = {
        {"no mode selected", NONE, 0, 0, 1, 0, 0, 0, 15, true},
        {"T.O. in plain conditions", MODE_TO, 0, 0, 1, 0, 0, 0, 15, false},
        {"TO FLEX with ART armed", MODE_TO_FLEX, 1, 0, 1, 0, 0, 0, 15, true},
        {"TO FLEX with ART off", MODE_TO_FLEX, 0, 0, 1, 0, 0, 0, 15, false},
        {"TO FLEX with ART 2 (not armed)", MODE_TO_FLEX, 2, 0, 1, 0, 0, 0, 15, false},
        {"ground, engine anti-ice, RAT above 10", MODE_TO, 0, 0, 1, 1, 1, 0, 10.5, true},
        {"ground, engine anti-ice, RAT exactly 10", MODE_TO, 0, 0, 1, 1, 1, 0, 10, false},
        {"ground without engine anti-ice", MODE_TO, 0, 0, 1, 1, 0, 0, 12, false},
        {"airborne, engine anti-ice, RAT 12", MODE_TO, 0, 0, 1, 0, 1, 0, 12, false},
        {"on-ground 0.5 is not the ground", MODE_TO, 0, 0, 1, 0.5, 1, 0, 12, false},
        {"engine 2 anti-ice, RAT exactly 14", MODE_TO, 0, 0, 1, 0, 0, 1, 14, false},
        {"engine 2 anti-ice, RAT above 14", MODE_TO, 0, 0, 1, 0, 0, 1, 14.01, true},
        {"wing and engine anti-ice, RAT 13", MODE_TO, 0, 1, 1, 0, 1, 0, 13, false},
        {"wing and engine anti-ice, RAT above 14", MODE_TO, 0, 1, 1, 0, 1, 0, 14.5, true},
        {"wing anti-ice without engine anti-ice", MODE_CR, 0, 1, 1, 0, 0, 0, -20, true},
        {"engine anti-ice switch at 0.5 is off", MODE_CR, 0, 1, 1, 0, 0.5, 0, -20, true},
        {"wing anti-ice 2 is not on", MODE_TO, 0, 2, 1, 0, 0, 0, 20, false},
        {"MCT without bleed air", MODE_MCT, 0, 0, 0, 0, 0, 0, 15, true},
        {"CL without bleed air", MODE_CL, 0, 0, 0, 0, 0, 0, 15, true},
        {"CR without bleed air", MODE_CR, 0, 0, 0, 0, 0, 0, 15, true},
        {"GA without bleed air", MODE_GA, 0, 0, 0, 0, 0, 0, 15, false},
        {"MCT with bleed air 2", MODE_MCT, 0, 0, 2, 0, 0, 0, 15, false},
        {"CR with bleed air", MODE_CR, 0, 0, 1, 0, 0, 0, 15, false},
    };
    // Every row sets all six inputs and the RAT, so nothing leaks from the row before. Only the
    // mode selection carries over, and it is redone.
    for (const Case& c : cases) {
        cell("art") = c.art;
        cell("airfoil") = c.airfoil;
        cell("bleedair") = c.bleedair;
        host().set_token(simvar::ON_GROUND, c.ground);
        host().set_token(simvar::ENG1_ANTI_ICE, c.engine_1_anti_ice);
        host().set_token(simvar::ENG2_ANTI_ICE, c.engine_2_anti_ice);
        set_rat(c.rat);
        select(c.mode);
        // One more update so the lamps reflect the selection made by the click's own update.
        run(1);
        EXPECT_EQ(shown(NO_MODE_LIGHT), c.no_mode) << c.what;
        // The NO MODE lamp and the EPR flag are checked together: every row expects both shown or
        // both hidden.
        EXPECT_EQ(shown(EPR_FLAG), c.no_mode) << c.what;
    }
}

// Unpowered or testing the limit moves toward 204; powered toward the target; any other bus value holds it.
TEST_F(Tcp, LimitSlewsTowardTargetOrToward204WithoutPower) {
    struct Case {
        const char* what;
        int mode;
        double altitude, rat;
        int32_t settled;
        int32_t bus;
        std::vector<int32_t> next;  // tcpepr after each following update
    } cases[] = {
        {"203 unpowered", MODE_CR, 25000, -26, 203, 0, {204, 204, 204}},
        {"206 unpowered", MODE_CL, 5000, -20, 206, 0, {205, 204, 204}},
        {"204 unpowered", MODE_TO, 4500, 0, 204, 0, {204, 204}},
        {"180 unpowered", MODE_TO_FLEX, 0, 0, 180, 0, {181, 182, 183}},
        {"lbus 2 holds it", MODE_TO, 0, 15, 193, 2, {193, 193, 193}},
        {"lbus -1 holds it", MODE_TO, 0, 15, 193, -1, {193, 193}},
    };
    // An assumed temperature of 45 makes the TO FLEX target 180, the take-off table's value at sea
    // level and 45 degrees.
    cell("asstemp") = 45;
    for (const Case& c : cases) {
        // lbus is restored to 1 each row so the limit settles on the row's own target before the
        // bus changes.
        cell("lbus") = 1;
        set_altitude(c.altitude);
        set_rat(c.rat);
        select(c.mode);
        ASSERT_EQ(settle(), c.settled) << c.what;
        cell("lbus") = c.bus;
        set_rat(50);  // a new target that only a powered panel would follow
        for (size_t i = 0; i < c.next.size(); ++i) {
            run(1);
            // From 206 the limit falls to 205 and then 204. From 203 it rises to 204. Either way
            // it then stays, because unpowered the limit only approaches 204 and never leaves it.
            EXPECT_EQ(cell("tcpepr"), c.next[i]) << c.what << ", update " << i + 1;
        }
    }
    // The target kept following the tables meanwhile: powered again, the limit steps at once
    // toward the 50-degree target.
    cell("lbus") = 1;
    // The last row left MODE_TO at sea level. With RAT 50 its target is 176, the take-off table's
    // value for 50 degrees, so 193 steps to 192, 191 and settles at 176.
    run(1);
    EXPECT_EQ(cell("tcpepr"), 192);
    run(1);
    EXPECT_EQ(cell("tcpepr"), 191);
    EXPECT_EQ(settle(), 176);
}

TEST_F(Tcp, EprDigitsShowTheLimitAndAreBrightWhileLit) {
    select(MODE_TO);
    ASSERT_EQ(settle(), 193);
    // 193 splits into units 1, tenths 9 and hundredths 3.
    EXPECT_EQ(value(EPR_UNITS, 2), 1.0);
    EXPECT_EQ(value(EPR_TENTHS, 2), 9.0);
    EXPECT_EQ(value(EPR_HUNDREDTHS, 2), 3.0);
    for (int e : {EPR_UNITS, EPR_TENTHS, EPR_HUNDREDTHS}) EXPECT_TRUE(bright(e));
    // With the lights off, the digits lose their brightness on the very next update.
    cell("centerlights") = 0;
    run(1);
    for (int e : {EPR_UNITS, EPR_TENTHS, EPR_HUNDREDTHS}) EXPECT_FALSE(bright(e));
}

TEST_F(Tcp, RatWindowShowsTheMagnitudeWithARollingTensDrumAndTheRealSign) {
    struct Case {
        double rat;
        int32_t bus;
        double units, tens, sign;
    } cases[] = {
        {15, 1, 5, 1, 1},     {-15.5, 1, 5.5, 1, 0},      {19.5, 1, 9.5, 1.5, 1},  {-19.5, 1, 9.5, 1.5, 0},
        {9.995, 1, 9.995, 0.99, 1}, {0, 1, 0, 0, 1},      {105, 1, 5, 0, 1},       {199.5, 1, 9.5, 9.5, 1},
        // Unpowered the window shows 12 under its flag; the sign stays the real RAT's.
        {-3, 0, 2, 1, 0},     {40, 0, 2, 1, 1},
        // Any other bus value shows 12 too, with no flag over it.
        {40, 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        set_rat(c.rat);
        cell("lbus") = c.bus;
        run(1);
        EXPECT_NEAR(value(RAT_UNITS, 2), c.units, 1e-4) << c.rat << " lbus " << c.bus;
        EXPECT_NEAR(value(RAT_TENS, 2), c.tens, 1e-4) << c.rat << " lbus " << c.bus;
        EXPECT_EQ(value(RAT_SIGN), c.sign) << c.rat;
        // The flag shows only at lbus exactly 0. At lbus 2 the window still reads 12 but has no
        // flag.
        EXPECT_EQ(shown(RAT_FLAG), c.bus == 0) << c.rat << " lbus " << c.bus;
    }
}

TEST_F(Tcp, LightingBrightensTheWindowsAndShowsTheLegends) {
    struct Case {
        int32_t lights;
        double supply;
        bool lit;
    } cases[] = {{1, 28, true}, {0, 28, false}, {2, 28, false}, {-1, 28, false}, {1, 0, false}, {1, NAN, false}};
    for (const Case& c : cases) {
        cell("centerlights") = c.lights;
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        // Bit 31 is set before every update to show the update clears it each time.
        element(RAT_UNITS).image_flags |= gauge::IMAGE_HIGH_BIT;
        run(1);
        EXPECT_EQ(shown(LIT_LEGENDS), c.lit) << c.lights << " " << c.supply;
        for (int e : {RAT_UNITS, RAT_TENS, RAT_SIGN, RAT_FLAG, EPR_FLAG}) EXPECT_EQ(bright(e), c.lit) << e;
        EXPECT_FALSE(element(RAT_UNITS).image_flags & gauge::IMAGE_HIGH_BIT);
        // The sign drum stays shown however the panel is lit.
        EXPECT_TRUE(shown(RAT_SIGN));
    }
}

TEST_F(Tcp, LampsNeedPowerAndLightForTheirModeOrTheLampTest) {
    // Mode CL is selected, so outside the lamp test only CL_LIGHT should show.
    select(MODE_CL);
    run(1);
    struct Case {
        int32_t bus, test;
        std::vector<int> shown;
    } cases[] = {
        {1, 0, {CL_LIGHT}},
        {1, 1, {NO_MODE_LIGHT, TO_LIGHT, TO_FLEX_LIGHT, GA_LIGHT, MCT_LIGHT, CL_LIGHT, CR_LIGHT}},
        {1, 2, {CL_LIGHT}},
        {0, 1, {}},
        {0, 0, {}},
        {2, 1, {}},
    };
    for (const Case& c : cases) {
        cell("lbus") = c.bus;
        cell("test") = c.test;
        run(1);
        std::vector<int> lit;
        for (int e : {NO_MODE_LIGHT, TO_LIGHT, TO_FLEX_LIGHT, GA_LIGHT, MCT_LIGHT, CL_LIGHT, CR_LIGHT}) {
            if (shown(e)) lit.push_back(e);
            // The lamps stay bright in every row, unlike the windows, which follow the lighting.
            EXPECT_TRUE(bright(e));
        }
        EXPECT_EQ(lit, c.shown) << "lbus " << c.bus << " test " << c.test;
    }
}

// The lamps return the dim copy as it is; an index past the two pictures draws nothing.
TEST_F(Tcp, LampPictureIsTheRawDimCopy) {
    cell("test") = 1;
    auto& faults = host().module("ryxtcpsteam").icon_index_faults;
    // Dim values 0 and 1 pick one of the two lamp pictures. Values 2 and -1 are passed on
    // unchanged and each records one icon-index fault per lamp per update.
    for (int32_t dim : {0, 1, 2, -1}) {
        cell("dim") = dim;
        // A snapshot of the fault counters, so only this update's faults are counted.
        std::vector<int> before(faults.begin(), faults.end());
        run(1);
        for (int e : {NO_MODE_LIGHT, TO_LIGHT, CR_LIGHT}) {
            EXPECT_EQ(value(e), dim) << "dim " << dim;
            EXPECT_TRUE(shown(e));
            // icon_index_faults is indexed by element number minus one.
            EXPECT_EQ(faults[e - 1] - before[e - 1], (dim == 0 || dim == 1) ? 0 : 1) << "dim " << dim;
        }
    }
}

TEST_F(Tcp, SelfTestRunsTwelveTicksAndEndsOnlyAtItsExactTick) {
    select(MODE_TO);
    ASSERT_EQ(settle(), 193);
    // For example, with the host at tick T the deadline is T + 11, because the callback sees the
    // previous update's tick.
    int64_t deadline = host().tick() - 1 + 12;  // the callback sees the tick of the last update
    click(TEST);
    int updates = 0;
    while (host().tick() < deadline) {  // the next update sees host().tick()
        run(1);
        ++updates;
        ASSERT_EQ(cell("trimode"), 0);
        EXPECT_EQ(cell("tcpmode"), 0);
        // While testing, the limit heads for 204 one step per update: 193 + 11 = 204 on the
        // eleventh update, and min() caps the value there.
        EXPECT_EQ(cell("tcpepr"), std::min(193 + updates, 204));
        // The RAT window shows 12 during the test.
        EXPECT_EQ(value(RAT_UNITS, 2), 2.0);
        EXPECT_EQ(value(RAT_TENS, 2), 1.0);
        EXPECT_FALSE(shown(EPR_FLAG));
        EXPECT_TRUE(shown(NO_MODE_LIGHT));
        EXPECT_FALSE(shown(TO_LIGHT));
    }
    EXPECT_EQ(updates, 11);
    // The update at the deadline tick ends it after the window and slew ran: 12 shows once more.
    run(1);
    EXPECT_TRUE(shown(EPR_FLAG));
    EXPECT_TRUE(shown(NO_MODE_LIGHT));
    EXPECT_EQ(value(RAT_UNITS, 2), 2.0);
    EXPECT_EQ(cell("tcpepr"), 204);
    // The window is back to 15's units digit, 5. The limit starts down from 204 toward the target
    // kept from mode TO.
    run(1);
    EXPECT_EQ(value(RAT_UNITS, 2), 5.0);
    EXPECT_EQ(cell("tcpepr"), 203) << "mode 0 keeps the last target, 193";
    EXPECT_EQ(settle(), 193);
    EXPECT_TRUE(shown(EPR_FLAG));
}

TEST_F(Tcp, SelfTestWhoseTickWasSkippedRunsUntilTheNextPress) {
    click(TEST);
    // Five updates in, skipping 20 ticks carries the host past the deadline tick without any
    // update seeing it.
    run(5);
    host().skip_ticks(20);
    // Because the test ends only at its exact tick, 100 further updates stay in the test: the
    // window shows 12, the limit is 204 and the EPR flag is hidden.
    run(100);
    EXPECT_EQ(value(RAT_UNITS, 2), 2.0);
    EXPECT_FALSE(shown(EPR_FLAG));
    EXPECT_EQ(cell("tcpepr"), 204);
    // A fresh press sets a new deadline. Eleven updates before it and one at it end the test
    // within run(12).
    click(TEST);
    run(12);
    EXPECT_TRUE(shown(EPR_FLAG));
    run(1);
    EXPECT_EQ(value(RAT_UNITS, 2), 5.0);
}

TEST_F(Tcp, HeldTestButtonKeepsReArmingTheTest) {
    // The TEST rect repeats while held, so every update re-arms the deadline from the latest tick.
    host().hold("ryxtcpsteam", TEST);
    run(30);
    host().release("ryxtcpsteam", TEST);
    // The last call came before the last update and saw the tick before it.
    run(10);
    // Ten updates after release the test is still on; the eleventh ends it, as after a single
    // press.
    EXPECT_FALSE(shown(EPR_FLAG));
    run(1);
    EXPECT_TRUE(shown(EPR_FLAG));
}

TEST_F(Tcp, TestDeadlineOfZeroNeverEnds) {
    host().set_tick(-12);
    run(1);  // the callback sees tick -12: deadline 0, which never expires
    click(TEST);
    // Forty updates carry the tick well past 0, and the test is still running.
    run(40);
    EXPECT_FALSE(shown(EPR_FLAG));
    EXPECT_EQ(value(RAT_UNITS, 2), 2.0);
}

TEST_F(Tcp, GoAroundForcesGaFromTheSameUpdateAndStaysAfterwards) {
    // An assumed temperature of 45 puts TO FLEX at 180, so the later climb to 193 can only come
    // from the take-off table at sea level and 15 degrees.
    cell("asstemp") = 45;
    select(MODE_TO_FLEX);
    ASSERT_EQ(settle(), 180);
    cell("goaroundp") = 1;
    run(1);
    EXPECT_EQ(cell("trimode"), MODE_GA);
    EXPECT_EQ(cell("flex"), 1) << "flex and tcpmode of this update follow TO FLEX";
    EXPECT_EQ(cell("tcpmode"), 1);
    EXPECT_TRUE(shown(GA_LIGHT));
    run(1);
    EXPECT_EQ(cell("flex"), 0);
    EXPECT_EQ(cell("tcpepr"), 180) << "the take-off target is set at this update, followed from the next";
    run(1);
    EXPECT_EQ(cell("tcpepr"), 181);
    cell("goaroundp") = 0;
    // Clearing goaroundp does not leave GA: the mode stays until another button is pressed.
    EXPECT_EQ(settle(), 193);
    EXPECT_EQ(cell("trimode"), MODE_GA);
    select(MODE_CL);
    run(1);
    EXPECT_EQ(cell("trimode"), MODE_CL);
    // goaroundp other than 1 does not force GA.
    cell("goaroundp") = 2;
    run(1);
    EXPECT_EQ(cell("trimode"), MODE_CL);
}

TEST_F(Tcp, ToFlexUsesTheAssumedTemperatureOnlyWhileArtIsOff) {
    cell("asstemp") = 45;
    select(MODE_TO_FLEX);
    EXPECT_EQ(settle(), 180);
    EXPECT_EQ(cell("flex"), 1);
    EXPECT_FALSE(shown(NO_MODE_LIGHT));
    set_rat(-30);
    // Only the assumed temperature drives TO FLEX, so moving the RAT to -30 leaves 180.
    EXPECT_EQ(settle(), 180) << "the RAT does not matter";
    // With ART armed the target holds, NO MODE lights, and flex is still written.
    struct Case {
        int32_t art, asstemp, limit;
        bool no_mode;
    } cases[] = {{1, 0, 180, true}, {0, 0, 193, false}, {0, 59, 176, false}, {2, 30, 176, false},
                 {-1, 30, 176, false}, {0, 30, 191, false}, {0, -5, 193, false}};
    for (const Case& c : cases) {
        cell("art") = c.art;
        cell("asstemp") = c.asstemp;
        EXPECT_EQ(settle(), c.limit) << "art " << c.art << " asstemp " << c.asstemp;
        EXPECT_EQ(shown(NO_MODE_LIGHT), c.no_mode) << "art " << c.art;
        EXPECT_EQ(cell("flex"), 1);
    }
}

// artactive other than 0 or 1 meets neither rule: the T.O. target holds.
TEST_F(Tcp, TakeOffTargetHoldsForArtActiveOtherThanZeroOrOne) {
    struct Case {
        int32_t artactive;
        double rat;
        int32_t limit;
    } cases[] = {{0, 15, 193}, {1, 15, 198}, {2, 50, 198}, {-1, 50, 198}, {0, 50, 176}, {1, 50, 181}};
    select(MODE_TO);
    for (const Case& c : cases) {
        cell("artactive") = c.artactive;
        set_rat(c.rat);
        EXPECT_EQ(settle(), c.limit) << "artactive " << c.artactive << " at " << c.rat;
    }
}

TEST_F(Tcp, ModeButtonsSelectWithoutPowerAndThePanelKeepsWriting) {
    // Without power a click still selects the mode, but the CL lamp stays dark and both flags
    // show.
    cell("lbus") = 0;
    select(MODE_CL);
    run(1);
    EXPECT_EQ(cell("trimode"), MODE_CL);
    EXPECT_EQ(cell("tcpmode"), 1);
    EXPECT_EQ(cell("flex"), 0);
    EXPECT_FALSE(shown(CL_LIGHT));
    EXPECT_TRUE(shown(RAT_FLAG));
    EXPECT_TRUE(shown(EPR_FLAG));
    // Written every update, over whatever another writer left.
    cell("trimode") = 0;
    // From 180 after SetUp, the unpowered limit went to 181 on the click's update and goes to 182
    // now. The 0 written into the cell is not read back.
    cell("tcpepr") = 0;
    run(1);
    EXPECT_EQ(cell("trimode"), MODE_CL);
    EXPECT_EQ(cell("tcpepr"), 182);
}

TEST_F(Tcp, ClickMapHasHandButtonsTestRepeatingAndNoSound) {
    // One rect for TEST and one for each of the six modes.
    EXPECT_EQ(host().module("ryxtcpsteam").rects.size(), 7u);
    for (int r = TEST; r <= CR; ++r) {
        gauge::MouseRect& rect = host().rect("ryxtcpsteam", r);
        EXPECT_EQ(rect.cursor, gauge::CURSOR_HAND) << r;
        EXPECT_EQ(rect.mouse_flags, r == TEST ? gauge::MOUSE_LEFTSINGLE_REPEAT : gauge::MOUSE_LEFTSINGLE) << r;
        click(r);
        run(1);
        if (r != TEST) {
            // Each mode click leaves exactly its own lamp lit, looked up through MODE_LIGHTS.
            EXPECT_EQ(cell("trimode"), r - 1);
            for (int m = MODE_TO; m <= MODE_CR; ++m) EXPECT_EQ(shown(MODE_LIGHTS[m - 1]), m == r - 1) << r;
        }
    }
    // No click on any rect requests a sound or sends a key event.
    EXPECT_TRUE(host().sound().requests.empty());
    EXPECT_TRUE(host().key_events().empty());
}

}  // namespace
