// The caution message line: the message table (texts, groups, kinds, gates, flash variables),
// posting and displacing over several updates, the hand-over with and without the registrar's
// partner, the power-up delay on the exact tick, what the line shows, and message indexes outside
// 1 to 51.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;
using Cells = std::vector<std::pair<const char*, int32_t>>;
using Tokens = std::vector<std::pair<int32_t, double>>;

// Element 1 is the strip and element 2 the test row, so message m sits at element m + 2; message
// 15, for example, is element 17, and message 51 is element 53, the last.
constexpr int STRIP = 1, TEST_ROW = 2, FIRST_MESSAGE = 3, MESSAGE_COUNT = 51;
constexpr int element_of(int message) { return FIRST_MESSAGE + message - 1; }
// What line() finds besides a message index.
constexpr int BLANK = 0, TEST_ROW_SHOWN = -1, SEVERAL_SHOWN = -2;

// The seven group flash cells; flashes_raised() reports each one that holds any nonzero value, not
// only 1.
const char* const FLASHES[] = {"doorflash", "iceflash", "elecflash", "ctrlflash", "miscflash", "hydflash", "engflash"};

// Powered, the pitot heat on, the emergency lights armed and the radio fan running: no message
// holds. The registrar's hand-over is off unless a test sets `partner_`.
class Caws : public GaugeTest {
protected:
    Caws() : GaugeTest("ryxcaws1") {}
    // Runs on every load and reload, so `partner_` must be set before reload() for the hand-over
    // to change.
    void prepare(host::Host& h) override {
        h.hand_over_messages(partner_);
        h.set_token(ELECTRICAL_SUPPLY, 28);
        h.set_token(PITOT_HEAT, 1);
        // At 0 these two cells raise messages 8 and 24, so they start at 1 to keep the line quiet.
        h.preset("emerlights", 1);
        h.preset("radiofan", 1);
        // The power-up timing in wait_out_power_up() and the power-up delay test counts from this
        // tick.
        h.set_tick(1000);
    }
    // The first update and the first draw at tick 1000, the delay counted from the update at
    // 1001: the next update, at 1091, is the first that scans.
    void wait_out_power_up() {
        // The assertion pins the clock, so every test that scans after this call sees its first
        // scanning update at tick 1091 and no earlier.
        run(91);
        ASSERT_EQ(host().tick(), 1091);
    }
    // Pairs are applied in order, so a later pair for the same cell overwrites an earlier one.
    void set(const Cells& cells) {
        for (auto& [name, value] : cells) cell(name) = value;
    }
    void set(const Tokens& tokens) {
        for (auto& [token, value] : tokens) host().set_token(token, value);
    }
    // The message shown, BLANK, TEST_ROW_SHOWN, or SEVERAL_SHOWN.
    int line() {
        int found = BLANK, count = 0;
        if (shown(TEST_ROW)) found = TEST_ROW_SHOWN, ++count;
        for (int m = 1; m <= MESSAGE_COUNT; ++m)
            if (shown(element_of(m))) found = m, ++count;
        return count > 1 ? SEVERAL_SHOWN : found;
    }
    // Read only by prepare(), so changing it without reload() has no effect.
    bool partner_ = false;
    std::set<std::string> flashes_raised() {
        std::set<std::string> raised;
        for (const char* f : FLASHES)
            if (cell(f) != 0) raised.insert(f);
        return raised;
    }
};

