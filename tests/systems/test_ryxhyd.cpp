// The three hydraulic pump panels, one pump model in three variants: the pump cases and their
// targets on each panel, the pressure steps (also from a negative cell), the fire handles and the
// simulated failures, the switches with their clicks, the analog panel's AUX spring, TRNS guard,
// needles and lighting, and the small panel's lit legends.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum Case { HI, XFER, LOW, XFERLOW, ZERO };
const char* const CASE_NAMES[] = {"hi", "xfer", "low", "xferlow", "zero"};

struct Variant {
    const char* gauge;
    int aux_on;     // the rectangle that turns AUX from OFF to ON
    int guard;      // the TRNS guard's rectangle, or 0
    int xfer_on;    // the rectangle that turns the transfer switch ON
    bool simulated_failures;
    int32_t left[5], right[5];  // target of each case
};
const Variant STEAM = {"ryxhydsteam", 6, 7, 8, true, {30, 21, 16, 10, 0}, {31, 24, 15, 12, 0}};
const Variant AIRFRAME_82 = {"ryxhyd82", 5, 0, 6, false, {30, 27, 15, 13, 0}, {30, 27, 15, 12, 0}};
const Variant PLAIN = {"ryxhyd", 5, 0, 6, true, {30, 24, 15, 11, 0}, {31, 23, 15, 12, 0}};
const Variant* const VARIANTS[] = {&STEAM, &AIRFRAME_82, &PLAIN};

// Rectangles every panel shares: the ENG switches' upper and lower parts.
enum { L_ENG_UP = 1, L_ENG_DOWN, R_ENG_UP, R_ENG_DOWN };
// The analog panel's others.
enum { AUX_DOWN = 5, AUX_UP, TRNS_GUARD, TRNS_UP, TRNS_DOWN };

// One panel in a host of its own, powered and lit, past its first draw with both engines stopped
// (so both ENG pumps OFF, AUX and transfer OFF).
struct Panel {
    explicit Panel(const Variant& variant, double n2_eng1 = 0, double n2_eng2 = 0) : v(variant) {
        h.set_token(simvar::ENG1_N2, n2_eng1);
        h.set_token(simvar::ENG2_N2, n2_eng2);
        h.load(panel_module(v.gauge));
        power_panel(h, {"lbus", "rbus", "centerlights", "leftlights"});
        h.run_frames(1);
    }
    ~Panel() { EXPECT_TRUE(h.guard_faults().empty()) << v.gauge; }

    void click(int rect, int times = 1) {
        for (int i = 0; i < times; ++i) h.click(v.gauge, rect);
    }
    void pumps(int left, int right) {
        click(L_ENG_UP, left);
        click(R_ENG_UP, right);
    }
    void transfer_on() {
        if (v.guard) click(v.guard);
        click(v.xfer_on);
    }
    void engines(double n2_eng1, double n2_eng2) {
        h.set_token(simvar::ENG1_N2, n2_eng1);
        h.set_token(simvar::ENG2_N2, n2_eng2);
    }
    void pressures(int32_t left, int32_t right) {
        h.cell("lhydpress") = left;
        h.cell("rhydpress") = right;
    }
    int32_t left() { return h.cell("lhydpress"); }
    int32_t right() { return h.cell("rhydpress"); }
    double value(const char* place) { return h.element(v.gauge, place).sources[0].value; }
    gauge::Element& element(const char* place) { return h.element(v.gauge, place); }
    int clicks() { return h.sound().one_shots(CLICK_SOUND); }
    void run(int frames = 1) { h.run_frames(frames); }

    const Variant& v;
    host::Host h;
};

