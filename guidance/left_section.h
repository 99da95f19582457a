// The left section of the glareshield, which the one-piece panel and the left panel both carry: the
// NAV frequency window, the course window, the switch pictures and the WING LDG LTS switch with the
// rule that keeps the simulator's two wing landing-light states in step with it. Included by the
// source of each of the two panels.
#pragma once

#include <cstdint>

#include "idioms.h"
#include "module.h"
#include "numeric.h"
#include "win32.h"

namespace {
namespace left_section {

using gauge::Element;

// The key events of the section's knobs, all sent with the value 0.
constexpr uint32_t NAV_WHOLE_MHZ_DOWN = 0x10068;
constexpr uint32_t NAV_WHOLE_MHZ_UP = 0x10069;
constexpr uint32_t NAV_FRACTION_DOWN = 0x1006A;
constexpr uint32_t NAV_FRACTION_UP = 0x1006B;
constexpr uint32_t COURSE_DOWN = 0x1007E;
constexpr uint32_t COURSE_UP = 0x1007F;
constexpr uint32_t NOSE_LIGHT_TOGGLE = 0x102C0;

// ---- NAV frequency ---------------------------------------------------------------------------
// The simulator gives the active NAV frequency as a binary-coded word without its leading 1 (0x1090
// is 110.90 MHz). Its four nibbles are printed as decimal numbers behind the 1, so a nibble that is
// not a decimal digit prints as two digits: 0x00A5 reads "100.105", which the window shows as 100.11.
// Bits above the four nibbles are not part of the frequency.

// The longest text, four nibbles of 15 ("11515.1515"), with its terminator and room to spare.
constexpr int NAV_TEXT_SIZE = 16;

inline int nibble(uint32_t word, int k) { return static_cast<int>((word >> (4 * k)) & 0xF); }

// The frequency text as a number with '.' as its decimal point, whatever the process locale. The
// text is digits with one point (at most 15 digits, so the mantissa is exact); dividing the whole
// digits by the power of ten of the fraction is rounded once, as a correct decimal reading rounds.
inline double decimal_value(const char* text) {
    int64_t digits = 0;
    double scale = 1.0;
    bool in_fraction = false;
    for (int i = 0; i < NAV_TEXT_SIZE && text[i] != 0; ++i) {
        char c = text[i];
        if (c == '.' && !in_fraction) {
            in_fraction = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        digits = digits * 10 + (c - '0');
        if (in_fraction) scale *= 10.0;
    }
    return static_cast<double>(digits) / scale;
}

// The frequency in MHz, as a 32-bit float, from the token's value.
inline float nav_frequency(double token) {
    uint32_t word = gauge::as_unsigned(gauge::to_int(token));
    char text[NAV_TEXT_SIZE] = {};
    wsprintfA(text, "1%d%d.%d%d", nibble(word, 3), nibble(word, 2), nibble(word, 1), nibble(word, 0));
    return gauge::to_float(decimal_value(text));
}

inline double nav_frequency_window(Element* e, bool powered, float megahertz) {
    return gauge::string_window(e, powered, "%.2f", megahertz);
}

// ---- Course and heading windows ----------------------------------------------------------------

// Whole degrees in three places; north, 0, is shown as 360.
inline double degrees_window(Element* e, bool powered, float degrees) {
    return gauge::string_window(e, powered, "%03.0f", degrees == 0.0f ? 360.0f : degrees);
}

// ---- Switch pictures -------------------------------------------------------------------------

// A two-position switch or knob showing the simulator state of its element's own record, held
// within its two pictures.
inline double FSAPI switch_picture(Element* e) { return gauge::picture_within(gauge::source_value(e, 0), 2); }

// ---- WING LDG LTS ----------------------------------------------------------------------------

enum WingLightPosition : int32_t { RETRACTED = 0, EXTENDED_OFF = 1, EXTENDED_ON = 2 };
constexpr int32_t WING_LIGHT_PICTURES = 3;

constexpr uint32_t LANDING_LIGHTS_TOGGLE = 0x100D7;
constexpr uint32_t WING_LIGHT_EXTENSION_TOGGLE = 0x10357;

// Each returns whether the switch moved.
inline bool wing_switch_toward_retracted(int32_t& position) { return gauge::step_down(position, RETRACTED); }
inline bool wing_switch_toward_extended(int32_t& position) { return gauge::step_up(position, EXTENDED_ON); }

// Run at every update. EXT ON wants the lights on and extended, EXT OFF extended and off, RET both
// off: each state that reads the other way gets one toggle, and gets it again at the next update
// until the simulator's state reads as wanted. A state reading neither 0 nor 1 is left alone.
inline void keep_wing_lights_in_step(int32_t position, double landing_lights, double extension) {
    bool want_lights = position == EXTENDED_ON;
    bool want_extended = position != RETRACTED;
    if (landing_lights == (want_lights ? 0.0 : 1.0)) gauge::send_key_event(LANDING_LIGHTS_TOGGLE);
    if (extension == (want_extended ? 0.0 : 1.0)) gauge::send_key_event(WING_LIGHT_EXTENSION_TOGGLE);
}

}  // namespace left_section
}  // namespace
