// At the readings the flights fly, from the cold engines at the gate through take-off, climb,
// cruise, descent and approach to reverse thrust and idle after landing (and for the analog and
// standby instruments, level at whole thousands of feet, past them and on the approach), no needle
// of a dial lies over a caption or a readout: over the ink of a legend of the picture under it (the
// face, its lit overlay, a lamp; artgen keeps the marks of each bitmap beside it) or over a shown counter
// drum or text window. A needle may pass over the scale figure it points at, on a dial whose figures
// lie within its reach (the primary engine display's EPR, N1 and N2 dials); on the dials whose figures
// stand beyond the needle's reach (EGT, the hydraulic dials, PNEU PRESS) it covers no figure at all.
//
// A needle's drawn pixels are those in which the gauge drawn with it differs from the gauge drawn
// with no needle; pixels that a later element covers are not drawn, and are not counted.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/ink.h"
#include "draw.h"
#include "support.h"

namespace {

struct Reading {
    const char* phase;
    double n1, n2, egt_rankine, epr;
};

// The primary engine display's figures, both engines alike, as the three flights set them.
const Reading ENGINE_READINGS[] = {
    {"gate, engines cold", 0, 0, 518.67, 1.0},
    {"idle after start", 25, 62, 1250, 1.10},
    {"take-off", 96.2, 100.4, 1481.67, 2.09},
    {"take-off, the analog cockpit", 94, 98, 1580, 1.91},
    {"climb", 92, 96, 1427.67, 2.01},
    {"climb at the climb limit", 92, 96, 1427.67, 2.15},
    {"cruise", 88, 93, 1352.07, 1.52},
    {"cruise, the analog cockpit", 88, 93, 1420, 1.95},
    {"idle descent", 40, 66, 1143.67, 1.2},
    {"descent, the analog cockpit", 32, 66, 1100, 1.1},
    {"approach", 55, 78, 1250, 1.3},
    {"approach, flaps 15", 70, 82, 1301.67, 1.45},
    {"reverse thrust", 75, 85, 1371.67, 1.6},
    {"idle after landing", 30, 65, 1031.67, 1.1},
    {"take-off, a hot day near the EGT red line", 97, 101, 1616.67, 2.05},
};

// The EGT figures stand outside the ring, beyond the needles' reach: near the red line the "6" reads.
const std::vector<std::string> CLEAR_OF_FIGURES_ENGINE = {"egt_needle_1", "egt_needle_2"};

// The primary engine display powered on every bus and lit, at one reading.
void fly_engines(host::Host& h, const Reading& r) {
    power_panel(h, {"ldcbus", "rdcbus", "emergdc", "centerlights"});
    using namespace simvar;
    for (int32_t token : {ENG1_N1, ENG2_N1}) h.set_token(token, r.n1);
    for (int32_t token : {ENG1_N2, ENG2_N2}) h.set_token(token, r.n2);
    for (int32_t token : {ENG1_EGT_RANKINE, ENG2_EGT_RANKINE}) h.set_token(token, r.egt_rankine);
    for (int32_t token : {ENG1_EPR, ENG2_EPR}) h.set_token(token, r.epr);
}

bool hidden(const gauge::Element& e) { return (e.image_flags & gauge::IMAGE_HIDDEN) != 0; }


// What a needle must leave clear, pixel by pixel over the face: the name of what lies there, or "";
// and where a dial's figure lies, which only some needles must leave clear.
struct Protected {
    int width, height;
    std::vector<std::string> what;
    std::vector<std::string> figure;
    void mark(int x, int y, const std::string& name) {
        if (x >= 0 && y >= 0 && x < width && y < height) what[static_cast<size_t>(y) * width + x] = name;
    }
    void mark_figure(int x, int y, const std::string& name) {
        if (x >= 0 && y >= 0 && x < width && y < height) figure[static_cast<size_t>(y) * width + x] = name;
    }
};

// The legends' ink of every shown picture under the needles (static images, sliders and icons, at
// the place the host draws them), and the windows of the shown drums and texts.
Protected protected_pixels(const host::LoadedModule& m, int width, int height) {
    Protected p{width, height, std::vector<std::string>(static_cast<size_t>(width) * height),
                std::vector<std::string>(static_cast<size_t>(width) * height)};
    const std::string bitmaps = host::bitmap_directory(m);
    for (size_t i = 0; i < m.elements.size(); ++i) {
        const gauge::Element& e = *m.elements[i];
        if (hidden(e)) continue;
        const std::string name = element_name(m, i);
        const bool readout = e.kind == gauge::ElementKind::MovingImage ||
                             (e.kind == gauge::ElementKind::String && e.text && e.text[0]);
        if (readout)
            for (int j = 0; j < e.box_height; ++j)
                for (int k = 0; k < e.box_width; ++k) p.mark(e.position.x + k, e.position.y + j, name + " (a readout)");
        ShownPicture shown;
        art::Marks marks;
        if (!shown_picture(e, shown) || !art::read_marks(bitmaps, shown.id, marks)) continue;
        const int x = shown.x, y = shown.y;
        for (int j = 0; j < marks.map.height; ++j)
            for (int k = 0; k < marks.map.width; ++k) {
                const art::Mark* mark = marks.at(k, j);
                if (mark && mark->legend()) p.mark(x + k, y + j, name + " (its legend)");
                if (mark && mark->kind == "figure") p.mark_figure(x + k, y + j, name + " (its figure \"" + mark->what + "\")");
            }
    }
    return p;
}

// A pixel the needle changes by at least a quarter of full brightness in some channel.
bool drawn(uint32_t with, uint32_t without) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((with >> shift) & 0xFF) - static_cast<int>((without >> shift) & 0xFF)) >= 64)
            return true;
    return false;
}