TEST(RyxHydPanels, BindLookUpAndClickAsEachVariantSays) {
    using gauge::CURSOR_DOWNARROW, gauge::CURSOR_HAND, gauge::CURSOR_UPARROW;
    constexpr uint32_t SINGLE = gauge::MOUSE_LEFTSINGLE, REPEAT = gauge::MOUSE_LEFTSINGLE_REPEAT;
    struct Rect {
        gauge::Cursor cursor;
        uint32_t flags;
    };
    const std::vector<Rect> eng = {{CURSOR_UPARROW, SINGLE}, {CURSOR_DOWNARROW, SINGLE}, {CURSOR_UPARROW, SINGLE},
                                   {CURSOR_DOWNARROW, SINGLE}};
    auto with = [&](std::vector<Rect> more) {
        std::vector<Rect> all = eng;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    struct Expected {
        const Variant& v;
        std::vector<std::string> names;
        std::set<int32_t> tokens;
        std::vector<Rect> rects;
    } cases[] = {
        {STEAM,
         {"lhydpress", "rhydpress", "rbus", "lfire", "rfire", "lbus", "centerlights", "lsimhydfail", "rsimhydfail"},
         {simvar::ENG2_N2, simvar::ENG1_N2, simvar::ELECTRICAL_SUPPLY, simvar::HYDRAULIC_LEFT_QUANTITY,
          simvar::HYDRAULIC_RIGHT_QUANTITY, simvar::ENG1_OIL_TEMPERATURE_RANKINE, simvar::TICK},
         with({{CURSOR_DOWNARROW, REPEAT}, {CURSOR_UPARROW, SINGLE}, {CURSOR_HAND, SINGLE}, {CURSOR_UPARROW, SINGLE},
               {CURSOR_DOWNARROW, SINGLE}})},
        {AIRFRAME_82,
         {"lhydpress", "rhydpress", "lfire", "rfire", "lbus"},
         {simvar::ENG2_N2, simvar::ENG1_N2, simvar::ELECTRICAL_SUPPLY},
         with({{CURSOR_HAND, SINGLE}, {CURSOR_HAND, SINGLE}})},
        {PLAIN,
         {"lhydpress", "rhydpress", "leftlights", "lfire", "rfire", "lbus", "lsimhydfail", "rsimhydfail"},
         {simvar::ENG2_N2, simvar::ENG1_N2, simvar::ELECTRICAL_SUPPLY},
         with({{CURSOR_HAND, SINGLE}, {CURSOR_HAND, SINGLE}})},
    };
    for (const Expected& c : cases) {
        Panel p(c.v);
        std::vector<std::string> names;
        for (auto& call : p.h.bind_calls()) names.push_back(call.name);
        EXPECT_EQ(names, c.names) << c.v.gauge;
        EXPECT_EQ(p.h.tokens_looked_up(), c.tokens) << c.v.gauge;
        ASSERT_EQ(p.h.module(c.v.gauge).rects.size(), c.rects.size()) << c.v.gauge;
        for (size_t r = 0; r < c.rects.size(); ++r) {
            const gauge::MouseRect& rect = p.h.rect(c.v.gauge, static_cast<int>(r + 1));
            EXPECT_EQ(rect.cursor, c.rects[r].cursor) << c.v.gauge << " rectangle " << r + 1;
            EXPECT_EQ(rect.mouse_flags, c.rects[r].flags) << c.v.gauge << " rectangle " << r + 1;
        }
    }
}

// The same switches and engines on every panel, each panel's own target for the case that holds.
TEST(RyxHydPumpCases, EachSideTakesTheTargetOfItsOneCase) {
    struct Row {
        const char* label;
        double n2_eng1, n2_eng2;
        int lpump, rpump;  // clicks up from OFF: 1 LOW, 2 HI
        bool aux;
        int32_t lbus;
        bool transfer;
        const char* fault;  // a cell set to 1
        Case left, right;
        Case left_unbound, right_unbound;  // on a panel without simulated failures
    } rows[] = {
        {"both pumps HI", 50, 50, 2, 2, false, 1, false, nullptr, HI, HI, HI, HI},
        {"N2 exactly 10 is a stopped engine", 10.0, 50, 2, 2, false, 1, false, nullptr, ZERO, HI, ZERO, HI},
        {"left LOW takes the transfer value from the right HI", 50, 50, 1, 2, false, 1, true, nullptr, XFER, HI, XFER,
         HI},
        {"right OFF takes the transfer value from the left HI", 50, 50, 2, 0, false, 1, true, nullptr, HI, XFER, HI,
         XFER},
        {"both LOW with the transfer on keep LOW", 50, 50, 1, 1, false, 1, true, nullptr, LOW, LOW, LOW, LOW},
        {"AUX alone: right HI, left by transfer", 0, 0, 0, 0, true, 1, true, nullptr, XFER, HI, XFER, HI},
        {"AUX without lbus runs nothing", 0, 0, 0, 0, true, 0, true, nullptr, ZERO, ZERO, ZERO, ZERO},
        {"AUX wins over the right pump at LOW", 50, 50, 2, 1, true, 1, false, nullptr, HI, HI, HI, HI},
        {"left transfer-low from the right LOW", 0, 50, 0, 1, false, 1, true, nullptr, XFERLOW, LOW, XFERLOW, LOW},
        {"right transfer-low from the left LOW", 50, 0, 1, 0, false, 1, true, nullptr, LOW, XFERLOW, LOW, XFERLOW},
        {"without the transfer a side without pump has none", 50, 0, 1, 0, false, 1, false, nullptr, LOW, ZERO, LOW,
         ZERO},
        {"left fire handle: left zero and no source for the right transfer", 50, 50, 2, 0, false, 1, true, "lfire",
         ZERO, ZERO, ZERO, ZERO},
        {"right fire handle on AUX and HI", 50, 50, 2, 2, true, 1, true, "rfire", HI, ZERO, HI, ZERO},
        {"left simulated failure", 50, 50, 2, 2, false, 1, false, "lsimhydfail", ZERO, HI, HI, HI},
        {"right simulated failure with the transfer on", 50, 50, 2, 2, true, 1, true, "rsimhydfail", HI, ZERO, HI,
         HI},
    };
    for (const Variant* v : VARIANTS) {
        for (const Row& r : rows) {
            std::string where = std::string(v->gauge) + ", " + r.label;
            Panel p(*v);
            p.engines(r.n2_eng1, r.n2_eng2);
            p.pumps(r.lpump, r.rpump);
            if (r.aux) p.click(v->aux_on);
            if (r.transfer) p.transfer_on();
            p.h.cell("lbus") = r.lbus;
            if (r.fault) p.h.cell(r.fault) = 1;
            p.pressures(0, 0);
            p.run(32);
            bool fault_bound = !r.fault || std::string(r.fault).find("sim") == std::string::npos || v->simulated_failures;
            Case left = fault_bound ? r.left : r.left_unbound, right = fault_bound ? r.right : r.right_unbound;
            EXPECT_EQ(p.left(), v->left[left]) << where << ": left " << CASE_NAMES[left];
            EXPECT_EQ(p.right(), v->right[right]) << where << ": right " << CASE_NAMES[right];
            if (v == &AIRFRAME_82) {
                for (int c = HI; c <= ZERO; ++c) {
                    std::string l = std::string("l") + CASE_NAMES[c] + "_figure", rr = std::string("r") + CASE_NAMES[c] + "_figure";
                    EXPECT_EQ(p.h.text(v->gauge, l), c == left ? "1" : "0") << where << ": " << l;
                    EXPECT_EQ(p.h.text(v->gauge, rr), c == right ? "1" : "0") << where << ": " << rr;
                }
            }
        }
    }
}

// One unit per update toward the target, reversing at once when the case changes.
TEST(RyxHydPressure, StepsOneUnitPerUpdateAndTurnsAtOnce) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        p.engines(50, 50);
        p.pumps(2, 0);
        p.pressures(0, 0);
        p.run(29);
        EXPECT_EQ(p.left(), 29) << v->gauge;
        p.run(1);
        EXPECT_EQ(p.left(), 30) << v->gauge;
        p.run(5);
        EXPECT_EQ(p.left(), 30) << v->gauge << ": held at the target";
        p.pressures(15, 0);
        p.click(L_ENG_DOWN, 2);
        p.run(1);
        EXPECT_EQ(p.left(), 14) << v->gauge << ": pump OFF mid-way";
        p.click(L_ENG_UP, 2);
        p.run(1);
        EXPECT_EQ(p.left(), 15) << v->gauge << ": pump HI again";
    }
}

