// The module frame as the host drives it: services, binding, lookups, first draw, element
// updates, clicks, sounds, and the loader's checks, on the tests' own small modules.
#include <cstring>
#include <vector>

#include "support.h"

namespace {

// Fixture elements and rectangles, in chain and click-map order.
enum FixtureElement { FACE = 1, UPDATES, DIM_LAMP, SWEEP, OVERLAY, ALTITUDE_TEXT, LONG_TEXT, FIRST_ALTITUDE, SPRING, TICK_TENS, STATION_BIT };
// Rectangle numbers count from 1 in click-map order, as element numbers count from 1 in chain
// order; these are what the fixture's click, hold and release take.
enum FixtureRect { TOGGLE_DIM = 1, SPRING_KEY, STEP };

class Fixture : public GaugeTest {
protected:
    Fixture() : GaugeTest("ryxfixture", false) {}
};

// Everything a frame can change in the fixture that these tests compare at once: each element's
// source values, image flags and text, in chain order, plus the tcpepr cell.
struct Snapshot {
    std::vector<double> values;
    std::vector<uint32_t> flags;
    std::vector<std::string> texts;
    int32_t counter;
    bool operator==(const Snapshot& o) const {
        return values == o.values && flags == o.flags && texts == o.texts && counter == o.counter;
    }
};

// Flattens every element's sources into one list, so a change in any source value, or in how many
// there are, breaks equality; a null text is kept as the empty string.
Snapshot take(host::Host& h) {
    Snapshot s;
    for (gauge::Element* e : h.module("ryxfixture").elements) {
        for (auto& src : e->sources) s.values.push_back(src.value);
        s.flags.push_back(e->image_flags);
        s.texts.push_back(e->text ? e->text : "");
    }
    s.counter = h.cell("tcpepr");
    return s;
}

// Binding takes place at the load, so all the calls are recorded before any frame runs; the test
// fixes both the names and their order.
TEST_F(Fixture, BindsItsNamesInOrderAtPreInitialize) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"test", "lbus", "tcpepr", "dim"}));
    EXPECT_EQ(cell("tcpepr"), 0) << "nothing is written at pre-initialize";
}

// Three frames first put the first draw behind; the list then leaves out 4, 6, 10 and 12 and adds
// -1, and none of these may change the snapshot.
TEST_F(Fixture, ServicesOtherThanTheFourChangeNothing) {
    run(3);
    Snapshot before = take(host());
    for (int32_t service : {0, 1, 2, 3, 5, 7, 8, 9, 11, 13, -1}) send(service);
    EXPECT_TRUE(take(host()) == before);
}

TEST_F(Fixture, FirstDrawInitialisesOnceAndLaterDrawsLeaveStateAlone) {
    host().set_token(simvar::INDICATED_ALTITUDE, 1234);
    run(1);  // pre-update, elements, then the first pre-draw takes the altitude
    run(1);
    EXPECT_EQ(text(FIRST_ALTITUDE), "1234");
    host().set_token(simvar::INDICATED_ALTITUDE, 999);
    // Seven frames run in all (1, 1, 4 and 1); the counter reads 6, one less, because the restart
    // in the first frame's draw wiped that frame's count.
    run(4);
    // A pre-draw sent outside a frame must not repeat the first-draw work, or the text would now
    // read 999.
    send(gauge::PRE_DRAW);
    run(1);
    EXPECT_EQ(text(FIRST_ALTITUDE), "1234");
    // The counter restarted at the first draw and was never reset again.
    EXPECT_EQ(cell("tcpepr"), 6);
}

TEST_F(Fixture, LookupsRunBeforeTheLogicSoItSeesThisFramesValues) {
    // If lookups ran after the logic, the frame at tick 19 would still see the 0 from tick 9, and
    // the drum would read 0, not 1.
    host().set_tick(9);
    run(1);
    EXPECT_DOUBLE_EQ(value(TICK_TENS, 2), 0.0);
    host().set_tick(19);  // units 9: the tens drum rolls toward 2 by the fraction 0
    run(1);
    EXPECT_DOUBLE_EQ(value(TICK_TENS, 2), 1.0);
}

