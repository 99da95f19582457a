// The ELECTRIC and HYD & ANTI-SKID annunciator panels of both cockpits: each fault's lamps and its
// edge latch raising and lowering the master caution, the values that move no latch, the order of
// the latches within an update, the lamp test, the dim pictures, the title glow and power.
#include <string>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;

// A fault as a cell or a token at its faulty value or its clear one.
struct Fault {
    // Shown in every failure message; a fault made by cell_fault carries its cell name here.
    const char* label;
    const char* cell;  // nullptr: the token
    // Read only when `cell` is null; cell_fault leaves it 0.
    int32_t token;
    // Kept as doubles so that token faults can sit just beside a threshold (16001 and 15999 for
    // the parking brake); set_fault truncates them back to int32 for a cell.
    double present, cleared;
    // Compared with lit_lamps, which walks upward from first_lamp, so the numbers must be in
    // ascending order: {E_L_AC, E_R_AC} is {5, 6}.
    std::vector<int> lamps;  // lit while it holds
    // When false, the fault must leave `caution` as it finds it: 0 after it comes, 1 after it
    // clears.
    bool latched;            // raises and lowers `caution`
};

struct Panel {
    const char* gauge;
    // An inclusive range read by lit_lamps and all_lamps; it never reaches TITLE_GLOW, element 2.
    int first_lamp, last_lamp;  // every lamp of the chain, test-only ones included
    std::vector<Fault> faults;
};

// A cell gets the value through static_cast<int32_t>, so a fractional value would be truncated; a
// token gets it exactly.
void set_fault(host::Host& h, const Fault& f, bool present) {
    double v = present ? f.present : f.cleared;
    if (f.cell) h.preset(f.cell, static_cast<int32_t>(v));
    else h.set_token(f.token, v);
}

// Defaults give a latched fault that is present at 1 and cleared at 0; emerlights and radiofan
// pass 0 and 1 the other way round.
Fault cell_fault(const char* cell, std::vector<int> lamps, bool latched = true, int32_t present = 1, int32_t cleared = 0) {
    return {cell, cell, 0, double(present), double(cleared), std::move(lamps), latched};
}
// Token faults are latched unless told otherwise; only the elevator power fault passes false.
Fault token_fault(const char* label, int32_t token, double present, double cleared, std::vector<int> lamps,
                  bool latched = true) {
    return {label, nullptr, token, present, cleared, std::move(lamps), latched};
}

// Element numbers, the face counting as 1.
enum Elec { E_APU_GEN = 4, E_L_AC, E_R_AC, E_L_GEN, E_R_GEN, E_L_CSD, E_R_CSD, E_DC_BUS, E_EMER, E_RADIO_FAN, E_FLT_REC };
// Numbers 3 to 10; H_TEST_GROUP, element 6, belongs to no fault but is still inside the lamp
// range, so only the lamp test can light it.
enum Hyd { H_ELEVATOR = 3, H_PARKING, H_RUDDER, H_TEST_GROUP, H_ANTI_SKID, H_L_HYD, H_R_HYD, H_SPOILER };
// Element 2 on every panel, outside every first_lamp..last_lamp range.
constexpr int TITLE_GLOW = 2;

// With analog false the radio fan and flight recorder faults keep their cells but light nothing
// and latch nothing, so the test checks that those cells do not reach the panel at all.
std::vector<Fault> electric_faults(bool analog) {
    return {
        cell_fault("apugenoff", {E_APU_GEN}),
        cell_fault("lbusoff", {E_L_AC}),
        cell_fault("rbusoff", {E_R_AC}),
        cell_fault("bothacoff", {E_L_AC, E_R_AC}),
        token_fault("left generator off line", ENG1_GENERATOR_ON_LINE, 0.0, 1.0, {E_L_GEN}),
        token_fault("right generator off line", ENG2_GENERATOR_ON_LINE, 0.0, 1.0, {E_R_GEN}),
        cell_fault("lcsdpress", {E_L_CSD}),
        cell_fault("rcsdpress", {E_R_CSD}),
        cell_fault("bothcsdpress", {E_L_CSD, E_R_CSD}),
        cell_fault("dcbusoff", {E_DC_BUS}),
        cell_fault("emerlights", {E_EMER}, true, 0, 1),
        cell_fault("emerlights", {E_EMER}, true, 2, 1),  // the panel tests for anything but 1
        cell_fault("radiofan", analog ? std::vector<int>{E_RADIO_FAN} : std::vector<int>{}, analog, 0, 1),
        cell_fault("fltrecordoff", analog ? std::vector<int>{E_FLT_REC} : std::vector<int>{}, analog),
    };
}
// With combined false the spoiler fault is expected to light nothing and leave `caution` alone.
std::vector<Fault> hydraulic_faults(bool combined) {
    return {
        token_fault("elevator power (no latch)", ELEVATOR_POWER, 1.0, 0.0, {H_ELEVATOR}, false),
        token_fault("parking brake set", PARKING_BRAKE, 16001, 15999, {H_PARKING}),
        cell_fault("rudderman", {H_RUDDER}),
        cell_fault("askidoff", {H_ANTI_SKID}),
        cell_fault("lhydlow", {H_L_HYD}),
        cell_fault("rhydlow", {H_R_HYD}),
        cell_fault("bothhydlow", {H_L_HYD, H_R_HYD}),
        cell_fault("spoilerflap", combined ? std::vector<int>{H_SPOILER} : std::vector<int>{}, combined),
    };
}

