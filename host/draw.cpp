#include "draw.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kept_readings.h"
#include "stopping.h"
#include "words.h"

namespace host {
namespace {

constexpr double NIGHT = 0.28;  // how much light an element without the bright flag keeps by night

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Any error of cairo fails the drawing: a picture that it could not make whole is never passed on.
void check(cairo_status_t status, const std::string& what) {
    if (status != CAIRO_STATUS_SUCCESS) throw DrawError(what + " failed (" + cairo_status_to_string(status) + ")");
}

// A bitmap as a cairo surface: black is transparent, as in the simulator's bitmaps.
Surface to_surface(const Bitmap& b, double light) {
    Surface owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height));
    cairo_surface_t* s = owned.get();
    check(cairo_surface_status(s), "a surface of " + std::to_string(b.width) + " x " + std::to_string(b.height));
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            uint32_t p = b.at(x, y);
            uint32_t out = 0;
            if (p != 0) {
                auto scale = [&](int shift) { return static_cast<uint32_t>(((p >> shift) & 0xFF) * light) << shift; };
                out = 0xFF000000u | scale(16) | scale(8) | scale(0);
            }
            std::memcpy(data + y * stride + 4 * x, &out, 4);
        }
    cairo_surface_mark_dirty(s);
    return owned;
}

struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Ink may reach this far past a text's box (antialiasing) before the text counts as cut off.
constexpr double OVERHANG = 0.5;

// The fonts standing in for the simulator's.
struct TextFont {
    const char* face;
    bool seven_segment;
};

TextFont text_font(const gauge::Element& e) {
    if (e.font && std::strcmp(e.font, "Courier New") == 0) return {"Liberation Mono", false};
    if (e.font && std::strcmp(e.font, "Quartz") == 0) return {"DSEG7 Classic", true};
    return {"Liberation Sans", false};
}

// A gauge's text as characters: each byte that does not begin or continue a well-formed UTF-8
// sequence (overlong forms, surrogates and values past U+10FFFF included) becomes U+FFFD.
struct Utf8 {
    std::vector<char32_t> characters;
    long first_invalid = -1;  // the offset of the first byte that is not UTF-8
};

constexpr char32_t REPLACEMENT = 0xFFFD;

Utf8 decode_utf8(const char* text, size_t length) {
    Utf8 out;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (size_t i = 0; i < length;) {
        unsigned char b = byte(i);
        int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = more == 0 ? b : more == 1 ? (b & 0x1F) : more == 2 ? (b & 0x0F) : (b & 0x07);
        bool valid = more >= 0 && i + more < length;
        for (int k = 1; valid && k <= more; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        static const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (valid) valid = c >= smallest[more] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            if (out.first_invalid < 0) out.first_invalid = static_cast<long>(i);
            out.characters.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.characters.push_back(c);
        i += more + 1;
    }
    return out;
}

std::string utf8_of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::string hex_byte(char c) {
    static const char digits[] = "0123456789ABCDEF";
    unsigned char b = static_cast<unsigned char>(c);
    return std::string("0x") + digits[b >> 4] + digits[b & 0xF];
}

// A text for a fault's message: printable ASCII as it is, every other byte (and a backslash or a
// double quote, so that the text in quotes ends at the next) as \xNN.
std::string printable(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') out += c;
        else out += "\\x" + hex_byte(c).substr(2);
    }
    return out;
}

std::string pixels(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

// A record's number as a message gives it: "1e+308", "nan", "inf", "0.25".
std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// The name of the element's place in the layout header (several elements may share one place,
// as the messages of one text line do), or its number in the chain.
std::string element_name(const LoadedModule& m, size_t index) {
    const gauge::Element& e = *m.elements[index];
    for (const NamedPlace& p : m.places)
        if (is_at(e, p.place)) return p.name;
    return "element " + std::to_string(index + 1);
}

// An ink rectangle, empty until something with ink is added.
struct Ink {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x2 <= x1 || y2 <= y1; }
    void add(double left, double top, double width, double height) {
        if (width <= 0 || height <= 0) return;
        if (empty()) {
            *this = {left, top, left + width, top + height};
            return;
        }
        x1 = std::fmin(x1, left);
        y1 = std::fmin(y1, top);
        x2 = std::fmax(x2, left + width);
        y2 = std::fmax(y2, top + height);
    }
};