// A negative cell counts as no pressure: it recovers at once instead of counting down from four
// billion, and the most negative value neither wraps nor overflows. Large positive values come down
// one unit per update as any other.
TEST(RyxHydPressure, ANegativeCellCountsAsZero) {
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min(), MAX = std::numeric_limits<int32_t>::max();
    struct Row {
        int32_t start;
        bool pump_hi;  // left target 30, else 0
        int32_t after_one, after_two;
    } rows[] = {
        {-1, true, 1, 2}, {-1, false, 0, 0}, {MIN, true, 1, 2}, {MIN, false, 0, 0}, {MAX, false, MAX - 1, MAX - 2},
    };
    auto right_after_one = [](int32_t start) { return start < 0 ? 0 : start - 1; };  // right target 0
    for (const Variant* v : VARIANTS)
        for (const Row& r : rows) {
            Panel p(*v);
            p.engines(50, 50);
            if (r.pump_hi) p.pumps(2, 0);
            p.pressures(r.start, r.start);
            p.run(1);
            EXPECT_EQ(p.left(), r.after_one) << v->gauge << " from " << r.start;
            EXPECT_EQ(p.right(), right_after_one(r.start)) << v->gauge << " right (target 0) from " << r.start;
            p.run(1);
            EXPECT_EQ(p.left(), r.after_two) << v->gauge << " from " << r.start;
        }
}

