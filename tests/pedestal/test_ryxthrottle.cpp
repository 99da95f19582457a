// The pitch-trim panel: the wheel halves and their held repeats, the wheel's rest timer with its
// exact-equality rule, the LONG TRIM readout as a 32-bit float, the fixed take-off band, the chain
// and the click map of a panel that binds nothing and is never lit.
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "support.h"

namespace {

enum Element { FACE = 1, TAKEOFF_MARKER, TRIM_WHEEL, LONG_TRIM };
enum Rect { NOSE_DOWN = 1, NOSE_UP };
constexpr uint32_t TRIM_NOSE_DOWN = 0x10047, TRIM_NOSE_UP = 0x1004F;
constexpr double AT_REST = 1, TURNED = 0;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Past the first draw (the elements drawn once with its values), the last tick taken 100, the trim at 7.
class RyxThrottle : public GaugeTest {
protected:
    RyxThrottle() : GaugeTest("ryxthrottle") {}
    void SetUp() override {
        GaugeTest::SetUp();
        host().set_token(simvar::PITCH_TRIM, 7);
        host().set_tick(99);
        run(2);
        host().clear_key_events();
    }
    double wheel() { return value(TRIM_WHEEL, 2); }
    int events(uint32_t id) {
        int n = 0;
        for (const host::KeyEvent& k : host().key_events()) n += k.id == id ? 1 : 0;
        return n;
    }
};

TEST_F(RyxThrottle, BindsNothingAndReadsTheTickAndTheTrim) {
    EXPECT_TRUE(host().bind_calls().empty());
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::TICK, simvar::PITCH_TRIM}));
    EXPECT_EQ(element(LONG_TRIM).sources[0].token, simvar::PITCH_TRIM);
    for (int e : {TAKEOFF_MARKER, TRIM_WHEEL})
        for (int s : {0, 1}) EXPECT_EQ(element(e).sources[s].token, 0) << "element " << e << " source " << s;
}

