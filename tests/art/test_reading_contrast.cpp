// Every gauge, powered and lit, drawn as the host draws it by day and by night (by night every
// element without the bright flag darkened): each figure, legend and graduation a pilot reads, and
// each pointer, stands 3:1 or more against what lies around it in the drawn picture.
//
// The marks come from artgen, which keeps beside each bitmap the ink of every text and graduation it
// drew (art/ink.h). A mark is judged where the drawn gauge shows it, up to the element that carries it
// (a later element that covers a mark, as a lit overlay covers the unlit legend under it, takes its
// place): its pixels' mean relative luminance against that of the pixels about it (2 to 3 pixels
// from its ink and clear of every mark's). A pointer is judged on the pixels it changes, against the
// same pixels with no pointer drawn. A lamp's legend is read on its lit glass, whose bright picture
// artgen already judges: by night the unlit lens is not read.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/ink.h"
#include "draw.h"
#include "support.h"

namespace {

constexpr double LEAST_CONTRAST = 3;

// Marks that stay dark by night because their gauge's element is never drawn bright: each with why.
struct NeverBright {
    const char* gauge;
    const char* element;  // the element's place name, or "*" for every element of the gauge
    const char* reason;
};
const NeverBright NEVER_BRIGHT[] = {
    {"ryxassumed", "*", "a fixed picture, one static image with no bright flag"},
    {"ryxhyd82", "*", "a panel without lighting: its strings are never brightened"},
    {"ryxsimpanel", "face", "the instructor's panel: only its lamps are bright"},
    {"ryxtcpsteam", "*_legend", "the unlit legends of the mode buttons, static images; a selected mode's lit lamp shows it"},
    {"ryxpressgauges", "test_button", "the TEST button's pictures, a state returner never brightened"},
    {"ryxhydsteam", "trns_guard", "the TRNS guard, a state returner never brightened"},
    {"ryxengine1", "epr_set_knob_picture_*", "the EPR SET knobs, which change no flag"},
    {"ryxfuelpanel", "ign_knob", "the IGN selector knob, which changes no flag"},
    {"ryxaircond", "*_knob", "the TEMP SEL, CKPT TEMP and CABIN TEMP knobs, which change no flag"},
    {"ryxanndoorsc", "*_cargo_placard", "the INOPERATIVE placards, static images always drawn, never bright"},
    {"ryxanndoorss", "*_cargo_placard", "the INOPERATIVE placards, static images always drawn, never bright"},
    {"ryxapstatus", "face", "the background with the unlit lights and the RESET button: the one picture never bright"},
    {"ryxfmc", "face", "the face with the keys: only the screen's pictures and fields are drawn bright"},
    {"ryxthrottle", "*", "the pitch-trim panel, never lit: no element changes its image flags"},
    {"ryxtps", "*", "a printed card: no element is ever drawn bright"},
    {"ryxtps82", "*", "a printed card: no element is ever drawn bright"},
    {"ryxtps83", "*", "a printed card: no element is ever drawn bright"},
    {"ryxglareleft", "crs_knob_picture", "the CRS knob picture, a turn counter that changes no flag"},
    {"ryxglarerightg", "heading_knob", "the HDG knob picture, a turn counter that changes no flag"},
    {"ryxglarerightg", "speed_knob", "the SPD knob picture, a turn counter that changes no flag"},
    {"ryxglarerights", "heading_knob", "the HDG knob picture, a turn counter that changes no flag"},
    {"ryxglarerights", "speed_knob", "the SPD knob picture, a turn counter that changes no flag"},
    {"ryxhsiset", "*", "a panel whose elements never change their flags: nothing of it is brightened"},
    {"ryxhsisetglass", "mode_knob", "the MODE knob, shown and hidden with the panel, its bright flag unchanged"},
    {"ryxhsisetglass", "range_knob", "the RANGE knob, shown and hidden with the panel, its bright flag unchanged"},
    {"ryxhsisetcombo", "mode_knob", "the MODE knob, shown and hidden with the panel, its bright flag unchanged"},
    {"ryxpost", "compass_housing", "the standby compass housing, a state returner that changes no flag"},
    {"ryxpostg", "compass_housing", "the standby compass housing, a state returner that changes no flag"},
    {"ryxairspeed", "speed_bug_*", "the five manual speed bugs, which change no flag"},
    {"ryxaltimeter", "*_knob_picture", "the bug and barometric knob pictures, which change no flag"},
    {"ryxstbyaltim", "baro_knob_index", "the barometric knob index, which changes no flag"},
    {"ryxstbyaltimg", "baro_knob_index", "the barometric knob index, which changes no flag"},
    {"ryxstbyadicombo", "knob_index_*", "the symbol knob index, caged and uncaged, which changes no flag"},
    {"ryxstbyadinovc", "knob_index_*", "the symbol knob index, caged and uncaged, which changes no flag"},
};

// A name that a pattern names: the pattern itself, or with a `*` at its start or end, any name that
// ends or starts with the rest.
bool named(const std::string& pattern, const std::string& name) {
    if (pattern == "*") return true;
    if (pattern.front() == '*') return name.size() >= pattern.size() - 1 && name.compare(name.size() - (pattern.size() - 1), pattern.size() - 1, pattern, 1) == 0;
    if (pattern.back() == '*') return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == name;
}

bool never_bright(const std::string& gauge, const std::string& element) {
    for (const NeverBright& n : NEVER_BRIGHT)
        if (gauge == n.gauge && named(n.element, element)) return true;
    return false;
}

double luminance(uint32_t rgb) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(((rgb >> 16) & 0xFF) / 255.0) + 0.7152 * linear(((rgb >> 8) & 0xFF) / 255.0) +
           0.0722 * linear((rgb & 0xFF) / 255.0);
}

