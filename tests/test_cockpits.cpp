// The three cockpits' panel configuration files (panels/), each loaded whole into one host: every
// gauge it names loads once, at a place inside its window; no two gauges that fight over the same
// controls or cells share a cockpit; and with the cockpit powered and running, each shared cockpit
// variable is written only by gauges the catalogue gives it to.
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "catalogue.h"
#include "panel_config.h"
#include "support.h"

namespace {

const char* const COCKPITS[] = {"glass", "analog", "combined"};

// Built on purpose into no cockpit: the HSI setting panel writes the display mode, range and navaid
// settings at every update, so it would undo every click on a cockpit's own EFIS control panel.
const char* const IN_NO_COCKPIT[] = {"ryxhsiset"};

std::string cockpit_file(const std::string& cockpit) { return std::string(PANEL_SOURCE_DIR) + "/panels/" + cockpit + ".cfg"; }

std::set<std::string> gauges_of(const host::PanelConfig& panel) {
    std::set<std::string> names;
    for (const host::PanelWindow& w : panel.windows)
        for (const host::PanelGauge& g : w.gauges) names.insert(g.module);
    return names;
}

std::set<std::string> gauges_named(const char* list) {
    static const std::regex gauge_name("ryx[a-z0-9]+");
    std::set<std::string> names;
    std::string text = list;
    for (std::sregex_iterator it(text.begin(), text.end(), gauge_name), end; it != end; ++it) names.insert(it->str());
    return names;
}

class CockpitPanel : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        host_.track_writes(true);
        panel_ = host::load_panel(host_, cockpit_file(GetParam()), PANEL_MODULE_DIR);
    }
    host::Host host_;
    host::PanelConfig panel_;
};

TEST_P(CockpitPanel, LoadsEveryGaugeItNamesOnceInsideItsWindow) {
    size_t lines = 0;
    std::set<std::string> windows;
    for (const host::PanelWindow& w : panel_.windows) {
        windows.insert(w.name);
        for (const host::PanelGauge& g : w.gauges) {
            ++lines;
            EXPECT_LE(g.x + g.width, w.width) << g.module << " sticks out of " << w.name;
            EXPECT_LE(g.y + g.height, w.height) << g.module << " sticks out of " << w.name;
        }
    }
    EXPECT_EQ(windows, (std::set<std::string>{"main", "glareshield", "overhead", "pedestal"}));
    EXPECT_EQ(host_.modules().size(), lines);
    EXPECT_EQ(gauges_of(panel_).size(), lines) << "a gauge named twice";
    for (const std::string& gauge : gauges_of(panel_)) EXPECT_NO_THROW(host_.module(gauge)) << gauge;
}

TEST_P(CockpitPanel, NoTwoGaugesOfAWindowOverlap) {
    for (const host::PanelWindow& w : panel_.windows)
        for (size_t i = 0; i < w.gauges.size(); ++i)
            for (size_t j = i + 1; j < w.gauges.size(); ++j) {
                const host::PanelGauge& a = w.gauges[i];
                const host::PanelGauge& b = w.gauges[j];
                bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << a.module << " and " << b.module << " overlap in " << w.name;
            }
}

TEST_P(CockpitPanel, LoadsNoTwoGaugesThatMustNotMeet) {
    struct Pair {
        const char* one;
        const char* other;
        const char* why;
    } never_together[] = {
        {"ryxglarerightg", "ryxglarerights", "the two right glareshield panels toggle the same autopilot events"},
        {"ryxglare", "ryxglarerightg", "the one-piece glareshield carries the right section already"},
        {"ryxglare", "ryxglarerights", "the one-piece glareshield carries the right section already"},
        {"ryxglare", "ryxglareleft", "the one-piece glareshield carries the left section already"},
        {"ryxaudiog", "ryxaudios", "the two audio panels toggle the receive-all state against each other"},
        {"ryxhydsteam", "ryxhyd82", "hydraulic pump panels step the same pressures"},
        {"ryxhydsteam", "ryxhyd", "hydraulic pump panels step the same pressures"},
        {"ryxhyd82", "ryxhyd", "hydraulic pump panels step the same pressures"},
        {"ryxhsiset", "ryxhsisetglass", "the HSI setting panel rewrites the EFIS settings every update"},
        {"ryxhsiset", "ryxhsisetcombo", "the HSI setting panel rewrites the EFIS settings every update"},
        {"ryxhsisetglass", "ryxhsisetcombo", "one EFIS control panel per cockpit"},
        {"ryxpfdset", "ryxpfdsetalt", "one PFD setting panel per cockpit"},
        {"ryxtps82", "ryxtps83", "one takeoff performance card: each writes the speed bugs"},
        {"ryxtps82", "ryxtps", "one takeoff performance card: each writes the speed bugs"},
        {"ryxtps83", "ryxtps", "one takeoff performance card: each writes the speed bugs"},
        {"ryxassumed", "ryxartsteam", "one assumed-temperature panel"},
        {"ryxpostg", "ryxpost", "one windshield centre post"},
        {"ryxstbyadicombo", "ryxstbyadinovc", "one standby attitude indicator"},
        {"ryxstbyaltimg", "ryxstbyaltim", "one standby altimeter"},
    };
    std::set<std::string> gauges = gauges_of(panel_);
    for (const Pair& p : never_together)
        EXPECT_FALSE(gauges.count(p.one) && gauges.count(p.other)) << p.one << " with " << p.other << ": " << p.why;
}

TEST_P(CockpitPanel, PoweredItsGaugesWriteOnlyWhatTheCatalogueGivesThem) {
    power_panel(host_, {"ldcbus", "rdcbus", "lbus", "rbus", "emergac", "emergdc", "centerlights", "leftlights", "ohlights", "hsiset"});
    host_.run_frames(300);

    std::map<std::string, std::set<std::string>> writers;
    for (auto& m : host_.modules())
        for (const std::string& cell : m->cells_written) writers[cell].insert(m->name);
    for (const auto& [cell, by] : writers) {
        const host::CatalogueEntry* entry = host::find_in_catalogue(cell);
        ASSERT_NE(entry, nullptr) << cell;
        std::set<std::string> allowed = gauges_named(entry->written_by);
        std::ostringstream all;
        for (const std::string& gauge : by) all << gauge << " ";
        for (const std::string& gauge : by)
            EXPECT_EQ(allowed.count(gauge), 1u)
                << cell << " is written by " << all.str() << "and the catalogue gives it to " << entry->written_by;
    }
    EXPECT_TRUE(host_.guard_faults().empty()) << host_.guard_faults().front();
    EXPECT_TRUE(host_.unknown_binds().empty()) << host_.unknown_binds().front();
}

INSTANTIATE_TEST_SUITE_P(EachCockpit, CockpitPanel, ::testing::ValuesIn(COCKPITS), [](const auto& info) { return info.param; });

TEST(CockpitCoverage, EveryBuiltGaugeBelongsToACockpit) {
    std::set<std::string> placed(std::begin(IN_NO_COCKPIT), std::end(IN_NO_COCKPIT));
    for (const char* cockpit : COCKPITS) {
        std::set<std::string> gauges = gauges_of(host::read_panel_config(cockpit_file(cockpit)));
        placed.insert(gauges.begin(), gauges.end());
    }
    for (const std::string& gauge : built_modules()) EXPECT_EQ(placed.count(gauge), 1u) << gauge << " is in no cockpit";
}

}  // namespace
