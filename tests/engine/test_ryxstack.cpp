// The engine oil panel and the two small gauge stacks, one source in three variants: each
// needle's bus gate and rest value, the limits and the oil panel's temperature conversion, the
// oil quantity animation, N2 with its units pointer, and the backlighting.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

namespace rightsteam {
enum { FACE = 1, OVERLAY, OIL_PRESS_1, COVER_1, OIL_PRESS_2, COVER_2, OIL_TEMP_1, OIL_TEMP_2, OIL_QTY_1, OIL_QTY_2 };
}
namespace rightstack {
enum { FACE = 1, OVERLAY, OIL_PRESS_2, N2, N2_UNITS, N2_COVER, FLAP_R, FLAP_L, FUEL_TEMP_L, FUEL_TEMP_R, FUEL_COVER };
}
namespace leftstack {
enum { FACE = 1, OVERLAY, OIL_PRESS_1, N2, N2_UNITS, COVER };
}

const char* const BUSES[] = {"ldcbus", "emergdc", "rdcbus", "lbus", "rbus"};

// One variant loaded in a host of its own, lit, every bus off, past its first draw.
struct Stack {
    explicit Stack(std::string gauge) : name(std::move(gauge)) {
        h.load(panel_module(name));
        power_panel(h, {"centerlights"});
        h.run_frames(1);
    }
    ~Stack() { EXPECT_TRUE(h.guard_faults().empty()); }
    double needle(int n) { return h.element(name, n).sources[0].value; }
    gauge::Element& element(int n) { return h.element(name, n); }
    void only(const char* bus, int32_t value = 1) {
        for (const char* b : BUSES) h.cell(b) = 0;
        if (bus) h.cell(bus) = value;
    }

    host::Host h;
    std::string name;
};

TEST(Stacks, BindAndLookUpAsEachVariantSays) {
    struct Case {
        const char* gauge;
        std::vector<std::string> names;
        std::set<int32_t> tokens;  // looked up, with those of the needles' own records
    } cases[] = {
        {"ryxrightsteam",
         {"ldcbus", "emergdc", "rdcbus", "centerlights"},
         {simvar::ENG1_OIL_PRESSURE, simvar::ENG1_N2, simvar::ENG2_OIL_PRESSURE, simvar::ENG1_OIL_TEMPERATURE_RANKINE,
          simvar::ENG2_OIL_TEMPERATURE_RANKINE, simvar::UNKNOWN_896, simvar::ELECTRICAL_SUPPLY}},
        {"ryxrightstack",
         {"ldcbus", "emergdc", "lbus", "rbus", "rdcbus", "centerlights", "lfueltemp", "rfueltemp"},
         {simvar::ENG1_OIL_PRESSURE, simvar::ENG1_N2, simvar::ENG2_OIL_PRESSURE, simvar::FLAPS_RIGHT_ANGLE,
          simvar::FLAPS_LEFT_ANGLE, simvar::OUTSIDE_AIR_TEMPERATURE, simvar::ELECTRICAL_SUPPLY, simvar::ENG2_N2}},
        {"ryxleftstack",
         {"ldcbus", "emergdc", "centerlights"},
         {simvar::ENG1_OIL_PRESSURE, simvar::ENG1_N2, simvar::ELECTRICAL_SUPPLY}},
    };
    for (const Case& c : cases) {
        Stack s(c.gauge);
        std::vector<std::string> names;
        for (auto& call : s.h.bind_calls()) names.push_back(call.name);
        EXPECT_EQ(names, c.names) << c.gauge;
        EXPECT_EQ(s.h.tokens_looked_up(), c.tokens) << c.gauge;
        EXPECT_TRUE(s.h.module(c.gauge).rects.empty()) << c.gauge;
    }
}

