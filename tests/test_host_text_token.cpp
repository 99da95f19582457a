// Text variables of the stand-in simulator: the host keeps the characters and a lookup puts the
// pointer to them into the record, which the frame's accessor reads back; no text, no pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "host.h"
#include "scenario.h"
#include "simvars.h"
#include "textvar.h"

namespace {

gauge::MODULE_VAR record_of(int32_t token) {
    gauge::MODULE_VAR record{};
    record.token = token;
    return record;
}

std::string looked_up_text(host::Host& h, int32_t token) {
    gauge::MODULE_VAR record = record_of(token);
    h.lookup(&record);
    const char* characters = gauge::text_variable(record);
    return characters ? characters : "<null>";
}

TEST(HostTextToken, LookupPointsAtTheKeptText) {
    host::Host h;
    EXPECT_EQ(looked_up_text(h, simvar::WAYPOINT_IDENT), "<null>") << "a text variable without text";
    h.set_token_text(simvar::WAYPOINT_IDENT, "ROBIN");
    EXPECT_EQ(looked_up_text(h, simvar::WAYPOINT_IDENT), "ROBIN");
    h.set_token(simvar::WAYPOINT_IDENT, NAN);  // a number set on a text variable does not reach the pointer
    EXPECT_EQ(looked_up_text(h, simvar::WAYPOINT_IDENT), "ROBIN");
    h.set_token_text(simvar::WAYPOINT_IDENT, std::string(300, 'K'));
    EXPECT_EQ(looked_up_text(h, simvar::WAYPOINT_IDENT), std::string(300, 'K'));
    h.set_token_text(simvar::WAYPOINT_IDENT, "");
    EXPECT_EQ(looked_up_text(h, simvar::WAYPOINT_IDENT), "");
}

// Only the variables the gauges look up as text take text: any other keeps its number, which
// token-text would otherwise turn into a pointer's bits for good.
TEST(HostTextToken, OnlyATextVariableTakesText) {
    host::Host h;
    h.set_token(simvar::WIND_SPEED, 12);
    for (int32_t token : {simvar::WIND_SPEED, host::TICK_TOKEN, host::CLOCK_SECOND_TOKEN, 0, 283, -1}) {
        try {
            h.set_token_text(token, "GUSTS");
            ADD_FAILURE() << token;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "token " + std::to_string(token) + " is not a text variable (the text variables: 839)");
        }
        EXPECT_FALSE(h.is_text_token(token)) << token;
    }
    gauge::MODULE_VAR wind = record_of(simvar::WIND_SPEED);
    h.lookup(&wind);
    EXPECT_EQ(wind.value, 12) << "a number stays a number";
    EXPECT_TRUE(h.is_text_token(simvar::WAYPOINT_IDENT));
}

// The frame prints at most the given length, and an empty field for no text.
TEST(HostTextToken, PrintedWithABound) {
    host::Host h;
    char buffer[64];
    gauge::Element element{};
    element.text = buffer;
    element.text_capacity = sizeof buffer;
    gauge::MODULE_VAR record = record_of(simvar::WAYPOINT_IDENT);
    h.lookup(&record);
    gauge::print_text_variable(&element, record, 5);
    EXPECT_STREQ(buffer, "");
    h.set_token_text(simvar::WAYPOINT_IDENT, "ABCDEFGHIJ");
    h.lookup(&record);
    gauge::print_text_variable(&element, record, 5);
    EXPECT_STREQ(buffer, "ABCDE");
}

TEST(HostTextToken, ScenarioCommand) {
    std::istringstream good("token-text 839 \"ROBIN 2\"\n");
    std::ostringstream out;
    EXPECT_NO_THROW(host::run_scenario(good, out, "good", "", ""));
    for (const char* line : {"token-text 839\n", "token-text 1 \"x\"\n", "token-text x \"y\"\n", "token-text 283 \"\"\n"}) {
        std::istringstream bad(line);
        EXPECT_THROW(host::run_scenario(bad, out, "bad", "", ""), host::ScenarioError) << line;
    }
}

}  // namespace
