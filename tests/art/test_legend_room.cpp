// Every legend of a face stands clear, as a pilot reads it at the picture's own size: no text's ink
// touches another mark's or comes within a pixel of it (a clear pixel at least between them), nor
// touches a frame, box, knob or other shape drawn on its picture; every legend stands at least 2
// pixels inside its picture's edge where the picture is drawn to that edge (1 where it is
// transparent there, a label over a display, so that nothing of its letters is cut); and no legend
// of a face touches another element's picture drawn over or beside it.
//
// The marks come from artgen (art/ink.h): the ink of every text and graduation of each picture
// (pixels covered at least half), each pixel holding its mark's number, and the picture drawn without
// its texts, on which a shape beside a legend is told from the ground the legend stands on. A drum's
// digits stand one over the next by design and are no legends here.
#include <dirent.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/ink.h"
#include "bitmap.h"
#include "element_names.h"
#include "support.h"

namespace {

// The least room between a legend's ink and its picture's edge, in clear pixels.
constexpr int EDGE_ROOM = 2;

// A pixel of the picture drawn without its texts stands apart from the ground where a channel
// differs by more than this (of 255): a 1-pixel grey frame line drawn across two pixel rows of the
// panel grey differs by about 38.
constexpr double DRAWN_APART = 24;

struct Rgb {
    double r, g, b;
};
Rgb rgb(uint32_t p) { return {double((p >> 16) & 0xFF), double((p >> 8) & 0xFF), double(p & 0xFF)}; }
double apart(const Rgb& a, const Rgb& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// One picture: its marks, the picture as drawn without its texts, and its name for the messages.
struct Picture {
    std::string name, place;
    host::Bitmap bare;
    art::Marks marks;
};

// Whether a mark is judged as a legend here: every text but a drum's digits.
bool judged(const art::Mark& m) { return m.text() && m.kind != "digit"; }

// One fault: the text it names and what is wrong, a line.
struct Found {
    std::string text, line;
};

// What stands too close about each legend of a picture, a line each.
std::vector<Found> crowding(const Picture& p) {
    const host::Bitmap& map = p.marks.map;
    const int w = map.width, h = map.height;
    const std::vector<art::Mark>& list = p.marks.list;
    auto mark_at = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const uint32_t n = map.at(x, y);
        return n <= list.size() ? n : 0;
    };
    // Whether a mark other than these two has ink within a pixel of (x, y).
    auto near_other = [&](int x, int y, uint32_t me, uint32_t ground) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const uint32_t n = mark_at(x + dx, y + dy);
                if (n && n != me && n != ground) return true;
            }
        return false;
    };
    auto quoted = [&](uint32_t n) {
        return (list[n - 1].kind == "graduation" ? "the graduation " : "") + ("\"" + list[n - 1].what + "\"");
    };
    std::vector<std::vector<std::pair<int, int>>> ink(list.size() + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (uint32_t n = mark_at(x, y)) ink[n].push_back({x, y});
    std::vector<Found> found;
    std::set<std::pair<uint32_t, uint32_t>> told;
    for (uint32_t n = 1; n <= list.size(); ++n) {
        if (!judged(list[n - 1]) || ink[n].empty()) continue;
        const std::string me = "\"" + list[n - 1].what + "\"";
        int left = w, top = h, right = -1, bottom = -1;
        for (auto [x, y] : ink[n]) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        // A graduation that holds most of the pixels 2 to 3 about its ink's box (a band drawn wide, a
        // ring drawn as a mask) is its ground, neither a mark beside it nor a shape.
        uint32_t ground = 0;
        {
            std::map<uint32_t, int> under;
            int around = 0;
            for (int y = top - 3; y <= bottom + 3; ++y)
                for (int x = left - 3; x <= right + 3; ++x)
                    if (std::max({left - x, x - right, top - y, y - bottom}) >= 2) ++around, ++under[mark_at(x, y)];
            for (auto [o, count] : under)
                if (o && list[o - 1].kind == "graduation" && 2 * count > around) ground = o;
        }
        // The other marks its ink touches or comes within a pixel of.
        for (auto [x, y] : ink[n])
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const uint32_t o = mark_at(x + dx, y + dy);
                    if (!o || o == n || list[o - 1].kind == "digit" || o == ground) continue;
                    if (!told.insert({std::min(n, o), std::max(n, o)}).second) continue;
                    found.push_back({list[n - 1].what, me + " touches " + quoted(o) + " at (" + std::to_string(x + dx) + ", " + std::to_string(y + dy) + ")"});
                }
        // Its room from the picture's edge: 2 pixels where the picture is drawn to its edge beside it
        // (a face), 1 where the picture is transparent there (a label over a display), so that
        // nothing of its letters is cut.
        auto edge_drawn = [&](int x, int y) { return p.bare.at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)) != 0; };
        const struct {
            int room;
            bool drawn;
        } sides[] = {{left, edge_drawn(0, (top + bottom) / 2)},
                     {w - 1 - right, edge_drawn(w - 1, (top + bottom) / 2)},
                     {top, edge_drawn((left + right) / 2, 0)},
                     {h - 1 - bottom, edge_drawn((left + right) / 2, h - 1)}};
        for (const auto& side : sides)
            if (side.room < (side.drawn ? EDGE_ROOM : 1)) {
                found.push_back({list[n - 1].what, me + " stands " + std::to_string(side.room) + " px from its picture's edge (its ink " +
                                std::to_string(left) + ", " + std::to_string(top) + " to " + std::to_string(right) + ", " +
                                std::to_string(bottom) + " of " + std::to_string(w) + " x " + std::to_string(h) + ")"});
                break;
            }
        // A shape its ink touches: on the picture drawn without its texts, a pixel next to its ink
        // that stands apart from the ground it is drawn on (the colour most pixels of its box and
        // the 3 pixels about it share), but for another mark's ink and the pixel about it, which the
        // marks' own rule judges.
        std::map<uint32_t, int> about;
        for (int y = std::max(top - 3, 0); y <= std::min(bottom + 3, h - 1); ++y)
            for (int x = std::max(left - 3, 0); x <= std::min(right + 3, w - 1); ++x) ++about[p.bare.at(x, y)];
        const Rgb stands_on = rgb(std::max_element(about.begin(), about.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
        bool touched = false;
        for (auto [x, y] : ink[n])
            for (int dy = -1; dy <= 1 && !touched; ++dy)
                for (int dx = -1; dx <= 1 && !touched; ++dx) {
                    const int i = x + dx, j = y + dy;
                    if (i < 0 || j < 0 || i >= w || j >= h || near_other(i, j, n, ground)) continue;
                    if (apart(rgb(p.bare.at(i, j)), stands_on) <= DRAWN_APART) continue;
                    touched = true;
                    found.push_back({list[n - 1].what, me + " touches a shape drawn at (" + std::to_string(i) + ", " + std::to_string(j) + ")"});
                }
    }
    return found;
}

