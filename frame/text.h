// Text of string elements, formatted with a bound into the buffer the host supplies.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "records.h"

namespace gauge {

// printf-style into the element's buffer; never past its capacity. Returns 0, the result of a
// string callback.
inline double format_text(Element* element, const char* format, ...) {
    if (!element->text || element->text_capacity <= 0) return 0.0;
    va_list args;
    va_start(args, format);
    std::vsnprintf(element->text, static_cast<size_t>(element->text_capacity), format, args);
    va_end(args);
    return 0.0;
}

// A caption-only string: the host's box shows only the caption, so only the caption is written.
inline double caption(Element* element, const char* text) { return format_text(element, "%s", text); }

// State printer: a module integer printed with "%.0f".
inline double print_state(Element* element, int32_t state) {
    return format_text(element, "%.0f", static_cast<double>(state));
}

}  // namespace gauge
