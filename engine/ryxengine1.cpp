// Primary engine display. For each engine an EPR dial with drum readout and EPR bug, N1, EGT and N2
// dials with drum readouts, a fuel flow window that can show fuel used, and the REVERSE UNLOCK and
// REVERSE THRUST lights; between the engines the EPR LIMIT window and the two CMD windows of the
// EPR SET knobs. The figures are powered by the DC bus variables alone: the electrical supply only
// lights the legends. Publishes the displayed engine-1 EPR times 100 in `eprnew`.
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxengine1_layout.h"
#include "sound.h"

namespace {

namespace L = ryxengine1_layout;
using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding test{"test"}, ldcbus{"ldcbus"}, rdcbus{"rdcbus"}, emergdc{"emergdc"}, dim{"dim"},
    lhydpress{"lhydpress"}, rhydpress{"rhydpress"}, tcpepr{"tcpepr"}, flex{"flex"}, art{"art"}, tcpmode{"tcpmode"},
    centerlights{"centerlights"}, eprnew{"eprnew"};
gauge::Binding* const bindings[] = {&test,   &ldcbus, &rdcbus, &emergdc, &dim,          &lhydpress, &rhydpress,
                                    &tcpepr, &flex,   &art,    &tcpmode, &centerlights, &eprnew};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    SUPPLY,
    UNUSED_10,
    REVERSER_ENG1,
    TICK,
    REVERSER_ENG2,
    N1_ENG1,
    N2_ENG2,
    N1_ENG2,
    N2_ENG1,
    EGT_RANKINE_ENG1,
    EGT_RANKINE_ENG2,
    EPR_RAW_ENG1,
    EPR_RAW_ENG2,
    EMPTY,
    TANK_304,
    TANK_303,
    TANK_305,
    FUEL_FLOW_ENG1,
    FUEL_FLOW_ENG2,
    UNUSED_336,
    CLOCK_SECOND,
    ALTITUDE,
};
gauge::MODULE_VAR lookups[] = {{753}, {10},  {641}, {1},   {660}, {624}, {644}, {643}, {625}, {567}, {577},
                               {630}, {649}, {0},   {304}, {303}, {305}, {638}, {657}, {336}, {5},   {74}};

double token(Lookup which) { return lookups[which].value; }

// ---- State -------------------------------------------------------------------------------------

// Roll fraction and the tens and hundreds drum values of one readout.
struct DrumValues {
    float roll, tens, hundreds;
};

// REVERSE UNLOCK and REVERSE THRUST of one engine with their tick deadlines (0 idle).
struct ReverserLights {
    int32_t unlock, unlock_end, thrust, thrust_start;
};

int32_t ldcbus_copy, rdcbus_copy, emergdc_copy, dim_copy, lhydpress_copy, rhydpress_copy;
int32_t lit, display_test, tick_whole;
float epr_factor_base, epr_factor, rpm_factor;
float epr_eng1, epr_eng2, epr_x100_eng1, epr_x100_eng2;
float n1_eng1, n1_eng2, n2_eng1, n2_eng2, egt_eng1, egt_eng2;
DrumValues n1_drums_eng1, n1_drums_eng2, n2_drums_eng1, n2_drums_eng2, egt_drums_eng1, egt_drums_eng2,
    epr_drums_eng1, epr_drums_eng2;
ReverserLights reverser_eng1, reverser_eng2;
float epr_limit_value;
int32_t epr_auto_eng1, epr_auto_eng2;
float epr_cmd_eng1, epr_cmd_eng2, epr_bug_eng1, epr_bug_eng2;
int32_t epr_limit_shown, art_flex_prev;
int32_t fuel_used_shown, fuel_used_end_tick;
float fuel_per_second_eng1, fuel_per_second_eng2, fuel_used_eng1, fuel_used_eng2;
int32_t fuel_second;
int32_t blink_on, n2_over_eng1, n2_over_eng2, egt_over_eng1, egt_over_eng2;
int32_t epr_knob_turns_eng1, epr_knob_turns_eng2;

constexpr int32_t REVERSER_TICKS_ENG1 = 25, REVERSER_TICKS_ENG2 = 23;
constexpr double REVERSER_STOWED = 0.01;
constexpr int32_t FUEL_USED_TICKS = 180;
constexpr int32_t OVER_LIMIT_BLINK_PERIOD = 16;
constexpr double EPR_STEP = 0.01;
constexpr double EPR_CMD_MAX = 2.4, EPR_CMD_MIN = 0.8;

// ---- Pre-update --------------------------------------------------------------------------------