TEST_F(Caws, BindsItsNamesInOrderReadsItsTokensAndCannotBeClicked) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "cmessage1",   "cmod1",        "doorflash",    "cmessage2",    "caution",      "all",
                  "door",        "test",         "ice",          "iceflash",     "dcbusoff",     "apugenoff",
                  "elec",        "elecflash",    "emerlights",   "lbusoff",      "rbusoff",      "bothacoff",
                  "noelecfaults", "lcsdpress",   "rcsdpress",    "bothcsdpress", "lgenoff",      "rgenoff",
                  "bothgenoff",  "spoilerflap",  "yawoff",       "ctrlflash",    "ctrl",         "machtrim",
                  "noctrlfaults", "apuoil",      "radiofan",     "gpwsfail",     "misc",         "miscflash",
                  "nomiscfaults", "askidoff",    "hyd",          "hydflash",     "parkon",       "lhydlow",
                  "rhydlow",     "bothhydlow",   "nohydfaults",  "eng",          "fireloop",     "engflash",
                  "fuellow",     "lstartvalve",  "rstartvalve",  "ctrlow",       "lpresslow",    "rpresslow",
                  "bothpresslow", "roillow",     "loillow",      "bothoillow",   "noengfaults",  "cmessage13",
                  "scroll",      "wingicelow",   "rudderman",    "engsync",      "fltrecordoff", "stickcancel",
                  "artinop"}));
    // Tokens are checked only after an update, since the set holds what the gauge has looked up so
    // far.
    run(1);
    EXPECT_EQ(host().tokens_looked_up(), (std::set<int32_t>{TICK, FORWARD_CABIN_DOOR_OPEN, ELECTRICAL_SUPPLY,
                                                             AFT_STAIRWAY_OPEN, PARKING_BRAKE, PITOT_HEAT}));
    EXPECT_TRUE(host().module("ryxcaws1").rects.empty());
    // The strip, the test row and one string element for each of the 51 messages.
    ASSERT_EQ(host().module("ryxcaws1").elements.size(), 2u + MESSAGE_COUNT);
    EXPECT_EQ(element(STRIP).kind, gauge::ElementKind::StaticImage);
    EXPECT_EQ(text(TEST_ROW), std::string(25, 'X'));
    // The test row gets message index 0 here, so it takes the darker colour; only messages 8 to 45
    // take red 130.
    for (int n = TEST_ROW; n <= element_of(MESSAGE_COUNT); ++n) {
        const gauge::Element& e = element(n);
        int message = n - FIRST_MESSAGE + 1;
        bool redder = message >= 8 && message <= 45;
        EXPECT_EQ(e.kind, gauge::ElementKind::String) << "element " << n;
        EXPECT_STREQ(e.font, "Arial") << "element " << n;
        EXPECT_EQ(e.font_weight, 200) << "element " << n;
        EXPECT_EQ(std::make_pair(e.position.x, e.position.y), std::make_pair(0, 0)) << "element " << n;
        EXPECT_EQ(std::make_pair(e.box_width, e.box_height), std::make_pair(183, 15)) << "element " << n;
        EXPECT_EQ(e.text_colour, redder ? gauge::rgb(130, 45, 30) : gauge::rgb(120, 45, 30)) << "element " << n;
        EXPECT_TRUE(bright(n)) << "element " << n;
    }
}

// ---- The message table ------------------------------------------------------------------------

// Each message alone: the cells and tokens that raise it, its selector first. Without the
// selector it does not post; with it, it posts at once (a caution raising `caution` and its
// group's flash, an advisory neither), shows at the next update with its caption, clears when
// the cells go back, and posts again when they return.
struct MessageRow {
    // The message index, 1 to 51, that `cmessage1` should take.
    int index;
    const char* text;
    // The first pair must be the group selector: the table test drops it to check that the message
    // does not post without it.
    Cells cells;
    Tokens tokens;
    // Also decides the kind: a row with a flash is a caution, which raises `caution`; one without
    // is an advisory.
    const char* flash;  // nullptr for an advisory
};

