// The scenario runner: commands, expectations and errors, on the tests' small module.
#include <gtest/gtest.h>

#include <sstream>

#include "host.h"
#include "scenario.h"

namespace {

host::ScenarioResult run(const std::string& text, std::string* output = nullptr) {
    std::istringstream in(text);
    std::ostringstream out;
    host::ScenarioResult result = host::run_scenario(in, out, "test.scn", FIXTURE_DIR);
    if (output) *output = out.str();
    return result;
}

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

TEST(Scenario, AFailedExpectNamesWhatItWantedAndFound) {
    std::string out;
    host::ScenarioResult r = run("load ryxfixture\nrun 3\nexpect cell tcpepr 7\n", &out);
    EXPECT_EQ(r.failures, 1);
    EXPECT_NE(out.find("FAILED expect tcpepr: expected 7, found 2"), std::string::npos) << out;
}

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
    };
    for (const char* line : cases) {
        try {
            run(std::string("load ryxfixture\n") + line + "\n");
            ADD_FAILURE() << line;
        } catch (const host::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find("test.scn:2: out of range"), std::string::npos) << line << ": " << e.what();
        }
    }
    host::ScenarioResult edges = run(
        "load ryxfixture\ncell lbus -2147483648\ncell tcpepr 2147483647\ntoken -2147483648 1\n"
        "expect key 4294967295 4294967295 times 0\nexpect sound x times 0\nrun 0\nexpect cell lbus -2147483648\n"
        "expect key 0x1039F -2147483648 times 0\ntick 2147483647\ntick -2147483648\nsecond 59\nsecond 0\n");
    EXPECT_EQ(edges.failures, 0);
}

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
token 753 1e-400
expect token 753 0
run 08
expect key 0x1039f 1 times 0
expect key 66463 01 times 0
)",
                                 &out);
    EXPECT_EQ(r.failures, 0) << out;
    EXPECT_EQ(r.expectations, 10);
    EXPECT_NE(out.find("token 74 = 1000"), std::string::npos) << "labelled by the token it reads: " << out;
}

TEST(Scenario, CommandsThatTakeNoWordsRefuseExtraOnes) {
    for (const char* command : {"pause", "resume", "no-sound-library", "unwatch", "expect no-keys"}) {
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
    const int frames = static_cast<int>(host::Host::KEY_LOG_CAPACITY) + 904;
    std::string out;
    host::ScenarioResult r = run("load ryxfixture\nrun 1\nhold ryxfixture 2\nrun " + std::to_string(frames) +
                                     "\nexpect key 0x1039F 1 times " + std::to_string(frames + 1) +
                                     "\nexpect key 0x1039F 1\nexpect key 0x1039F 1 times 1\nexpect key 0x1039F 2\n"
                                     "expect no-keys\nprint keys\n",
                                 &out);
    EXPECT_EQ(r.expectations, 5);
    EXPECT_EQ(r.failures, 3) << out;
    EXPECT_NE(out.find("FAILED expect key 0x1039F 1: expected 1 times, found 5001 times (frames 1 to 5000)"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect key 0x1039F 2: expected sent, found not sent"), std::string::npos) << out;
    EXPECT_NE(out.find("FAILED expect no-keys: expected no key events, found 5001"), std::string::npos) << out;
    EXPECT_NE(out.find("(905 earlier key events are no longer kept)\nkey 0x1039F 1 at frame 905\n"), std::string::npos) << out;
}

TEST(Scenario, ACarriageReturnBeforeEachLineEndReadsAsNone) {
    std::string out;
    host::ScenarioResult r = run("# CR LF\r\nload ryxfixture\r\nrun 3\r\nexpect cell tcpepr 2\r\n\r\n", &out);
    EXPECT_EQ(r.failures, 0) << out;
    EXPECT_EQ(r.expectations, 1);
}

TEST(Scenario, WhatATerminalWouldNotShowIsWrittenOut) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"run 1\r\r\n", "test.scn:1: not a whole number: 1\\r"},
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

}  // namespace
