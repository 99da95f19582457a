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
#include <map>
#include <string>
#include <vector>

#include "art/ink.h"
#include "draw.h"
#include "support.h"

namespace {

constexpr double LEAST_CONTRAST = 3;

// NOT YET JUDGED: gauges whose artwork another change is mending, each left out until it is in.
const std::map<std::string, const char*> NOT_YET_JUDGED = {
    {"ryxanndoorsc", "being mended"},
    {"ryxanndoorss", "being mended"},
    {"ryxapstatus", "being mended"},
    {"ryxfmc", "being mended"},
    {"ryxglareleft", "being mended"},
    {"ryxglarerightg", "being mended"},
    {"ryxglarerights", "being mended"},
    {"ryxhsiset", "being mended"},
    {"ryxhsisetcombo", "being mended"},
    {"ryxhsisetglass", "being mended"},
    {"ryxpfdset", "being mended"},
    {"ryxpfdsetalt", "being mended"},
    {"ryxpost", "being mended"},
    {"ryxpostg", "being mended"},
    {"ryxthrottle", "being mended"},
    {"ryxtps", "being mended"},
    {"ryxtps82", "being mended"},
    {"ryxtps83", "being mended"},
};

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

std::string name_of(const host::LoadedModule& m, size_t index) {
    for (const host::NamedPlace& p : m.places)
        if (host::is_at(*m.elements[index], p.place)) return p.name;
    return "element " + std::to_string(index + 1);
}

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
        const gauge::Element& e = *m.elements[i];
        if (hidden(e)) continue;
        int id = e.resource_id, x = e.position.x, y = e.position.y;
        switch (e.kind) {
            case gauge::ElementKind::Slider:
                x += static_cast<int>(e.sources[0].value * e.scale_x);
                y += static_cast<int>(e.sources[1].value * e.scale_y);
                break;
            case gauge::ElementKind::Icon: id += static_cast<int>(e.sources[0].value); break;
            case gauge::ElementKind::StaticImage: break;
            default: continue;
        }
        Carrier c{i, x, y, {}, art::read_marks_list(art::marks_list_path(bitmaps, id))};
        if (c.list.empty() || !host::read_bmp(art::marks_path(bitmaps, id), c.marks)) continue;
        found.push_back(std::move(c));
    }
    return found;
}

// The gauge drawn with only its first `count` elements (and none of the needles when `needles` is
// false), the others hidden for the drawing and given back their flags after it.
host::Bitmap drawn_up_to(host::LoadedModule& m, size_t count, bool needles, bool night) {
    std::vector<uint32_t> flags;
    for (size_t i = 0; i < m.elements.size(); ++i) {
        gauge::Element& e = *m.elements[i];
        flags.push_back(e.image_flags);
        if (i >= count || (!needles && e.kind == gauge::ElementKind::Needle)) e.image_flags |= gauge::IMAGE_HIDDEN;
    }
    host::Bitmap b = host::render_gauge(m, night);
    for (size_t i = 0; i < m.elements.size(); ++i) m.elements[i]->image_flags = flags[i];
    return b;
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
        const std::string element = name_of(m, c.index);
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
        const std::string element = name_of(m, i);
        if (night && never_bright(gauge, element)) continue;
        std::vector<uint32_t> flags;
        for (auto* other : m.elements) {
            flags.push_back(other->image_flags);
            if (other != &e && other->kind == gauge::ElementKind::Needle) other->image_flags |= gauge::IMAGE_HIDDEN;
        }
        const host::Bitmap with = host::render_gauge(m, night);
        for (size_t k = 0; k < m.elements.size(); ++k) m.elements[k]->image_flags = flags[k];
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
    for (const std::string& gauge : built_modules()) {
        if (NOT_YET_JUDGED.count(gauge)) continue;
        for (bool night : {false, true}) EXPECT_EQ(faults_of(gauge, night), "") << gauge << (night ? " by night" : " by day");
    }
}

}  // namespace