void take_snapshots() {
    gauge::copy_cell(emergdc, emergdc_copy);
    gauge::copy_cell(ldcbus, ldcbus_copy);
    gauge::copy_cell(rdcbus, rdcbus_copy);
    gauge::copy_cell(dim, dim_copy);
    gauge::copy_cell(lhydpress, lhydpress_copy);
    gauge::copy_cell(rhydpress, rhydpress_copy);
    // The limit arrives as hundredths in an unsigned cell.
    if (gauge::is_bound(tcpepr))
        epr_limit_value = gauge::to_float(gauge::as_unsigned(gauge::read_cell(tcpepr)) * 0.01);
    tick_whole = gauge::to_int(token(TICK));
}

// The factor rises linearly from 25000 to 35000 ft; at exactly either end (and for a NaN
// altitude) the last factor stays.
void update_epr_factor(double altitude) {
    double base = epr_factor_base;
    if (altitude < 25000) epr_factor = epr_factor_base;
    if (altitude > 25000 && altitude < 35000)
        epr_factor = gauge::to_float(base + (10000 - (35000 - altitude)) * 0.00004135);
    if (altitude > 35000) epr_factor = gauge::to_float(base + 0.4135);
}

void update_displayed_epr() {
    epr_eng1 = gauge::to_float(token(EPR_RAW_ENG1) * epr_factor);
    epr_eng2 = gauge::to_float(epr_factor * token(EPR_RAW_ENG2));
    epr_x100_eng1 = epr_eng1 * 100.0f;
    epr_x100_eng2 = epr_eng2 * 100.0f;
}

void update_lighting_and_display_test() {
    lit = gauge::lighting_condition(token(SUPPLY), gauge::read_cell(centerlights));
    display_test = (ldcbus_copy == 1 && rdcbus_copy == 1 && gauge::read_cell(test) == 1) ? 1 : 0;
}

// In double: the elements that take the temperature from their own token keep no float of it.
double egt_of_engine1(double rankine) { return gauge::rankine_to_celsius(rankine); }
double egt_of_engine2(double rankine) { return gauge::rankine_to_celsius(rankine) * 0.98; }

void update_speeds_and_temperatures() {
    n1_eng1 = gauge::to_float(token(N1_ENG1) * rpm_factor);
    n1_eng2 = gauge::to_float(token(N1_ENG2) * rpm_factor);
    n2_eng1 = gauge::to_float(token(N2_ENG1) * rpm_factor);
    n2_eng2 = gauge::to_float(rpm_factor * token(N2_ENG2));
    egt_eng1 = gauge::to_float(egt_of_engine1(token(EGT_RANKINE_ENG1)));
    egt_eng2 = gauge::to_float(egt_of_engine2(token(EGT_RANKINE_ENG2)));
}

// The six rules in their fixed order. A position of exactly 0.01 is neither deployed nor stowed.
void update_reverser(ReverserLights& r, double position, int32_t ticks) {
    double tick = token(TICK);
    bool deployed = position > REVERSER_STOWED;
    bool stowed = position < REVERSER_STOWED;
    if (deployed) {
        r.unlock = 1;
        r.unlock_end = 0;
    }
    if (stowed && r.unlock == 1 && r.unlock_end == 0) r.unlock_end = gauge::deadline_after(tick, ticks);
    if (gauge::tick_reached(tick, r.unlock_end)) {
        r.unlock = 0;
        r.unlock_end = 0;
    }
    if (deployed && r.thrust_start == 0 && r.thrust == 0) r.thrust_start = gauge::deadline_after(tick, ticks);
    if (gauge::tick_reached(tick, r.thrust_start)) {
        r.thrust = 1;
        r.thrust_start = 0;
    }
    if (stowed && r.thrust == 1) {
        r.thrust = 0;
        r.thrust_start = 0;
    }
}

DrumValues drum_values(float v) {
    return {gauge::to_float(gauge::roll_fraction(v, 1)), gauge::to_float(gauge::rolling_digit(v, 1, 1)),
            gauge::to_float(gauge::rolling_digit(v, 2, 1))};
}

void update_drums() {
    n1_drums_eng1 = drum_values(n1_eng1);
    n1_drums_eng2 = drum_values(n1_eng2);
    n2_drums_eng1 = drum_values(n2_eng1);
    n2_drums_eng2 = drum_values(n2_eng2);
    egt_drums_eng1 = drum_values(egt_eng1);
    egt_drums_eng2 = drum_values(egt_eng2);
    if (epr_x100_eng1 < 1) epr_x100_eng1 = 1;
    epr_drums_eng1 = drum_values(epr_x100_eng1);
    if (epr_x100_eng2 < 1) epr_x100_eng2 = 1;
    epr_drums_eng2 = drum_values(epr_x100_eng2);
}

// Uses the `art` and `flex` of the previous update: art_flex_prev is renewed only afterwards.
void update_epr_limit_shown() {
    epr_limit_shown =
        ((epr_auto_eng1 != 0 || epr_auto_eng2 != 0) && art_flex_prev != 1 && gauge::read_cell(tcpmode) != 0) ? 1 : 0;
}

