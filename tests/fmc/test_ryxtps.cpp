// The takeoff performance system: the take-off and landing tables at their edges, the EPR table,
// the card time, the keypad and its limits, the load sheet's schedule, split and frozen figures,
// SET BUGS, the cards by mode, the airframe 83 variant and the reduced card.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

// Rectangle ids in click-map order, counting from 1: KEY_1 to KEY_9 are nine consecutive ids (8 to
// 16), KEY_0 is 17 and TAKEOFF_DATA_RIGHT is 19, the total the binding test expects.
enum Rect {
    WEIGHT_UP = 1, WEIGHT_DOWN, TAKEOFF, LANDING, SET_BUGS, PTOW_FIELD, ENTER,
    KEY_1, KEY_9 = KEY_1 + 8, KEY_0, PRINTER, TAKEOFF_DATA_RIGHT
};
// Only digits may be passed: '0' gives KEY_0 and any other digit its offset from KEY_1, so '5'
// gives 8 + 4 = 12. Any other character would give an id outside the map.
int key_rect(char digit) { return digit == '0' ? KEY_0 : KEY_1 + (digit - '1'); }

// The bug cells in the order the gauge binds them, which is the order SET BUGS fills them and the
// index order of the expected arrays below.
const char* const BUGS[] = {"vbug1", "vbug2", "vbug3", "vbug4", "vbug5"};

// On the ground at sea level, 15 degrees, 20,000 lb of fuel, 20 % of the chord, brake set, 12:00 zulu
// on the 14th.
void ground_conditions(host::Host& h) {
    using namespace simvar;
    // Only exactly 1 counts as on the ground: the first-draw test shows 0.5 reads as in flight.
    h.set_token(ON_GROUND, 1);
    h.set_token(DAY_OF_MONTH, 14);
    h.set_token(ZULU_HOUR, 12);
    h.set_token(ZULU_MINUTE, 0);
    // 20,000 lb of fuel, so a keyed 120,000 lb take-off weight leaves a zero-fuel weight of
    // 100,000.
    h.set_token(FUEL_ON_BOARD, 20000);
    h.set_token(INDICATED_ALTITUDE, 0);
    // The total air temperature token is given as degrees divided by 256, as every temperature
    // test below sets it; the outside air temperature is in plain degrees.
    h.set_token(TOTAL_AIR_TEMPERATURE, 15 / 256.0);
    h.set_token(OUTSIDE_AIR_TEMPERATURE, 15);
    h.set_token(CENTER_OF_GRAVITY, 0.2);
    // Brake set, so a later release to exactly 0 is what schedules the load sheet.
    h.set_token(PARKING_BRAKE, 1);
}

// Loaded on the ground; no frame run yet.
class TpsLoaded : public GaugeTest {
protected:
    // The full card of airframe 82 unless a derived fixture names another gauge, as ReducedCard
    // does with "ryxtps".
    explicit TpsLoaded(std::string gauge = "ryxtps82") : GaugeTest(std::move(gauge)) {}
    void prepare(host::Host& h) override { ground_conditions(h); }
    void set_token(int32_t token, double value) { host().set_token(token, value); }
    // The minute is passed as given, not carried into the hour, so callers that add to it keep the
    // sum at 59 or less.
    void set_zulu(double hour, double minute) {
        set_token(simvar::ZULU_HOUR, hour);
        set_token(simvar::ZULU_MINUTE, minute);
    }
    // One click per digit, with no update in between; the digits build up in the entry until the
    // next update shows it.
    void key_in(const std::string& digits) {
        for (char d : digits) click(key_rect(d));
    }
    // PTOW, the digits, ENTER, and the update that takes the weight.
    void key_weight(const std::string& pounds) {
        click(PTOW_FIELD);
        key_in(pounds);
        click(ENTER);
        run(1);
    }
    // Brake released now, and the clock on to the minute the sheet is due.
    void release_brake_and_wait_two_minutes(double hour, double minute) {
        set_zulu(hour, minute);
        set_token(simvar::PARKING_BRAKE, 0);
        run(1);
        set_zulu(hour, minute + 2);
        run(1);
    }
};

// Past the first draw, on the TAKEOFF card.
class Tps : public TpsLoaded {
protected:
    // Two updates: the first is the update before the first draw, the second draws the TAKEOFF
    // card the ground conditions select.
    void SetUp() override {
        TpsLoaded::SetUp();
        run(2);
    }
};

