// The key-event table: what each event does to the simulator's variables, at the start of the
// next frame, so that the gauges' next update sees it.
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "support.h"

namespace {

using host::KeyEffect;

constexpr int32_t ALTITUDE = 74;  // the fixture shows it in its altitude window
constexpr int32_t OTHER = 900;

TEST(KeyEvents, EachKindChangesItsTokenAtTheStartOfTheNextFrame) {
    const std::vector<host::KeyEventRow> table = {
        {0x10001, ALTITUDE, KeyEffect::Set, 0},
        {0x10002, ALTITUDE, KeyEffect::Toggle, 0},
        {0x10003, ALTITUDE, KeyEffect::Step, 2.5},
        {0x10004, ALTITUDE, KeyEffect::Step, -10},
        {0x10005, ALTITUDE, KeyEffect::Nothing, 0},
        {0x10006, OTHER, KeyEffect::Set, 0},
    };
    struct Case {
        const char* what;
        double before;
        uint32_t event, value;
        double after;
    } cases[] = {
        {"set takes the event's value", 3, 0x10001, 4294967295u, 4294967295.0},
        {"toggle from 0", 0, 0x10002, 7, 1},
        {"toggle from 1", 1, 0x10002, 0, 0},
        {"toggle from any other value", 5, 0x10002, 0, 0},
        {"step up", 1, 0x10003, 0, 3.5},
        {"step down", 1, 0x10004, 0, -9},
        {"nothing", 8, 0x10005, 1, 8},
        {"an event of another token", 8, 0x10006, 1, 8},
        {"an event outside the table", 8, 0x10099, 1, 8},
    };
    for (const Case& c : cases) {
        host::Host h(table);
        h.load(fixture_module("ryxfixture"));
        h.set_token(ALTITUDE, c.before);
        h.key_event(c.event, c.value);
        EXPECT_EQ(h.token(ALTITUDE), c.before) << c.what << ": not before the next frame";
        h.run_frames(1);
        EXPECT_EQ(h.token(ALTITUDE), c.after) << c.what;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%05.0f", c.after);
        EXPECT_EQ(h.text("ryxfixture", "altitude"), shown) << c.what << ": seen by the update";
    }
}

TEST(KeyEvents, AGaugesEventTakesItsEffectAndATestsEffectTakesThePlaceOfTheRow) {
    const std::vector<host::KeyEventRow> table = {{0x1039F, ALTITUDE, KeyEffect::Step, 100}};
    host::Host h(table);
    h.load(fixture_module("ryxfixture"));
    h.run_frames(1);
    h.click("ryxfixture", 2);  // the fixture's spring key sends 0x1039F
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", "altitude"), "00100");
    h.on_key_event(0x1039F, [](host::Host& host, uint32_t) { host.set_token(ALTITUDE, 7); });
    h.click("ryxfixture", 2);
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", "altitude"), "00007");
}

TEST(KeyEvents, ATableWithAnEventTwiceOrARowWithoutTokenIsRefused) {
    EXPECT_THROW(host::Host({{0x10001, 74, KeyEffect::Set, 0}, {0x10001, 75, KeyEffect::Toggle, 0}}),
                 std::invalid_argument);
    EXPECT_THROW(host::Host({{0x10001, 0, KeyEffect::Toggle, 0}}), std::invalid_argument);
    host::Host panel;  // and the panel's own table is whole
}

}  // namespace
