// artgen: draws a gauge's bitmaps from the short text description kept beside its source.
//   artgen <gauge> <description.art> <output directory> [<places file>]
// Positions, sizes and bitmap ids come from the gauge's layout header (linked in as the
// table of named places); the description says what each picture shows. Writes <id>.bmp for
// every picture and <gauge>.rc, the resource script of the Windows module, and the places file:
// every place of the layout header, `<name> <bitmap> <x> <y> <width> <height>` a line.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/ink.h"
#include "art/places.h"
#include "bitmap.h"
#include "words.h"

namespace {

struct Colour {
    double r, g, b;
};

struct ArtError {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw ArtError{message}; }

Colour colour(const std::string& name) {
    static const std::map<std::string, Colour> named = {
        {"white", {0.94, 0.94, 0.94}}, {"amber", {1.0, 0.69, 0.0}},  {"red", {0.86, 0.12, 0.12}},
        {"green", {0.16, 0.86, 0.31}}, {"cyan", {0.0, 0.78, 0.9}},   {"blue", {0.2, 0.4, 0.95}},
        {"yellow", {0.95, 0.9, 0.2}},  {"grey", {0.5, 0.5, 0.5}},    {"light", {0.75, 0.75, 0.75}},
        {"dark", {0.09, 0.09, 0.09}},  {"panel", {0.2, 0.21, 0.23}}, {"black", {0.03, 0.03, 0.03}},
        {"magenta", {0.9, 0.3, 0.9}},
    };
    auto it = named.find(name);
    if (it != named.end()) return it->second;
    if (name.size() == 7 && name[0] == '#') {
        unsigned v = 0;
        if (std::sscanf(name.c_str() + 1, "%6x", &v) == 1)
            return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
    }
    fail("unknown colour: " + name);
}

double number(const std::string& s) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end) fail("not a number: " + s);
    return v;
}

// What the checks of the texts found: each fault once per item, check and text.
struct TextFault {
    std::string item, check, text, message;
    int line;
};
std::vector<TextFault> text_faults;

void text_fault(const std::string& item, int line, const std::string& check, const std::string& text,
                const std::string& message) {
    for (const TextFault& f : text_faults)
        if (f.item == item && f.check == check && f.text == text) return;
    text_faults.push_back({item, check, text, message, line});
}

// A pilot reads a legend or a figure from 8 px (Liberation Sans capitals 5.5 px tall) up, at the
// size the picture is drawn.
constexpr double SMALLEST_TEXT = 8;

// Ink of two texts counts as overlapping where both cover at least half a pixel.
constexpr unsigned char INKED = 128;

// A legend stands out from the face under it by a contrast ratio of relative luminances (as the
// web's accessibility guidelines reckon it) of 3:1 at least.
constexpr double LEAST_CONTRAST = 3;

// The relative luminance of a colour of the sRGB space, each channel from 0 to 1.
double relative_luminance(double r, double g, double b) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast_ratio(double luminance_a, double luminance_b) {
    return (std::fmax(luminance_a, luminance_b) + 0.05) / (std::fmin(luminance_a, luminance_b) + 0.05);
}

