// The key-event table: what each event does to the simulator's variables, at the start of the
// next frame, so that the gauges' next update sees it.
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "support.h"

namespace {

using host::KeyEffect;

constexpr int32_t ALTITUDE = 74;  // the fixture shows it in its altitude window
// A token outside the fixture's window, for rows that must leave the altitude alone.
constexpr int32_t OTHER = 900;

TEST(KeyEvents, EachKindChangesItsTokenAtTheStartOfTheNextFrame) {
    // Each row ties an event to one token and an effect; the last number is the step for the Step
    // rows, 2.5 up and 10 down.
    const std::vector<host::KeyEventRow> table = {
        {0x10001, ALTITUDE, KeyEffect::Set, 0},
        {0x10002, ALTITUDE, KeyEffect::Toggle, 0},
        {0x10003, ALTITUDE, KeyEffect::Step, 2.5},
        {0x10004, ALTITUDE, KeyEffect::Step, -10},
        {0x10005, ALTITUDE, KeyEffect::Nothing, 0},
        {0x10006, OTHER, KeyEffect::Set, 0},
    };
    // Worked: 4294966296 is 2^32 - 1000, so read as a signed word it sets -1000; toggle gives 1
    // only from 0; a step of 2.5 from 1 gives 3.5.
    struct Case {
        const char* what;
        double before;
        uint32_t event, value;
        double after;
    } cases[] = {
        {"set takes the event's value", 3, 0x10001, 2000, 2000},
        {"read as a signed word", 3, 0x10001, 4294966296u, -1000},
        {"toggle from 0", 0, 0x10002, 7, 1},
        {"toggle from 1", 1, 0x10002, 0, 0},
        {"toggle from any other value", 5, 0x10002, 0, 0},
        {"step up", 1, 0x10003, 0, 3.5},
        {"step down", 1, 0x10004, 0, -9},
        {"nothing", 8, 0x10005, 1, 8},
        {"an event of another token", 8, 0x10006, 1, 8},
        {"an event outside the table", 8, 0x10099, 1, 8},
    };
    // A fresh host for each case, so no effect carries over; the event waits until the frame, and
    // the altitude window then shows the new value.
    for (const Case& c : cases) {
        host::Host h(table);
        h.load(fixture_module("ryxfixture"));
        h.set_token(ALTITUDE, c.before);
        h.key_event(c.event, c.value);
        EXPECT_EQ(h.token(ALTITUDE), c.before) << c.what << ": not before the next frame";
        h.run_frames(1);
        EXPECT_EQ(h.token(ALTITUDE), c.after) << c.what;
        char shown[32];
        // Formats the expected value the way the fixture's window does, zero-padded to five
        // characters: 2000 gives 02000, and -1000 gives -1000.
        std::snprintf(shown, sizeof shown, "%05.0f", c.after);
        EXPECT_EQ(h.text("ryxfixture", "altitude"), shown) << c.what << ": seen by the update";
    }
}

TEST(KeyEvents, AGaugesEventTakesItsEffectAndATestsEffectTakesThePlaceOfTheRow) {
    // The row steps the altitude by 100 on the spring key's event, so one click from 0 reads
    // 00100.
    const std::vector<host::KeyEventRow> table = {{0x1039F, ALTITUDE, KeyEffect::Step, 100}};
    host::Host h(table);
    h.load(fixture_module("ryxfixture"));
    h.run_frames(1);
    h.click("ryxfixture", 2);  // the fixture's spring key sends 0x1039F
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", "altitude"), "00100");
    // A test effect for the same event replaces the row: the next click sets 7 instead of adding
    // 100.
    h.on_key_event(0x1039F, [](host::Host& host, uint32_t) { host.set_token(ALTITUDE, 7); });
    h.click("ryxfixture", 2);
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", "altitude"), "00007");
}

// Every event counted by its event and value over the whole run, within a room taken once.
TEST(KeyEventCounts, EachPairIsCountedWithItsFirstAndLastFrameAndThoseWithoutRoomAreLost) {
    using Counts = host::KeyEventCounts;
    Counts counts;
    // CAPACITY pairs fill the room exactly: 64 events by i % 64, each with values by i / 64, and
    // pair i is first seen at frame i.
    for (uint32_t i = 0; i < Counts::CAPACITY; ++i) counts.add(0x10000 + i % 64, i / 64, i);
    // The pair added at i = 0 is counted 5000 more times, at frames 5000 to 9999: 5001 times in
    // all, first frame 0, last frame 9999.
    for (int64_t frame = 5000; frame < 10000; ++frame) counts.add(0x10000, 0, frame);
    const Counts::Count* held = counts.find(0x10000, 0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->times, 5001u);
    EXPECT_EQ(held->first_frame, 0);
    EXPECT_EQ(held->last_frame, 9999);
    const Counts::Count* last = counts.find(0x10000 + 63, Counts::CAPACITY / 64 - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->times, 1u);
    EXPECT_EQ(counts.lost(), 0u);

    counts.add(0x1FFFF, 7, 10000);  // a pair past the room
    counts.add(0x1FFFF, 7, 10001);
    EXPECT_EQ(counts.find(0x1FFFF, 7), nullptr);
    EXPECT_EQ(counts.lost(), 2u);
    // The total counts every add, kept or lost: CAPACITY to fill the room, 5000 repeats and the 2
    // lost.
    EXPECT_EQ(counts.total(), Counts::CAPACITY + 5000 + 2);
    counts.add(0x10001, 0, 10002);
    EXPECT_EQ(counts.find(0x10001, 0)->times, 2u) << "a pair with room is still counted";
    // A value never added finds nothing, even though its event was counted with other values.
    EXPECT_EQ(counts.find(0x10002, 0xFFFFFFFFu), nullptr);

    // Clearing frees the room: the pair that was lost before is then kept.
    counts.clear();
    EXPECT_EQ(counts.total(), 0u);
    EXPECT_EQ(counts.find(0x10000, 0), nullptr);
    counts.add(0x1FFFF, 7, 1);
    EXPECT_EQ(counts.find(0x1FFFF, 7)->times, 1u) << "room again once cleared";
}

TEST(KeyEvents, AHostCountsEveryEventItsLogNoLongerKeeps) {
    host::Host h;
    // Ten more events than the log holds, with values alternating 0 and 1; the log keeps
    // KEY_LOG_CAPACITY of them, the counts keep all, and half plus 5 have value 0.
    for (uint32_t i = 0; i < host::Host::KEY_LOG_CAPACITY + 10; ++i) h.key_event(0x1039F, i % 2);
    EXPECT_EQ(h.key_events().size(), host::Host::KEY_LOG_CAPACITY);
    EXPECT_EQ(h.key_counts().find(0x1039F, 0)->times, host::Host::KEY_LOG_CAPACITY / 2 + 5);
    EXPECT_EQ(h.key_counts().total(), host::Host::KEY_LOG_CAPACITY + 10);
    // Clearing the events clears their counts with them.
    h.clear_key_events();
    EXPECT_EQ(h.key_counts().total(), 0u);
}

TEST(KeyEvents, ATableWithAnEventTwiceForOneTokenOrARowWithoutTokenIsRefused) {
    // The same event twice for the same token is refused, and so is a row whose token is 0.
    EXPECT_THROW(host::Host({{0x10001, 74, KeyEffect::Set, 0}, {0x10001, 74, KeyEffect::Toggle, 0}}),
                 std::invalid_argument);
    EXPECT_THROW(host::Host({{0x10001, 0, KeyEffect::Toggle, 0}}), std::invalid_argument);
    host::Host panel;  // and the panel's own table is whole
}

// The kinds the panel's events need, through the effect alone: each row with a token before and after.
TEST(KeyEvents, StepsWrapsScalesAndNavFrequenciesGiveTheValuesTheGaugesReadBack) {
    using host::KeyEventRow;
    // Worked: a step of 100 from 49950 stops at the upper limit 50000; a wrap of +1 from 359
    // within 0 to 360 gives 0; a scale of 0.5 times 4 plus 1 gives 3.
    struct Case {
        const char* what;
        KeyEventRow row;
        double before;
        uint32_t value;
        double after;
    } cases[] = {
        {"assign ignores the value", {1, OTHER, KeyEffect::Assign, 1}, 0, 7, 1},
        {"step held at its high end", {1, OTHER, KeyEffect::Step, 100, 0, 50000}, 49950, 0, 50000},
        {"step held at its low end", {1, OTHER, KeyEffect::Step, -100, 0, 50000}, 50, 0, 0},
        {"step without limits", {1, OTHER, KeyEffect::Step, -100}, 50, 0, -50},
        {"heading up past 359", {1, OTHER, KeyEffect::Wrap, 1, 0, 360}, 359, 0, 0},
        {"heading down past 0", {1, OTHER, KeyEffect::Wrap, -1, 0, 360}, 0, 0, 359},
        {"a lever setting", {1, OTHER, KeyEffect::Scale, 0.5, 1}, 0, 4, 3},
        {"MHz up", {1, OTHER, KeyEffect::NavWholeMhz, 1}, 0x1090, 0, 0x1190},
        {"MHz up past 117", {1, OTHER, KeyEffect::NavWholeMhz, 1}, 0x1795, 0, 0x0895},
        {"MHz down past 108", {1, OTHER, KeyEffect::NavWholeMhz, -1}, 0x0800, 0, 0x1700},
        {"fraction up", {1, OTHER, KeyEffect::NavFraction, 5}, 0x1090, 0, 0x1095},
        {"fraction up past .95 keeps the MHz", {1, OTHER, KeyEffect::NavFraction, 5}, 0x1095, 0, 0x1000},
        {"fraction down past .00", {1, OTHER, KeyEffect::NavFraction, -5}, 0x1000, 0, 0x1095},
        {"a nibble above 9 comes back as digits", {1, OTHER, KeyEffect::NavFraction, 5}, 0x10A0, 0, 0x1005},
        {"a frequency out of range comes into it", {1, OTHER, KeyEffect::NavWholeMhz, 1}, 0, 0, 0x0900},
    };
    // The nav rows hold a frequency as hex digits, whole MHz in the high byte and the fraction in
    // the low byte: 0x1795 up one wraps to 0x0895 and keeps its 95, and a fraction digit A comes
    // back as 0x1005.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(host::apply_key_effect(c.row, c.before, c.value), c.after) << c.what;
}

TEST(KeyEvents, AnEventWithARowPerTokenChangesEachAndAnswersOffChangeNothing) {
    using namespace simvar;
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    // Both holds start on, so the wing leveler event must clear two other tokens through their own
    // rows.
    h.set_token(AUTOPILOT_HEADING_HOLD, 1);
    h.set_token(AUTOPILOT_NAV_HOLD, 1);
    h.key_event(0x10111, 0);  // wing leveler on
    h.run_frames(1);
    EXPECT_EQ(h.token(AUTOPILOT_WING_LEVELER), 1);
    EXPECT_EQ(h.token(AUTOPILOT_HEADING_HOLD), 0);
    EXPECT_EQ(h.token(AUTOPILOT_NAV_HOLD), 0);
    // With answers off, a queued event changes nothing even after a frame; once answers are back
    // on, the heading hold event engages heading hold and drops the wing leveler.
    h.answer_key_events(false);
    h.key_event(0x1010F, 0);  // heading hold on
    h.run_frames(1);
    EXPECT_EQ(h.token(AUTOPILOT_HEADING_HOLD), 0);
    EXPECT_EQ(h.token(AUTOPILOT_WING_LEVELER), 1);
    h.answer_key_events(true);
    h.key_event(0x1010F, 0);
    h.run_frames(1);
    EXPECT_EQ(h.token(AUTOPILOT_HEADING_HOLD), 1);
    EXPECT_EQ(h.token(AUTOPILOT_WING_LEVELER), 0);
}

// The simulator keeps one speed hold at a time: engaging airspeed hold drops Mach hold and the other
// way round, while dropping one leaves the other as it was.
TEST(KeyEvents, OneSpeedHoldAtATimeAirspeedOrMach) {
    using namespace simvar;
    // The on and off events of the two holds, as the cases name them.
    constexpr uint32_t SPEED_ON = 0x1022D, SPEED_OFF = 0x1022E, MACH_ON = 0x10230, MACH_OFF = 0x10232;
    struct Case {
        const char* what;
        double airspeed_before, mach_before;
        std::vector<uint32_t> events;
        double airspeed_after, mach_after;
    } cases[] = {
        {"Mach hold on drops airspeed hold", 1, 0, {MACH_ON}, 0, 1},
        {"airspeed hold on drops Mach hold", 0, 1, {SPEED_ON}, 1, 0},
        {"airspeed hold on from none", 0, 0, {SPEED_ON}, 1, 0},
        {"airspeed hold off leaves Mach hold", 0, 1, {SPEED_OFF}, 0, 1},
        {"Mach hold off leaves airspeed hold", 1, 0, {MACH_OFF}, 1, 0},
        {"both off, as EPR LIM sends them", 1, 1, {SPEED_OFF, MACH_OFF}, 0, 0},
        {"the later of two in one frame holds", 0, 0, {MACH_ON, SPEED_ON}, 1, 0},
    };
    // Each case uses a fresh host; all of its events wait for one frame, so when two come in one
    // frame the later one decides.
    for (const Case& c : cases) {
        host::Host h;
        h.set_token(AUTOPILOT_AIRSPEED_HOLD, c.airspeed_before);
        h.set_token(AUTOPILOT_MACH_HOLD, c.mach_before);
        for (uint32_t event : c.events) h.key_event(event, 0);
        h.run_frames(1);
        EXPECT_EQ(h.token(AUTOPILOT_AIRSPEED_HOLD), c.airspeed_after) << c.what;
        EXPECT_EQ(h.token(AUTOPILOT_MACH_HOLD), c.mach_after) << c.what;
    }
}

// Through the panel: SPD SEL after MACH SEL on the right glareshield panel puts the annunciator's
// speed drums on the selected airspeed; a Mach hold left behind would keep them on the Mach.
TEST(KeyEvents, SpeedSelectAfterMachSelectPutsTheAnnunciatorsDrumsOnTheAirspeed) {
    using namespace simvar;
    host::Host h;
    h.load(panel_module("ryxglarerightg"));
    h.load(panel_module("ryxapstatus"));
    h.set_token(AUTOPILOT_SELECTED_MACH, 0.78);
    h.set_token(AUTOPILOT_SELECTED_AIRSPEED, 250);
    // Source 1 of the status gauge's hundreds drum, read after each selection.
    auto hundreds_drum = [&] { return h.element("ryxapstatus", "hundreds_drum").sources[1].value; };
    h.run_frames(1);
    h.click("ryxglarerightg", 1);  // MACH SEL
    h.run_frames(2);
    EXPECT_EQ(h.token(AUTOPILOT_MACH_HOLD), 1);
    EXPECT_EQ(hundreds_drum(), 7) << "Mach .780";
    h.click("ryxglarerightg", 12);  // SPD SEL
    h.run_frames(2);
    EXPECT_EQ(h.token(AUTOPILOT_AIRSPEED_HOLD), 1);
    EXPECT_EQ(h.token(AUTOPILOT_MACH_HOLD), 0);
    EXPECT_EQ(hundreds_drum(), 2) << "250 kt";
}

// A door moves a twentieth a frame, from the frame that takes its event, and rests at exactly 0 or 1;
// an event while it moves turns it back.
TEST(KeyEvents, ADoorOpensAndClosesOverFramesAndRestsExactly) {
    using simvar::AFT_STAIRWAY_OPEN;
    host::Host h;
    // Runs one frame at a time until the door rests at the value asked for, stopping at 100 frames
    // so that a door that never rests fails the count instead of hanging.
    auto frames_until_rest = [&](double rest) {
        int frames = 0;
        while (h.token(AFT_STAIRWAY_OPEN) != rest && frames < 100) {
            h.run_frames(1);
            ++frames;
        }
        return frames;
    };
    h.key_event(0x10356, 0);
    EXPECT_EQ(h.token(AFT_STAIRWAY_OPEN), 0) << "not before the next frame";
    EXPECT_EQ(frames_until_rest(1.0), 20);
    h.run_frames(3);
    EXPECT_EQ(h.token(AFT_STAIRWAY_OPEN), 1.0) << "at rest";
    // Closing from rest, 5 frames of a twentieth each leave 0.75; turned back at that point, it
    // takes the same 5 frames to open again, and 20 to close fully.
    h.key_event(0x10356, 0);
    h.run_frames(5);
    EXPECT_NEAR(h.token(AFT_STAIRWAY_OPEN), 0.75, 1e-9) << "closing";
    h.key_event(0x10356, 0);
    EXPECT_EQ(frames_until_rest(1.0), 5) << "turned back while moving";
    h.key_event(0x10356, 0);
    EXPECT_EQ(frames_until_rest(0.0), 20);
}

TEST(KeyEvents, TheAltimeterKnobMovesBothSettingsAndTheIndicatedAltitudeTogether) {
    using namespace simvar;
    host::Host h;
    h.set_token(ALTIMETER_SETTING_INHG, 29.92);
    h.set_token(ALTIMETER_SETTING_MB, 1013.2);
    h.set_token(INDICATED_ALTITUDE, 5000);
    // Three presses in one frame add 0.01 each, taking 29.92 to 29.95; millibars follow at 33.8639
    // per inch, and the altitude rises 10 feet per 0.01, from 5000 to 5030.
    for (int i = 0; i < 3; ++i) h.key_event(0x1015B, 0);
    h.run_frames(1);
    EXPECT_NEAR(h.token(ALTIMETER_SETTING_INHG), 29.95, 1e-9);
    EXPECT_NEAR(h.token(ALTIMETER_SETTING_MB), 29.95 * 33.8639, 1e-9);
    EXPECT_NEAR(h.token(INDICATED_ALTITUDE), 5030, 1e-6);
    h.key_event(0x1015C, 0);
    h.run_frames(1);
    EXPECT_NEAR(h.token(ALTIMETER_SETTING_INHG), 29.94, 1e-9);
    EXPECT_NEAR(h.token(INDICATED_ALTITUDE), 5020, 1e-6);
    // At 31.0 the setting is at the top of its scale, so the press moves neither the setting nor
    // the altitude.
    h.set_token(ALTIMETER_SETTING_INHG, 31.0);
    h.key_event(0x1015B, 0);
    h.run_frames(1);
    EXPECT_EQ(h.token(ALTIMETER_SETTING_INHG), 31.0) << "held at the top of the scale";
    EXPECT_NEAR(h.token(INDICATED_ALTITUDE), 5020, 1e-6) << "and the altitude with it";
}

}  // namespace
