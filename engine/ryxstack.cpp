// The engine oil panel and the two small engine gauge stacks: backlit round dials with needles
// only (no windows, lights or click areas; nothing written, sent or played). One source builds
// three modules; STACK_RIGHTSTEAM, STACK_RIGHTSTACK or STACK_LEFTSTACK picks the module's
// bindings, lookups and dials, and every dial kind has one rule, below.
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxstack_layout.h"

namespace {

namespace L = ryxstack_layout;
using gauge::Element;

// Every name a variant may bind; a name the variant does not bind leaves its copy at 0.
gauge::Binding ldcbus{"ldcbus"}, emergdc{"emergdc"}, rdcbus{"rdcbus"}, lbus{"lbus"}, rbus{"rbus"},
    centerlights{"centerlights"}, lfueltemp{"lfueltemp"}, rfueltemp{"rfueltemp"};

#if defined(STACK_RIGHTSTEAM)
#define STACK_NAME "ryxrightsteam"
gauge::Binding* const bindings[] = {&ldcbus, &emergdc, &rdcbus, &centerlights};
enum { OIL_PRESSURE_ENG1, N2_ENG1, OIL_PRESSURE_ENG2, OIL_TEMPERATURE_ENG1, OIL_TEMPERATURE_ENG2, UNUSED_896, SUPPLY };
gauge::MODULE_VAR lookups[] = {{562}, {625}, {572}, {561}, {571}, {896}, {753}};
#elif defined(STACK_RIGHTSTACK)
#define STACK_NAME "ryxrightstack"
gauge::Binding* const bindings[] = {&ldcbus, &emergdc, &lbus, &rbus, &rdcbus, &centerlights, &lfueltemp, &rfueltemp};
enum { OIL_PRESSURE_ENG1, N2_ENG1, OIL_PRESSURE_ENG2, FLAP_RIGHT, FLAP_LEFT, OUTSIDE_AIR_TEMPERATURE, SUPPLY };
gauge::MODULE_VAR lookups[] = {{562}, {625}, {572}, {908}, {907}, {341}, {753}};
constexpr int32_t N2_ENG2_TOKEN = 644;  // read only through the N2 needles' own source records
#elif defined(STACK_LEFTSTACK)
#define STACK_NAME "ryxleftstack"
gauge::Binding* const bindings[] = {&ldcbus, &emergdc, &centerlights};
enum { OIL_PRESSURE_ENG1, N2_ENG1, SUPPLY };
gauge::MODULE_VAR lookups[] = {{562}, {625}, {753}};
constexpr int32_t N2_ENG1_TOKEN = 625;  // the N2 needles read it through their own source records
#else
#error "define STACK_RIGHTSTEAM, STACK_RIGHTSTACK or STACK_LEFTSTACK"
#endif

int32_t ldcbus_copy, emergdc_copy, rdcbus_copy, lbus_copy, rbus_copy, lfueltemp_copy, rfueltemp_copy;
int32_t lit;
float rpm_factor;  // of the N2 dials

void pre_update() {
    gauge::copy_cell(ldcbus, ldcbus_copy);
    gauge::copy_cell(emergdc, emergdc_copy);
    gauge::copy_cell(rdcbus, rdcbus_copy);
    gauge::copy_cell(lbus, lbus_copy);
    gauge::copy_cell(rbus, rbus_copy);
    gauge::copy_cell(lfueltemp, lfueltemp_copy);
    gauge::copy_cell(rfueltemp, rfueltemp_copy);
    lit = gauge::lighting_condition(lookups[SUPPLY].value, gauge::read_cell(centerlights));
}

void first_draw() {
    ldcbus_copy = emergdc_copy = rdcbus_copy = lbus_copy = rbus_copy = 0;
    lfueltemp_copy = rfueltemp_copy = 0;
    lit = 0;
    rpm_factor = 0.97f;
}

// ---- Dial kinds ------------------------------------------------------------------------------

// A dial works while either of its two buses is powered (both the same for a one-bus dial).
struct Power {
    const int32_t& bus;
    const int32_t& or_bus;
};
constexpr Power on(const int32_t& bus) { return {bus, bus}; }
constexpr Power on_either(const int32_t& bus, const int32_t& or_bus) { return {bus, or_bus}; }
bool powered(const Power& p) { return gauge::either_bus_powered(p.bus, p.or_bus); }

// The needles are backlit: bright while lit, night-darkened otherwise; none is ever hidden.
void backlight(Element* e) { gauge::set_bright(e, lit == 1); }

struct OilPressureDial {
    int lookup;
    double divisor;
    Power power;
};
constexpr double OIL_PRESSURE_LIMIT = 130, OIL_PRESSURE_REST = 0;
template <const OilPressureDial& DIAL>
double FSAPI oil_pressure(Element* e) {
    backlight(e);
    if (!powered(DIAL.power)) return OIL_PRESSURE_REST;
    double psi = lookups[DIAL.lookup].value / DIAL.divisor;
    return psi > OIL_PRESSURE_LIMIT ? OIL_PRESSURE_LIMIT : psi;
}

struct OilTemperatureDial {
    int lookup;
    double maximum;
    Power power;
};
constexpr double OIL_TEMPERATURE_MINIMUM = 20, OIL_TEMPERATURE_REST = 20;
template <const OilTemperatureDial& DIAL>
double FSAPI oil_temperature(Element* e) {
    backlight(e);
    if (!powered(DIAL.power)) return OIL_TEMPERATURE_REST;
    double celsius = gauge::rankine_to_celsius(lookups[DIAL.lookup].value);
    if (celsius > DIAL.maximum) celsius = DIAL.maximum;
    if (celsius < OIL_TEMPERATURE_MINIMUM) celsius = OIL_TEMPERATURE_MINIMUM;
    return celsius;
}

// The needle climbs one quart per update to the engine's fixed quantity while its bus is 1 and
// sinks back to 0 while it is 0; any other bus value holds it.
struct OilQuantityDial {
    double quarts;
    const int32_t& bus;
};
template <const OilQuantityDial& DIAL>
double FSAPI oil_quantity(Element* e) {
    backlight(e);
    if (DIAL.bus == 1) return gauge::step_animation(e, 0, +1, 0, DIAL.quarts);
    if (DIAL.bus == 0) return gauge::step_animation(e, 0, -1, 0, DIAL.quarts);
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
    const int32_t& celsius;
    Power power;
};
constexpr double FUEL_TEMPERATURE_REST = -40;
template <const FuelTemperatureDial& DIAL>
double FSAPI fuel_temperature(Element* e) {
    backlight(e);
    return powered(DIAL.power) ? static_cast<double>(DIAL.celsius) : FUEL_TEMPERATURE_REST;
}

struct FlapDial {
    int lookup;
    Power power;
};
constexpr double FLAP_REST = 0;
template <const FlapDial& DIAL>
double FSAPI flap_position(Element* e) {
    backlight(e);
    return powered(DIAL.power) ? lookups[DIAL.lookup].value : FLAP_REST;
}

// The full-face lit overlay: never hidden, bright while lit, bit 31 cleared at every call.
constexpr Element lit_overlay(const gauge::Place& p) {
    return gauge::slider(p, gauge::brightening_clearing_cb<lit, 0>, gauge::brightening_clearing_cb<lit, 1>);
}

// ---- The variants' dials, in drawing order -----------------------------------------------------

#if defined(STACK_RIGHTSTEAM)
constexpr OilPressureDial OIL_PRESSURE_ENG1_DIAL = {OIL_PRESSURE_ENG1, 75, on_either(emergdc_copy, ldcbus_copy)};
constexpr OilPressureDial OIL_PRESSURE_ENG2_DIAL = {OIL_PRESSURE_ENG2, 76, on(rdcbus_copy)};
constexpr OilTemperatureDial OIL_TEMPERATURE_ENG1_DIAL = {OIL_TEMPERATURE_ENG1, 110, on_either(ldcbus_copy, emergdc_copy)};
constexpr OilTemperatureDial OIL_TEMPERATURE_ENG2_DIAL = {OIL_TEMPERATURE_ENG2, 115, on(rdcbus_copy)};
constexpr OilQuantityDial OIL_QUANTITY_ENG1_DIAL = {15, ldcbus_copy};
constexpr OilQuantityDial OIL_QUANTITY_ENG2_DIAL = {12, rdcbus_copy};

Element elements[] = {
    gauge::static_image(L::FACE),
    lit_overlay(L::LIT_OVERLAY),
    gauge::needle(L::OIL_PRESSURE_ENG1_NEEDLE, L::OIL_PRESSURE_ENG1_SCALE, oil_pressure<OIL_PRESSURE_ENG1_DIAL>),
    gauge::static_image(L::OIL_PRESSURE_ENG1_COVER),
    gauge::needle(L::OIL_PRESSURE_ENG2_NEEDLE, L::OIL_PRESSURE_ENG2_SCALE, oil_pressure<OIL_PRESSURE_ENG2_DIAL>),
    gauge::static_image(L::OIL_PRESSURE_ENG2_COVER),
    gauge::needle(L::OIL_TEMPERATURE_ENG1_NEEDLE, L::OIL_TEMPERATURE_ENG1_SCALE,
                  oil_temperature<OIL_TEMPERATURE_ENG1_DIAL>),
    gauge::needle(L::OIL_TEMPERATURE_ENG2_NEEDLE, L::OIL_TEMPERATURE_ENG2_SCALE,
                  oil_temperature<OIL_TEMPERATURE_ENG2_DIAL>),
    gauge::needle(L::OIL_QUANTITY_ENG1_NEEDLE, L::OIL_QUANTITY_ENG1_SCALE, oil_quantity<OIL_QUANTITY_ENG1_DIAL>),
    gauge::needle(L::OIL_QUANTITY_ENG2_NEEDLE, L::OIL_QUANTITY_ENG2_SCALE, oil_quantity<OIL_QUANTITY_ENG2_DIAL>),
};

#elif defined(STACK_RIGHTSTACK)
// Engine 2's oil pressure needle here hangs on the left DC or the emergency DC bus.
constexpr OilPressureDial OIL_PRESSURE_ENG2_DIAL = {OIL_PRESSURE_ENG2, 76, on_either(emergdc_copy, ldcbus_copy)};
constexpr FlapDial FLAP_RIGHT_DIAL = {FLAP_RIGHT, on(rbus_copy)};
constexpr FlapDial FLAP_LEFT_DIAL = {FLAP_LEFT, on(lbus_copy)};
constexpr FuelTemperatureDial FUEL_TEMPERATURE_LEFT_DIAL = {lfueltemp_copy, on(ldcbus_copy)};
constexpr FuelTemperatureDial FUEL_TEMPERATURE_RIGHT_DIAL = {rfueltemp_copy, on(rdcbus_copy)};

Element elements[] = {
    gauge::static_image(L::FACE),
    lit_overlay(L::LIT_OVERLAY),
    gauge::needle(L::OIL_PRESSURE_ENG2_NEEDLE, L::OIL_PRESSURE_ENG2_SCALE, oil_pressure<OIL_PRESSURE_ENG2_DIAL>),
    gauge::needle(L::N2_ENG2_NEEDLE, L::N2_ENG2_SCALE, n2, {N2_ENG2_TOKEN}),
    gauge::needle(L::N2_ENG2_UNITS_POINTER, L::N2_ENG2_UNITS_SCALE, n2_units, {N2_ENG2_TOKEN}),
    gauge::static_image(L::N2_ENG2_COVER),
    gauge::needle(L::FLAP_RIGHT_NEEDLE, L::FLAP_RIGHT_SCALE, flap_position<FLAP_RIGHT_DIAL>),
    gauge::needle(L::FLAP_LEFT_NEEDLE, L::FLAP_LEFT_SCALE, flap_position<FLAP_LEFT_DIAL>),
    gauge::needle(L::FUEL_TEMPERATURE_LEFT_NEEDLE, L::FUEL_TEMPERATURE_LEFT_SCALE,
                  fuel_temperature<FUEL_TEMPERATURE_LEFT_DIAL>),
    gauge::needle(L::FUEL_TEMPERATURE_RIGHT_NEEDLE, L::FUEL_TEMPERATURE_RIGHT_SCALE,
                  fuel_temperature<FUEL_TEMPERATURE_RIGHT_DIAL>),
    gauge::static_image(L::FUEL_TEMPERATURE_COVER),
};

#elif defined(STACK_LEFTSTACK)
constexpr OilPressureDial OIL_PRESSURE_ENG1_DIAL = {OIL_PRESSURE_ENG1, 75, on_either(ldcbus_copy, emergdc_copy)};

Element elements[] = {
    gauge::static_image(L::FACE),
    lit_overlay(L::LIT_OVERLAY),
    gauge::needle(L::OIL_PRESSURE_ENG1_NEEDLE, L::OIL_PRESSURE_ENG1_SCALE, oil_pressure<OIL_PRESSURE_ENG1_DIAL>),
    gauge::needle(L::N2_ENG1_NEEDLE, L::N2_ENG1_SCALE, n2, {N2_ENG1_TOKEN}),
    gauge::needle(L::N2_ENG1_UNITS_POINTER, L::N2_ENG1_UNITS_SCALE, n2_units, {N2_ENG1_TOKEN}),
    gauge::static_image(L::N2_ENG1_COVER),
};
#endif

GAUGE_CLICK_MAP(clicks, );

}  // namespace

GAUGE_MODULE(STACK_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
