// The scenario runner: commands, expectations and errors, on the tests' small module.
#include <gtest/gtest.h>

#include <sstream>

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
        "expect key 0x1039F -1",
        "expect key 0x1039F 1 times 4294967298",
        "expect sound click.wav times -1",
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
        "expect key 4294967295 4294967295 times 0\nexpect sound x times 0\nrun 0\nexpect cell lbus -2147483648\n");
    EXPECT_EQ(edges.failures, 0);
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