// One picture being drawn, with the usual cairo context. Every text drawn on it is also drawn
// alone on a scratch mask, so that texts whose ink overlaps are found.
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    int width, height;
    std::string item;  // the item and description line the texts belong to, for the checks
    int line = 0;
    cairo_surface_t* scratch;
    bool pivoted = false;  // a needle's or sprite's picture, turning about its pivot
    std::vector<std::pair<double, double>> dial_centres;  // the centres of the item's ticks: a circle there is a ring
    double pivot_x = 0, pivot_y = 0;
    std::vector<int> owner;  // per pixel, the text whose ink covers it, -1 for none
    std::vector<std::string> texts;
    bool figures = false;                    // the texts being drawn are a dial's figures, not legends
    bool lamp_legends = false;               // the texts being drawn are a lamp's legend, read on its lit glass
    bool digits = false;                     // the texts being drawn are a drum's digits
    int lamp_mark = 0;                       // the mark of the lamp legend being drawn, 0 before its first row
    std::vector<int> mark_of;                // per pixel, the number of the mark whose ink covers it, 0 none
    std::vector<art::Mark> marks;            // every text and graduation drawn, mark k at k - 1
    // Whether a text's contrast with the face under it is judged here: not in a lamp's dim picture,
    // the bright one's legend and glass dimmed together, which the bright picture already answers for.
    bool judges_contrast = true;
    bool bare = false;  // the picture drawn without its texts: what each legend stands on and beside
    Canvas(int w, int h)
        : width(w),
          height(h),
          owner(static_cast<size_t>(w) * h, -1),
          mark_of(static_cast<size_t>(w) * h, 0) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
        scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        cairo_surface_destroy(scratch);
    }
    bool turns_about(double x, double y) const {
        return pivoted && std::fabs(x - pivot_x) < 0.5 && std::fabs(y - pivot_y) < 0.5;
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Checks the text about to be drawn in `ink` at the current point of `cr` (its font and matrix),
    // whose ink box in user space is (x1, y1) to (x2, y2): its size, its ink against the other texts',
    // and its colour against the face under it.
    void note_text(const std::string& s, double size, const Colour& ink, double x1, double y1, double x2,
                   double y2) {
        if (size < SMALLEST_TEXT - 1e-9) {
            char said[96];
            std::snprintf(said, sizeof said, " is %.1f px, smaller than a pilot reads (%.0f px)", size, SMALLEST_TEXT);
            text_fault(item, line, "small", s, "\"" + s + "\"" + said);
        }
        PixelBox box = device_box(x1, y1, x2, y2);
        if (box.left >= box.right || box.top >= box.bottom) return;
        draw_alone(s, box);
        const int me = static_cast<int>(texts.size());
        texts.push_back(s);
        for (int o : claim_ink(box, me, text_mark(s)))
            text_fault(item, line, "overlap", s, "\"" + s + "\" overlaps \"" + texts[o] + "\"");
        if (!judges_contrast) return;
        double face = 0;
        if (!face_under_ink(box, face)) return;
        const double ratio = contrast_ratio(relative_luminance(ink.r, ink.g, ink.b), face);
        if (ratio < LEAST_CONTRAST) {
            char said[96];
            std::snprintf(said, sizeof said, " stands %.1f:1 against the face under it, under %.0f:1", ratio,
                          LEAST_CONTRAST);
            text_fault(item, line, "contrast", s, "\"" + s + "\"" + said);
        }
    }

    // Keeps the ink of the path about to be stroked on `cr` (with its line width and caps) as a
    // graduation a pilot reads: ticks, a band, a dial's ring, a line drawn as a mark.
    void note_graduation(const std::string& what) {
        double x1, y1, x2, y2;
        cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
        PixelBox box = device_box(x1, y1, x2, y2);
        if (box.left >= box.right || box.top >= box.bottom) return;
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_t* mask = alone_within(box);
        cairo_append_path(mask, path);
        cairo_set_line_width(mask, cairo_get_line_width(cr));
        cairo_set_line_cap(mask, cairo_get_line_cap(cr));
        cairo_stroke(mask);
        cairo_destroy(mask);
        cairo_path_destroy(path);
        cairo_surface_flush(scratch);
        marks.push_back({"graduation", what});
        const unsigned char* data = cairo_image_surface_get_data(scratch);
        const int stride = cairo_image_surface_get_stride(scratch);
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (data[y * stride + x] >= INKED) mark_of[static_cast<size_t>(y) * width + x] = static_cast<int>(marks.size());
    }

private:
    // The number of the mark a text's ink takes: a new one, but for the second and later rows of a
    // lamp's legend, which join its first row's mark (a pilot reads the lamp as one legend).
    int text_mark(const std::string& s) {
        if (lamp_legends && lamp_mark > 0) {
            marks[lamp_mark - 1].what += " " + s;
            return lamp_mark;
        }
        marks.push_back({figures ? "figure" : lamp_legends ? "lamp" : digits ? "digit" : "legend", s});
        if (lamp_legends) lamp_mark = static_cast<int>(marks.size());
        return static_cast<int>(marks.size());
    }

    struct PixelBox {
        int left, top, right, bottom;
    };

    // The pixels that a box in user space covers, a pixel to spare, within the picture.
    PixelBox device_box(double x1, double y1, double x2, double y2) const {
        PixelBox b{width, height, 0, 0};
        for (double corner_x : {x1, x2})
            for (double corner_y : {y1, y2}) {
                double x = corner_x, y = corner_y;  // each corner turned once
                cairo_user_to_device(cr, &x, &y);
                b.left = std::min(b.left, static_cast<int>(std::floor(x)) - 1);
                b.top = std::min(b.top, static_cast<int>(std::floor(y)) - 1);
                b.right = std::max(b.right, static_cast<int>(std::ceil(x)) + 1);
                b.bottom = std::max(b.bottom, static_cast<int>(std::ceil(y)) + 1);
            }
        return {std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, width), std::min(b.bottom, height)};
    }

    // A context drawing on the scratch mask, cleared within the box, with the picture's transformation:
    // what is drawn there next stands alone, where it stands on the picture.
    cairo_t* alone_within(const PixelBox& box) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        cairo_t* mask = cairo_create(scratch);
        cairo_set_operator(mask, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(mask, box.left, box.top, box.right - box.left, box.bottom - box.top);
        cairo_fill(mask);
        cairo_set_operator(mask, CAIRO_OPERATOR_OVER);
        cairo_set_matrix(mask, &matrix);
        return mask;
    }

    // Draws the text alone on the scratch mask, cleared within the box, as it was drawn on the picture.
    void draw_alone(const std::string& s, const PixelBox& box) {
        double x, y;
        cairo_get_current_point(cr, &x, &y);
        cairo_t* mask = alone_within(box);
        cairo_set_scaled_font(mask, cairo_get_scaled_font(cr));
        cairo_move_to(mask, x, y);
        cairo_show_text(mask, s.c_str());
        cairo_destroy(mask);
        cairo_surface_flush(scratch);
    }

    // Marks the inked pixels of the mask within the box as text `me`'s, of mark `mark`; returns the
    // texts that had ink there before.
    std::set<int> claim_ink(const PixelBox& box, int me, int mark) {
        const unsigned char* data = cairo_image_surface_get_data(scratch);
        const int stride = cairo_image_surface_get_stride(scratch);
        std::set<int> under;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                if (data[y * stride + x] < INKED) continue;
                int& o = owner[static_cast<size_t>(y) * width + x];
                if (o >= 0) under.insert(o);
                o = me;
                mark_of[static_cast<size_t>(y) * width + x] = mark;
            }
        return under;
    }

    // The mean relative luminance of the picture, as drawn so far, under the ink the mask holds
    // within the box: the face the text will stand on. Transparent pixels show whatever lies behind
    // the picture and count for nothing; false when every pixel under the ink is transparent.
    bool face_under_ink(const PixelBox& box, double& luminance) {
        cairo_surface_flush(surface);
        const unsigned char* mask = cairo_image_surface_get_data(scratch);
        const int mask_stride = cairo_image_surface_get_stride(scratch);
        const unsigned char* picture = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        double sum = 0;
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                if (mask[y * mask_stride + x] < INKED) continue;
                uint32_t argb;
                std::memcpy(&argb, picture + y * stride + 4 * x, 4);
                const uint32_t alpha = argb >> 24;  // the channels are premultiplied by it
                if (alpha < 128) continue;
                auto channel = [&](int shift) { return ((argb >> shift) & 0xFF) / static_cast<double>(alpha); };
                sum += relative_luminance(channel(16), channel(8), channel(0));
                ++count;
            }
        if (!count) return false;
        luminance = sum / count;
        return true;
    }