// The seven-segment font has no "=" and no "+", and its "a" is a capital one, so that NaN would
// read "nAn". These characters are put together from the font's own glyphs: "=" its dark digit
// ("!", no segment lit: the place reads dark, as an unlit digit of the window), "+" the middle
// segment and the same turned upright, a small "a" the segments of "2" and of "o".
struct Composed {
    char32_t character;
    const char* parts;   // drawn at the character's place
    const char* turned;  // drawn turned a quarter about their own ink centre
};
const Composed SEVEN_SEGMENT_COMPOSED[] = {
    {U'=', "!", ""},
    {U'+', "-", "-"},
    {U'a', "2o", ""},
};

// A string's characters as the simulator draws them, with the prefix of Windows' text drawing: an
// "&" is not drawn and underlines the character after it, "&&" is one "&" ("L && R GEN OFF" reads
// "L & R GEN OFF"), and an "&" that ends the text is drawn as it stands.
struct DrawnCharacter {
    char32_t character;
    bool underlined;
};

std::vector<DrawnCharacter> as_drawn(const std::vector<char32_t>& text) {
    std::vector<DrawnCharacter> drawn;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'&' && i + 1 < text.size()) {
            ++i;
            drawn.push_back({text[i], text[i] != U'&'});
        } else {
            drawn.push_back({text[i], false});
        }
    }
    return drawn;
}

// The family of the font a text was drawn in. Asked for a family the machine lacks, fontconfig
// gives the nearest it has, which would draw the text in another font without a word; what cannot
// be told (a font that is no FreeType one) is taken as the one asked for.
std::string family_of(cairo_scaled_font_t* font, const char* asked) {
    if (cairo_scaled_font_get_type(font) != CAIRO_FONT_TYPE_FT) return asked;
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    std::string family = face && face->family_name ? face->family_name : "";
    cairo_ft_scaled_font_unlock_face(font);
    return family;
}

// One line of text laid out in a font from the origin of its baseline: its glyphs, its advance,
// its ink, and the characters the font has no glyph for.
class TextLine {
public:
    TextLine(cairo_scaled_font_t* font, bool seven_segment) : font_(font), seven_segment_(seven_segment) {}

    // A character, underlined as the mark of an "&" before it.
    void add(char32_t c, bool underlined = false) {
        const double pen = advance_;
        add_character(c);
        if (underlined) underline(pen, advance_);
    }

    double advance() const { return advance_; }
    // The ink of everything drawn, and of the glyphs alone, by which the line is centred whether or
    // not a character is underlined.
    const Ink& ink() const { return ink_; }
    const Ink& glyph_ink() const { return glyph_ink_; }
    const std::string& missing() const { return missing_; }

    void show(cairo_t* cr, double x, double y) const {
        cairo_translate(cr, x, y);
        cairo_show_glyphs(cr, glyphs_.data(), static_cast<int>(glyphs_.size()));
        for (const Turned& t : turned_) {
            cairo_save(cr);
            cairo_translate(cr, t.cx, t.cy);
            cairo_rotate(cr, M_PI / 2);
            cairo_translate(cr, -t.cx, -t.cy);
            cairo_show_glyphs(cr, &t.glyph, 1);
            cairo_restore(cr);
        }
        for (const Ink& u : underlines_) cairo_rectangle(cr, u.x1, u.y1, u.x2 - u.x1, u.y2 - u.y1);
        cairo_fill(cr);
    }

private:
    void add_character(char32_t c) {
        if (seven_segment_) {
            if (c == U'.') return add_point();
            for (const Composed& composed : SEVEN_SEGMENT_COMPOSED)
                if (composed.character == c) return add_composed(composed);
        }
        if (c == REPLACEMENT && !has_glyph(REPLACEMENT)) c = U'?';
        cairo_glyph_t g;
        if (!glyph(c, g)) note_missing(c);  // the font's own "no glyph" picture is drawn
        advance_ += place(g, glyphs_, false);
    }

    // A line under the character's advance, in the font's descent below the baseline.
    void underline(double from, double to) {
        cairo_font_extents_t font;
        cairo_scaled_font_extents(font_, &font);
        const double thickness = std::fmax(1.0, font.height / 18), top = font.descent / 3;
        Ink u;
        u.add(from, top, to - from, thickness);
        if (u.empty()) return;
        underlines_.push_back(u);
        ink_.add(u.x1, u.y1, u.x2 - u.x1, u.y2 - u.y1);
    }

