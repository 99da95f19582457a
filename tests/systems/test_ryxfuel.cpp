// The fuel quantity indicator: the quantities and sums, the lamp test, power, the ZFW entry with
// its knobs held and its deadline, the A/B caption and the overview's hover areas.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

enum Element {
    FACE = 1, LIT_LEGENDS, LEFT_MAIN, RIGHT_MAIN, ZFW_CAPTION, CENTER, ZFW_ARROWS, B_CAPTION, TOTAL_FUEL,
    GROSS_WEIGHT, ZFW_VALUE, MINIATURE, HOVER_OUTLINE
};
enum Rect { ZFW_UP = 1, ZFW_DOWN, FIRST_AREA, LAST_AREA = FIRST_AREA + 6, OVERVIEW, AB };

const int WINDOWS_AND_CAPTIONS[] = {LEFT_MAIN, RIGHT_MAIN, ZFW_CAPTION, CENTER, B_CAPTION, TOTAL_FUEL, GROSS_WEIGHT, ZFW_VALUE};

// Powered and lit, 1000 gallons in each main tank and 500 in the centre; past the first draw.
class RyxFuel : public GaugeTest {
protected:
    RyxFuel() : GaugeTest("ryxfuel") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"centerlights"});
        h.set_tick(100);
        set_tanks(h, 1000, 1000, 500);
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    static void set_tanks(host::Host& h, double left, double right, double center) {
        h.set_token(simvar::FUEL_LEFT_MAIN_GALLONS, left);
        h.set_token(simvar::FUEL_RIGHT_MAIN_GALLONS, right);
        h.set_token(simvar::FUEL_CENTER_GALLONS, center);
    }
    void move(int rect) { host().move_mouse(gauge_, rect); }
    bool entering() { return shown(ZFW_VALUE); }
    // What a window prints, without the blanks its format pads it with.
    std::string number(int element) {
        std::string t = text(element);
        t.erase(0, t.find_first_not_of(' '));
        return t;
    }
};

TEST_F(RyxFuel, BindsItsNamesInOrderLooksUpItsTokensAndHasItsClickMap) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ohshow", "centerlights", "test"}));
    using namespace simvar;
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{ELECTRICAL_SUPPLY, FUEL_LEFT_MAIN_GALLONS, TICK,
                                                            FUEL_RIGHT_MAIN_GALLONS, FUEL_CENTER_GALLONS, PANEL_LIGHTS}));
    std::initializer_list<ExpectedRect> rects = {
        {ZFW_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
        {ZFW_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
        {3, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE}, {4, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE},
        {5, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE}, {6, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE},
        {7, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE}, {8, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE},
        {9, gauge::CURSOR_NORMAL, gauge::MOUSE_MOVE},
        {OVERVIEW, gauge::CURSOR_NORMAL, gauge::MOUSE_LEFTSINGLE},
        {AB, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
    };
    expect_click_map(rects);
}

TEST_F(RyxFuel, QuantitiesArePoundsTruncatedAndTheSumsAddTheWindowsAsShown) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double left, right, center;
        const char *left_text, *right_text, *center_text, *total_text, *gross_text;
    } cases[] = {
        {"1000 gallons show 6700", 1000, 1000, 500, "6700", "6700", "3337", "16737", "124607"},
        {"fractions truncated", 1234.5, 10.1, 600, "8271", "67", "4007", "12345", "120215"},
        {"empty centre: CTR 0, and L + R + CTR is TOTAL", 1000, 500, 0, "6700", "3350", "0", "10050", "117920"},
        {"centre 1.5 gal: -2.95 truncates to -2, shown and summed as 0", 0, 0, 1.5, "0", "0", "0", "0", "107870"},
        {"all empty: TOTAL 0, never below", 0, 0, 0, "0", "0", "0", "0", "107870"},
        {"NaN reads as 0", NaN, NaN, NaN, "0", "0", "0", "0", "107870"},
        {"huge values saturate and the sums wrap", 1e300, 1e300, 1e300, "2147483647", "2147483647", "2147483647",
         "2147483645", "-2147375781"},
        {"negative infinity saturates low", -INFINITY, 0, 0, "-2147483648", "0", "0", "-2147483648", "-2147375778"},
    };
    for (const Case& c : cases) {
        set_tanks(host(), c.left, c.right, c.center);
        run(1);
        EXPECT_EQ(number(LEFT_MAIN), c.left_text) << c.what;
        EXPECT_EQ(number(RIGHT_MAIN), c.right_text) << c.what;
        EXPECT_EQ(number(CENTER), c.center_text) << c.what;
        EXPECT_EQ(number(TOTAL_FUEL), c.total_text) << c.what;
        EXPECT_EQ(number(GROSS_WEIGHT), c.gross_text) << c.what;
    }
    set_tanks(host(), 0, 0, 0);
    run(1);
    EXPECT_EQ(text(LEFT_MAIN), "   0") << "L MAIN and R MAIN are four wide";
    EXPECT_EQ(text(CENTER), "    0") << "CTR, TOTAL FUEL and GROSS WT five";
}

