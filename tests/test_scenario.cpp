// The scenario runner: commands, expectations and errors, on the tests' small module.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "host.h"
#include "scenario.h"
#include "words.h"

namespace {

// Runs the text as test.scn, loading modules from FIXTURE_DIR and writing pictures to picture_dir,
// so every error message starts "test.scn:<line>:". Output is copied out only when asked for, and
// a ScenarioError passes through to the caller.
host::ScenarioResult run(const std::string& text, std::string* output = nullptr,
                         const std::string& picture_dir = "pictures") {
    std::istringstream in(text);
    std::ostringstream out;
    host::ScenarioResult result = host::run_scenario(in, out, "test.scn", FIXTURE_DIR, picture_dir);
    if (output) *output = out.str();
    return result;
}

// The message of the line that stopped the run, "" when none did.
std::string refusal(const std::string& text) {
    try {
        run(text);
    } catch (const host::ScenarioError& e) {
        return e.what();
    }
    return "";
}

// Only the six expect lines count as expectations; watch, print and run do not. watch prints the
// cell after each frame, and in the output frame and tick advance together. The spring key, held
// for one frame, is counted twice: once on the press and once for the frame.
TEST(Scenario, RunsFramesClicksAndMeetsExpectations) {
    std::string out;
    host::ScenarioResult r = run(R"(# a comment
load ryxfixture
cell lbus 1
token 753 28
token 74 42
run 2
click ryxfixture 1
expect cell dim 1
expect sound "sound\\ryxcab\\click.wav" times 1
expect text ryxfixture 6 "00042"
expect shown ryxfixture 5
expect value ryxfixture 10 source 1 0
hold ryxfixture 2
run 1
release ryxfixture 2
expect key 0x1039F 1 times 2
watch cell tcpepr
run 2
print keys
)",
                                 &out);
    EXPECT_EQ(r.failures, 0) << out;
    EXPECT_EQ(r.expectations, 6);
    EXPECT_NE(out.find("frame 4 tick 4: tcpepr=3"), std::string::npos) << out;
    EXPECT_NE(out.find("key 0x1039F 1 at frame 2"), std::string::npos) << out;
}

// After three frames tcpepr holds 2, so expecting 7 fails, and the message names both values.
TEST(Scenario, AFailedExpectNamesWhatItWantedAndFound) {
    std::string out;
    host::ScenarioResult r = run("load ryxfixture\nrun 3\nexpect cell tcpepr 7\n", &out);
    EXPECT_EQ(r.failures, 1);
    EXPECT_NE(out.find("FAILED expect tcpepr: expected 7, found 2"), std::string::npos) << out;
}