// Every picture of a gauge that carries a text, with the name of a place that shows it.
std::vector<Picture> pictures_of(const std::string& gauge) {
    const std::string bitmaps = std::string(PANEL_MODULE_DIR) + "/" + gauge + ".bitmaps";
    std::map<int, std::string> names;
    for (const host::NamedPlace& p : host::read_places(host::places_file(panel_module(gauge))))
        if (!names.count(p.place.bitmap)) names[p.place.bitmap] = p.name;
    std::vector<Picture> found;
    DIR* dir = opendir((bitmaps + "/marks").c_str());
    if (!dir) return found;
    std::vector<int> ids;
    while (dirent* entry = readdir(dir)) {
        const std::string file = entry->d_name;
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".txt") == 0) ids.push_back(std::stoi(file));
    }
    closedir(dir);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        Picture p;
        if (!art::read_marks(bitmaps, id, p.marks) || !host::read_bmp(art::bare_picture_path(bitmaps, id), p.bare))
            continue;
        if (std::none_of(p.marks.list.begin(), p.marks.list.end(), judged)) continue;
        // An icon's later pictures carry its first picture's place.
        auto named = names.upper_bound(id);
        p.place = named == names.begin() ? "" : std::prev(named)->second;
        p.name = "picture " + std::to_string(id) + (p.place.empty() ? "" : " (" + p.place + ")");
        found.push_back(std::move(p));
    }
    return found;
}