// A pulled fire handle or a simulated failure takes its side's pressure away, one unit per update;
// the other side keeps its own.
TEST(RyxHydPressure, FireHandleAndSimulatedFailureBringTheirSideToZero) {
    struct Row {
        const char* cell;
        bool left_side;
        bool simulated;
    } rows[] = {{"lfire", true, false}, {"rfire", false, false}, {"lsimhydfail", true, true}, {"rsimhydfail", false, true}};
    for (const Variant* v : VARIANTS)
        for (const Row& r : rows) {
            std::string where = std::string(v->gauge) + ", " + r.cell;
            Panel p(*v);
            p.engines(50, 50);
            p.pumps(2, 2);
            p.pressures(v->left[HI], v->right[HI]);
            p.run(1);
            p.h.cell(r.cell) = 1;
            p.run(1);
            bool drops = !r.simulated || v->simulated_failures;
            int32_t& falling = p.h.cell(r.left_side ? "lhydpress" : "rhydpress");
            int32_t& other = p.h.cell(r.left_side ? "rhydpress" : "lhydpress");
            int32_t full = r.left_side ? v->left[HI] : v->right[HI];
            EXPECT_EQ(falling, drops ? full - 1 : full) << where;
            p.run(full);
            EXPECT_EQ(falling, drops ? 0 : full) << where;
            EXPECT_EQ(other, r.left_side ? v->right[HI] : v->left[HI]) << where << ": the other side";
            p.h.cell(r.cell) = 0;
            p.run(1);
            EXPECT_EQ(falling, drops ? 1 : full) << where << ": handle in again";
        }
}

TEST(RyxHydSwitches, FirstDrawSetsAnEnginePumpHiOnlyAboveTenPercent) {
    struct Row {
        double n2_eng1, n2_eng2;
        double left, right;
    } rows[] = {{10.0, 10.01, 0, 2}, {50, 0, 2, 0}, {NAN, 11, 0, 2}};
    for (const Variant* v : VARIANTS)
        for (const Row& r : rows) {
            Panel p(*v, r.n2_eng1, r.n2_eng2);
            p.run(1);
            EXPECT_EQ(p.value("l_eng_switch"), r.left) << v->gauge << " N2 " << r.n2_eng1;
            EXPECT_EQ(p.value("r_eng_switch"), r.right) << v->gauge << " N2 " << r.n2_eng2;
        }
}

// Each press, the picture it leaves and whether it clicked.
struct Press {
    int rect;
    const char* place;
    double picture;
    bool clicks;
};
void expect_presses(Panel& p, const std::vector<Press>& presses) {
    for (size_t i = 0; i < presses.size(); ++i) {
        const Press& press = presses[i];
        int before = p.clicks();
        p.click(press.rect);
        p.run(1);
        EXPECT_EQ(p.value(press.place), press.picture) << p.v.gauge << " press " << i + 1 << " on " << press.rect;
        EXPECT_EQ(p.clicks() - before, press.clicks ? 1 : 0) << p.v.gauge << " press " << i + 1 << " on " << press.rect;
    }
}

TEST(RyxHydSwitches, EngineSwitchesStepBetweenOffAndHiAndClickWhenTheyMove) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        expect_presses(p, {{L_ENG_DOWN, "l_eng_switch", 0, false},
                           {L_ENG_UP, "l_eng_switch", 1, true},
                           {L_ENG_UP, "l_eng_switch", 2, true},
                           {L_ENG_UP, "l_eng_switch", 2, false},
                           {L_ENG_DOWN, "l_eng_switch", 1, true},
                           {R_ENG_UP, "r_eng_switch", 1, true},
                           {R_ENG_DOWN, "r_eng_switch", 0, true},
                           {R_ENG_DOWN, "r_eng_switch", 0, false}});
    }
}

