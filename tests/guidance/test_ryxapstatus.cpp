// The flight-mode annunciator: the legends of each mode, the autoland stages by radio height with
// their flare commands and cancellations, the disconnect warnings, their blinking and RESET, the
// pictures of the multi-picture legends, the drums and the station-code taps.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "art/ink.h"
#include "bitmap.h"
#include "draw.h"
#include "support.h"

namespace {

using namespace simvar;

// Every element that the power and a condition show.
const char* const LEGENDS[] = {
    "throttle_light", "ap_light",       "test_flags",    "speed_mode",      "alt_armed",      "vor_armed",
    "ils_armed",      "loc_armed",      "lnd_armed",     "hdg_hld",         "hdg_sel",        "vor_trk",
    "loc_trk",        "nav_trk",        "takeoff_roll",  "vert_spd",        "takeoff_pitch",  "alt_hld",
    "gs_trk",         "epr_legend",     "hundreds_drum", "tens_drum",       "units_drum",     "autoland_roll",
    "autoland_pitch", "align",          "flare",         "retard",          "rollout_roll",   "rollout_pitch",
    "go_around_armed", "go_around_roll", "go_around_pitch", "clamp",        "no_flare",       "flap_limit",
    "vnav",           "wing_level",     "turbulence",    "ap_legend",       "no_autoland",    "full_row"};
// The three drum legends, added to an expected list through `with`, so the list stays in LEGENDS
// order.
const std::vector<std::string> SPEED_DRUMS = {"hundreds_drum", "tens_drum", "units_drum"};

// Metres per foot, because the radio-height token takes metres. For example, 1000 ft * FEET is
// about 304.8 m, and 50.9 ft is about 15.51 m.
constexpr double FEET = 1 / 3.28084;  // radio height is given in metres
// Key-event ids that the gauge sends, named after the effects the tests check for. The flare list
// in the autoland test expects them in this order within one update.
constexpr uint32_t SPEED_HOLD_OFF = 0x1022E, FLARE_A = 0x10044, APPROACH_HOLD_OFF = 0x10116,
                   LOCALIZER_HOLD_ON = 0x1010D, FLARE_B = 0x10237, SET_VERTICAL_SPEED = 0x101F4,
                   AUTOPILOT_DISENGAGE = 0x100FF;
// The value of the SET_VERTICAL_SPEED key at touchdown: -1000 in its unsigned 32-bit
// two's-complement form. The host turns it back into the -1000 that the autoland test reads from
// the selected vertical speed token.
constexpr uint32_t MINUS_1000 = 0xFFFFFC18;

// A test input. apply sets the tokens on the host first, then writes the cells by the names the
// gauge binds.
struct Setting {
    std::vector<std::pair<int32_t, double>> tokens;
    std::vector<std::pair<const char*, int32_t>> cells;
};

// Powered, autopilot and autothrottle engaged (no disconnect warning), the clock stopped at tick 0
// where both blink phases are on.
class ApStatus : public GaugeTest {
protected:
    // Each test loads the module named "ryxapstatus" and reads its elements and cells by name.
    ApStatus() : GaugeTest("ryxapstatus") {}
    // ldcbus is preset to 1 so the gauge is powered from the first update. Autopilot and
    // autothrottle are engaged so that neither disconnect light shows unless a test drops one.
    // Pausing the clock at tick 0 keeps both blink phases on.
    void prepare(host::Host& h) override {
        h.preset("ldcbus", 1);
        h.set_token(AUTOPILOT_MASTER, 1);
        h.set_token(AUTOTHROTTLE_ARMED, 1);
        h.set_tick(0);
        h.pause_clock(true);
    }
    // Entries are applied in list order, so a later token of the same id wins. The flaps test
    // relies on this to override approach's 40.
    void apply(const Setting& s) {
        for (auto& [token, value] : s.tokens) host().set_token(token, value);
        for (auto& [name, value] : s.cells) cell(name) = value;
    }
    // The first draw clears the station bits after the first element update, so the taps' bits
    // reach the logic at the third update.
    void start(const Setting& s) {
        apply(s);
        // With fewer updates the station bits from NAV1_STATION_CODE would not yet be seen, and
        // the localizer and glideslope legends of the approach cases would be missing.
        run(3);
    }
    // A radio approach: both station bits, flight director, speed and approach hold, glideslope
    // captured, landing flaps.
    static Setting approach(double feet) {
        // Station code 192 sets bit 128 (localizer) and bit 64 (glideslope), as the tap test
        // shows. Flaps 40 is above the 25 at which the flap-disengage test trips.
        return {{{NAV1_STATION_CODE, 192}, {FLIGHT_DIRECTOR_ON, 1}, {AUTOPILOT_AIRSPEED_HOLD, 1},
                 {AUTOPILOT_SELECTED_AIRSPEED, 140}, {AUTOPILOT_APPROACH_HOLD, 1}, {AUTOPILOT_GLIDESLOPE_HOLD, 1},
                 {GLIDESLOPE_RECEIVED, 1}, {FLAPS_LEFT_ANGLE, 40}, {RADIO_ALTITUDE, feet * FEET}},
                {}};
    }
    // Changes only the radio height, in feet converted to metres, so the next update sees the new
    // stage.
    void set_feet(double feet) { host().set_token(RADIO_ALTITUDE, feet * FEET); }
    // The autoland cell is written after the three start-up updates, so the LAND request reaches
    // the logic at the fourth update with both station bits already seen.
    void start_autoland(double feet) {
        start(approach(feet));
        cell("autoland") = 1;
        run(1);
    }
    // Returns the shown legends in LEGENDS order, so it compares exactly with the lists that
    // `with` builds.
    std::vector<std::string> shown_legends() {
        std::vector<std::string> names;
        for (const char* place : LEGENDS)
            if (shown(place)) names.push_back(place);
        return names;
    }
    // Clears the host's record first, so the result holds only this update's key events, as (id,
    // value) pairs in the order they were sent.
    std::vector<std::pair<uint32_t, uint32_t>> keys_of_one_update() {
        host().clear_key_events();
        run(1);
        std::vector<std::pair<uint32_t, uint32_t>> keys;
        for (auto& k : host().key_events()) keys.emplace_back(k.id, k.value);
        return keys;
    }
    // True when any entry of the module's icon_index_faults counter list is non-zero. Each case
    // that chooses pictures expects it to stay false.
    bool icon_faults() {
        auto& faults = host().module("ryxapstatus").icon_index_faults;
        return std::any_of(faults.begin(), faults.end(), [](int n) { return n != 0; });
    }
};

// Merges the two lists and rebuilds them in LEGENDS order. A name missing from LEGENDS is dropped,
// and a duplicate appears once, because each LEGENDS entry is tested once.
std::vector<std::string> with(std::vector<std::string> names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    std::vector<std::string> ordered;
    for (const char* place : LEGENDS)
        if (std::find(names.begin(), names.end(), place) != names.end()) ordered.push_back(place);
    return ordered;
}

// Checks the order of the bind calls, which happen at load, then the two click rectangles. After
// three updates and both clicks, no sound is requested and exactly one key event, with value 0,
// has been recorded.
TEST_F(ApStatus, BindsItsNamesInOrderAndHasTwoSilentRectangles) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"test", "takeoff", "autolndtest", "autoland", "machselb", "goaroundp",
                                               "goaroundb", "asstemp", "flex", "altarm", "vnavap", "vnavscale",
                                               "ldcbus", "trimode", "turb", "windshear", "eprlim", "apwarn"}));
    // Rectangle 1 uses the hand cursor and rectangle 2 the up arrow, both on a single left click.
    // The RESET test shows that click 1 zeroes apwarn.
    expect_click_map({{1, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE}, {2, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE}});
    run(3);
    click(1);
    click(2);
    EXPECT_TRUE(host().sound().requests.empty());
    ASSERT_EQ(host().key_events().size(), 1u);
    EXPECT_EQ(host().key_events()[0].id, 0x10145u);
    EXPECT_EQ(host().key_events()[0].value, 0u);
}