// For every needle shown at the present reading, what it covers: "<needle> over <what> at (x, y)",
// one line per needle and thing covered; the needles named in `clear_of_figures` must leave the
// dials' figures clear too.
std::vector<std::string> needles_over_legends(host::LoadedModule& m, const std::vector<std::string>& clear_of_figures = {}) {
    auto what_at = [&](const Protected& keep, size_t k, const std::string& needle) -> const std::string& {
        if (!keep.what[k].empty()) return keep.what[k];
        for (const std::string& n : clear_of_figures)
            if (n == needle) return keep.figure[k];
        return keep.what[k];
    };
    auto needle = [](size_t, const gauge::Element& e) { return e.kind == gauge::ElementKind::Needle; };
    std::vector<size_t> needles;
    for (size_t i = 0; i < m.elements.size(); ++i)
        if (needle(i, *m.elements[i]) && !hidden(*m.elements[i])) needles.push_back(i);
    const host::Bitmap all = host::render_gauge(m, false);
    const host::Bitmap without = drawn_hiding(m, needle);
    const Protected keep = protected_pixels(m, without.width, without.height);
    bool any = false;
    for (size_t k = 0; k < all.pixels.size(); ++k)
        any = any || ((!keep.what[k].empty() || (!clear_of_figures.empty() && !keep.figure[k].empty())) &&
                      drawn(all.pixels[k], without.pixels[k]));
    std::vector<std::string> found;
    // Only when the needles together cover something is each drawn alone, to say which one.
    for (size_t n : needles) {
        if (!any) break;
        const host::Bitmap with = drawn_hiding(m, [&](size_t i, const gauge::Element& e) { return i != n && needle(i, e); });
        std::vector<std::string> covered;
        const std::string name = element_name(m, n);
        for (size_t k = 0; k < with.pixels.size(); ++k) {
            const std::string& what = what_at(keep, k, name);
            if (what.empty() || !drawn(with.pixels[k], without.pixels[k])) continue;
            bool told = false;
            for (const std::string& c : covered) told = told || c == what;
            if (told) continue;
            covered.push_back(what);
            std::ostringstream line;
            line << name << " over " << what << " at (" << k % with.width << ", " << k / with.width
                 << ")";
            found.push_back(line.str());
        }
    }
    return found;
}

TEST(NeedleClearance, NoEngineNeedleCoversACaptionOrACounterAtTheReadingsTheFlightsFly) {
    for (const Reading& r : ENGINE_READINGS) {
        host::Host h;
        fly_engines(h, r);
        host::LoadedModule& m = h.load(panel_module("ryxengine1"));
        h.run_frames(3);
        std::string covers;
        for (const std::string& line : needles_over_legends(m, CLEAR_OF_FIGURES_ENGINE)) covers += "\n  " + line;
        EXPECT_EQ(covers, "") << "ryxengine1 at " << r.phase;
    }
}

// ---- The analog and standby instruments -----------------------------------------------------------

struct InstrumentReading {
    const char* moment;
    double value;  // in the dial's own unit: feet as the instrument reads them, knots, feet per minute
};