// faults[2] is rbusoff on both electric panels and rudderman on both hydraulic ones; the tests
// that take one fault use that one.
const Panel PANELS[] = {
    {"ryxannelecs", 3, 14, electric_faults(true)},
    {"ryxannelecc", 3, 13, electric_faults(false)},
    {"ryxannhydc", 3, 10, hydraulic_faults(true)},
    {"ryxannhyds", 3, 10, hydraulic_faults(false)},
};

// Powered and lit with every fault clear.
void clear_panel(host::Host& h) {
    power_panel(h, {"ohlights", "emerlights", "radiofan"});
    // 1.0 is the cleared value of both generator faults, so every fault of every panel starts
    // clear.
    h.set_token(ENG1_GENERATOR_ON_LINE, 1.0);
    h.set_token(ENG2_GENERATOR_ON_LINE, 1.0);
}

class LampPanel : public ::testing::TestWithParam<Panel> {
protected:
    void SetUp() override { fresh(); }
    // The old host is dropped before the new one is made, and the panel is powered and cleared
    // before loading, so the first update sees no fault.
    void fresh() {
        host_.reset();
        host_ = std::make_unique<host::Host>();
        clear_panel(*host_);
        host_->load(panel_module(panel().gauge));
    }
    const Panel& panel() const { return GetParam(); }
    host::Host& h() { return *host_; }
    // A lamp counts as lit exactly when IMAGE_HIDDEN is not set in its flags.
    bool shown(int n) { return !(h().element(panel().gauge, n).image_flags & gauge::IMAGE_HIDDEN); }
    // The first source's value picks the picture: 0 normal and 1 dim, as the dim test reads it.
    double picture(int n) { return h().element(panel().gauge, n).sources[0].value; }
    std::vector<int> lit_lamps() {
        std::vector<int> lit;
        for (int n = panel().first_lamp; n <= panel().last_lamp; ++n)
            if (shown(n)) lit.push_back(n);
        return lit;
    }
    std::vector<int> all_lamps() {
        std::vector<int> all;
        for (int n = panel().first_lamp; n <= panel().last_lamp; ++n) all.push_back(n);
        return all;
    }
    // A reference into the host's cell, so the tests can poke a value before an update and then
    // see whether a latch overwrote it.
    int32_t& caution() { return h().cell("caution"); }

    std::unique_ptr<host::Host> host_;
};

// Each fault runs on a fresh host so that no latch is carried over from the fault before it.
TEST_P(LampPanel, EachFaultLightsItsLampsAndItsLatchRaisesAndLowersTheCaution) {
    for (const Fault& f : panel().faults) {
        fresh();
        h().run_frames(2);
        ASSERT_EQ(lit_lamps(), std::vector<int>{}) << f.label;
        ASSERT_EQ(caution(), 0) << f.label;
        set_fault(h(), f, true);
        h().run_frames(1);
        EXPECT_EQ(lit_lamps(), f.lamps) << f.label;
        EXPECT_EQ(caution(), f.latched ? 1 : 0) << f.label << ": raised when it comes";
        // Zeroed by hand: if the latch fired on every update instead of on the edge, the next two
        // frames would set it back to 1.
        caution() = 0;
        h().run_frames(2);
        EXPECT_EQ(caution(), 0) << f.label << ": a fault that stays is not raised again";
        // Set to 1 by hand so that the drop to 0 on clearing can only come from the latch.
        caution() = 1;
        set_fault(h(), f, false);
        h().run_frames(1);
        EXPECT_EQ(lit_lamps(), std::vector<int>{}) << f.label;
        EXPECT_EQ(caution(), f.latched ? 0 : 1) << f.label << ": lowered when it clears";
    }
}