// Each bad line stops the run with a ScenarioError. The message is matched as a substring, so a
// case may check the prefix alone (load ryxnothere) or the text alone.
TEST(Scenario, BadLinesStopTheRunWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"load ryxfixture\nfly 3\n", "test.scn:2: unknown command: fly"},
        {"load ryxnothere\n", "test.scn:1: "},
        {"cell nosuch 1\n", "not a shared cockpit variable: nosuch"},
        {"load ryxfixture\nclick ryxfixture 9\n", "has no rectangle 9"},
        {"load ryxfixture\nexpect text ryxfixture 6 \"open\n", "unterminated"},
        {"run x\n", "not a whole number"},
        {"answers maybe\n", "usage: answers on|off"},
        {"handover maybe\n", "usage: handover on|off"},
        {"load ryxfixture ryxbare\norder ryxbare ryxbare\n", "test.scn:2: order names ryxbare twice"},
        {"load ryxfixture ryxbare\norder ryxbare ryxnothere\n", "test.scn:2: no module named ryxnothere is loaded"},
        {"load ryxfixture\nexpect shown ryxfixture nosuch\n", "test.scn:2: ryxfixture has no element named nosuch"},
        {"load ryxfixture\nprint value ryxfixture toggle_box\n", "place toggle_box is not an element of the chain"},
        {"load ryxfixture\norder\n", "test.scn:2: usage: order <gauge>..."},
        {"load ryxfixture\nrun 1\ndraw ryxfixture day \"\"\n", "test.scn:3: an empty picture label"},
        {"load ryxfixture\nrun 1\nexpect sound \"\"\n", "test.scn:3: expect sound needs the wave's path"},
    };
    for (const Case& c : cases) {
        try {
            run(c.text);
            ADD_FAILURE() << c.text;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Each number must fit exactly what it feeds. A value that would wrap modulo 2^32 (4294967298 to
// 2), pass the int32 or int64 bounds, overflow to infinity or underflow to zero is refused as out
// of range. So is one that loses whole-number precision past 2^53 (9007199254740993 to ...992),
// and so are a second outside 0 to 59 or a run of more than 1000000 frames.
TEST(Scenario, WholeNumbersOutsideWhatTheyFeedFailTheLine) {
    const char* cases[] = {
        "click ryxfixture 4294967298",          // would click rectangle 2
        "hold ryxfixture -4294967295",
        "run 4294967298",                       // would run 2 frames
        "run -1",
        "expect text ryxfixture 4294967302 \"x\"",
        "print value ryxfixture 4 source 4294967297",
        "frames-per-tick 4294967297",
        "token 4294967370 1",                   // would set token 74
        "print token 4294967297",
        "cell lbus 2147483648",
        "cell lbus -2147483649",
        "tick 99999999999999999999",
        "skip -99999999999999999999",
        "expect key 4294967296 1",
        "expect key 0x1039F 4294967296",
        "expect key 0x1039F -2147483649",
        "expect key 0x1039F 1 times 4294967298",
        "expect sound click.wav times -1",
        "token 753 1e400",                      // would be infinite: inf has its own word
        "token 753 -1e400",
        "tick 2147483648",
        "tick 9223372036854775807",             // would freeze the clock
        "skip -2147483649",
        "second 60",
        "second -1",
        "run 1000001",
        "token 753 1e-400",                     // would be 0
        "expect token 753 -1e-400",
        "token 753 9007199254740993",           // would be 9007199254740992
        "token 753 -9007199254740993",
        "expect token 753 9007199254740993",
        "token 24 0x20000000000001",
    };
    for (const char* line : cases) {
        try {
            run(std::string("load ryxfixture\n") + line + "\n");
            ADD_FAILURE() << line;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find("test.scn:2: out of range"), std::string::npos) << line << ": " << e.what();
        }
    }
    // The exact bounds themselves are taken: int32 minimum and maximum, keys of 4294967295, times
    // 0, run 0, and seconds 59 and 0.
    host::ScenarioResult edges = run(
        "load ryxfixture\ncell lbus -2147483648\ncell tcpepr 2147483647\ntoken -2147483648 1\n"
        "expect key 4294967295 4294967295 times 0\nexpect sound x times 0\nrun 0\nexpect cell lbus -2147483648\n"
        "expect key 0x1039F -2147483648 times 0\ntick 2147483647\ntick -2147483648\nsecond 59\nsecond 0\n");
    EXPECT_EQ(edges.failures, 0);
}

// Leading zeros are read as decimal, so 074 is 74 and 08 is 8, not octal. Hexadecimal is taken
// only in token values and key numbers, where 0x1090 = 4240 and -0x10 = -16. A hexadecimal float
// is refused, as is any text left after the number.
TEST(Scenario, NumbersAreDecimalToTheirLastCharacter) {
    struct Case {
        std::string line;
        const char* message;
    } bad[] = {
        {"run 0x10", "not a whole number: 0x10"},  // hexadecimal only where a line allows it
        {"cell lbus 0x10", "not a whole number: 0x10"},
        {"click ryxfixture 0x1", "not a whole number: 0x1"},
        {"second 59.5", "not a whole number: 59.5"},
        {"run 5x", "not a whole number: 5x"},
        {"run +", "not a whole number: +"},
        {"token 753 0x1.8p1", "not a whole number: 0x1.8p1"},  // hexadecimal is whole
        {"token 753 infinity", "not a number: infinity"},
        {"token 753 1e", "not a number: 1e"},
        {"token 753 .", "not a number: ."},
        {"token 753 -nan", "not a number: -nan"},
        {"expect token 753 0x", "not a whole number: 0x"},
    };
    for (const Case& c : bad) {
        try {
            run(std::string("load ryxfixture\n") + c.line + "\n");
            ADD_FAILURE() << c.line;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("test.scn:2: ") + c.message), std::string::npos)
                << c.line << ": " << e.what();
        }
    }
    // Twelve expect lines; 9007199254740992 = 2^53 matches 0x20000000000000 exactly.
    std::string out;
    host::ScenarioResult r = run(R"(load ryxfixture
token 074 1000
print token 074
cell lbus 010
expect cell lbus 10
token 753 010
expect token 753 10
token 24 0x1090
expect token 24 4240
expect token 24 0x1090
token 753 -0x10
expect token 753 -16
token 753 1.5e2
expect token 753 150
token 753 .5
expect token 753 0.5
token 753 0.0e-400
expect token 753 0
token 753 9007199254740992
expect token 753 0x20000000000000
token 753 1e16
expect token 753 1e16
run 08
expect key 0x1039f 1 times 0
expect key 66463 01 times 0
)",
                                 &out);
    EXPECT_EQ(r.failures, 0) << out;
    EXPECT_EQ(r.expectations, 12);
    EXPECT_NE(out.find("token 74 = 1000"), std::string::npos) << "labelled by the token it reads: " << out;
}

// Each of these commands takes no words, so a trailing "now" fails with the command's usage.
TEST(Scenario, CommandsThatTakeNoWordsRefuseExtraOnes) {
    for (const char* command : {"pause", "resume", "no-sound-library", "unwatch", "expect no-keys", "expect no-sounds"}) {
        try {
            run(std::string(command) + " now\n");
            ADD_FAILURE() << command;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("test.scn:1: usage: ") + command), std::string::npos)
                << command << ": " << e.what();
        }
    }
}

// The fixture's spring key (rectangle 2) sends 0x1039F 1 on the press and once a frame after.
TEST(Scenario, EveryKeyEventOfTheRunIsCountedPastTheLogsRoom) {
    // The spring key sends once on the press and once per frame, giving frames + 1 events. The log
    // keeps only its capacity, yet the counts cover the whole run. The message's 5001 events and
    // 905 dropped, starting from frame 905, fit a capacity of 4096 (5000 - 904).
    const int frames = static_cast<int>(host::Host::KEY_LOG_CAPACITY) + 904;
    std::string out;
    host::ScenarioResult r = run("load ryxfixture\nrun 1\nhold ryxfixture 2\nrun " + std::to_string(frames) +
                                     "\nexpect key 0x1039F 1 times " + std::to_string(frames + 1) +
                                     "\nexpect key 0x1039F 1\nexpect key 0x1039F 1 times 1\nexpect key 0x1039F 2\n"
                                     "expect no-keys\nprint keys\n",
                                 &out);
    // Five expectations: times frames+1 and the bare "sent" are met, while times 1, key 2 and
    // no-keys fail.
    EXPECT_EQ(r.expectations, 5);
    EXPECT_EQ(r.failures, 3) << out;
    EXPECT_NE(out.find("FAILED expect key 0x1039F 1: expected 1 times, found 5001 times (frames 1 to 5000)"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect key 0x1039F 2: expected sent, found not sent"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect no-keys: expected no key events, found 5001"), std::string::npos) << out;
    EXPECT_NE(out.find("(905 earlier key events are no longer kept)\nkey 0x1039F 1 at frame 905\n"), std::string::npos) << out;
}

