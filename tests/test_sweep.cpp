// The robustness sweep: every gauge module the build produces, alone and in a full panel. First
// every looked-up token and every cell at extreme values; then powered, every cell 0 or 1, long
// enough for every timer of the panel, with the clock running, slowed, paused and jumping, each
// gauge drawn by day and by night; every rectangle moved into, clicked and held throughout.
// Nothing may crash, trip a sanitizer, touch a string guard or bind a name outside the catalogue;
// with every cell 0 or 1 no icon may pick a picture outside its pictures; and every gauge writes
// only the cells the catalogue gives it and binds every name whose catalogue row names it. Every
// string drawn, here and in every picture the scenarios draw, is in its font and inside its box.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "draw.h"
#include "scenario.h"
#include "support.h"

namespace {

using Press = std::pair<std::string, int>;  // a module's rectangle
using PressGroup = std::vector<Press>;      // pressed together

// Alone, a gauge's rectangles one at a time; in the full panel each gauge's rectangles together,
// so that the panel's frames grow with its gauges and not with their rectangles.
std::vector<PressGroup> press_groups(const host::Host& h, bool one_at_a_time) {
    std::vector<PressGroup> groups;
    for (auto& m : h.modules()) {
        PressGroup module_rects;
        for (int r = 1; r <= static_cast<int>(m->rects.size()); ++r) {
            if (one_at_a_time) groups.push_back({{m->name, r}});
            else module_rects.push_back({m->name, r});
        }
        if (!module_rects.empty()) groups.push_back(module_rects);
    }
    return groups;
}

// The mouse moves in, clicks, then holds for a few frames.
void press(host::Host& h, const PressGroup& group, int held_frames) {
    for (auto& [module, rect] : group) h.move_mouse(module, rect);
    for (auto& [module, rect] : group) h.click(module, rect);
    h.run_frames(1);
    for (auto& [module, rect] : group) h.hold(module, rect);
    h.run_frames(held_frames);
    for (auto& [module, rect] : group) h.release(module, rect);
}

void set_tokens(host::Host& h, double value) {
    for (int32_t token : h.tokens_looked_up())
        if (token != 0) h.set_token(token, value);
}

const double TOKEN_VALUES[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300};
const int32_t CELL_VALUES[] = {INT32_MIN, -1, 2, INT32_MAX};

void shake_with_extremes(host::Host& h) {
    h.run_frames(3);
    std::vector<std::string> names = h.registered_names();
    for (double token_value : TOKEN_VALUES) {
        for (int32_t cell_value : CELL_VALUES) {
            set_tokens(h, token_value);
            h.set_tick(static_cast<int64_t>(cell_value));
            for (const std::string& name : names) h.preset(name, cell_value);
            h.run_frames(2);
            for (auto& m : h.modules())
                for (int r = 1; r <= static_cast<int>(m->rects.size()); ++r) {
                    h.move_mouse(m->name, r);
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
}

// ---- Powered ----

// Every cell 0 or 1: all on, all off, and the two alternations in name order.
enum class Cells { AllOn, AllOff, OddOn, EvenOn };
const Cells CELL_PATTERNS[] = {Cells::AllOn, Cells::AllOff, Cells::OddOn, Cells::EvenOn};

void preset_cells(host::Host& h, Cells pattern) {
    std::vector<std::string> names = h.registered_names();
    for (size_t i = 0; i < names.size(); ++i) {
        bool on = pattern == Cells::AllOn || (pattern == Cells::OddOn && i % 2 == 1) ||
                  (pattern == Cells::EvenOn && i % 2 == 0);
        h.preset(names[i], on ? 1 : 0);
    }
}

struct Clock {
    const char* name;
    int frames_per_tick;
    bool paused;
    int64_t skip;  // ticks jumped after each press
};
const Clock CLOCKS[] = {
    {"running", 1, false, 0}, {"slowed to 2 frames a tick", 2, false, 0}, {"slowed to 5 frames a tick", 5, false, 0},
    {"paused", 1, true, 0},   {"jumping past every deadline", 1, false, 1100},
};

// Longer than the longest deadline of the panel, 1080 ticks.
constexpr int LONG_RUN_FRAMES = 1200;

void draw_day_and_night(host::Host& h) {
    for (auto& m : h.modules())
        for (bool night : {false, true}) {
            host::Bitmap picture = host::render_gauge(*m, night);
            ASSERT_GT(picture.width, 0) << m->name;
        }
}

std::vector<int> icon_faults(const host::Host& h) {
    std::vector<int> faults;
    for (auto& m : h.modules()) faults.insert(faults.end(), m->icon_index_faults.begin(), m->icon_index_faults.end());
    return faults;
}

void expect_no_new_icon_faults(const host::Host& h, const std::vector<int>& before, const std::string& phase) {
    std::vector<int> now = icon_faults(h);
    size_t i = 0;
    for (auto& m : h.modules())
        for (size_t e = 0; e < m->elements.size(); ++e, ++i)
            EXPECT_EQ(now[i], before[i]) << m->name << ": element " << e + 1
                                         << " chose a picture outside its pictures with every cell 0 or 1, " << phase;
}

void shake_powered(host::Host& h, const std::vector<PressGroup>& groups) {
    h.run_frames(1);  // the gauges look their tokens up
    const double token_values[] = {1, 28, 0, 100};
    int configuration = 0;
    for (Cells pattern : CELL_PATTERNS) {
        for (const Clock& clock : CLOCKS) {
            std::string phase = "cell pattern " + std::to_string(static_cast<int>(pattern)) + ", clock " + clock.name;
            std::vector<int> before = icon_faults(h);
            set_tokens(h, token_values[configuration++ % 4]);
            preset_cells(h, pattern);
            h.set_frames_per_tick(clock.frames_per_tick);
            h.pause_clock(clock.paused);
            h.run_frames(3);
            for (const PressGroup& group : groups) {
                press(h, group, 3);
                if (clock.skip) h.skip_ticks(clock.skip);
                h.run_frames(1);
            }
            draw_day_and_night(h);
            expect_no_new_icon_faults(h, before, phase);
        }
    }
    h.set_frames_per_tick(1);
    h.pause_clock(false);
    for (Cells pattern : {Cells::AllOn, Cells::OddOn}) {
        std::vector<int> before = icon_faults(h);
        set_tokens(h, 1);
        preset_cells(h, pattern);
        for (const PressGroup& group : groups)
            for (auto& [module, rect] : group) h.click(module, rect);
        h.run_frames(LONG_RUN_FRAMES);
        draw_day_and_night(h);
        expect_no_new_icon_faults(h, before, "after the long run");
    }
}

// ---- What the host noticed, and the catalogue ----

std::set<std::string> gauges_named(const char* list) {
    static const std::regex gauge_name("ryx[a-z0-9]+");
    std::set<std::string> names;
    std::string text = list;
    for (std::sregex_iterator it(text.begin(), text.end(), gauge_name), end; it != end; ++it) names.insert(it->str());
    return names;
}

void expect_writes_as_catalogued(const host::Host& h) {
    for (auto& m : h.modules())
        for (const std::string& cell : m->cells_written) {
            const host::CatalogueEntry* entry = host::find_in_catalogue(cell);
            ASSERT_NE(entry, nullptr) << cell;
            EXPECT_EQ(gauges_named(entry->written_by).count(m->name), 1u)
                << m->name << " writes " << cell << ", which the catalogue gives to " << entry->written_by;
        }
}

void expect_binds_as_catalogued(const host::Host& h) {
    for (auto& m : h.modules()) {
        std::set<std::string> bound;
        for (auto& call : h.bind_calls())
            if (call.module == m->name) bound.insert(call.name);
        for (int i = 0; i < host::CATALOGUE_SIZE; ++i) {
            const host::CatalogueEntry& entry = host::CATALOGUE[i];
            bool named = gauges_named(entry.written_by).count(m->name) || gauges_named(entry.read_by).count(m->name);
            EXPECT_TRUE(!named || bound.count(entry.name))
                << "the catalogue's row " << entry.name << " names " << m->name << ", which does not bind it";
        }
    }
}

void expect_nothing_noticed(const host::Host& h) {
    EXPECT_TRUE(h.guard_faults().empty()) << h.guard_faults().front();
    EXPECT_TRUE(h.unknown_binds().empty()) << "binds a name outside the catalogue: " << h.unknown_binds().front();
    expect_writes_as_catalogued(h);
}

// ---- Drawing ----

// The drawing faults every run accepts, with their reasons, are listed in one file that the
// scenario tests and ./panel run give the host too; each line names a fault by its gauge, element
// and text, read as the host reads it.
const std::vector<std::string>& accepted_drawing_faults() {
    static const std::vector<std::string> accepted =
        host::read_accepted_faults(std::string(PANEL_SOURCE_DIR) + "/tests/accepted-drawing-faults.txt");
    return accepted;
}

bool known(const std::string& message) { return host::accepted_fault(accepted_drawing_faults(), message); }

void expect_no_drawing_faults(const std::vector<std::string>& faults, const std::string& where) {
    for (const std::string& fault : faults) EXPECT_TRUE(known(fault)) << "drawing fault " << where << ": " << fault;
}

void expect_drawn_whole(const host::Host& h) {
    std::vector<std::string> faults;
    for (auto& m : h.modules())
        for (const host::DrawingFault& f : m->drawing_faults) faults.push_back(f.message(m->name));
    expect_no_drawing_faults(faults, "in the sweep");
}

class Sweep : public ::testing::TestWithParam<std::string> {};

TEST_P(Sweep, SurvivesExtremeValuesAlone) {
    host::Host h;
    h.track_writes(true);
    h.load(panel_module(GetParam()));
    shake_with_extremes(h);
    expect_nothing_noticed(h);
}

TEST_P(Sweep, SurvivesPowerAndTimeAlone) {
    host::Host h;
    h.track_writes(true);
    h.load(panel_module(GetParam()));
    shake_powered(h, press_groups(h, true));
    expect_nothing_noticed(h);
    expect_binds_as_catalogued(h);
    expect_drawn_whole(h);
}

INSTANTIATE_TEST_SUITE_P(EveryModule, Sweep, ::testing::ValuesIn(built_modules()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

class SweepPanel : public ::testing::Test {
protected:
    void SetUp() override {
        h.track_writes(true);
        for (const std::string& gauge : built_modules()) h.load(panel_module(gauge));
    }
    host::Host h;
};

TEST_F(SweepPanel, SurvivesExtremeValuesAsAFullPanel) {
    shake_with_extremes(h);
    expect_nothing_noticed(h);
}

TEST_F(SweepPanel, SurvivesPowerAndTimeAsAFullPanel) {
    shake_powered(h, press_groups(h, false));
    expect_nothing_noticed(h);
    expect_binds_as_catalogued(h);
    expect_drawn_whole(h);
}

// Every scenario's pictures, drawn as the scenario runs.
std::vector<std::string> scenario_files() {
    std::vector<std::string> files;
    std::string dir = std::string(PANEL_SOURCE_DIR) + "/scenarios";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d)) {
            std::string file = entry->d_name;
            if (file.size() > 4 && file.compare(file.size() - 4, 4, ".scn") == 0) files.push_back(dir + "/" + file);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class SweepScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(SweepScenario, DrawsEveryStringInItsFontAndBox) {
    std::ifstream in(GetParam());
    std::ostringstream trace;
    host::ScenarioResult result =
        host::run_scenario(in, trace, GetParam(), PANEL_MODULE_DIR, ::testing::TempDir() + "sweep-pictures");
    expect_no_drawing_faults(result.drawing_faults, "in " + GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, SweepScenario, ::testing::ValuesIn(scenario_files()), [](const auto& info) {
    std::string name = info.param.substr(info.param.find_last_of('/') + 1);
    name = name.substr(0, name.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
