// What a long steady run relies on: the host's logs of key events and sound requests keep their
// latest entries within a fixed room however long a key is held or a sound loops, and what the
// scenario runner reads from them stays right past that room; a string window whose value did
// not change prints the same text into the host's buffer at every update.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "scenario.h"
#include "support.h"

namespace {

// Fixture rectangles and cells: a plain toggle that clicks, a repeat key, and the looped tone.
constexpr int TOGGLE_DIM = 1, SPRING_KEY = 2;
constexpr size_t KEY_ROOM = host::Host::KEY_LOG_CAPACITY;
constexpr size_t SOUND_ROOM = host::SoundLog::LOG_CAPACITY;

class BoundedLogs : public GaugeTest {
protected:
    BoundedLogs() : GaugeTest("ryxfixture", false) {}
};

TEST_F(BoundedLogs, AHeldKeyKeepsTheLatestEventsInOrderAndStillActsEveryFrame) {
    run(1);
    host().hold("ryxfixture", SPRING_KEY);
    int frames = static_cast<int>(KEY_ROOM) + 500;
    run(frames);
    const auto& keys = host().key_events();
    ASSERT_EQ(keys.size(), KEY_ROOM);
    EXPECT_EQ(keys.taken(), static_cast<uint64_t>(frames) + 1) << "the press and one repeat a frame";
    EXPECT_EQ(keys.dropped(), keys.taken() - KEY_ROOM);
    EXPECT_EQ(keys.back().frame, host().frame() - 1) << "the newest last";
    int64_t previous = keys[0].frame - 1;
    for (const host::KeyEvent& k : keys) {
        ASSERT_EQ(k.frame, previous + 1) << "oldest first, one a frame";
        previous = k.frame;
    }
    host().clear_key_events();
    EXPECT_TRUE(host().key_events().empty());
    run(1);
    EXPECT_EQ(host().key_events().size(), 1u);
}

TEST_F(BoundedLogs, ALoopOverManyFramesKeepsTheLatestRequestsAndCountsEveryOneShot) {
    cell("test") = 1;
    int frames = static_cast<int>(SOUND_ROOM) + 100;
    run(frames);
    const auto& log = host().sound().requests;
    EXPECT_EQ(log.size(), SOUND_ROOM);
    EXPECT_EQ(log.back().kind, host::SoundRequest::LoopKept);
    EXPECT_EQ(log.back().frame, host().frame() - 1);
    EXPECT_TRUE(host().sound().is_playing("tone"));
    EXPECT_EQ(host().sound().playing.size(), 1u);
    cell("test") = 0;
    run(1);
    EXPECT_EQ(log.back().kind, host::SoundRequest::LoopStopped);
    EXPECT_FALSE(host().sound().is_playing("tone"));

    for (size_t i = 0; i < SOUND_ROOM + 10; ++i) click(TOGGLE_DIM);
    EXPECT_EQ(host().sound().one_shots(CLICK_SOUND), static_cast<int>(SOUND_ROOM + 10)) << "counted past the log's room";
    EXPECT_EQ(host().sound().one_shots(), static_cast<int>(SOUND_ROOM + 10));
    EXPECT_EQ(host().sound().one_shots("sound\\other.wav"), 0);
    EXPECT_EQ(log.back().wave, CLICK_SOUND);
}

TEST(BoundedLogsScenario, PrintKeysShowsEachEventOnceAfterTheLogWraps) {
    int frames = static_cast<int>(KEY_ROOM) + 10;
    std::istringstream in("load ryxfixture\nhold ryxfixture 2\nrun " + std::to_string(frames) +
                          "\nprint keys\nrun 2\nprint keys\nexpect sound \"sound\\\\ryxcab\\\\click.wav\" times 0\n");
    std::ostringstream out;
    host::ScenarioResult r = host::run_scenario(in, out, "test.scn", FIXTURE_DIR);
    EXPECT_EQ(r.failures, 0) << out.str();
    std::istringstream lines(out.str());
    std::vector<std::string> keys;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("key ", 0) == 0) keys.push_back(line);
    ASSERT_EQ(keys.size(), KEY_ROOM + 2) << "the kept events, then the two new ones";
    EXPECT_EQ(keys[KEY_ROOM - 1], "key 0x1039F 1 at frame " + std::to_string(frames - 1));
    EXPECT_EQ(keys[KEY_ROOM], "key 0x1039F 1 at frame " + std::to_string(frames));
    EXPECT_EQ(keys[KEY_ROOM + 1], "key 0x1039F 1 at frame " + std::to_string(frames + 1));
}

// Fixture element 6 prints token 74 with "%05.0f".
constexpr int ALTITUDE_TEXT = 6;

TEST_F(BoundedLogs, AStringWindowWritesTheHostsBufferAtEveryUpdateAndFollowsEveryValue) {
    auto text = [&] { return host().text("ryxfixture", ALTITUDE_TEXT); };
    struct Step {
        double value;
        const char* text;
        const char* why;
    } steps[] = {
        {42, "00042", "printed"},
        {42, "00042", "unchanged"},
        {43, "00043", "a new value"},
        {42, "00042", "back again"},
        {0.0, "00000", "zero"},
        {-0.0, "-0000", "a negative zero is not zero"},
        {0.4, "00000", "a value printing as zero before it"},
    };
    for (const Step& s : steps) {
        host().set_token(74, s.value);
        run(1);
        EXPECT_EQ(text(), s.text) << s.why;
        std::strcpy(host().element("ryxfixture", ALTITUDE_TEXT).text, "scribbled");
        run(1);
        EXPECT_EQ(text(), s.text) << s.why << ": the host's buffer is written again";
    }
}

}  // namespace
