// The robustness sweep: every gauge module the build produces, alone and in a full panel, with
// every looked-up token and every cell at extreme values, every rectangle clicked and held.
// Nothing may crash, trip a sanitizer, touch a string guard or bind a name outside the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support.h"

namespace {

const double TOKEN_VALUES[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300};
const int32_t CELL_VALUES[] = {INT32_MIN, -1, 2, INT32_MAX};

void shake(host::Host& h) {
    h.run_frames(3);
    std::vector<std::string> names = h.registered_names();
    for (double token_value : TOKEN_VALUES) {
        for (int32_t cell_value : CELL_VALUES) {
            for (int32_t token : h.tokens_looked_up())
                if (token != 0) h.set_token(token, token_value);
            h.set_tick(static_cast<int64_t>(cell_value));
            for (const std::string& name : names) h.preset(name, cell_value);
            h.run_frames(2);
            for (auto& m : h.modules())
                for (int r = 1; r <= static_cast<int>(m->rects.size()); ++r) {
                    h.click(m->name, r);
                    h.hold(m->name, r);
                    h.run_frames(2);
                    h.release(m->name, r);
                }
            h.run_frames(1);
        }
    }
    h.set_tick(0);
    h.run_frames(3);
    EXPECT_TRUE(h.guard_faults().empty()) << h.guard_faults().front();
    EXPECT_TRUE(h.unknown_binds().empty()) << "binds a name outside the catalogue: " << h.unknown_binds().front();
}

class Sweep : public ::testing::TestWithParam<std::string> {};

TEST_P(Sweep, SurvivesExtremeValuesAlone) {
    host::Host h;
    h.load(panel_module(GetParam()));
    shake(h);
}

INSTANTIATE_TEST_SUITE_P(EveryModule, Sweep, ::testing::ValuesIn(built_modules()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

TEST(SweepPanel, SurvivesExtremeValuesAsAFullPanel) {
    host::Host h;
    for (const std::string& gauge : built_modules()) h.load(panel_module(gauge));
    shake(h);
}

}  // namespace
