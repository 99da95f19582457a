// The standby attitude indicator: the cold-start cage, the fast erection and its exact-tick end,
// drift and levelling, the OFF flag, the cage and symbol knob, the lower bezel plate, both light
// switches and unbounded attitudes.
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bitmap.h"
#include "draw.h"
#include "support.h"

namespace {

enum Element {
    FACE = 1,
    SPHERE,
    BANK_POINTER,
    BEZEL,
    AIRCRAFT_SYMBOL,
    OFF_FLAG,
    CAGE_KNOB,
    KNOB_INDEX_CAGED,
    KNOB_INDEX_UNCAGED,
    LOWER_BEZEL,
    FLAG_PIVOT_COVER
};
enum Rect { KNOB_RIGHT = 1, KNOB_CENTRE, KNOB_LEFT };
enum SphereSource { ACROSS = 1, PITCH, BANK };
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Powered and lit; engines stopped (a cold start, caged) unless a test says otherwise; 5 degrees
// nose-up and 200 degrees of bank (-160), one tick per frame from tick 1000.
class StbyAdiTest : public GaugeTest {
protected:
    explicit StbyAdiTest(std::string gauge = "ryxstbyadicombo") : GaugeTest(std::move(gauge)) {}
    void prepare(host::Host& h) override {
        power_panel(h, {"emergac", "leftlights"});
        h.set_token(simvar::PITCH_ATTITUDE, -5);
        h.set_token(simvar::BANK_ATTITUDE, 200);
        h.set_token(simvar::ENG1_N2, n2);
        h.set_token(simvar::ENG2_N2, n2);
        h.set_tick(1000);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    // The gyro's bank and pitch, as the sphere shows them while it is not locked.
    double gyro_bank() { return value(BANK_POINTER); }
    double sphere(SphereSource s) { return value(SPHERE, s); }
    bool caged() { return value(CAGE_KNOB) == 1; }
    // Uncaged from the cold start, with the gyro level: the erection starts with the next update.
    void uncage() {
        run(30);
        ASSERT_TRUE(caged());
        ASSERT_EQ(gyro_bank(), 0);
        click(KNOB_CENTRE);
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
    double n2 = 0;
};
using RyxStbyAdi = StbyAdiTest;

TEST_F(RyxStbyAdi, BindsItsNamesAndLooksUpItsTokensInOrder) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"emergac", "leftlights"}));
    expect_click_map({{KNOB_RIGHT, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE},
                      {KNOB_CENTRE, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {KNOB_LEFT, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE}});
}

TEST_F(RyxStbyAdi, StartsCagedOnlyWhenBothEnginesAreBelow20PercentN2) {
    struct Case {
        double eng1, eng2;
        bool caged;
        const char* label;
    } cases[] = {
        {0, 0, true, "cold start"},
        {19.9, 19.9, true, "both just below"},
        {20, 0, false, "engine 1 at 20"},
        {0, 20, false, "engine 2 at 20"},
        {NaN, NaN, false, "NaN is not below 20"},
    };
    for (const Case& c : cases) {
        load_fresh(gauge_, [&](host::Host& h) {
            prepare(h);
            h.set_token(simvar::ENG1_N2, c.eng1);
            h.set_token(simvar::ENG2_N2, c.eng2);
        });
        run(6);
        EXPECT_EQ(caged(), c.caged) << c.label;
        EXPECT_EQ(shown(KNOB_INDEX_CAGED), c.caged) << c.label;
        EXPECT_EQ(shown(KNOB_INDEX_UNCAGED), !c.caged) << c.label;
        EXPECT_EQ(value(OFF_FLAG), c.caged ? 20 : 0) << c.label;
        // Uncaged and powered, the gyro locks at once: the sphere shows the aircraft's attitude.
        EXPECT_EQ(sphere(BANK), c.caged ? 0 : 200) << c.label;
        EXPECT_EQ(sphere(PITCH), c.caged ? 0 : 5) << c.label;
    }
}

TEST_F(RyxStbyAdi, UncagingErectsADegreePerUpdateFor90TicksThenLocks) {
    uncage();
    const double deadline = host().tick() - 1 + 90;  // the last update's tick, plus 90
    struct Step {
        int frames;
        double gyro, sphere_bank, sphere_pitch;
        const char* label;
    } steps[] = {
        {1, -1, -1, 1, "the first step toward -160 and 5 nose-up"},
        {9, -10, -10, 5, "one degree per update"},
        {79, -89, -89, 5, "the last erecting update"},
        {1, -160, 200, 5, "at the deadline tick: locked, the sphere on the aircraft"},
        {10, -160, 200, 5, "stays locked"},
    };
    for (const Step& s : steps) {
        run(s.frames);
        EXPECT_EQ(gyro_bank(), s.gyro) << s.label;
        EXPECT_EQ(sphere(BANK), s.sphere_bank) << s.label;
        EXPECT_EQ(sphere(PITCH), s.sphere_pitch) << s.label;
    }
    EXPECT_EQ(host().tick(), deadline + 11);
}