// Each needle shows its live value only while one of its buses is exactly 1, else its rest value.
TEST(Stacks, EachNeedleHasItsBusGateAndRestValue) {
    struct Case {
        const char* gauge;
        int needle;
        std::set<std::string> powered_by;
        int32_t token;            // the needle's input: a token, or
        const char* input_cell;   // a shared variable
        double input;
        double live, rest;
    } cases[] = {
        {"ryxrightsteam", rightsteam::OIL_PRESS_1, {"emergdc", "ldcbus"}, simvar::ENG1_OIL_PRESSURE, nullptr, 60 * 75,
         60, 0},
        {"ryxrightsteam", rightsteam::OIL_PRESS_2, {"rdcbus"}, simvar::ENG2_OIL_PRESSURE, nullptr, 60 * 76, 60, 0},
        {"ryxrightsteam", rightsteam::OIL_TEMP_1, {"ldcbus", "emergdc"}, simvar::ENG1_OIL_TEMPERATURE_RANKINE, nullptr,
         671.67, 100, 20},
        {"ryxrightsteam", rightsteam::OIL_TEMP_2, {"rdcbus"}, simvar::ENG2_OIL_TEMPERATURE_RANKINE, nullptr, 671.67,
         100, 20},
        {"ryxrightstack", rightstack::OIL_PRESS_2, {"emergdc", "ldcbus"}, simvar::ENG2_OIL_PRESSURE, nullptr, 60 * 76,
         60, 0},
        {"ryxrightstack", rightstack::FLAP_R, {"rbus"}, simvar::FLAPS_RIGHT_ANGLE, nullptr, 20, 20, 0},
        {"ryxrightstack", rightstack::FLAP_L, {"lbus"}, simvar::FLAPS_LEFT_ANGLE, nullptr, 15, 15, 0},
        {"ryxrightstack", rightstack::FUEL_TEMP_L, {"ldcbus"}, 0, "lfueltemp", 25, 25, -40},
        {"ryxrightstack", rightstack::FUEL_TEMP_R, {"rdcbus"}, 0, "rfueltemp", -10, -10, -40},
        {"ryxleftstack", leftstack::OIL_PRESS_1, {"ldcbus", "emergdc"}, simvar::ENG1_OIL_PRESSURE, nullptr, 60 * 75,
         60, 0},
    };
    for (const Case& c : cases) {
        Stack s(c.gauge);
        if (c.token) s.h.set_token(c.token, c.input);
        if (c.input_cell) s.h.cell(c.input_cell) = static_cast<int32_t>(c.input);
        s.only(nullptr);
        s.h.run_frames(1);
        EXPECT_NEAR(s.needle(c.needle), c.rest, 1e-9) << c.gauge << " needle " << c.needle << ", no bus";
        for (const char* bus : BUSES) {
            s.only(bus);
            s.h.run_frames(1);
            double expected = c.powered_by.count(bus) ? c.live : c.rest;
            EXPECT_NEAR(s.needle(c.needle), expected, 1e-9) << c.gauge << " needle " << c.needle << ", " << bus;
            s.only(bus, 2);
            s.h.run_frames(1);
            EXPECT_NEAR(s.needle(c.needle), c.rest, 1e-9) << c.gauge << " needle " << c.needle << ", " << bus << " at 2";
        }
    }
}

TEST(Stacks, OilPressureReadsAtMost130) {
    struct Case {
        const char* gauge;
        int needle;
        int32_t token;
        double divisor;
    } cases[] = {
        {"ryxrightsteam", rightsteam::OIL_PRESS_1, simvar::ENG1_OIL_PRESSURE, 75},
        {"ryxrightsteam", rightsteam::OIL_PRESS_2, simvar::ENG2_OIL_PRESSURE, 76},
        {"ryxrightstack", rightstack::OIL_PRESS_2, simvar::ENG2_OIL_PRESSURE, 76},
        {"ryxleftstack", leftstack::OIL_PRESS_1, simvar::ENG1_OIL_PRESSURE, 75},
    };
    for (const Case& c : cases) {
        Stack s(c.gauge);
        s.h.cell("ldcbus") = 1;
        s.h.cell("rdcbus") = 1;
        for (double psi : {129.5, 130.0, 140.0}) {
            s.h.set_token(c.token, psi * c.divisor);
            s.h.run_frames(1);
            EXPECT_NEAR(s.needle(c.needle), psi > 130 ? 130 : psi, 1e-9) << c.gauge << " " << psi;
        }
    }
}

// The oil panel converts Rankine as (R - 459.67 - 32) x 5/9 and holds the needles between 20 and
// each engine's maximum (110 and 115).
TEST(Stacks, OilPanelTemperatureConversionAndLimits) {
    struct Case {
        double rankine;
        double eng1, eng2;
    } cases[] = {
        {650, 87.961111111111, 87.961111111111},  // the secondary display shows 88.3 and 89.3
        {671.67, 100, 100},
        {716.67, 110, 115},                       // 125 degrees
        {698.67, 110, 115},                       // 115 degrees
        {689.67, 110, 110},                       // 110 degrees
        {529.67, 21.111111111111, 21.111111111111},
        {500.67, 20, 20},                         // 5 degrees
        {0, 20, 20},
    };
    Stack s("ryxrightsteam");
    s.h.cell("ldcbus") = 1;
    s.h.cell("rdcbus") = 1;
    for (const Case& c : cases) {
        s.h.set_token(simvar::ENG1_OIL_TEMPERATURE_RANKINE, c.rankine);
        s.h.set_token(simvar::ENG2_OIL_TEMPERATURE_RANKINE, c.rankine);
        s.h.run_frames(1);
        EXPECT_NEAR(s.needle(rightsteam::OIL_TEMP_1), c.eng1, 1e-9) << c.rankine;
        EXPECT_NEAR(s.needle(rightsteam::OIL_TEMP_2), c.eng2, 1e-9) << c.rankine;
    }
}

