// Conversions and cell arithmetic that every gauge follows.
//  - A float becomes an integer by truncation toward zero; NaN gives 0 and values outside the
//    integer's range saturate at its limits.
//  - Arithmetic on 32-bit cells wraps as two's complement arithmetic does.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gauge {

template <typename Int>
constexpr Int truncate_to(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

constexpr int32_t to_int(double value) { return truncate_to<int32_t>(value); }
constexpr int64_t to_int64(double value) { return truncate_to<int64_t>(value); }

// A value stored as a 32-bit float: one beyond the float's range becomes an infinity of its sign,
// as IEEE arithmetic rounds it, rather than a conversion C++ leaves undefined.
constexpr float to_float(double value) {
    if (value > static_cast<double>(std::numeric_limits<float>::max())) return std::numeric_limits<float>::infinity();
    if (value < -static_cast<double>(std::numeric_limits<float>::max())) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The low 32 bits of a 64-bit integer, as a 32-bit cell holds them.
constexpr int32_t low_32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

constexpr uint32_t as_unsigned(int32_t value) { return static_cast<uint32_t>(value); }

constexpr int32_t wrap_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrap_sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace gauge