// Each mode alone shows exactly its legends (and the AP 1 legend, which shows while powered).
TEST_F(ApStatus, EachModeShowsItsLegendsAndNoOther) {
    // Boundary pairs in the table: glideslope deviation 19.9 captures and 20 does not; an
    // indicated altitude 94 ft from the selected one captures, while 95 ft only arms. Below 100 ft
    // without LAND, gs_trk gives way to no_flare.
    struct Case {
        const char* mode;
        Setting setting;
        std::vector<std::string> legends;
    } cases[] = {
        {"nothing engaged", {}, {}},
        {"speed hold", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, 250}}, {}},
         with({"speed_mode"}, SPEED_DRUMS)},
        {"Mach hold", {{{AUTOPILOT_MACH_HOLD, 1}, {AUTOPILOT_SELECTED_MACH, 0.785}}, {}}, with({"speed_mode"}, SPEED_DRUMS)},
        {"heading select", {{{AUTOPILOT_HEADING_HOLD, 1}}, {}}, {"hdg_sel"}},
        {"wing leveler", {{{AUTOPILOT_WING_LEVELER, 1}}, {}}, {"hdg_hld"}},
        {"wing leveler in a go-around", {{{AUTOPILOT_WING_LEVELER, 1}}, {{"goaroundb", 1}}}, {"go_around_roll"}},
        {"turbulence", {{{AUTOPILOT_WING_LEVELER, 1}}, {{"turb", 1}}}, {"wing_level", "turbulence"}},
        {"NAV hold on a VOR", {{{AUTOPILOT_NAV_HOLD, 1}}, {}}, {"vor_trk"}},
        {"NAV hold under heading select, localizer received",
         {{{AUTOPILOT_NAV_HOLD, 1}, {AUTOPILOT_HEADING_HOLD, 1}, {NAV1_STATION_CODE, 128}}, {}},
         {"vor_armed", "loc_armed", "hdg_sel"}},
        {"NAV hold on the FMS", {{{AUTOPILOT_NAV_HOLD, 1}, {NAV_SOURCE_GPS, 1}}, {}}, {"nav_trk"}},
        {"approach hold, glideslope not held",
         {{{AUTOPILOT_APPROACH_HOLD, 1}, {NAV1_STATION_CODE, 192}}, {}}, {"ils_armed", "loc_trk"}},
        {"glideslope deviation 20 is not captured",
         {{{AUTOPILOT_APPROACH_HOLD, 1}, {NAV1_STATION_CODE, 192}, {AUTOPILOT_GLIDESLOPE_HOLD, 1},
           {GLIDESLOPE_RECEIVED, 1}, {GLIDESLOPE_DEVIATION, -20}}, {}},
         {"ils_armed", "loc_trk"}},
        {"glideslope captured at 19.9, above 1500 ft",
         {{{AUTOPILOT_APPROACH_HOLD, 1}, {NAV1_STATION_CODE, 192}, {AUTOPILOT_GLIDESLOPE_HOLD, 1},
           {GLIDESLOPE_RECEIVED, 1}, {GLIDESLOPE_DEVIATION, 19.9}, {RADIO_ALTITUDE, 3000 * FEET}}, {}},
         {"ils_armed", "loc_trk", "gs_trk"}},
        {"localizer and glideslope tracked at 1000 ft", approach(1000),
         with({"speed_mode", "loc_trk", "gs_trk", "go_around_armed"}, SPEED_DRUMS)},
        {"glideslope tracked below 100 ft without LAND", approach(90),
         with({"speed_mode", "loc_trk", "go_around_armed", "no_flare"}, SPEED_DRUMS)},
        {"altitude hold armed 95 ft from the selected altitude",
         {{{AUTOPILOT_ALTITUDE_HOLD, 1}, {AUTOPILOT_SELECTED_VERTICAL_SPEED, 1500}, {INDICATED_ALTITUDE, 9905},
           {AUTOPILOT_SELECTED_ALTITUDE, 10000}}, {{"altarm", 1}}},
         {"alt_armed", "vert_spd"}},
        {"altitude captured 94 ft from it",
         {{{AUTOPILOT_ALTITUDE_HOLD, 1}, {AUTOPILOT_SELECTED_VERTICAL_SPEED, 1500}, {INDICATED_ALTITUDE, 9906},
           {AUTOPILOT_SELECTED_ALTITUDE, 10000}}, {{"altarm", 1}}},
         {"alt_hld"}},
        {"no capture on a VNAV path",
         {{{AUTOPILOT_ALTITUDE_HOLD, 1}, {AUTOPILOT_SELECTED_VERTICAL_SPEED, 1500}, {INDICATED_ALTITUDE, 9906},
           {AUTOPILOT_SELECTED_ALTITUDE, 10000}}, {{"vnavap", 1}}},
         {"vert_spd", "vnav"}},
        {"altitude hold at vertical speed 0, far from the selected altitude",
         {{{AUTOPILOT_ALTITUDE_HOLD, 1}, {INDICATED_ALTITUDE, 5000}}, {}}, {"vert_spd", "alt_hld"}},
        {"take-off", {{{FLIGHT_DIRECTOR_ON, 1}}, {{"takeoff", 1}}}, {"takeoff_roll", "takeoff_pitch"}},
        {"go-around", {{}, {{"goaroundb", 1}, {"goaroundp", 1}}}, {"go_around_roll", "go_around_pitch"}},
        {"EPR limit in T.O.", {{}, {{"eprlim", 1}, {"trimode", 1}}}, {"epr_legend"}},
        {"take-off roll above 60 kt in EPR limit", {{{ON_GROUND, 1}, {INDICATED_AIRSPEED, 61}}, {{"eprlim", 1}, {"trimode", 2}}},
         {"epr_legend", "clamp"}},
        {"flap placard", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, 250}, {FLAPS_LEFT_ANGLE, 20}}, {}},
         with({"speed_mode", "flap_limit"}, SPEED_DRUMS)},
        {"lamp test", {{}, {{"test", 1}}},
         {"throttle_light", "ap_light", "test_flags", "no_autoland", "full_row"}},
        {"autoland pre-flight test", {{}, {{"autolndtest", 1}}}, {"no_autoland", "full_row"}},
        {"windshear", {{}, {{"windshear", 1}}}, {"full_row"}},
    };
    // reload gives each case a fresh module, so no latch or acknowledged warning carries over.
    // ap_legend is expected in every case because it shows whenever the gauge is powered.
    for (const Case& c : cases) {
        reload();
        start(c.setting);
        EXPECT_EQ(shown_legends(), with(c.legends, {"ap_legend"})) << c.mode;
        EXPECT_FALSE(icon_faults()) << c.mode;
    }
}

