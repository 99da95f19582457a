// The shared rules of the gauges, as case tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "idioms.h"

namespace {

using namespace gauge;

// to_int truncates toward zero, so 1.99 gives 1 and 2147483646.5 gives 2147483646 rather than
// rounding up to the maximum. Anything past the int32 range, the infinities included, saturates at
// INT32_MAX or INT32_MIN, and NaN gives 0.
TEST(Numeric, FloatToIntegerTruncatesTowardZeroAndSaturates) {
    struct Case {
        double in;
        int32_t out;
    } cases[] = {
        {0.0, 0}, {1.99, 1}, {-1.99, -1}, {2147483647.0, INT32_MAX}, {2147483646.5, 2147483646},
        {3e9, INT32_MAX}, {-3e9, INT32_MIN}, {-2147483648.0, INT32_MIN}, {NAN, 0},
        {INFINITY, INT32_MAX}, {-INFINITY, INT32_MIN}, {1e300, INT32_MAX}, {-1e300, INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(to_int(c.in), c.out) << c.in;
    // to_int64 keeps to_int's rules at 64 bits: 1e19 saturates at INT64_MAX and NaN gives 0.
    EXPECT_EQ(to_int64(1e19), INT64_MAX);
    EXPECT_EQ(to_int64(-1e19), INT64_MIN);
    EXPECT_EQ(to_int64(NAN), 0);
    // low_32 keeps only the low 32 bits, so 0x1'0000'0005 drops its bit 32 and leaves 5.
    EXPECT_EQ(low_32(0x1'0000'0005LL), 5);
    // to_float overflows to a signed infinity instead of saturating, keeps NaN, and rounds 0.97 to
    // the same float the literal 0.97f names.
    EXPECT_EQ(to_float(1e300), INFINITY);
    EXPECT_EQ(to_float(-1e300), -INFINITY);
    EXPECT_TRUE(std::isnan(to_float(NAN)));
    EXPECT_EQ(to_float(0.97), 0.97f);
}

// Unlike to_int, cell arithmetic wraps in two's complement: INT32_MAX + 1 comes round to
// INT32_MIN, and as_unsigned reads -1 as all 32 bits set.
TEST(Numeric, CellArithmeticWraps) {
    EXPECT_EQ(wrap_add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrap_sub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(as_unsigned(-1), 0xFFFFFFFFu);
}

// Each case is supply, switch and lit. A light needs supply strictly above zero, so 0.001 lights
// while 0, -1 and NaN do not. It also needs the switch at exactly 1, so 2 stays dark.
TEST(Lighting, SupplyAboveZeroAndSwitchExactlyOne) {
    struct Case {
        double supply;
        int32_t light_switch;
        int32_t lit;
    } cases[] = {{28, 1, 1}, {0.0, 1, 0}, {0.001, 1, 1}, {28, 2, 0}, {28, 0, 0}, {-1, 1, 0}, {NAN, 1, 0}, {INFINITY, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(lighting_condition(c.supply, c.light_switch), c.lit) << c.supply << " " << c.light_switch;
    EXPECT_EQ(power_flag(0.0), 0);
    EXPECT_EQ(power_flag(NAN), 0);
    // display_power is still off at 10.0 and on at 10.5.
    EXPECT_EQ(display_power(10.0), 0);
    EXPECT_EQ(display_power(10.5), 1);
}

// show_if always sets IMAGE_BRIGHT, toggles only IMAGE_HIDDEN and leaves IMAGE_HIGH_BIT alone.
// brighten_clearing(true) sets IMAGE_BRIGHT and clears IMAGE_HIGH_BIT, while false clears both.
// The IMAGE_FLAGS_AT_LOAD bits survive every call.
TEST(Flags, ShowIfBrighteningAndClearingForms) {
    Element e{};
    e.image_flags = IMAGE_FLAGS_AT_LOAD | IMAGE_HIGH_BIT;
    show_if(&e, false);
    EXPECT_EQ(e.image_flags, IMAGE_FLAGS_AT_LOAD | IMAGE_HIGH_BIT | IMAGE_BRIGHT | IMAGE_HIDDEN);
    show_if(&e, true);
    EXPECT_EQ(e.image_flags, IMAGE_FLAGS_AT_LOAD | IMAGE_HIGH_BIT | IMAGE_BRIGHT);
    brighten_clearing(&e, true);
    EXPECT_EQ(e.image_flags, IMAGE_FLAGS_AT_LOAD | IMAGE_BRIGHT);
    e.image_flags |= IMAGE_HIGH_BIT;
    brighten_clearing(&e, false);
    EXPECT_EQ(e.image_flags, IMAGE_FLAGS_AT_LOAD);
}

// The lamp is shown in only one of the four cases, powered with a fault or test. In every case it
// is left bright, and it returns 1.0 for dim_picture(1).
TEST(Lamp, ShownWhilePoweredAndFaultOrTest) {
    struct Case {
        bool powered, fault_or_test, shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        Element e{};
        EXPECT_EQ(lamp(&e, c.powered, c.fault_or_test, dim_picture(1)), 1.0);
        EXPECT_EQ(!(e.image_flags & IMAGE_HIDDEN), c.shown);
        EXPECT_TRUE(e.image_flags & IMAGE_BRIGHT);
    }
}

TEST(Blink, PeriodEighteenAndSixteen) {
    for (int t = 0; t < 40; ++t) {
        EXPECT_EQ(blink_on(t, 18), t % 18 < 9) << t;
        EXPECT_EQ(blink_on(t + 0.7, 16), t % 16 < 8) << t;
    }
    EXPECT_TRUE(blink_on(NAN, 18));  // a NaN tick is tick 0
}

// drum_digit(v, n) reads the 10^n place: for 204, place 2 gives 2 and place 1 gives 0.
// rolling_digit adds a fraction only while the value lies within the window below that digit's
// next carry. With window 1, every place of 1999.5 rolls by 0.5, so the thousands 1 reads 1.5.
TEST(Drum, DigitSplitWithRollWindow) {
    const double v = 1999.5;
    EXPECT_DOUBLE_EQ(units_drum(v), 9.5);
    EXPECT_DOUBLE_EQ(rolling_digit(v, 1, 1), 9.5);
    EXPECT_DOUBLE_EQ(rolling_digit(v, 2, 1), 9.5);
    EXPECT_DOUBLE_EQ(rolling_digit(v, 3, 1), 1.5);
    EXPECT_DOUBLE_EQ(drum_digit(v, 3), 1.0);
    EXPECT_DOUBLE_EQ(rolling_digit(1999.999, 1, 1), 9.99) << "the roll never reaches the next digit";
    EXPECT_DOUBLE_EQ(rolling_digit(1990, 1, 20), 9.0 + 0.5) << "altimeter window 20: 1990 is 10 into the last 20";
    EXPECT_DOUBLE_EQ(rolling_digit(1985, 2, 20), 9.25);
    EXPECT_DOUBLE_EQ(rolling_digit(1980, 2, 20), 9.0) << "strict: 80 is not above 100 - 20";
    EXPECT_DOUBLE_EQ(drum_digit(204, 2), 2);
    EXPECT_DOUBLE_EQ(drum_digit(204, 1), 0);
}

// A deadline is the tick plus the interval, with a NaN tick giving 0. tick_reached matches only
// the exact tick, so 113 does not count as reaching 112.
TEST(Timers, TickDeadlineAndClockSecond) {
    EXPECT_EQ(deadline_after(100.0, 12), 112);
    EXPECT_TRUE(tick_reached(112.0, 112));
    EXPECT_FALSE(tick_reached(113.0, 112));
    EXPECT_EQ(deadline_after(NAN, 12), 0);
    // A target second: past 59 it wraps into the next minute, from 60 (which the clock never shows
    // as a target) to 0; 59 and the idle second stay.
    EXPECT_EQ(wrapped_second(to_int(57.0 + 5)), 2);
    EXPECT_EQ(wrapped_second(60), 0);
    EXPECT_EQ(wrapped_second(to_int(55.5 + 5)), 0);
    EXPECT_EQ(wrapped_second(59), 59);
    EXPECT_EQ(wrapped_second(to_int(54.0 + 5)), 59);
    EXPECT_EQ(wrapped_second(0), 0);
    EXPECT_EQ(wrapped_second(IDLE_SECOND), IDLE_SECOND);
    // 57 + 5 wraps to second 2, which reaches it. Second 55 does not reach IDLE_SECOND.
    EXPECT_TRUE(second_reached(2, wrapped_second(to_int(57.0 + 5))));
    EXPECT_FALSE(second_reached(-5 + 60, IDLE_SECOND));
}

// Each case expects bit n of the code. 192 = 128 + 64 has bit 6, and 191 = 128 + 63 lacks it. 255
// has bit 0, and 254 does not.
TEST(BitTap, SuccessiveSubtraction) {
    struct Case {
        double code;
        int bit;
        int32_t result;
    } cases[] = {
        {128, 7, 1}, {127, 7, 0}, {192, 6, 1}, {64, 6, 1}, {191, 6, 0}, {1, 0, 1}, {254, 0, 0}, {255, 0, 1}, {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(station_bit(c.code, c.bit), c.result) << c.code << " bit " << c.bit;
}

// step_animation moves source 0 by the direction and clamps it to the limits. From 53 it reaches
// 54, from 54 it stays at 54, and from 0 going down it stays at 0.
TEST(StepAnimation, NeverPassesItsLimits) {
    Element e{};
    e.sources[0].value = 53;
    EXPECT_EQ(step_animation(&e, 0, +1, 0, 54), 54);
    e.sources[0].value = 54;
    EXPECT_EQ(step_animation(&e, 0, +1, 0, 54), 54);
    e.sources[0].value = 0;
    EXPECT_EQ(step_animation(&e, 0, -1, 0, 18), 0);
}

// toggle yields 1 only from 0, and every other value, 2 and -1 included, becomes 0.
TEST(MousePatterns, ToggleAndBoundedSteps) {
    struct ToggleCase {
        int32_t before, after;
    } toggles[] = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}};
    for (auto c : toggles) {
        int32_t x = c.before;
        toggle(x);
        EXPECT_EQ(x, c.after);
    }
    struct StepCase {
        int32_t before;
        bool unsigned_limit;
        int direction;
        int32_t after;
        bool changed;
    } steps[] = {
        {58, false, +1, 59, true}, {59, false, +1, 59, false}, {0, false, -1, 0, false},
        {-1, true, +1, -1, false},  // as unsigned, -1 is above every maximum
        {-1, true, -1, -2, true},   {INT32_MIN, true, -1, INT32_MAX, true},
    };
    // The step functions stop at their bound and return whether they moved. The unsigned forms
    // compare as unsigned, so -1 lies above 59 and INT32_MIN (0x80000000) steps down to INT32_MAX.
    for (auto c : steps) {
        int32_t x = c.before;
        bool changed = c.unsigned_limit ? (c.direction > 0 ? step_up_unsigned(x, 59) : step_down_unsigned(x, 0))
                                        : (c.direction > 0 ? step_up(x, 59) : step_down(x, 0));
        EXPECT_EQ(x, c.after) << c.before;
        EXPECT_EQ(changed, c.changed) << c.before;
    }
}

// Every result lies in [0, span). 12340 leaves 340, and -250 comes round to 750. -1e-20 must give
// 0, because adding 1000 to it in doubles would round to 1000 and leave the turn. NaN, infinities
// and a span of zero or less give 0.
TEST(CircularDials, AValueIsWrappedOntoOneTurnAndOneWithoutAPlaceShowsZero) {
    struct Case {
        const char* label;
        double value, span, shown;
    } cases[] = {
        {"within the turn", 250, 1000, 250},
        {"the next turn", 12340, 1000, 340},
        {"exactly one turn", 1000, 1000, 0},
        {"below zero comes round from the top", -250, 1000, 750},
        {"a tiny negative value stays inside the turn", -1e-20, 1000, 0},
        {"NaN", NAN, 1000, 0},
        {"an infinity", INFINITY, 1000, 0},
        {"a huge value still lands on the dial", 1e300, 360, std::fmod(1e300, 360.0)},
        {"no span", 5, 0, 0},
    };
    for (const Case& c : cases) {
        double v = wrap_onto_dial(c.value, c.span);
        EXPECT_DOUBLE_EQ(v, c.shown) << c.label;
        EXPECT_TRUE(v >= 0 && (v < c.span || c.span <= 0)) << c.label;
    }
}

// On the first click the guard is 1, so it drops to 0 and chain.acted() keeps the second if from
// setting it back in the same click; one_shot is 0 again once the chain is gone. On the next click
// nothing acts, so chain.free() is true and the guard returns to 1.
TEST(MousePatterns, GuardedClickChainActsOncePerClick) {
    int32_t one_shot = 0;
    int32_t guard = 1;
    auto click_guard = [&] {
        ClickChain chain(one_shot);
        if (guard == 1) {
            guard = 0;
            chain.acted();
        }
        if (chain.free() && guard == 0) guard = 1;
    };
    click_guard();
    EXPECT_EQ(guard, 0);
    EXPECT_EQ(one_shot, 0);
    click_guard();
    EXPECT_EQ(guard, 1);
}

// A press at tick 40 with interval 18 sets the state to 1 and the deadline to 58.
TEST(MousePatterns, SpringLoadedPressArmsTheDeadline) {
    int32_t state = 0, deadline = 0;
    press_spring(state, deadline, 40.0, 18);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(deadline, 58);
}

}  // namespace