// Fifty rows, index 28 absent; rows 3 and 5 need only their selector because the quiet tokens set
// in prepare() already meet their conditions.
const std::vector<MessageRow> MESSAGE_TABLE = {
    {1, "FWD CABIN DOOR", {{"door", 1}}, {{FORWARD_CABIN_DOOR_OPEN, 1.0}}, "doorflash"},
    {2, "AFT STAIRWAY DOOR", {{"door", 1}}, {{AFT_STAIRWAY_OPEN, 0.5}}, "doorflash"},
    {3, "ALL DOORS CLOSED", {{"door", 1}}, {}, nullptr},
    {4, "PITOT/STALL HEAT OFF", {{"ice", 1}}, {{PITOT_HEAT, 0}}, "iceflash"},
    {5, "NO ICE FAULTS", {{"ice", 1}}, {}, nullptr},
    {6, "APU GEN OFF", {{"elec", 1}, {"apugenoff", 1}}, {}, "elecflash"},
    {7, "DC BUS OFF", {{"elec", 1}, {"dcbusoff", 1}}, {}, "elecflash"},
    {8, "EMER LIGHT NOT ARMED", {{"elec", 1}, {"emerlights", 0}}, {}, "elecflash"},
    {9, "L AC BUS OFF", {{"elec", 1}, {"lbusoff", 1}}, {}, "elecflash"},
    {10, "R AC BUS OFF", {{"elec", 1}, {"rbusoff", 1}}, {}, "elecflash"},
    {11, "L && R AC BUS OFF", {{"elec", 1}, {"bothacoff", 1}}, {}, "elecflash"},
    {12, "L CSD OIL PRESS LOW", {{"elec", 1}, {"lcsdpress", 1}}, {}, "elecflash"},
    {13, "R CSD OIL PRESS LOW", {{"elec", 1}, {"rcsdpress", 1}}, {}, "elecflash"},
    {14, "L && R CSD OIL PRESS LOW", {{"elec", 1}, {"bothcsdpress", 1}}, {}, "elecflash"},
    {15, "L GEN OFF", {{"elec", 1}, {"lgenoff", 1}}, {}, "elecflash"},
    {16, "R GEN OFF", {{"elec", 1}, {"rgenoff", 1}}, {}, "elecflash"},
    {17, "L && R GEN OFF", {{"elec", 1}, {"bothgenoff", 1}}, {}, "elecflash"},
    {18, "NO ELEC FAULTS", {{"elec", 1}, {"noelecfaults", 1}}, {}, nullptr},
    {19, "SPOILER FLAP EXTEND", {{"ctrl", 1}, {"spoilerflap", 1}}, {}, "ctrlflash"},
    {20, "YAW DAMP OFF", {{"ctrl", 1}, {"yawoff", 1}}, {}, "ctrlflash"},
    {21, "MACH TRIM INOP", {{"ctrl", 1}, {"machtrim", 1}}, {}, "ctrlflash"},
    {22, "NO CTRL FAULTS", {{"ctrl", 1}, {"noctrlfaults", 1}}, {}, nullptr},
    {23, "APU OIL PRESS LOW", {{"misc", 1}, {"apuoil", 1}}, {}, "miscflash"},
    {24, "RADIO FAN OFF", {{"misc", 1}, {"radiofan", 0}}, {}, "miscflash"},
    {25, "GPWS FAIL", {{"misc", 1}, {"gpwsfail", 1}}, {}, "miscflash"},
    {26, "NO MISC FAULTS", {{"misc", 1}, {"nomiscfaults", 1}}, {}, nullptr},
    {27, "L && R INBD ANTI-SKID", {{"hyd", 1}, {"askidoff", 1}}, {}, "hydflash"},
    {29, "PARKING BRAKE ON", {{"hyd", 1}, {"parkon", 1}}, {}, "hydflash"},
    {30, "L HYD PRESS LOW", {{"hyd", 1}, {"lhydlow", 1}}, {}, "hydflash"},
    {31, "R HYD PRESS LOW", {{"hyd", 1}, {"rhydlow", 1}}, {}, "hydflash"},
    {32, "L && R HYD PRESS LOW", {{"hyd", 1}, {"bothhydlow", 1}}, {}, "hydflash"},
    {33, "NO HYD FAULTS", {{"hyd", 1}, {"nohydfaults", 1}}, {}, nullptr},
    {34, "FIRE DETECTOR LOOP", {{"eng", 1}, {"fireloop", 1}}, {}, "engflash"},
    {35, "FUEL LEVEL LOW", {{"eng", 1}, {"fuellow", 1}}, {}, "engflash"},
    {36, "L START VALVE OPEN", {{"eng", 1}, {"lstartvalve", 1}}, {}, "engflash"},
    {37, "R START VALVE OPEN", {{"eng", 1}, {"rstartvalve", 1}}, {}, "engflash"},
    {38, "CENTER FUEL PRESS LOW", {{"eng", 1}, {"ctrlow", 1}}, {}, "engflash"},
    {39, "L INLET FUEL PRESS LO", {{"eng", 1}, {"lpresslow", 1}}, {}, "engflash"},
    {40, "R INLET FUEL PRESS LO", {{"eng", 1}, {"rpresslow", 1}}, {}, "engflash"},
    {41, "L && R INLET FUEL PRESS LO", {{"eng", 1}, {"bothpresslow", 1}}, {}, "engflash"},
    {42, "L OIL PRESS LOW", {{"eng", 1}, {"loillow", 1}}, {}, "engflash"},
    {43, "R OIL PRESS LOW", {{"eng", 1}, {"roillow", 1}}, {}, "engflash"},
    {44, "L && R OIL PRESS LOW", {{"eng", 1}, {"bothoillow", 1}}, {}, "engflash"},
    {45, "NO ENGINE FAULTS", {{"eng", 1}, {"noengfaults", 1}}, {}, nullptr},
    {46, "WING ICE PRES ABNML", {{"ice", 1}, {"wingicelow", 1}}, {}, "iceflash"},
    {47, "RUDDER CONTROL MAN", {{"hyd", 1}, {"rudderman", 1}}, {}, "hydflash"},
    {48, "ENGINE SYNC ON", {{"eng", 1}, {"engsync", 1}}, {}, "engflash"},
    {49, "FLT RECORDER OFF", {{"misc", 1}, {"fltrecordoff", 1}}, {}, "miscflash"},
    {50, "STALL IND FAILURE", {{"misc", 1}, {"stickcancel", 1}}, {}, "miscflash"},
    {51, "ART INOP", {{"eng", 1}, {"artinop", 1}}, {}, "engflash"},
};  // 28 shares 27's variable: CawsSequence has it