    struct Turned {
        cairo_glyph_t glyph;
        double cx, cy;
    };

    bool glyph(char32_t c, cairo_glyph_t& out) const {
        std::string utf8 = utf8_of(c);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_status_t status = cairo_scaled_font_text_to_glyphs(font_, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                                 &glyphs, &count, nullptr, nullptr, nullptr);
        bool found = status == CAIRO_STATUS_SUCCESS && count == 1 && glyphs[0].index != 0;
        out = {status == CAIRO_STATUS_SUCCESS && count == 1 ? glyphs[0].index : 0, 0, 0};
        cairo_glyph_free(glyphs);
        return found;
    }
    bool has_glyph(char32_t c) const {
        cairo_glyph_t g;
        return glyph(c, g);
    }

    void note_missing(char32_t c) {
        std::string quoted = "\"" + printable(utf8_of(c)) + "\"";
        if (missing_.find(quoted) != std::string::npos) return;
        missing_ += (missing_.empty() ? "" : ", ") + quoted;
    }

    // Puts a glyph at the pen, upright or turned; returns its advance.
    double place(cairo_glyph_t g, std::vector<cairo_glyph_t>& into, bool turn) {
        g.x = advance_;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font_, &g, 1, &e);
        if (turn) {
            double cx = g.x + e.x_bearing + e.width / 2, cy = e.y_bearing + e.height / 2;
            turned_.push_back({g, cx, cy});
            ink_.add(cx - e.height / 2, cy - e.width / 2, e.height, e.width);
            glyph_ink_.add(cx - e.height / 2, cy - e.width / 2, e.height, e.width);
        } else {
            into.push_back(g);
            ink_.add(g.x + e.x_bearing, e.y_bearing, e.width, e.height);
            glyph_ink_.add(g.x + e.x_bearing, e.y_bearing, e.width, e.height);
        }
        return e.x_advance;
    }

    void add_composed(const Composed& composed) {
        double advance = 0;
        for (int turn = 0; turn < 2; ++turn)
            for (const char* part = turn ? composed.turned : composed.parts; *part; ++part) {
                cairo_glyph_t g;
                if (!glyph(static_cast<unsigned char>(*part), g)) note_missing(composed.character);
                advance = std::fmax(advance, place(g, glyphs_, turn == 1));
            }
        advance_ += advance;
    }

    // The font's point has no advance: it lies in the narrow gap between two digits, where at a
    // window's size it runs into their segments and is not seen. It gets a place of its own here,
    // half its width clear on either side.
    void add_point() {
        cairo_glyph_t g;
        if (!glyph(U'.', g)) note_missing(U'.');
        g.x = 0;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font_, &g, 1, &e);
        const double margin = e.width / 2;
        const double pen = advance_;
        advance_ += margin - e.x_bearing;
        place(g, glyphs_, false);
        advance_ = pen + e.width + 2 * margin;
    }

    cairo_scaled_font_t* font_;
    bool seven_segment_;
    std::vector<cairo_glyph_t> glyphs_;
    std::vector<Turned> turned_;
    std::vector<Ink> underlines_;
    double advance_ = 0;
    Ink ink_, glyph_ink_;
    std::string missing_;
};

std::string bitmap_path(const std::string& directory, int id) { return directory + "/" + std::to_string(id) + ".bmp"; }

const Bitmap& module_bitmap(const LoadedModule& m, const std::string& directory, int id) {
    auto it = m.bitmaps.find(id);
    if (it != m.bitmaps.end()) return it->second;
    Bitmap b;
    std::string path = bitmap_path(directory, id);
    std::string fault = bitmap_fault(path, b);
    if (!fault.empty()) throw DrawError(quoted_part(m.name) + ": " + bitmap_message("bitmap " + std::to_string(id), path, fault));
    return m.bitmaps[id] = std::move(b);
}

Bitmap from_surface(cairo_surface_t* s) {
    cairo_surface_flush(s);
    Bitmap b;
    b.width = cairo_image_surface_get_width(s);
    b.height = cairo_image_surface_get_height(s);
    b.pixels.resize(static_cast<size_t>(b.width) * b.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            uint32_t p;
            std::memcpy(&p, data + y * stride + 4 * x, 4);
            b.pixels[static_cast<size_t>(y) * b.width + x] = p & 0xFFFFFF;
        }
    return b;
}