public:
    void set(const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
    // The picture as the module stores it: transparent areas black, drawn black never pure black.
    host::Bitmap bitmap() {
        cairo_surface_flush(surface);
        host::Bitmap b;
        b.width = width;
        b.height = height;
        b.pixels.resize(static_cast<size_t>(width) * height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t argb;
                std::memcpy(&argb, data + y * stride + 4 * x, 4);
                uint32_t alpha = argb >> 24, rgb = argb & 0xFFFFFF;
                if (alpha >= 128 && rgb == 0) rgb = 0x010101;
                b.pixels[static_cast<size_t>(y) * width + x] = alpha == 0 ? 0 : rgb;
            }
        return b;
    }
};

// A text at (x, y), turned clockwise by `turn` degrees about that point.
void text(Canvas& c, double x, double y, double size, const Colour& col, const std::string& s, bool bold,
          const std::string& align, double turn = 0) {
    if (c.bare) return;
    cairo_save(c.cr);
    cairo_translate(c.cr, x, y);
    if (turn != 0) cairo_rotate(c.cr, turn * M_PI / 180.0);
    cairo_select_font_face(c.cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(c.cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(c.cr, s.c_str(), &ext);
    double left = 0;
    if (align == "center") left = -ext.x_advance / 2;
    if (align == "right") left = -ext.x_advance;
    // y is the middle of the text line.
    double baseline = -(ext.y_bearing + ext.height / 2);
    // Checked before it is drawn, so that the face under its ink is what the picture held.
    cairo_move_to(c.cr, left, baseline);
    c.note_text(s, size, col, left + ext.x_bearing, baseline + ext.y_bearing, left + ext.x_bearing + ext.width,
                baseline + ext.y_bearing + ext.height);
    c.set(col);
    cairo_move_to(c.cr, left, baseline);
    cairo_show_text(c.cr, s.c_str());
    cairo_new_path(c.cr);
    cairo_restore(c.cr);
}

double radians_from_noon(double degrees) { return (degrees - 90.0) * M_PI / 180.0; }

// Every lamp legend is drawn at one size, so that the lamps of a panel share one style; only a
// row too wide for its lamp is made smaller, to fit.
constexpr double LAMP_LEGEND_SIZE = 8;

double text_width(Canvas& c, const std::string& s, double size) {
    cairo_select_font_face(c.cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c.cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(c.cr, s.c_str(), &ext);
    return ext.x_advance;
}

// One lamp: a dark frame and the glass lit in the lamp's colour (less bright in the dim picture),
// so that a lit lamp stands out by day from the dark unlit lens beneath it; the legend is dark on
// a light glass and white on a dark one (red, blue). `|` breaks the legend into rows.
void lamp(Canvas& c, double x, double y, double w, double h, const Colour& col, const std::string& legend, bool dim,
          double size) {
    const double f = dim ? 0.55 : 1.0;
    const double luminance = 0.2126 * col.r + 0.7152 * col.g + 0.0722 * col.b;
    const Colour ink = luminance > 0.45 ? Colour{0.06, 0.06, 0.06} : Colour{0.94 * f, 0.94 * f, 0.94 * f};
    c.set({0.08, 0.08, 0.08});
    cairo_rectangle(c.cr, x, y, w, h);
    cairo_fill(c.cr);
    c.set({col.r * f, col.g * f, col.b * f});
    cairo_rectangle(c.cr, x + 1, y + 1, w - 2, h - 2);
    cairo_fill(c.cr);
    std::istringstream lines(legend);
    std::vector<std::string> rows;
    for (std::string row; std::getline(lines, row, '|');) rows.push_back(row);
    if (rows.empty()) return;  // a blank lamp
    for (const std::string& row : rows) {
        double width = text_width(c, row, size);
        if (width > w - 4) size *= (w - 4) / width;
    }
    size = std::fmin(size, h * 0.8 / rows.size());
    const bool judged = c.judges_contrast;
    c.judges_contrast = judged && !dim;
    c.lamp_legends = true;
    c.lamp_mark = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        text(c, x + w / 2.0, y + h * (i + 0.5) / rows.size(), size, ink, rows[i], true, "center");
    c.lamp_legends = false;
    c.judges_contrast = judged;
}

std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

// Draws one command of the description on a picture.
void draw(Canvas& c, const std::vector<std::string>& w) {
    auto need = [&](size_t n, const char* usage) {
        if (w.size() < n) fail(std::string("usage: ") + usage);
    };
    auto opt_width = [&](size_t at) { return w.size() > at ? number(w[at]) : 1.5; };
    const std::string& cmd = w[0];
    cairo_t* cr = c.cr;
    if (cmd == "fill") {
        need(2, "fill <colour>");
        c.set(colour(w[1]));
        cairo_paint(cr);
    } else if (cmd == "box" || cmd == "rect") {
        need(6, "box|rect x y w h <colour> [line width]");
        c.set(colour(w[5]));
        cairo_rectangle(cr, number(w[1]), number(w[2]), number(w[3]), number(w[4]));
        if (cmd == "box") {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, opt_width(6));
            cairo_stroke(cr);
        }
    } else if (cmd == "window") {
        need(5, "window x y w h");
        c.set(colour("black"));
        cairo_rectangle(cr, number(w[1]), number(w[2]), number(w[3]), number(w[4]));
        cairo_fill_preserve(cr);
        c.set(colour("light"));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (cmd == "text") {
        need(6, "text x y <size> <colour> \"text\" [bold] [center|right]");
        bool bold = false;
        std::string align = "left";
        for (size_t i = 6; i < w.size(); ++i) {
            if (w[i] == "bold") bold = true;
            else if (w[i] == "center" || w[i] == "right") align = w[i];
            else fail("unknown text option: " + w[i]);
        }
        text(c, number(w[1]), number(w[2]), number(w[3]), colour(w[4]), w[5], bold, align);
    } else if (cmd == "lamp") {
        // lamp x y w h <colour> "<legend>" [dim] [size <n>]: one lamp of a group picture.
        need(7, "lamp x y w h <colour> \"legend\" [dim] [size <n>]");
        bool dim = false;
        double size = LAMP_LEGEND_SIZE;
        for (size_t i = 7; i < w.size(); ++i) {
            if (w[i] == "dim") dim = true;
            else if (w[i] == "size" && i + 1 < w.size()) size = number(w[++i]);
            else fail("unknown lamp option: " + w[i]);
        }
        lamp(c, number(w[1]), number(w[2]), number(w[3]), number(w[4]), colour(w[5]), w[6], dim, size);
    } else if (cmd == "line") {
        need(6, "line x1 y1 x2 y2 <colour> [width] [mark]");
        // `mark`: a graduation of a scale or a limit mark, which a pilot reads with the figures.
        const bool mark = w.back() == "mark";
        c.set(colour(w[5]));
        cairo_set_line_width(cr, w.size() > (mark ? 7u : 6u) ? number(w[6]) : 1.5);
        cairo_move_to(cr, number(w[1]), number(w[2]));
        cairo_line_to(cr, number(w[3]), number(w[4]));
        if (mark) c.note_graduation(joined(w));
        cairo_stroke(cr);
    } else if (cmd == "circle" || cmd == "disc") {
        need(5, "circle|disc cx cy r <colour> [width]");
        c.set(colour(w[4]));
        cairo_new_sub_path(cr);
        cairo_arc(cr, number(w[1]), number(w[2]), number(w[3]), 0, 2 * M_PI);
        if (cmd == "disc") {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, opt_width(5));
            for (const auto& centre : c.dial_centres)
                if (std::fabs(centre.first - number(w[1])) < 1.5 && std::fabs(centre.second - number(w[2])) < 1.5) {
                    c.note_graduation(joined(w));
                    break;
                }
            cairo_stroke(cr);
        }
    } else if (cmd == "arc") {
        need(7, "arc cx cy r <from degrees> <to degrees> <colour> [width] [cover]");
        // `cover`: a band that hides what lies under it (a mask, the edge of a bezel's window), which
        // no pilot reads as a band of the scale.
        const bool cover = w.back() == "cover";
        c.set(colour(w[6]));
        cairo_set_line_width(cr, w.size() > (cover ? 8u : 7u) ? number(w[7]) : 4);
        cairo_new_sub_path(cr);
        cairo_arc(cr, number(w[1]), number(w[2]), number(w[3]), radians_from_noon(number(w[4])),
                  radians_from_noon(number(w[5])));
        if (!cover) c.note_graduation(joined(w));
        cairo_stroke(cr);
    } else if (cmd == "ticks") {
        need(9, "ticks cx cy <inner r> <outer r> <from degrees> <to degrees> <count> <colour> [width]");
        double cx = number(w[1]), cy = number(w[2]), r0 = number(w[3]), r1 = number(w[4]);
        double from = number(w[5]), to = number(w[6]);
        int count = static_cast<int>(number(w[7]));
        c.set(colour(w[8]));
        cairo_set_line_width(cr, opt_width(9));
        for (int i = 0; i < count; ++i) {
            double a = radians_from_noon(count > 1 ? from + (to - from) * i / (count - 1) : from);
            cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
            cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        }
        c.note_graduation(joined(w));
        cairo_stroke(cr);
    } else if (cmd == "labels") {
        need(9, "labels cx cy r <from degrees> <to degrees> <size> <colour> [radial] \"a\" ...");
        double cx = number(w[1]), cy = number(w[2]), r = number(w[3]);
        double from = number(w[4]), to = number(w[5]), size = number(w[6]);
        Colour col = colour(w[7]);
        const bool radial = w[8] == "radial";
        const size_t first = radial ? 9 : 8;
        if (first >= w.size()) fail("labels: no figures");
        // A card that turns about the labels' centre carries its figures radially, each with its top
        // outward, so that the figure under the lubber line reads upright at every heading.
        if (!radial && c.turns_about(cx, cy))
            text_fault(c.item, c.line, "upright", w[first],
                       "the figures turn with their card as one block: draw them radial");
        size_t n = w.size() - first;
        c.figures = true;
        for (size_t i = 0; i < n; ++i) {
            double degrees = n > 1 ? from + (to - from) * i / (n - 1) : from;
            double a = radians_from_noon(degrees);
            text(c, cx + r * std::cos(a), cy + r * std::sin(a), size, col, w[first + i], false, "center",
                 radial ? degrees : 0);
        }
        c.figures = false;
    } else if (cmd == "triangle") {
        need(8, "triangle x1 y1 x2 y2 x3 y3 <colour>");
        c.set(colour(w[7]));
        cairo_move_to(cr, number(w[1]), number(w[2]));
        cairo_line_to(cr, number(w[3]), number(w[4]));
        cairo_line_to(cr, number(w[5]), number(w[6]));
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (cmd == "lever") {
        // lever up|down <colour> [x y w h]: the lever of a switch picture, or drawn in that box of a
        // larger one (a face that paints its switch as the switch's own picture shows it).
        need(3, "lever up|down <colour> [x y w h]");
        double x = 0, y = 0, width = c.width, height = c.height;
        if (w.size() >= 7) x = number(w[3]), y = number(w[4]), width = number(w[5]), height = number(w[6]);
        double cx = x + width / 2.0, cy = y + height / 2.0, len = height * 0.42;
        double tip = w[1] == "up" ? cy - len : cy + len;
        c.set(colour("grey"));
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, width * 0.3, 0, 2 * M_PI);
        cairo_fill(cr);
        c.set(colour(w[2]));
        cairo_set_line_width(cr, width * 0.22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, tip);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    } else if (cmd == "knob") {
        need(3, "knob <pointer degrees> <colour>");
        double cx = c.width / 2.0, cy = c.height / 2.0, r = std::fmin(cx, cy) * 0.9;
        c.set(colour(w[2]));
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        double a = radians_from_noon(number(w[1]));
        c.set(colour("white"));
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_stroke(cr);
    } else {
        fail("unknown drawing command: " + cmd);
    }
}

// One item of the description: the place it draws, what kind of picture, and its commands.
struct Item {
    std::string name;
    gauge::Place place;
    std::vector<std::string> kind;
    struct Command {
        int picture;  // -1: every picture
        std::vector<std::string> words;
        int line;
    };
    std::vector<Command> commands;
    int line;
};

int picture_count(const Item& item) {
    const std::string& k = item.kind[0];
    if (k == "lamp") return 2;
    if (k == "icon") {
        if (item.kind.size() < 2) fail("usage: icon <pictures> [background colour]");
        int n = static_cast<int>(number(item.kind[1]));
        if (n < 1 || n > 16) fail("an icon has 1 to 16 pictures");
        return n;
    }
    return 1;
}

// Draws picture `index` of an item.
host::Bitmap render(const Item& item, int index, bool bare = false) {
    const gauge::Place& p = item.place;
    const std::vector<std::string>& k = item.kind;
    int w = p.width, h = p.height;
    if (w <= 0 || h <= 0) fail(item.name + ": the place has no size");
    if (k[0] == "drum") h *= 11;
    Canvas c(w, h);
    c.bare = bare;
    c.item = item.name;
    c.line = item.line;
    c.pivoted = p.pivot_x != 0 || p.pivot_y != 0;
    c.pivot_x = p.pivot_x;
    c.pivot_y = p.pivot_y;
    for (const Item::Command& command : item.commands)
        if (command.words[0] == "ticks" && command.words.size() > 2 && (command.picture < 0 || command.picture == index))
            c.dial_centres.push_back({number(command.words[1]), number(command.words[2])});
    if (k[0] == "panel") {
        c.set(colour(k.size() > 1 ? k[1] : "panel"));
        cairo_paint(c.cr);
    } else if (k[0] == "blank") {
    } else if (k[0] == "icon") {
        if (k.size() > 2) {
            c.set(colour(k[2]));
            cairo_paint(c.cr);
        }
    } else if (k[0] == "lamp") {
        // lamp <colour> "<legend>" [dim-first] [size <n>]: the bright picture and the dim one.
        if (k.size() < 3) fail("usage: lamp <colour> \"legend\" [dim-first] [size <n>]");
        bool dim_first = false;
        double size = LAMP_LEGEND_SIZE;
        for (size_t i = 3; i < k.size(); ++i) {
            if (k[i] == "dim-first") dim_first = true;
            else if (k[i] == "size" && i + 1 < k.size()) size = number(k[++i]);
            else fail("unknown lamp option: " + k[i]);
        }
        lamp(c, 0, 0, w, h, colour(k[1]), k[2], (index == 0) == dim_first, size);
    } else if (k[0] == "drum") {
        // drum [colour] [background]: digits 0 to 9 and 0 again, one per window height.
        Colour fg = colour(k.size() > 1 ? k[1] : "white");
        c.set(colour(k.size() > 2 ? k[2] : "dark"));
        cairo_paint(c.cr);
        c.digits = true;
        for (int d = 0; d <= 10; ++d)
            text(c, w / 2.0, p.height * (d + 0.5), p.height * 0.8, fg, std::to_string(d % 10), true, "center");
        c.digits = false;
    } else if (k[0] == "needle") {
        // needle <colour>: a pointer from the pivot to the right edge.
        Colour col = colour(k.size() > 1 ? k[1] : "white");
        double px = p.pivot_x, py = p.pivot_y;
        c.set(col);
        cairo_move_to(c.cr, px, py - h / 2.0);
        cairo_line_to(c.cr, w, py);
        cairo_line_to(c.cr, px, py + h / 2.0);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
        cairo_new_sub_path(c.cr);
        cairo_arc(c.cr, px, py, std::fmin(h / 2.0, 4.0), 0, 2 * M_PI);
        cairo_fill(c.cr);
    } else if (k[0] == "flag") {
        Colour col = colour(k.size() > 1 ? k[1] : "red");
        c.set(col);
        cairo_paint(c.cr);
        if (k.size() > 2) text(c, w / 2.0, h / 2.0, h * 0.6, colour("white"), k[2], true, "center");
    } else {
        fail("unknown picture kind: " + k[0]);
    }
    for (const Item::Command& command : item.commands)
        if (command.picture < 0 || command.picture == index) {
            c.line = command.line;
            draw(c, command.words);
        }
    if (bare) return c.bitmap();
    art::last_marks = {w, h, c.mark_of, c.marks, art::last_marks.bare};
    return c.bitmap();
}

// A dial figure stands on its own tick: at the angle of a tick about the same centre, in the gauge's
// coordinates (a face and its lit overlay draw one dial between them), within this much.
constexpr double FIGURE_ON_TICK_DEGREES = 1.5;
constexpr double SAME_CENTRE_PIXELS = 1.5;

void check_figures_stand_on_ticks(const std::vector<Item>& items) {
    struct Tick {
        double x, y, degrees;
    };
    std::vector<Tick> ticks;
    auto gauge_x = [](const Item& i, const std::string& x) { return i.place.x - i.place.pivot_x + number(x); };
    auto gauge_y = [](const Item& i, const std::string& y) { return i.place.y - i.place.pivot_y + number(y); };
    for (const Item& item : items)
        for (const Item::Command& command : item.commands) {
            const std::vector<std::string>& w = command.words;
            if (w[0] != "ticks" || w.size() < 9) continue;
            const double from = number(w[5]), to = number(w[6]);
            const int count = static_cast<int>(number(w[7]));
            for (int i = 0; i < count; ++i)
                ticks.push_back({gauge_x(item, w[1]), gauge_y(item, w[2]), count > 1 ? from + (to - from) * i / (count - 1) : from});
        }
    for (const Item& item : items)
        for (const Item::Command& command : item.commands) {
            const std::vector<std::string>& w = command.words;
            if (w[0] != "labels" || w.size() < 9) continue;
            const double x = gauge_x(item, w[1]), y = gauge_y(item, w[2]), from = number(w[4]), to = number(w[5]);
            const size_t first = w[8] == "radial" ? 9 : 8, n = w.size() - first;
            for (size_t i = 0; i < n; ++i) {
                const std::string& figure = w[first + i];
                if (figure.empty()) continue;
                const double degrees = n > 1 ? from + (to - from) * i / (n - 1) : from;
                double nearest = 360;
                for (const Tick& t : ticks) {
                    if (std::fabs(t.x - x) > SAME_CENTRE_PIXELS || std::fabs(t.y - y) > SAME_CENTRE_PIXELS) continue;
                    const double apart = std::fabs(std::remainder(t.degrees - degrees, 360.0));
                    nearest = std::fmin(nearest, apart);
                }
                if (nearest <= FIGURE_ON_TICK_DEGREES) continue;
                char said[96];
                if (nearest >= 360)
                    std::snprintf(said, sizeof said, " stands on no tick: its dial has none");
                else
                    std::snprintf(said, sizeof said, " stands %.0f degrees from the nearest tick of its dial", nearest);
                text_fault(item.name, command.line, "tick", figure, "\"" + figure + "\"" + said);
            }
        }
}

const art::NamedPlace* find_place(const std::string& name) {
    for (int i = 0; i < art::PLACE_COUNT; ++i)
        if (name == art::PLACES[i].name) return &art::PLACES[i];
    return nullptr;
}

std::vector<Item> parse(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::vector<Item> items;
    std::string line;
    int number_of_line = 0;
    while (std::getline(in, line)) {
        ++number_of_line;
        try {
            std::vector<std::string> words = host::split_words(line);
            if (words.empty()) continue;
            bool indented = line[0] == ' ' || line[0] == '\t';
            if (!indented) {
                if (words.size() < 2) fail("an item is <place> <kind> ...");
                const art::NamedPlace* place = find_place(words[0]);
                if (!place) fail("no place named " + words[0]);
                if (place->place.bitmap < 1) fail(words[0] + " has no bitmap id");
                items.push_back({words[0], place->place, std::vector<std::string>(words.begin() + 1, words.end()), {},
                                 number_of_line});
                continue;
            }
            if (items.empty()) fail("a drawing command before any item");
            int picture = -1;
            if (words[0][0] == '@') {
                picture = static_cast<int>(number(words[0].substr(1)));
                words.erase(words.begin());
                if (words.empty()) fail("@<picture> needs a command");
            }
            items.back().commands.push_back({picture, words, number_of_line});
        } catch (const ArtError& e) {
            fail(path + ":" + std::to_string(number_of_line) + ": " + e.message);
        } catch (const std::exception& e) {
            fail(path + ":" + std::to_string(number_of_line) + ": " + e.what());
        }
    }
    return items;
}

void write_places(const std::string& path) {
    std::ofstream out(path);
    for (int i = 0; i < art::LAYOUT_PLACE_COUNT; ++i) {
        const gauge::Place& p = art::LAYOUT_PLACES[i].place;
        out << art::LAYOUT_PLACES[i].name << " " << p.bitmap << " " << p.x << " " << p.y << " " << p.width << " "
            << p.height << "\n";
    }
    if (!out) fail("cannot write " + path);
}

// The texts that must stay as they are although a check names them, one a line with its reason:
// <gauge> <item> small|overlap|upright|contrast|tick "<text>" <reason>; an item or text `*` stands
// for every one (a gauge whose artwork is being mended, not yet judged by that check).
struct Exception {
    std::string gauge, item, check, text;
};

std::vector<Exception> read_exceptions(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail("cannot read the list of texts the checks let through, " + path);
    std::vector<Exception> list;
    std::string line;
    for (int number_of_line = 1; std::getline(in, line); ++number_of_line) {
        std::vector<std::string> words;
        try {
            words = host::split_words(line);
        } catch (const std::exception& e) {
            fail(path + ":" + std::to_string(number_of_line) + ": " + e.what());
        }
        if (words.empty()) continue;
        if (words.size() < 5)
            fail(path + ":" + std::to_string(number_of_line) + ": a line is <gauge> <item> <check> \"<text>\" <reason>");
        if (words[2] != "small" && words[2] != "overlap" && words[2] != "upright" && words[2] != "contrast" &&
            words[2] != "tick")
            fail(path + ":" + std::to_string(number_of_line) + ": no check named " + words[2]);
        list.push_back({words[0], words[1], words[2], words[3]});
    }
    return list;
}

// The list lives in the source tree's tests/, two folders above this file.
std::string default_exceptions() {
    std::string source = __FILE__;
    const std::string here = "host/art/artgen.cpp";
    if (source.size() >= here.size() && source.compare(source.size() - here.size(), here.size(), here) == 0)
        source.resize(source.size() - here.size());
    else
        source = "./";
    return source + "tests/artwork-exceptions.txt";
}

bool matches(const Exception& e, const TextFault& f) {
    return (e.item == "*" || e.item == f.item) && e.check == f.check && (e.text == "*" || e.text == f.text);
}

bool excepted(const std::vector<Exception>& list, const std::string& gauge, const TextFault& f) {
    for (const Exception& e : list)
        if (e.gauge == gauge && matches(e, f)) return true;
    return false;
}

// An entry of the list is needed while a text of its gauge still fails its check.
bool needed(const Exception& e, const std::vector<TextFault>& faults) {
    for (const TextFault& f : faults)
        if (matches(e, f)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string exceptions = default_exceptions();
    if (argc > 2 && std::strcmp(argv[1], "--exceptions") == 0) {
        exceptions = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: artgen [--exceptions <list>] <gauge> <description.art> <output directory> [<places file>]\n");
        return 2;
    }
    std::string gauge = argv[1], description = argv[2], out = argv[3];
    try {
        const std::vector<Exception> list = read_exceptions(exceptions);
        if (argc == 5) write_places(argv[4]);
        std::vector<Item> items = parse(description);
        std::set<int> ids;
        std::string rc;
        for (const Item& item : items) {
            int count;
            try {
                count = picture_count(item);
                for (int i = 0; i < count; ++i) {
                    int id = item.place.bitmap + i;
                    if (!ids.insert(id).second) fail("bitmap " + std::to_string(id) + " is drawn twice");
                    std::string file = out + "/" + std::to_string(id) + ".bmp";
                    art::last_marks.bare = render(item, i, true);
                    if (!host::write_bmp(file, render(item, i))) fail("cannot write " + file);
                    if (!art::write_marks(out, id)) fail("cannot write " + art::marks_path(out, id));
                    rc += std::to_string(id) + " BITMAP \"" + file + "\"\n";
                }
            } catch (const ArtError& e) {
                fail(description + ":" + std::to_string(item.line) + ": " + item.name + ": " + e.message);
            }
        }
        check_figures_stand_on_ticks(items);
        int faults = 0;
        for (const Exception& e : list) {
            if (e.gauge != gauge || needed(e, text_faults)) continue;
            std::fprintf(stderr, "artgen: %s: the list lets through %s %s \"%s\", which no text of %s needs now: "
                         "take its line out\n", exceptions.c_str(), e.item.c_str(), e.check.c_str(), e.text.c_str(),
                         gauge.c_str());
            ++faults;
        }
        for (const TextFault& f : text_faults) {
            if (excepted(list, gauge, f)) continue;
            std::fprintf(stderr, "artgen: %s:%d: %s: %s (check %s)\n", description.c_str(), f.line, f.item.c_str(),
                         f.message.c_str(), f.check.c_str());
            ++faults;
        }
        if (faults) {
            std::fprintf(stderr,
                         "artgen: %s: %d text(s) a pilot cannot read as drawn; one that must stay so is listed in %s "
                         "as: %s <item> <check> \"<text>\" <reason>\n",
                         gauge.c_str(), faults, exceptions.c_str(), gauge.c_str());
            return 1;
        }
        std::ofstream script(out + "/" + gauge + ".rc");
        script << rc;
        if (!script) fail("cannot write " + out + "/" + gauge + ".rc");
    } catch (const ArtError& e) {
        std::fprintf(stderr, "artgen: %s\n", e.message.c_str());
        return 1;
    }
    return 0;
}