TEST_F(Caws, EachMessagePostsUnderItsGroupWithItsKindAndCaption) {
    // The resting values that hold no message; a plain 0 here would itself raise messages 8, 24 or
    // 4.
    const std::map<std::string, int32_t> quiet_cells = {{"emerlights", 1}, {"radiofan", 1}};
    const std::map<int32_t, double> quiet_tokens = {{PITOT_HEAT, 1}};
    for (const MessageRow& row : MESSAGE_TABLE) {
        SCOPED_TRACE(std::to_string(row.index) + " " + row.text);
        reload();
        wait_out_power_up();
        set(row.tokens);
        set(Cells(row.cells.begin() + 1, row.cells.end()));
        run(2);
        EXPECT_EQ(cell("cmessage1"), 0) << "posted without its group selector";
        set(row.cells);
        // It posts in the update that sees the selector, but the line lags one update behind
        // `cmessage1`.
        run(1);
        EXPECT_EQ(cell("cmessage1"), row.index);
        EXPECT_EQ(cell("caution"), row.flash ? 1 : 0);
        EXPECT_EQ(flashes_raised(), row.flash ? std::set<std::string>{row.flash} : std::set<std::string>{});
        EXPECT_EQ(line(), BLANK) << "shown in the update that posted it";
        run(1);
        EXPECT_EQ(line(), row.index);
        EXPECT_EQ(text(element_of(row.index)), row.text);

        // Every cell and token of the row goes back to rest, so `cmessage1` and `caution` must
        // drop in a single update.
        for (auto& [name, value] : row.cells) cell(name) = quiet_cells.count(name) ? quiet_cells.at(name) : 0;
        for (auto& [token, value] : row.tokens) host().set_token(token, quiet_tokens.count(token) ? quiet_tokens.at(token) : 0);
        run(1);
        EXPECT_EQ(cell("cmessage1"), 0) << "not cleared";
        EXPECT_EQ(cell("caution"), 0);
        cell("cmod1") = 0;  // 27 is pushed aside by 28, which shares its variable
        set(row.tokens);
        set(row.cells);
        run(1);
        EXPECT_EQ(cell("cmessage1"), row.index) << "not posted again";
    }
}

// Everything at once, with the registrar's partner: one caution posts per update in index order,
// each pushing the one before aside; the line is never empty, so no advisory posts.
TEST_F(Caws, AllMessagesAtOncePostTheCautionsInIndexOrder) {
    // Set on the running host directly, since this test does not reload.
    host().hand_over_messages(true);
    wait_out_power_up();
    // All rows are applied together, so every condition holds at once, askidoff raising both 27
    // and 28.
    for (const MessageRow& row : MESSAGE_TABLE) {
        set(row.tokens);
        set(row.cells);
    }
    host().set_token(FORWARD_CABIN_DOOR_OPEN, 1.0);
    host().set_token(PITOT_HEAT, 0);
    std::vector<int> posted;
    // Only changes of `cmessage1` are recorded, one per posting; 200 updates leave room for the 44
    // cautions.
    for (int u = 0; u < 200; ++u) {
        int before = cell("cmessage1");
        run(1);
        if (cell("cmessage1") != before) posted.push_back(cell("cmessage1"));
    }
    std::vector<int> cautions;
    // Each index except the seven advisories, 28 included; advisories never post because the line
    // is never empty.
    for (int m = 1; m <= MESSAGE_COUNT; ++m)
        if (m != 3 && m != 5 && m != 18 && m != 22 && m != 26 && m != 33 && m != 45) cautions.push_back(m);
    EXPECT_EQ(posted, cautions);
    EXPECT_EQ(flashes_raised(), std::set<std::string>(std::begin(FLASHES), std::end(FLASHES)));
}