// The first five names are the bug cells BUGS relies on, so the bind order is part of the gauge's
// interface.
TEST_F(TpsLoaded, BindsItsNamesInOrderLooksUpItsTokensAndMapsNineteenRectangles) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"vbug1", "vbug2", "vbug3", "vbug4", "vbug5", "fmcv1", "fmcvr",
                                               "printer"}));
    // The token set is checked after one update, while the bind calls are already there at load.
    run(1);
    using namespace simvar;
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ON_GROUND, DAY_OF_MONTH, ZULU_HOUR, ZULU_MINUTE, FUEL_ON_BOARD, INDICATED_ALTITUDE,
                                 TOTAL_AIR_TEMPERATURE, CENTER_OF_GRAVITY, PARKING_BRAKE, CLOCK_HOUR, CLOCK_MINUTE,
                                 OUTSIDE_AIR_TEMPERATURE}));
    using gauge::CURSOR_HAND;
    using gauge::CURSOR_NORMAL;
    // Only the two weight arrows take the repeating click, which is what lets a held arrow keep
    // stepping the landing weight.
    const uint32_t CLICK = gauge::MOUSE_LEFTSINGLE, REPEAT = gauge::MOUSE_LEFTSINGLE_REPEAT;
    expect_click_map({{WEIGHT_UP, gauge::CURSOR_UPARROW, REPEAT}, {WEIGHT_DOWN, gauge::CURSOR_DOWNARROW, REPEAT},
                      {TAKEOFF, CURSOR_HAND, CLICK},       {LANDING, CURSOR_HAND, CLICK},
                      {SET_BUGS, CURSOR_HAND, CLICK},      {PTOW_FIELD, CURSOR_HAND, CLICK},
                      {ENTER, CURSOR_NORMAL, CLICK},       {KEY_1, CURSOR_NORMAL, CLICK},
                      {KEY_1 + 1, CURSOR_NORMAL, CLICK},   {KEY_1 + 2, CURSOR_NORMAL, CLICK},
                      {KEY_1 + 3, CURSOR_NORMAL, CLICK},   {KEY_1 + 4, CURSOR_NORMAL, CLICK},
                      {KEY_1 + 5, CURSOR_NORMAL, CLICK},   {KEY_1 + 6, CURSOR_NORMAL, CLICK},
                      {KEY_1 + 7, CURSOR_NORMAL, CLICK},   {KEY_9, CURSOR_NORMAL, CLICK},
                      {KEY_0, CURSOR_NORMAL, CLICK},       {PRINTER, CURSOR_HAND, CLICK},
                      {TAKEOFF_DATA_RIGHT, CURSOR_HAND, CLICK}});
}

// The state starts at its first-draw values: at 00:00 zulu the update before the first draw
// neither prints nor publishes anything the first draw would not.
TEST_F(TpsLoaded, TheUpdateBeforeTheFirstDrawPrintsNothingAtMidnight) {
    // The cell is cleared first so that any print in the first update would show as 1.
    cell("printer") = 0;
    set_zulu(0, 0);
    run(1);
    EXPECT_EQ(cell("printer"), 0);
    // 36 and 56 are the V1 and VR of a 0 lb card, the "no weight keyed" row of the speed table
    // below.
    EXPECT_EQ(cell("fmcv1"), 36);
    EXPECT_EQ(cell("fmcvr"), 56);
}

TEST_F(TpsLoaded, TheFirstDrawShowsTheLandingCardInFlightAndTheTakeoffCardOnTheGround) {
    // Each value gets a fresh gauge, so each first draw starts from the loaded state.
    for (double on_ground : {1.0, 0.0, 0.5}) {
        reload();
        set_token(simvar::ON_GROUND, on_ground);
        run(2);
        // Only exactly 1.0 counts as on the ground; 0.5 shows the LANDING card as 0 does.
        bool takeoff = on_ground == 1.0;
        EXPECT_EQ(shown("takeoff_card"), takeoff) << "on ground " << on_ground;
        EXPECT_EQ(shown("landing_card"), !takeoff) << "on ground " << on_ground;
    }
}

// Whole thousands of pounds; the fractions in double, so 125,000 lb gives V1 128 where float would
// give 129, and 160,000 lb falls just short of 155.
TEST_F(Tps, TakeoffSpeedsByWeight) {
    // An empty weight skips the keypad, so the card works from 0 lb.
    struct Case {
        const char* pounds;
        int32_t v1, vr, v2, ext, oret, mm;
        const char* why;
    } cases[] = {
        {"", 36, 56, 67, 72, 90, 109, "no weight keyed: 0 lb"},
        {"90000", 103, 112, 120, 125, 157, 194, "the tables' base"},
        {"119999", 124, 129, 136, 141, 178, 221, "119 whole thousands"},
        {"120000", 125, 130, 137, 142, 179, 222, "120 klb"},
        {"125000", 128, 133, 140, 145, 182, 226, "just short of a whole knot"},
        {"160000", 154, 154, 160, 165, 208, 259, "the heaviest card weight"},
        {"2147483647", 1595309, 1319224, 1257878, 1257883, 1595363, 2024878, "the largest entry"},
    };
    // Reloaded per case so that a weight keyed for one row never carries into the next.
    for (const Case& c : cases) {
        reload();
        // A non-empty string is keyed through PTOW and ENTER.
        if (*c.pounds) key_weight(c.pounds);
        const std::pair<const char*, int32_t> figures[] = {{"v1", c.v1},     {"vr", c.vr},           {"v2", c.v2},
                                                          {"ext", c.ext},   {"oret_speed", c.oret}, {"mm_speed", c.mm}};
        // Each of the six speed fields must read the whole knots of the row.
        for (auto& [place, knots] : figures) EXPECT_EQ(text(place), std::to_string(knots)) << place << ": " << c.why;
        // The published cells carry the same V1 and VR the card shows.
        EXPECT_EQ(cell("fmcv1"), c.v1) << c.why;
        EXPECT_EQ(cell("fmcvr"), c.vr) << c.why;
    }
}