// A CR right before each LF is dropped, so a CR LF file reads like an LF one, its blank last line
// included.
TEST(Scenario, ACarriageReturnBeforeEachLineEndReadsAsNone) {
    std::string out;
    host::ScenarioResult r = run("# CR LF\r\nload ryxfixture\r\nrun 3\r\nexpect cell tcpepr 2\r\n\r\n", &out);
    EXPECT_EQ(r.failures, 0) << out;
    EXPECT_EQ(r.expectations, 1);
}

// A lone CR, a byte-order mark (at the start or on a later line), control bytes, an escape
// sequence and NUL are each written out in the message. The loop also checks that no message holds
// a raw control character.
TEST(Scenario, WhatATerminalWouldNotShowIsWrittenOut) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"run 1\r\r\n", "test.scn:1: a CR (\\r) that ends no line, as if lines ended in CR alone (they end in LF or CR LF): run 1\\r"},
        {"\xEF\xBB\xBFload ryxfixture\n", "test.scn:1: the file starts with a UTF-8 byte-order mark (\\uFEFF)"},
        {"run 1\n\xEF\xBB\xBFrun 1\n", "test.scn:2: unknown command: \\uFEFFrun"},
        {"fly\x01\x7F\n", "test.scn:1: unknown command: fly\\x01\\x7F"},
        {"fly\x1B[2J\n", "test.scn:1: unknown command: fly\\x1B[2J"},
        {std::string("run 5\0garbage\n", 14), "test.scn:1: the line holds a NUL byte: run 5\\x00garbage"},
        {std::string("cell lb\0us 1\n", 13), "test.scn:1: the line holds a NUL byte: cell lb\\x00us 1"},
    };
    for (const Case& c : cases) {
        try {
            run(c.text);
            ADD_FAILURE() << c.message;
        } catch (const host::ScenarioError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            for (char ch : what) EXPECT_FALSE(ch >= 0 && ch < 0x20) << "a control character in: " << what;
        }
    }
}