TEST_F(Fixture, ElementSourcesNamingATokenAreRefreshedBeforeTheCallback) {
    // The element's source names the altitude token, so its callback already sees 42 in the first
    // frame; the text pads it to five digits.
    host().set_token(simvar::INDICATED_ALTITUDE, 42);
    run(1);
    EXPECT_EQ(text(ALTITUDE_TEXT), "00042");
    EXPECT_DOUBLE_EQ(value(ALTITUDE_TEXT), 0.0) << "a string callback returns 0";
}

TEST_F(Fixture, StepAnimationMovesOneUnitPerUpdateFromItsOwnLastResult) {
    // Ten updates give 10 only if each one moves exactly one unit; by update 70 the sweep reads
    // 54, checked exactly.
    run(10);
    EXPECT_DOUBLE_EQ(value(SWEEP), 10);
    run(60);
    EXPECT_DOUBLE_EQ(value(SWEEP), 54);
}

TEST_F(Fixture, TextIsBoundedByTheHostBuffer) {
    // The host buffer holds TEXT_CAPACITY bytes, so the longest text kept is one byte short of it,
    // leaving room for the terminating NUL.
    run(2);
    EXPECT_EQ(text(LONG_TEXT).size(), static_cast<size_t>(host::TEXT_CAPACITY - 1));
    EXPECT_TRUE(host().guard_faults().empty());
}

TEST_F(Fixture, HidingOverlayFollowsTheLitFlag) {
    // With supply set and lbus at 1 the overlay is shown and bright; lbus at 2 hides it, so a
    // nonzero lbus alone does not light it.
    host().set_token(simvar::ELECTRICAL_SUPPLY, 28);
    cell("lbus") = 1;
    run(1);
    EXPECT_TRUE(shown(OVERLAY));
    EXPECT_TRUE(bright(OVERLAY));
    cell("lbus") = 2;
    run(1);
    EXPECT_FALSE(shown(OVERLAY));
}

TEST_F(Fixture, ToggleClickPlaysTheClickAndWritesTheCell) {
    click(TOGGLE_DIM);
    EXPECT_EQ(cell("dim"), 1);
    click(TOGGLE_DIM);
    EXPECT_EQ(cell("dim"), 0);
    EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), 2);
    // From 2 the click gives 0, not 3 or 1.
    cell("dim") = 2;
    click(TOGGLE_DIM);
    EXPECT_EQ(cell("dim"), 0);
}

TEST_F(Fixture, BoundedStepClicksOnlyOnChange) {
    run(1);
    // Of three clicks only two play a sound; one_shots() with no name counts every sound, so the
    // third click changed nothing and stayed silent.
    click(STEP);
    click(STEP);
    click(STEP);
    EXPECT_EQ(host().sound().one_shots(), 2);
}

TEST_F(Fixture, HeldRepeatRectangleRearmsTheSpringUntilReleased) {
    run(1);
    host().hold("ryxfixture", SPRING_KEY);  // the press sees the last update's tick
    run(5);                                // re-armed at every frame while held
    host().release("ryxfixture", SPRING_KEY);
    // The last re-arm came before the last update and so saw the tick of the one before.
    double deadline = host().tick() - 2 + 18;
    run(1);
    EXPECT_DOUBLE_EQ(value(SPRING), 1);
    // The frame count is worked out from the deadline and the current tick, so the spring is still
    // set after these frames and drops in exactly the next one.
    run(static_cast<int>(deadline - 1 - host().tick() + 1));
    EXPECT_DOUBLE_EQ(value(SPRING), 1);
    run(1);
    EXPECT_DOUBLE_EQ(value(SPRING), 0);
    // Six events: the press, then one re-arm in each of the five held frames, the first carrying
    // value 1.
    EXPECT_EQ(host().key_events().size(), 6u);
    EXPECT_EQ(host().key_events()[0].id, 0x1039Fu);
    EXPECT_EQ(host().key_events()[0].value, 1u);
}

TEST_F(Fixture, PassedDeadlineNeverFires) {
    run(1);
    click(SPRING_KEY);  // deadline tick 1 + 18 = 19
    // Skipping 30 ticks carries the clock from before tick 19 to past it between frames, and a
    // deadline passed that way never releases the spring.
    host().skip_ticks(30);
    run(40);
    EXPECT_DOUBLE_EQ(value(SPRING), 1);
}

