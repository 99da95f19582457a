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

}  // namespace
