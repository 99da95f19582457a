// Every legend a face carries reads as its gauge's description names it, where the description
// names one: a legend that shares a word with one the description names (the same switch, button
// or lamp) but reads otherwise ("EXT" where it names "EXT OFF" and "EXT ON", "INT CAB/SERV" for
// "INT CABIN/SERV"), or that spells a named legend with other punctuation ("F/D" for "FD"), is
// drawn wrong; and every legend a table names is drawn on one of the gauge's pictures.
//
// The legends are those artgen draws, read from the marks it keeps beside each bitmap
// (marks/<id>.txt and .bmp): a lamp's legend whole, and each line of legend alone or with the lines stacked
// under or over it (centred on one column, no farther apart than a line is high), as a pilot reads
// "SPD" over "SEL". A dial's figures and a drum's digits are no legends.
#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/ink.h"
#include "support.h"

namespace {

struct Drawn {
    std::string text;
    double left, top, right, bottom;
    double centre_x() const { return (left + right) / 2; }
    double height() const { return bottom - top; }
};

// One picture's texts: its lines of legend and its lamps' legends.
struct Picture {
    int id;
    std::vector<Drawn> lines, lamps;
};

// Whether `below` is the next line of a legend whose last line is `above`: centred on one column,
// no farther below it than a line is high.
bool stacked(const Drawn& above, const Drawn& below) {
    const double gap = below.top - above.bottom;
    return std::fabs(below.centre_x() - above.centre_x()) <= 2 && gap >= -1 &&
           gap <= 1.2 * std::max(above.height(), below.height());
}

// The legends a picture's lines can be read as: each line alone, and each run of two or three
// lines stacked under one another, read as one ("SPD" over "SEL" reads "SPD SEL"); each with the
// lines it takes.
struct Reading {
    std::string text;
    std::vector<size_t> lines;
};
std::vector<Reading> readings_of(std::vector<Drawn>& lines) {
    std::sort(lines.begin(), lines.end(), [](const Drawn& a, const Drawn& b) { return a.top < b.top; });
    std::vector<Reading> readings;
    for (size_t i = 0; i < lines.size(); ++i) {
        readings.push_back({lines[i].text, {i}});
        size_t last = i;
        Reading run{lines[i].text, {i}};
        for (size_t j = i + 1; j < lines.size() && run.lines.size() < 3; ++j) {
            if (!stacked(lines[last], lines[j])) continue;
            run.text += " " + lines[j].text;
            run.lines.push_back(j);
            readings.push_back(run);
            last = j;
        }
    }
    return readings;
}

// The texts of every picture in a bitmap folder, read from artgen's marks: each text's box, that of
// its ink with a pixel to spare.
std::vector<Picture> pictures_in(const std::string& bitmaps) {
    std::vector<Picture> found;
    const std::string folder = bitmaps + "/marks";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    std::vector<int> ids;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) ids.push_back(std::stoi(name));
    }
    closedir(dir);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        Picture picture{id, {}, {}};
        art::Marks marks;
        if (!art::read_marks(bitmaps, id, marks)) continue;
        std::vector<Drawn> box(marks.list.size(), Drawn{"", 1e9, 1e9, -1e9, -1e9});
        for (int y = 0; y < marks.map.height; ++y)
            for (int x = 0; x < marks.map.width; ++x) {
                const uint32_t n = marks.map.at(x, y);
                if (!n || n > box.size()) continue;
                Drawn& d = box[n - 1];
                d.left = std::min(d.left, x - 1.0), d.top = std::min(d.top, y - 1.0);
                d.right = std::max(d.right, x + 2.0), d.bottom = std::max(d.bottom, y + 2.0);
            }
        for (size_t i = 0; i < box.size(); ++i) {
            if (box[i].right < box[i].left) continue;  // no ink of its own
            box[i].text = marks.list[i].what;
            if (marks.list[i].kind == "legend") picture.lines.push_back(box[i]);
            if (marks.list[i].kind == "lamp") picture.lamps.push_back(box[i]);
        }
        found.push_back(picture);
    }
    return found;
}

