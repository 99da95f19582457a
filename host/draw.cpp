#include "draw.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace host {
namespace {

constexpr double NIGHT = 0.28;  // how much light an element without the bright flag keeps by night

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A bitmap as a cairo surface: black is transparent, as in the simulator's bitmaps.
Surface to_surface(const Bitmap& b, double light) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height);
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
    return Surface(s);
}

const Bitmap& module_bitmap(const LoadedModule& m, const std::string& directory, int id) {
    auto it = m.bitmaps.find(id);
    if (it != m.bitmaps.end()) return it->second;
    Bitmap b;
    std::string path = directory + "/" + std::to_string(id) + ".bmp";
    if (!read_bmp(path, b)) {
        struct stat st;
        bool there = stat(path.c_str(), &st) == 0;
        throw DrawError(m.name + ": " + (there ? "bitmap " + std::to_string(id) + " is no 24-bit uncompressed BMP" : "no bitmap " + std::to_string(id)) +
                        " (" + path + ")");
    }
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
        const gauge::Element& face = *module_.elements.at(0);
        const Bitmap& face_bitmap = bitmap(face.resource_id);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, face_bitmap.width, face_bitmap.height);
        cr_ = cairo_create(target);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_paint(cr_);
        for (const gauge::Element* e : module_.elements)
            if (!(e->image_flags & gauge::IMAGE_HIDDEN)) element(*e);
        cairo_destroy(cr_);
        Bitmap out = from_surface(target);
        cairo_surface_destroy(target);
        return out;
    }

private:
    const Bitmap& bitmap(int id) { return module_bitmap(module_, directory_, id); }

    cairo_surface_t* surface(int id, bool bright) {
        double light = (night_ && !bright) ? NIGHT : 1.0;
        auto key = std::make_pair(id, light);
        auto it = surfaces_.find(key);
        if (it == surfaces_.end()) it = surfaces_.emplace(key, to_surface(bitmap(id), light)).first;
        return it->second.get();
    }

    void blit(int id, bool bright, double x, double y) {
        cairo_set_source_surface(cr_, surface(id, bright), x, y);
        cairo_paint(cr_);
    }

    // A value that is not finite is never turned into a pixel position: the element is not drawn.
    static bool finite(double v) { return std::isfinite(v); }
    static double within(double v, double minimum, double maximum) {
        return minimum < maximum ? std::fmin(std::fmax(v, minimum), maximum) : v;
    }

    void element(const gauge::Element& e) {
        bool bright = (e.image_flags & gauge::IMAGE_BRIGHT) != 0;
        double v0 = e.sources[0].value, v1 = e.sources[1].value, v2 = e.sources[2].value;
        cairo_save(cr_);
        switch (e.kind) {
            case gauge::ElementKind::StaticImage: blit(e.resource_id, bright, e.position.x, e.position.y); break;
            case gauge::ElementKind::Icon:
                // An index outside the pictures draws nothing.
                if (v0 >= 0 && v0 < e.picture_count)
                    blit(e.resource_id + static_cast<int>(v0), bright, e.position.x, e.position.y);
                break;
            case gauge::ElementKind::Slider:
                if (finite(v0) && finite(v1))
                    blit(e.resource_id, bright, e.position.x + v0 * e.scale_x, e.position.y + v1 * e.scale_y);
                break;
            case gauge::ElementKind::MovingImage:
                if (finite(v0) && finite(v1)) {
                    v0 = within(v0, e.minimum_x, e.maximum_x);
                    v1 = within(v1, e.minimum_y, e.maximum_y);
                    cairo_rectangle(cr_, e.position.x, e.position.y, e.box_width, e.box_height);
                    cairo_clip(cr_);
                    blit(e.resource_id, bright, e.position.x - v0 * e.scale_x, e.position.y - v1 * e.scale_y);
                }
                break;
            case gauge::ElementKind::Needle: needle(e, bright, v0); break;
            case gauge::ElementKind::Sprite:
                if (finite(v0) && finite(v1) && finite(v2)) {
                    // The picture turns about the element's position and moves in the turned frame, as an
                    // attitude sphere's horizon moves along the sphere's own vertical.
                    cairo_translate(cr_, e.position.x, e.position.y);
                    cairo_rotate(cr_, v2 * e.scale_angle);
                    blit(e.resource_id, bright, v0 * e.scale_x - e.rotation_offset.x, v1 * e.scale_y - e.rotation_offset.y);
                }
                break;
            case gauge::ElementKind::String: text(e, bright); break;
        }
        cairo_restore(cr_);
    }

    // From each calibration entry to the next the needle turns clockwise by the angle between their
    // points; between entries it is interpolated, beyond the ends extrapolated from the end segments.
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
        cairo_translate(cr_, cx, cy);
        cairo_rotate(cr_, angle);
        blit(e.resource_id, bright, -e.rotation_offset.x, -e.rotation_offset.y);
    }

    static double clockwise(double from, double to) {
        double d = std::fmod(to - from, 2 * M_PI);
        if (d <= 0) d += 2 * M_PI;
        return d;
    }

    void text(const gauge::Element& e, bool bright) {
        double light = (night_ && !bright) ? NIGHT : 1.0;
        auto rgb = [&](uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0 * light; };
        cairo_rectangle(cr_, e.position.x, e.position.y, e.box_width, e.box_height);
        cairo_clip(cr_);
        if (e.has_background) {
            cairo_set_source_rgb(cr_, rgb(e.background_colour, 0), rgb(e.background_colour, 8), rgb(e.background_colour, 16));
            cairo_paint(cr_);
        }
        if (!e.text || !e.text[0]) return;
        std::string face = "Liberation Sans";
        if (e.font && std::strcmp(e.font, "Courier New") == 0) face = "Liberation Mono";
        if (e.font && std::strcmp(e.font, "Quartz") == 0) face = "DSEG7 Classic";
        cairo_select_font_face(cr_, face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               e.font_weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, e.box_height * 0.8);
        cairo_text_extents_t ext;
        cairo_text_extents(cr_, e.text, &ext);
        double x = e.position.x + (e.box_width - ext.x_advance) / 2;
        double y = e.position.y + e.box_height / 2.0 - (ext.y_bearing + ext.height / 2);
        cairo_set_source_rgb(cr_, rgb(e.text_colour, 0), rgb(e.text_colour, 8), rgb(e.text_colour, 16));
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, e.text);
    }

    const LoadedModule& module_;
    bool night_;
    std::string directory_;
    cairo_t* cr_ = nullptr;
    std::map<std::pair<int, double>, Surface> surfaces_;
};

}  // namespace

std::string bitmap_directory(const LoadedModule& m) {
    std::string base = m.path;
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".gau") == 0) base.resize(base.size() - 4);
    return base + ".bitmaps";
}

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
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window.width, window.height);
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
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    Bitmap out = from_surface(target);
    cairo_surface_destroy(target);
    return out;
}

void write_png(const Bitmap& picture, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(data + y * stride, &picture.pixels[static_cast<size_t>(y) * picture.width], 4 * picture.width);
    cairo_surface_mark_dirty(s);
    cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) throw DrawError("cannot write " + path);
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