// Where the gauge's other elements may draw over or beside its face, pixel by pixel: the name of the
// element, or "". An icon's every picture (a switch's every position), a static image's picture and a
// knob's whole round (a needle picture turning about its middle, wherever it points), each less the
// ink of its own marks and the pixel about it (a lit legend over the face's own). A pointer, a slider,
// a drum and a text move or change and are left out.
std::vector<std::string> shapes_over_the_face(const host::LoadedModule& m, int width, int height) {
    std::vector<std::string> owner(static_cast<size_t>(width) * height);
    const std::string bitmaps = host::bitmap_directory(m);
    auto lay = [&](size_t index, int id, int left, int top, bool round) {
        host::Bitmap picture;
        art::Marks marks;
        if (!host::read_bmp(bitmaps + "/" + std::to_string(id) + ".bmp", picture)) return;
        const bool marked = art::read_marks(bitmaps, id, marks);
        auto near_mark = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int i = x + dx, j = y + dy;
                    if (marked && i >= 0 && j >= 0 && i < marks.map.width && j < marks.map.height && marks.map.at(i, j)) return true;
                }
            return false;
        };
        double reach = 0;
        const double cx = picture.width / 2.0, cy = picture.height / 2.0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                if (!picture.at(x, y) || near_mark(x, y)) continue;
                if (round) {
                    reach = std::max(reach, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
                    continue;
                }
                const int gx = left + x, gy = top + y;
                if (gx >= 0 && gy >= 0 && gx < width && gy < height) owner[static_cast<size_t>(gy) * width + gx] = element_name(m, index);
            }
        for (int y = 0; round && y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const int gx = left + x, gy = top + y;
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= reach && gx >= 0 && gy >= 0 && gx < width && gy < height)
                    owner[static_cast<size_t>(gy) * width + gx] = element_name(m, index);
            }
    };
    for (size_t i = 1; i < m.elements.size(); ++i) {
        const gauge::Element& e = *m.elements[i];
        if (e.kind == gauge::ElementKind::Icon) {
            for (int k = 0; k < e.picture_count; ++k) lay(i, e.resource_id + k, e.position.x, e.position.y, false);
        } else if (e.kind == gauge::ElementKind::StaticImage) {
            lay(i, e.resource_id, e.position.x, e.position.y, false);
        } else if (e.kind == gauge::ElementKind::Needle) {
            host::Bitmap picture;
            if (!host::read_bmp(bitmaps + "/" + std::to_string(e.resource_id) + ".bmp", picture)) continue;
            const bool knob = std::abs(2 * e.rotation_offset.x - picture.width) <= 2 &&
                              std::abs(2 * e.rotation_offset.y - picture.height) <= 2;
            if (knob) lay(i, e.resource_id, e.position.x - e.rotation_offset.x, e.position.y - e.rotation_offset.y, true);
        }
    }
    return owner;
}