double ratio(double a, double b) { return (std::fmax(a, b) + 0.05) / (std::fmin(a, b) + 0.05); }

bool hidden(const gauge::Element& e) { return (e.image_flags & gauge::IMAGE_HIDDEN) != 0; }


// Every bus, light switch and supply on, as in the gallery's climb.
void light_everything(host::Host& h) {
    power_panel(h, {"ldcbus", "rdcbus", "lbus", "rbus", "emergac", "emergdc", "centerlights", "leftlights", "ohlights",
                    "hsiset", "irs", "fmcavail"});
    h.set_token(simvar::PANEL_LIGHTS, 1);
    h.set_token(simvar::ENG1_GENERATOR_ON_LINE, 1);
    h.set_token(simvar::ENG2_GENERATOR_ON_LINE, 1);
}

// One element's picture as drawn, with its marks.
struct Carrier {
    size_t index;
    int x, y;
    host::Bitmap marks;
    std::vector<art::Mark> list;
};

std::vector<Carrier> mark_carriers(const host::LoadedModule& m) {
    std::vector<Carrier> found;
    const std::string bitmaps = host::bitmap_directory(m);
    for (size_t i = 0; i < m.elements.size(); ++i) {
        ShownPicture shown;
        if (!shown_picture(*m.elements[i], shown)) continue;
        Carrier c{i, shown.x, shown.y, {}, art::read_marks_list(art::marks_list_path(bitmaps, shown.id))};
        if (c.list.empty() || !host::read_bmp(art::marks_path(bitmaps, shown.id), c.marks)) continue;
        found.push_back(std::move(c));
    }
    return found;
}

// The gauge drawn with only its first `count` elements (and none of the needles when `needles` is
// false), the others hidden for the drawing and given back their flags after it.
host::Bitmap drawn_up_to(host::LoadedModule& m, size_t count, bool needles, bool night) {
    return drawn_hiding(
        m, [&](size_t i, const gauge::Element& e) { return i >= count || (!needles && e.kind == gauge::ElementKind::Needle); },
        night);
}

std::string shortened(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "..." : s; }