// CLAMP, latched in the take-off roll, stays lit while a take-off rating holds, the roll's speed
// gone, and goes out when the rating returns to NO MODE or another is chosen.
TEST_F(ApStatus, ClampStaysLatchedOnlyUnderATakeoffRating) {
    // trimode 0 is NO MODE, and 3 stands for a rating after TO FLEX.
    struct Case {
        int32_t trimode;
        bool lit;
        const char* rating;
    } cases[] = {{2, true, "TO FLEX kept"}, {1, true, "T.O."}, {0, false, "NO MODE"}, {3, false, "the next rating"}};
    for (const Case& c : cases) {
        reload();
        // The ground roll above 60 kt, with EPR limit in TO FLEX, latches CLAMP during these three
        // updates.
        start({{{ON_GROUND, 1}, {INDICATED_AIRSPEED, 61}}, {{"eprlim", 1}, {"trimode", 2}}});
        ASSERT_TRUE(shown("clamp"));
        // The speed is removed, so only the latch can keep CLAMP lit under the new rating.
        host().set_token(INDICATED_AIRSPEED, 0);
        cell("trimode") = c.trimode;
        run(1);
        EXPECT_EQ(shown("clamp"), c.lit) << c.rating;
    }
}

TEST_F(ApStatus, WithoutTheBusNothingShowsAndNoWarningIsRaised) {
    // Writing the cell overrides the preset, so the three start-up updates run unpowered. Neither
    // the lamp test, windshear nor the disconnects show anything.
    cell("ldcbus") = 0;
    start({{{AUTOPILOT_MASTER, 0}, {AUTOTHROTTLE_ARMED, 0}, {AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_HEADING_HOLD, 1}},
           {{"test", 1}, {"windshear", 1}}});
    EXPECT_EQ(shown_legends(), std::vector<std::string>{});
    // With power back and the test and windshear cells cleared, both disconnect lights appear in
    // the first powered update, alongside the two modes that were already held.
    cell("ldcbus") = 1;
    cell("test") = 0;
    cell("windshear") = 0;
    run(1);
    EXPECT_EQ(shown_legends(),
              with({"throttle_light", "ap_light", "speed_mode", "hdg_sel", "ap_legend"}, SPEED_DRUMS));
}

