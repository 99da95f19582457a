// The family of the engine oil panel and the two small engine gauge stacks: backlit round dials
// with needles only (no windows, lights or click areas; nothing written, sent or played). Every
// dial kind has one rule here; a variant names, in its dial constants, the record, cells and
// figures each of its dials reads. Included by the one source of each variant.
#pragma once

#include <cmath>
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"

namespace {
namespace stack {

using gauge::Element;

int32_t lit;
float rpm_factor;  // of the N2 dials

// The copies of the variant's cells, and the lit flag from the supply and the light switch as it is now.
void take_inputs(const gauge::MODULE_VAR& supply, const gauge::Binding& light_switch) {
    gauge::take_copies();
    lit = gauge::lighting_condition(supply.value, gauge::read_cell(light_switch));
}

void first_draw() {
    lit = 0;
    rpm_factor = 0.97f;
}


// The needles are backlit: bright while lit, night-darkened otherwise; none is ever hidden.
void backlight(Element* e) { gauge::set_bright(e, lit == 1); }

struct OilPressureDial {
    const gauge::MODULE_VAR& record;
    double divisor;
    gauge::Power power;
};
constexpr double OIL_PRESSURE_LIMIT = 130, OIL_PRESSURE_REST = 0;
template <const OilPressureDial& DIAL>
double FSAPI oil_pressure(Element* e) {
    backlight(e);
    if (!gauge::powered(DIAL.power)) return OIL_PRESSURE_REST;
    double psi = DIAL.record.value / DIAL.divisor;
    return psi > OIL_PRESSURE_LIMIT ? OIL_PRESSURE_LIMIT : psi;
}

struct OilTemperatureDial {
    const gauge::MODULE_VAR& record;
    double maximum;
    gauge::Power power;
};
constexpr double OIL_TEMPERATURE_MINIMUM = 20, OIL_TEMPERATURE_REST = 20;
template <const OilTemperatureDial& DIAL>
double FSAPI oil_temperature(Element* e) {
    backlight(e);
    if (!gauge::powered(DIAL.power)) return OIL_TEMPERATURE_REST;
    double celsius = gauge::rankine_to_celsius(DIAL.record.value);
    if (celsius > DIAL.maximum) celsius = DIAL.maximum;
    if (celsius < OIL_TEMPERATURE_MINIMUM) celsius = OIL_TEMPERATURE_MINIMUM;
    return celsius;
}

// The needle climbs one quart per update to the engine's fixed quantity while its bus is 1 and
// sinks back to 0 while it is 0; any other bus value holds it.
struct OilQuantityDial {
    double quarts;
    const gauge::Binding& bus;
};
template <const OilQuantityDial& DIAL>
double FSAPI oil_quantity(Element* e) {
    backlight(e);
    if (DIAL.bus.copy == 1) return gauge::step_animation(e, 0, +1, 0, DIAL.quarts);
    if (DIAL.bus.copy == 0) return gauge::step_animation(e, 0, -1, 0, DIAL.quarts);
    return gauge::source_value(e, 0);
}

// N2 percent from the needle's own source record; no bus gates it. The units pointer turns once
// per 10 percent. (The oil panel has no N2 dial.)
[[maybe_unused]] double FSAPI n2(Element* e) {
    backlight(e);
    return gauge::source_value(e, 0) * rpm_factor;
}
[[maybe_unused]] double FSAPI n2_units(Element* e) {
    backlight(e);
    return std::fmod(rpm_factor * gauge::source_value(e, 0), 10.0);
}

struct FuelTemperatureDial {
    const gauge::Binding& celsius;
    gauge::Power power;
};
constexpr double FUEL_TEMPERATURE_REST = -40;
template <const FuelTemperatureDial& DIAL>
double FSAPI fuel_temperature(Element* e) {
    backlight(e);
    return gauge::powered(DIAL.power) ? static_cast<double>(DIAL.celsius.copy) : FUEL_TEMPERATURE_REST;
}

struct FlapDial {
    const gauge::MODULE_VAR& record;
    gauge::Power power;
};
constexpr double FLAP_REST = 0;
template <const FlapDial& DIAL>
double FSAPI flap_position(Element* e) {
    backlight(e);
    return gauge::powered(DIAL.power) ? DIAL.record.value : FLAP_REST;
}

// The full-face lit overlay: never hidden, bright while lit, bit 31 cleared at every call.
constexpr Element lit_overlay(const gauge::Place& p) {
    return gauge::slider(p, gauge::brightening_clearing_cb<lit, 0>, gauge::brightening_clearing_cb<lit, 1>);
}

}  // namespace stack
}  // namespace
