// Text variables: a simulator variable whose record carries a pointer to characters the simulator
// keeps (the active waypoint's identifier). The pointer fills the start of the record's 8-byte
// value: its first 32 bits in the 32-bit module, all 8 bytes in a 64-bit build.
#pragma once

#include <cstring>

#include "records.h"
#include "text.h"

namespace gauge {

// The characters the record points at, or null when it points at none.
inline const char* text_variable(const MODULE_VAR& record) {
    const char* characters = nullptr;
    static_assert(sizeof characters <= sizeof record.value, "a pointer fits the record's value");
    std::memcpy(&characters, &record.value, sizeof characters);
    return characters;
}

// At most `max_length` of its characters into the element's buffer; no characters, an empty field.
inline double print_text_variable(Element* element, const MODULE_VAR& record, int max_length) {
    const char* characters = text_variable(record);
    if (!characters) return format_text(element, "%s", "");
    return format_text(element, "%.*s", max_length, characters);
}

}  // namespace gauge