TEST(RyxHydSwitches, TheOtherPanelsToggleAuxAndTransferWithAClickEachPress) {
    struct Row {
        const Variant& v;
        const char* transfer;
    } rows[] = {{AIRFRAME_82, "alt_switch"}, {PLAIN, "trans_switch"}};
    for (const Row& r : rows) {
        Panel p(r.v);
        expect_presses(p, {{5, "aux_switch", 1, true}, {5, "aux_switch", 0, true}, {6, r.transfer, 1, true},
                           {6, r.transfer, 0, true}});
    }
}

TEST(RyxHydSteam, TrnsMovesOnlyUnderAnOpenGuardAndClosingTheGuardTurnsItOff) {
    Panel p(STEAM);
    expect_presses(p, {{TRNS_UP, "trns_switch", 0, false},
                       {TRNS_GUARD, "trns_guard", 1, false},
                       {TRNS_DOWN, "trns_switch", 0, false},
                       {TRNS_UP, "trns_switch", 1, true},
                       {TRNS_UP, "trns_switch", 1, false},
                       {TRNS_GUARD, "trns_switch", 0, false},
                       {TRNS_UP, "trns_switch", 0, false}});
    EXPECT_EQ(p.value("trns_guard"), 0);
}

// AUX pictures: 0 OFF, 1 ON, 2 OVRD. Down from OFF into OVRD and from ON to OFF click; the other
// presses click only where the lever moves.
TEST(RyxHydSteam, AuxSwitchPositionsAndClicks) {
    Panel p(STEAM);
    expect_presses(p, {{AUX_UP, "aux_switch", 1, true},
                       {AUX_UP, "aux_switch", 1, false},
                       {AUX_DOWN, "aux_switch", 0, true},
                       {AUX_DOWN, "aux_switch", 2, true},
                       {AUX_DOWN, "aux_switch", 2, false},
                       {AUX_UP, "aux_switch", 0, true}});
}

// OVRD springs back to OFF when the tick reaches 18 ticks after the last press (the tick of the
// last update); held, each repeat re-arms it.
TEST(RyxHydSteam, AuxOverrideSpringsBackEighteenTicksAfterTheLastPress) {
    Panel p(STEAM);
    p.click(AUX_DOWN);
    p.run(17);
    EXPECT_EQ(p.value("aux_switch"), 2) << "17 updates after the press";
    p.run(1);
    EXPECT_EQ(p.value("aux_switch"), 0) << "18 updates after the press";

    p.h.hold(STEAM.gauge, AUX_DOWN);
    p.run(100);
    EXPECT_EQ(p.value("aux_switch"), 2) << "held";
    // The last repeat came at the start of the last held frame, with that frame's update still to come.
    p.h.release(STEAM.gauge, AUX_DOWN);
    p.run(16);
    EXPECT_EQ(p.value("aux_switch"), 2) << "16 updates after the release";
    p.run(1);
    EXPECT_EQ(p.value("aux_switch"), 0) << "17 updates after the release";
}

TEST(RyxHydSteam, AuxOverrideRunsThePumpAndLeavingItByTheUpperPartDisarmsTheSpring) {
    Panel p(STEAM);
    p.pressures(0, 0);
    p.click(AUX_DOWN);
    p.run(5);
    EXPECT_EQ(p.right(), 5) << "OVRD runs the AUX pump: right HI";
    p.click(AUX_UP);
    p.click(AUX_UP);
    p.run(20);
    EXPECT_EQ(p.value("aux_switch"), 1) << "ON stays past the old deadline";
}

// Kept as the switch is built: a press held from ON goes to OFF and on the first repeat on into
// OVRD, as a lever pushed through OFF into the spring-loaded position.
TEST(RyxHydSteam, AHoldFromOnEndsInOverride) {
    Panel p(STEAM);
    p.click(AUX_UP);
    p.h.hold(STEAM.gauge, AUX_DOWN);
    p.run(1);
    EXPECT_EQ(p.value("aux_switch"), 2);
    p.h.release(STEAM.gauge, AUX_DOWN);
}