// The group gates and the conditions, each case from a quiet line: the message on the line after
// two updates.
TEST_F(Caws, GatesAndConditionsDecideWhatPosts) {
    // An `on_line` of 0 means nothing posted within the two updates.
    struct Case {
        const char* label;
        Cells cells;
        Tokens tokens;
        int on_line;
    } cases[] = {
        {"ALL opens a caution's group", {{"all", 1}, {"lgenoff", 1}}, {}, 15},
        {"a selector at 2 is closed", {{"elec", 2}, {"lgenoff", 1}}, {}, 0},
        {"a fault at 2 neither posts", {{"elec", 1}, {"lgenoff", 2}}, {}, 0},
        {"a fault at -1 neither posts", {{"elec", 1}, {"lgenoff", -1}}, {}, 0},
        {"emerlights at 2 does not post", {{"elec", 1}, {"emerlights", 2}}, {}, 0},
        {"radiofan at 2 does not post", {{"misc", 1}, {"radiofan", 2}}, {}, 0},
        {"NO ELEC FAULTS needs elec itself", {{"all", 1}, {"noelecfaults", 1}}, {}, 0},
        {"NO CTRL FAULTS needs ctrl itself", {{"all", 1}, {"noctrlfaults", 1}}, {}, 0},
        {"NO MISC FAULTS posts under ALL", {{"all", 1}, {"nomiscfaults", 1}}, {}, 26},
        {"ALL DOORS CLOSED needs door itself", {{"all", 1}}, {}, 0},
        {"ALL DOORS CLOSED needs both doors at 0.0", {{"door", 1}}, {{AFT_STAIRWAY_OPEN, 1e-9}}, 2},
        {"FWD CABIN DOOR needs the door fully open", {{"door", 1}}, {{FORWARD_CABIN_DOOR_OPEN, 0.999}}, 0},
        {"AFT STAIRWAY DOOR at any amount", {{"door", 1}}, {{AFT_STAIRWAY_OPEN, 0.001}}, 2},
        {"doors under ALL, brake released", {{"all", 1}}, {{FORWARD_CABIN_DOOR_OPEN, 1.0}}, 1},
        {"doors under ALL, brake set", {{"all", 1}}, {{FORWARD_CABIN_DOOR_OPEN, 1.0}, {PARKING_BRAKE, 0.1}}, 0},
        {"doors selected, brake set", {{"door", 1}}, {{FORWARD_CABIN_DOOR_OPEN, 1.0}, {PARKING_BRAKE, 1}}, 1},
        {"NO ICE FAULTS needs the pitot heat on", {{"ice", 1}}, {{PITOT_HEAT, 0}}, 4},
        {"NO ICE FAULTS needs the wing ice normal", {{"ice", 1}, {"wingicelow", 1}}, {}, 46},
        {"NO ICE FAULTS needs ice itself", {{"all", 1}}, {}, 0},
        {"pitot heat off under ALL", {{"all", 1}}, {{PITOT_HEAT, 0}}, 4},
        {"a NaN door amount opens nothing", {{"door", 1}}, {{FORWARD_CABIN_DOOR_OPEN, NAN}, {AFT_STAIRWAY_OPEN, NAN}}, 0},
    };
    // Each case starts from a fresh load; for example, under ALL any nonzero parking brake, even
    // 0.1, keeps the door messages out, while with `door` selected the brake does not matter.
    for (const Case& c : cases) {
        reload();
        wait_out_power_up();
        set(c.tokens);
        set(c.cells);
        run(2);
        EXPECT_EQ(cell("cmessage1"), c.on_line) << c.label;
    }
}

// ---- Posting and displacing over several updates --------------------------------------------

// One step: cells and tokens changed, then `updates` updates, after each of which the four cells
// and the message shown are as given.
struct Step {
    // Cells are set after the tokens; `tokens` defaults to none, so most steps list only cells.
    Cells cells;
    int updates;
    // Expected values after each of the step's updates, compared with the line, `shown`, as line()
    // reports it.
    int cmessage1, cmod1, cmessage2, caution;
    int shown;
    Tokens tokens = {};
};

class CawsSequence : public Caws {
protected:
    // The start cells are set before the power-up wait, so they already hold when the first
    // scanning update runs.
    void play(const char* what, const Cells& start, const std::vector<Step>& steps) {
        reload();
        set(start);
        wait_out_power_up();
        for (size_t i = 0; i < steps.size(); ++i) {
            set(steps[i].tokens);
            set(steps[i].cells);
            for (int u = 1; u <= steps[i].updates; ++u) {
                run(1);
                std::vector<int> found = {cell("cmessage1"), cell("cmod1"), cell("cmessage2"), cell("caution"), line()};
                std::vector<int> want = {steps[i].cmessage1, steps[i].cmod1, steps[i].cmessage2, steps[i].caution,
                                         steps[i].shown};
                // ASSERT inside this void helper returns from play() only, so a failing sequence
                // stops at its first mismatch and the next play() call still runs.
                ASSERT_EQ(found, want) << what << ", step " << i + 1 << ", update " << u
                                       << " (cmessage1, cmod1, cmessage2, caution, shown)";
            }
        }
    }
};

