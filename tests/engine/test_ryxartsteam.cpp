// The ART and assumed-temperature panel: the guard and switch chain, the bounded temperature
// steps with their click on change, artinop, the drums, lighting and the click map.
#include <climits>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

enum Element { FACE = 1, LIT_LEGENDS, LEVER, GUARD, TENS, UNITS };
enum Rect { GUARD_HINGE = 1, SWITCH_DOWN, SWITCH_UP, TEMPERATURE_DOWN, TEMPERATURE_UP };
constexpr double CLOSED = 0, OPEN = 1;

// Lit, switch at AUTO, past the first draw.
class Art : public GaugeTest {
protected:
    Art() : GaugeTest("ryxartsteam") {}
    void prepare(host::Host& h) override {
        power_panel(h, {"centerlights", "art"});
    }
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    int clicks() { return host().sound().one_shots(CLICK_SOUND); }
    double guard() { return value(GUARD); }
};

TEST_F(Art, BindsItsNamesInOrderAndLooksUpTickAndSupply) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"art", "asstemp", "centerlights", "artinop"}));
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{simvar::TICK, simvar::ELECTRICAL_SUPPLY}));
}

TEST_F(Art, StartsWithTheGuardOpenAndShowsTheSwitch) {
    EXPECT_EQ(guard(), OPEN);
    EXPECT_EQ(value(LEVER), 1.0);
    EXPECT_EQ(cell("artinop"), 0);
}

TEST_F(Art, TemperatureStepsAreBoundedAndClickOnlyWhenTheyChange) {
    struct Case {
        int32_t from;
        int rect;
        int32_t to;
    } cases[] = {
        {58, TEMPERATURE_UP, 59},   {59, TEMPERATURE_UP, 59},     {0, TEMPERATURE_UP, 1},
        {0, TEMPERATURE_DOWN, 0},   {1, TEMPERATURE_DOWN, 0},     {59, TEMPERATURE_DOWN, 58},
        // Set from outside: the up step compares as unsigned, the down step takes any value but 0.
        {-1, TEMPERATURE_UP, -1},   {-1, TEMPERATURE_DOWN, -2},   {75, TEMPERATURE_UP, 75},
        {75, TEMPERATURE_DOWN, 74}, {INT_MAX, TEMPERATURE_UP, INT_MAX},
        {INT_MIN, TEMPERATURE_DOWN, INT_MAX},  // wraps as 32-bit cell arithmetic does
    };
    for (const Case& c : cases) {
        cell("asstemp") = c.from;
        int before = clicks();
        click(c.rect);
        EXPECT_EQ(cell("asstemp"), c.to) << c.from << " rect " << c.rect;
        EXPECT_EQ(clicks() - before, c.to != c.from ? 1 : 0) << c.from << " rect " << c.rect;
    }
}

TEST_F(Art, HoldingTheUpAreaStepsOncePerCallUpTo59) {
    cell("asstemp") = 0;
    host().hold("ryxartsteam", TEMPERATURE_UP);
    run(10);
    EXPECT_EQ(cell("asstemp"), 11) << "one step at the press and one per frame held";
    run(60);
    host().release("ryxartsteam", TEMPERATURE_UP);
    EXPECT_EQ(cell("asstemp"), 59);
    EXPECT_EQ(clicks(), 59);
    EXPECT_EQ(value(TENS, 2), 5.0);
    EXPECT_EQ(value(UNITS, 2), 9.0);
}

TEST_F(Art, GuardClosesAndOpensOnlyOverASwitchAtAuto) {
    click(GUARD_HINGE);
    run(1);
    EXPECT_EQ(guard(), CLOSED) << "one click closes without reopening";
    click(GUARD_HINGE);
    run(1);
    EXPECT_EQ(guard(), OPEN);
    click(GUARD_HINGE);
    click(GUARD_HINGE);
    run(1);
    EXPECT_EQ(guard(), OPEN) << "two clicks: closed, then open";
    EXPECT_EQ(clicks(), 0) << "the guard makes no sound";
    // With the switch at OFF, or at any value but 1, the guard does not move.
    for (int32_t art : {0, 2, -1}) {
        cell("art") = art;
        run(1);
        click(GUARD_HINGE);
        run(1);
        EXPECT_EQ(guard(), OPEN) << "art " << art;
    }
}