// Unregistering after a load is refused with the line's number, while the same unregister before
// the load runs cleanly.
TEST(Scenario, UnregisterComesBeforeLoad) {
    try {
        run("load ryxfixture\nunregister tcpepr\nrun 1\n");
        ADD_FAILURE() << "unregister after load was taken";
    } catch (const host::ScenarioError& e) {
        EXPECT_NE(std::string(e.what()).find("test.scn:2: unregister tcpepr after a gauge loaded: unregister comes before load"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(run("unregister tcpepr\nload ryxfixture\nrun 3\n").failures, 0);
}

// Elements can be named by place as well as by number: altitude shows the text element 6 showed
// earlier, and watch value prints the sweep's source after each frame.
TEST(Scenario, ElementsMayBeNamedByTheirPlace) {
    std::string out;
    host::ScenarioResult r = run(R"(load ryxfixture
cell lbus 1
token 753 28
token 74 42
watch value ryxfixture sweep
run 2
expect text ryxfixture altitude "00042"
expect value ryxfixture sweep source 1 2
expect shown ryxfixture overlay
expect bright ryxfixture overlay
expect hidden ryxfixture station_bit
expect value ryxfixture 4 2
print flags ryxfixture dim_lamp
)",
                                 &out);
    EXPECT_EQ(r.failures, 0) << out;
    EXPECT_EQ(r.expectations, 6);
    EXPECT_NE(out.find("frame 2 tick 2: ryxfixture sweep=2"), std::string::npos) << out;
    EXPECT_NE(out.find("ryxfixture dim_lamp flags = "), std::string::npos) << out;
}

// An expect compares to within 1e-9 of the value, relative past 1: a near miss fails, by a
// whole number as by a fraction. Token 1 paused at 9.5 turns the fixture's tens drum half way.
TEST(Scenario, ANearMissFailsAnExpect) {
    std::string out;
    host::ScenarioResult r = run(R"(load ryxfixture
pause
token 1 9.5
cell lbus 101
run 1
expect cell lbus 101
expect cell lbus 100
expect value ryxfixture tick_tens source 2 0.5
expect value ryxfixture tick_tens source 2 0.501
expect value ryxfixture tick_tens source 2 0.4999
token 753 1000000
expect token 753 1000000.001
expect token 753 1000000.0000001
)",
                                 &out);
    EXPECT_EQ(r.expectations, 7);
    EXPECT_EQ(r.failures, 4) << out;
    EXPECT_NE(out.find("FAILED expect lbus: expected 100, found 101"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect ryxfixture tick_tens source 2: expected 0.501, found 0.5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect ryxfixture tick_tens source 2: expected 0.4999, found 0.5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect token 753: expected 1000000.001, found 1000000\n"), std::string::npos) << out;
}

// A value is printed with the digits that read back as itself, 15 to 17 of them: the largest
// double reads back as itself, not as infinity, and 0.1 stays 0.1.
TEST(Scenario, ValuesArePrintedToReadBackAsThemselves) {
    std::string out;
    host::ScenarioResult r = run(R"(load ryxfixture
token 300 1.7976931348623157e308
expect token 300 1.7976931348623157e308
print token 300
token 301 0.1
print token 301
token 302 0.30000000000000004
print token 302
expect token 302 0.30000000000000004
token 303 4.9406564584124654e-324
print token 303
token 304 -123456789.123
print token 304
token 305 1e21
print token 305
token 306 nan
print token 306
tick 1234566
watch token 305
run 1
)",
                                 &out);
    EXPECT_EQ(r.failures, 0) << out;
    for (const char* printed : {"token 300 = 1.7976931348623157e+308\n", "token 301 = 0.1\n",
                                "token 302 = 0.30000000000000004\n", "token 303 = 4.94065645841247e-324\n",
                                "token 304 = -123456789.123\n", "token 305 = 1e+21\n", "token 306 = nan\n",
                                "frame 1 tick 1234567: token 305=1e+21\n"})
        EXPECT_NE(out.find(printed), std::string::npos) << printed << " in:\n" << out;
}

// A probe names only what its element has, and keys and sounds are printed, not probed.
TEST(Scenario, AProbeOfWhatAnElementDoesNotHaveFailsTheLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect text ryxfixture sweep \"\"", "test.scn:2: ryxfixture sweep is a needle, which has no text"},
        {"print text ryxfixture face", "test.scn:2: ryxfixture face is a static image, which has no text"},
        {"expect value ryxfixture face 0", "test.scn:2: ryxfixture face is a static image, which has no source"},
        {"expect value ryxfixture sweep source 2 0",
         "test.scn:2: ryxfixture sweep source 2 is a needle, which has no source 2 (its sources are 1 to 1)"},
        {"watch value ryxfixture tick_tens source 3",
         "test.scn:2: ryxfixture tick_tens source 3 is a moving image, which has no source 3 (its sources are 1 to 2)"},
        {"print value ryxfixture 4 source", "test.scn:2: source needs its number, 1 to 3"},
        {"print keys now", "test.scn:2: usage: print keys (no word after it)"},
        {"print sounds now", "test.scn:2: usage: print sounds (no word after it)"},
        {"watch keys", "test.scn:2: keys is no probe: print keys prints them, with no word after it"},
        {"expect sounds", "test.scn:2: sounds is no probe: print sounds prints them"},
        {"watch", "test.scn:2: a probe needs its kind and what it names"},
        {"watch cell", "test.scn:2: cell needs what it names"},
        {"print colour ryxfixture 2", "test.scn:2: unknown probe: colour (cell, token, value, text or flags)"},
    };
    for (const Case& c : cases) {
        std::string message = refusal(std::string("load ryxfixture\n") + c.line + "\n");
        EXPECT_NE(message.find(c.message), std::string::npos) << c.line << ": " << message;
    }
    std::string out;
    // Four expectations and one failure: the face's flags read 0x83, shown dim, so expect 0 fails
    // and the message spells out the flags.
    host::ScenarioResult r = run("load ryxfixture\nrun 1\nexpect value ryxfixture tick_tens source 2 0\n"
                                 "expect text ryxfixture updates \"1\"\nexpect flags ryxfixture face 0x83\n"
                                 "expect flags ryxfixture face 0\n", &out);
    EXPECT_EQ(r.expectations, 4) << out;
    EXPECT_EQ(r.failures, 1) << out;
    EXPECT_NE(out.find("FAILED expect ryxfixture face flags: expected 0, found shown dim (0x83)"), std::string::npos) << out;
}

// Every character a terminal would not show, or that would move what follows, is written out; the
// rest of the text, UTF-8 included, is kept. A message formed elsewhere has only those written out,
// so that it reads the same written out twice.
TEST(Words, WhatATerminalWouldNotShowIsWrittenOut) {
    // Each case is checked three ways. shown writes out the unseen characters. without_unseen
    // gives the same result, and applying it to shown's output changes nothing. Visible UTF-8 such
    // as the degree sign, the em dash, the inverted ! and the emoji is kept, while invalid,
    // overlong and surrogate bytes are written as \xNN.
    struct Case {
        std::string text;
        const char* shown;
    } cases[] = {
        {"plain text, \xC2\xB0 and \xE2\x80\x94 r", "plain text, \xC2\xB0 and \xE2\x80\x94 r"},
        {"a\rb\tc\nd\x1B[2J\x7F", "a\\rb\\tc\\x0Ad\\x1B[2J\\x7F"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"5\xE2\x80\x8B", "5\\u200B"},                        // zero-width space
        {"run\xC2\xA0" "5", "run\\u00A05"},                       // no-break space
        {"\xC2\x85\xC2\x9F\xC2\xA1", "\\u0085\\u009F\xC2\xA1"},   // C1 controls; an inverted ! is seen
        {"\xE2\x80\xAE" "abc\xE2\x81\xA6", "\\u202Eabc\\u2066"},       // bidirectional controls
        {"\xEF\xBB\xBF\xC2\xAD\xE2\x80\xA8\xE3\x80\x80", "\\uFEFF\\u00AD\\u2028\\u3000"},
        {"\xF3\xA0\x80\x81\xF0\x9F\x98\x80", "\\U000E0001\xF0\x9F\x98\x80"},  // a tag; an emoji is seen
        {"\xFF\xC2 \xE2\x80", "\\xFF\\xC2 \\xE2\\x80"},            // bytes that are not UTF-8
        {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},  // an overlong form, a surrogate
        // Default-ignorable and blank characters: Hangul fillers, the combining grapheme joiner, a
        // variation selector, a Mongolian one, a Khmer inherent vowel, the blank Braille pattern.
        {"a\xE3\x85\xA4\xE1\x85\x9F\xCD\x8F\xEF\xB8\x8F", "a\\u3164\\u115F\\u034F\\uFE0F"},
        {"\xE1\xA0\x8B\xE1\x9E\xB4\xE2\xA0\x80\xEF\xBE\xA0", "\\u180B\\u17B4\\u2800\\uFFA0"},
        {"\xF3\xA0\x84\x80\xE2\xA0\x81", "\\U000E0100\xE2\xA0\x81"},  // a variation selector; a Braille dot is seen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::shown(c.text), c.shown);
        EXPECT_EQ(host::without_unseen(c.text), c.shown);
        EXPECT_EQ(host::without_unseen(host::shown(c.text)), c.shown);
    }
}