TEST_F(Tps, KeyedWeightGivesTheWeightsOfTheCard) {
    key_weight("120000");
    // 120.0 is the keyed 120,000 lb in thousands with one decimal.
    EXPECT_EQ(text("ptow"), "120.0");
    EXPECT_EQ(text("atow"), "122.0");
    // 100.0 is the keyed weight less the 20.0 of fuel from the ground conditions.
    EXPECT_EQ(text("zfw"), "100.0");
    EXPECT_EQ(text("fuel"), "20.0A");
    EXPECT_EQ(text("mtow"), "150.0");
    // 120.0 less 125.3 of fuel gives the -5.3 below.
    set_token(simvar::FUEL_ON_BOARD, 125300);
    run(1);
    EXPECT_EQ(text("zfw"), "-5.3") << "a weight below the fuel reads negative";
}

TEST_F(Tps, LandingSpeedsByWeightAndTheArrowsStopAt86And160) {
    // The LANDING card opens at 120,000 lb, split across two fields.
    click(LANDING);
    run(1);
    EXPECT_EQ(text("landing_weight_klb"), "120,");
    EXPECT_EQ(text("landing_weight_units"), "000 LBS");
    struct Case {
        int32_t weight;
        int32_t ret, ext, flap11, flap15, flap28, flap40, vref28, vref40;
    } cases[] = {
        {86, 189, 148, 130, 127, 116, 112, 113, 109},
        {120, 223, 173, 151, 148, 137, 133, 131, 126},
        {123, 226, 175, 153, 150, 139, 135, 132, 128},  // VREF 28 just short of 133
        {160, 263, 203, 177, 174, 163, 159, 152, 147},  // VREF 40 just short of 148
    };
    // Mirrors the card's landing weight from the 120 read above; for each row only one of the two
    // loops runs, one click per step, so the first row walks down 34 steps to 86.
    int32_t weight = 120;
    for (const Case& c : cases) {
        for (; weight < c.weight; ++weight) click(WEIGHT_UP);
        for (; weight > c.weight; --weight) click(WEIGHT_DOWN);
        run(1);
        const std::pair<const char*, int32_t> speeds[] = {
            {"ret_speed", c.ret},       {"ext_speed", c.ext},       {"flap11_speed", c.flap11},
            {"flap15_speed", c.flap15}, {"flap28_speed", c.flap28}, {"flap40_speed", c.flap40},
            {"vref28_speed", c.vref28}, {"vref40_speed", c.vref40}};
        for (auto& [place, knots] : speeds)
            EXPECT_EQ(text(place), std::to_string(knots)) << place << " at " << c.weight;
    }
    // Already at 160, one more step up must leave it at 160.
    click(WEIGHT_UP);
    run(1);
    EXPECT_EQ(text("landing_weight_klb"), "160,") << "the up arrow stops at 160";
    // Eighty steps from 160 would reach 80; the card stops at 86, printed with a leading space.
    for (int i = 0; i < 80; ++i) click(WEIGHT_DOWN);
    run(1);
    EXPECT_EQ(text("landing_weight_klb"), " 86,") << "the down arrow stops at 86";
}

TEST_F(Tps, HeldUpArrowStepsTheLandingWeightEveryFrame) {
    // Held from 120 across three updates and released on a fourth, the weight ends four steps up
    // at 124.
    host().hold(gauge_, WEIGHT_UP);
    run(3);
    host().release(gauge_, WEIGHT_UP);
    run(1);
    EXPECT_EQ(text("landing_weight_klb"), "124,");
}

// In every row the reserve EPR is the maximum plus 0.04. The band edges show as neighbouring rows:
// at 29 C, 499 ft reads 1.93 and 500 ft 1.95; below sea level reads as sea level and 1e12 ft as
// the top band; at sea level 40, 45 and 50 C step the maximum from 1.89 to 1.84, 1.80 and 1.76.
TEST_F(Tps, EprTableAtItsBandEdges) {
    struct Case {
        double feet;
        double celsius;
        const char* max, *reserve;
    } cases[] = {
        {0, 15, "1.93", "1.97"},     {-200, 10, "1.93", "1.97"},  {499, 29, "1.93", "1.97"},
        {500, 29, "1.95", "1.99"},   {499, 30, "1.91", "1.95"},   {1500, 34, "1.94", "1.98"},
        {1500, 35, "1.89", "1.93"},  {2500, 24, "1.99", "2.03"},  {2500, 25, "1.98", "2.02"},
        {3500, 24, "2.02", "2.06"},  {3500, 25, "1.99", "2.03"},  {4499, 19, "2.02", "2.06"},
        {4500, 19, "2.04", "2.08"},  {4500, 20, "2.02", "2.06"},  {4500, -60, "2.04", "2.08"},
        {1e12, 0, "2.04", "2.08"},   {0, 39, "1.89", "1.93"},     {0, 40, "1.84", "1.88"},
        {0, 44, "1.84", "1.88"},     {0, 45, "1.80", "1.84"},     {0, 49, "1.80", "1.84"},
        {0, 50, "1.76", "1.80"},     {30000, 200, "1.76", "1.80"},
    };
    for (const Case& c : cases) {
        set_token(simvar::INDICATED_ALTITUDE, c.feet);
        // In 1/256 degrees, as in ground_conditions.
        set_token(simvar::TOTAL_AIR_TEMPERATURE, c.celsius / 256);
        run(1);
        EXPECT_EQ(text("max_epr"), c.max) << c.feet << " ft, " << c.celsius << " C";
        EXPECT_EQ(text("rsv_epr"), c.reserve) << c.feet << " ft, " << c.celsius << " C";
    }
}