// One step toward the target per update; a bug that overshoots by less than a step comes back,
// so it rests at the target or just below it.
void move_bug(float& bug, float target) {
    if (bug < target) bug = gauge::to_float(bug + EPR_STEP);
    if (bug > target) bug = gauge::to_float(bug - EPR_STEP);
}

void update_epr_bugs() {
    move_bug(epr_bug_eng1, epr_auto_eng1 == 0 ? epr_cmd_eng1 : epr_limit_value);
    move_bug(epr_bug_eng2, epr_auto_eng2 == 0 ? epr_cmd_eng2 : epr_limit_value);
}

void update_art_flex() {
    art_flex_prev = (gauge::read_cell(art) == 1 && gauge::read_cell(flex) == 1) ? 1 : 0;
}

void update_fuel_used_timeout() {
    if (fuel_used_end_tick != 0 && gauge::tick_reached(token(TICK), fuel_used_end_tick)) {
        fuel_used_shown = 0;
        fuel_used_end_tick = 0;
    }
}

// One second's flow at each rise of the clock second; the wrap from 59 to 0 only resynchronises.
void update_fuel_used() {
    fuel_per_second_eng1 = gauge::to_float(token(FUEL_FLOW_ENG1) / 3600);
    fuel_per_second_eng2 = gauge::to_float(token(FUEL_FLOW_ENG2) / 3600);
    double second = token(CLOCK_SECOND);
    if (second > fuel_second) {
        fuel_used_eng1 += fuel_per_second_eng1;
        fuel_used_eng2 += fuel_per_second_eng2;
        fuel_second = gauge::to_int(second);
    }
    if (second < fuel_second) fuel_second = gauge::to_int(second);
}

void update_over_limits() {
    blink_on = gauge::blink_on(tick_whole, OVER_LIMIT_BLINK_PERIOD) ? 1 : 0;
    n2_over_eng1 = (blink_on == 1 && n2_eng1 > 102.5f) ? 1 : 0;
    n2_over_eng2 = (blink_on == 1 && n2_eng2 > 102.5f) ? 1 : 0;
    egt_over_eng1 = (blink_on == 1 && egt_eng1 > 630.0f) ? 1 : 0;
    egt_over_eng2 = (blink_on == 1 && egt_eng2 > 630.0f) ? 1 : 0;
}

// The product is rounded to a float before it is truncated, in every build.
void publish_eprnew() {
    float x100 = gauge::to_float(epr_eng1 * 100.0f);
    gauge::write_cell(eprnew, gauge::low_32(gauge::to_int64(x100)));
}

void pre_update() {
    take_snapshots();
    update_epr_factor(token(ALTITUDE));
    update_displayed_epr();
    update_lighting_and_display_test();
    update_speeds_and_temperatures();
    update_reverser(reverser_eng1, token(REVERSER_ENG1), REVERSER_TICKS_ENG1);
    update_reverser(reverser_eng2, token(REVERSER_ENG2), REVERSER_TICKS_ENG2);
    update_drums();
    update_epr_limit_shown();
    update_epr_bugs();
    update_art_flex();
    update_fuel_used_timeout();
    update_fuel_used();
    update_over_limits();
    publish_eprnew();
}

void first_draw() {
    ldcbus_copy = rdcbus_copy = emergdc_copy = dim_copy = lhydpress_copy = rhydpress_copy = 0;
    lit = display_test = tick_whole = 0;
    epr_factor_base = 0.924f;
    epr_factor = 0;
    rpm_factor = 0.97f;
    epr_eng1 = epr_eng2 = epr_x100_eng1 = epr_x100_eng2 = 0;
    n1_eng1 = n1_eng2 = n2_eng1 = n2_eng2 = egt_eng1 = egt_eng2 = 0;
    n1_drums_eng1 = n1_drums_eng2 = n2_drums_eng1 = n2_drums_eng2 = DrumValues{0, 0, 0};
    egt_drums_eng1 = egt_drums_eng2 = epr_drums_eng1 = epr_drums_eng2 = DrumValues{0, 0, 0};
    reverser_eng1 = reverser_eng2 = ReverserLights{0, 0, 0, 0};
    epr_limit_value = 2.0f;
    epr_auto_eng1 = epr_auto_eng2 = 1;
    epr_cmd_eng1 = epr_cmd_eng2 = 1.8f;
    epr_bug_eng1 = epr_bug_eng2 = 2.0f;
    epr_limit_shown = art_flex_prev = 0;
    fuel_used_shown = fuel_used_end_tick = 0;
    fuel_per_second_eng1 = fuel_per_second_eng2 = fuel_used_eng1 = fuel_used_eng2 = 0;
    fuel_second = 0;
    blink_on = n2_over_eng1 = n2_over_eng2 = egt_over_eng1 = egt_over_eng2 = 0;
    epr_knob_turns_eng1 = epr_knob_turns_eng2 = 0;
}