// A backslash is written out too, so that the four characters \x1B read otherwise than an ESC; a
// message formed elsewhere keeps its backslashes, so that the parts it quoted read as quoted once.
TEST(Words, ABackslashIsWrittenOutSoThatAnEscapeReadsAsOne) {
    // shown and quoted_part double each backslash, while without_unseen leaves backslashes alone.
    // So without_unseen over a quoted part equals shown, and a raw ESC and the four typed
    // characters \x1B print differently.
    struct Case {
        std::string text;
        const char* shown;
        const char* without_unseen;
    } cases[] = {
        {"\x1B[2J", "\\x1B[2J", "\\x1B[2J"},
        {"\\x1B[2J", "\\\\x1B[2J", "\\x1B[2J"},
        {"sound\\ryxcab\\click.wav", "sound\\\\ryxcab\\\\click.wav", "sound\\ryxcab\\click.wav"},
        {"C:\\a\tb", "C:\\\\a\\tb", "C:\\a\\tb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::shown(c.text), c.shown) << c.text;
        EXPECT_EQ(host::quoted_part(c.text), c.shown) << c.text;
        EXPECT_EQ(host::without_unseen(c.text), c.without_unseen) << c.text;
        EXPECT_EQ(host::without_unseen(host::quoted_part(c.text)), c.shown) << c.text;
    }
    EXPECT_NE(host::shown("\x1B"), host::shown("\\x1B"));
}

// A message quotes the start of a text, as shown, and says when there is more.
TEST(Words, AMessageQuotesAShortPartOfALine) {
    // The quote keeps QUOTED_CHARACTERS characters, which are counted before they are written out.
    // A million NULs therefore quote as that many \x00 escapes plus "...", and the last em dash is
    // cut whole, never split into its bytes.
    const std::string sixty(host::QUOTED_CHARACTERS, 'x');
    struct Case {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"run 5", "run 5"},
        {sixty, sixty},
        {sixty + "y", sixty + "..."},
        {std::string(1000000, '\0'), [] {
             std::string nuls;
             for (size_t i = 0; i < host::QUOTED_CHARACTERS; ++i) nuls += "\\x00";
             return nuls + "...";
         }()},
        {std::string(59, 'x') + "\xE2\x80\x94\xE2\x80\x94", std::string(59, 'x') + "\xE2\x80\x94..."},  // whole characters
    };
    for (const Case& c : cases) EXPECT_EQ(host::quoted_part(c.text), c.quoted);
}

// A path is quoted by its end, where its file name is.
TEST(Words, AMessageQuotesTheEndOfALongPath) {
    const std::string folder(200, 'f');
    struct Case {
        std::string path;
        std::string quoted;
    } cases[] = {
        {"scenarios/flight-glass.scn", "scenarios/flight-glass.scn"},
        {folder + "/" + std::string(59, 'x'), ".../" + std::string(59, 'x')},
        {std::string(10000, '/') + "a\x1B.scn", "..." + std::string(54, '/') + "a\\x1B.scn"},
        {std::string(5000, 'x') + "\xE2\x80\x94" + std::string(59, 'y'), "...\xE2\x80\x94" + std::string(59, 'y')},
    };
    for (const Case& c : cases) EXPECT_EQ(host::quoted_path(c.path), c.quoted);
}

// A line is read up to its bound: one past it is refused however long it runs, and nothing more is
// taken from the file.
TEST(Words, ALineIsReadUpToItsBound) {
    // The bound is on the line's content, so a CR LF or a missing final line end still reads 4096
    // bytes. One byte more, or a stray CR, is refused.
    struct Case {
        std::string text;
        bool read;
    } cases[] = {
        {std::string(host::MAX_LINE_BYTES, 'x') + "\nnext\n", true},
        {std::string(host::MAX_LINE_BYTES, 'x') + "\r\nnext\n", true},
        {std::string(host::MAX_LINE_BYTES, 'x'), true},  // the file's last line, without a line end
        {std::string(host::MAX_LINE_BYTES + 1, 'x') + "\n", false},
        {std::string(host::MAX_LINE_BYTES, 'x') + "\r\r\n", false},
        {std::string(10 * 1000 * 1000, '\0'), false},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::string line;
        try {
            EXPECT_TRUE(host::next_line(in, line, 1));
            EXPECT_TRUE(c.read) << c.text.size() << " bytes read";
            EXPECT_EQ(line.size(), host::MAX_LINE_BYTES);
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(c.read) << e.what();
            EXPECT_NE(std::string(e.what()).find("the line runs past 4096 bytes"), std::string::npos) << e.what();
            EXPECT_LT(std::string(e.what()).size(), 400u);
            // A refusal stops reading at most two bytes past the bound, however much is left, 10
            // MB of NULs included.
            EXPECT_LE(in.rdbuf()->pubseekoff(0, std::ios::cur), static_cast<std::streamoff>(host::MAX_LINE_BYTES + 2));
        }
    }
}