// The assumed temperature is the total air temperature plus 20, held at 45: 15 gives 35, 25 gives
// 45 and 26 would give 46 but reads 45; 1e12 reads 45 too. The 40C and 45C EPRs match the 0 ft
// rows for 40 and 45 C in the EPR table.
TEST_F(Tps, AssumedTemperatureIsTwentyAboveAndNeverAbove45) {
    struct Case {
        double celsius;
        const char* assumed, *epr;
    } cases[] = {
        {15, "35C", "1.89"}, {20, "40C", "1.84"}, {25, "45C", "1.80"}, {26, "45C", "1.80"},
        {-40, "-20C", "1.93"}, {1e12, "45C", "1.80"},  // a saturated temperature stays hot
    };
    for (const Case& c : cases) {
        set_token(simvar::TOTAL_AIR_TEMPERATURE, c.celsius / 256);
        run(1);
        EXPECT_EQ(text("assumed_temp"), c.assumed) << c.celsius << " C";
        EXPECT_EQ(text("assumed_epr"), c.epr) << c.celsius << " C";
    }
}

// The fraction reads as percent with one decimal; the trim falls as the centre of gravity moves
// aft, from 9.5 at 0 to 4.6 at 20 % and 3.4 at 25 %.
TEST_F(Tps, CentreOfGravityGivesTheTrim) {
    struct Case {
        double fraction;
        const char* percent, *stab;
    } cases[] = {{0.2, "20.0", "4.6"}, {0.25, "25.0", "3.4"}, {0, "0.0", "9.5"}};
    for (const Case& c : cases) {
        set_token(simvar::CENTER_OF_GRAVITY, c.fraction);
        run(1);
        EXPECT_EQ(text("tow_cg"), c.percent);
        EXPECT_EQ(text("stab_trim"), c.stab) << c.percent << " %";
    }
}

// The card shows zulu less 15 minutes: 14:05 gives 1350Z and 00:20 gives 0005Z. At 00:10 the time
// wraps to 2355Z and the day drops from 01 to 00, not to the last day of the month before.
TEST_F(Tps, CardTimeIsFifteenMinutesBeforeZuluAndTheMonthIsNotChanged) {
    struct Case {
        double day, hour, minute;
        const char* card_day, *card_time;
    } cases[] = {
        {14, 14, 5, "14 /", "1350Z"},
        {14, 12, 15, "14 /", "1200Z"},
        {1, 0, 20, "01 /", "0005Z"},
        {1, 0, 10, "00 /", "2355Z"},
    };
    for (const Case& c : cases) {
        set_token(simvar::DAY_OF_MONTH, c.day);
        set_zulu(c.hour, c.minute);
        run(1);
        EXPECT_EQ(text("card_day"), c.card_day) << c.hour << ":" << c.minute;
        EXPECT_EQ(text("card_time"), c.card_time) << c.hour << ":" << c.minute;
    }
}

// -5 C is -5 x 9 / 5 + 32 = 23 F.
TEST_F(Tps, TemperatureFieldsReadTheOutsideAirTemperature) {
    set_token(simvar::OUTSIDE_AIR_TEMPERATURE, -5);
    run(1);
    EXPECT_EQ(text("temp_f"), "23F /");
    EXPECT_EQ(text("temp_c"), "-5C");
}

// The entry grows digit by digit; a digit that would pass the largest 32-bit value is not taken.
TEST_F(Tps, KeypadDigitsAndTheirLimit) {
    struct Case {
        const char* keys;
        const char* entry;
    } cases[] = {
        {"120000", "120000"},         {"0012", "12"},
        {"2147483647", "2147483647"}, {"21474836470", "2147483647"},
        {"2147483648", "214748364"},  {"99999999999", "999999999"},
    };
    // No reload between rows: the PTOW click clears the entry each time.
    for (const Case& c : cases) {
        click(PTOW_FIELD);
        key_in(c.keys);
        run(1);
        EXPECT_EQ(text("keypad_entry"), c.entry) << c.keys;
    }
}

TEST_F(Tps, PtowFieldOpensTheKeypadOnlyOnTheTakeoffCardAndEnterTakesOnlyAnOpenEntryAboveZero) {
    // On the LANDING card the 5 goes in, but the PTOW click then clears it without opening the
    // keypad.
    click(LANDING);
    key_in("5");
    click(PTOW_FIELD);
    run(1);
    EXPECT_FALSE(shown("keypad")) << "not on the LANDING card";
    EXPECT_EQ(text("keypad_entry"), "0") << "the entry is cleared in every mode";
    EXPECT_TRUE(shown("keypad_entry")) << "the entry window is never hidden";
    // The 9 and ENTER land while the keypad is closed, so TAKEOFF shows the weight still at 0.
    key_in("9");
    click(ENTER);
    click(TAKEOFF);
    run(1);
    EXPECT_EQ(text("ptow"), "0.0") << "ENTER with the keypad closed takes nothing";
    key_weight("100000");
    EXPECT_FALSE(shown("keypad"));
    // PTOW clears the entry, so this ENTER finds it empty.
    click(PTOW_FIELD);
    click(ENTER);
    run(1);
    EXPECT_EQ(text("ptow"), "100.0") << "an empty entry keeps the weight";
    EXPECT_TRUE(shown("keypad")) << "and the keypad stays open";
}

