// Mouse moves: the host calls a rectangle it moves into once, with the move flag, and only if the
// rectangle takes mouse moves; clicks and holds keep calling with the rectangle's own flags.
#include <sstream>
#include <stdexcept>
#include <vector>

#include "scenario.h"
#include "support.h"

namespace {

struct Call {
    int32_t x, y;
    uint32_t flags;
};
std::vector<Call> calls;

int32_t FSAPI record_call(gauge::PixPoint* point, uint32_t flags) {
    calls.push_back({point->x, point->y, flags});
    return 0;
}

// The fixture's first rectangle (a 20 by 20 box at the origin), given the flags of each case and a
// callback that records its calls; the module's own rectangle is put back afterwards, since the
// module stays loaded for the other tests.
class MouseMove : public GaugeTest {
protected:
    MouseMove() : GaugeTest("ryxfixture", false) {}
    void SetUp() override {
        GaugeTest::SetUp();
        original_ = rect();
        rect().callback = record_call;
        calls.clear();
    }
    void TearDown() override {
        rect() = original_;
        GaugeTest::TearDown();
    }
    gauge::MouseRect& rect() { return host().rect(gauge_, 1); }
    gauge::MouseRect original_{};
};

TEST_F(MouseMove, OnlyARectangleThatTakesMovesIsCalledAndWithTheMoveFlagAlone) {
    struct Case {
        const char* what;
        uint32_t flags;
        bool called;
    } cases[] = {
        {"move rectangle", gauge::MOUSE_MOVE, true},
        {"move and click rectangle", gauge::MOUSE_MOVE | gauge::MOUSE_LEFTSINGLE, true},
        {"click rectangle", gauge::MOUSE_LEFTSINGLE, false},
        {"repeat rectangle", gauge::MOUSE_LEFTSINGLE_REPEAT, false},
        {"no flags", 0, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        rect().mouse_flags = c.flags;
        host().move_mouse(gauge_, 1);
        host().run_frames(3);
        ASSERT_EQ(calls.size(), c.called ? 1u : 0u) << c.what << ": once, and nothing held";
        if (!c.called) continue;
        EXPECT_EQ(calls[0].flags, gauge::MOUSE_MOVE) << c.what;
        EXPECT_EQ(calls[0].x, 10) << c.what << ": at the rectangle's centre";
        EXPECT_EQ(calls[0].y, 10) << c.what;
    }
}

TEST_F(MouseMove, ClicksOnAMoveRectangleKeepItsOwnFlags) {
    rect().mouse_flags = gauge::MOUSE_MOVE;
    click(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].flags, gauge::MOUSE_MOVE);
}

TEST_F(MouseMove, ARectangleOutsideTheClickMapFails) {
    EXPECT_THROW(host().move_mouse(gauge_, 0), std::invalid_argument);
    EXPECT_THROW(host().move_mouse(gauge_, 4), std::invalid_argument);
    EXPECT_TRUE(calls.empty());
}

// The scenario command, on the fixture as it is built: its rectangles take only clicks.
TEST(MouseMoveScenario, MoveCallsNothingOnAClickRectangleAndNamesItsErrors) {
    struct Case {
        const char* text;
        const char* error;  // nullptr: the run succeeds
    } cases[] = {
        {"load ryxfixture\nmove ryxfixture 1\nrun 1\nexpect cell dim 0\n", nullptr},
        {"load ryxfixture\nmove ryxfixture 9\n", "test.scn:2: ryxfixture has no rectangle 9"},
        {"load ryxfixture\nmove ryxfixture\n", "move <gauge> <rectangle>"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::ostringstream out;
        try {
            host::ScenarioResult r = host::run_scenario(in, out, "test.scn", FIXTURE_DIR);
            EXPECT_EQ(c.error, nullptr) << c.text;
            EXPECT_EQ(r.failures, 0) << out.str();
        } catch (const host::ScenarioError& e) {
            ASSERT_NE(c.error, nullptr) << c.text << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