// Unseen characters are written out both in refusals and in what echo prints, zero-width and
// no-break spaces included.
TEST(Scenario, MessagesAndPrintedTextsWriteOutWhatATerminalWouldNotShow) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"run 5\xE2\x80\x8B\n", "test.scn:1: not a whole number: 5\\u200B"},
        {"run\xC2\xA0" "5\n", "test.scn:1: unknown command: run\\u00A05"},
        {"echo\xC2\x85\n", "test.scn:1: unknown command: echo\\u0085"},
        {"load ryxfixture\nprint cell \xE2\x80\xAElbus\n", "test.scn:2: not a shared cockpit variable: \\u202Elbus"},
    };
    for (const Case& c : cases) {
        std::string message = refusal(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    std::string out;
    run("echo \"a\x1B[2Jb\" \xE2\x80\x8B\n", &out);
    EXPECT_EQ(out, "a\\x1B[2Jb \\u200B\n");
}

// A picture that cannot be written says why, as the system tells it.
TEST(Scenario, APictureThatCannotBeWrittenSaysWhy) {
    // A plain file stands where the pictures' folder should be, so the draw fails with the
    // system's own reason, "Not a directory".
    std::string file = ::testing::TempDir() + "scenario-not-a-folder";
    std::ofstream(file) << "a file where the pictures' folder should be\n";
    try {
        run("load ryxfixture\nrun 1\ndraw ryxfixture day\n", nullptr, file);
        ADD_FAILURE() << "the draw was taken";
    } catch (const host::ScenarioError& e) {
        EXPECT_NE(std::string(e.what()).find("test.scn:3: cannot write " + file + "/ryxfixture-day.png: Not a directory"),
                  std::string::npos)
            << e.what();
    }
    std::remove(file.c_str());
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists the folder's names sorted, skipping any that start with '.', and returns none if the
// folder cannot be opened.
std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* entry = readdir(d))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A picture takes its name only once it is written whole: a reader of the old one (here a second
// name of its file) keeps it whole, and a write that fails (here at the file size limit, as on a
// full disk) leaves the old picture as it was and nothing beside it.
TEST(Scenario, APictureIsReplacedWholeOrNotAtAll) {
    std::string folder = ::testing::TempDir() + "scenario-pictures-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so the folder's real name ends up in the string.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string picture = folder + "/ryxfixture-day.png", other_name = folder + "/other-name.png";
    const char* powered = "load ryxfixture\ncell lbus 1\ntoken 753 28\ntoken 74 42\nrun 2\ndraw ryxfixture day\n";
    run("load ryxfixture\nrun 1\ndraw ryxfixture day\n", nullptr, folder);
    const std::string unpowered = bytes_of(picture);
    // A hard link to the unpowered picture lets the test see whether the next draw rewrote that
    // file or put a new one in its place.
    ASSERT_EQ(link(picture.c_str(), other_name.c_str()), 0);
    run(powered, nullptr, folder);
    const std::string lit = bytes_of(picture);
    ASSERT_NE(lit, unpowered) << "the two moments draw alike";
    EXPECT_EQ(bytes_of(other_name), unpowered) << "the picture was written over in place";

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    // Capping the file size at 256 bytes makes the picture write fail as on a full disk. SIGXFSZ
    // is ignored so the write fails with EFBIG instead of killing the test process.
    small.rlim_cur = 256;  // far less than any picture of the face
    void (*on_limit)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        run("load ryxfixture\nrun 1\ndraw ryxfixture day\n", nullptr, folder);
    } catch (const host::ScenarioError& e) {
        message = e.what();
    }
    // The limit and the handler are restored before any check, so the test framework can write its
    // output normally.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, on_limit);
    EXPECT_NE(message.find("test.scn:3: cannot write " + picture + ": File too large"), std::string::npos) << message;
    EXPECT_EQ(bytes_of(picture), lit);
    // Only the two names remain, so the failed write left no partial file beside the old picture.
    EXPECT_EQ(files_in(folder), (std::vector<std::string>{"other-name.png", "ryxfixture-day.png"}));
    for (const std::string& name : files_in(folder)) std::remove((folder + "/" + name).c_str());
    rmdir(folder.c_str());
}

// The accepted drawing faults are named whole, gauge, element and text, one to a line with its
// reason; anything else is refused with its line.
TEST(AcceptedFaults, EachLineNamesOneFaultWhole) {
    // Each line of the file is <gauge> <element> "<text>" // <reason>; blank lines and comment
    // lines are skipped, and a CR LF ending is taken. The text is kept exactly as written in the
    // file.
    std::string file = ::testing::TempDir() + "accepted-faults.txt";
    auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    write("// a comment\n\n  // another\nryxcaws1 line \"XX\"  // too wide\r\n"
          "ryxfmc element 12 \"a \\x22quoted\\x22 text\" // its box is short\n"
          "ryxfmc waypoint \"WAYPOINTWIDE\" // as wide as the identifier may be\n");
    std::vector<std::string> accepted = host::read_accepted_faults(file);
    EXPECT_EQ(accepted, (std::vector<std::string>{"ryxcaws1 line \"XX\"", "ryxfmc element 12 \"a \\x22quoted\\x22 text\"",
                                                  "ryxfmc waypoint \"WAYPOINTWIDE\""}));
    // A fault is accepted only when its message starts with an entry followed by ':'. A longer or
    // shorter text, another gauge or element, or the entry with nothing after it is refused, and
    // so is a quote written as \x22 inside a fault's text.
    EXPECT_TRUE(host::accepted_fault(accepted, "ryxcaws1 line \"XX\": wider than its box"));
    EXPECT_TRUE(host::accepted_fault(accepted, "ryxfmc element 12 \"a \\x22quoted\\x22 text\": taller than its box"));
    // A fault's text writes a double quote out, so that an entry names the text whole.
    for (const char* other : {"ryxcaws1 line \"XXX\": wider than its box", "ryxcaws1 line \"X\": wider than its box",
                              "ryxcaws2 line \"XX\": wider than its box", "ryxcaws1 lines \"XX\": wider than its box",
                              "ryxcaws1 line \"XX\"", "ryxcaws1 line \"XX\"x: wider",
                              "ryxfmc waypoint \"WAYPOINTWIDE\\x22: zz\": wider than its box",
                              "ryxfmc waypoint \"WAYPOINTWIDE: zz\": wider than its box"})
        EXPECT_FALSE(host::accepted_fault(accepted, other)) << other;

    struct Case {
        std::string text;
        const char* message;
    } bad[] = {
        {"r // every fault of every gauge\n", ":1: not <gauge> <element> \"<text>\" // <reason>: r // every"},
        {"ryxcaws1 // a gauge alone\n", ":1: not <gauge> <element> \"<text>\" // <reason>"},
        {"ryxcaws1 \"XX\" // no element\n", ":1: not <gauge> <element> \"<text>\" // <reason>"},
        {"ryxcaws1 line \"XX\" wider // more after the text\n", ":1: not <gauge> <element> \"<text>\""},
        {"ryxcaws1 line \"XX\"\n", ":1: an accepted fault without its reason: ryxcaws1 line \"XX\""},
        {"// fine\nryxcaws1 line \"XX\" //   \n", ":2: an accepted fault without its reason"},
        {"ryxcaws1 line \"XX // unclosed\n", ":1: not <gauge> <element> \"<text>\""},
        {"ryxcaws1 element x \"XX\" // not a number\n", ":1: not <gauge> <element>"},
        {"ryxcaws1 element -5 \"XX\" // below the face\n", ":1: element -5: elements are numbered from 1"},
        {"ryxcaws1 element 0 \"XX\" // below the face\n", ":1: element 0: elements are numbered from 1"},
        {"\xEF\xBB\xBFryxcaws1 line \"XX\" // a byte-order mark\n", ":1: the file starts with a UTF-8 byte-order mark"},
        {"ryxfmc element 12 \"a \"quoted\" text\" // raw quotes\n",
         ":1: a double quote within the text, which a fault writes as \\x22: ryxfmc element 12"},
    };
    // Each malformed file is refused with the file's path and line number, and an entry without a
    // reason or with a raw quote gets its own message.
    for (const Case& c : bad) {
        write(c.text);
        try {
            host::read_accepted_faults(file);
            ADD_FAILURE() << c.text;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find(file + c.message), std::string::npos) << e.what();
        }
    }
    std::remove(file.c_str());
    // A folder and a removed file both fail as "cannot read <path>:" followed by the system's
    // reason.
    for (const std::string& path : {::testing::TempDir(), file}) {
        try {
            host::read_accepted_faults(path);
            ADD_FAILURE() << path;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find("cannot read " + path + ": "), std::string::npos) << e.what();
        }
    }
}