TEST_F(Art, SwitchMovesOnlyWithTheGuardOpenAndClicksOnEveryPress) {
    struct Case {
        bool guard_closed;
        int32_t from;
        int rect;
        int32_t to;
    } cases[] = {
        {false, 1, SWITCH_DOWN, 0}, {false, 0, SWITCH_UP, 1},   {false, 0, SWITCH_DOWN, 0},
        {false, 1, SWITCH_UP, 1},   {true, 1, SWITCH_DOWN, 1},  {true, 1, SWITCH_UP, 1},
        // A value other than 0 or 1 from outside: neither half moves it.
        {false, 2, SWITCH_DOWN, 2}, {false, 2, SWITCH_UP, 2},   {false, -1, SWITCH_UP, -1},
    };
    for (const Case& c : cases) {
        reload();
        if (c.guard_closed) {
            click(GUARD_HINGE);
            run(1);
            ASSERT_EQ(guard(), CLOSED);
        }
        cell("art") = c.from;
        run(1);
        click(c.rect);
        EXPECT_EQ(cell("art"), c.to) << c.from << " rect " << c.rect << (c.guard_closed ? " guarded" : "");
        EXPECT_EQ(clicks(), 1) << c.from << " rect " << c.rect;
    }
}

TEST_F(Art, ArtinopFollowsTheSwitchAtTheNextUpdate) {
    struct Case {
        int32_t art, artinop;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        cell("art") = c.art;
        cell("artinop") = 7;
        run(1);
        EXPECT_EQ(cell("artinop"), c.artinop) << "art " << c.art;
    }
    cell("art") = 1;
    run(1);
    click(SWITCH_DOWN);
    EXPECT_EQ(cell("artinop"), 0) << "written only at the update";
    EXPECT_EQ(value(LEVER), 1.0);
    run(1);
    EXPECT_EQ(cell("artinop"), 1);
    EXPECT_EQ(value(LEVER), 0.0);
}

// The guard looks at the copy of the last update while the switch writes the cell: a switch-down
// and a guard click between two updates close the guard over OFF, and the panel cannot free it.
TEST_F(Art, GuardClosedOverOffBetweenTwoUpdatesLocksTheSwitch) {
    click(SWITCH_DOWN);
    click(GUARD_HINGE);
    run(1);
    EXPECT_EQ(cell("art"), 0);
    EXPECT_EQ(guard(), CLOSED);
    for (int rect : {GUARD_HINGE, SWITCH_UP, GUARD_HINGE, SWITCH_DOWN}) {
        click(rect);
        run(1);
        EXPECT_EQ(cell("art"), 0) << rect;
        EXPECT_EQ(guard(), CLOSED) << rect;
        EXPECT_EQ(cell("artinop"), 1);
    }
    // Only another writer setting AUTO frees the guard.
    cell("art") = 1;
    run(1);
    click(GUARD_HINGE);
    run(1);
    EXPECT_EQ(guard(), OPEN);
}

TEST_F(Art, DrumsShowThePlainDigitsOfTheHeldValue) {
    struct Case {
        int32_t asstemp;
        double tens, units;
    } cases[] = {{7, 0, 7}, {0, 0, 0}, {10, 1, 0}, {59, 5, 9}, {123, 2, 3}, {-7, 0, -7}, {-42, -4, -2}};
    for (const Case& c : cases) {
        cell("asstemp") = c.asstemp;
        run(1);
        EXPECT_EQ(value(TENS, 2), c.tens) << c.asstemp;
        EXPECT_EQ(value(UNITS, 2), c.units) << c.asstemp;
    }
}