// Radio height in feet, descending, with what the stage legends show and what each update sends.
TEST_F(ApStatus, AutolandStagesFollowTheRadioHeightDownToTheRollOut) {
    using Keys = std::vector<std::pair<uint32_t, uint32_t>>;
    // Sent at every update from below 51 ft until touchdown, in this order; the SET_VERTICAL_SPEED
    // key carries value 0.
    const Keys flare = {{SPEED_HOLD_OFF, 0}, {FLARE_A, 0}, {APPROACH_HOLD_OFF, 0},
                        {LOCALIZER_HOLD_ON, 0}, {FLARE_B, 0}, {SET_VERTICAL_SPEED, 0}};
    // On the ground, the flare keys are followed by a vertical speed of -1000 in the same update.
    Keys touchdown = flare;
    touchdown.emplace_back(SET_VERTICAL_SPEED, MINUS_1000);
    // Boundaries traced below: 1500 ft still shows LAND armed and 1499 enters the autoland stages;
    // align appears at 150.5; the roll legend goes out at 150; flare and retard start at 50.9; the
    // pitch legend goes out at 50.
    struct Stage {
        double feet;
        bool on_ground;
        std::vector<std::string> legends;
        Keys keys;
    } stages[] = {
        {3000, false, {"lnd_armed", "loc_trk", "gs_trk"}, {}},
        {1500, false, {"lnd_armed", "loc_trk", "gs_trk"}, {}},
        {1499, false, {"autoland_roll", "autoland_pitch", "go_around_armed"}, {}},
        {151, false, {"autoland_roll", "autoland_pitch", "go_around_armed"}, {}},
        {150.5, false, {"autoland_roll", "autoland_pitch", "align", "go_around_armed"}, {}},
        {150, false, {"autoland_pitch", "align", "go_around_armed"}, {}},
        {51, false, {"autoland_pitch", "align", "go_around_armed"}, {}},
        {50.9, false, {"autoland_pitch", "align", "flare", "retard", "go_around_armed"}, flare},
        {50, false, {"align", "flare", "retard", "go_around_armed"}, flare},
        {0, true, {"retard", "rollout_roll", "rollout_pitch", "go_around_armed"}, touchdown},
        {0, true, {"retard", "rollout_roll", "rollout_pitch", "go_around_armed"}, touchdown},
    };
    // One autoland request is kept across all the stages, so each stage sees the state left by the
    // one above it.
    start_autoland(3000);
    for (const Stage& s : stages) {
        set_feet(s.feet);
        // Only the touchdown stages set ON_GROUND, and it is set before the update that is
        // checked.
        host().set_token(ON_GROUND, s.on_ground ? 1 : 0);
        Keys keys = keys_of_one_update();
        std::string at = std::to_string(s.feet) + " ft" + (s.on_ground ? " on the ground" : "");
        EXPECT_EQ(cell("autoland"), 1) << at;
        std::vector<std::string> stage_legends;
        // ap_legend, speed_mode and the drums show throughout because of the approach's speed
        // hold, so they are left out of the stage lists.
        for (const std::string& name : shown_legends())
            if (name != "ap_legend" && name != "speed_mode" && name.find("drum") == std::string::npos)
                stage_legends.push_back(name);
        EXPECT_EQ(stage_legends, with(s.legends, {})) << at;
        EXPECT_EQ(keys, s.keys) << at;
    }
    // The simulator's answers: speed and approach hold dropped, -1000 ft/min selected.
    EXPECT_EQ(host().token(AUTOPILOT_AIRSPEED_HOLD), 0);
    EXPECT_EQ(host().token(AUTOPILOT_APPROACH_HOLD), 0);
    EXPECT_EQ(host().token(AUTOPILOT_SELECTED_VERTICAL_SPEED), -1000);
}