class Painter {
public:
    Painter(const LoadedModule& m, bool night) : module_(m), night_(night), directory_(bitmap_directory(m)) {}

    Bitmap paint() {
        // The drawing goes by the element records, which must still be what the load checked.
        const std::string change = changed_since_load(module_);
        if (!change.empty()) throw DrawError(quoted_part(module_.name) + ": " + change);
        const gauge::Element& face = *module_.elements.at(0);
        cairo_surface_t* face_picture = surface(face.resource_id, true);
        width_ = cairo_image_surface_get_width(face_picture);
        height_ = cairo_image_surface_get_height(face_picture);
        Surface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
        Context context(cairo_create(target.get()));
        cr_ = context.get();
        check(cairo_status(cr_), quoted_part(module_.name) + ": the drawing");
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_paint(cr_);
        for (size_t i = 0; i < module_.elements.size(); ++i)
            if (!(module_.elements[i]->image_flags & gauge::IMAGE_HIDDEN)) element(*module_.elements[i], i);
        // A context in error has drawn nothing since: the picture is not whole.
        check(cairo_status(cr_), quoted_part(module_.name) + ": the drawing");
        return from_surface(target.get());
    }

private:
    cairo_surface_t* surface(int id, bool bright) {
        double light = (night_ && !bright) ? NIGHT : 1.0;
        auto key = std::make_pair(id, light);
        auto it = surfaces_.find(key);
        if (it == surfaces_.end()) it = surfaces_.emplace(key, picture(id, light)).first;
        return it->second.get();
    }

    // While file readings are kept, a bitmap's surface at each light is made once for the process.
    std::shared_ptr<cairo_surface_t> picture(int id, double light) {
        static KeptReadings<std::shared_ptr<cairo_surface_t>> kept_pictures;
        const std::string path = bitmap_path(directory_, id);
        return kept_pictures.through(path, path + (light == 1.0 ? "" : " by night"), [&] {
            return std::shared_ptr<cairo_surface_t>(to_surface(module_bitmap(module_, directory_, id), light));
        });
    }

    // A picture wholly off the face is not handed to cairo, whose pixel arithmetic fails for one far
    // off (a whole drawing lost to "out of memory"); it would show none of itself anyway. One farther
    // than REACH off (a huge finite value placing it) is said so.
    static constexpr double REACH = 4.0 * MAX_PICTURE_SIDE;