// ---- Element callbacks -------------------------------------------------------------------------

// Bus power: E1 and E2 take either their own DC bus or the emergency DC bus.
bool e1_powered() { return gauge::either_bus_powered(emergdc_copy, ldcbus_copy); }
bool e2_powered() { return gauge::either_bus_powered(emergdc_copy, rdcbus_copy); }
bool l_powered() { return gauge::bus_powered(ldcbus_copy); }
bool r_powered() { return gauge::bus_powered(rdcbus_copy); }

// Drum readouts: leading zeros blank, and at the limit and above the whole readout blinks.
enum Readout { N1_1, N1_2, EGT_1, EGT_2, N2_1, N2_2 };
enum DrumPlace { UNITS, TENS, HUNDREDS };

struct ReadoutState {
    float value;
    float limit;
    bool over;
    bool powered;
    const DrumValues* drums;
};

// N1 has no over-limit state of its own: it blinks with the phase above 101.6.
bool n1_blinking(float n1) { return blink_on == 1 && n1 > 101.6f; }

// The limits are floats like the readouts, so that a readout of 101.7 is at its limit and blinks.
ReadoutState readout(Readout r) {
    switch (r) {
        case N1_1: return {n1_eng1, 101.7f, n1_blinking(n1_eng1), e1_powered(), &n1_drums_eng1};
        case N1_2: return {n1_eng2, 101.7f, n1_blinking(n1_eng2), r_powered(), &n1_drums_eng2};
        case EGT_1: return {egt_eng1, 631.0f, egt_over_eng1 == 1, e1_powered(), &egt_drums_eng1};
        case EGT_2: return {egt_eng2, 631.0f, egt_over_eng2 == 1, e2_powered(), &egt_drums_eng2};
        case N2_1: return {n2_eng1, 102.6f, n2_over_eng1 == 1, e1_powered(), &n2_drums_eng1};
        case N2_2: break;
    }
    return {n2_eng2, 102.6f, n2_over_eng2 == 1, r_powered(), &n2_drums_eng2};
}

bool digit_shown(const ReadoutState& s, DrumPlace place) {
    float v = s.value;
    bool in_range = v < s.limit && (place == UNITS || (place == TENS && v > 9.0f) || (place == HUNDREDS && v > 99.0f));
    return s.powered && (in_range || s.over);
}

// The EGT units drums recompute the temperature from their own source token.
double units_value(Readout r, const Element* e) {
    switch (r) {
        case EGT_1: return std::fmod(egt_of_engine1(gauge::source_value(e, 1)), 10.0);
        case EGT_2: return std::fmod(egt_of_engine2(gauge::source_value(e, 1)), 10.0);
        default: return std::fmod(readout(r).value, 10.0);
    }
}

template <Readout R, DrumPlace PLACE>
double FSAPI readout_drum_x(Element* e) {
    gauge::show_if(e, digit_shown(readout(R), PLACE));
    return gauge::source_value(e, 0);
}
template <Readout R, DrumPlace PLACE>
double FSAPI readout_drum_y(Element* e) {
    ReadoutState s = readout(R);
    gauge::show_if(e, digit_shown(s, PLACE));
    if (PLACE == HUNDREDS) return s.drums->hundreds;
    if (PLACE == TENS) return s.drums->tens;
    return units_value(R, e);
}

// EPR readout: never below 1.00.
template <int ENGINE>
bool epr_powered() { return ENGINE == 1 ? e1_powered() : e2_powered(); }
template <int ENGINE>
float epr_x100() { return ENGINE == 1 ? epr_x100_eng1 : epr_x100_eng2; }
template <int ENGINE>
float epr_displayed() { return ENGINE == 1 ? epr_eng1 : epr_eng2; }
template <int ENGINE>
const DrumValues& epr_drums() { return ENGINE == 1 ? epr_drums_eng1 : epr_drums_eng2; }

template <int ENGINE>
double FSAPI epr_drum_x(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    return gauge::source_value(e, 0);
}
template <int ENGINE>
double FSAPI epr_hundredths_y(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    double hundredths = std::fmod(epr_displayed<ENGINE>() * 100.0 - 100.0, 10.0);
    return hundredths < 0 ? 0.0 : hundredths;
}
template <int ENGINE>
double FSAPI epr_tenths_y(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    return epr_displayed<ENGINE>() < 1.0f ? 0.0 : epr_drums<ENGINE>().tens;
}
template <int ENGINE>
double FSAPI epr_integer_y(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    float integer = epr_drums<ENGINE>().hundreds;
    return integer < 1 ? 1.0 : integer;
}