// The face's legends that another element's picture touches or comes within a pixel of, each with
// that element's place.
std::vector<std::pair<std::string, Found>> face_legends_crowded(const host::LoadedModule& m) {
    std::vector<std::pair<std::string, Found>> found;
    ShownPicture face;
    art::Marks marks;
    if (m.elements.empty() || !shown_picture(*m.elements[0], face) || !art::read_marks(host::bitmap_directory(m), face.id, marks))
        return found;
    const int w = marks.map.width, h = marks.map.height;
    const std::vector<std::string> owner = shapes_over_the_face(m, w, h);
    std::set<std::pair<uint32_t, std::string>> told;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const art::Mark* mark = marks.at(x, y);
            if (!mark || !judged(*mark)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int i = x + dx, j = y + dy;
                    if (i < 0 || j < 0 || i >= w || j >= h) continue;
                    const std::string& other = owner[static_cast<size_t>(j) * w + i];
                    if (other.empty() || !told.insert({marks.map.at(x, y), other}).second) continue;
                    found.push_back({other, {mark->what, "\"" + mark->what + "\" touches " + other + " at (" +
                                                             std::to_string(i) + ", " + std::to_string(j) + ")"}});
                }
        }
    return found;
}

// What must stay as it is, each with why: the gauge, the place of the picture (the face's legends
// against another element: that element's place), the text, and the reason.
struct Allowed {
    const char* gauge;
    const char* place;
    const char* text;  // "*": every text of the place
    bool against_element;  // a face's legend against this element's picture, not a fault on this picture
    const char* why;
};
const Allowed ALLOWED[] = {
    {"ryxfuel", "hover_outline", "*", true,
     "the red outline of the window the mouse points at, shown only while the pilot points there, is drawn "
     "about the window, across its caption's foot"},
    {"ryxaltimeter", "neg_flag", "NEG", false,
     "the flag is 18 px wide (its layout place) and NEG at 8 px bold takes 16; the stripe across it is the "
     "flag's hatching, its ground"},
    {"ryxfmc", "last_pos_ew", "W", false, "the letter's picture is as wide as the letter (its layout place), over the display"},
    {"ryxfmc", "offered_pos_ew", "W", false, "the letter's picture is as wide as the letter (its layout place), over the display"},
    {"ryxfmc", "irs_pos_ew", "W", false, "the letter's picture is as wide as the letter (its layout place), over the display"},
    {"ryxfuelpanel", "dial_face", "*", false,
     "the PNEU PRESS figures stand in the corners of the 60 px dial, beyond the ring and the needle's reach: "
     "nearer the middle they would touch the ring"},
    {"ryxnd", "rose_gps_label", "*", false, "the label's picture is as wide as GPS TRM at 8 px (its layout place), over the display"},
    {"ryxnd", "gps_label", "*", false, "the label's picture is as wide as GPS TRM at 8 px (its layout place), over the display"},
    {"ryxndnogps", "rose_gps_label", "*", false, "the same display's label, as on ryxnd"},
    {"ryxndnogps", "gps_label", "*", false, "the same display's label, as on ryxnd"},
    {"ryxrmiglass", "hdg_flag", "HDG", false, "the flag is 8 px high (its layout place), the height of its 8 px legend"},
    {"ryxrmiglass", "pointer_1_flag", "1", false, "the flag is 8 px high (its layout place), the height of its 8 px legend"},
    {"ryxrmiglass", "pointer_2_flag", "2", false, "the flag is 8 px high (its layout place), the height of its 8 px legend"},
    {"ryxrmiglass", "mask", "*", true,
     "the mask's outer band, which hides the flags out of view, is the face's own dark where it meets the VOR "
     "and ADF legends: nothing shows there"},
    {"ryxstbyadicombo", "off_flag", "OFF", false, "a striped flag: its stripes are the legend's ground"},
    {"ryxstbyadinovc", "off_flag", "OFF", false, "a striped flag: its stripes are the legend's ground"},
};

// A fault on a gauge's picture (or against an element) of that place.
struct Fault {
    std::string gauge, place;
    Found found;
};