TEST_F(RyxFuel, AnyTestValueButZeroShowsThePatternsUntilTheNextUpdateAfterIt) {
    for (int32_t t : {1, 2, -1}) {
        cell("test") = t;
        run(1);
        EXPECT_EQ(text(LEFT_MAIN), "8888") << "test " << t;
        EXPECT_EQ(text(RIGHT_MAIN), "8888") << "test " << t;
        EXPECT_EQ(text(CENTER), "88888") << "test " << t;
        EXPECT_EQ(text(TOTAL_FUEL), "88888") << "test " << t;
        EXPECT_EQ(text(GROSS_WEIGHT), "888888") << "test " << t;
        click(ZFW_UP);
        run(1);
        EXPECT_EQ(text(ZFW_VALUE), "888888") << "the ZFW window in the entry mode, test " << t;
        cell("test") = 0;
        run(1);
        EXPECT_EQ(text(ZFW_VALUE), "107870") << "test " << t << " over";
        run(60);
        EXPECT_EQ(text(LEFT_MAIN), "6700") << "test " << t << " over";
        EXPECT_EQ(text(GROSS_WEIGHT), "124607") << "test " << t << " over";
    }
}

// Unpowered, every window and caption hides; the arrows and the overview still show, and the
// knobs and areas still act.
TEST_F(RyxFuel, UnpoweredOnlyTheArrowsAndTheOverviewShow) {
    click(AB);
    click(OVERVIEW);
    click(ZFW_UP);
    move(FIRST_AREA + 1);
    for (double supply : {28.0, 0.0, -5.0, std::nan("")}) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, supply);
        run(1);
        bool powered = supply > 0;
        for (int e : WINDOWS_AND_CAPTIONS) {
            bool expected = powered && e != TOTAL_FUEL && e != GROSS_WEIGHT;  // entry mode is open
            EXPECT_EQ(shown(e), expected) << "element " << e << ", supply " << supply;
            EXPECT_TRUE(bright(e)) << "element " << e;
        }
        EXPECT_TRUE(shown(ZFW_ARROWS) && bright(ZFW_ARROWS)) << "supply " << supply;
        EXPECT_TRUE(shown(MINIATURE) && bright(MINIATURE)) << "supply " << supply;
        EXPECT_TRUE(shown(HOVER_OUTLINE) && bright(HOVER_OUTLINE)) << "supply " << supply;
        EXPECT_EQ(value(HOVER_OUTLINE), 2) << "supply " << supply;
    }
    click(ZFW_UP);
    run(1);
    EXPECT_EQ(text(ZFW_VALUE), "107970") << "the knobs act unpowered";
}

TEST_F(RyxFuel, LitLegendsNeedPowerAndTheLightSwitchAtExactlyOne) {
    struct Case {
        double supply;
        int32_t lights;
        bool lit;
    } cases[] = {{28, 1, true}, {0.1, 1, true}, {0, 1, false}, {28, 0, false}, {28, 2, false}};
    for (const Case& c : cases) {
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        cell("centerlights") = c.lights;
        run(1);
        EXPECT_EQ(shown(LIT_LEGENDS), c.lit) << "supply " << c.supply << ", centerlights " << c.lights;
        EXPECT_TRUE(bright(LIT_LEGENDS));
    }
}

TEST_F(RyxFuel, ZfwEntryOpensStepsAndClosesSixtyTicksAfterTheLastPress) {
    struct Case {
        const char* what;
        int rect;
        const char* after_second_press;
        const char* gross_after_close;
    } cases[] = {
        {"up", ZFW_UP, "107970", "124707"},
        {"down", ZFW_DOWN, "107770", "124507"},
    };
    for (const Case& c : cases) {
        reload();
        click(c.rect);
        run(1);
        EXPECT_TRUE(entering()) << c.what;
        EXPECT_TRUE(shown(ZFW_CAPTION) && shown(ZFW_ARROWS)) << c.what;
        EXPECT_FALSE(shown(TOTAL_FUEL) || shown(GROSS_WEIGHT)) << c.what;
        EXPECT_EQ(text(ZFW_CAPTION), "ZFW") << c.what;
        EXPECT_EQ(text(ZFW_VALUE), "107870") << c.what << ": the first press only opens";
        run(30);
        click(c.rect);
        run(59);
        EXPECT_EQ(text(ZFW_VALUE), c.after_second_press) << c.what;
        EXPECT_TRUE(entering()) << c.what << ": the second press restarted the 60 ticks";
        run(1);
        EXPECT_FALSE(entering()) << c.what;
        EXPECT_FALSE(shown(ZFW_CAPTION) || shown(ZFW_ARROWS)) << c.what;
        EXPECT_EQ(text(GROSS_WEIGHT), c.gross_after_close) << c.what << ": the gross weight takes the new ZFW";
        click(c.rect);
        run(1);
        EXPECT_EQ(text(ZFW_VALUE), c.after_second_press) << c.what << ": a closed mode opens again without a step";
    }
}