// Powered and lit as the analog cockpit flies, the speed bugs where the take-off card sets them, the
// barber pole at 350 kt and both altimeters set to standard.
void power_instruments(host::Host& h) {
    power_panel(h, {"emergac", "leftlights", "centerlights"});
    const int32_t bugs[] = {120, 130, 140, 160, 180};
    for (int i = 0; i < 5; ++i) h.preset("vbug" + std::to_string(i + 1), bugs[i]);
    h.set_token(simvar::BARBER_POLE_AIRSPEED, 350 * 128);
    h.set_token(simvar::ALTIMETER_SETTING_INHG, 29.92);
    h.set_token(simvar::ALTIMETER_SETTING_MB, 1013);
}

struct Instrument {
    const char* gauge;
    void (*show)(host::Host&, double);  // sets the simulator to what the dial is to read
    std::vector<InstrumentReading> readings;
    double low, high, step;  // the whole dial, swept
};

const Instrument INSTRUMENTS[] = {
    {"ryxaltimeter", [](host::Host& h, double feet) { h.set_token(simvar::INDICATED_ALTITUDE, feet); },
     {{"at the gate", 0}, {"lift-off", 400}, {"climb through 1,100", 1100}, {"level at 7,000", 7000},
      {"350 ft past 7,000", 7350}, {"650 ft past 7,000", 7650}, {"the gallery's climb", 9800},
      {"level at 10,000", 10000}, {"capturing 24,000", 23300.5}, {"capturing 24,000, 250 ft to go", 23750},
      {"capturing 24,000, 100 ft to go", 23900}, {"capturing 24,000, 50 ft to go", 23950},
      {"level at 24,000", 24000}, {"level at 33,000", 33000}, {"330 ft past 33,000", 33330},
      {"680 ft past 33,000", 33680}, {"descent through 11,000", 11000.5}, {"descent, 700 ft to go", 10700},
      {"descent, 100 ft to go", 10100}, {"approach at 3,000", 3000}, {"on the glideslope", 2700},
      {"on the glideslope at 1,500", 1499}, {"short final", 200}, {"over the threshold", 50}},
     7000, 8000, 20},
    // The standby altimeter reads 1.008 times the simulator's altitude.
    {"ryxstbyaltim", [](host::Host& h, double feet) { h.set_token(simvar::INDICATED_ALTITUDE, feet / 1.008); },
     {{"at the gate", 0}, {"level at 7,000", 7000}, {"350 ft past 7,000", 7350}, {"650 ft past 7,000", 7650},
      {"the gallery's climb", 9878}, {"the flights level at 10,000", 10080}, {"the flights level at 24,000", 24192},
      {"level at 33,000", 33000}, {"330 ft past 33,000", 33330}, {"680 ft past 33,000", 33680},
      {"approach at 3,000", 3024}, {"on the glideslope at 1,500", 1511}, {"short final", 202}},
     7000, 8000, 20},
    {"ryxvsi", [](host::Host& h, double fpm) { h.set_token(simvar::VERTICAL_SPEED, fpm / 60); },
     {{"level", 0}, {"the gallery's climb", 1200}, {"climb after take-off", 1500}, {"climb", 2000},
      {"descent", -2000}, {"on the glideslope", -720}, {"early descent", -1000}, {"gentle climb", 500},
      {"gentle descent", -500}, {"steep climb", 3000}, {"full scale up", 6000}, {"full scale down", -6000}},
     -6000, 6000, 250},
    {"ryxairspeed",
     [](host::Host& h, double knots) {
         h.set_token(simvar::INDICATED_AIRSPEED, knots);
         h.set_token(simvar::AUTOPILOT_SELECTED_AIRSPEED, knots);
     },
     {{"at rest", 0}, {"taxi", 15}, {"take-off roll", 60}, {"take-off roll at 80", 80}, {"V1", 110},
      {"rotation", 118}, {"touchdown", 130}, {"approach", 140}, {"initial climb", 150}, {"flaps up", 180},
      {"climb and the gallery", 250}, {"descent", 280}, {"climb at 290", 290}, {"cruise", 333}},
     0, 450, 10},
};

std::string instrument_covers(host::Host& h, host::LoadedModule& m, const Instrument& dial, double value) {
    dial.show(h, value);
    h.run_frames(3);
    std::string covers;
    for (const std::string& line : needles_over_legends(m)) covers += "\n  " + line;
    return covers;
}

TEST(NeedleClearance, NoInstrumentPointerCoversACounterOrALegendAtTheReadingsTheFlightsFly) {
    for (const Instrument& dial : INSTRUMENTS) {
        host::Host h;
        power_instruments(h);
        host::LoadedModule& m = h.load(panel_module(dial.gauge));
        for (const InstrumentReading& r : dial.readings)
            EXPECT_EQ(instrument_covers(h, m, dial, r.value), "") << dial.gauge << " at " << r.moment << " (" << r.value << ")";
    }
}