TEST_F(Tps, ArmedPrintIsDueTwoMinutesAfterTheBrakeReleaseAcrossMidnight) {
    // Cleared so the first 1 seen is the print this test schedules.
    cell("printer") = 0;
    key_weight("120000");
    // Released at 23:58, so the sheet is due two minutes on at 00:00, across midnight.
    set_zulu(23, 58);
    set_token(simvar::PARKING_BRAKE, 0);
    run(1);
    set_zulu(23, 59);
    run(1);
    EXPECT_EQ(cell("printer"), 0);
    EXPECT_FALSE(shown("printer_button"));
    set_zulu(0, 0);
    run(1);
    EXPECT_EQ(cell("printer"), 1);
    EXPECT_TRUE(shown("printer_button"));
    // The click clears the cell at once, before any update; the sheet and the hidden button show
    // on the next one.
    click(PRINTER);
    EXPECT_EQ(cell("printer"), 0);
    run(1);
    EXPECT_TRUE(shown("load_sheet"));
    EXPECT_FALSE(shown("printer_button"));
}

// Reloaded per row; each row keys a weight, releases the brake at 10:30 and jumps the clock by the
// row's minutes. Only a brake of exactly 0 schedules, and only an update at exactly 10:32 prints,
// so jumping to 10:33 prints nothing.
TEST_F(Tps, OnlyAnExactlyReleasedBrakeSchedulesAndOnlyTheExactMinutePrints) {
    struct Case {
        double brake;
        double minute_later;
        int32_t printer;
        const char* why;
    } cases[] = {
        {0, 2, 1, "released, two minutes on"},
        {0.5, 2, 0, "half released schedules nothing"},
        {0, 3, 0, "the due minute skipped"},
    };
    for (const Case& c : cases) {
        reload();
        key_weight("120000");
        set_zulu(10, 30);
        set_token(simvar::PARKING_BRAKE, c.brake);
        run(1);
        set_zulu(10, 30 + c.minute_later);
        run(1);
        EXPECT_EQ(cell("printer"), c.printer) << c.why;
    }
}

// A schedule whose minute was skipped is kept until that hour and minute come round; meanwhile
// no release of the brake schedules another.
TEST_F(Tps, ASkippedPrintMinuteWaitsForTheSameTimeNextDay) {
    // Released at 10:30, due at 10:32, and the clock jumps past it to 10:33.
    key_weight("120000");
    set_zulu(10, 30);
    set_token(simvar::PARKING_BRAKE, 0);
    run(1);
    set_zulu(10, 33);
    run(1);
    EXPECT_EQ(cell("printer"), 0) << "10:32 was skipped";
    // A new weight and a later minute on a still-released brake schedule nothing new while 10:32
    // waits.
    key_weight("130000");
    set_zulu(10, 35);
    run(1);
    set_zulu(10, 37);
    run(1);
    EXPECT_EQ(cell("printer"), 0) << "no new schedule while one waits";
    // Putting the clock back to 10:32 fires the kept schedule; the sheet shows the 130,000 keyed
    // since, so it takes the weight at the printing, not at the scheduling.
    set_zulu(10, 32);
    run(1);
    EXPECT_EQ(cell("printer"), 1) << "10:32 comes round";
    click(PRINTER);
    run(1);
    EXPECT_EQ(text("sheet_tow"), "130000");
}

TEST_F(Tps, AnEmptyEnterArmsTheNextPrintAndEachPrintNeedsOne) {
    key_weight("120000");
    release_brake_and_wait_two_minutes(10, 0);
    ASSERT_EQ(cell("printer"), 1);
    // Cleared by hand, not by PRINTER, and the brake set again with an update, so the next release
    // starts from a set brake.
    cell("printer") = 0;
    set_token(simvar::PARKING_BRAKE, 1);
    run(1);
    release_brake_and_wait_two_minutes(10, 10);
    EXPECT_EQ(cell("printer"), 0) << "no ENTER since the last print";
    // ENTER with nothing keyed arms the next print without changing the weight.
    click(ENTER);
    set_token(simvar::PARKING_BRAKE, 1);
    run(1);
    release_brake_and_wait_two_minutes(10, 20);
    EXPECT_EQ(cell("printer"), 1) << "ENTER with an empty keypad armed it";
}

TEST_F(Tps, APrintDueInFlightLightsForOneUpdateAndTakingOffClearsTheEntry) {
    key_weight("120000");
    set_zulu(10, 0);
    set_token(simvar::PARKING_BRAKE, 0);
    // Released on the ground at 10:00; the aircraft is airborne by the due minute 10:02.
    run(1);
    set_token(simvar::ON_GROUND, 0);
    set_zulu(10, 2);
    run(1);
    EXPECT_EQ(cell("printer"), 1);
    EXPECT_TRUE(shown("landing_card"));
    // In flight the light lasts only that one update.
    run(1);
    EXPECT_EQ(cell("printer"), 0);
    set_token(simvar::ON_GROUND, 1);
    // Back on the ground the TAKEOFF card shows no printer button, and PRINTER opens no sheet.
    click(TAKEOFF);
    run(1);
    EXPECT_FALSE(shown("printer_button")) << "the entry was cleared in flight";
    click(PRINTER);
    run(1);
    EXPECT_FALSE(shown("load_sheet"));
}