// Each repeat steps 100 and re-arms the deadline; the last one comes at the start of the last held
// frame and sees that frame's tick less one, so the mode closes 59 frames after the release.
TEST_F(RyxFuel, HeldKnobsStepEveryRepeatAndKeepTheEntryOpen) {
    click(ZFW_UP);
    run(1);
    host().hold(gauge_, ZFW_UP);
    run(100);
    host().release(gauge_, ZFW_UP);
    EXPECT_EQ(text(ZFW_VALUE), "117970") << "the press and 100 repeats";
    host().hold(gauge_, ZFW_DOWN);
    run(3);
    host().release(gauge_, ZFW_DOWN);
    run(58);
    EXPECT_EQ(text(ZFW_VALUE), "117570");
    EXPECT_TRUE(entering());
    run(1);
    EXPECT_FALSE(entering());
    EXPECT_EQ(text(GROSS_WEIGHT), std::to_string(16737 + 117570));
}

// The deadline keeps the exact-equality rule: a tick jumping over it leaves the mode open until
// the next press, which steps the weight and gives the mode its 60 ticks again.
TEST_F(RyxFuel, ASkippedDeadlineLeavesTheEntryOpenUntilTheNextPress) {
    click(ZFW_UP);
    run(30);
    host().skip_ticks(100);
    run(200);
    EXPECT_TRUE(entering());
    click(ZFW_DOWN);
    run(59);
    EXPECT_TRUE(entering());
    EXPECT_EQ(text(ZFW_VALUE), "107770");
    run(1);
    EXPECT_FALSE(entering());
}

TEST_F(RyxFuel, AbButtonTogglesTheBCaption) {
    for (bool b : {true, false, true}) {
        click(AB);
        run(1);
        EXPECT_EQ(shown(B_CAPTION), b);
        EXPECT_EQ(text(B_CAPTION), "B") << "the caption alone";
    }
}

// The windows print figures in the segment font; the captions are words and print in a text font,
// in which "ZFW" reads ZFW (the segment font has no W and its Z is a 2) and "B" a capital B.
TEST_F(RyxFuel, CaptionsPrintInATextFontAndFiguresInTheSegmentFont) {
    for (int caption : {ZFW_CAPTION, B_CAPTION}) EXPECT_STREQ(element(caption).font, "Arial") << "element " << caption;
    for (int window : {LEFT_MAIN, RIGHT_MAIN, CENTER, TOTAL_FUEL, GROSS_WEIGHT, ZFW_VALUE})
        EXPECT_STREQ(element(window).font, "Quartz") << "element " << window;
}

TEST_F(RyxFuel, OverviewClickTogglesTheCellAtOnce) {
    struct Case {
        int32_t before, after;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}};
    for (const Case& c : cases) {
        cell("ohshow") = c.before;
        click(OVERVIEW);
        EXPECT_EQ(cell("ohshow"), c.after) << "from " << c.before;
        run(1);
        EXPECT_EQ(shown(MINIATURE), c.after == 1) << "from " << c.before;
        EXPECT_EQ(shown(HOVER_OUTLINE), c.after == 1) << "from " << c.before;
    }
}

TEST_F(RyxFuel, HoverAreasOutlineTheirNumberWhileTheOverviewIsOn) {
    click(OVERVIEW);
    run(1);
    EXPECT_EQ(value(HOVER_OUTLINE), 0) << "no area yet";
    for (int area = 1; area <= 7; ++area) {
        move(FIRST_AREA + area - 1);
        run(1);
        EXPECT_EQ(value(HOVER_OUTLINE), area) << "area " << area;
    }
    run(5);
    EXPECT_EQ(value(HOVER_OUTLINE), 7) << "no leave event: the last area stays outlined";
    click(AB);
    move(ZFW_UP);
    run(1);
    EXPECT_EQ(value(HOVER_OUTLINE), 7) << "clicks and moves elsewhere change nothing";
    EXPECT_EQ(host().module(gauge_).icon_index_faults[HOVER_OUTLINE - 1], 0) << "every picture within the icon's 8";
}

// While the overview is off the areas still set `hoverarea`, and the next update returns it to 0,
// so the overview never opens on an old outline. `ohshow` at 2 hides the overview without that
// reset: the outline comes back when it turns 1.
TEST_F(RyxFuel, HoverAreaReturnsToZeroAtTheNextUpdateWhileTheOverviewIsOff) {
    struct Case {
        const char* what;
        int32_t ohshow;
        double outline;
    } cases[] = {{"off", 0, 0}, {"2: hidden, not reset", 2, 4}, {"on", 1, 4}};
    for (const Case& c : cases) {
        cell("ohshow") = c.ohshow;
        move(FIRST_AREA + 3);
        run(1);
        EXPECT_EQ(value(HOVER_OUTLINE), c.outline) << c.what;
        EXPECT_EQ(shown(HOVER_OUTLINE), c.ohshow == 1) << c.what;
        cell("ohshow") = 1;
        run(1);
        EXPECT_EQ(value(HOVER_OUTLINE), c.outline) << c.what << ", then on";
        cell("ohshow") = 0;
        run(1);
    }
}

}  // namespace