    void blit(int id, bool bright, double x, double y) {
        cairo_surface_t* picture = surface(id, bright);
        const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        double corners[4][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (auto& corner : corners) {
            cairo_user_to_device(cr_, &corner[0], &corner[1]);
            if (!finite(corner[0]) || !finite(corner[1]))
                return warn("its picture's corner lies at no finite pixel (" + number(corner[0]) + ", " + number(corner[1]) +
                            "): not drawn");
            left = std::fmin(left, corner[0]), right = std::fmax(right, corner[0]);
            top = std::fmin(top, corner[1]), bottom = std::fmax(bottom, corner[1]);
        }
        if (!(right > 0 && left < width_ && bottom > 0 && top < height_)) {
            if (!(std::fmax(std::fabs(left), std::fabs(right)) <= REACH && std::fmax(std::fabs(top), std::fabs(bottom)) <= REACH))
                warn("its picture lies more than " + std::to_string(static_cast<int>(REACH)) +
                     " pixels off the face, out of sight: not drawn");
            return;
        }
        cairo_set_source_surface(cr_, picture, x, y);
        cairo_paint(cr_);
    }

    // The element's box as far as it lies on the face: cairo is never given a box past its reach.
    void clip_to_box(const gauge::Element& e) {
        const double left = std::fmax(e.position.x, 0), top = std::fmax(e.position.y, 0);
        const double right = std::fmin(static_cast<double>(e.position.x) + e.box_width, width_);
        const double bottom = std::fmin(static_cast<double>(e.position.y) + e.box_height, height_);
        cairo_rectangle(cr_, left, top, std::fmax(right - left, 0), std::fmax(bottom - top, 0));
        cairo_clip(cr_);
    }

    // Something the drawing could not show as the element's records ask, said once for each element.
    void warn(const std::string& what) {
        std::string message = quoted_part(module_.name) + " " + quoted_part(element_name(module_, current_)) + ": " + what;
        auto& warnings = module_.drawing_warnings;
        if (std::find(warnings.begin(), warnings.end(), message) != warnings.end()) return;
        warnings.push_back(message);
        std::fprintf(stderr, "panelhost: warning: %s\n", without_unseen(message).c_str());
    }

    // A value that is not finite is never turned into a pixel position: the element is not drawn.
    static bool finite(double v) { return std::isfinite(v); }
    static double within(double v, double minimum, double maximum) {
        return minimum < maximum ? std::fmin(std::fmax(v, minimum), maximum) : v;
    }

    // A value times its scale as a pixel offset, or false, said once, when that is no finite number:
    // a scale that is not one, or a value past what the scale can place.
    bool offset(const char* axis, double value, double scale, double& pixels) {
        pixels = value * scale;
        if (finite(pixels)) return true;
        warn(std::string("its ") + axis + (finite(scale) ? " value " + number(value) + " times its scale " + number(scale) +
                                                               " is past any pixel"
                                                         : " scale is " + number(scale) + ", no number of pixels") +
             ": not drawn");
        return false;
    }

    void element(const gauge::Element& e, size_t index) {
        current_ = index;
        bool bright = (e.image_flags & gauge::IMAGE_BRIGHT) != 0;
        double v0 = e.sources[0].value, v1 = e.sources[1].value, v2 = e.sources[2].value;
        double dx = 0, dy = 0, angle = 0;
        cairo_save(cr_);
        switch (e.kind) {
            case gauge::ElementKind::StaticImage: blit(e.resource_id, bright, e.position.x, e.position.y); break;
            case gauge::ElementKind::Icon:
                // An index outside the pictures, or past the bitmap ids, draws nothing.
                if (v0 >= 0 && v0 < e.picture_count && e.resource_id + static_cast<int64_t>(v0) <= MAX_BITMAP_ID)
                    blit(e.resource_id + static_cast<int>(v0), bright, e.position.x, e.position.y);
                break;
            case gauge::ElementKind::Slider:
                if (finite(v0) && finite(v1) && offset("x", v0, e.scale_x, dx) && offset("y", v1, e.scale_y, dy))
                    blit(e.resource_id, bright, e.position.x + dx, e.position.y + dy);
                break;
            case gauge::ElementKind::MovingImage:
                if (finite(v0) && finite(v1)) {
                    v0 = within(v0, e.minimum_x, e.maximum_x);
                    v1 = within(v1, e.minimum_y, e.maximum_y);
                    if (!offset("x", v0, e.scale_x, dx) || !offset("y", v1, e.scale_y, dy)) break;
                    clip_to_box(e);
                    blit(e.resource_id, bright, e.position.x + far_end(e, bright, true) - dx,
                         e.position.y + far_end(e, bright, false) - dy);
                }
                break;
            case gauge::ElementKind::Needle: needle(e, bright, v0); break;
            case gauge::ElementKind::Sprite:
                if (finite(v0) && finite(v1) && finite(v2) && offset("x", v0, e.scale_x, dx) &&
                    offset("y", v1, e.scale_y, dy) && offset("angle", v2, e.scale_angle, angle)) {
                    // The picture turns about the element's position and moves in the turned frame, as an
                    // attitude sphere's horizon moves along the sphere's own vertical.
                    cairo_translate(cr_, e.position.x, e.position.y);
                    cairo_rotate(cr_, angle);
                    blit(e.resource_id, bright, dx - e.rotation_offset.x, dy - e.rotation_offset.y);
                }
                break;
            case gauge::ElementKind::String: text(e, bright, index); break;
        }
        cairo_restore(cr_);
    }

    // A moving image with a negative scale moves the other way from its far end: at 0 the picture's
    // right (or bottom) end lies at its window's right (or bottom) edge, and a rising value moves the
    // picture right (down), as a card read from behind (a standby compass) moves.
    double far_end(const gauge::Element& e, bool bright, bool across) {
        if (!((across ? e.scale_x : e.scale_y) < 0)) return 0;
        cairo_surface_t* picture = surface(e.resource_id, bright);
        return across ? e.box_width - cairo_image_surface_get_width(picture)
                      : e.box_height - cairo_image_surface_get_height(picture);
    }

    // From each calibration entry to the next the needle turns clockwise by the angle between their
    // points; between entries it is interpolated, beyond the ends extrapolated from the end segments.
    // A value or a table that gives no finite angle (a value far past a narrow scale, an entry of no
    // finite value, two entries of one value) leaves the needle out, said so.
    void needle(const gauge::Element& e, bool bright, double value) {
        if (!finite(value) || !e.calibration || e.calibration_count < 2) return;
        const double cx = e.position.x, cy = e.position.y;
        auto angle_of = [&](int i) { return std::atan2(e.calibration[i].y - cy, e.calibration[i].x - cx); };
        int n = e.calibration_count;
        bool rising = e.calibration[n - 1].value > e.calibration[0].value;
        int segment = 0;
        while (segment < n - 2 && (rising ? value > e.calibration[segment + 1].value : value < e.calibration[segment + 1].value))
            ++segment;
        double angle = angle_of(0);
        for (int i = 0; i < segment; ++i) angle += clockwise(angle_of(i), angle_of(i + 1));
        const gauge::NeedleCalibration& a = e.calibration[segment];
        const gauge::NeedleCalibration& b = e.calibration[segment + 1];
        double t = (value - a.value) / (b.value - a.value);
        angle += t * clockwise(angle_of(segment), angle_of(segment + 1));
        if (!finite(angle))
            return warn("its value " + number(value) + " gives no finite angle on its calibration (entries " +
                        std::to_string(segment + 1) + " and " + std::to_string(segment + 2) + " at " + number(a.value) +
                        " and " + number(b.value) + "): not drawn");
        cairo_translate(cr_, cx, cy);
        cairo_rotate(cr_, angle);
        // Negated as doubles: the records may have changed since the load's checks, and -INT_MIN is no int.
        blit(e.resource_id, bright, -static_cast<double>(e.rotation_offset.x), -static_cast<double>(e.rotation_offset.y));
    }

    static double clockwise(double from, double to) {
        double d = std::fmod(to - from, 2 * M_PI);
        if (d <= 0) d += 2 * M_PI;
        return d;
    }

    void text(const gauge::Element& e, bool bright, size_t index) {
        double light = (night_ && !bright) ? NIGHT : 1.0;
        auto rgb = [&](uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0 * light; };
        if (e.box_height < 1 || e.box_height > MAX_PICTURE_SIDE)
            return warn("a text box " + std::to_string(e.box_height) + " pixels high, no font size (1 to " +
                        std::to_string(MAX_PICTURE_SIDE) + "): not drawn");
        clip_to_box(e);
        if (e.has_background) {
            cairo_set_source_rgb(cr_, rgb(e.background_colour, 0), rgb(e.background_colour, 8), rgb(e.background_colour, 16));
            cairo_paint(cr_);
        }
        if (!e.text || !e.text[0]) return;
        const TextFont font = text_font(e);
        cairo_select_font_face(cr_, font.face, CAIRO_FONT_SLANT_NORMAL,
                               e.font_weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, e.box_height * 0.8);
        TextLine line(cairo_get_scaled_font(cr_), font.seven_segment);
        const std::string shown(e.text, strnlen(e.text, e.text_capacity > 0 ? e.text_capacity : 0));
        const Utf8 utf8 = decode_utf8(shown.data(), shown.size());
        for (const DrawnCharacter& c : as_drawn(utf8.characters)) line.add(c.character, c.underlined);
        // Centred on its advance across the box and on its glyphs' ink up and down.
        const double x = e.position.x + (e.box_width - line.advance()) / 2;
        const double y = e.position.y + e.box_height / 2.0 - (line.glyph_ink().y1 + line.glyph_ink().y2) / 2;
        cairo_set_source_rgb(cr_, rgb(e.text_colour, 0), rgb(e.text_colour, 8), rgb(e.text_colour, 16));
        line.show(cr_, x, y);
        const std::string drawn_in = family_of(cairo_get_scaled_font(cr_), font.face);
        if (strcasecmp(drawn_in.c_str(), font.face) != 0)
            return fault(index, shown, std::string("no font \"") + font.face + "\" on this machine: drawn in \"" + drawn_in +
                                           "\" instead");
        check_text(e, index, shown, font.face, utf8, line, x, y);
    }

    // What a string shows is checked as it is drawn (one "&" for "&&"): every character in its font,
    // its ink inside its box, its bytes UTF-8.
    void check_text(const gauge::Element& e, size_t index, const std::string& shown, const char* face, const Utf8& utf8,
                    const TextLine& line, double x, double y) {
        if (utf8.first_invalid >= 0)
            fault(index, shown, "not UTF-8 (byte " + hex_byte(shown[utf8.first_invalid]) + " at " +
                                    std::to_string(utf8.first_invalid) + "), drawn as a replacement character");
        if (!line.missing().empty()) fault(index, shown, std::string("no glyph in ") + face + " for " + line.missing());
        const Ink& ink = line.ink();
        if (ink.empty()) return;
        // The part of the box that the face holds: what lies outside the face is not drawn either.
        const int left = std::max(0, e.position.x), right = static_cast<int>(std::min<int64_t>(width_, int64_t{e.position.x} + e.box_width));
        const int top = std::max(0, e.position.y), bottom = static_cast<int>(std::min<int64_t>(height_, int64_t{e.position.y} + e.box_height));
        auto span = [](double from, double to, int box_from, int box_to) {
            return "ink from " + pixels(from) + " to " + pixels(to) + ", the box (within the face) from " +
                   std::to_string(box_from) + " to " + std::to_string(box_to);
        };
        if (x + ink.x1 < left - OVERHANG || x + ink.x2 > right + OVERHANG)
            fault(index, shown, "wider than its box: x " + span(x + ink.x1, x + ink.x2, left, right));
        if (y + ink.y1 < top - OVERHANG || y + ink.y2 > bottom + OVERHANG)
            fault(index, shown, "taller than its box: y " + span(y + ink.y1, y + ink.y2, top, bottom));
    }

    void fault(size_t index, const std::string& text, const std::string& what) {
        DrawingFault f{element_name(module_, index), printable(text), what};
        auto& faults = module_.drawing_faults;
        if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(std::move(f));
    }

    const LoadedModule& module_;
    bool night_;
    std::string directory_;
    cairo_t* cr_ = nullptr;
    int width_ = 0, height_ = 0;  // the face's
    size_t current_ = 0;          // the element being drawn
    std::map<std::pair<int, double>, std::shared_ptr<cairo_surface_t>> surfaces_;
};

}  // namespace