// Fuel windows: fuel used (pounds / 10) while it is selected, else fuel flow (pounds per hour / 10).
double fuel_window(Element* e, bool powered, float fuel_used, double fuel_flow) {
    double shown_value = display_test == 1 ? 8888.0 : fuel_used_shown != 0 ? fuel_used / 10.0 : fuel_flow / 10;
    return gauge::string_window(e, powered, "%4.0f", shown_value);
}
double FSAPI fuel_window_eng1(Element* e) { return fuel_window(e, l_powered(), fuel_used_eng1, token(FUEL_FLOW_ENG1)); }
double FSAPI fuel_window_eng2(Element* e) { return fuel_window(e, e2_powered(), fuel_used_eng2, token(FUEL_FLOW_ENG2)); }

// Dial needles and EPR bugs give way to the sweep needles during the display test.
double dial_needle(Element* e, bool powered, double value) {
    gauge::show_if(e, powered && display_test == 0);
    return value;
}
double clamped_epr(float epr) { return epr < 1.0 ? 1.0 : epr > 2.2 ? 2.2 : epr; }
double FSAPI epr_needle_eng1(Element* e) { return dial_needle(e, e1_powered(), clamped_epr(epr_eng1)); }
double FSAPI epr_needle_eng2(Element* e) { return dial_needle(e, e2_powered(), clamped_epr(epr_eng2)); }
double FSAPI n1_needle_eng1(Element* e) { return dial_needle(e, e1_powered(), n1_eng1); }
double FSAPI n1_needle_eng2(Element* e) { return dial_needle(e, r_powered(), n1_eng2); }
double FSAPI egt_needle_eng1(Element* e) { return dial_needle(e, e1_powered(), egt_of_engine1(gauge::source_value(e, 0))); }
double FSAPI egt_needle_eng2(Element* e) { return dial_needle(e, e2_powered(), egt_of_engine2(gauge::source_value(e, 0))); }
double FSAPI n2_needle_eng1(Element* e) { return dial_needle(e, e1_powered(), n2_eng1); }
double FSAPI n2_needle_eng2(Element* e) { return dial_needle(e, r_powered(), n2_eng2); }
double FSAPI epr_bug_eng1_cb(Element* e) { return dial_needle(e, l_powered(), epr_bug_eng1); }
double FSAPI epr_bug_eng2_cb(Element* e) { return dial_needle(e, r_powered(), epr_bug_eng2); }

// Reverser lights: their DC bus, and hydraulic pressure above 5 on their side, except in the test.
double reverser_light(Element* e, bool powered, int32_t hydraulic_copy, int32_t state) {
    bool on = display_test == 1 || (hydraulic_copy > 5 && state == 1);
    return gauge::lamp(e, powered, on, gauge::reversed_dim_picture(dim_copy));
}
double FSAPI reverse_unlock_eng1(Element* e) {
    return reverser_light(e, l_powered(), lhydpress_copy, reverser_eng1.unlock);
}
double FSAPI reverse_thrust_eng1(Element* e) {
    return reverser_light(e, l_powered(), lhydpress_copy, reverser_eng1.thrust);
}
double FSAPI reverse_unlock_eng2(Element* e) {
    return reverser_light(e, r_powered(), rhydpress_copy, reverser_eng2.unlock);
}
double FSAPI reverse_thrust_eng2(Element* e) {
    return reverser_light(e, r_powered(), rhydpress_copy, reverser_eng2.thrust);
}

// EPR LIMIT: the limit while shown, three dashes in its place otherwise.
double FSAPI epr_limit_window(Element* e) {
    bool shown = l_powered() && (display_test == 1 || epr_limit_shown == 1);
    return gauge::string_window(e, shown, "%.2f", display_test != 0 ? 8.88 : epr_limit_value);
}
double FSAPI epr_limit_dashes(Element* e) {
    gauge::show_if(e, l_powered() && epr_limit_shown == 0 && display_test == 0);
    return gauge::source_value(e, 0);
}

// CMD windows: blank while their bug is in AUTO.
double cmd_window(Element* e, bool powered, int32_t epr_auto, float epr_cmd) {
    bool shown = powered && (display_test == 1 || epr_auto == 0);
    return gauge::string_window(e, shown, "%.2f", display_test != 0 ? 8.88 : epr_cmd);
}
double FSAPI cmd_window_eng1(Element* e) { return cmd_window(e, l_powered(), epr_auto_eng1, epr_cmd_eng1); }
double FSAPI cmd_window_eng2(Element* e) { return cmd_window(e, r_powered(), epr_auto_eng2, epr_cmd_eng2); }

// Display test: the every-segment picture over the readouts and one sweep needle per dial that
// runs from 0 to 54 and waits there; after the test it is back at 0.
template <int SOURCE>
double FSAPI test_picture(Element* e) {
    gauge::show_if(e, l_powered() && r_powered() && display_test == 1);
    return gauge::source_value(e, SOURCE);
}
double FSAPI test_sweep(Element* e) {
    gauge::show_if(e, display_test == 1);
    return display_test == 1 ? gauge::step_animation(e, 0, +1, 0, 54) : 0.0;
}