// What stands under 3:1, a line each: "<element> <kind> "<what>" <ratio>:1".
std::vector<std::string> faint_marks(host::LoadedModule& m, const std::string& gauge, bool night) {
    std::vector<std::string> faint;
    const std::vector<Carrier> carriers = mark_carriers(m);
    const host::Bitmap full = drawn_up_to(m, m.elements.size(), false, night);
    const int w = full.width, h = full.height;
    // Where any mark's ink lies, grown by a pixel: no pixel of it counts as what lies about a mark.
    std::vector<unsigned char> near_ink(static_cast<size_t>(w) * h, 0);
    for (const Carrier& c : carriers)
        for (int j = 0; j < c.marks.height; ++j)
            for (int k = 0; k < c.marks.width; ++k)
                if (c.marks.at(k, j))
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int x = c.x + k + dx, y = c.y + j + dy;
                            if (x >= 0 && y >= 0 && x < w && y < h) near_ink[static_cast<size_t>(y) * w + x] = 1;
                        }
    for (const Carrier& c : carriers) {
        const std::string element = element_name(m, c.index);
        if (night && never_bright(gauge, element)) continue;
        const host::Bitmap upto = drawn_up_to(m, c.index + 1, false, night);
        std::vector<std::vector<size_t>> pixels(c.list.size() + 1);
        for (int j = 0; j < c.marks.height; ++j)
            for (int k = 0; k < c.marks.width; ++k) {
                const uint32_t n = c.marks.at(k, j);
                const int x = c.x + k, y = c.y + j;
                if (n && n <= c.list.size() && x >= 0 && y >= 0 && x < w && y < h)
                    pixels[n].push_back(static_cast<size_t>(y) * w + x);
            }
        for (size_t n = 1; n <= c.list.size(); ++n) {
            const art::Mark& mark = c.list[n - 1];
            if (pixels[n].empty() || (night && mark.kind == "lamp")) continue;
            double ink = 0;
            size_t shown = 0;
            for (size_t p : pixels[n])
                if (full.pixels[p] == upto.pixels[p]) ink += luminance(upto.pixels[p]), ++shown;
            if (shown * 2 < pixels[n].size()) continue;  // covered by a later element
            double ground = 0;
            size_t around = 0;
            std::vector<unsigned char> taken(static_cast<size_t>(w) * h, 0);
            for (size_t p : pixels[n]) {
                const int px = static_cast<int>(p % w), py = static_cast<int>(p / w);
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const int x = px + dx, y = py + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h) continue;
                        const size_t q = static_cast<size_t>(y) * w + x;
                        if (taken[q] || near_ink[q] || full.pixels[q] != upto.pixels[q]) continue;
                        taken[q] = 1;
                        ground += luminance(upto.pixels[q]);
                        ++around;
                    }
            }
            if (!around) continue;
            const double r = ratio(ink / shown, ground / around);
            if (r >= LEAST_CONTRAST) continue;
            char said[32];
            std::snprintf(said, sizeof said, " %.1f:1", r);
            faint.push_back(element + " " + mark.kind + " \"" + shortened(mark.what) + "\"" + said);
        }
    }
    return faint;
}

// Each shown needle against the gauge drawn without any needle, on the pixels it changes.
std::vector<std::string> faint_pointers(host::LoadedModule& m, const std::string& gauge, bool night) {
    std::vector<std::string> faint;
    const host::Bitmap without = drawn_up_to(m, m.elements.size(), false, night);
    for (size_t i = 0; i < m.elements.size(); ++i) {
        gauge::Element& e = *m.elements[i];
        if (e.kind != gauge::ElementKind::Needle || hidden(e)) continue;
        const std::string element = element_name(m, i);
        if ((night && never_bright(gauge, element))) continue;
        const host::Bitmap with = drawn_hiding(
            m, [&](size_t, const gauge::Element& other) { return &other != &e && other.kind == gauge::ElementKind::Needle; },
            night);
        double pointer = 0, under = 0;
        size_t count = 0;
        for (size_t p = 0; p < with.pixels.size(); ++p) {
            bool changed = false;
            for (int shift : {0, 8, 16})
                changed = changed || std::abs(static_cast<int>((with.pixels[p] >> shift) & 0xFF) -
                                              static_cast<int>((without.pixels[p] >> shift) & 0xFF)) >= 32;
            if (!changed) continue;
            pointer += luminance(with.pixels[p]);
            under += luminance(without.pixels[p]);
            ++count;
        }
        if (!count) continue;
        const double r = ratio(pointer / count, under / count);
        if (r >= LEAST_CONTRAST) continue;
        char said[32];
        std::snprintf(said, sizeof said, " %.1f:1", r);
        faint.push_back(element + " pointer" + said);
    }
    return faint;
}

std::string faults_of(const std::string& gauge, bool night) {
    host::Host h;
    light_everything(h);
    host::LoadedModule& m = h.load(panel_module(gauge));
    h.run_frames(3);
    std::string said;
    for (const std::string& line : faint_marks(m, gauge, night)) said += "\n  " + line;
    for (const std::string& line : faint_pointers(m, gauge, night)) said += "\n  " + line;
    return said;
}

TEST(ReadingContrast, EveryFigureGraduationAndPointerReadsByDayAndByNight) {
    for (const std::string& gauge : built_modules())
        for (bool night : {false, true}) EXPECT_EQ(faults_of(gauge, night), "") << gauge << (night ? " by night" : " by day");
}

}  // namespace
