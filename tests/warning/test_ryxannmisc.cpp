// The two miscellaneous annunciator panels: CABIN ALT's hysteresis and the master warning, the
// emergency buses at the first update, which latch writes `warn` and which `caution` and in what
// order, the windshear lamp timer across the minute wrap and on a skipped second, the rudder travel
// hysteresis, the six caution latches, `fireloop` on both halves, and what the two share with the
// other lamp panels: unpowered lamps while the latches still write, the lamp test, dim pictures.
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;

// A request cell set to this before an update shows whether the update wrote it.
constexpr int32_t UNWRITTEN = -7;

// The places of the lamps that light from a fault, in chain order; lit() lists those shown.
const std::vector<const char*> MISC1_LAMPS = {"apu_fire",        "dc_emer_bus_off", "cabin_alt",
                                              "ac_emer_bus_off", "yaw_damp_off",    "windshear_inop"};
const std::vector<const char*> MISC2_LAMPS = {"rudder_travel_unrestricted", "mach_trim_inop",    "apu_oil_press_low",
                                              "fire_detector_loop",         "speed_brake_extended", "stall_ind_failure",
                                              "gpws_fail"};

class MiscPanel : public GaugeTest {
protected:
    using GaugeTest::GaugeTest;
    void SetUp() override {
        GaugeTest::SetUp();
        run(1);  // the update before the first draw, and the first draw
    }
    std::string lit(const std::vector<const char*>& lamps) {
        std::string names;
        for (const char* place : lamps)
            if (shown(place)) names += names.empty() ? place : std::string(" ") + place;
        return names;
    }
};

// Powered, the emergency buses powered and nothing wrong; the clock stands at second 10 until a
// test moves it.
class RyxAnnMisc1 : public MiscPanel {
protected:
    RyxAnnMisc1() : MiscPanel("ryxannmisc1s") {}
    void prepare(host::Host& h) override {
        h.set_token(ELECTRICAL_SUPPLY, 28);
        h.preset("emergac", emergency_buses_);
        h.preset("emergdc", emergency_buses_);
        h.pause_clock(true);
        h.set_second(10);
    }
    std::string lit() { return MiscPanel::lit(MISC1_LAMPS); }
    int32_t emergency_buses_ = 1;
};

TEST_F(RyxAnnMisc1, BindsItsNamesInOrderAndReadsItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"test", "dim", "emergac", "emergdc", "cabinalt", "yawoff", "windshear",
                                               "caution", "fireloop", "warn"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE, ENG2_ANTI_ICE,
                                                            ELEVATOR_POWER, INDICATED_AIRSPEED, CLOCK_SECOND}));
    EXPECT_TRUE(host().module("ryxannmisc1s").rects.empty());
    EXPECT_EQ(lit(), "") << "quiet at rest, WINDSHEAR INOP idle from the start";
}

// The lamp shows the altitude as it is; the latch sets above 10000 ft and clears at 9999 ft or below.
TEST_F(RyxAnnMisc1, CabinAltitudeWarnsAbove10000AndStopsOnlyAt9999) {
    struct Step {
        int32_t cabinalt;
        const char* lamps;
        int32_t warn;  // UNWRITTEN: the update left `warn` alone
        const char* what;
    } steps[] = {
        {10000, "", UNWRITTEN, "10000 does not set"},
        {10001, "cabin_alt", 1, "10001 sets and warns"},
        {10001, "cabin_alt", UNWRITTEN, "a warning that stays does not warn again"},
        {10000, "", UNWRITTEN, "10000: lamp dark, latch kept, warning not lowered"},
        {9999, "", 0, "9999 clears and lowers the warning"},
        {9999, "", UNWRITTEN, "cleared once"},
        {INT32_MAX, "cabin_alt", 1, "the largest altitude sets"},
        {INT32_MIN, "", 0, "the smallest clears"},
    };
    for (const Step& s : steps) {
        cell("cabinalt") = s.cabinalt;
        cell("warn") = UNWRITTEN;
        cell("caution") = UNWRITTEN;
        run();
        EXPECT_EQ(lit(), s.lamps) << s.what;
        EXPECT_EQ(cell("warn"), s.warn) << s.what;
        EXPECT_EQ(cell("caution"), UNWRITTEN) << s.what;
    }
}