// A clock beyond 32 bits saturates: the card's hour and the schedule's carry wrap as 32-bit
// arithmetic does, so nothing overflows and nothing prints.
TEST_F(Tps, AnAbsurdZuluClockKeepsTheCardAndTheScheduleDefined) {
    // Each clock reaches 32-bit limits or is not a number; minute 58 makes the due minute carry
    // into the next hour, and run(2) covers the release and one update after it.
    struct Case {
        double hour, minute;
    } cases[] = {{1e12, 58}, {-1e12, 10}, {NAN, 58}};
    for (const Case& c : cases) {
        reload();
        cell("printer") = 0;
        key_weight("120000");
        set_zulu(c.hour, c.minute);
        set_token(simvar::PARKING_BRAKE, 0);
        run(2);
        EXPECT_EQ(cell("printer"), 0) << c.hour;
        EXPECT_TRUE(shown("card_time")) << c.hour;
    }
}

// Passengers get nine tenths of the payload at 180 lb, at most 149; the split of a zero-fuel weight
// saturated by an absurd fuel figure is defined.
TEST_F(Tps, LoadSheetFreezesTheSplitOfTheZeroFuelWeight) {
    // Zero-fuel weight is take-off weight less fuel and payload is that less the 78,000 empty
    // weight. 120,000 gives 22,000: 9/10 of it over 180 lb is 110 passengers, 19,800 lb, leaving
    // 2,200 cargo. 130,000 gives 32,000 and 160 passengers, held at 149. 93,000 gives -5,000, so
    // -25 passengers.
    struct Case {
        const char* pounds;
        double fuel;
        const char* zfw, *pax, *pax_weight, *cargo, *fob;
    } cases[] = {
        {"120000", 20000, "100000", "110", "19800", "2200", "20000A"},
        {"130000", 20000, "110000", "149", "26820", "5180", "20000A"},
        {"93000", 20000, "73000", "-25", "-4500", "-500", "20000A"},
        {"120000", 3e9, "-2147483648", "-10737808", "-1932805440", "-214756208", "2147483647A"},
    };
    for (const Case& c : cases) {
        reload();
        set_token(simvar::FUEL_ON_BOARD, c.fuel);
        // The clock tokens give the local print time, read below as 905L.
        set_token(simvar::CLOCK_HOUR, 9);
        set_token(simvar::CLOCK_MINUTE, 5);
        key_weight(c.pounds);
        release_brake_and_wait_two_minutes(10, 0);
        // Fuel changed after the light came on must not reach the sheet, whose fuel stays at the
        // row's figure.
        set_token(simvar::FUEL_ON_BOARD, 1000);
        click(PRINTER);
        run(1);
        ASSERT_TRUE(shown("load_sheet")) << c.pounds;
        EXPECT_EQ(text("sheet_tow"), c.pounds);
        EXPECT_EQ(text("sheet_zfw"), c.zfw) << c.pounds;
        EXPECT_EQ(text("sheet_pax"), c.pax) << c.pounds;
        EXPECT_EQ(text("sheet_pax_weight"), c.pax_weight) << c.pounds;
        EXPECT_EQ(text("sheet_cargo"), c.cargo) << c.pounds;
        EXPECT_EQ(text("sheet_fob"), c.fob) << "frozen at the printing, " << c.pounds;
        EXPECT_EQ(text("print_time"), "905L") << "local time, unpadded";
        EXPECT_EQ(text("sheet_eow"), "78000");
        EXPECT_EQ(text("sheet_cg"), "20.0") << "current, not frozen";
    }
}

TEST_F(Tps, SetBugsCopiesTheSpeedsOfTheCardShown) {
    // 120,000 lb gives the speeds of that row of the speed table, and the LANDING card opens at
    // 120, whose row gives 126, 148, 173 and 223.
    key_weight("120000");
    struct Case {
        Rect card;
        int32_t bugs[5];
        const char* why;
    } cases[] = {
        {TAKEOFF, {125, 137, 142, 179, 222}, "V1, V2, V2 + 5, O/RET, MM"},
        {LANDING, {80, 126, 148, 173, 223}, "80, VREF 40, flaps 15, 0/EXT, 0/RET"},
        {TAKEOFF_DATA_RIGHT, {-1, -1, -1, -1, -1}, "the load sheet's button reads TPS"},
    };
    for (const Case& c : cases) {
        // Reset to -1 so a bug left unwritten shows as -1.
        for (const char* bug : BUGS) cell(bug) = -1;
        click(c.card);
        run(1);
        // The bugs are checked with no update after SET_BUGS, so the click itself writes them.
        click(SET_BUGS);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(cell(BUGS[i]), c.bugs[i]) << BUGS[i] << ": " << c.why;
    }
    // The update after SET_BUGS on the load sheet brings back the TAKEOFF card.
    run(1);
    EXPECT_TRUE(shown("takeoff_card")) << "TPS goes back to the TAKEOFF card";
}