// ---- Element chain -----------------------------------------------------------------------------

constexpr gauge::NeedleCalibration mark(gauge::PixPoint tip, double value) { return {tip.x, tip.y, value, 0}; }

const gauge::NeedleCalibration epr_scale_eng1[] = {
    mark(L::nine_oclock(L::EPR_DIAL_1), 1.2), mark(L::twelve_oclock(L::EPR_DIAL_1), 1.6),
    mark(L::three_oclock(L::EPR_DIAL_1), 2.0)};
const gauge::NeedleCalibration epr_scale_eng2[] = {
    mark(L::nine_oclock(L::EPR_DIAL_2), 1.2), mark(L::twelve_oclock(L::EPR_DIAL_2), 1.6),
    mark(L::three_oclock(L::EPR_DIAL_2), 2.0)};
const gauge::NeedleCalibration n1_scale_eng1[] = {mark(L::lower_left(L::N1_DIAL_1), 0),
                                                  mark(L::lower_right(L::N1_DIAL_1), 101.6)};
const gauge::NeedleCalibration n1_scale_eng2[] = {mark(L::lower_left(L::N1_DIAL_2), 0),
                                                  mark(L::lower_right(L::N1_DIAL_2), 101.6)};
const gauge::NeedleCalibration egt_scale_eng1[] = {mark(L::lower_left(L::EGT_DIAL_1), 0),
                                                   mark(L::lower_right(L::EGT_DIAL_1), 635)};
const gauge::NeedleCalibration egt_scale_eng2[] = {mark(L::lower_left(L::EGT_DIAL_2), 0),
                                                   mark(L::lower_right(L::EGT_DIAL_2), 625)};
const gauge::NeedleCalibration n2_scale_eng1[] = {mark(L::lower_left(L::N2_DIAL_1), 0),
                                                  mark(L::lower_right(L::N2_DIAL_1), 102.5)};
const gauge::NeedleCalibration n2_scale_eng2[] = {mark(L::lower_left(L::N2_DIAL_2), 0),
                                                  mark(L::lower_right(L::N2_DIAL_2), 102.5)};
const gauge::NeedleCalibration epr_bug_scale_eng1[] = {
    mark(L::nine_oclock(L::EPR_DIAL_1), 1.2), mark(L::twelve_oclock(L::EPR_DIAL_1), 1.6),
    mark(L::three_oclock(L::EPR_DIAL_1), 2.0)};
const gauge::NeedleCalibration epr_bug_scale_eng2[] = {
    mark(L::nine_oclock(L::EPR_DIAL_2), 1.2), mark(L::twelve_oclock(L::EPR_DIAL_2), 1.6),
    mark(L::three_oclock(L::EPR_DIAL_2), 2.0)};
// The sweep needles run clockwise over the top, from lower left to lower right.
const gauge::NeedleCalibration sweep_scale_epr_eng1[] = {mark(L::lower_left(L::EPR_DIAL_1), 0),
                                                         mark(L::lower_right(L::EPR_DIAL_1), 54)};
const gauge::NeedleCalibration sweep_scale_epr_eng2[] = {mark(L::lower_left(L::EPR_DIAL_2), 0),
                                                         mark(L::lower_right(L::EPR_DIAL_2), 54)};
const gauge::NeedleCalibration sweep_scale_n1_eng1[] = {mark(L::lower_left(L::N1_DIAL_1), 0),
                                                        mark(L::lower_right(L::N1_DIAL_1), 54)};
const gauge::NeedleCalibration sweep_scale_n1_eng2[] = {mark(L::lower_left(L::N1_DIAL_2), 0),
                                                        mark(L::lower_right(L::N1_DIAL_2), 54)};
const gauge::NeedleCalibration sweep_scale_egt_eng1[] = {mark(L::lower_left(L::EGT_DIAL_1), 0),
                                                         mark(L::lower_right(L::EGT_DIAL_1), 54)};
const gauge::NeedleCalibration sweep_scale_egt_eng2[] = {mark(L::lower_left(L::EGT_DIAL_2), 0),
                                                         mark(L::lower_right(L::EGT_DIAL_2), 54)};
const gauge::NeedleCalibration sweep_scale_n2_eng1[] = {mark(L::lower_left(L::N2_DIAL_1), 0),
                                                        mark(L::lower_right(L::N2_DIAL_1), 54)};
const gauge::NeedleCalibration sweep_scale_n2_eng2[] = {mark(L::lower_left(L::N2_DIAL_2), 0),
                                                        mark(L::lower_right(L::N2_DIAL_2), 54)};
const gauge::NeedleCalibration knob_scale_left[] = {mark(L::knob_mark_zero(L::EPR_SET_KNOB_LEFT), 0),
                                                    mark(L::knob_mark_quarter(L::EPR_SET_KNOB_LEFT), 6)};