std::vector<std::string> words_of(const std::string& legend) {
    std::istringstream in(legend);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The letters and digits of a legend, so that "F/D" and "FD" are told the same.
std::string letters_of(const std::string& legend) {
    std::string s;
    for (char c : legend)
        if (std::isalnum(static_cast<unsigned char>(c))) s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct PartLegends {
    const char* gauge;
    // The legends its description names for its faces, as it writes them.
    std::vector<std::string> named;
    // Legends of ours that share a word with a named one, where the description names none: the
    // caption of a window, a switch's position it leaves unnamed, a lamp-test picture.
    std::vector<std::string> ours;
};

// What is wrong with a gauge's legends, a line each; "" when nothing. A line of legend passes when
// it, or a legend of stacked lines it belongs to, is named or ours; otherwise, where it shares a
// word with a named legend or spells one with other punctuation, the legend as read (the longest
// stack it belongs to) is drawn where the description names another.
std::string judge(const PartLegends& part, std::vector<Picture> pictures) {
    auto in = [](const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    // How much a text resembles a named legend: the words it shares with it, or all of them where it
    // spells it with other punctuation.
    auto resemblance = [&](const std::string& text, const std::string& named) {
        if (letters_of(named) == letters_of(text)) return 100;
        int shared = 0;
        for (const std::string& w : words_of(text)) shared += in(words_of(named), w);
        return shared;
    };
    std::string wrong;
    std::set<std::string> seen;
    for (Picture& picture : pictures) {
        const std::vector<Reading> readings = readings_of(picture.lines);
        std::set<std::string> told;
        for (const Reading& r : readings) seen.insert(r.text);
        for (const Drawn& lamp : picture.lamps) seen.insert(lamp.text);
        // Each failing text: the line or lamp legend that resembles a named one, and the legend as read.
        std::vector<std::pair<std::string, std::string>> legends;
        for (size_t i = 0; i < picture.lines.size(); ++i) {
            bool passes = false;
            std::string as_read = picture.lines[i].text;
            for (const Reading& r : readings) {
                if (std::find(r.lines.begin(), r.lines.end(), i) == r.lines.end()) continue;
                passes = passes || in(part.named, r.text) || in(part.ours, r.text);
                if (r.text.size() > as_read.size()) as_read = r.text;
            }
            if (!passes) legends.push_back({picture.lines[i].text, as_read});
        }
        for (const Drawn& lamp : picture.lamps)
            if (!in(part.named, lamp.text) && !in(part.ours, lamp.text)) legends.push_back({lamp.text, lamp.text});
        for (const auto& [text, as_read] : legends) {
            if (told.count(as_read)) continue;
            // The named legend it resembles most, by the legend as read, then by its own line.
            const std::string* closest = nullptr;
            int best = 0;
            for (const std::string& named : part.named) {
                if (resemblance(text, named) == 0) continue;
                const int score = 1000 * resemblance(as_read, named) + resemblance(text, named);
                if (score > best) best = score, closest = &named;
            }
            if (!closest) continue;
            wrong += "\n  picture " + std::to_string(picture.id) + ": \"" + as_read + "\" where the description names \"" +
                     *closest + "\"";
            told.insert(as_read);
        }
    }
    for (const std::string& named : part.named)
        if (!seen.count(named)) wrong += "\n  \"" + named + "\" is drawn on no picture";
    return wrong;
}

std::string bitmaps_of(const std::string& gauge) { return std::string(PANEL_MODULE_DIR) + "/" + gauge + ".bitmaps"; }

// ---- The legends each description names ----------------------------------------------------------

const std::vector<std::string> GLARESHIELD_LEFT = {"WING LDG LTS", "RET", "EXT OFF", "EXT ON", "NOSE LTS", "NAV",
                                                   "VHF NAV", "CRS"};
const std::vector<std::string> GLARESHIELD_RIGHT = {"FD",       "GA",       "SPD SEL", "MACH SEL",  "EPR LIM",
                                                    "SPD",      "AUTO THROT", "VOR LOC", "ILS",     "AUTO LAND",
                                                    "HDG",      "VERT SPD", "ALT HOLD", "TURB",    "AP CTR",
                                                    "ALT"};
std::vector<std::string> both(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const PartLegends PARTS[] = {
    // Flight guidance.
    {"ryxglare",
     {"WING LDG LTS", "RET", "EXT OFF", "EXT ON", "NOSE LTS", "NAV", "VHF NAV", "CRS", "FD", "SPD SEL", "MACH SEL",
      "EPR LIM", "SPD MACH", "AUTO THROT", "VOR LOC", "ILS", "HDG", "AND", "ANU", "VERT SPD", "ALT HOLD", "AP ON",
      "ALT"},
     {}},
    // The left section's face is black: its legends are the glareshield window's (below).
    {"ryxglareleft", GLARESHIELD_LEFT, {"OFF", "ON"}},
    {"ryxglarerights", GLARESHIELD_RIGHT, {"MACH", "PUSH ALT", "OFF"}},
    {"ryxglarerightg", both(GLARESHIELD_RIGHT, {"FMS NAV", "VNAV"}), {"MACH", "PUSH ALT", "OFF"}},
    {"ryxapstatus",
     {"THROTTLE", "AP", "RESET", "AP 1", "ILS", "HORIZON", "HEADING", "AP TRIM", "MONITOR", "SPD", "MACH", "ALT", "VOR",
      "LOC", "LND", "HDG HLD", "HDG SEL", "VOR TRK", "LOC TRK", "NAV TRK", "TAK OFF", "VERT SPD", "ALT HLD", "G/S TRK",
      "EPR", "EPR T/O", "EPR G/A", "EPR MCT", "EPR CL", "EPR CR", "AUT LND", "ALN", "FLAR", "RETD", "ROL OUT",
      "AUT G/A", "F/D G/A", "GO RND", "CLMP", "NO FLR", "FLAP LIM", "SLAT LIM", "VNAV LVL", "VNAV DES", "WNG LVL",
      "TURB", "NO AUTOLAND", "AUTO LND PRE FLT TEST", "WIND SHR", "AUT W/S"},
     // The lamp test's full row, every column lit at once; AP 2 under AP 1 in the lamp test.
     {"EPR 888", "AUT G/A LND", "HDG SEL LOC TRK", "G/S TRK ALT HLD", "AP 1 AP 2"}},
    // Audio and pitch trim.
    {"ryxaudiog",
     {"MIC SEL", "VHF-1", "VHF-2", "HF-1", "HF-2", "FLT INT", "VOR-1", "VOR-2", "MKR", "ADF-1", "ADF-2",
      "INT CABIN/SERV", "SPKR", "DME-1", "DME-2", "RANGE", "VOICE"},
     {}},
    {"ryxaudios",
     {"MIC SEL", "VHF-1", "HF-1", "INT", "HF-2", "VHF-2", "VOR-1", "ADF-1", "ADF-2", "VOR-2", "DME-1", "EMER", "MKR",
      "DME-2"},
     {}},
    {"ryxthrottle", {"NOSE DN", "NOSE UP", "LONG TRIM"}, {"PITCH TRIM"}},
    // Flight management and takeoff performance: the keys of the control display unit and its
    // pages' titles.
    {"ryxfmc",
     {"INIT REF", "RTE", "CLB", "CRZ", "DES", "DIR INTC", "LEGS", "DEP ARR", "HOLD", "PROG", "EXEC", "PREV PAGE",
      "NEXT PAGE", "CLR", "FIX", "DEL", "INIT/REF INDEX 1/1", "IDENT 1/1", "POS INIT 1/2", "POS REF 2/2",
      "PERF INIT 1/1", "TAKEOFF REF 1/1", "APPROACH REF 1/1", "PROGRESS 1/2", "PROGRESS 2/2", "ECON CLB 1/1",
      "ECON CRZ 1/1", "ECON DES 1/1", "ACT RTE 1 LEGS", "PRE-FLT STATUS", "PRE-FLT COMPLETE", "<POS INIT",
      "<PERF INIT", "TO T/D", "TO EPR", "FLEX EPR", "FLEX"},
     // The templates' own labels and prompts, the keypad's figure 1 and the ROUTE> prompt's
     // picture (the description writes it "ROUTE >").
     {"RTE DATA>", "<RTE 2 LEGS", "POS INIT>", "LAST POS", "IRS POS", "FMC POS", "CRZ ALT", "COST INDEX", "ECON SPD",
      "TO", "ROUTE>", "<PERF", "<POS", "1"}},
    {"ryxtps82", {"TAKEOFF", "LANDING", "SET BUGS", "ENTER", "LOAD CLOSEOUT", "PRINTER"}, {"TAKEOFF DATA"}},
    {"ryxtps83", {"TAKEOFF", "LANDING", "SET BUGS", "ENTER", "LOAD CLOSEOUT", "PRINTER"}, {"TAKEOFF DATA"}},
    {"ryxtps", {"LANDING", "SET BUGS"}, {"TAKEOFF DATA"}},
    // Electronic flight displays.
    {"ryxhsisetglass", {"MODE", "RANGE", "NAV AID", "ADF"}, {}},
    {"ryxhsisetcombo", {"MODE", "ADF"}, {}},
    {"ryxhsiset", {"MODE", "RANGE", "NAV AID", "ADF", "MAG/TRUE"}, {}},
    {"ryxpfdset", {"DH", "COMPACT", "TEST"}, {}},
    {"ryxpfdsetalt", {"DH", "TEST"}, {}},
    {"ryxnd", {"T/D", "ADF"}, {}},
    {"ryxndnogps", {"ADF"}, {}},
    {"ryxpfd", {}, {}},
    {"ryxpfdalt", {}, {}},
    // Engine instruments and thrust rating.
    {"ryxtcpsteam", {"T.O.", "TO FLEX", "CL", "CR", "MCT", "GA", "NO MODE", "EPR LIM", "TEST"}, {}},
    {"ryxartsteam", {"ART", "AUTO", "OFF", "ASSUMED TEMP"}, {}},
    {"ryxassumed", {"ART", "AUTO", "OFF", "ASSUMED TEMP"}, {}},
    {"ryxengine1",
     {"EPR", "N1", "EGT", "N2", "EPR LIMIT", "EPR SET", "CMD", "PPH", "PUSH LB", "FUEL USED RESET", "REVERSE UNLOCK",
      "REVERSE THRUST"},
     // The fuel windows' caption in two lines.
     {"FUEL FLOW USED X10"}},
    {"ryxengine2",
     {"OIL PRESS", "OIL QTY", "HYD QTY", "HYDRAULIC PRESS", "FLAPS", "SLATS", "T/O", "DISAG", "LAND", "AUTO"},
     // Captions with their units.
     {"OIL TEMP °C", "FUEL TEMP °C", "TAT °C"}},
    {"ryxrightsteam", {}, {}},
    {"ryxrightstack", {}, {}},
    {"ryxleftstack", {}, {}},
    // The centre posts.
    {"ryxpost", {"PRINTER MESSAGE"}, {}},
    {"ryxpostg", {}, {}},
    // Aircraft systems panels.
    {"ryxfuelpanel",
     {"FUEL HEAT", "FUEL TANKS", "PNEU PRESS", "START PUMP", "SYS A", "SYS B", "IGN", "OVRD", "OFF", "ON", "LEFT",
      "RIGHT", "BOTH", "CTR", "FWD PUMPS", "AFT PUMPS", "START", "ENG"},
     {}},
    {"ryxfuel", {"FUEL QTY", "L MAIN", "R MAIN", "CTR", "TOTAL FUEL", "GROSS WT", "ZFW", "A/B"}, // The overhead panels' index.
     {"FUEL QTY   LBS", "ENG START / FUEL"}},
    {"ryxhyd", {"HYD PUMPS", "L ENG", "R ENG", "AUX", "HI", "LOW", "OFF", "ON", "TRANS"}, {}},
    // The letters of the pressure dials' pointers.
    {"ryxhyd82",
     {"HYD PUMPS", "L ENG", "R ENG", "AUX", "HI", "LOW", "OFF", "ON", "HYD PRESS", "PSI X1000", "HYD FLUID QUANTITY"},
     {"L", "R", "XFER LOW"}},
    {"ryxhydsteam",
     {"HYD PUMPS", "L ENG", "R ENG", "AUX", "HI", "LOW", "OFF", "ON", "OVRD", "TRNS", "HYD PRESS", "PSI X1000",
      "HYD FLUID QUANTITY"},
     {"L", "R"}},
    // The TEMP SEL switch's two positions: CABIN SPLY, in two lines, and CABIN alone, apart from it.
    {"ryxaircond",
     {"AIR CONDITIONING", "L VALVE", "R VALVE", "L PRESS", "R PRESS", "CKPT TEMP", "CABIN TEMP", "COLD", "HOT", "OFF",
      "HP BLD OFF", "AUTO", "TEMP SEL", "CABIN SPLY", "CABIN", "RADIO RACK", "VENTURI", "FAN"},
     // The SUPPLY switches' captions, left and right.
     {"L SUPPLY", "R SUPPLY"}},
    {"ryxpressgauges",
     {"AIR COND SHUTOFF", "ANNUN/DIGITAL LTS TEST", "CAB ALT", "CABIN CLIMB", "DIFF PRS", "PULL TO DIM", "RAM AIR",
      "AUTO", "OFF", "ON", "OVRD"},
     // The lamp test button's own legend.
     {"TEST"}},
    // DECOMPRESSION is drawn broken over two lines, DECOM- and PRESSION.
    {"ryxsimpanel", {"FAILURE SIMULATION", "MISCELLANEOUS", "RANDOM", "IN FLIGHT", "TAKE OFF"}, {}},
    // Analog and standby flight instruments.
    {"ryxadisteam", {"ATT", "FD", "GS", "TEST"}, {}},
    {"ryxaltimeter", {"NEG"}, {}},
    {"ryxairspeed", {"AS"}, {}},
    {"ryxvsi", {"VERT SPEED", "FPM", "V/S FAIL"}, {}},
    {"ryxrmiglass", {"VOR", "ADF", "HDG", "DME-1", "DME-2"}, {}},
    {"ryxstbyadicombo", {"OFF"}, {}},
    {"ryxstbyadinovc", {"OFF"}, {}},
    {"ryxstbyaltimg", {}, {}},
    {"ryxstbyaltim", {}, {}},
    // Caution and warning: the lamps, lit and test-only, and the panels' titles.
    {"ryxcaws1", {}, {}},
    {"ryxannelecs",
     {"ELECTRIC", "AC CROSSTIE LOCKOUT", "DC TRANSFER BUS OFF", "APU GEN OFF", "L AC BUS OFF", "R AC BUS OFF",
      "L GEN OFF", "R GEN OFF", "L CSD OIL", "R CSD OIL", "DC BUS OFF", "EMER LIGHT NOT ARMED", "RADIO FAN OFF",
      "FLT RECORDER OFF"},
     {}},
    {"ryxannelecc",
     {"ELECTRIC", "AC CROSSTIE LOCKOUT", "DC TRANSFER BUS OFF", "APU GEN OFF", "L AC BUS OFF", "R AC BUS OFF",
      "L GEN OFF", "R GEN OFF", "L CSD OIL PRESS LOW", "R CSD OIL PRESS LOW", "DC BUS OFF", "EMER LIGHT NOT ARMED"},
     {}},
    {"ryxannhyds",
     {"HYD & ANTI-SKID", "ELEVATOR PWR ON", "PARKING BRAKE ON", "RUDDER CONT MANUAL", "L REVERSER ACCUM LOW",
      "R REVERSER ACCUM LOW", "L HYD TEMP HI", "R HYD TEMP HI", "L OUTBD ANTI-SKID", "R OUTBD ANTI-SKID",
      "L INBD ANTI-SKID", "R INBD ANTI-SKID", "L HYD PRESS LOW", "R HYD PRESS LOW", "SPOILER DEPLOYED"},
     {}},
    {"ryxannhydc",
     {"HYD & ANTI-SKID", "ELEVATOR PWR ON", "PARKING BRAKE ON", "RUDDER CONT MANUAL", "L REVERSER ACCUM LOW",
      "R REVERSER ACCUM LOW", "L HYD TEMP HI", "R HYD TEMP HI", "L OUTBD ANTI-SKID", "R OUTBD ANTI-SKID",
      "L INBD ANTI-SKID", "R INBD ANTI-SKID", "L HYD PRESS LOW", "R HYD PRESS LOW", "SPOILER/FLAP EXTENDED"},
     {}},
    {"ryxannmisc1s",
     {"TAIL COMP TEMP HI", "APU FIRE", "DC EMER BUS OFF", "CABIN ALT", "AC EMER BUS OFF", "YAW DAMP OFF", "CAWS FAIL",
      "AUTO SLAT FAIL", "WINDSHEAR INOP"},
     {}},
    {"ryxannmisc2s",
     {"RUDDER TRAVEL UNRESTRICTED", "AUTO SPOILER DO NOT USE", "MACH TRIM INOP", "APU OIL TEMP HIGH",
      "APU OIL PRESS LOW", "FIRE DETECTOR LOOP", "TRANSPONDER INOP", "SPEED BRAKE EXTENDED", "STALL IND FAILURE",
      "GPWS FAIL", "L AIR COND SUPPLY TEMP HI", "R AIR COND SUPPLY TEMP HI"},
     {}},
    {"ryxanndoorss",
     {"DOORS", "FWD CABIN DOOR", "AFT CARGO DOOR", "MID CARGO DOOR", "FWD CARGO DOOR", "ELEC COMP DOOR",
      "ACCESS COMP DOOR", "FWD GALLEY DOOR", "AFT CABIN DOOR", "AFT GALLEY DOOR", "FWD STAIRWAY DOOR",
      "AFT STAIRWAY DOOR", "TAIL CONE", "CABIN OXYGEN ON", "INOPERATIVE",
      "PRINTER MESSAGE"},
     {}},
    {"ryxanndoorsc",
     {"DOORS", "FWD CABIN DOOR", "AFT CARGO DOOR", "MID CARGO DOOR", "FWD CARGO DOOR", "ELEC COMP DOOR",
      "ACCESS COMP DOOR", "FWD GALLEY DOOR", "AFT CABIN DOOR", "AFT GALLEY DOOR", "FWD STAIRWAY DOOR",
      "AFT STAIRWAY DOOR", "TAIL CONE", "INOPERATIVE", "PRINTER MESSAGE"},
     {}},
};

// Gauges whose legends are not judged yet, each with why.
struct NotJudged {
    const char* gauge;
    const char* why;
};
const std::vector<NotJudged> NOT_JUDGED = {};

TEST(Legends, EveryLegendOfAFaceIsOneItsDescriptionNames) {
    for (const PartLegends& part : PARTS) EXPECT_EQ(judge(part, pictures_in(bitmaps_of(part.gauge))), "") << part.gauge;
}

// The glareshield window's background carries the legends of the split glareshield's two sections,
// whose faces are black.
TEST(Legends, TheGlareshieldWindowCarriesTheSplitSectionsLegends) {
    // The TURB light is the right section's own picture.
    std::vector<std::string> right = both(GLARESHIELD_RIGHT, {"FMS NAV", "VNAV"});
    right.erase(std::find(right.begin(), right.end(), "TURB"));
    const PartLegends window{"the glareshield window", both(GLARESHIELD_LEFT, right), {"OFF", "ON", "MACH", "PUSH ALT"}};
    EXPECT_EQ(judge(window, pictures_in(std::string(PANEL_BINARY_DIR) + "/panels/glareshield/bitmaps")), "");
}

// Every built gauge is judged, or listed with why it is not.
TEST(Legends, EveryGaugeIsJudgedOrListedWithWhyNot) {
    std::string missing;
    for (const std::string& gauge : built_modules()) {
        bool listed = false;
        for (const PartLegends& part : PARTS) listed = listed || gauge == part.gauge;
        for (const NotJudged& n : NOT_JUDGED) listed = listed || gauge == n.gauge;
        if (!listed) missing += " " + gauge;
    }
    EXPECT_EQ(missing, "");
}

// The check itself: stacked lines read as one legend, a legend that shares a word with a named one
// or spells it otherwise is found, as is a named legend drawn nowhere; a legend of ours passes.
TEST(Legends, FindsALegendThatDiffersFromTheOneNamedThere) {
    const PartLegends part{"a panel", {"SPD SEL", "EXT OFF", "EXT ON", "FD", "RET", "INT CABIN/SERV"}, {"OFF"}};
    std::vector<Picture> pictures = {
        {1,
         {{"SEL", 10, 19, 30, 27}, {"SPD", 10, 10, 30, 18}, {"EXT", 10, 40, 30, 48}, {"F/D", 50, 10, 60, 18},
          {"OFF", 70, 10, 80, 18}, {"V/S", 90, 10, 99, 18}, {"INT", 110, 10, 130, 18}, {"CAB/SERV", 104, 19, 136, 27}},
         {}},
        {2, {{"RET", 1, 1, 9, 9}}, {}}};
    EXPECT_EQ(judge(part, pictures),
              "\n  picture 1: \"F/D\" where the description names \"FD\""
              "\n  picture 1: \"INT CAB/SERV\" where the description names \"INT CABIN/SERV\""
              "\n  picture 1: \"EXT\" where the description names \"EXT OFF\""
              "\n  \"EXT OFF\" is drawn on no picture"
              "\n  \"EXT ON\" is drawn on no picture"
              "\n  \"FD\" is drawn on no picture"
              "\n  \"INT CABIN/SERV\" is drawn on no picture");
}

// A legend named alone and as the first line of another (the air-conditioning panel's TEMP SEL
// positions, CABIN SPLY and CABIN): CABIN over SPLY reads CABIN SPLY, CABIN apart reads CABIN; SPLY
// drawn away from its CABIN reads where the description names CABIN SPLY.
TEST(Legends, TellsALegendFromTheLongerOneItBegins) {
    const PartLegends part{"a panel", {"CABIN SPLY", "CABIN", "TEMP SEL"}, {}};
    EXPECT_EQ(judge(part, {{1, {{"CABIN", 200, 78, 230, 86}, {"SPLY", 205, 86, 226, 94}, {"CABIN", 234, 87, 264, 95},
                                 {"TEMP SEL", 210, 120, 251, 128}},
                            {}}}),
              "");
    EXPECT_EQ(judge(part, {{1, {{"CABIN", 200, 78, 230, 86}, {"SPLY", 240, 60, 261, 68}, {"CABIN", 234, 87, 264, 95},
                                 {"TEMP SEL", 210, 120, 251, 128}},
                            {}}}),
              "\n  picture 1: \"SPLY\" where the description names \"CABIN SPLY\""
              "\n  \"CABIN SPLY\" is drawn on no picture");
}

}  // namespace