TEST_F(RyxThrottle, ChainAndClickMap) {
    EXPECT_EQ(host().module("ryxthrottle").elements.size(), 4u);
    EXPECT_EQ(element(FACE).kind, gauge::ElementKind::StaticImage);
    EXPECT_EQ(element(TAKEOFF_MARKER).kind, gauge::ElementKind::Slider);
    EXPECT_EQ(element(TAKEOFF_MARKER).scale_x, 0.0);
    EXPECT_EQ(element(TAKEOFF_MARKER).scale_y, 0.0);
    EXPECT_EQ(element(TRIM_WHEEL).kind, gauge::ElementKind::Slider);
    EXPECT_EQ(element(TRIM_WHEEL).scale_x, 0.0);
    EXPECT_EQ(element(TRIM_WHEEL).scale_y, 13.5);
    const gauge::Element& readout = element(LONG_TRIM);
    EXPECT_EQ(readout.kind, gauge::ElementKind::String);
    EXPECT_STREQ(readout.font, "Courier New");
    EXPECT_EQ(readout.font_weight, 100);
    EXPECT_EQ(readout.text_colour, gauge::rgb(255, 255, 255));
    EXPECT_EQ(number("takeoff_marker"), TAKEOFF_MARKER);
    EXPECT_EQ(number("trim_wheel"), TRIM_WHEEL);
    EXPECT_EQ(number("long_trim_readout"), LONG_TRIM);
    expect_click_map({{NOSE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
                      {NOSE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT}});
    // The upper half trims nose down.
    EXPECT_LT(host().rect("ryxthrottle", NOSE_DOWN).y, host().rect("ryxthrottle", NOSE_UP).y);
}

TEST_F(RyxThrottle, EachHalfSendsItsOwnEventWithValue0AndNoSound) {
    struct Case {
        int rect;
        uint32_t sent, never;
        const char* readout;
    } cases[] = {
        {NOSE_DOWN, TRIM_NOSE_DOWN, TRIM_NOSE_UP, "6.90"},
        {NOSE_UP, TRIM_NOSE_UP, TRIM_NOSE_DOWN, "7.10"},
    };
    for (const Case& c : cases) {
        reload();
        host().set_token(simvar::PITCH_TRIM, 7);
        run(1);
        click(c.rect);
        ASSERT_EQ(host().key_events().size(), 1u) << "rect " << c.rect;
        EXPECT_EQ(host().key_events()[0].id, c.sent) << "rect " << c.rect;
        EXPECT_EQ(host().key_events()[0].value, 0u) << "rect " << c.rect;
        run(1);
        EXPECT_EQ(text(LONG_TRIM), c.readout) << "the readout follows the simulator's answer, rect " << c.rect;
        EXPECT_EQ(events(c.never), 0) << "rect " << c.rect;
    }
    EXPECT_TRUE(host().sound().requests.empty());
}

TEST_F(RyxThrottle, HoldingAHalfRepeatsItsEventOncePerCallback) {
    for (int rect : {NOSE_DOWN, NOSE_UP}) {
        host().clear_key_events();
        host().hold("ryxthrottle", rect);
        run(10);
        host().release("ryxthrottle", rect);
        run(5);
        uint32_t sent = rect == NOSE_DOWN ? TRIM_NOSE_DOWN : TRIM_NOSE_UP;
        uint32_t other = rect == NOSE_DOWN ? TRIM_NOSE_UP : TRIM_NOSE_DOWN;
        EXPECT_EQ(events(sent), 11) << "the press and one per frame held, rect " << rect;
        EXPECT_EQ(events(other), 0) << "rect " << rect;
    }
    EXPECT_EQ(text(LONG_TRIM), "7.00") << "eleven steps down and eleven up";
}

// Each trim command moves the ribs half a rib (the offset alternates); the wheel comes to rest at 1
// when the tick equals the deadline trunc(tick + 18) of the last command, and only then.
TEST_F(RyxThrottle, WheelRestsExactly18TicksAfterTheLastCommand) {
    EXPECT_EQ(wheel(), AT_REST) << "from the first draw";
    constexpr int64_t KEEP = 0;
    struct Case {
        const char* what;
        double tick_at_click;
        int clicks;
        int64_t then_tick;  // where the clock goes on from after the clicks, or KEEP
        int frames;
        double wheel;
    } cases[] = {
        {"one command turns the ribs", 100, 1, KEEP, 1, TURNED},
        {"still turned on the 17th tick after", 100, 1, KEEP, 17, TURNED},
        {"at rest on the 18th", 100, 1, KEEP, 18, AT_REST},
        {"a second command puts the ribs back", 100, 2, KEEP, 1, AT_REST},
        {"three commands: still turned 17 ticks on", 100, 3, KEEP, 17, TURNED},
        {"three commands: at rest on the 18th", 100, 3, KEEP, 18, AT_REST},
        {"a fractional tick is truncated and never equalled", 10.5, 1, KEEP, 60, TURNED},
        {"a deadline of 0 never expires, also at tick 0", -18, 1, KEEP, 60, TURNED},
        {"a command at a NaN tick arms deadline 0", NaN, 1, -5, 60, TURNED},
        {"a command at an infinite tick waits for the highest integer tick", INF, 1, 2147483647 - 29, 30, AT_REST},
        {"... and not a tick sooner", INF, 1, 2147483647 - 29, 29, TURNED},
    };
    for (const Case& c : cases) {
        reload();
        host().set_token(simvar::TICK, c.tick_at_click);
        run(1);  // the gauge takes this tick; the clock then moves on
        for (int i = 0; i < c.clicks; ++i) click(NOSE_UP);
        if (c.then_tick != KEEP) host().set_tick(c.then_tick);
        run(c.frames);
        EXPECT_EQ(wheel(), c.wheel) << c.what;
    }
}

TEST_F(RyxThrottle, WheelStaysTurnedWhenTheTickJumpsOverTheDeadline) {
    click(NOSE_DOWN);  // at tick 100: deadline 118
    run(10);
    host().skip_ticks(20);
    run(40);
    EXPECT_EQ(wheel(), TURNED) << "a deadline passed without being equalled never fires";
    click(NOSE_DOWN);
    click(NOSE_DOWN);
    run(18);
    EXPECT_EQ(wheel(), AT_REST) << "the next commands re-arm it";
}

TEST_F(RyxThrottle, ReadoutPrintsTheTrimAsA32BitFloat) {
    struct Case {
        double trim;
        const char* text;
    } cases[] = {
        {2.5, "2.50"},
        {-0.004, "-0.00"},  // the minus sign is kept
        {0, "0.00"},
        {14, "14.00"},
        {0.005, "0.00"},  // as a 32-bit float it lies below the half (the 8-byte value prints 0.01)
        {123456789, "123456792.00"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440.00"},
        {1e300, "inf"},  // beyond the float's range
        {-1e300, "-inf"},
        {INF, "inf"},
        {-INF, "-inf"},
        {NaN, "nan"},
    };
    for (const Case& c : cases) {
        host().set_token(simvar::PITCH_TRIM, c.trim);
        run(1);
        EXPECT_EQ(text(LONG_TRIM), c.text) << c.trim;
        EXPECT_EQ(value(LONG_TRIM), 0.0) << c.trim;
    }
}

TEST_F(RyxThrottle, TakeoffMarkerStaysWhereItIsPlacedAndNoFlagEverChanges) {
    for (double supply : {28.0, 0.0, NaN}) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, supply);
        host().set_token(simvar::PITCH_TRIM, supply);
        click(NOSE_DOWN);
        run(3);
        EXPECT_EQ(value(TAKEOFF_MARKER, 1), 0.0);
        EXPECT_EQ(value(TAKEOFF_MARKER, 2), 0.0);
        EXPECT_EQ(value(TRIM_WHEEL, 1), 0.0) << "the wheel does not move sideways";
        for (int e = FACE; e <= LONG_TRIM; ++e)
            EXPECT_EQ(element(e).image_flags, gauge::IMAGE_FLAGS_AT_LOAD) << "element " << e << " supply " << supply;
    }
}

}  // namespace