// With the emergency buses unpowered at the load (the cold cockpit), the first update after the
// first draw warns at once.
TEST_F(RyxAnnMisc1, EmergencyBusesAtZeroWarnAtTheFirstUpdate) {
    emergency_buses_ = 0;
    reload();
    cell("warn") = UNWRITTEN;
    run();
    EXPECT_EQ(cell("warn"), 1);
    EXPECT_EQ(lit(), "dc_emer_bus_off ac_emer_bus_off");

    struct Step {
        int32_t emergac, emergdc;
        const char* lamps;
        int32_t warn;
    } steps[] = {
        {1, 0, "dc_emer_bus_off", 0},         // AC back: its latch clears
        {1, 0, "dc_emer_bus_off", UNWRITTEN},
        {2, 2, "", UNWRITTEN},                // neither 0 nor 1: both latches kept
        {2, 1, "", 0},                        // DC back
        {0, 1, "ac_emer_bus_off", 1},
    };
    for (const Step& s : steps) {
        cell("emergac") = s.emergac;
        cell("emergdc") = s.emergdc;
        cell("warn") = UNWRITTEN;
        run();
        EXPECT_EQ(lit(), s.lamps) << "emergac " << s.emergac << ", emergdc " << s.emergdc;
        EXPECT_EQ(cell("warn"), s.warn) << "emergac " << s.emergac << ", emergdc " << s.emergdc;
    }
}

// YAW DAMP OFF raises the caution, the others the warning; APU FIRE runs last of all and has the
// last word on `warn` within an update.
TEST_F(RyxAnnMisc1, EachLatchWritesItsRequestAndApuFireWritesWarnLast) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int32_t>> before, now;
        const char* lamps;
        int32_t warn, caution;
    } cases[] = {
        {"APU FIRE", {}, {{"fireloop", 1}}, "apu_fire", 1, UNWRITTEN},
        {"YAW DAMP OFF", {}, {{"yawoff", 1}}, "yaw_damp_off", UNWRITTEN, 1},
        {"YAW DAMP OFF clears", {{"yawoff", 1}}, {{"yawoff", 0}}, "", UNWRITTEN, 0},
        {"CABIN ALT sets while APU FIRE clears", {{"fireloop", 1}}, {{"cabinalt", 10001}, {"fireloop", 0}}, "cabin_alt",
         0, UNWRITTEN},
        {"CABIN ALT clears while APU FIRE sets", {{"cabinalt", 10001}}, {{"cabinalt", 0}, {"fireloop", 1}}, "apu_fire", 1,
         UNWRITTEN},
        {"AC EMER sets while DC EMER clears", {{"emergdc", 0}}, {{"emergac", 0}, {"emergdc", 1}}, "ac_emer_bus_off", 0,
         UNWRITTEN},
    };
    for (const Case& c : cases) {
        reload();
        for (auto& [name, value] : c.before) cell(name) = value;
        run();
        for (auto& [name, value] : c.now) cell(name) = value;
        cell("warn") = cell("caution") = UNWRITTEN;
        run();
        EXPECT_EQ(lit(), c.lamps) << c.what;
        EXPECT_EQ(cell("warn"), c.warn) << c.what;
        EXPECT_EQ(cell("caution"), c.caution) << c.what;
    }
}

// WINDSHEAR INOP stays lit until the clock second equals the last target exactly, five seconds on
// from the last update with the windshear mode on.
TEST_F(RyxAnnMisc1, WindshearLampHoldsFiveSecondsOnTheExactSecond) {
    const double NOT_A_SECOND = std::numeric_limits<double>::quiet_NaN();
    struct Step {
        double second;
        int32_t windshear;
        bool lit;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"on at 57 and off at once: the target 62 wraps to 2",
         {{57, 1, true}, {58, 0, true}, {59, 0, true}, {0, 0, true}, {1, 0, true}, {2, 0, false}, {3, 0, false}}},
        {"held on from 10 to 20: re-armed each update, out at 25",
         {{10, 1, true}, {15, 1, true}, {20, 1, true}, {21, 0, true}, {24, 0, true}, {25, 0, false}}},
        {"the clock jumps past the target: lit until it shows it again a minute later",
         {{20, 1, true}, {24, 0, true}, {26, 0, true}, {59, 0, true}, {0, 0, true}, {24, 0, true}, {25, 0, false}}},
        {"a second that is not a number arms second 0",
         {{NOT_A_SECOND, 1, true}, {NOT_A_SECOND, 0, true}, {59, 0, true}, {0, 0, false}}},
        {"off all along: idle", {{10, 0, false}, {15, 2, false}}},
    };
    for (const Case& c : cases) {
        reload();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            host().set_second(s.second);
            cell("windshear") = s.windshear;
            run();
            EXPECT_EQ(shown("windshear_inop"), s.lit) << c.what << ", step " << i + 1;
        }
    }
}