// An art value past the lever's two pictures is returned as it is; the host draws nothing for it.
TEST_F(Art, LeverShowsTheArtCopyAsItIs) {
    auto& faults = host().module("ryxartsteam").icon_index_faults;
    for (int32_t art : {0, 1, 2, -1}) {
        cell("art") = art;
        int before = faults[LEVER - 1];
        run(1);
        EXPECT_EQ(value(LEVER), art);
        EXPECT_EQ(faults[LEVER - 1] - before, (art == 0 || art == 1) ? 0 : 1) << "art " << art;
    }
}

TEST_F(Art, LightingShowsTheLegendsAndBrightensTheDrums) {
    struct Case {
        int32_t lights;
        double supply;
        bool lit;
    } cases[] = {{1, 28, true}, {0, 28, false}, {2, 28, false}, {1, 0, false}, {1, -5, false}};
    for (const Case& c : cases) {
        cell("centerlights") = c.lights;
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        element(TENS).image_flags |= gauge::IMAGE_HIGH_BIT;
        element(UNITS).image_flags |= gauge::IMAGE_HIGH_BIT;
        run(1);
        EXPECT_EQ(shown(LIT_LEGENDS), c.lit) << c.lights << " " << c.supply;
        for (int e : {TENS, UNITS}) {
            EXPECT_EQ(bright(e), c.lit) << e;
            EXPECT_TRUE(shown(e));
            EXPECT_FALSE(element(e).image_flags & gauge::IMAGE_HIGH_BIT);
        }
    }
    // Unlit, the controls still work and artinop is still written.
    click(SWITCH_DOWN);
    click(TEMPERATURE_UP);
    run(1);
    EXPECT_EQ(cell("art"), 0);
    EXPECT_EQ(cell("asstemp"), 1);
    EXPECT_EQ(cell("artinop"), 1);
}

TEST_F(Art, ClickMapRectanglesHaveTheirCursorsAndFlags) {
    expect_click_map({
        {GUARD_HINGE, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
        {SWITCH_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE},
        {SWITCH_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE},
        {TEMPERATURE_DOWN, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
        {TEMPERATURE_UP, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT},
    });
    EXPECT_TRUE(host().key_events().empty());
}

// The glass cockpit's fixed picture is this panel as it is drawn lit, with the switch at AUTO, the
// guard open and 50 on the drums: pixel for pixel but for the edges of its legends (there drawn
// once, here the lit legend over the unlit one), and the glass panel's one column more is the face's.
TEST(AssumedTemperaturePicture, IsTheAnalogPanelLitAtAutoWithFiftySet) {
    host::Host h;
    power_panel(h, {"centerlights"});
    h.preset("art", 1);
    h.preset("asstemp", 50);
    host::LoadedModule& a = h.load(panel_module("ryxartsteam"));
    host::LoadedModule& g = h.load(panel_module("ryxassumed"));
    h.run_frames(3);
    const host::Bitmap panel = host::render_gauge(a, false), picture = host::render_gauge(g, false);
    ASSERT_EQ(picture.height, panel.height);
    ASSERT_EQ(picture.width, panel.width + 1);
    int differing = 0;
    for (int y = 0; y < panel.height; ++y)
        for (int x = 0; x < panel.width; ++x)
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((panel.at(x, y) >> shift) & 0xFF) -
                             static_cast<int>((picture.at(x, y) >> shift) & 0xFF)) > 64) {
                    ++differing;
                    break;
                }
    EXPECT_LT(differing, panel.width * panel.height / 100) << "pixels of the analog panel the picture does not show";
    for (int y = 0; y < picture.height; ++y) EXPECT_EQ(picture.at(panel.width, y), picture.at(panel.width, 50)) << y;
}

}  // namespace