// Each lost signal drops the request and clears every stage at the update that sees it; the
// station bits are seen one update after the code changes.
TEST_F(ApStatus, AutolandIsCancelledByEachLostSignal) {
    // When the cancel shows depends on the signal: station bits are seen one update after the code
    // changes, while every other loss is seen at the first update.
    struct Case {
        const char* loss;
        Setting setting;
        int updates_to_cancel;  // 0: not cancelled
    } cases[] = {
        {"autopilot disengaged", {{{AUTOPILOT_MASTER, 0}}, {}}, 1},
        {"flight director off", {{{FLIGHT_DIRECTOR_ON, 0}}, {}}, 1},
        {"go-around pitch", {{}, {{"goaroundp", 1}}}, 1},
        {"go-around roll", {{}, {{"goaroundb", 1}}}, 1},
        {"glideslope bit lost", {{{NAV1_STATION_CODE, 128}}, {}}, 2},
        {"localizer bit lost", {{{NAV1_STATION_CODE, 64}}, {}}, 2},
        {"speed hold off above 200 ft", {{{AUTOPILOT_AIRSPEED_HOLD, 0}, {RADIO_ALTITUDE, 201 * FEET}}, {}}, 1},
        {"approach hold off above 200 ft", {{{AUTOPILOT_APPROACH_HOLD, 0}, {RADIO_ALTITUDE, 201 * FEET}}, {}}, 1},
        {"speed hold off at 199 ft", {{{AUTOPILOT_AIRSPEED_HOLD, 0}, {RADIO_ALTITUDE, 199 * FEET}}, {}}, 0},
        {"approach hold off at 199 ft", {{{AUTOPILOT_APPROACH_HOLD, 0}, {RADIO_ALTITUDE, 199 * FEET}}, {}}, 0},
    };
    for (const Case& c : cases) {
        reload();
        // At 1000 ft the LAND request already shows the autoland stage legends.
        start_autoland(1000);
        ASSERT_TRUE(shown("autoland_pitch")) << c.loss;
        apply(c.setting);
        // Three updates show that a cancel stays in place once it happens, and that 199 ft never
        // cancels.
        for (int update = 1; update <= 3; ++update) {
            run(1);
            // A cancelled case must read 0 from its cancel update onward and 1 before it.
            bool cancelled = c.updates_to_cancel != 0 && update >= c.updates_to_cancel;
            EXPECT_EQ(cell("autoland"), cancelled ? 0 : 1) << c.loss << ", update " << update;
            EXPECT_EQ(shown("autoland_roll"), !cancelled) << c.loss << ", update " << update;
        }
    }
}

TEST_F(ApStatus, TheFlareCommandsStopWithTheRequest) {
    // At 40 ft the first update after the request is in flare, so it sends the six flare keys.
    start_autoland(40);
    EXPECT_EQ(keys_of_one_update().size(), 6u);
    // Clearing the request stops the keys and the flare and retard legends in the very next
    // update.
    cell("autoland") = 0;
    EXPECT_TRUE(keys_of_one_update().empty());
    EXPECT_FALSE(shown("flare"));
    EXPECT_FALSE(shown("retard"));
}

// Without landing flaps below 300 ft on an approach the autopilot is disengaged at every update
// until the simulator reports it off.
TEST_F(ApStatus, AnApproachWithoutLandingFlapsDisengagesTheAutopilot) {
    // Thresholds traced: flaps 25 below 300 ft disengages whether in LAND or in LOC and G/S track;
    // flaps 26, or a height of 300 ft, does not.
    struct Case {
        const char* approach;
        double feet, flaps;
        bool autoland;
        bool disengaged;
    } cases[] = {
        {"LAND, flaps 25 at 299 ft", 299, 25, true, true},
        {"LOC and G/S track, flaps 25 at 299 ft", 299, 25, false, true},
        {"LAND, flaps 26", 299, 26, true, false},
        {"LAND, flaps 25 at 300 ft", 300, 25, true, false},
    };
    for (const Case& c : cases) {
        reload();
        // A handler that does nothing keeps the simulator reporting the autopilot engaged, so the
        // disengage key must repeat on the second update.
        host().on_key_event(AUTOPILOT_DISENGAGE, [](host::Host&, uint32_t) {});
        Setting s = approach(c.feet);
        // Appended after approach's flaps 40, this entry wins because tokens are applied in order.
        s.tokens.emplace_back(FLAPS_LEFT_ANGLE, c.flaps);
        start(s);
        // Written after start, so the first checked update sees either LAND or only LOC and G/S
        // track.
        cell("autoland") = c.autoland ? 1 : 0;
        auto keys = keys_of_one_update();
        bool sent = std::find(keys.begin(), keys.end(), std::make_pair(AUTOPILOT_DISENGAGE, 0u)) != keys.end();
        EXPECT_EQ(sent, c.disengaged) << c.approach;
        keys = keys_of_one_update();
        sent = std::find(keys.begin(), keys.end(), std::make_pair(AUTOPILOT_DISENGAGE, 0u)) != keys.end();
        EXPECT_EQ(sent, c.disengaged) << c.approach << ", the next update";
    }
}

// NAV hold clears GO RND (roll) in the cell at once: the go-around arm of the same update already
// sees it cleared, while the legend still shows the update's copy.
TEST_F(ApStatus, GoAroundArmReadsTheGoAroundCellAfterItIsCleared) {
    Setting s = approach(1000);
    // NAV hold is the mode that clears the goaroundb cell.
    s.tokens.emplace_back(AUTOPILOT_NAV_HOLD, 1);
    start(s);
    ASSERT_TRUE(shown("go_around_armed"));
    cell("goaroundb") = 1;
    run(1);
    // The gauge zeroed the cell during the same update it saw it set.
    EXPECT_EQ(cell("goaroundb"), 0);
    EXPECT_TRUE(shown("go_around_roll"));
    // The arm read the cell after it was cleared, so G/A armed stays lit while the roll legend
    // shows the update's copy.
    EXPECT_TRUE(shown("go_around_armed"));
    run(1);
    // One update later the roll legend follows the cleared cell.
    EXPECT_FALSE(shown("go_around_roll"));
}