// Airspeed 200 kt with nothing wrong.
class RyxAnnMisc2 : public MiscPanel {
protected:
    RyxAnnMisc2() : MiscPanel("ryxannmisc2s") {}
    void prepare(host::Host& h) override {
        h.set_token(ELECTRICAL_SUPPLY, 28);
        h.set_token(INDICATED_AIRSPEED, airspeed_);
    }
    std::string lit() { return MiscPanel::lit(MISC2_LAMPS); }
    double airspeed_ = 200;
};

TEST_F(RyxAnnMisc2, BindsItsNamesInOrderAndReadsItsTokens) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"test", "dim", "machtrim", "caution", "apuoil", "spoilerflap", "gpwsfail",
                                               "stickcancel", "fireloop"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE, ENG2_ANTI_ICE,
                                                            ELEVATOR_POWER, INDICATED_AIRSPEED}));
    EXPECT_TRUE(host().module("ryxannmisc2s").rects.empty());
    EXPECT_EQ(lit(), "");
}

// Unrestricted from below 165 kt until above 180 kt; the latch writes no cell.
TEST_F(RyxAnnMisc2, RudderTravelUnrestrictedBelow165UntilAbove180) {
    host().track_writes(true);
    struct Step {
        double airspeed;
        bool lit;
    } steps[] = {{200, false}, {165, false}, {164.9, true}, {170, true}, {180, true},
                 {180.1, false}, {170, false}, {std::nan(""), false}, {100, true}, {std::nan(""), true}};
    for (const Step& s : steps) {
        host().set_token(INDICATED_AIRSPEED, s.airspeed);
        run();
        EXPECT_EQ(shown("rudder_travel_unrestricted"), s.lit) << s.airspeed << " kt";
    }
    EXPECT_TRUE(host().module("ryxannmisc2s").cells_written.empty());

    airspeed_ = 170;
    reload();
    run(3);
    EXPECT_FALSE(shown("rudder_travel_unrestricted")) << "first seen between the two speeds: dark";
}

TEST_F(RyxAnnMisc2, EachFaultRaisesTheCautionOnceAndLowersItWhenItClears) {
    struct Fault {
        const char* cell;
        const char* lamp;
    } faults[] = {
        {"machtrim", "mach_trim_inop"},         {"apuoil", "apu_oil_press_low"},
        {"spoilerflap", "speed_brake_extended"}, {"gpwsfail", "gpws_fail"},
        {"stickcancel", "stall_ind_failure"},   {"fireloop", "fire_detector_loop"},
    };
    struct Step {
        int32_t value;
        bool lit;
        int32_t caution;
    } steps[] = {{1, true, 1}, {1, true, UNWRITTEN}, {2, false, UNWRITTEN}, {0, false, 0}, {0, false, UNWRITTEN}};
    for (const Fault& f : faults)
        for (const Step& s : steps) {
            cell(f.cell) = s.value;
            cell("caution") = UNWRITTEN;
            run();
            EXPECT_EQ(lit(), s.lit ? f.lamp : "") << f.cell << " " << s.value;
            EXPECT_EQ(cell("caution"), s.caution) << f.cell << " " << s.value;
        }
}

// The later latch in the order decides: MACH TRIM INOP runs first, FIRE DETECTOR LOOP last.
TEST_F(RyxAnnMisc2, TheLaterLatchInTheOrderHasTheLastWord) {
    struct Case {
        const char* before;
        const char* comes;
        int32_t caution;
    } cases[] = {{"fireloop", "machtrim", 0}, {"machtrim", "fireloop", 1}};
    for (const Case& c : cases) {
        reload();
        cell(c.before) = 1;
        run();
        cell(c.before) = 0;
        cell(c.comes) = 1;
        run();
        EXPECT_EQ(cell("caution"), c.caution) << c.comes << " comes as " << c.before << " clears";
    }
}

// ---- Both halves ------------------------------------------------------------------------------

