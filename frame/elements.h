// Builders for the element records and click-map rectangles of a gauge, so that a gauge's
// chain and click map read as tables. The frame links the chain when the module is loaded.
#pragma once

#include "records.h"

namespace gauge {

constexpr int32_t NO_BITMAP = -1;

namespace detail {
constexpr Element base(ElementKind kind, int32_t bitmap, int32_t x, int32_t y) {
    Element e{};
    e.kind = kind;
    e.resource_id = bitmap;
    e.position = {x, y};
    e.image_flags = IMAGE_FLAGS_AT_LOAD;
    return e;
}
}  // namespace detail

// Source records that name a simulator token; the others are empty (token 0).
struct Tokens {
    int32_t first = 0, second = 0, third = 0;
};

constexpr Element static_image(int32_t bitmap, int32_t x = 0, int32_t y = 0) {
    return detail::base(ElementKind::StaticImage, bitmap, x, y);
}

template <int N>
constexpr Element needle(int32_t bitmap, int32_t x, int32_t y, int32_t pivot_x, int32_t pivot_y,
                         const NeedleCalibration (&calibration)[N], ElementCallback callback, Tokens tokens = {}) {
    static_assert(N >= 2 && N <= 13, "a needle has 2 to 13 calibration entries");
    Element e = detail::base(ElementKind::Needle, bitmap, x, y);
    e.rotation_offset = {pivot_x, pivot_y};
    e.calibration = calibration;
    e.calibration_count = N;
    e.sources[0].token = tokens.first;
    e.callbacks[0] = callback;
    e.callback_count = 1;
    return e;
}

struct Font {
    const char* face;
    int32_t weight;
};
constexpr Font ARIAL(int32_t weight) { return {"Arial", weight}; }
constexpr Font QUARTZ(int32_t weight) { return {"Quartz", weight}; }
constexpr Font COURIER_NEW(int32_t weight) { return {"Courier New", weight}; }

constexpr Element string_element(int32_t x, int32_t y, int32_t width, int32_t height, Font font, uint32_t colour,
                                 ElementCallback callback, Tokens tokens = {}, int32_t bitmap = NO_BITMAP) {
    Element e = detail::base(ElementKind::String, bitmap, x, y);
    e.box_width = width;
    e.box_height = height;
    e.font = font.face;
    e.font_weight = font.weight;
    e.text_colour = colour;
    e.string_fixed_words[0] = STRING_FIXED_WORD_1;
    e.string_fixed_words[1] = STRING_FIXED_WORD_2;
    e.sources[0].token = tokens.first;
    e.callbacks[0] = callback;
    e.callback_count = 1;
    return e;
}
constexpr Element with_background(Element e, uint32_t colour) {
    e.background_colour = colour;
    e.has_background = 1;
    return e;
}

constexpr Element slider(int32_t bitmap, int32_t x, int32_t y, ElementCallback x_callback, ElementCallback y_callback,
                         double scale_x = 0.0, double scale_y = 0.0, Tokens tokens = {}) {
    Element e = detail::base(ElementKind::Slider, bitmap, x, y);
    e.scale_x = scale_x;
    e.scale_y = scale_y;
    e.sources[0].token = tokens.first;
    e.sources[1].token = tokens.second;
    e.callbacks[0] = x_callback;
    e.callbacks[1] = y_callback;
    e.callback_count = 2;
    return e;
}

constexpr Element icon(int32_t first_bitmap, int32_t x, int32_t y, int32_t pictures, ElementCallback callback,
                       Tokens tokens = {}) {
    Element e = detail::base(ElementKind::Icon, first_bitmap, x, y);
    e.picture_count = pictures;
    e.sources[0].token = tokens.first;
    e.callbacks[0] = callback;
    e.callback_count = 1;
    return e;
}

constexpr Element moving_image(int32_t bitmap, int32_t x, int32_t y, ElementCallback x_callback,
                               ElementCallback y_callback, Tokens tokens = {}) {
    Element e = detail::base(ElementKind::MovingImage, bitmap, x, y);
    e.sources[0].token = tokens.first;
    e.sources[1].token = tokens.second;
    e.callbacks[0] = x_callback;
    e.callbacks[1] = y_callback;
    e.callback_count = 2;
    return e;
}

constexpr Element sprite(int32_t bitmap, int32_t x, int32_t y, int32_t pivot_x, int32_t pivot_y,
                         ElementCallback x_callback, ElementCallback y_callback, ElementCallback angle_callback,
                         Tokens tokens = {}) {
    Element e = detail::base(ElementKind::Sprite, bitmap, x, y);
    e.rotation_offset = {pivot_x, pivot_y};
    e.scale_x = e.scale_y = e.scale_angle = 1.0;
    e.sources[0].token = tokens.first;
    e.sources[1].token = tokens.second;
    e.sources[2].token = tokens.third;
    e.callbacks[0] = x_callback;
    e.callbacks[1] = y_callback;
    e.callbacks[2] = angle_callback;
    e.callback_count = 3;
    return e;
}

// A sprite whose x and y values are not pixels and whose angle is not in radians (any scale may be
// negative: a value that moves the picture left or up, or turns it counter-clockwise).
constexpr Element with_scales(Element sprite, double scale_x, double scale_y, double scale_angle) {
    sprite.scale_x = scale_x;
    sprite.scale_y = scale_y;
    sprite.scale_angle = scale_angle;
    return sprite;
}
// A moving image that shows only values within its ranges: the host holds the others at the nearer end.
constexpr Element with_ranges(Element moving, double minimum_x, double maximum_x, double minimum_y, double maximum_y) {
    moving.minimum_x = minimum_x;
    moving.maximum_x = maximum_x;
    moving.minimum_y = minimum_y;
    moving.maximum_y = maximum_y;
    return moving;
}

// ---- Placed forms ----------------------------------------------------------------------------
// Every position, size and bitmap of a gauge is written once, in its layout header, as a Place;
// the gauge's tables and its artwork both take them from there.

struct Place {
    int32_t bitmap;  // first bitmap resource, or NO_BITMAP
    int32_t x, y;
    int32_t width, height;
    int32_t pivot_x = 0, pivot_y = 0;  // needles and sprites
};

// A place without a picture of its own: a click box, or a string drawn on the face.
constexpr Place area(int32_t x, int32_t y, int32_t width, int32_t height) { return {NO_BITMAP, x, y, width, height}; }

// A needle's calibration table as a value, so that a layout can derive it from a dial's geometry.
// It must have static storage: the element keeps a pointer to its marks.
template <int N>
struct Scale {
    NeedleCalibration marks[N];
};
constexpr NeedleCalibration mark(PixPoint tip, double value) { return {tip.x, tip.y, value, 0}; }

constexpr Element static_image(const Place& p) { return static_image(p.bitmap, p.x, p.y); }
template <int N>
constexpr Element needle(const Place& p, const NeedleCalibration (&calibration)[N], ElementCallback callback,
                         Tokens tokens = {}) {
    return needle(p.bitmap, p.x, p.y, p.pivot_x, p.pivot_y, calibration, callback, tokens);
}
template <int N>
constexpr Element needle(const Place& p, const Scale<N>& scale, ElementCallback callback, Tokens tokens = {}) {
    return needle(p, scale.marks, callback, tokens);
}
constexpr Element string_element(const Place& p, Font font, uint32_t colour, ElementCallback callback, Tokens tokens = {}) {
    return string_element(p.x, p.y, p.width, p.height, font, colour, callback, tokens, p.bitmap);
}
constexpr Element slider(const Place& p, ElementCallback x_callback, ElementCallback y_callback, double scale_x = 0.0,
                         double scale_y = 0.0, Tokens tokens = {}) {
    return slider(p.bitmap, p.x, p.y, x_callback, y_callback, scale_x, scale_y, tokens);
}
constexpr Element icon(const Place& p, int32_t pictures, ElementCallback callback, Tokens tokens = {}) {
    return icon(p.bitmap, p.x, p.y, pictures, callback, tokens);
}
// A moving image shows its picture through a window of the Place's size, shifted by one window
// per unit of its x and y values (a drum strip holds one digit per window height).
constexpr Element moving_image(const Place& p, ElementCallback x_callback, ElementCallback y_callback, Tokens tokens = {}) {
    Element e = moving_image(p.bitmap, p.x, p.y, x_callback, y_callback, tokens);
    e.box_width = p.width;
    e.box_height = p.height;
    e.scale_x = p.width;
    e.scale_y = p.height;
    return e;
}
constexpr Element sprite(const Place& p, ElementCallback x_callback, ElementCallback y_callback,
                         ElementCallback angle_callback, Tokens tokens = {}) {
    return sprite(p.bitmap, p.x, p.y, p.pivot_x, p.pivot_y, x_callback, y_callback, angle_callback, tokens);
}

// ---- Click map ------------------------------------------------------------------------------

constexpr MouseRect click_map_parent() { return {MOUSE_PARENT, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, nullptr, 0}; }
constexpr MouseRect click_map_end_of_parent() {
    return {MOUSE_END_OF_PARENT, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, nullptr, 0};
}
constexpr MouseRect click_map_end() { return {MOUSE_END_OF_LIST, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, nullptr, 0}; }

constexpr MouseRect click_box(int32_t x, int32_t y, int32_t width, int32_t height, Cursor cursor, uint32_t mouse_flags,
                              MouseCallback callback) {
    return {MOUSE_CHILD, x, y, width, height, cursor, 0, mouse_flags, 0, callback, 0};
}

constexpr MouseRect click_box(const Place& p, Cursor cursor, uint32_t mouse_flags, MouseCallback callback) {
    return click_box(p.x, p.y, p.width, p.height, cursor, mouse_flags, callback);
}

// A rectangle that answers the mouse moving over it and no click.
constexpr MouseRect move_box(const Place& p, Cursor cursor, MouseCallback callback) {
    return click_box(p, cursor, MOUSE_MOVE, callback);
}

}  // namespace gauge

// A click map: the parent rectangle, the child boxes in order, then the two end entries.
// GAUGE_CLICK_MAP(clicks) is the map of a gauge that cannot be clicked.
#define GAUGE_CLICK_MAP(NAME, ...)                                                       \
    gauge::MouseRect NAME[] = {gauge::click_map_parent(), __VA_ARGS__ __VA_OPT__(, )      \
                               gauge::click_map_end_of_parent(), gauge::click_map_end()}

namespace gauge {
// A mouse callback from a plain action: mouse callbacks never read the point or the flags.
template <void (*ACTION)()>
int32_t FSAPI on_click(PixPoint*, uint32_t) {
    ACTION();
    return 0;
}
}  // namespace gauge