// Every rectangle acts on every card, whatever lies under it; no element is ever bright.
TEST_F(Tps, CardsShowByModeAndTheClicksActOnEveryCard) {
    // No reload between rows: each click acts on whatever card the row before left shown, and in
    // flight TAKEOFF_DATA_RIGHT still leaves only the LANDING card.
    struct Case {
        Rect click;
        bool on_ground;
        const char* shown;
    } cases[] = {
        {LANDING, true, "landing_card"},
        {TAKEOFF_DATA_RIGHT, true, "load_sheet"},
        {TAKEOFF, true, "takeoff_card"},
        {TAKEOFF_DATA_RIGHT, false, "landing_card"},
    };
    const char* const cards[] = {"landing_card", "takeoff_card", "load_sheet"};
    for (const Case& c : cases) {
        set_token(simvar::ON_GROUND, c.on_ground ? 1 : 0);
        click(c.click);
        run(1);
        for (const char* card : cards) EXPECT_EQ(shown(card), card == std::string(c.shown)) << card << " after " << c.click;
        // The TAKEOFF button shows only on the ground with the LANDING card up.
        EXPECT_EQ(shown("takeoff_button"), c.on_ground && c.shown == std::string("landing_card"));
        // Element ids count from 1 to the number of elements.
        for (size_t i = 1; i <= host().module(gauge_).elements.size(); ++i) EXPECT_FALSE(bright(static_cast<int>(i)));
    }
}

TEST(TpsVariants, TheAirframesDifferOnlyInTheMaximumTakeoffWeight) {
    // Both airframes start at 0 lb, so both show V1 36; only the MTOW differs, 150.0 against
    // 160.0.
    for (auto [name, mtow] : {std::pair{"ryxtps82", "150.0"}, std::pair{"ryxtps83", "160.0"}}) {
        host::Host h;
        ground_conditions(h);
        h.load(panel_module(name));
        h.run_frames(2);
        EXPECT_EQ(h.text(name, "mtow"), mtow) << name;
        EXPECT_EQ(h.text(name, "v1"), "36") << name;
    }
}

// ---- The reduced card ------------------------------------------------------------------------

enum ReducedRect { REDUCED_UP = 1, REDUCED_DOWN, REDUCED_TAKEOFF, REDUCED_LANDING, REDUCED_SET_BUGS };

class ReducedCard : public TpsLoaded {
protected:
    // The reduced card's rectangles are the ReducedRect ids, not Rect.
    ReducedCard() : TpsLoaded("ryxtps") {}
};

TEST_F(ReducedCard, BindsOnlyTheBugsAndMapsFiveRectangles) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"vbug1", "vbug2", "vbug3", "vbug4", "vbug5"}));
    run(1);
    using namespace simvar;
    // Unlike the full card, no parking brake or local clock tokens: the reduced card schedules no
    // sheet.
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{ON_GROUND, DAY_OF_MONTH, ZULU_HOUR, ZULU_MINUTE, FUEL_ON_BOARD, INDICATED_ALTITUDE,
                                 TOTAL_AIR_TEMPERATURE, CENTER_OF_GRAVITY, OUTSIDE_AIR_TEMPERATURE}));
    const uint32_t CLICK = gauge::MOUSE_LEFTSINGLE, REPEAT = gauge::MOUSE_LEFTSINGLE_REPEAT;
    expect_click_map({{REDUCED_UP, gauge::CURSOR_UPARROW, REPEAT},
                      {REDUCED_DOWN, gauge::CURSOR_DOWNARROW, REPEAT},
                      {REDUCED_TAKEOFF, gauge::CURSOR_HAND, CLICK},
                      {REDUCED_LANDING, gauge::CURSOR_HAND, CLICK},
                      {REDUCED_SET_BUGS, gauge::CURSOR_HAND, CLICK}});
}

TEST_F(ReducedCard, TakesTheWeightAsTheEmptyAircraftPlusTheFuel) {
    // Set to 7 so any write by the reduced card would show.
    cell("fmcv1") = cell("fmcvr") = cell("printer") = 7;
    run(2);
    EXPECT_EQ(text("ptow"), "96.8");
    // 98.0 is the 78.0 empty weight plus the 20.0 of fuel.
    EXPECT_EQ(text("atow"), "98.0");
    EXPECT_EQ(text("zfw"), "78.0");
    EXPECT_EQ(text("mtow"), "150.0");
    EXPECT_EQ(text("v1"), "108");
    EXPECT_EQ(text("vr"), "116");
    EXPECT_EQ(text("v2"), "124");
    EXPECT_EQ(text("max_epr"), "1.93");
    for (const char* name : {"fmcv1", "fmcvr", "printer"}) EXPECT_EQ(cell(name), 7) << name << " is not the card's";
    click(REDUCED_SET_BUGS);
    const int32_t takeoff[] = {108, 124, 129, 162, 201};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cell(BUGS[i]), takeoff[i]) << BUGS[i];
    // LANDING and one step down before the update leave 119; against the full card's row for 120,
    // the last two landing bugs are one knot lower.
    click(REDUCED_LANDING);
    click(REDUCED_DOWN);
    run(1);
    click(REDUCED_SET_BUGS);
    const int32_t landing[] = {80, 126, 148, 172, 222};  // landing weight 119
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cell(BUGS[i]), landing[i]) << BUGS[i];
    EXPECT_TRUE(shown("landing_card"));
    EXPECT_EQ(text("landing_weight_klb"), "119,");
}