// P = 16 for the AP light, 18 for the THROTTLE light, on the tick truncated.
TEST_F(ApStatus, DisconnectLightsBlinkInTheirPhases) {
    struct Case {
        double tick;
        bool ap, throttle;
    } cases[] = {
        {0, true, true},    {7, true, true},   {7.9, true, true},  {8, false, true}, {9, false, false},
        {15, false, false}, {16, true, false}, {17, true, false},  {18, true, true}, {23, true, true},
        {24, false, true},  {26, false, true}, {27, false, false}, {32, true, false}, {36, true, true},
    };
    // Both are disengaged so that both warnings blink.
    start({{{AUTOPILOT_MASTER, 0}, {AUTOTHROTTLE_ARMED, 0}}, {}});
    for (const Case& c : cases) {
        // The tick is truncated before the phase is taken. For example, 7.9 becomes 7, and 7 mod
        // 16 = 7 < 8, so AP is on. For THROTTLE, 26 mod 18 = 8 < 9 is on and 27 mod 18 = 9 is off.
        host().set_token(TICK, c.tick);
        run(1);
        EXPECT_EQ(shown("ap_light"), c.ap) << "tick " << c.tick;
        EXPECT_EQ(shown("throttle_light"), c.throttle) << "tick " << c.tick;
    }
}

TEST_F(ApStatus, RESETAcknowledgesADisconnectUntilTheModeEngagesAgain) {
    struct Step {
        const char* what;
        Setting setting;
        bool click_reset;
        bool ap, throttle;
    } steps[] = {
        {"both engaged", {}, false, false, false},
        {"RESET without a warning", {}, true, false, false},
        {"autopilot off", {{{AUTOPILOT_MASTER, 0}}, {}}, false, true, false},
        {"autothrottle off too", {{{AUTOTHROTTLE_ARMED, 0}}, {}}, false, true, true},
        {"RESET", {}, true, false, false},
        {"still off, acknowledged", {}, false, false, false},
        {"autopilot engaged again", {{{AUTOPILOT_MASTER, 1}}, {}}, false, false, false},
        {"autopilot off again", {{{AUTOPILOT_MASTER, 0}}, {}}, false, true, false},
        {"bus lost", {{}, {{"ldcbus", 0}}}, false, false, false},
        {"bus back", {{}, {{"ldcbus", 1}}}, false, true, false},
    };
    // Both modes are engaged, so the first step expects no light.
    start({});
    for (const Step& s : steps) {
        apply(s.setting);
        // apwarn is set before every step. Only a RESET click zeroes it before the update. Once
        // RESET acknowledges the disconnects, the lights stay out until a mode engages and drops
        // again. Losing the bus hides the light, and the AP warning comes back with the bus.
        cell("apwarn") = 1;
        if (s.click_reset) {
            click(1);
            EXPECT_EQ(cell("apwarn"), 0) << s.what;
        }
        run(1);
        EXPECT_EQ(shown("ap_light"), s.ap) << s.what;
        EXPECT_EQ(shown("throttle_light"), s.throttle) << s.what;
    }
}

TEST_F(ApStatus, AnAutopilotOffAtStartWarns) {
    // Set after prepare, so the module never sees the autopilot engaged. The AP light shows within
    // two updates, and THROTTLE stays out because the autothrottle is still armed.
    host().set_token(AUTOPILOT_MASTER, 0);
    run(2);
    EXPECT_TRUE(shown("ap_light"));
    EXPECT_FALSE(shown("throttle_light"));
}