// Beside the module, named after it as its places file is, whatever the module file's extension.
std::string bitmap_directory(const LoadedModule& m) { return folder_of(m.path) + module_name(m.path) + ".bitmaps"; }

Bitmap render_gauge(const LoadedModule& m, bool night) { return Painter(m, night).paint(); }

const Bitmap& face_bitmap(const LoadedModule& m) {
    return module_bitmap(m, bitmap_directory(m), m.elements.at(0)->resource_id);
}

Bitmap render_panel_window(Host& host, const PanelWindow& window, bool night) {
    std::vector<std::pair<const PanelGauge*, Surface>> pictures;
    for (const PanelGauge& g : window.gauges) {
        Bitmap picture = render_gauge(host.module(g.module), night);
        pictures.emplace_back(&g, to_surface(picture, 1.0));
    }
    Surface target_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window.width, window.height));
    cairo_surface_t* target = target_surface.get();
    check(cairo_surface_status(target), "window " + quoted_part(window.name) + ": a picture of " + std::to_string(window.width) + " x " +
                                            std::to_string(window.height) + " pixels");
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The window's own picture lies under its gauges; by night it darkens like an unlit face.
    if (window.background.width) {
        Surface background = to_surface(window.background, night ? NIGHT : 1.0);
        cairo_set_source_surface(cr, background.get(), 0, 0);
        cairo_paint(cr);
    }
    for (const auto& [g, surface] : pictures) {
        double width = cairo_image_surface_get_width(surface.get());
        double height = cairo_image_surface_get_height(surface.get());
        cairo_save(cr);
        cairo_translate(cr, g->x, g->y);
        if (g->width && g->height) cairo_scale(cr, g->width / width, g->height / height);
        cairo_set_source_surface(cr, surface.get(), 0, 0);
        // A gauge enlarged in its window keeps its figures crisp with a cubic filter; the bilinear one
        // (GOOD) left them soft.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    check(status, "window " + quoted_part(window.name) + ": the drawing");
    return from_surface(target);
}