// Kept as it is: the erection ends only on the deadline tick itself; a tick skipped over it leaves
// the gyro erecting for good (a degree per update, never locked), and no power loss restarts it
// until the knob cages and uncages.
TEST_F(RyxStbyAdi, ErectionNeverEndsWhenItsDeadlineTickIsSkipped) {
    uncage();
    run(10);
    host().skip_ticks(100);
    run(300);
    EXPECT_EQ(gyro_bank(), -160);
    host().set_token(simvar::BANK_ATTITUDE, 210);
    run(1);
    EXPECT_EQ(sphere(BANK), -160) << "still erecting: the sphere shows the gyro, not the aircraft";
    run(1);
    EXPECT_EQ(sphere(BANK), -159);
    cell("emergac") = 0;
    run(1);
    cell("emergac") = 1;
    run(200);
    // The drifted hundredths stay: whole-degree steps settle a fraction off the target.
    EXPECT_NEAR(sphere(BANK), -150.98, 1e-4) << "stepping still, not locked";
    click(KNOB_CENTRE);
    click(KNOB_CENTRE);
    run(90);
    EXPECT_EQ(sphere(BANK), 210) << "a new erection ends and locks";
}

TEST_F(RyxStbyAdi, PowerLostForOneUpdateErectsFor90TicksAfterItReturns) {
    uncage();
    run(100);
    ASSERT_EQ(sphere(BANK), 200);
    cell("emergac") = 0;
    run(1);
    EXPECT_EQ(value(OFF_FLAG), 4);
    cell("emergac") = 1;
    host().set_token(simvar::BANK_ATTITUDE, 190);
    run(1);  // the erection starts
    struct Step {
        int frames;
        double sphere_bank;
        const char* label;
    } steps[] = {
        {1, -160.98, "toward -170 a degree per update, from the drifted gyro"},
        {88, -170.98, "the last erecting update: whole-degree steps settle a fraction off"},
        {1, 190, "locked at the deadline"},
    };
    for (const Step& s : steps) {
        run(s.frames);
        EXPECT_NEAR(sphere(BANK), s.sphere_bank, 1e-4) << s.label;
    }
    EXPECT_EQ(value(OFF_FLAG), 0);
}

TEST_F(RyxStbyAdi, UnpoweredGyroDriftsNoseUpAndIntoBankAndStops) {
    host().set_token(simvar::PITCH_ATTITUDE, -14);
    host().set_token(simvar::BANK_ATTITUDE, 99);
    uncage();
    run(200);
    ASSERT_EQ(gyro_bank(), 99);
    cell("emergac") = 0;
    run(1);
    EXPECT_NEAR(gyro_bank(), 99.02, 1e-4);
    EXPECT_NEAR(sphere(PITCH), 14.01, 1e-4) << "unpowered: the sphere shows the gyro";
    run(400);
    EXPECT_GE(gyro_bank(), 100);
    EXPECT_LT(gyro_bank(), 100.02);
    EXPECT_GE(sphere(PITCH), 15);
    EXPECT_LT(sphere(PITCH), 15.01);
    EXPECT_EQ(value(OFF_FLAG), 20);
}

TEST_F(RyxStbyAdi, CagingLevelsTheGyroAndSwingsTheFlagIn) {
    host().set_token(simvar::PITCH_ATTITUDE, 1);  // one degree nose-down
    host().set_token(simvar::BANK_ATTITUDE, 10);
    uncage();
    run(100);
    click(KNOB_CENTRE);
    struct Step {
        int frames;
        double bank, pitch, flag;
    } steps[] = {
        {1, 9, -0.75, 4}, {1, 8, -0.5, 8}, {2, 6, 0, 16}, {1, 5, 0, 20}, {10, 0, 0, 20},
    };
    for (const Step& s : steps) {
        run(s.frames);
        EXPECT_EQ(sphere(BANK), s.bank) << "caged frames";
        EXPECT_EQ(sphere(PITCH), s.pitch);
        EXPECT_EQ(value(OFF_FLAG), s.flag);
    }
    EXPECT_TRUE(caged());
}

TEST_F(RyxStbyAdi, SymbolKnobStopsAtFiveClicksEitherWayAndItsIndexWraps) {
    struct Turn {
        Rect side;
        int clicks;
        double offset, picture;
    } turns[] = {
        {KNOB_RIGHT, 6, 5, 5},   // the sixth click does nothing
        {KNOB_LEFT, 7, -2, 8},   // 5, 4, 3, 2, 1, 0, 9, 8 ... the index passes 0 to 9
        {KNOB_LEFT, 4, -5, 5},
        {KNOB_RIGHT, 10, 5, 5},  // 5 .. 9, then 10 wraps to 0
    };
    for (const Turn& t : turns) {
        for (int i = 0; i < t.clicks; ++i) click(t.side);
        run(1);
        EXPECT_EQ(value(AIRCRAFT_SYMBOL, 2), t.offset);
        EXPECT_EQ(value(KNOB_INDEX_CAGED), t.picture);
        EXPECT_EQ(value(KNOB_INDEX_UNCAGED), t.picture);
    }
    EXPECT_EQ(element(AIRCRAFT_SYMBOL).scale_y, -3) << "three pixels up per click";
}