// An infinite expectation is met only by the same infinity: no finite value lies within an
// infinite bound of it.
TEST(Scenario, AnInfiniteExpectationIsMetOnlyByItself) {
    struct Case {
        const char* value;
        const char* expected;
        bool met;
    } cases[] = {
        {"inf", "inf", true},          {"-inf", "-inf", true},    {"1e308", "inf", false},
        {"-1e308", "-inf", false},     {"0", "inf", false},       {"-inf", "inf", false},
        {"inf", "-inf", false},        {"nan", "inf", false},     {"inf", "1e308", false},
        {"1.7976931348623157e308", "1.7976931348623157e308", true},
    };
    for (const Case& c : cases) {
        std::string out;
        host::ScenarioResult r = run(std::string("token 753 ") + c.value + "\nexpect token 753 " + c.expected + "\n", &out);
        EXPECT_EQ(r.failures == 0, c.met) << c.value << " against " << c.expected << ": " << out;
    }
}

// `expect no-sounds`: no one-shot and no loop in the whole run, however many requests the sound
// log no longer keeps. The fixture's rectangle 1 clicks; its test cell starts a loop, stopped
// (silently, while none plays) at every other frame.
TEST(Scenario, NoSoundsMeansNoneInTheWholeRun) {
    // The sound log keeps LOG_CAPACITY requests, but no-sounds counts the whole run. A click or a
    // loop started early is still found after the log has overflowed, and stopping a loop that is
    // not playing counts as no sound.
    const std::string past_the_log = std::to_string(host::SoundLog::LOG_CAPACITY + 100);
    struct Case {
        std::string lines;
        const char* found;  // nullptr: met
    } cases[] = {
        {"run " + past_the_log + "\n", nullptr},
        {"click ryxfixture 1\n", "found 1 played, 0 loops started"},
        {"cell test 1\nrun 1\ncell test 0\nrun " + past_the_log + "\n", "found 0 played, 1 loops started"},
    };
    for (const Case& c : cases) {
        std::string out;
        host::ScenarioResult r = run("load ryxfixture\n" + c.lines + "expect no-sounds\n", &out);
        EXPECT_EQ(r.expectations, 1) << c.lines;
        if (!c.found) {
            EXPECT_EQ(r.failures, 0) << c.lines << out;
            continue;
        }
        EXPECT_EQ(r.failures, 1) << c.lines;
        EXPECT_NE(out.find(std::string("FAILED expect no-sounds: expected no sound played, ") + c.found), std::string::npos)
            << c.lines << out;
    }
}

