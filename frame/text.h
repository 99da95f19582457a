// Text of string elements, formatted with a bound into the buffer the host supplies.
//
// Every build prints the same text. The format is walked here and each conversion is handed, with
// its own value, to one chosen C99 formatter: glibc's natively, and in the Windows modules
// mingw-w64's own (__mingw_snprintf, linked into the module), never the Windows C runtime's, which
// prints infinities, NaN and roundings in its own way. A NaN reaches the formatter without its
// sign: glibc prints a negative one as "-nan", mingw-w64 as "nan".
#pragma once

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "records.h"

namespace gauge {
namespace text_detail {

template <typename T>
inline int convert(char* out, size_t room, const char* spec, T value) {
#if defined(_WIN32)
    return __mingw_snprintf(out, room, spec, value);
#else
    return std::snprintf(out, room, spec, value);
#endif
}

template <typename T>
inline T unsigned_nan(T v) { return std::isnan(v) ? std::copysign(v, T(1)) : v; }

// One conversion of the format, with its '*' width and precision written out as digits.
class Spec {
public:
    bool add(char c) {
        if (length_ + 1 >= sizeof text_) return false;
        text_[length_++] = c;
        text_[length_] = 0;
        return true;
    }
    bool add_number(int n) {
        char digits[12];
        int count = 0;
        unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
        do digits[count++] = static_cast<char>('0' + magnitude % 10); while ((magnitude /= 10) != 0);
        if (n < 0 && !add('-')) return false;
        while (count > 0)
            if (!add(digits[--count])) return false;
        return true;
    }
    const char* text() const { return text_; }

private:
    char text_[32] = {};
    size_t length_ = 0;
};

inline bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_length(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'j' || c == 'z' || c == 't'; }

// Widths and precisions from here on stop the formatting: no gauge prints a field that wide.
constexpr int NUMBER_LIMIT = 100000;

// A width or precision: '*' takes it from the arguments, digits give it (up to NUMBER_LIMIT).
// False when there is none.
inline bool read_number(const char*& f, va_list& args, int& n) {
    if (*f == '*') {
        n = va_arg(args, int);
        ++f;
        return true;
    }
    if (!is_digit(*f)) return false;
    for (n = 0; is_digit(*f); ++f)
        if (n < NUMBER_LIMIT) n = n * 10 + (*f - '0');
    return true;
}

// Formats one value of the conversion `c` with the length modifier `length` ("" "l" "ll" ...);
// the number of characters it wanted, or -1 for a conversion it does not know.
inline int convert_one(char* out, size_t room, const Spec& spec, const char* length, char c, va_list& args) {
    auto is = [&](const char* l) { return length[0] == l[0] && (l[0] == 0 || length[1] == l[1]); };
    switch (c) {
        case 'd': case 'i':
            if (is("ll")) return convert(out, room, spec.text(), va_arg(args, long long));
            if (is("l")) return convert(out, room, spec.text(), va_arg(args, long));
            if (is("j")) return convert(out, room, spec.text(), va_arg(args, intmax_t));
            if (is("z") || is("t")) return convert(out, room, spec.text(), va_arg(args, ptrdiff_t));
            return convert(out, room, spec.text(), va_arg(args, int));
        case 'u': case 'o': case 'x': case 'X':
            if (is("ll")) return convert(out, room, spec.text(), va_arg(args, unsigned long long));
            if (is("l")) return convert(out, room, spec.text(), va_arg(args, unsigned long));
            if (is("j")) return convert(out, room, spec.text(), va_arg(args, uintmax_t));
            if (is("z") || is("t")) return convert(out, room, spec.text(), va_arg(args, size_t));
            return convert(out, room, spec.text(), va_arg(args, unsigned));
        case 'c': return convert(out, room, spec.text(), va_arg(args, int));
        case 's': return convert(out, room, spec.text(), va_arg(args, const char*));
        case 'p': return convert(out, room, spec.text(), va_arg(args, void*));
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            if (is("L")) return convert(out, room, spec.text(), unsigned_nan(va_arg(args, long double)));
            return convert(out, room, spec.text(), unsigned_nan(va_arg(args, double)));
        default: return -1;
    }
}

// printf-style into out[0..capacity); stops at the first conversion it does not know. "%n"
// stores nothing.
inline void format_bounded(char* out, size_t capacity, const char* format, va_list& args) {
    size_t at = 0;
    auto put = [&](char c) {
        if (at + 1 < capacity) out[at++] = c;
    };
    for (const char* f = format; *f; ++f) {
        if (*f != '%') { put(*f); continue; }
        if (f[1] == '%') { put('%'); ++f; continue; }
        Spec spec;
        bool ok = spec.add('%');
        for (++f; ok && is_flag(*f); ++f) ok = spec.add(*f);
        int width = 0;
        if (read_number(f, args, width)) ok = ok && width > -NUMBER_LIMIT && width < NUMBER_LIMIT && spec.add_number(width);
        if (ok && *f == '.') {
            ++f;
            int precision = 0;
            read_number(f, args, precision);
            // A negative precision counts as none.
            if (precision >= 0) ok = precision < NUMBER_LIMIT && spec.add('.') && spec.add_number(precision);
        }
        char length[3] = {};
        for (int i = 0; ok && is_length(*f); ++f) {
            if (i < 2) length[i++] = *f;
            ok = spec.add(*f);
        }
        if (!ok || !*f) break;
        if (*f == 'n') { (void)va_arg(args, void*); continue; }
        if (!spec.add(*f)) break;
        int wanted = convert_one(out + at, capacity - at, spec, length, *f, args);
        if (wanted < 0) break;
        at += static_cast<size_t>(wanted) < capacity - at ? static_cast<size_t>(wanted) : capacity - at - 1;
    }
    out[at] = 0;
}

}  // namespace text_detail

// printf-style into the element's buffer; never past its capacity. Returns 0, the result of a
// string callback.
inline double format_text(Element* element, const char* format, ...) {
    if (!element->text || element->text_capacity <= 0) return 0.0;
    va_list args;
    va_start(args, format);
    text_detail::format_bounded(element->text, static_cast<size_t>(element->text_capacity), format, args);
    va_end(args);
    return 0.0;
}

namespace printed {

// The text a string element printed last from one value: when its format and value come back
// unchanged, that text is copied into the host's buffer in place of formatting it again. Elements
// share the slots; one that finds its slot taken prints its text and takes the slot.
struct Printed {
    const Element* element;
    const char* format;
    uint64_t value_bits;  // a NaN or a -0 is kept apart by its bits
    int32_t capacity;
    int32_t length;
    char text[48];
};
constexpr int SLOTS = 256;
inline Printed slots[SLOTS];

inline double format_value(Element* element, const char* format, double value) {
    if (!element->text || element->text_capacity <= 0) return 0.0;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Printed& last = slots[(reinterpret_cast<uintptr_t>(element) / sizeof(Element)) % SLOTS];
    if (last.element == element && last.format == format && last.value_bits == bits &&
        last.capacity == element->text_capacity) {
        std::memcpy(element->text, last.text, static_cast<size_t>(last.length) + 1);
        return 0.0;
    }
    double (*format_arguments)(Element*, const char*, ...) = &format_text;
    format_arguments(element, format, value);
    const void* end = std::memchr(element->text, 0, static_cast<size_t>(element->text_capacity));
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - element->text) : sizeof last.text;
    if (length >= sizeof last.text) {
        last.element = nullptr;
        return 0.0;
    }
    last = {element, format, bits, element->text_capacity, static_cast<int32_t>(length), {}};
    std::memcpy(last.text, element->text, length + 1);
    return 0.0;
}

}  // namespace printed

// One float or double value: printed as the variadic form prints it, once per change.
template <typename T, typename = std::enable_if_t<std::is_same_v<T, double> || std::is_same_v<T, float>>>
inline double format_text(Element* element, const char* format, T value) {
    return printed::format_value(element, format, static_cast<double>(value));
}

// A caption-only string: the host's box shows only the caption, so only the caption is written,
// copied as "%s" prints it: as much as the buffer holds, then the terminator.
inline double caption(Element* element, const char* text) {
    if (!text) return format_text(element, "%s", text);
    if (!element->text || element->text_capacity <= 0) return 0.0;
    size_t room = static_cast<size_t>(element->text_capacity) - 1;
    const void* end = std::memchr(text, 0, room);
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - text) : room;
    std::memmove(element->text, text, length);
    element->text[length] = 0;
    return 0.0;
}

// State printer: a module integer printed with "%.0f".
inline double print_state(Element* element, int32_t state) {
    return format_text(element, "%.0f", static_cast<double>(state));
}

}  // namespace gauge