namespace {

// Where the PNG encoder's bytes go, and the system's reason when a write of them failed (cairo's
// own says only "error while writing", and says so too when the encoder itself failed).
struct PngFile {
    FILE* file;
    int write_error = 0;
};

cairo_status_t write_bytes(void* closure, const unsigned char* data, unsigned int length) {
    PngFile& out = *static_cast<PngFile*>(closure);
    errno = 0;
    if (std::fwrite(data, 1, length, out.file) == length) return CAIRO_STATUS_SUCCESS;
    out.write_error = errno ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
}

// Why a picture may not be written at `path`, "" when it may: only over a regular file, or where
// there is none (a FIFO there would block the writer, a device take the picture for ever).
std::string picture_place_fault(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "a folder of that name is there";
    if (!S_ISREG(st.st_mode)) return "no regular file (a FIFO or a device) is there";
    return "";
}

// A new file in the picture's folder, where the picture is written whole before it takes the name:
// a picture of the name is never seen cut short (a full disk) or mixed with another run's. Its name
// is short, so that every picture name the system takes (255 bytes) leaves room for it.
int open_beside(const std::string& path, std::string& temporary) {
    temporary = folder_of(path) + ".picture-XXXXXX";
    int fd = create_picture_temporary(temporary, path);
    if (fd == -1) return -1;
    mode_t mask = umask(0);  // a picture's mode as any new file's, not mkstemp's owner-only one
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return fd;
}

// The picture's pixels as a surface for the PNG encoder.
// A picture without pixels is none (libpng refuses it, in cairo's words "error while writing").
Surface png_surface(const Bitmap& picture) {
    const std::string size = "a picture of " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels";
    if (picture.width < 1 || picture.height < 1) throw DrawError(size + ": no picture at all");
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height));
    const cairo_status_t status = cairo_surface_status(s.get());
    if (status != CAIRO_STATUS_SUCCESS) throw DrawError(size + ": " + cairo_status_to_string(status));
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(data + y * stride, &picture.pixels[static_cast<size_t>(y) * picture.width], 4 * picture.width);
    cairo_surface_mark_dirty(s.get());
    return s;
}

}  // namespace