const gauge::NeedleCalibration knob_scale_right[] = {mark(L::knob_mark_zero(L::EPR_SET_KNOB_RIGHT), 0),
                                                     mark(L::knob_mark_quarter(L::EPR_SET_KNOB_RIGHT), 6)};

template <Readout R, DrumPlace PLACE>
constexpr Element readout_drum(const gauge::Place& p, gauge::Tokens tokens = {}) {
    return gauge::moving_image(p, readout_drum_x<R, PLACE>, readout_drum_y<R, PLACE>, tokens);
}

const uint32_t DIGITS = gauge::rgb(255, 160, 0);

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::moving_image(L::EPR_HUNDREDTHS_DRUM_1, epr_drum_x<1>, epr_hundredths_y<1>),
    gauge::moving_image(L::EPR_HUNDREDTHS_DRUM_2, epr_drum_x<2>, epr_hundredths_y<2>),
    readout_drum<N1_1, HUNDREDS>(L::N1_HUNDREDS_DRUM_1),
    readout_drum<N1_1, TENS>(L::N1_TENS_DRUM_1),
    readout_drum<N1_1, UNITS>(L::N1_UNITS_DRUM_1),
    readout_drum<N1_2, HUNDREDS>(L::N1_HUNDREDS_DRUM_2),
    readout_drum<N1_2, TENS>(L::N1_TENS_DRUM_2),
    readout_drum<N1_2, UNITS>(L::N1_UNITS_DRUM_2),
    readout_drum<EGT_1, UNITS>(L::EGT_UNITS_DRUM_1, {0, 567}),
    readout_drum<EGT_2, UNITS>(L::EGT_UNITS_DRUM_2, {0, 577}),
    readout_drum<N2_1, UNITS>(L::N2_UNITS_DRUM_1),
    readout_drum<N2_2, UNITS>(L::N2_UNITS_DRUM_2),
    gauge::string_element(L::FUEL_WINDOW_1, gauge::QUARTZ(100), DIGITS, fuel_window_eng1),
    gauge::string_element(L::FUEL_WINDOW_2, gauge::QUARTZ(100), DIGITS, fuel_window_eng2),
    gauge::needle(L::EPR_NEEDLE_1, epr_scale_eng1, epr_needle_eng1),
    gauge::needle(L::EPR_NEEDLE_2, epr_scale_eng2, epr_needle_eng2),
    gauge::needle(L::N1_NEEDLE_1, n1_scale_eng1, n1_needle_eng1),
    gauge::needle(L::N1_NEEDLE_2, n1_scale_eng2, n1_needle_eng2),
    gauge::needle(L::EGT_NEEDLE_1, egt_scale_eng1, egt_needle_eng1, {567}),
    gauge::needle(L::EGT_NEEDLE_2, egt_scale_eng2, egt_needle_eng2, {577}),
    gauge::needle(L::N2_NEEDLE_1, n2_scale_eng1, n2_needle_eng1),
    gauge::needle(L::N2_NEEDLE_2, n2_scale_eng2, n2_needle_eng2),
    gauge::icon(L::REVERSE_UNLOCK_LIGHT_1, 2, reverse_unlock_eng1),
    gauge::icon(L::REVERSE_THRUST_LIGHT_1, 2, reverse_thrust_eng1),
    gauge::icon(L::REVERSE_UNLOCK_LIGHT_2, 2, reverse_unlock_eng2),
    gauge::icon(L::REVERSE_THRUST_LIGHT_2, 2, reverse_thrust_eng2),
    gauge::needle(L::EPR_BUG_1, epr_bug_scale_eng1, epr_bug_eng1_cb),
    gauge::needle(L::EPR_BUG_2, epr_bug_scale_eng2, epr_bug_eng2_cb),
    gauge::string_element(L::EPR_LIMIT_WINDOW, gauge::QUARTZ(200), DIGITS, epr_limit_window),
    readout_drum<N2_1, TENS>(L::N2_TENS_DRUM_1),
    readout_drum<N2_1, HUNDREDS>(L::N2_HUNDREDS_DRUM_1),
    readout_drum<N2_2, TENS>(L::N2_TENS_DRUM_2),
    readout_drum<N2_2, HUNDREDS>(L::N2_HUNDREDS_DRUM_2),
    readout_drum<EGT_1, TENS>(L::EGT_TENS_DRUM_1),
    readout_drum<EGT_1, HUNDREDS>(L::EGT_HUNDREDS_DRUM_1),
    readout_drum<EGT_2, TENS>(L::EGT_TENS_DRUM_2),
    readout_drum<EGT_2, HUNDREDS>(L::EGT_HUNDREDS_DRUM_2),
    gauge::moving_image(L::EPR_TENTHS_DRUM_1, epr_drum_x<1>, epr_tenths_y<1>),
    gauge::moving_image(L::EPR_INTEGER_DRUM_1, epr_drum_x<1>, epr_integer_y<1>),
    gauge::moving_image(L::EPR_TENTHS_DRUM_2, epr_drum_x<2>, epr_tenths_y<2>),
    gauge::moving_image(L::EPR_INTEGER_DRUM_2, epr_drum_x<2>, epr_integer_y<2>),
    gauge::icon(L::EPR_LIMIT_DASHES, 1, epr_limit_dashes),
    gauge::string_element(L::CMD_WINDOW_1, gauge::QUARTZ(200), DIGITS, cmd_window_eng1),
    gauge::string_element(L::CMD_WINDOW_2, gauge::QUARTZ(200), DIGITS, cmd_window_eng2),
    gauge::slider(L::TEST_PICTURE, test_picture<0>, test_picture<1>),
    gauge::needle(L::SWEEP_NEEDLE_EPR_1, sweep_scale_epr_eng1, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_EPR_2, sweep_scale_epr_eng2, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N1_1, sweep_scale_n1_eng1, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N1_2, sweep_scale_n1_eng2, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_EGT_1, sweep_scale_egt_eng1, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_EGT_2, sweep_scale_egt_eng2, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N2_1, sweep_scale_n2_eng1, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N2_2, sweep_scale_n2_eng2, test_sweep),
    gauge::needle(L::EPR_SET_KNOB_PICTURE_LEFT, knob_scale_left, gauge::state_returner<epr_knob_turns_eng1>),
    gauge::needle(L::EPR_SET_KNOB_PICTURE_RIGHT, knob_scale_right, gauge::state_returner<epr_knob_turns_eng2>),
};