TEST_F(CawsSequence, WithoutThePartnerADisplacedMessageBlocksTheLine) {
    // 15 and 16 hold together: 15 posts first, 16 pushes it into `cmod1`, and 17 is then held off
    // for five updates because `cmod1` is taken; setting `cmessage2` to 15, as the partner would,
    // empties `cmod1`, and 17 posts once `cmessage2` is back at 0.
    play("two cautions at once, a third blocked until cmessage2 releases cmod1", {{"elec", 1}},
         {{{{"lgenoff", 1}, {"rgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
          {{}, 1, 16, 15, 0, 1, 15},
          {{{"bothgenoff", 1}}, 5, 16, 15, 0, 1, 16},
          {{{"cmessage2", 15}}, 1, 16, 0, 15, 1, 16},
          {{{"cmessage2", 0}}, 1, 17, 16, 0, 1, 16}});
    // While `cmod1` still holds 15, even an empty line takes no new message: APU GEN OFF waits for
    // all 20 updates.
    play("a cleared message empties the line and lowers caution in that update; cmod1 stays", {{"elec", 1}},
         {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
          {{{"rgenoff", 1}}, 1, 16, 15, 0, 1, 15},
          {{{"rgenoff", 0}}, 1, 0, 15, 0, 0, 16},
          {{{"apugenoff", 1}}, 20, 0, 15, 0, 0, BLANK}});
    // Message 28 comes from `askidoff` alone, one update after 27.
    play("askidoff posts 27, then 28 displaces it", {{"hyd", 1}},
         {{{{"askidoff", 1}}, 1, 27, 0, 0, 1, BLANK}, {{}, 1, 28, 27, 0, 1, 27}, {{}, 3, 28, 27, 0, 1, 28}});
    // A caution displaces an advisory just as it displaces another caution, the advisory going
    // into `cmod1`.
    play("an advisory never raises caution and is displaced by a caution", {{"eng", 1}},
         {{{{"noengfaults", 1}}, 1, 45, 0, 0, 0, BLANK},
          {{}, 1, 45, 0, 0, 0, 45},
          {{{"fireloop", 1}}, 1, 34, 45, 0, 1, 45},
          {{{"noengfaults", 0}}, 1, 34, 45, 0, 1, 34}});
    // The advisory posts in the very update that clears 15, and since it never lowers `caution`,
    // `caution` stays 1.
    play("an advisory waits for an empty line and posts in the update that empties it; caution stays up",
         {{"eng", 1}, {"elec", 1}},
         {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
          {{{"noengfaults", 1}}, 3, 15, 0, 0, 1, 15},
          {{{"lgenoff", 0}}, 1, 45, 0, 0, 1, 15},
          {{}, 1, 45, 0, 0, 1, 45}});
    // Index order does not protect the line: message 50 pushes message 1 aside.
    play("a low-priority caution displaces a higher one", {{"door", 1}, {"misc", 1}},
         {{{}, 1, 1, 0, 0, 1, BLANK, {{FORWARD_CABIN_DOOR_OPEN, 1.0}}}, {{{"stickcancel", 1}}, 1, 50, 1, 0, 1, 1}});
    // With `cmessage2` at 40 when 15 clears, the line takes 40 though `eng` is not selected, and
    // keeps it until `cmessage2` returns to 0.
    play("the line takes cmessage2 when its message clears, even one whose own rule holds", {{"elec", 1}},
         {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
          {{{"lgenoff", 0}, {"cmessage2", 40}}, 1, 40, 0, 40, 1, 15},
          {{}, 2, 40, 0, 40, 1, 40},
          {{{"cmessage2", 0}}, 1, 0, 0, 0, 0, 40}});
    // A message taken from `cmessage2` leaves `caution` as it was, here 0.
    play("an empty line takes cmessage2", {}, {{{{"cmessage2", 9}}, 1, 9, 0, 9, 0, BLANK}, {{}, 1, 9, 0, 9, 0, 9}});
    play("the parking brake clears a door message posted under ALL", {{"all", 1}},
         {{{}, 1, 1, 0, 0, 1, BLANK, {{FORWARD_CABIN_DOOR_OPEN, 1.0}}},
          {{}, 1, 0, 0, 0, 0, 1, {{PARKING_BRAKE, 1}}},
          {{}, 1, 0, 0, 0, 0, BLANK}});
    // NO ELEC FAULTS needs `elec` to post, but once posted it holds while ALL is on and clears
    // only when ALL goes off.
    play("NO ELEC FAULTS posted on elec stays under ALL and clears with it", {{"noelecfaults", 1}, {"all", 1}},
         {{{{"elec", 1}}, 1, 18, 0, 0, 0, BLANK}, {{{"elec", 0}}, 2, 18, 0, 0, 0, 18}, {{{"all", 0}}, 1, 0, 0, 0, 0, 18}});
    play("a fault at 2 does not clear its message", {{"elec", 1}},
         {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK}, {{{"lgenoff", 2}}, 2, 15, 0, 0, 1, 15},
          {{{"lgenoff", 1}}, 2, 15, 0, 0, 1, 15}});
    // An empty line writes 0 only over a `caution` of 1; a 2 is left as it is.
    play("the empty line lowers the panels' caution; a value other than 1 stays", {},
         {{{{"caution", 1}}, 1, 0, 0, 0, 0, BLANK}, {{{"caution", 2}}, 1, 0, 0, 0, 2, BLANK}});
}

// The message clears, but `engflash` stays raised after it.
TEST_F(Caws, FlashVariablesAreOnlyEverRaised) {
    set({{"eng", 1}, {"fireloop", 1}});
    wait_out_power_up();
    run(1);
    set({{"fireloop", 0}, {"eng", 0}});
    run(5);
    EXPECT_EQ(cell("cmessage1"), 0);
    EXPECT_EQ(flashes_raised(), std::set<std::string>{"engflash"});
}

// ---- The hand-over with the registrar's partner --------------------------------------------

TEST_F(CawsSequence, WithThePartnerDisplacedMessagesComeBackLastFirst) {
    // Set before play(), whose reload() passes it to prepare().
    partner_ = true;
    auto with_partner = [this](const char* what, const Cells& start, const std::vector<Step>& steps) {
        play(what, start, steps);
    };
    // The partner moves the displaced 15 from `cmod1` into `cmessage2` one update later; when 16
    // clears, the line takes 15 back and `cmessage2` empties over the next two updates.
    with_partner("one displaced message", {{"elec", 1}},
                 {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
                  {{{"rgenoff", 1}}, 1, 16, 15, 0, 1, 15},
                  {{}, 1, 16, 0, 15, 1, 16},
                  {{{"rgenoff", 0}}, 1, 15, 0, 15, 1, 16},
                  {{}, 2, 15, 0, 0, 1, 15},
                  {{{"lgenoff", 0}}, 1, 0, 0, 0, 0, 15}});
    // 15 and then 16 reach `cmessage2`; as each message on the line clears, the most recently
    // displaced returns first: 16, then 15.
    with_partner("two displaced messages", {{"elec", 1}},
                 {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
                  {{{"rgenoff", 1}}, 1, 16, 15, 0, 1, 15},
                  {{{"bothgenoff", 1}}, 1, 16, 0, 15, 1, 16},
                  {{}, 1, 17, 16, 15, 1, 16},
                  {{}, 1, 17, 0, 16, 1, 17},
                  {{{"bothgenoff", 0}}, 1, 16, 0, 16, 1, 17},
                  {{}, 1, 16, 0, 15, 1, 16},
                  {{{"rgenoff", 0}}, 1, 15, 0, 15, 1, 16},
                  {{}, 1, 15, 0, 0, 1, 15},
                  {{{"lgenoff", 0}}, 1, 0, 0, 0, 0, 15}});
    // 15 cleared while it waited in `cmessage2`, yet it still comes back onto the line and is
    // dropped only at the update after.
    with_partner("a displaced message that cleared meanwhile shows for one update", {{"elec", 1}},
                 {{{{"lgenoff", 1}}, 1, 15, 0, 0, 1, BLANK},
                  {{{"rgenoff", 1}}, 1, 16, 15, 0, 1, 15},
                  {{}, 1, 16, 0, 15, 1, 16},
                  {{{"lgenoff", 0}}, 1, 16, 0, 15, 1, 16},
                  {{{"rgenoff", 0}}, 1, 15, 0, 15, 1, 16},
                  {{}, 1, 0, 0, 0, 0, 15},
                  {{}, 1, 0, 0, 0, 0, BLANK}});
}

// ---- Power-up delay -------------------------------------------------------------------------

// A fault is there from the start; the tick of the update that posts it, NaN for none in 400.
TEST_F(Caws, ThePowerUpDelayEndsOnlyAtItsExactTick) {
    // `posts_at` NaN means no posting within the 400 updates.
    struct Case {
        const char* label;
        double first_tick;
        int updates_before_change;
        std::function<void(host::Host&)> change;
        double posts_at;
    } cases[] = {
        {"every tick seen", 1000, 0, nullptr, 1091},
        {"the tick before the deadline skipped", 1000, 89, [](host::Host& h) { h.skip_ticks(1); }, 1091},
        {"the deadline tick skipped", 1000, 90, [](host::Host& h) { h.skip_ticks(1); }, NAN},
        {"a fractional tick never equals the deadline", 1000.5, 0, nullptr, NAN},
        {"a huge tick saturates the deadline", 1e12, 0, nullptr, NAN},
        {"a NaN tick sets no deadline until the tick is a number",
         NAN, 50, [](host::Host& h) { h.set_tick(2000); }, 2090},
        {"a tick the pause holds still", 1000, 20, [](host::Host& h) { h.pause_clock(true); }, NAN},
    };
    for (const Case& c : cases) {
        reload();
        host().set_token(TICK, c.first_tick);
        set({{"elec", 1}, {"lgenoff", 1}});
        run(1);  // the first update and the first draw
        double posted_at = NAN;
        for (int u = 0; u < 400 && std::isnan(posted_at); ++u) {
            // The change comes just before the update with index `u`.
            if (u == c.updates_before_change && c.change) c.change(host());
            // Read before the update, so `posted_at` is the tick of the posting update itself.
            double tick = host().tick();
            run(1);
            if (cell("cmessage1") == 15) posted_at = tick;
        }
        if (std::isnan(c.posts_at))
            EXPECT_TRUE(std::isnan(posted_at)) << c.label << ": posted at tick " << posted_at;
        else
            EXPECT_EQ(posted_at, c.posts_at) << c.label;
    }
}

// ---- What the line shows ----------------------------------------------------------------------

// Message 15 on the line; then the case's cells and supply for two updates.
TEST_F(Caws, TheLineShowsOneMessageTheTestRowOrNothing) {
    struct Case {
        const char* label;
        Cells cells;
        double supply;
        // Only a test value of exactly 1 shows the test row, and it wins over a recall; a nonzero
        // `scroll`, even -3, shows `cmessage13` when it lies between 1 and 51, and blanks the line
        // otherwise.
        int shown;
    } cases[] = {
        {"powered", {}, 28, 15},
        {"unpowered", {}, 0, BLANK},
        {"a NaN supply", {}, NAN, BLANK},
        {"lamp test", {{"test", 1}}, 28, TEST_ROW_SHOWN},
        {"lamp test unpowered", {{"test", 1}}, 0, BLANK},
        {"test at 2", {{"test", 2}}, 28, BLANK},
        {"test at -1", {{"test", -1}}, 28, BLANK},
        {"recall of message 20", {{"scroll", 1}, {"cmessage13", 20}}, 28, 20},
        {"recall with scroll at -3", {{"scroll", -3}, {"cmessage13", 51}}, 28, 51},
        {"recall of 0", {{"scroll", 1}, {"cmessage13", 0}}, 28, BLANK},
        {"recall of 52", {{"scroll", 1}, {"cmessage13", 52}}, 28, BLANK},
        {"recall of -1", {{"scroll", 1}, {"cmessage13", -1}}, 28, BLANK},
        {"recall of the lowest integer", {{"scroll", 1}, {"cmessage13", INT32_MIN}}, 28, BLANK},
        {"recall of the highest integer", {{"scroll", 1}, {"cmessage13", INT32_MAX}}, 28, BLANK},
        {"recall under the lamp test", {{"scroll", 1}, {"cmessage13", 20}, {"test", 1}}, 28, TEST_ROW_SHOWN},
    };
    // Each case begins with 15 posted and on the line, then applies its cells and supply for two
    // updates.
    for (const Case& c : cases) {
        reload();
        set({{"elec", 1}, {"lgenoff", 1}});
        wait_out_power_up();
        run(1);
        set(c.cells);
        host().set_token(ELECTRICAL_SUPPLY, c.supply);
        run(2);
        EXPECT_EQ(line(), c.shown) << c.label;
        // What the line shows never stops the scan: 15 stays posted in every case.
        EXPECT_EQ(cell("cmessage1"), 15) << c.label << ": the scan goes on";
    }
}

TEST_F(Caws, AMessageUnpoweredPostsAndShowsWhenThePowerReturns) {
    // Posting goes on without power; only the line stays dark until the supply comes back.
    host().set_token(ELECTRICAL_SUPPLY, 0);
    set({{"elec", 1}, {"lgenoff", 1}});
    wait_out_power_up();
    run(3);
    EXPECT_EQ(cell("cmessage1"), 15);
    EXPECT_EQ(cell("caution"), 1);
    EXPECT_EQ(line(), BLANK);
    host().set_token(ELECTRICAL_SUPPLY, 28);
    run(1);
    EXPECT_EQ(line(), 15);
}

// An index outside 1 to 51 taken over from cmessage2 sits on the line: nothing shows, it keeps
// `caution` up and advisories out, and the next caution pushes it into `cmod1`.
TEST_F(Caws, AnIndexOutsideTheTableTakenOverBlanksTheLine) {
    // Each value is taken over from `cmessage2` and sits in `cmessage1` though no element shows
    // it.
    for (int32_t index : {52, 99, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(index);
        reload();
        set({{"eng", 1}, {"noengfaults", 1}, {"elec", 1}, {"cmessage2", index}, {"caution", 1}});
        wait_out_power_up();
        run(3);
        EXPECT_EQ(cell("cmessage1"), index);
        EXPECT_EQ(cell("caution"), 1);
        EXPECT_EQ(line(), BLANK);
        set({{"cmessage2", 0}, {"lgenoff", 1}});
        run(2);
        EXPECT_EQ(cell("cmessage1"), 15);
        EXPECT_EQ(cell("cmod1"), index);
        EXPECT_EQ(line(), 15);
    }
}

}  // namespace
