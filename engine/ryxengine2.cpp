// Secondary engine display: TAT, fuel temperature, oil pressure, temperature and quantity,
// hydraulic pressure and quantity windows with their limit lights, a flap pointer per wing and
// the four slat lights. It only reads: it writes no shared variable, sends no key event, plays no
// sound and cannot be clicked. Its own logic is the slat indication (transit timers on the tick
// and the automatic-slat check) and the timer that disarms an engine's low oil pressure lights on
// the ground without hydraulic pressure.
//
// Cells read:    test, lhydpress, rhydpress, centerlights, ldcbus, rdcbus, dim, lfueltemp, rfueltemp,
//                lsimhydfail, rsimhydfail
// Cells written: none
// Tokens:        ELECTRICAL_SUPPLY, ENG1_OIL_PRESSURE, ENG2_OIL_PRESSURE, HYDRAULIC_LEFT_QUANTITY,
//                HYDRAULIC_RIGHT_QUANTITY, TOTAL_AIR_TEMPERATURE, FLAPS_LEFT_ANGLE, TICK,
//                PANEL_LIGHTS (not used), ELEVATOR_POWER, ON_GROUND, INDICATED_AIRSPEED, SLAT_POSITION,
//                SIMULATOR_TIME, ZULU_MINUTE; elements' own records: ENG1_OIL_TEMPERATURE_RANKINE,
//                ENG2_OIL_TEMPERATURE_RANKINE, FLAPS_LEFT_ANGLE, FLAPS_RIGHT_ANGLE
// Key events:    none
// Sounds:        none
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxengine2_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxengine2_layout;
using gauge::Element;

gauge::Binding test{"test"}, lhydpress{"lhydpress"}, rhydpress{"rhydpress"}, centerlights{"centerlights"},
    ldcbus{"ldcbus"}, rdcbus{"rdcbus"}, dim{"dim"}, lfueltemp{"lfueltemp"}, rfueltemp{"rfueltemp"},
    lsimhydfail{"lsimhydfail"}, rsimhydfail{"rsimhydfail"};
gauge::Binding* const bindings[] = {&test,      &lhydpress, &rhydpress, &centerlights, &ldcbus,      &rdcbus,
                                    &dim,       &lfueltemp, &rfueltemp, &lsimhydfail,  &rsimhydfail};