// One quart per update up to each engine's fixed quantity while the bus is 1, held at any other
// value but 0, down to 0 one per update at 0. The emergency bus does not feed it.
TEST(Stacks, OilQuantityNeedlesWindUpAndDown) {
    Stack s("ryxrightsteam");
    s.h.cell("ldcbus") = 1;
    s.h.cell("rdcbus") = 1;
    for (int update = 1; update <= 18; ++update) {
        s.h.run_frames(1);
        EXPECT_DOUBLE_EQ(s.needle(rightsteam::OIL_QTY_1), std::min(update, 15)) << update;
        EXPECT_DOUBLE_EQ(s.needle(rightsteam::OIL_QTY_2), std::min(update, 12)) << update;
    }
    s.h.cell("ldcbus") = 2;
    s.h.cell("rdcbus") = -1;
    s.h.run_frames(5);
    EXPECT_DOUBLE_EQ(s.needle(rightsteam::OIL_QTY_1), 15);
    EXPECT_DOUBLE_EQ(s.needle(rightsteam::OIL_QTY_2), 12);
    s.h.cell("ldcbus") = 0;
    s.h.cell("emergdc") = 1;
    s.h.cell("rdcbus") = 0;
    for (int update = 1; update <= 16; ++update) {
        s.h.run_frames(1);
        EXPECT_DOUBLE_EQ(s.needle(rightsteam::OIL_QTY_1), std::max(15 - update, 0)) << update;
        EXPECT_DOUBLE_EQ(s.needle(rightsteam::OIL_QTY_2), std::max(12 - update, 0)) << update;
    }
}

// N2 is the token times the 32-bit float 0.97, on no bus; the units pointer shows the figure's
// last digit and runs past its table's end at 5, which the host draws.
TEST(Stacks, N2NeedlesAndUnitsPointers) {
    const double factor = static_cast<double>(0.97f);
    struct Case {
        const char* gauge;
        int n2, units;
        int32_t token, other_token;
    } cases[] = {
        {"ryxleftstack", leftstack::N2, leftstack::N2_UNITS, simvar::ENG1_N2, simvar::ENG2_N2},
        {"ryxrightstack", rightstack::N2, rightstack::N2_UNITS, simvar::ENG2_N2, simvar::ENG1_N2},
    };
    for (const Case& c : cases) {
        Stack s(c.gauge);
        s.h.set_token(c.other_token, 80);
        for (double percent : {0.0, 55.0, 100.0}) {
            s.h.set_token(c.token, percent);
            s.h.run_frames(1);
            EXPECT_NEAR(s.needle(c.n2), percent * factor, 1e-9) << c.gauge << " " << percent;
            EXPECT_NEAR(s.needle(c.units), std::fmod(percent * factor, 10), 1e-9) << c.gauge << " " << percent;
        }
        EXPECT_NEAR(s.needle(c.units), 7.0, 1e-5) << "97 percent: the pointer at 7";
    }
}

TEST(Stacks, FlapNeedlesFollowTheirOwnWing) {
    Stack s("ryxrightstack");
    s.h.cell("lbus") = 1;
    s.h.cell("rbus") = 1;
    s.h.set_token(simvar::FLAPS_LEFT_ANGLE, 20);
    s.h.set_token(simvar::FLAPS_RIGHT_ANGLE, 0);
    s.h.run_frames(1);
    EXPECT_DOUBLE_EQ(s.needle(rightstack::FLAP_L), 20);
    EXPECT_DOUBLE_EQ(s.needle(rightstack::FLAP_R), 0);
}

// The overlay and every needle are bright only while lit; the overlay loses bit 31 at every
// update; nothing is ever hidden.
TEST(Stacks, BacklightingNeverHides) {
    struct Lighting {
        double supply;
        int32_t lights;
        bool lit;
    } lightings[] = {{28, 1, true}, {0, 1, false}, {28, 2, false}, {28, 1, true}};
    for (const char* gauge : {"ryxrightsteam", "ryxrightstack", "ryxleftstack"}) {
        Stack s(gauge);
        int count = static_cast<int>(s.h.module(gauge).elements.size());
        for (const Lighting& l : lightings) {
            s.h.set_token(simvar::ELECTRICAL_SUPPLY, l.supply);
            s.h.cell("centerlights") = l.lights;
            s.element(2).image_flags |= gauge::IMAGE_HIGH_BIT;
            s.h.run_frames(1);
            EXPECT_EQ(s.element(2).image_flags & gauge::IMAGE_HIGH_BIT, 0u) << gauge;
            EXPECT_EQ((s.element(2).image_flags & gauge::IMAGE_BRIGHT) != 0, l.lit) << gauge << " overlay";
            for (int n = 1; n <= count; ++n) {
                gauge::Element& e = s.element(n);
                EXPECT_EQ(e.image_flags & gauge::IMAGE_HIDDEN, 0u) << gauge << " element " << n;
                if (e.kind == gauge::ElementKind::Needle)
                    EXPECT_EQ((e.image_flags & gauge::IMAGE_BRIGHT) != 0, l.lit) << gauge << " needle " << n;
            }
        }
    }
}

}  // namespace