// A pointer that clears its counters and legends at every reading of its dial: the altimeters over a
// whole turn, every 20 ft; the vertical speed and airspeed over their scales.
TEST(NeedleClearance, NoInstrumentPointerCoversACounterOrALegendAnywhereOnItsDial) {
    for (const Instrument& dial : INSTRUMENTS) {
        host::Host h;
        power_instruments(h);
        host::LoadedModule& m = h.load(panel_module(dial.gauge));
        for (double v = dial.low; v <= dial.high; v += dial.step)
            EXPECT_EQ(instrument_covers(h, m, dial, v), "") << dial.gauge << " at " << v;
    }
}

// The check itself, on engine 1's N1 needle: at N1 40 it points at the figure "4", which it may
// cover; turned past its scale's end (as no reading turns it) to the counter and to the bottom of
// the dial, it is found over the units drum and over the caption under the counter.
TEST(NeedleClearance, FindsANeedleOverACounterOrACaptionAndLetsItPointAtAFigure) {
    host::Host h;
    fly_engines(h, ENGINE_READINGS[0]);
    h.set_token(simvar::ENG1_N1, 40);
    host::LoadedModule& m = h.load(panel_module("ryxengine1"));
    h.run_frames(3);
    EXPECT_EQ(needles_over_legends(m), std::vector<std::string>{});
    gauge::Element& needle = h.element("ryxengine1", "n1_needle_1");
    struct Case {
        double value;
        const char* covers;
    } cases[] = {
        {101.6 * 295 / 270, "n1_needle_1 over n1_units_drum_1 (a readout)"},
        {101.6 * 315 / 270, "n1_needle_1 over lit_legends (its legend)"},
    };
    for (const Case& c : cases) {
        needle.sources[0].value = c.value;
        std::string found;
        for (const std::string& line : needles_over_legends(m)) found += line.substr(0, line.find(" at (")) + "\n";
        EXPECT_NE(found.find(c.covers), std::string::npos) << "found:\n" << found;
    }
}

// The overhead dials at the readings the flights fly, each needle set to it: PNEU PRESS cold, at the
// 18 psi the starters leave and at the duct's normal 32; the hydraulic pressures at 0, 1,500, the
// engine pumps' 3,000 and the 3,100 psi of a pump on HI, and the fluid quantities empty, half, as
// loaded (0.85) and full. Their figures stand beyond the needles' reach: a needle covers none.
struct DialReading {
    const char* gauge;
    const char* needle;
    double value;
};
const DialReading OVERHEAD_READINGS[] = {
    {"ryxfuelpanel", "pneu_needle", 0},        {"ryxfuelpanel", "pneu_needle", 18},
    {"ryxfuelpanel", "pneu_needle", 32},       {"ryxhydsteam", "l_pressure_needle", 0},
    {"ryxhydsteam", "l_pressure_needle", 15},  {"ryxhydsteam", "l_pressure_needle", 30},
    {"ryxhydsteam", "l_pressure_needle", 31},  {"ryxhydsteam", "r_pressure_needle", 0},
    {"ryxhydsteam", "r_pressure_needle", 30},  {"ryxhydsteam", "r_pressure_needle", 31},
    {"ryxhydsteam", "l_quantity_needle", 0},   {"ryxhydsteam", "l_quantity_needle", 0.5},
    {"ryxhydsteam", "l_quantity_needle", 0.85}, {"ryxhydsteam", "r_quantity_needle", 1},
    {"ryxhydsteam", "r_quantity_needle", 0.85},
};

TEST(NeedleClearance, NoOverheadNeedleCoversAFigureCaptionOrCounterAtTheReadingsTheFlightsFly) {
    for (const DialReading& r : OVERHEAD_READINGS) {
        host::Host h;
        power_panel(h, {"ldcbus", "rdcbus", "lbus", "rbus", "emergdc", "ohlights"});
        host::LoadedModule& m = h.load(panel_module(r.gauge));
        h.run_frames(3);
        std::vector<std::string> needles;
        for (size_t i = 0; i < m.elements.size(); ++i)
            if (m.elements[i]->kind == gauge::ElementKind::Needle) needles.push_back(element_name(m, i));
        h.element(r.gauge, r.needle).sources[0].value = r.value;
        std::string covers;
        for (const std::string& line : needles_over_legends(m, needles)) covers += "\n  " + line;
        EXPECT_EQ(covers, "") << r.gauge << " with " << r.needle << " at " << r.value;
    }
}

}  // namespace