TEST_F(Fixture, LoopedSoundIsOneContinuousSoundAndStoppingSilenceIsHarmless) {
    run(3);  // stop requests while nothing plays
    cell("test") = 1;
    run(180);
    cell("test") = 0;
    run(2);
    int started = 0, kept = 0, stopped = 0, ignored = 0;
    for (auto& r : host().sound().requests) {
        started += r.kind == host::SoundRequest::LoopStarted;
        kept += r.kind == host::SoundRequest::LoopKept;
        stopped += r.kind == host::SoundRequest::LoopStopped;
        ignored += r.kind == host::SoundRequest::StopIgnored;
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(kept, 179);
    EXPECT_EQ(stopped, 1);
    // Four stops are ignored: one in each of the three frames before the loop, and one in the
    // second frame after it stopped; the 180 frames give one start and 179 keeps.
    EXPECT_EQ(ignored, 4);
    EXPECT_FALSE(host().sound().is_playing("tone"));
}

TEST_F(Fixture, IconPictureIndexOutsideItsPicturesIsNoticedByTheHost) {
    cell("dim") = 5;
    run(1);
    // Faults are counted per element in a zero-based array, hence DIM_LAMP - 1; a dim of 5 names a
    // picture that the lamp's icon does not have.
    EXPECT_EQ(host().module("ryxfixture").icon_index_faults[DIM_LAMP - 1], 1);
}

TEST_F(Fixture, BitTapStoresTheBitAndStaysHidden) {
    // 128 + 64 + 1 sets three bits; the element's text shows 1 for the bit it taps, while the
    // element stays hidden.
    host().set_token(simvar::NAV1_STATION_CODE, 128 + 64 + 1);
    run(1);
    EXPECT_EQ(text(STATION_BIT), "1");
    EXPECT_FALSE(shown(STATION_BIT));
}

class WithoutSound : public GaugeTest {
protected:
    WithoutSound() : GaugeTest("ryxfixture", false) {}
    // With the sound library removed, the same fixture must still act on clicks and send keys,
    // while the host logs no sound request at all.
    void prepare(host::Host& h) override { h.remove_sound_library(); }
};

TEST_F(WithoutSound, ClicksStillActAndSendKeysButPlayNothing) {
    run(1);
    click(TOGGLE_DIM);
    click(SPRING_KEY);
    cell("test") = 1;
    run(2);
    EXPECT_EQ(cell("dim"), 1);
    // One key event, from the spring key's press; the toggle sends none.
    EXPECT_EQ(host().key_events().size(), 1u);
    EXPECT_TRUE(host().sound().requests.empty());
}

class WithoutPlayEntry : public GaugeTest {
protected:
    WithoutPlayEntry() : GaugeTest("ryxfixture", false) {}
    // Only GaugePlaySound is taken away, so plays are skipped while the other sound entries, stops
    // among them, remain.
    void prepare(host::Host& h) override { h.remove_sound_entry("GaugePlaySound"); }
};

TEST_F(WithoutPlayEntry, PlayRequestsAreSkippedAndStopsStillArrive) {
    run(1);
    click(TOGGLE_DIM);
    EXPECT_EQ(host().sound().one_shots(), 0);
    EXPECT_EQ(host().sound().requests.size(), 1u);  // the stop of the first update
}

class UnregisteredName : public GaugeTest {
protected:
    UnregisteredName() : GaugeTest("ryxfixture", false) {}
    void prepare(host::Host& h) override {
        h.unregister("tcpepr");
        h.unregister("lbus");
    }
};

TEST_F(UnregisteredName, AccessesThroughTheMissingCellAreSkipped) {
    host().set_token(simvar::ELECTRICAL_SUPPLY, 28);
    run(3);  // the write of the counter is dropped; the lbus copy stays 0, so nothing is lit
    EXPECT_FALSE(host().is_registered("tcpepr"));
    EXPECT_FALSE(shown(OVERLAY));
    EXPECT_TRUE(host().unknown_binds().empty()) << "a catalogued name left unregistered is no misspelling";
}

TEST(Registrar, AMisspelledBindIsReported) {
    host::Host h;
    h.load(fixture_module("ryxmisspelt"));
    // The name differs from tcpepr by one letter; it is reported as unknown at the load, which
    // does not fail.
    EXPECT_EQ(h.unknown_binds(), std::vector<std::string>{"tcpeprr"});
    h.run_frames(2);  // and the gauge goes on without it
}

TEST(Frame, AGaugeWithoutBindingsOrLookupsMakesNoCalls) {
    host::Host h;
    h.load(fixture_module("ryxbare"));
    h.run_frames(3);
    EXPECT_TRUE(h.bind_calls().empty());
    EXPECT_TRUE(h.tokens_looked_up().empty());
    EXPECT_TRUE(h.module("ryxbare").rects.empty());
}

TEST(Loader, RejectsModulesThatBreakTheLinkageRules) {
    struct Case {
        const char* module;
        const char* message;
    } cases[] = {
        {"ryxbroken_version", "module version is not 0x0800"},
        {"ryxbroken_name", "the gauge's name ryxsomethingelse differs from the module's file name ryxbroken_name"},
        {"ryxbroken_root", "first element must be a static image"},
        {"ryxbroken_needle", "not strictly monotonic"},
        {"ryxbroken_clickmap", "must end with its end-of-parent"},
    };
    // A fresh host per case keeps one refused module from affecting the next; a load that succeeds
    // is itself a failure, and the message is matched as a substring.
    for (const Case& c : cases) {
        host::Host h;
        try {
            h.load(fixture_module(c.module));
            ADD_FAILURE() << c.module << " loaded";
        } catch (const host::LoadError& e) {
            EXPECT_NE(std::strstr(e.what(), c.message), nullptr) << c.module << ": " << e.what();
        }
        EXPECT_TRUE(h.modules().empty());
    }
}

TEST(Loader, RejectsAFileThatIsNoModule) {
    host::Host h;
    EXPECT_THROW(h.load(std::string(PANEL_SOURCE_DIR) + "/README.md"), host::LoadError);
    EXPECT_THROW(h.load(fixture_module("ryxnothere")), host::LoadError);
}

TEST(Loader, LinksTheChainAndStoresTheServiceTable) {
    host::Host h;
    host::LoadedModule& m = h.load(fixture_module("ryxfixture"));
    // Eleven elements and three rectangles, as the two enums above count them; every element
    // shares the module's header and starts with its load flags and a failure record keyed 0.
    EXPECT_EQ(m.elements.size(), 11u);
    EXPECT_EQ(m.rects.size(), 3u);
    EXPECT_NE(m.import_table->services.table, nullptr);
    for (gauge::Element* e : m.elements) {
        EXPECT_EQ(e->image_flags, gauge::IMAGE_FLAGS_AT_LOAD);
        EXPECT_EQ(e->header, m.header);
        ASSERT_NE(e->failures, nullptr);
        EXPECT_EQ(e->failures->key, 0);
    }
    EXPECT_EQ(m.header->size_x_mm, 100);
}

TEST(Host, OrderDecidesTheLastWriterOfASharedCell) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxbare"));
    // Naming ryxbare first moves it ahead even though it was loaded second.
    h.set_order({"ryxbare", "ryxfixture"});
    EXPECT_EQ(h.modules()[0]->name, "ryxbare");
    EXPECT_THROW(h.load(fixture_module("ryxfixture")), host::LoadError) << "one module of a name";
}

TEST(Host, ClockCountsFramesPerTickAndSecondsPerEighteenTicks) {
    host::Host h;
    // At two frames a tick, 36 frames make 18 ticks, which is one second, taking second 59 round
    // to 0; while paused, five more frames leave the tick at 18.
    h.set_frames_per_tick(2);
    h.set_second(59);
    h.run_frames(36);
    EXPECT_EQ(h.token(1), 18);
    EXPECT_EQ(h.token(5), 0);
    h.pause_clock(true);
    h.run_frames(5);
    EXPECT_EQ(h.token(1), 18);
}

TEST(Host, KeyEffectsApplyBeforeTheNextUpdate) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    // The test's own effect sets the altitude from the event's value; the spring key's value 1
    // gives 100, which shows as 00100 only after the next frame.
    h.on_key_event(0x1039F,
                   [](host::Host& host, uint32_t value) { host.set_token(simvar::INDICATED_ALTITUDE, 100.0 * value); });
    h.run_frames(1);
    h.click("ryxfixture", SPRING_KEY);
    EXPECT_EQ(h.token(74), 0);
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", ALTITUDE_TEXT), "00100");
}

}  // namespace