// The two halves loaded together, powered, the emergency buses powered, at 200 kt.
class RyxAnnMiscField : public ::testing::Test {
protected:
    static constexpr const char* GAUGES[] = {"ryxannmisc1s", "ryxannmisc2s"};
    void SetUp() override {
        power_panel(host_, {"emergac", "emergdc"});
        host_.set_token(INDICATED_AIRSPEED, 200);
        for (const char* g : GAUGES) host_.load(panel_module(g));
        host_.run_frames(2);
    }
    void TearDown() override { EXPECT_TRUE(host_.guard_faults().empty()); }
    bool shown(const char* gauge, const char* place) {
        return !(host_.element(gauge, place).image_flags & gauge::IMAGE_HIDDEN);
    }
    // Every lamp and test-only lamp: the chain after the face.
    template <typename Check>
    void each_lamp(Check check) {
        for (const char* g : GAUGES)
            for (size_t n = 2; n <= host_.module(g).elements.size(); ++n) check(g, static_cast<int>(n));
    }
    int lamps_shown() {
        int count = 0;
        each_lamp([&](const char* g, int n) { count += !(host_.element(g, n).image_flags & gauge::IMAGE_HIDDEN); });
        return count;
    }
    host::Host host_;
};

TEST_F(RyxAnnMiscField, FireLoopLightsApuFireAsAWarningAndTheDetectorLoopAsACaution) {
    host_.cell("fireloop") = 1;
    host_.run_frame();
    EXPECT_TRUE(shown("ryxannmisc1s", "apu_fire"));
    EXPECT_TRUE(shown("ryxannmisc2s", "fire_detector_loop"));
    EXPECT_EQ(host_.cell("warn"), 1);
    EXPECT_EQ(host_.cell("caution"), 1);
    EXPECT_EQ(lamps_shown(), 2);
}

// Unpowered every lamp is dark, in the lamp test too, and the latches and the timer go on.
TEST_F(RyxAnnMiscField, TheLampTestLightsEveryLampOnlyWithPower) {
    struct Case {
        double supply;
        int32_t test;
        int lamps;
    } cases[] = {{28, 1, 12 + 11}, {28, 2, 0}, {0, 1, 0}, {std::nan(""), 1, 0}};
    for (const Case& c : cases) {
        host_.set_token(ELECTRICAL_SUPPLY, c.supply);
        host_.cell("test") = c.test;
        host_.run_frame();
        EXPECT_EQ(lamps_shown(), c.lamps) << "supply " << c.supply << ", test " << c.test;
    }

    host_.cell("test") = 0;
    host_.cell("fireloop") = 1;
    host_.cell("yawoff") = 1;
    host_.cell("windshear") = 1;
    host_.set_token(INDICATED_AIRSPEED, 100);
    host_.run_frame();
    EXPECT_EQ(lamps_shown(), 0);
    EXPECT_EQ(host_.cell("warn"), 1);
    EXPECT_EQ(host_.cell("caution"), 1);
    host_.cell("windshear") = 0;
    host_.set_token(ELECTRICAL_SUPPLY, 28);
    host_.run_frame();
    const std::pair<const char*, const char*> lamps[] = {
        {"ryxannmisc1s", "apu_fire"},           {"ryxannmisc1s", "yaw_damp_off"},
        {"ryxannmisc1s", "windshear_inop"},     {"ryxannmisc2s", "fire_detector_loop"},
        {"ryxannmisc2s", "rudder_travel_unrestricted"},
    };
    for (auto [g, place] : lamps) EXPECT_TRUE(shown(g, place)) << g << " " << place << " back with the power";
}

// Every lamp, bright always, shows picture 0 while `dim` is 0 and the dim picture 1 for any other value.
TEST_F(RyxAnnMiscField, DimPicturesOnEveryLamp) {
    host_.cell("test") = 1;
    struct Case {
        int32_t dim;
        double picture;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}, {0, 0}};
    for (const Case& c : cases) {
        host_.cell("dim") = c.dim;
        host_.run_frame();
        each_lamp([&](const char* g, int n) {
            EXPECT_EQ(host_.element(g, n).sources[0].value, c.picture) << g << " element " << n << ", dim " << c.dim;
            EXPECT_TRUE(host_.element(g, n).image_flags & gauge::IMAGE_BRIGHT) << g << " element " << n;
        });
    }
    each_lamp([&](const char* g, int n) { EXPECT_EQ(host_.module(g).icon_index_faults[n - 1], 0) << g << " " << n; });
}

}  // namespace
