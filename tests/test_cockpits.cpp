// The three cockpits' panel configuration files (panels/), each loaded whole into one host: every
// gauge it names loads once, at a place inside its window; no two gauges that fight over the same
// controls or cells share a cockpit; with the cockpit powered and running, each shared cockpit
// variable is written only by gauges the catalogue gives it to; and the cockpit is whole: every
// variable its gauges read has a writer among them, comes from the registrar's side or is held by
// the aircraft, in the panel file, with its value and why, and only when no gauge here writes it.
#include <cstring>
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
// The reduced takeoff card is the card of the cockpits without the keyed take-off weight and the
// printer; every cockpit here has the failure-simulation panel, which needs the V1 that only a full
// card publishes. The one-piece glareshield keeps no autopilot modes of its own, and every cockpit
// here has the flight-mode annunciator and the FMC that read them.
const char* const IN_NO_COCKPIT[] = {"ryxhsiset", "ryxtps", "ryxglare"};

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

void run_powered(host::Host& h) {
    power_panel(h, {"ldcbus", "rdcbus", "lbus", "rbus", "emergac", "emergdc", "centerlights", "leftlights", "ohlights", "hsiset"});
    h.run_frames(300);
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
    run_powered(host_);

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

bool from_outside(const host::CatalogueEntry& entry) { return std::strcmp(entry.written_by, "outside") == 0; }

std::set<std::string> among(const char* list, const std::set<std::string>& gauges) {
    std::set<std::string> found;
    for (const std::string& gauge : gauges_named(list))
        if (gauges.count(gauge)) found.insert(gauge);
    return found;
}

std::string listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

TEST_P(CockpitPanel, EveryVariableItsGaugesReadIsWrittenHereGivenFromOutsideOrHeld) {
    std::set<std::string> gauges = gauges_of(panel_);
    std::set<std::string> held;
    for (const host::HeldValue& h : panel_.held) held.insert(h.name);
    for (int i = 0; i < host::CATALOGUE_SIZE; ++i) {
        const host::CatalogueEntry& entry = host::CATALOGUE[i];
        std::set<std::string> readers = among(entry.read_by, gauges);
        if (readers.empty() || from_outside(entry)) continue;
        EXPECT_TRUE(!among(entry.written_by, gauges).empty() || held.count(entry.name))
            << entry.name << " is read by " << listed(readers) << " and written by no gauge of this cockpit (only by "
            << entry.written_by << "), nor held in the panel file";
    }
}

TEST_P(CockpitPanel, HoldsOnlyWhatNoGaugeHereWritesAndItsGaugesReadAndKeepsIt) {
    std::set<std::string> gauges = gauges_of(panel_);
    run_powered(host_);
    for (const host::HeldValue& h : panel_.held) {
        const host::CatalogueEntry* entry = host::find_in_catalogue(h.name);
        ASSERT_NE(entry, nullptr) << h.name;
        EXPECT_EQ(among(entry->written_by, gauges), std::set<std::string>{}) << h.name << " is held, and a gauge here writes it";
        EXPECT_NE(among(entry->read_by, gauges), std::set<std::string>{}) << h.name << " is held, and no gauge here reads it";
        EXPECT_FALSE(h.why.empty()) << h.name;
        EXPECT_EQ(host_.cell(h.name), h.value) << h.name << " after 300 frames of the powered cockpit";
    }
}

INSTANTIATE_TEST_SUITE_P(EachCockpit, CockpitPanel, ::testing::ValuesIn(COCKPITS), [](const auto& info) { return info.param; });

TEST(CockpitCoverage, EveryBuiltGaugeBelongsToACockpit) {
    std::set<std::string> placed(std::begin(IN_NO_COCKPIT), std::end(IN_NO_COCKPIT));
    for (const char* cockpit : COCKPITS) {
        std::set<std::string> gauges = gauges_of(host::read_panel_config(cockpit_file(cockpit)));
        for (const char* gauge : IN_NO_COCKPIT) EXPECT_EQ(gauges.count(gauge), 0u) << gauge << " is in the " << cockpit << " cockpit";
        placed.insert(gauges.begin(), gauges.end());
    }
    for (const std::string& gauge : built_modules()) EXPECT_EQ(placed.count(gauge), 1u) << gauge << " is in no cockpit";
}

}  // namespace