// The picture each multi-picture legend chooses; an index from a cell outside the pictures hides
// the legend and returns its first picture.
TEST_F(ApStatus, MultiPictureLegendsChooseTheirPictures) {
    struct Case {
        const char* what;
        Setting setting;
        const char* legend;
        bool shown;
        double picture;
        Setting then = {};  // applied for one more update
    } cases[] = {
        {"SPD", {{{AUTOPILOT_AIRSPEED_HOLD, 1}}, {}}, "speed_mode", true, 0},
        {"SPD in both holds", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_MACH_HOLD, 1}}, {}}, "speed_mode", true, 0},
        {"MACH", {{{AUTOPILOT_MACH_HOLD, 1}}, {}}, "speed_mode", true, 1},
        {"AUT G/A", approach(1000), "go_around_armed", true, 0},
        {"F/D G/A without speed hold", approach(1000), "go_around_armed", true, 1, {{{AUTOPILOT_AIRSPEED_HOLD, 0}}, {}}},
        {"F/D G/A on the ground", approach(1000), "go_around_armed", true, 1, {{{ON_GROUND, 1}}, {}}},
        {"FLAP LIM at flaps 12.9, 281 kt", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, 281},
                                             {FLAPS_LEFT_ANGLE, 12.9}}, {}}, "flap_limit", true, 0},
        {"SLAT LIM at flaps 4.9", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, 281},
                                    {FLAPS_LEFT_ANGLE, 4.9}}, {}}, "flap_limit", true, 1},
        {"VNAV LVL", {{}, {{"vnavap", 1}, {"vnavscale", 0}}}, "vnav", true, 0},
        {"VNAV DES", {{}, {{"vnavap", 1}, {"vnavscale", 1}}}, "vnav", true, 1},
        {"VNAV scale 2", {{}, {{"vnavap", 1}, {"vnavscale", 2}}}, "vnav", false, 0},
        {"VNAV scale -1", {{}, {{"vnavap", 1}, {"vnavscale", -1}}}, "vnav", false, 0},
        {"EPR without a rating", {{}, {{"eprlim", 1}, {"trimode", 0}}}, "epr_legend", false, 0},
        {"EPR T/O", {{}, {{"eprlim", 1}, {"trimode", 1}}}, "epr_legend", true, 0},
        {"EPR in TO FLEX", {{}, {{"eprlim", 1}, {"trimode", 2}}}, "epr_legend", true, 1},
        {"EPR CR", {{}, {{"eprlim", 1}, {"trimode", 6}}}, "epr_legend", true, 5},
        {"EPR rating 7", {{}, {{"eprlim", 1}, {"trimode", 7}}}, "epr_legend", false, 0},
        {"EPR rating INT_MIN", {{}, {{"eprlim", 1}, {"trimode", INT32_MIN}}}, "epr_legend", false, 0},
        {"AP 1", {}, "ap_legend", true, 0},
        {"AP 1 and AP 2 in the lamp test", {{}, {{"test", 1}}}, "ap_legend", true, 1},
        {"all segments in the lamp test", {{}, {{"test", 1}, {"autolndtest", 1}, {"windshear", 1}}}, "full_row", true, 0},
        {"AUTO LND PRE FLT TEST", {{}, {{"autolndtest", 1}, {"windshear", 1}}}, "full_row", true, 1},
        {"WIND SHR", {{}, {{"windshear", 1}}}, "full_row", true, 2},
    };
    // When there is no then, apply changes nothing, and the extra update only repeats the state.
    for (const Case& c : cases) {
        reload();
        start(c.setting);
        apply(c.then);
        run(1);
        EXPECT_EQ(shown(c.legend), c.shown) << c.what;
        // Picture index chosen for the legend; a hidden legend reads its first picture, 0. EPR
        // rating n in 1..6 chooses picture n-1 (so 6 gives 5), while 0, 7 and INT32_MIN hide it.
        // The full row chooses 0 under the lamp test, 1 for the autoland test and 2 for windshear
        // alone.
        EXPECT_EQ(value(c.legend), c.picture) << c.what;
        EXPECT_FALSE(icon_faults()) << c.what;
    }
}

TEST_F(ApStatus, DrumsShowSpeedMachOrAssumedTemperature) {
    struct Case {
        const char* what;
        Setting setting;
        bool hundreds_shown;
        double hundreds, tens, units;
    } cases[] = {
        {"speed 250", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, 250.9}}, {}}, true, 2, 5, 0},
        {"Mach .785", {{{AUTOPILOT_MACH_HOLD, 1}, {AUTOPILOT_SELECTED_MACH, 0.785}}, {}}, true, 7, 8, 5},
        {"flex 47 without holds", {{}, {{"flex", 1}, {"asstemp", 47}}}, false, 0, 4, 7},
        {"flex 47 in speed hold 250", {{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, 250}},
                                       {{"flex", 1}, {"asstemp", 47}}}, true, 2, 4, 7},
    };
    // Selected speed 250.9 truncates to drums 2, 5, 0, and Mach .785 reads 7, 8, 5. Flex
    // temperature 47 takes the tens and units drums. The hundreds drum shows only under a speed
    // hold, keeping the speed's 2.
    for (const Case& c : cases) {
        reload();
        start(c.setting);
        EXPECT_EQ(shown("hundreds_drum"), c.hundreds_shown) << c.what;
        EXPECT_TRUE(shown("tens_drum")) << c.what;
        EXPECT_TRUE(shown("units_drum")) << c.what;
        EXPECT_EQ(value("hundreds_drum", 2), c.hundreds) << c.what;
        EXPECT_EQ(value("tens_drum", 2), c.tens) << c.what;
        EXPECT_EQ(value("units_drum", 2), c.units) << c.what;
    }
}

TEST_F(ApStatus, FlapPlacardTripsOnTheSelectedSpeed) {
    struct Case {
        double kt, flaps;
        bool limit;
    } cases[] = {
        {281, 12.9, true}, {280, 12, false},  {300, 13, false}, {241, 13.1, true}, {240, 13.1, false},
        {221, 20.1, true}, {206, 25.5, true}, {201, 31.1, true}, {200, 40, false}, {281, 0, false},
    };
    for (const Case& c : cases) {
        reload();
        // Pairs traced: 281 kt with flaps 12.9 trips and 280 kt with flaps 12 does not; at flaps
        // 13.1, 241 kt trips and 240 kt does not; at flaps 40, 200 kt does not trip, nor does 281
        // kt with flaps retracted.
        start({{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_SELECTED_AIRSPEED, c.kt}, {FLAPS_LEFT_ANGLE, c.flaps}}, {}});
        EXPECT_EQ(shown("flap_limit"), c.limit) << c.kt << " kt, flaps " << c.flaps;
        // Without speed hold the placard goes out, whatever the speed and flaps.
        host().set_token(AUTOPILOT_AIRSPEED_HOLD, 0);
        run(1);
        EXPECT_FALSE(shown("flap_limit")) << "without speed hold: " << c.kt << " kt, flaps " << c.flaps;
    }
}