TEST_F(ReducedCard, InFlightOnlyTheLandingCardShows) {
    // In flight REDUCED_TAKEOFF is ignored; back on the ground the same click shows the TAKEOFF
    // card.
    run(2);
    set_token(simvar::ON_GROUND, 0);
    click(REDUCED_TAKEOFF);
    run(1);
    EXPECT_TRUE(shown("landing_card"));
    EXPECT_FALSE(shown("takeoff_card"));
    set_token(simvar::ON_GROUND, 1);
    click(REDUCED_TAKEOFF);
    run(1);
    EXPECT_TRUE(shown("takeoff_card"));
}

// The relative luminance of a pixel, as the artwork's contrast check reckons it.
double luminance(uint32_t rgb) {
    // Each 0 to 255 channel of a 0xRRGGBB pixel is scaled to 0..1 and made linear with the
    // two-piece curve.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // Weighted red, green, blue; white gives 1.0 and black 0.
    return 0.2126 * linear(((rgb >> 16) & 0xFF) / 255.0) + 0.7152 * linear(((rgb >> 8) & 0xFF) / 255.0) +
           0.0722 * linear((rgb & 0xFF) / 255.0);
}

// The keypad entry, always shown and in white, reads on the cards as in the keypad's window, with
// the keypad closed or open: its figure stands at 3:1 or more against what lies under its ink.
TEST_F(Tps, TheKeypadEntryReadsOnEveryCardItShowsOn) {
    host::LoadedModule& m = host().module("ryxtps82");
    struct Case {
        const char* what;
        int rect;
    } cases[] = {{"the TAKEOFF card, keypad closed", 0}, {"the keypad open", PTOW_FIELD},
                 {"the LANDING card", LANDING}};
    for (const Case& c : cases) {
        // No reload between rows: the cards follow one another, closed, then open, then LANDING.
        if (c.rect) click(c.rect);
        run(1);
        ASSERT_TRUE(shown("keypad_entry")) << c.what;
        ASSERT_EQ(text("keypad_entry"), "0") << c.what;
        gauge::Element& entry = element("keypad_entry");
        const host::Bitmap with = host::render_gauge(m, false);
        // The flag is cleared again after the second drawing so that later rows draw the entry.
        entry.image_flags |= gauge::IMAGE_HIDDEN;
        const host::Bitmap without = host::render_gauge(m, false);
        entry.image_flags &= ~gauge::IMAGE_HIDDEN;
        double under = 0;
        int inked = 0;
        // Ink is each pixel the entry changes whose drawn colour is brighter than 0.5; its
        // luminance without the entry is what lies under it.
        for (size_t i = 0; i < with.pixels.size(); ++i)
            if (with.pixels[i] != without.pixels[i] && luminance(with.pixels[i]) > 0.5) {
                under += luminance(without.pixels[i]);
                ++inked;
            }
        ASSERT_GT(inked, 0) << c.what;
        // White against the mean under the ink: a ratio of at least 3 needs a mean of at most 1.05
        // / 3 - 0.05 = 0.30.
        EXPECT_GE((luminance(0xFFFFFF) + 0.05) / (under / inked + 0.05), 3.0) << c.what;
    }
}

// The columns where an element's drawn pixels lie: where the gauge drawn with it differs from the
// gauge drawn without it; {-1, -1} when it draws nothing.
std::pair<int, int> drawn_columns(host::LoadedModule& m, gauge::Element& e) {
    // Drawn with and without the element, then its hidden flag cleared, so it is shown again
    // whether or not it was before.
    const host::Bitmap with = host::render_gauge(m, false);
    e.image_flags |= gauge::IMAGE_HIDDEN;
    const host::Bitmap without = host::render_gauge(m, false);
    e.image_flags &= ~gauge::IMAGE_HIDDEN;
    std::pair<int, int> columns{-1, -1};
    // Every row is scanned, so the pair spans the element's whole ink.
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (with.at(x, y) != without.at(x, y)) {
                if (columns.first < 0 || x < columns.first) columns.first = x;
                columns.second = std::max(columns.second, x);
            }
    return columns;
}

// The landing weight's two strings read as one figure, "89,000 LBS" as "160,000 LBS": the zeros
// follow the comma within 3 px (their ink's columns), a weight under 100 (printed with a leading
// space) too, and never run into it.
TEST_F(Tps, TheLandingWeightReadsAsOneFigure) {
    // Each weight is reached by stepping from the last; stod reads the figure before the comma and
    // skips the leading space, so " 86," reads 86.
    click(LANDING);
    run(1);
    host::LoadedModule& m = host().module("ryxtps82");
    for (int weight : {89, 100, 120, 160}) {
        while (int(std::lround(std::stod(text("landing_weight_klb")))) > weight) {
            click(WEIGHT_DOWN);
            run(1);
        }
        while (int(std::lround(std::stod(text("landing_weight_klb")))) < weight) {
            click(WEIGHT_UP);
            run(1);
        }
        // The last column of the thousands with their comma and the first of the zeros; the gap
        // must be 0 to 3 columns.
        const int comma_ends = drawn_columns(m, element("landing_weight_klb")).second;
        const int zeros_start = drawn_columns(m, element("landing_weight_units")).first;
        EXPECT_GE(zeros_start - comma_ends, 0) << weight << ": the zeros run into the comma";
        EXPECT_LE(zeros_start - comma_ends, 3) << weight << ": \"" << text("landing_weight_klb") << "\" and \""
                                               << text("landing_weight_units") << "\" stand apart";
    }
}

}  // namespace