// Kept from the timer rule: a deadline the tick jumps over never fires, and OVRD stays until the
// upper part is pressed.
TEST(RyxHydSteam, AuxOverrideStaysWhenTheTickJumpsOverItsDeadline) {
    Panel p(STEAM);
    p.click(AUX_DOWN);
    p.run(5);
    p.h.skip_ticks(20);
    p.run(40);
    EXPECT_EQ(p.value("aux_switch"), 2);
    p.click(AUX_UP);
    p.run(1);
    EXPECT_EQ(p.value("aux_switch"), 0);
}

TEST(RyxHydSteam, NeedlesRestAtZeroWithoutTheirBusAndStayOnTheirDials) {
    struct Row {
        const char* label;
        const char* cell;  // set to 0 or 2
        double quantity_left, quantity_token;
        int32_t pressure;  // both cells before the update's step, targets 0
        double left_quantity, right_quantity, left_pressure, right_pressure;
    } rows[] = {
        {"powered", nullptr, 0.25, 0.75, 12, 0.25, 0.75, 11, 11},
        {"lbus 0", "lbus", 0.25, 0.75, 12, 0, 0, 0, 11},
        {"rbus 0", "rbus", 0.25, 0.75, 12, 0.25, 0.75, 11, 0},
        {"above full and above the stop", nullptr, 1.5, -0.5, 40, 1, 0, 31, 31},
        {"no figure", nullptr, NAN, INFINITY, 0, 0, 1, 0, 0},
    };
    for (const Row& r : rows)
        for (int32_t off : {0, 2}) {
            if (!r.cell && off == 2) continue;
            Panel p(STEAM);
            p.h.set_token(simvar::HYDRAULIC_LEFT_QUANTITY, r.quantity_left);
            p.h.set_token(simvar::HYDRAULIC_RIGHT_QUANTITY, r.quantity_token);
            if (r.cell) p.h.cell(r.cell) = off;
            p.pressures(r.pressure, r.pressure);
            p.run(1);
            std::string where = std::string(r.label) + (r.cell ? " at " + std::to_string(off) : "");
            EXPECT_EQ(p.value("l_quantity_needle"), r.left_quantity) << where;
            EXPECT_EQ(p.value("r_quantity_needle"), r.right_quantity) << where;
            EXPECT_EQ(p.value("l_pressure_needle"), r.left_pressure) << where;
            EXPECT_EQ(p.value("r_pressure_needle"), r.right_pressure) << where;
        }
}

// The analog panel's legends and needles are backlit (never hidden, bright only while lit, the
// overlay's bit 31 cleared); the small panel's legends show only while lit.
TEST(RyxHydLighting, LitByTheSupplyAndTheLightSwitchExactlyOne) {
    struct Row {
        const char* label;
        double supply;
        int32_t light_switch;
        bool lit;
    } rows[] = {{"on", 28, 1, true}, {"switch 2", 28, 2, false}, {"switch off", 28, 0, false},
                {"no supply", 0, 1, false}, {"supply NaN", NAN, 1, false}};
    for (const Row& r : rows) {
        {
            Panel steam(STEAM);
            steam.h.set_token(simvar::ELECTRICAL_SUPPLY, r.supply);
            steam.h.cell("centerlights") = r.light_switch;
            steam.element("lit_legends").image_flags |= gauge::IMAGE_HIGH_BIT;
            steam.run(1);
            for (const char* place : {"lit_legends", "l_pressure_needle", "r_quantity_needle"}) {
                const gauge::Element& e = steam.element(place);
                EXPECT_EQ((e.image_flags & gauge::IMAGE_BRIGHT) != 0, r.lit) << r.label << ": " << place;
                EXPECT_EQ(e.image_flags & gauge::IMAGE_HIDDEN, 0u) << r.label << ": " << place;
            }
            EXPECT_EQ(steam.element("lit_legends").image_flags & gauge::IMAGE_HIGH_BIT, 0u) << r.label;
        }
        Panel plain(PLAIN);
        plain.h.set_token(simvar::ELECTRICAL_SUPPLY, r.supply);
        plain.h.cell("leftlights") = r.light_switch;
        plain.run(1);
        const gauge::Element& legends = plain.element("lit_legends");
        EXPECT_EQ((legends.image_flags & gauge::IMAGE_HIDDEN) == 0, r.lit) << r.label << ": small panel";
        EXPECT_NE(legends.image_flags & gauge::IMAGE_BRIGHT, 0u) << r.label << ": small panel";
    }
}

}  // namespace