// The fault is set before loading, so the first update must treat a fault that is already present
// as one that has just come.
TEST_P(LampPanel, AFaultPresentAtTheFirstUpdateRaisesTheCautionOnce) {
    host_.reset();
    host_ = std::make_unique<host::Host>();
    clear_panel(*host_);
    const Fault& f = panel().faults[2];
    set_fault(h(), f, true);
    h().load(panel_module(panel().gauge));
    h().run_frames(2);
    EXPECT_EQ(caution(), 1) << f.label;
}

// Only a test value of exactly 1 lights the lamps: at 2 every lamp goes dark, and without supply
// neither the lamps nor the title glow show.
TEST_P(LampPanel, TheLampTestLightsEveryLampWithPowerAndOnlyAtExactlyOne) {
    h().cell("test") = 1;
    h().run_frames(1);
    EXPECT_EQ(lit_lamps(), all_lamps());
    EXPECT_EQ(caution(), 0) << "the test raises no caution";
    h().cell("test") = 2;
    h().run_frames(1);
    EXPECT_EQ(lit_lamps(), std::vector<int>{});
    h().cell("test") = 1;
    h().set_token(ELECTRICAL_SUPPLY, 0);
    h().run_frames(1);
    EXPECT_EQ(lit_lamps(), std::vector<int>{}) << "unpowered, the test lights nothing";
    EXPECT_FALSE(shown(TITLE_GLOW));
}

// Power gates only the pictures: with supply 0 the latch still raises `caution`.
TEST_P(LampPanel, UnpoweredTheLampsStayDarkWhileTheLatchesStillWrite) {
    h().set_token(ELECTRICAL_SUPPLY, 0);
    h().run_frames(2);
    const Fault& f = panel().faults[2];
    set_fault(h(), f, true);
    h().run_frames(1);
    EXPECT_EQ(lit_lamps(), std::vector<int>{});
    EXPECT_EQ(caution(), 1) << f.label;
}

TEST_P(LampPanel, TheDimKnobPicksTheDimPictureOfEveryLampButApuGenOff) {
    h().cell("test") = 1;
    h().cell("dim") = 1;
    h().run_frames(1);
    // Only the electric panels have E_APU_GEN, element 4, which keeps picture 0 while dimmed; on
    // the hydraulic panels element 4 is the parking brake and dims like the others.
    bool electric = std::string(panel().gauge).find("elec") != std::string::npos;
    for (int n : all_lamps())
        EXPECT_EQ(picture(n), electric && n == E_APU_GEN ? 0 : 1) << panel().gauge << " lamp " << n;
    // Checked on last_lamp only, which is E_FLT_REC, E_RADIO_FAN or H_SPOILER.
    h().cell("dim") = -4;  // any value but 0 dims, and stays within the two pictures
    h().run_frames(1);
    EXPECT_EQ(picture(panel().last_lamp), 1);
    h().cell("dim") = 0;
    h().run_frames(1);
    for (int n : all_lamps()) EXPECT_EQ(picture(n), 0) << panel().gauge << " lamp " << n;
}

TEST_P(LampPanel, TheTitleGlowsWhilePoweredAndTheOverheadLightsAreOn) {
    h().run_frames(1);
    EXPECT_TRUE(shown(TITLE_GLOW));
    // Power stays on; ohlights at 2 shows that only exactly 1 lights the title.
    h().cell("ohlights") = 2;
    h().run_frames(1);
    EXPECT_FALSE(shown(TITLE_GLOW));
}

INSTANTIATE_TEST_SUITE_P(Every, LampPanel, ::testing::ValuesIn(PANELS),
                         [](const ::testing::TestParamInfo<Panel>& p) { return std::string(p.param.gauge); });

// ---- What only one panel shows --------------------------------------------------------------

class ElectricPanel : public GaugeTest {
protected:
    ElectricPanel() : GaugeTest("ryxannelecs") {}
    void prepare(host::Host& h) override { clear_panel(h); }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
};