// The plate stays shown at every light, as the bezel does, and is bright only while lit: with the
// lights off the bezel stays whole, and once dark it brightens again when lit.
TEST_F(RyxStbyAdi, LowerBezelPlateStaysShownAndBrightensWhileLit) {
    struct Step {
        int32_t lights;
        bool shown, bright;
    } steps[] = {{1, true, true}, {0, true, false}, {1, true, true}, {2, true, false}, {1, true, true}};
    for (const Step& s : steps) {
        cell("leftlights") = s.lights;
        run(1);
        EXPECT_EQ(shown(LOWER_BEZEL), s.shown) << "lights " << s.lights;
        EXPECT_EQ(bright(LOWER_BEZEL), s.bright) << "lights " << s.lights;
    }
}

// The bezel lies around the sphere's window and paints nothing inside it: the wings-level index is
// on the bezel at the top of the bank scale, so no fixed mark stands in the sky to be read as a
// sky pointer.
TEST_F(RyxStbyAdi, TheBezelPaintsNothingInTheSky) {
    const gauge::Element& bezel = element(BEZEL);
    const gauge::Element& sphere = element(SPHERE);
    host::Bitmap b;
    ASSERT_TRUE(host::read_bmp(host::bitmap_directory(host().module(gauge_)) + "/" +
                                   std::to_string(bezel.resource_id) + ".bmp",
                               b));
    int index = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            double r = std::hypot(x + bezel.position.x - sphere.position.x, y + bezel.position.y - sphere.position.y);
            if (r < 76) ASSERT_EQ(b.at(x, y), 0u) << "the bezel paints (" << x << ", " << y << "), in the window";
            bool above = x + bezel.position.x == sphere.position.x && y + bezel.position.y < sphere.position.y;
            index += above && r < 92 && (b.at(x, y) & 0xFF) > 200;
        }
    EXPECT_GT(index, 8) << "a white index on the bezel straight above the centre";
}

TEST_F(RyxStbyAdi, EachModuleIsLitByItsOwnLightSwitch) {
    struct Case {
        const char* gauge;
        const char* own;
        const char* other;
    } cases[] = {
        {"ryxstbyadicombo", "leftlights", "centerlights"},
        {"ryxstbyadinovc", "centerlights", "leftlights"},
    };
    for (const Case& c : cases) {
        load_fresh(c.gauge, [&](host::Host& h) {
            h.set_token(simvar::ELECTRICAL_SUPPLY, 28);
            h.preset("emergac", 1);
        });
        std::vector<std::string> names;
        for (auto& call : host().bind_calls()) names.push_back(call.name);
        EXPECT_EQ(names, (std::vector<std::string>{"emergac", c.own})) << c.gauge;
        cell(c.other) = 1;
        run(2);
        for (int e : {SPHERE, BANK_POINTER, BEZEL, AIRCRAFT_SYMBOL, OFF_FLAG})
            EXPECT_FALSE(bright(e)) << c.gauge << " lit by " << c.other << ", element " << e;
        cell(c.own) = 1;
        run(1);
        for (int e : {SPHERE, BANK_POINTER, BEZEL, AIRCRAFT_SYMBOL, OFF_FLAG})
            EXPECT_TRUE(bright(e)) << c.gauge << " lit by " << c.own << ", element " << e;
        EXPECT_TRUE(shown(LOWER_BEZEL)) << c.gauge;
        host().set_token(simvar::ELECTRICAL_SUPPLY, 0);
        run(1);
        EXPECT_FALSE(bright(SPHERE)) << c.gauge << " without the electrical supply";
    }
}

TEST_F(RyxStbyAdi, UnboundedAttitudesGiveSaturatedTargets) {
    struct Case {
        double pitch_token, bank_token;
        double gyro_pitch, gyro_bank;
    } cases[] = {
        {NaN, NaN, 0, 0},
        {-INF, INF, static_cast<float>(INT_MAX), static_cast<float>(INT_MAX)},
        {1e300, -1e300, static_cast<float>(INT_MIN), static_cast<float>(INT_MIN)},
        {-2.9, 359.9, 2, -0.0},  // truncated toward zero
    };
    n2 = 50;  // uncaged and locked from the start
    for (const Case& c : cases) {
        reload();
        host().set_token(simvar::PITCH_ATTITUDE, c.pitch_token);
        host().set_token(simvar::BANK_ATTITUDE, c.bank_token);
        run(2);
        EXPECT_EQ(gyro_bank(), c.gyro_bank) << c.bank_token;
        cell("emergac") = 0;  // the sphere shows the gyro, once drifted
        run(1);
        EXPECT_NEAR(sphere(PITCH), c.gyro_pitch, std::fabs(c.gyro_pitch) * 1e-6 + 0.02) << c.pitch_token;
    }
}

}  // namespace