// Lines the host would take otherwise than they read: each is refused with what it is.
TEST(Scenario, LinesThatWouldReadAsSomethingElseAreRefused) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        // A file whose lines end in CR alone: its first line, a comment, would hold the whole file.
        {"# lone CR line ends\rload ryxfixture\rexpect cell tcpepr 99\r", "test.scn:1: a CR (\\r) that ends no line"},
        {"load ryxfixture\rrun 1\n", "test.scn:1: a CR (\\r) that ends no line"},
        {"load \"ryxfixture\"ryxbare\n", "test.scn:1: a quoted word runs on past its closing quote: \"ryxbare"},
        {"token 839 5\n", "test.scn:1: token 839 is a text, which token-text 839 \"<text>\" sets"},
        {"print token 839\n", "test.scn:1: token 839 is a text"},
        {"draw all day\n", "test.scn:1: draw all with no gauge loaded draws nothing"},
    };
    for (const Case& c : cases) {
        std::string message = refusal(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.text << ": " << message;
    }
    // A CR within quotes is the word's own, and a comment may follow a quoted word.
    std::string out;
    // A CR inside quotes is part of the word, and echo prints it written out as \r.
    EXPECT_EQ(run("echo \"a\rb\"# said\n", &out).failures, 0);
    EXPECT_EQ(out, "a\\rb\n");
}

// The scenario's bound is kept on what is read, so that a file that grows while it runs is held
// to it too.
TEST(Scenario, AScenarioIsReadNoFurtherThanItsBound) {
    // Each comment line is 17 bytes, so the line that first passes 4194304 bytes is number
    // MAX_SCENARIO_BYTES / 17 + 1. Stopping 17 bytes inside the bound lets the file reach its own
    // unknown command instead.
    std::string comments;
    while (comments.size() <= host::MAX_SCENARIO_BYTES) comments += "# a comment line\n";
    std::string message = refusal(comments + "fly\n");
    const std::string line = std::to_string(host::MAX_SCENARIO_BYTES / 17 + 1);
    EXPECT_EQ(message, "test.scn:" + line + ": the scenario runs past 4194304 bytes, the longest a scenario file may be");
    const size_t lines_within = host::MAX_SCENARIO_BYTES / 17 - 1;  // and room for the last line
    EXPECT_EQ(refusal(comments.substr(0, 17 * lines_within) + "fly\n"),
              "test.scn:" + std::to_string(lines_within + 1) + ": unknown command: fly");
}

// A module that throws at its end, after a line failed, is named after the line's own error.
TEST(Scenario, AFaultAtTheHostsEndComesAfterTheLinesError) {
    // A line's error comes first, and a throw from the module at the host's end is added in
    // parentheses. When no line failed, that throw is the whole message, without a line number.
    EXPECT_EQ(refusal("load ryxthrows_exception\ntoken 9999 6\nfly\n"),
              "test.scn:3: unknown command: fly (and as the host ended, ryxthrows_exception: pre-kill threw: boom)");
    EXPECT_EQ(refusal("load ryxthrows_exception\ntoken 9999 6\n"), "test.scn: ryxthrows_exception: pre-kill threw: boom");
}

// Every word a message quotes is quoted within its bound, however long the word, and an escape
// written in a word reads otherwise than the character.
TEST(Scenario, AMessageQuotesEveryWordWithinItsBound) {
    // Each form puts a 2000-character word where a message would quote it. The message must stay
    // under 400 bytes and quote no more than QUOTED_CHARACTERS of the word.
    const std::string long_word(2000, 'w');  // twice within a line
    const std::string quoted = std::string(host::QUOTED_CHARACTERS, 'w') + "...";
    const char* lines[] = {
        "order ryxfixture %s", "order %s %s",      "cell %s 1",          "unregister %s",
        "print %s ryxfixture 1", "print cell %s",  "expect shown ryxfixture %s", "expect shown %s 1",
        "click %s 1",          "print text %s face", "token 753 1e-4%s", "panel %s",
        "draw %s",             "load %s",          "load %s/ryxvsi.gau", "load %s.gau",
    };
    for (const char* form : lines) {
        std::string line = form;
        for (size_t at; (at = line.find("%s")) != std::string::npos;) line.replace(at, 2, long_word);
        std::string message = refusal("load ryxfixture\n" + line + "\n");
        EXPECT_NE(message, "") << form;
        EXPECT_LT(message.size(), 400u) << form << ": " << message;
        EXPECT_EQ(message.find(std::string(host::QUOTED_CHARACTERS + 1, 'w')), std::string::npos) << form << ": " << message;
    }
    std::string out;
    run("load ryxfixture\nexpect playing " + long_word + "\n", &out);
    EXPECT_EQ(out, "FAILED expect playing " + quoted + ": expected playing, found silent\n");
    // A typed \x1B doubles its backslash, while a real ESC is written as \x1B, so the two read
    // differently.
    EXPECT_EQ(refusal("fly\\x1B\n"), "test.scn:1: unknown command: fly\\\\x1B");
    EXPECT_EQ(refusal("fly\x1B\n"), "test.scn:1: unknown command: fly\\x1B");
}

}  // namespace