// 5 is written by no latch, so a `caution` still at 5 after the update means no latch moved.
TEST_F(ElectricPanel, ValuesThatMeetNeitherConditionLeaveTheLatchWhereItIs) {
    struct Case {
        const char* label;
        void (*go)(host::Host&);
        int lamp;
    } cases[] = {
        {"APU generator at 2", [](host::Host& h) { h.preset("apugenoff", 2); }, E_APU_GEN},
        {"left generator at 0.5", [](host::Host& h) { h.set_token(ENG1_GENERATOR_ON_LINE, 0.5); }, E_L_GEN},
    };
    for (const Case& c : cases) {
        // A fresh load per case, so the value under test is the first thing either latch sees
        // after clear.
        reload();
        run(2);
        cell("caution") = 5;
        c.go(host());
        run(1);
        EXPECT_FALSE(shown(c.lamp)) << c.label;
        EXPECT_EQ(cell("caution"), 5) << c.label << ": no latch set";
    }
    // A latch that is set stays set through such a value, and clears only at the clear value.
    host().set_token(ENG1_GENERATOR_ON_LINE, 0.0);
    run(1);
    // The latch was set by 0.0 on the update before; 0.5 neither sets it again nor clears it.
    host().set_token(ENG1_GENERATOR_ON_LINE, 0.5);
    cell("caution") = 5;
    run(1);
    EXPECT_EQ(cell("caution"), 5);
    host().set_token(ENG1_GENERATOR_ON_LINE, 1.0);
    run(1);
    EXPECT_EQ(cell("caution"), 0);
}

// Both latches write in the same update, and whichever runs later in the panel's order decides:
// apugenoff clearing is overwritten by dcbusoff setting, and the other way round.
TEST_F(ElectricPanel, TheLaterLatchOfTheOrderDecidesAnUpdateWithOneFaultComingAndOneClearing) {
    cell("apugenoff") = 1;
    run(1);
    cell("apugenoff") = 0;  // the first latch clears ...
    cell("dcbusoff") = 1;   // ... while the ninth sets
    run(1);
    EXPECT_EQ(cell("caution"), 1);
    cell("dcbusoff") = 0;   // and the other way round
    cell("apugenoff") = 1;
    run(1);
    EXPECT_EQ(cell("caution"), 0);
}

// The latch does not count the faults still present: lbusoff clearing writes 0 although dcbusoff
// is still lit.
TEST_F(ElectricPanel, OneClearingFaultLowersTheCautionWhileOthersRemain) {
    cell("lbusoff") = 1;
    cell("dcbusoff") = 1;
    run(1);
    cell("lbusoff") = 0;
    run(1);
    EXPECT_TRUE(shown(E_DC_BUS));
    EXPECT_EQ(cell("caution"), 0);
}

// 16000 sits between the set value 16001 and the clear value 15999 used above: it neither lights
// the lamp nor moves the latch either way; 32000 sets the latch and 0 clears it.
TEST(HydraulicPanel, TheParkingBrakeAtExactly16000MovesNoLatch) {
    host::Host h;
    clear_panel(h);
    h.load(panel_module("ryxannhydc"));
    h.run_frames(2);
    h.set_token(PARKING_BRAKE, 16000);
    h.cell("caution") = 5;
    h.run_frames(1);
    EXPECT_EQ(h.cell("caution"), 5) << "not set at 16000";
    EXPECT_TRUE(h.element("ryxannhydc", H_PARKING).image_flags & gauge::IMAGE_HIDDEN);
    h.set_token(PARKING_BRAKE, 32000);
    h.run_frames(1);
    h.set_token(PARKING_BRAKE, 16000);
    h.cell("caution") = 5;
    h.run_frames(1);
    EXPECT_EQ(h.cell("caution"), 5) << "not cleared at 16000";
    h.set_token(PARKING_BRAKE, 0);
    h.run_frames(1);
    EXPECT_EQ(h.cell("caution"), 0);
}

}  // namespace

namespace {

// Every panel writes `caution` without coordination: within a frame the gauge that runs last
// decides. One panel's fault comes while another's clears, in both orders.
TEST(LampPanelOrder, TheLastPanelToRunDecidesTheCaution) {
    struct Case {
        const char* label;
        std::vector<std::string> order;
        int32_t caution;
    } cases[] = {
        {"the hydraulic panel last lowers it", {"ryxannelecs", "ryxannhydc"}, 0},
        {"the electric panel last raises it", {"ryxannhydc", "ryxannelecs"}, 1},
    };
    for (const Case& c : cases) {
        host::Host h;
        clear_panel(h);
        h.load(panel_module("ryxannelecs"));
        h.load(panel_module("ryxannhydc"));
        h.set_order(c.order);
        // Two frames with rudderman on set the hydraulic latch; in the next frame that latch
        // clears while the electric one sets, so both gauges write `caution` in one frame.
        h.preset("rudderman", 1);
        h.run_frames(2);
        h.preset("rudderman", 0);
        h.preset("apugenoff", 1);
        h.run_frames(1);
        EXPECT_EQ(h.cell("caution"), c.caution) << c.label;
    }
}

}  // namespace