// The faults that no entry lets through, a line each, and the entries that no fault needs of those
// whose place the check judges (`judges`: against another element or on a picture).
std::string not_let_through(const std::vector<Fault>& faults, const std::function<bool(const Allowed&)>& judges) {
    std::string said;
    std::set<const Allowed*> used;
    for (const Fault& f : faults) {
        const Allowed* let = nullptr;
        for (const Allowed& a : ALLOWED)
            if (f.gauge == a.gauge && f.place == a.place && (std::string(a.text) == "*" || f.found.text == a.text)) let = &a;
        if (let) used.insert(let);
        else said += "\n" + f.gauge + " " + f.place + ": " + f.found.line;
    }
    for (const Allowed& a : ALLOWED)
        if (judges(a) && !used.count(&a))
            said += "\n" + std::string(a.gauge) + " " + a.place + " \"" + a.text + "\": let through, but needed no more";
    return said;
}

TEST(LegendRoom, NoLegendOfAFaceTouchesAnotherElementsPicture) {
    std::vector<Fault> faults;
    for (const std::string& gauge : built_modules()) {
        host::Host h;
        host::LoadedModule& m = h.load(panel_module(gauge));
        h.run_frames(1);
        for (const auto& [element, found] : face_legends_crowded(m)) faults.push_back({gauge, element, found});
    }
    EXPECT_EQ(not_let_through(faults, [](const Allowed& a) { return a.against_element; }), "");
}

TEST(LegendRoom, EveryLegendStandsClearOfTheOthersOfShapesAndOfItsEdge) {
    std::vector<Fault> faults;
    for (const std::string& gauge : built_modules())
        for (const Picture& p : pictures_of(gauge))
            for (const Found& found : crowding(p)) faults.push_back({gauge, p.place, {found.text, p.name + ": " + found.line}});
    EXPECT_EQ(not_let_through(faults, [](const Allowed& a) { return !a.against_element; }), "");
}

// The check itself, on a picture of its own: two legends a pixel apart, one beside a frame line, one
// at the edge of a face and one at the edge of a transparent label; and the same mended.
TEST(LegendRoom, FindsLegendsThatTouchAndLegendsAtTheEdge) {
    auto picture = [](std::vector<std::pair<const char*, std::array<int, 4>>> legends, int frame_row, uint32_t ground) {
        Picture p;
        p.marks.map.width = p.bare.width = 40;
        p.marks.map.height = p.bare.height = 20;
        p.marks.map.pixels.assign(800, 0);
        p.bare.pixels.assign(800, ground);
        for (int x = 0; frame_row >= 0 && x < 40; ++x) p.bare.pixels[static_cast<size_t>(frame_row) * 40 + x] = 0x808080;
        for (const auto& [text, box] : legends) {
            p.marks.list.push_back({"legend", text});
            for (int y = box[1]; y <= box[3]; ++y)
                for (int x = box[0]; x <= box[2]; ++x) p.marks.map.pixels[static_cast<size_t>(y) * 40 + x] = p.marks.list.size();
        }
        std::string said;
        for (const Found& f : crowding(p)) said += "\n" + f.line;
        return said;
    };
    const uint32_t PANEL = 0x333639;
    EXPECT_EQ(picture({{"A", {4, 4, 9, 9}}, {"B", {10, 4, 16, 9}}, {"C", {20, 4, 25, 11}}}, 12, PANEL),
              "\n\"A\" touches \"B\" at (10, 4)"
              "\n\"C\" touches a shape drawn at (19, 12)");
    EXPECT_EQ(picture({{"A", {4, 4, 9, 9}}, {"B", {11, 4, 16, 9}}, {"C", {20, 4, 25, 10}}}, 12, PANEL), "")
        << "a clear pixel between them";
    EXPECT_EQ(picture({{"D", {1, 4, 9, 9}}}, -1, PANEL),
              "\n\"D\" stands 1 px from its picture's edge (its ink 1, 4 to 9, 9 of 40 x 20)");
    EXPECT_EQ(picture({{"D", {1, 4, 9, 9}}}, -1, 0), "") << "a transparent label: nothing of its letters cut";
    EXPECT_EQ(picture({{"D", {0, 4, 9, 9}}}, -1, 0),
              "\n\"D\" stands 0 px from its picture's edge (its ink 0, 4 to 9, 9 of 40 x 20)");
}

}  // namespace