enum Lookup {
    SUPPLY,
    OIL_PRESSURE_ENG1,
    OIL_PRESSURE_ENG2,
    HYD_QUANTITY_LEFT,
    HYD_QUANTITY_RIGHT,
    TOTAL_AIR_TEMPERATURE,
    FLAP_LEFT,
    TICK,
    UNUSED_10,
    AUTO_SLAT_ENABLE,
    ON_GROUND,
    AIRSPEED,
    SLAT_POSITION,
    TIME_COUNT,
    ZULU_MINUTE,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {OIL_PRESSURE_ENG1, simvar::ENG1_OIL_PRESSURE},
    {OIL_PRESSURE_ENG2, simvar::ENG2_OIL_PRESSURE},
    {HYD_QUANTITY_LEFT, simvar::HYDRAULIC_LEFT_QUANTITY},
    {HYD_QUANTITY_RIGHT, simvar::HYDRAULIC_RIGHT_QUANTITY},
    {TOTAL_AIR_TEMPERATURE, simvar::TOTAL_AIR_TEMPERATURE},
    {FLAP_LEFT, simvar::FLAPS_LEFT_ANGLE},
    {TICK, simvar::TICK},
    {UNUSED_10, simvar::PANEL_LIGHTS},
    {AUTO_SLAT_ENABLE, simvar::ELEVATOR_POWER},
    {ON_GROUND, simvar::ON_GROUND},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {SLAT_POSITION, simvar::SLAT_POSITION},
    {TIME_COUNT, simvar::SIMULATOR_TIME},
    {ZULU_MINUTE, simvar::ZULU_MINUTE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr double SLAT_TO_TRANSIT_TICKS = 32;
constexpr double SLAT_UP_TRANSIT_TICKS = 36;
constexpr double SLAT_LAND_TRANSIT_TICKS = 36;
constexpr double SLAT_TEST_DURATION = 5;  // units of the time count
constexpr int32_t SLAT_TEST_NOT_RUN = 0, SLAT_TEST_RUNNING = 1, SLAT_TEST_DONE = 2;
constexpr double OIL_LIGHTS_DISARM_MINUTES = 5;
constexpr int32_t IDLE_MINUTE = -5;  // a minute the clock never shows

int32_t lit;
int32_t oil_press_eng1, oil_press_eng2;
int32_t oil_temp_eng1, oil_temp_eng2;  // stored by the OIL TEMP windows for the lights drawn after them
int32_t slat_disagree, slat_to, slat_land;
int32_t slat_to_end, slat_up_end, slat_land_end;
int32_t slat_auto;
int32_t slat_test, slat_test_end;
int32_t oil_lights_armed_eng1, oil_lights_armed_eng2;
int32_t oil_lights_minute_eng1, oil_lights_minute_eng2;

// Take-off, transit and land states on the left flap angle. The rules run in this order every
// update; each transit ends only when the tick equals its deadline.
void run_slat_transits(double flap, double tick) {
    bool take_off_band = flap > 0 && flap < 16;
    if (take_off_band && slat_disagree == 0 && slat_to == 0) {
        slat_disagree = 1;
        slat_to_end = gauge::deadline_after(tick, SLAT_TO_TRANSIT_TICKS);
    }
    if (gauge::tick_reached(tick, slat_to_end) && slat_disagree == 1) slat_disagree = 0;
    if (take_off_band && slat_disagree == 0) slat_to = 1;
    if (flap == 0 && slat_to == 1) {
        slat_disagree = 1;
        slat_to = 0;
        slat_up_end = gauge::deadline_after(tick, SLAT_UP_TRANSIT_TICKS);
    }
    if (gauge::tick_reached(tick, slat_up_end) && slat_disagree == 1) {
        slat_disagree = 0;
        slat_up_end = 0;
    }
    if (flap > 15 && slat_to == 1) {
        slat_disagree = 1;
        slat_to = 0;
        slat_land_end = gauge::deadline_after(tick, SLAT_LAND_TRANSIT_TICKS);
    }
    if (gauge::tick_reached(tick, slat_land_end)) {
        slat_land_end = 0;
        slat_disagree = 0;
    }
    slat_land = (flap > 15 && slat_disagree == 0) ? 1 : 0;
}

// The automatic-slat check runs once each time the slats reach the take-off band on the ground,
// and is re-armed by retracting them on the ground.
void run_auto_slat_check(double slats, double on_ground, double time_count) {
    if (on_ground == 1) {
        if (slats == 0 && slat_test != SLAT_TEST_NOT_RUN) {
            slat_test = SLAT_TEST_NOT_RUN;
            slat_test_end = 0;
        }
        if (slats > 6000 && slats < 7000 && slat_test == SLAT_TEST_NOT_RUN) {
            slat_test = SLAT_TEST_RUNNING;
            slat_test_end = gauge::to_int(time_count + SLAT_TEST_DURATION);
        }
    }
    if (slat_test_end != 0 && slat_test_end < time_count && slat_test == SLAT_TEST_RUNNING) {
        slat_test = SLAT_TEST_DONE;
        slat_test_end = 0;
    }
}

// On the ground with less than 500 psi of hydraulic pressure an engine's low oil pressure lights
// are disarmed five zulu minutes later (the clock-second timer on the minute); more than 500 psi
// or leaving the ground arms them again.
void run_oil_light_timer(int32_t& armed, int32_t& minute, int32_t hydraulic_pressure, double on_ground,
                         double zulu_minute) {
    if (armed == 1 && minute == IDLE_MINUTE && on_ground == 1 && hydraulic_pressure < 5)
        minute = gauge::to_int(zulu_minute + OIL_LIGHTS_DISARM_MINUTES);
    if (minute > 59) minute -= 60;
    if (gauge::second_reached(zulu_minute, minute)) {
        armed = 0;
        minute = IDLE_MINUTE;
    }
    if ((minute != IDLE_MINUTE || armed == 0) && (hydraulic_pressure > 5 || on_ground == 0)) {
        armed = 1;
        minute = IDLE_MINUTE;
    }
}

void pre_update() {
    gauge::take_copies();
    lit = gauge::lighting_condition(lookups[SUPPLY].value, gauge::read_cell(centerlights));
    oil_press_eng1 = gauge::to_int(lookups[OIL_PRESSURE_ENG1].value / 75);
    oil_press_eng2 = gauge::to_int(lookups[OIL_PRESSURE_ENG2].value / 76);
    run_slat_transits(lookups[FLAP_LEFT].value, lookups[TICK].value);
    double slats = lookups[SLAT_POSITION].value;
    run_auto_slat_check(slats, lookups[ON_GROUND].value, lookups[TIME_COUNT].value);
    slat_auto = (lookups[AIRSPEED].value < 240 && slats > 0 && slats < 7000 && lookups[AUTO_SLAT_ENABLE].value == 1)
                    ? 1
                    : 0;
    run_oil_light_timer(oil_lights_armed_eng1, oil_lights_minute_eng1, lhydpress.copy, lookups[ON_GROUND].value,
                        lookups[ZULU_MINUTE].value);
    run_oil_light_timer(oil_lights_armed_eng2, oil_lights_minute_eng2, rhydpress.copy, lookups[ON_GROUND].value,
                        lookups[ZULU_MINUTE].value);
}

void first_draw() {
    lit = 0;
    oil_press_eng1 = oil_press_eng2 = 0;
    oil_temp_eng1 = oil_temp_eng2 = 0;
    slat_disagree = slat_to = slat_land = 0;
    slat_to_end = slat_up_end = slat_land_end = 0;
    slat_auto = 0;
    slat_test = SLAT_TEST_NOT_RUN;
    slat_test_end = 0;
    oil_lights_armed_eng1 = oil_lights_armed_eng2 = 1;
    oil_lights_minute_eng1 = oil_lights_minute_eng2 = IDLE_MINUTE;
}

// ---- Elements -------------------------------------------------------------------------------

// The numeric windows show their test pattern for any `test` but 0; the TAT window and the
// lights answer the lamp test only while it is exactly 1.
bool windows_testing() { return test.copy != 0; }
bool lights_testing() { return test.copy == 1; }
bool left_powered() { return gauge::bus_powered(ldcbus.copy); }
bool right_powered() { return gauge::bus_powered(rdcbus.copy); }

double window(Element* e, bool powered, const char* format, double pattern, double value) {
    return gauge::string_window(e, powered, format, windows_testing() ? pattern : value);
}

// The total air temperature, as the thrust rating computer and the FMC read it: the simulator gives
// it in 256ths of a degree.
double tat_celsius() { return lookups[TOTAL_AIR_TEMPERATURE].value * 256; }
double FSAPI tat_window(Element* e) {
    return gauge::string_window(e, left_powered(), "%3.0f", lights_testing() ? -88.0 : tat_celsius());
}

int32_t limited(int32_t value, int32_t maximum) { return value > maximum ? maximum : value; }
double FSAPI oil_press_eng1_window(Element* e) {
    return window(e, left_powered(), "%2.0f", 88, limited(oil_press_eng1, 95));
}
double FSAPI oil_press_eng2_window(Element* e) {
    return window(e, right_powered(), "%2.0f", 88, limited(oil_press_eng2, 97));
}

// The two engines' oil temperatures are converted from degrees Rankine differently: engine 1
// takes the figure as a 32-bit float and divides by 9, engine 2 takes it as it comes and divides
// by 8.9. The window prints the figure; the lights use it truncated to whole degrees.
double oil_temp_eng1_celsius(double rankine) { return (gauge::to_float(rankine) - 491.0) * 5 / 9; }
double oil_temp_eng2_celsius(double rankine) { return (rankine - 491.0) * 5 / 8.9; }

double oil_temp_window(Element* e, bool powered, double celsius, int32_t& whole_degrees) {
    whole_degrees = gauge::to_int(celsius);
    return window(e, powered, "%3.0f", 188, celsius);
}
double FSAPI oil_temp_eng1_window(Element* e) {
    return oil_temp_window(e, left_powered(), oil_temp_eng1_celsius(gauge::source_value(e, 0)), oil_temp_eng1);
}
double FSAPI oil_temp_eng2_window(Element* e) {
    return oil_temp_window(e, right_powered(), oil_temp_eng2_celsius(gauge::source_value(e, 0)), oil_temp_eng2);
}

// Fixed figures of this display, in quarts.
constexpr double OIL_QUANTITY_ENG1 = 14, OIL_QUANTITY_ENG2 = 16;
double FSAPI oil_qty_eng1_window(Element* e) { return window(e, left_powered(), "%2.0f", 88, OIL_QUANTITY_ENG1); }
double FSAPI oil_qty_eng2_window(Element* e) { return window(e, right_powered(), "%2.0f", 88, OIL_QUANTITY_ENG2); }

// Quarts from the simulator's fraction; a simulated failure reads 0.
double hyd_quantity(int32_t failed, double fraction) { return failed == 1 ? 0.0 : 16 * fraction; }
double FSAPI hyd_qty_left_window(Element* e) {
    return window(e, left_powered(), "%2.0f", 88, hyd_quantity(lsimhydfail.copy, lookups[HYD_QUANTITY_LEFT].value));
}
double FSAPI hyd_qty_right_window(Element* e) {
    return window(e, right_powered(), "%2.0f", 88, hyd_quantity(rsimhydfail.copy, lookups[HYD_QUANTITY_RIGHT].value));
}

double FSAPI fuel_temp_left_window(Element* e) { return window(e, left_powered(), "%3.0f", -88, lfueltemp.copy); }
double FSAPI fuel_temp_right_window(Element* e) { return window(e, right_powered(), "%3.0f", -88, rfueltemp.copy); }

double FSAPI hyd_press_left_window(Element* e) { return window(e, left_powered(), "%2.0f", 88, lhydpress.copy); }
double FSAPI hyd_press_right_window(Element* e) { return window(e, right_powered(), "%2.0f", 88, rhydpress.copy); }

// Flap pointers: they stay across and move down the scale with the flap angle, to the scale's end
// at the flaps' full 40 degrees.
template <const gauge::Binding& BUS>
double FSAPI flap_pointer_x(Element* e) {
    gauge::show_if(e, gauge::bus_powered(BUS.copy));
    return gauge::source_value(e, 0);
}
template <const gauge::Binding& BUS>
double FSAPI flap_pointer_y(Element* e) {
    gauge::show_if(e, gauge::bus_powered(BUS.copy));
    double angle = gauge::source_value(e, 1);
    return angle > L::FLAP_SCALE_END_DEGREES ? L::FLAP_SCALE_END_DEGREES : angle;
}

// Lights: shown while powered and (condition or lamp test); picture 0 is the dim one.
double light(Element* e, bool powered, bool condition) {
    return gauge::lamp(e, powered, condition || lights_testing(), gauge::reversed_dim_picture(dim.copy));
}

// T/O gives way to AUTO and to the automatic-slat check, also during the lamp test.
double FSAPI slats_to_light(Element* e) {
    bool not_given_way = slat_auto == 0 && slat_test != SLAT_TEST_RUNNING;
    return light(e, left_powered() && not_given_way, slat_to == 1);
}
double FSAPI slats_disag_light(Element* e) {
    return light(e, left_powered(), slat_disagree == 1 || slat_auto == 1 || slat_test == SLAT_TEST_RUNNING);
}
double FSAPI slats_land_light(Element* e) { return light(e, left_powered(), slat_land == 1); }
double FSAPI slats_auto_light(Element* e) {
    return light(e, left_powered(), slat_test == SLAT_TEST_RUNNING || slat_auto == 1);
}

bool oil_pressure_low(int32_t psi, int32_t limit, int32_t armed) { return psi < limit && armed == 1; }
double FSAPI low_oil_press_35_eng1_light(Element* e) {
    return light(e, left_powered(), oil_pressure_low(oil_press_eng1, 35, oil_lights_armed_eng1));
}
double FSAPI low_oil_press_35_eng2_light(Element* e) {
    return light(e, right_powered(), oil_pressure_low(oil_press_eng2, 35, oil_lights_armed_eng2));
}
double FSAPI low_oil_press_40_eng1_light(Element* e) {
    return light(e, left_powered(), oil_pressure_low(oil_press_eng1, 40, oil_lights_armed_eng1));
}
double FSAPI low_oil_press_40_eng2_light(Element* e) {
    return light(e, right_powered(), oil_pressure_low(oil_press_eng2, 40, oil_lights_armed_eng2));
}

double FSAPI oil_temp_135_eng1_light(Element* e) { return light(e, left_powered(), oil_temp_eng1 > 134); }
double FSAPI oil_temp_135_eng2_light(Element* e) { return light(e, right_powered(), oil_temp_eng2 > 134); }
double FSAPI oil_temp_165_eng1_light(Element* e) { return light(e, left_powered(), oil_temp_eng1 > 165); }
double FSAPI oil_temp_165_eng2_light(Element* e) { return light(e, right_powered(), oil_temp_eng2 > 164); }

// Both low-quantity lights hang on the left DC bus.
double FSAPI hyd_qty_low_left_light(Element* e) { return light(e, left_powered(), lookups[HYD_QUANTITY_LEFT].value < 0.2); }
double FSAPI hyd_qty_low_right_light(Element* e) {
    return light(e, left_powered(), lookups[HYD_QUANTITY_RIGHT].value < 0.2);
}

constexpr gauge::Font WINDOW_FONT = gauge::QUARTZ(200);
constexpr Element window_element(const gauge::Place& p, gauge::ElementCallback callback, gauge::Tokens tokens = {}) {
    return gauge::string_element(p, WINDOW_FONT, L::WINDOW_COLOUR, callback, tokens);
}
constexpr Element flap_pointer(const gauge::Place& p, gauge::ElementCallback x, gauge::ElementCallback y, int32_t token) {
    return gauge::slider(p, x, y, 0.0, L::FLAP_POINTER_PIXELS_PER_DEGREE, {0, token});
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    window_element(L::TAT_WINDOW, tat_window),
    window_element(L::OIL_PRESS_ENG1_WINDOW, oil_press_eng1_window),
    window_element(L::OIL_PRESS_ENG2_WINDOW, oil_press_eng2_window),
    window_element(L::OIL_TEMP_ENG1_WINDOW, oil_temp_eng1_window, {simvar::ENG1_OIL_TEMPERATURE_RANKINE}),
    window_element(L::OIL_TEMP_ENG2_WINDOW, oil_temp_eng2_window, {simvar::ENG2_OIL_TEMPERATURE_RANKINE}),
    window_element(L::OIL_QTY_ENG1_WINDOW, oil_qty_eng1_window),
    window_element(L::OIL_QTY_ENG2_WINDOW, oil_qty_eng2_window),
    window_element(L::HYD_QTY_LEFT_WINDOW, hyd_qty_left_window),
    window_element(L::HYD_QTY_RIGHT_WINDOW, hyd_qty_right_window),
    window_element(L::FUEL_TEMP_LEFT_WINDOW, fuel_temp_left_window),
    window_element(L::FUEL_TEMP_RIGHT_WINDOW, fuel_temp_right_window),
    flap_pointer(L::FLAP_POINTER_LEFT, flap_pointer_x<ldcbus>, flap_pointer_y<ldcbus>, simvar::FLAPS_LEFT_ANGLE),
    flap_pointer(L::FLAP_POINTER_RIGHT, flap_pointer_x<rdcbus>, flap_pointer_y<rdcbus>, simvar::FLAPS_RIGHT_ANGLE),
    gauge::icon(L::SLATS_TO_LIGHT, 2, slats_to_light),
    gauge::icon(L::SLATS_DISAG_LIGHT, 2, slats_disag_light),
    gauge::icon(L::SLATS_LAND_LIGHT, 2, slats_land_light),
    gauge::icon(L::SLATS_AUTO_LIGHT, 2, slats_auto_light),
    gauge::icon(L::LOW_OIL_PRESS_35_ENG1_LIGHT, 2, low_oil_press_35_eng1_light),
    gauge::icon(L::LOW_OIL_PRESS_35_ENG2_LIGHT, 2, low_oil_press_35_eng2_light),
    gauge::icon(L::LOW_OIL_PRESS_40_ENG1_LIGHT, 2, low_oil_press_40_eng1_light),
    gauge::icon(L::LOW_OIL_PRESS_40_ENG2_LIGHT, 2, low_oil_press_40_eng2_light),
    gauge::icon(L::OIL_TEMP_135_ENG1_LIGHT, 2, oil_temp_135_eng1_light),
    gauge::icon(L::OIL_TEMP_135_ENG2_LIGHT, 2, oil_temp_135_eng2_light),
    gauge::icon(L::OIL_TEMP_165_ENG1_LIGHT, 2, oil_temp_165_eng1_light),
    gauge::icon(L::OIL_TEMP_165_ENG2_LIGHT, 2, oil_temp_165_eng2_light),
    window_element(L::HYD_PRESS_LEFT_WINDOW, hyd_press_left_window),
    window_element(L::HYD_PRESS_RIGHT_WINDOW, hyd_press_right_window),
    gauge::icon(L::HYD_QTY_LOW_LEFT_LIGHT, 2, hyd_qty_low_left_light),
    gauge::icon(L::HYD_QTY_LOW_RIGHT_LIGHT, 2, hyd_qty_low_right_light),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxengine2", bindings, lookups, elements, clicks, pre_update, first_draw);