void write_png(const Bitmap& picture, const std::string& path) {
    auto fail = [&](const std::string& why) { throw DrawError("cannot write " + quoted_path(path) + ": " + why); };
    std::string fault = picture_place_fault(path);
    if (!fault.empty()) fail(fault);
    Surface s;
    try {
        s = png_surface(picture);
    } catch (const DrawError& e) {
        fail(e.what());
    }
    std::string temporary;
    int fd = open_beside(path, temporary);
    if (fd == -1) fail(std::strerror(errno));
    auto discard = [&](const std::string& why) {
        std::remove(temporary.c_str());  // the picture of the name, if any, is kept whole
        picture_temporary_done();
        fail(why);
    };
    PngFile out{fdopen(fd, "wb")};
    if (!out.file) {
        int error = errno;
        close(fd);
        discard(std::strerror(error));
    }
    cairo_status_t status = cairo_surface_write_to_png_stream(s.get(), write_bytes, &out);
    s.reset();
    if (std::fclose(out.file) != 0 && !out.write_error && status == CAIRO_STATUS_SUCCESS)
        out.write_error = errno;  // what was still buffered is written here
    if (out.write_error) discard(std::strerror(out.write_error));
    if (status != CAIRO_STATUS_SUCCESS)
        // libpng fails so for want of memory, which cairo reports as a write error.
        discard(status == CAIRO_STATUS_WRITE_ERROR ? std::string("the PNG encoder ran out of memory (no write failed)")
                                                   : std::string("the PNG encoder failed: ") + cairo_status_to_string(status));
    if (std::rename(temporary.c_str(), path.c_str()) != 0) discard(std::strerror(errno));
    picture_temporary_done();
}

}  // namespace host

// GCC says that AddressSanitizer is on with __SANITIZE_ADDRESS__, clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define HOST_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOST_ADDRESS_SANITIZED 1
#endif
#endif

#if defined(HOST_ADDRESS_SANITIZED)
// Fontconfig, FreeType and cairo keep their caches for the life of the process; LeakSanitizer is
// told so here, so that the host and the tests need no options of their own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\nleak:libcairo\nleak:libpixman\nleak:libglib\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