TEST_F(ApStatus, StationCodeTapsPrintTheirBits) {
    struct Case {
        // The localizer tap prints bit 128 as an integer and the glideslope tap prints bit 64 with
        // two decimals, so 127, which has bit 64 set, prints "0" and "1.00". Neither tap is ever
        // shown.
        double code;
        const char *localizer, *glideslope;
    } cases[] = {{0, "0", "0.00"}, {64, "0", "1.00"}, {127, "0", "1.00"}, {128, "1", "0.00"}, {192, "1", "1.00"}};
    for (const Case& c : cases) {
        host().set_token(NAV1_STATION_CODE, c.code);
        run(1);
        EXPECT_EQ(text("loc_tap"), c.localizer) << c.code;
        EXPECT_EQ(text("gs_tap"), c.glideslope) << c.code;
        EXPECT_FALSE(shown("loc_tap"));
        EXPECT_FALSE(shown("gs_tap"));
    }
}

// By night the face darkens while the legends stay bright: a legend's picture changes the night
// face only where its letters are (its ink, a pixel's edge around it), with no ground of its own
// standing out as a box round it (the THROTTLE and AP lights are lamps, lit whole). Shown with the
// lamp test, which lights the full row, the flags and the AP legends, and with a mode of each column.
TEST_F(ApStatus, ByNightALegendChangesTheFaceOnlyWhereItsLettersAre) {
    // Holds one mode in each column, together with altitude armed, so the mode legends take part
    // in the comparison.
    start({{{AUTOPILOT_AIRSPEED_HOLD, 1}, {AUTOPILOT_ALTITUDE_HOLD, 1}, {AUTOPILOT_HEADING_HOLD, 1}}, {{"altarm", 1}}});
    host::LoadedModule& m = host().module("ryxapstatus");
    const std::string bitmaps = host::bitmap_directory(m);
    // The first pass is without the lamp test and the second with it, each pass on the same holds.
    for (int32_t lamp_test : {0, 1}) {
        cell("test") = lamp_test;
        run(1);
        // Each legend alone on the face: the others hidden, as they would cover or be covered.
        std::vector<std::pair<gauge::Element*, uint32_t>> kept;
        // The flags of every legend are saved, then all legends are hidden, so the reference face
        // has no legend on it.
        for (const char* name : LEGENDS) kept.push_back({&element(name), element(name).image_flags});
        for (auto& [e, flags] : kept) e->image_flags |= gauge::IMAGE_HIDDEN;
        // The face rendered at night with every legend hidden, against which each legend alone is
        // compared.
        const host::Bitmap face = host::render_gauge(m, true);
        for (size_t k = 0; k < kept.size(); ++k) {
            const char* name = LEGENDS[k];
            gauge::Element& e = *kept[k].first;
            const bool lamp = std::string(name) == "throttle_light" || std::string(name) == "ap_light";
            // Skipped: legends hidden in this state, the two lamp lights and moving images.
            if ((kept[k].second & gauge::IMAGE_HIDDEN) || lamp || e.kind == gauge::ElementKind::MovingImage) continue;
            // An icon's ink is read under its resource id plus the picture it currently shows.
            const int id = e.resource_id + (e.kind == gauge::ElementKind::Icon ? int(value(name)) : 0);
            host::Bitmap ink;
            ASSERT_TRUE(art::read_legend_ink(bitmaps, id, ink)) << name;
            auto inked_near = [&](int x, int y) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // The ink is searched in the 3x3 neighbourhood, so a pixel up to one away
                        // from a letter counts as inked.
                        const int ix = x - e.position.x + dx, iy = y - e.position.y + dy;
                        if (ix >= 0 && iy >= 0 && ix < ink.width && iy < ink.height && ink.at(ix, iy)) return true;
                    }
                return false;
            };
            // Only this legend gets its own flags back; it is hidden again right after the render.
            e.image_flags = kept[k].second;
            const host::Bitmap with = host::render_gauge(m, true);
            e.image_flags |= gauge::IMAGE_HIDDEN;
            std::string box;
            for (int y = 0; y < with.height && box.empty(); ++y)
                for (int x = 0; x < with.width && box.empty(); ++x) {
                    // The largest difference over the three colour bytes, at shifts 0, 8 and 16.
                    int most = 0;
                    for (int shift : {0, 8, 16})
                        most = std::max(most, std::abs(int((with.at(x, y) >> shift) & 0xFF) -
                                                       int((face.at(x, y) >> shift) & 0xFF)));
                    // The first pixel that differs by 24 or more in any channel, away from the
                    // ink, is recorded and ends the scan.
                    if (most >= 24 && !inked_near(x, y)) box = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            EXPECT_EQ(box, "") << name << ", lamp test " << lamp_test << ": changes the night face off its letters";
        }
        // All saved flags are restored before the next lamp-test state.
        for (auto& [e, flags] : kept) e->image_flags = flags;
    }
}

}  // namespace