// ---- Click map ---------------------------------------------------------------------------------

// PPH / PUSH LB: fuel used for 180 ticks; a second press goes back to fuel flow at once.
void pph_push_lb() {
    if (fuel_used_shown != 0) {
        fuel_used_shown = 0;
        fuel_used_end_tick = 0;
    } else {
        fuel_used_shown = 1;
        fuel_used_end_tick = gauge::deadline_after(token(TICK), FUEL_USED_TICKS);
    }
}

// FUEL USED RESET acts only while the totals are shown.
void fuel_used_reset() {
    if (fuel_used_shown == 1) {
        fuel_used_eng1 = 0;
        fuel_used_eng2 = 0;
    }
}

// EPR SET knob halves: the command steps only in manual mode, the limit tested before the step,
// so the last step may pass it; the knob picture turns on every step in either mode.
void epr_cmd_up(int32_t epr_auto, float& epr_cmd, int32_t& knob_turns) {
    if (epr_auto == 0 && epr_cmd < EPR_CMD_MAX) epr_cmd = gauge::to_float(epr_cmd + EPR_STEP);
    knob_turns = gauge::wrap_add(knob_turns, 1);
}
void epr_cmd_down(int32_t epr_auto, float& epr_cmd, int32_t& knob_turns) {
    if (epr_auto == 0 && epr_cmd > EPR_CMD_MIN) epr_cmd = gauge::to_float(epr_cmd - EPR_STEP);
    knob_turns = gauge::wrap_sub(knob_turns, 1);
}
void left_knob_up() { epr_cmd_up(epr_auto_eng1, epr_cmd_eng1, epr_knob_turns_eng1); }
void left_knob_down() { epr_cmd_down(epr_auto_eng1, epr_cmd_eng1, epr_knob_turns_eng1); }
void right_knob_up() { epr_cmd_up(epr_auto_eng2, epr_cmd_eng2, epr_knob_turns_eng2); }
void right_knob_down() { epr_cmd_down(epr_auto_eng2, epr_cmd_eng2, epr_knob_turns_eng2); }

// Knob centre: AUTO (the bug follows the limit) or manual (it follows the command).
void left_knob_push() {
    gauge::toggle(epr_auto_eng1);
    gauge::click();
}
void right_knob_push() {
    gauge::toggle(epr_auto_eng2);
    gauge::click();
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::PPH_PUSH_LB_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<pph_push_lb>),
    gauge::click_box(L::LEFT_KNOB_RIGHT_HALF, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<left_knob_up>),
    gauge::click_box(L::LEFT_KNOB_LEFT_HALF, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<left_knob_down>),
    gauge::click_box(L::FUEL_USED_RESET_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<fuel_used_reset>),
    gauge::click_box(L::LEFT_KNOB_CENTRE, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<left_knob_push>),
    gauge::click_box(L::RIGHT_KNOB_CENTRE, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<right_knob_push>),
    gauge::click_box(L::RIGHT_KNOB_RIGHT_HALF, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<right_knob_up>),
    gauge::click_box(L::RIGHT_KNOB_LEFT_HALF, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<right_knob_down>),);

}  // namespace

GAUGE_MODULE("ryxengine1", bindings, lookups, elements, clicks, pre_update, first_draw);
