// Primary engine display. For each engine an EPR dial with drum readout and EPR bug, N1, EGT and N2
// dials with drum readouts, a fuel flow window that can show fuel used, and the REVERSE UNLOCK and
// REVERSE THRUST lights; between the engines the EPR LIMIT window and the two CMD windows of the
// EPR SET knobs. The figures are powered by the DC bus variables alone: the electrical supply only
// lights the legends. Publishes the displayed engine-1 EPR times 100 in `eprnew`.
//
// Cells read:    test, ldcbus, rdcbus, emergdc, dim, lhydpress, rhydpress, tcpepr, flex, art, tcpmode,
//                centerlights
// Cells written: eprnew (every update)
// Tokens:        ELECTRICAL_SUPPLY, PANEL_LIGHTS (not read), ENG1_REVERSER_POSITION, TICK,
//                ENG2_REVERSER_POSITION, ENG1_N1, ENG2_N2, ENG2_N1, ENG1_N2, ENG1_EGT_RANKINE,
//                ENG2_EGT_RANKINE, ENG1_EPR, ENG2_EPR, EMPTY, FUEL_LEFT_MAIN_GALLONS,
//                FUEL_RIGHT_MAIN_GALLONS, FUEL_CENTER_GALLONS (the tanks not read), ENG1_FUEL_FLOW_PPH,
//                ENG2_FUEL_FLOW_PPH, UNKNOWN_336, CLOCK_SECOND, INDICATED_ALTITUDE;
//                elements' own records: ENG1_EGT_RANKINE, ENG2_EGT_RANKINE
// Key events:    none
// Sounds:        click (EPR SET knob pushes)
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxengine1_layout.h"
#include "simvars.h"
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
    PANEL_LIGHTS,
    ENG1_REVERSER,
    TICK,
    ENG2_REVERSER,
    ENG1_N1,
    ENG2_N2,
    ENG2_N1,
    ENG1_N2,
    ENG1_EGT,
    ENG2_EGT,
    ENG1_EPR,
    ENG2_EPR,
    EMPTY,
    LEFT_MAIN_TANK,
    RIGHT_MAIN_TANK,
    CENTER_TANK,
    ENG1_FUEL_FLOW,
    ENG2_FUEL_FLOW,
    UNKNOWN_336,
    CLOCK_SECOND,
    ALTITUDE,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {PANEL_LIGHTS, simvar::PANEL_LIGHTS},
    {ENG1_REVERSER, simvar::ENG1_REVERSER_POSITION},
    {TICK, simvar::TICK},
    {ENG2_REVERSER, simvar::ENG2_REVERSER_POSITION},
    {ENG1_N1, simvar::ENG1_N1},
    {ENG2_N2, simvar::ENG2_N2},
    {ENG2_N1, simvar::ENG2_N1},
    {ENG1_N2, simvar::ENG1_N2},
    {ENG1_EGT, simvar::ENG1_EGT_RANKINE},
    {ENG2_EGT, simvar::ENG2_EGT_RANKINE},
    {ENG1_EPR, simvar::ENG1_EPR},
    {ENG2_EPR, simvar::ENG2_EPR},
    {EMPTY, simvar::EMPTY},
    {LEFT_MAIN_TANK, simvar::FUEL_LEFT_MAIN_GALLONS},
    {RIGHT_MAIN_TANK, simvar::FUEL_RIGHT_MAIN_GALLONS},
    {CENTER_TANK, simvar::FUEL_CENTER_GALLONS},
    {ENG1_FUEL_FLOW, simvar::ENG1_FUEL_FLOW_PPH},
    {ENG2_FUEL_FLOW, simvar::ENG2_FUEL_FLOW_PPH},
    {UNKNOWN_336, simvar::UNKNOWN_336},
    {CLOCK_SECOND, simvar::CLOCK_SECOND},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }

// ---- State -------------------------------------------------------------------------------------

// Roll fraction and the tens and hundreds drum values of one readout.
struct DrumValues {
    float roll, tens, hundreds;
};

// REVERSE UNLOCK and REVERSE THRUST with their tick deadlines (0 idle).
struct ReverserLights {
    int32_t unlock, unlock_end, thrust, thrust_start;
};

// What the display keeps of one engine.
struct Engine {
    float epr, epr_x100;  // displayed EPR; times 100, at least 1 once the drums are set
    float n1, n2, egt;
    DrumValues epr_drums, n1_drums, n2_drums, egt_drums;
    ReverserLights reverser;
    int32_t epr_auto;  // 1: the bug follows the EPR limit; 0: it follows the command
    float epr_cmd, epr_bug;
    float fuel_per_second, fuel_used;
    int32_t n2_over, egt_over;
    int32_t knob_turns;  // turns the EPR SET knob picture
};

enum EngineNumber { ENGINE_1, ENGINE_2, ENGINE_COUNT };
Engine engines[ENGINE_COUNT];

int32_t lit, display_test, tick_whole;
float epr_factor_base, epr_factor, rpm_factor;
float epr_limit_value;
int32_t epr_limit_shown, art_flex_prev;
int32_t fuel_used_shown, fuel_used_end_tick;
int32_t fuel_second;
int32_t blink_on;

constexpr double REVERSER_STOWED = 0.01;
constexpr int32_t FUEL_USED_TICKS = 180;
constexpr int32_t OVER_LIMIT_BLINK_PERIOD = 16;
constexpr double EPR_STEP = 0.01;
constexpr double EPR_CMD_MAX = 2.4, EPR_CMD_MIN = 0.8;

// ---- The two engines ---------------------------------------------------------------------------

using gauge::Power;
using gauge::powered;

// E1 and E2 take either their own DC bus or the emergency DC bus; L and R their own DC bus alone.
constexpr Power POWER_E1 = gauge::on_either(emergdc, ldcbus), POWER_E2 = gauge::on_either(emergdc, rdcbus);
constexpr Power POWER_L = gauge::on(ldcbus), POWER_R = gauge::on(rdcbus);

// Where one engine's figures come from and what powers its readouts.
struct EngineSide {
    Lookup epr, n1, n2, egt, fuel_flow, reverser_position;
    double egt_factor;                 // on the EGT in degrees Celsius
    double egt_dial_top;               // the EGT needle's calibration at lower right
    int32_t reverser_ticks;            // REVERSE THRUST after deploying, REVERSE UNLOCK after stowing
    const gauge::Binding& hydraulics;  // the reverser lights need more than 5
    Power epr_egt_power;               // EPR and EGT drums and needles
    Power n1_n2_power;                 // N1 and N2 drums and needles
    Power fuel_power;                  // the fuel window
    Power own_bus;                     // reverser lights, EPR bug, CMD window
};

// The two engines differ on purpose wherever engine 2's row says "deliberately": keep them so.
constexpr EngineSide SIDES[ENGINE_COUNT] = {
    {
        ENG1_EPR, ENG1_N1, ENG1_N2, ENG1_EGT, ENG1_FUEL_FLOW, ENG1_REVERSER,
        1.0, 635,            // EGT factor, EGT dial top
        25, lhydpress,       // reverser lights: ticks, hydraulic pressure
        POWER_E1, POWER_E1,  // EPR and EGT; N1 and N2
        POWER_L, POWER_L,    // fuel window; own bus
    },
    {
        ENG2_EPR, ENG2_N1, ENG2_N2, ENG2_EGT, ENG2_FUEL_FLOW, ENG2_REVERSER,
        0.98, 625,           // deliberately: the EGT reads 2 % lower, on a dial calibrated to 625
        23, rhydpress,       // deliberately 23 ticks, not 25
        POWER_E2, POWER_R,   // deliberately: N1 and N2 have no emergency supply...
        POWER_E2, POWER_R,   // ...and deliberately the fuel window has one (engine 1's has not)
    },
};

// In double: the elements that take the temperature from their own token keep no float of it.
double egt_celsius(const EngineSide& side, double rankine) {
    return gauge::rankine_to_celsius(rankine) * side.egt_factor;
}

// A rule of the update applied to each engine in turn, engine 1 first.
template <typename Rule>
void for_each_engine(Rule rule) {
    for (int i = 0; i < ENGINE_COUNT; ++i) rule(engines[i], SIDES[i]);
}

// ---- Drum readouts -----------------------------------------------------------------------------

// One kind of three-drum readout. The limits are floats like the readouts, so that a readout of
// 101.7 is at its limit and blinks. Above `over_above`, in the blink phase, the readout is over
// its limit: N2 and EGT keep that as a state of the update, N1 has no state of its own.
struct Readout {
    float Engine::*value;
    DrumValues Engine::*drums;
    float limit;
    float over_above;
    int32_t Engine::*over_state;  // null for N1
    Power EngineSide::*power;
    bool units_from_own_token;  // the EGT units drums recompute the temperature
};
constexpr Readout N1_READOUT = {&Engine::n1, &Engine::n1_drums, 101.7f, 101.6f, nullptr,
                                &EngineSide::n1_n2_power, false};
constexpr Readout EGT_READOUT = {&Engine::egt, &Engine::egt_drums, 631.0f, 630.0f, &Engine::egt_over,
                                 &EngineSide::epr_egt_power, true};
constexpr Readout N2_READOUT = {&Engine::n2, &Engine::n2_drums, 102.6f, 102.5f, &Engine::n2_over,
                                &EngineSide::n1_n2_power, false};

bool above_in_blink(const Readout& r, const Engine& engine) { return blink_on == 1 && engine.*r.value > r.over_above; }

bool over_limit(const Readout& r, const Engine& engine) {
    return r.over_state ? engine.*r.over_state == 1 : above_in_blink(r, engine);
}

// ---- Pre-update --------------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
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

void update_displayed_epr(Engine& engine, const EngineSide& side) {
    engine.epr = gauge::to_float(token(side.epr) * epr_factor);
    engine.epr_x100 = engine.epr * 100.0f;
}

void update_lighting_and_display_test() {
    lit = gauge::lighting_condition(token(SUPPLY), gauge::read_cell(centerlights));
    display_test = (ldcbus.copy == 1 && rdcbus.copy == 1 && gauge::read_cell(test) == 1) ? 1 : 0;
}

void update_speeds_and_temperature(Engine& engine, const EngineSide& side) {
    engine.n1 = gauge::to_float(token(side.n1) * rpm_factor);
    engine.n2 = gauge::to_float(token(side.n2) * rpm_factor);
    engine.egt = gauge::to_float(egt_celsius(side, token(side.egt)));
}

// The six rules in their fixed order. A position of exactly 0.01 is neither deployed nor stowed.
void update_reverser(Engine& engine, const EngineSide& side) {
    ReverserLights& r = engine.reverser;
    double tick = token(TICK);
    double position = token(side.reverser_position);
    bool deployed = position > REVERSER_STOWED;
    bool stowed = position < REVERSER_STOWED;
    if (deployed) {
        r.unlock = 1;
        r.unlock_end = 0;
    }
    if (stowed && r.unlock == 1 && r.unlock_end == 0) r.unlock_end = gauge::deadline_after(tick, side.reverser_ticks);
    if (gauge::tick_reached(tick, r.unlock_end)) {
        r.unlock = 0;
        r.unlock_end = 0;
    }
    if (deployed && r.thrust_start == 0 && r.thrust == 0)
        r.thrust_start = gauge::deadline_after(tick, side.reverser_ticks);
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

void update_drums(Engine& engine) {
    engine.n1_drums = drum_values(engine.n1);
    engine.n2_drums = drum_values(engine.n2);
    engine.egt_drums = drum_values(engine.egt);
    if (engine.epr_x100 < 1) engine.epr_x100 = 1;
    engine.epr_drums = drum_values(engine.epr_x100);
}

// Uses the `art` and `flex` of the previous update: art_flex_prev is renewed only afterwards.
void update_epr_limit_shown() {
    bool a_bug_in_auto = engines[ENGINE_1].epr_auto != 0 || engines[ENGINE_2].epr_auto != 0;
    epr_limit_shown = (a_bug_in_auto && art_flex_prev != 1 && gauge::read_cell(tcpmode) != 0) ? 1 : 0;
}

// One step toward the target per update; a bug that overshoots by less than a step comes back,
// so it rests at the target or just below it.
void move_bug(Engine& engine) {
    float target = engine.epr_auto == 0 ? engine.epr_cmd : epr_limit_value;
    if (engine.epr_bug < target) engine.epr_bug = gauge::to_float(engine.epr_bug + EPR_STEP);
    if (engine.epr_bug > target) engine.epr_bug = gauge::to_float(engine.epr_bug - EPR_STEP);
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

void update_fuel_per_second(Engine& engine, const EngineSide& side) {
    engine.fuel_per_second = gauge::to_float(token(side.fuel_flow) / 3600);
}

// One second's flow at each rise of the clock second; the wrap from 59 to 0 only resynchronises.
// A second whose flow is not a number (NaN or infinite) adds nothing: added, it would stay in the
// total for the rest of the flight.
void update_fuel_used() {
    for_each_engine(update_fuel_per_second);
    double second = token(CLOCK_SECOND);
    if (second > fuel_second) {
        for (Engine& engine : engines)
            if (std::isfinite(engine.fuel_per_second)) engine.fuel_used += engine.fuel_per_second;
        fuel_second = gauge::to_int(second);
    }
    if (second < fuel_second) fuel_second = gauge::to_int(second);
}

void update_over_limits() {
    blink_on = gauge::blink_on(tick_whole, OVER_LIMIT_BLINK_PERIOD) ? 1 : 0;
    for (Engine& engine : engines) {
        engine.n2_over = above_in_blink(N2_READOUT, engine) ? 1 : 0;
        engine.egt_over = above_in_blink(EGT_READOUT, engine) ? 1 : 0;
    }
}

// The product is rounded to a float before it is truncated, in every build.
void publish_eprnew() {
    float x100 = gauge::to_float(engines[ENGINE_1].epr * 100.0f);
    gauge::write_cell(eprnew, gauge::low_32(gauge::to_int64(x100)));
}

void pre_update() {
    take_inputs();
    update_epr_factor(token(ALTITUDE));
    for_each_engine(update_displayed_epr);
    update_lighting_and_display_test();
    for_each_engine(update_speeds_and_temperature);
    for_each_engine(update_reverser);
    for (Engine& engine : engines) update_drums(engine);
    update_epr_limit_shown();
    for (Engine& engine : engines) move_bug(engine);
    update_art_flex();
    update_fuel_used_timeout();
    update_fuel_used();
    update_over_limits();
    publish_eprnew();
}

void first_draw() {
    lit = display_test = tick_whole = 0;
    epr_factor_base = 0.924f;
    epr_factor = 0;
    rpm_factor = 0.97f;
    for (Engine& engine : engines) {
        engine = Engine{};
        engine.epr_auto = 1;
        engine.epr_cmd = 1.8f;
        engine.epr_bug = 2.0f;
    }
    epr_limit_value = 2.0f;
    epr_limit_shown = art_flex_prev = 0;
    fuel_used_shown = fuel_used_end_tick = 0;
    fuel_second = 0;
    blink_on = 0;
}

// ---- Element callbacks -------------------------------------------------------------------------
// Each takes the engine it draws as a template argument.

// Drum readouts: leading zeros blank, and at the limit and above the whole readout blinks.
enum DrumPlace { UNITS, TENS, HUNDREDS };

bool digit_shown(const Readout& r, int engine_number, DrumPlace place) {
    const Engine& engine = engines[engine_number];
    float v = engine.*r.value;
    bool in_range = v < r.limit && (place == UNITS || (place == TENS && v > 9.0f) || (place == HUNDREDS && v > 99.0f));
    return powered(SIDES[engine_number].*r.power) && (in_range || over_limit(r, engine));
}

double units_value(const Readout& r, int engine_number, const Element* e) {
    if (r.units_from_own_token) return std::fmod(egt_celsius(SIDES[engine_number], gauge::source_value(e, 1)), 10.0);
    return std::fmod(engines[engine_number].*r.value, 10.0);
}

template <const Readout& R, int ENGINE, DrumPlace PLACE>
double FSAPI readout_drum_x(Element* e) {
    gauge::show_if(e, digit_shown(R, ENGINE, PLACE));
    return gauge::source_value(e, 0);
}
template <const Readout& R, int ENGINE, DrumPlace PLACE>
double FSAPI readout_drum_y(Element* e) {
    gauge::show_if(e, digit_shown(R, ENGINE, PLACE));
    const DrumValues& drums = engines[ENGINE].*R.drums;
    if (PLACE == HUNDREDS) return drums.hundreds;
    if (PLACE == TENS) return drums.tens;
    return units_value(R, ENGINE, e);
}

// EPR readout: never below 1.00.
template <int ENGINE>
bool epr_powered() { return powered(SIDES[ENGINE].epr_egt_power); }

template <int ENGINE>
double FSAPI epr_drum_x(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    return gauge::source_value(e, 0);
}
template <int ENGINE>
double FSAPI epr_hundredths_y(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    double hundredths = std::fmod(engines[ENGINE].epr * 100.0 - 100.0, 10.0);
    return hundredths < 0 ? 0.0 : hundredths;
}
template <int ENGINE>
double FSAPI epr_tenths_y(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    return engines[ENGINE].epr < 1.0f ? 0.0 : engines[ENGINE].epr_drums.tens;
}
template <int ENGINE>
double FSAPI epr_integer_y(Element* e) {
    gauge::show_if(e, epr_powered<ENGINE>());
    float integer = engines[ENGINE].epr_drums.hundreds;
    return integer < 1 ? 1.0 : integer;
}

// Fuel windows: fuel used (pounds / 10) while it is selected, else fuel flow (pounds per hour / 10).
template <int ENGINE>
double FSAPI fuel_window(Element* e) {
    const EngineSide& side = SIDES[ENGINE];
    double used = engines[ENGINE].fuel_used / 10.0, flow = token(side.fuel_flow) / 10;
    double shown_value = display_test == 1 ? 8888.0 : fuel_used_shown != 0 ? used : flow;
    return gauge::string_window(e, powered(side.fuel_power), "%4.0f", shown_value);
}

// Dial needles and EPR bugs give way to the sweep needles during the display test.
double dial_needle(Element* e, bool powered, double value) {
    gauge::show_if(e, powered && display_test == 0);
    return value;
}
double clamped_epr(float epr) { return epr < 1.0 ? 1.0 : epr > 2.2 ? 2.2 : epr; }

template <int ENGINE>
double FSAPI epr_needle(Element* e) {
    return dial_needle(e, epr_powered<ENGINE>(), clamped_epr(engines[ENGINE].epr));
}
template <const Readout& R, int ENGINE>
double FSAPI readout_needle(Element* e) {
    return dial_needle(e, powered(SIDES[ENGINE].*R.power), engines[ENGINE].*R.value);
}
// The EGT needles take the temperature from their own source token.
template <int ENGINE>
double FSAPI egt_needle(Element* e) {
    const EngineSide& side = SIDES[ENGINE];
    return dial_needle(e, powered(side.epr_egt_power), egt_celsius(side, gauge::source_value(e, 0)));
}
template <int ENGINE>
double FSAPI epr_bug(Element* e) {
    return dial_needle(e, powered(SIDES[ENGINE].own_bus), engines[ENGINE].epr_bug);
}

// Reverser lights: their DC bus, and hydraulic pressure above 5 on their side, except in the test.
template <int ENGINE, int32_t ReverserLights::*STATE>
double FSAPI reverser_light(Element* e) {
    const EngineSide& side = SIDES[ENGINE];
    bool on = display_test == 1 || (side.hydraulics.copy > 5 && engines[ENGINE].reverser.*STATE == 1);
    return gauge::lamp(e, powered(side.own_bus), on, gauge::reversed_dim_picture(dim.copy));
}

// EPR LIMIT: the limit while shown, three dashes in its place otherwise.
double FSAPI epr_limit_window(Element* e) {
    bool shown = powered(POWER_L) && (display_test == 1 || epr_limit_shown == 1);
    return gauge::string_window(e, shown, "%.2f", display_test != 0 ? 8.88 : epr_limit_value);
}
double FSAPI epr_limit_dashes(Element* e) {
    gauge::show_if(e, powered(POWER_L) && epr_limit_shown == 0 && display_test == 0);
    return gauge::source_value(e, 0);
}

// CMD windows: blank while their bug is in AUTO.
template <int ENGINE>
double FSAPI cmd_window(Element* e) {
    const Engine& engine = engines[ENGINE];
    bool shown = powered(SIDES[ENGINE].own_bus) && (display_test == 1 || engine.epr_auto == 0);
    return gauge::string_window(e, shown, "%.2f", display_test != 0 ? 8.88 : engine.epr_cmd);
}

// Display test: the every-segment picture over the readouts and one sweep needle per dial that
// runs from 0 to 54 and waits there; after the test it is back at 0.
constexpr double SWEEP_END = 54;
template <int SOURCE>
double FSAPI test_picture(Element* e) {
    gauge::show_if(e, powered(POWER_L) && powered(POWER_R) && display_test == 1);
    return gauge::source_value(e, SOURCE);
}
double FSAPI test_sweep(Element* e) {
    gauge::show_if(e, display_test == 1);
    return display_test == 1 ? gauge::step_animation(e, 0, +1, 0, SWEEP_END) : 0.0;
}

template <int ENGINE>
double FSAPI knob_picture(Element*) { return static_cast<double>(engines[ENGINE].knob_turns); }

// ---- Element chain -----------------------------------------------------------------------------

using gauge::mark;
using gauge::Scale;

// EPR: 1.2 at nine o'clock, 1.6 at twelve, 2.0 at three; the bug moves on its dial's scale.
constexpr Scale<3> epr_scale(L::Dial d) {
    return {{mark(L::nine_oclock(d), 1.2), mark(L::twelve_oclock(d), 1.6), mark(L::three_oclock(d), 2.0)}};
}
// The round dials run clockwise over the top, from 0 at lower left to `top` at lower right.
constexpr Scale<2> dial_scale(L::Dial d, double top) {
    return {{mark(L::lower_left(d), 0), mark(L::lower_right(d), top)}};
}
// The knob picture turns a quarter turn per 6 clicks.
constexpr Scale<2> knob_scale(L::Dial knob) {
    return {{mark(L::knob_mark_zero(knob), 0), mark(L::knob_mark_quarter(knob), 6)}};
}

constexpr Scale<3> EPR_SCALE_1 = epr_scale(L::EPR_DIAL_1), EPR_SCALE_2 = epr_scale(L::EPR_DIAL_2);
constexpr Scale<2> N1_SCALE_1 = dial_scale(L::N1_DIAL_1, 101.6), N1_SCALE_2 = dial_scale(L::N1_DIAL_2, 101.6);
constexpr Scale<2> EGT_SCALE_1 = dial_scale(L::EGT_DIAL_1, SIDES[ENGINE_1].egt_dial_top),
                   EGT_SCALE_2 = dial_scale(L::EGT_DIAL_2, SIDES[ENGINE_2].egt_dial_top);
constexpr Scale<2> N2_SCALE_1 = dial_scale(L::N2_DIAL_1, 102.5), N2_SCALE_2 = dial_scale(L::N2_DIAL_2, 102.5);
template <const L::Dial& DIAL>
constexpr Scale<2> SWEEP_SCALE = dial_scale(DIAL, SWEEP_END);
constexpr Scale<2> KNOB_SCALE_LEFT = knob_scale(L::EPR_SET_KNOB_LEFT),
                   KNOB_SCALE_RIGHT = knob_scale(L::EPR_SET_KNOB_RIGHT);

template <const Readout& R, int ENGINE, DrumPlace PLACE>
constexpr Element readout_drum(const gauge::Place& p, gauge::Tokens tokens = {}) {
    return gauge::moving_image(p, readout_drum_x<R, ENGINE, PLACE>, readout_drum_y<R, ENGINE, PLACE>, tokens);
}
template <int ENGINE, gauge::ElementCallback Y>
constexpr Element epr_drum(const gauge::Place& p) {
    return gauge::moving_image(p, epr_drum_x<ENGINE>, Y);
}

const uint32_t DIGITS = gauge::rgb(255, 160, 0);

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    epr_drum<ENGINE_1, epr_hundredths_y<ENGINE_1>>(L::EPR_HUNDREDTHS_DRUM_1),
    epr_drum<ENGINE_2, epr_hundredths_y<ENGINE_2>>(L::EPR_HUNDREDTHS_DRUM_2),
    readout_drum<N1_READOUT, ENGINE_1, HUNDREDS>(L::N1_HUNDREDS_DRUM_1),
    readout_drum<N1_READOUT, ENGINE_1, TENS>(L::N1_TENS_DRUM_1),
    readout_drum<N1_READOUT, ENGINE_1, UNITS>(L::N1_UNITS_DRUM_1),
    readout_drum<N1_READOUT, ENGINE_2, HUNDREDS>(L::N1_HUNDREDS_DRUM_2),
    readout_drum<N1_READOUT, ENGINE_2, TENS>(L::N1_TENS_DRUM_2),
    readout_drum<N1_READOUT, ENGINE_2, UNITS>(L::N1_UNITS_DRUM_2),
    readout_drum<EGT_READOUT, ENGINE_1, UNITS>(L::EGT_UNITS_DRUM_1, {0, simvar::ENG1_EGT_RANKINE}),
    readout_drum<EGT_READOUT, ENGINE_2, UNITS>(L::EGT_UNITS_DRUM_2, {0, simvar::ENG2_EGT_RANKINE}),
    readout_drum<N2_READOUT, ENGINE_1, UNITS>(L::N2_UNITS_DRUM_1),
    readout_drum<N2_READOUT, ENGINE_2, UNITS>(L::N2_UNITS_DRUM_2),
    gauge::string_element(L::FUEL_WINDOW_1, gauge::QUARTZ(100), DIGITS, fuel_window<ENGINE_1>),
    gauge::string_element(L::FUEL_WINDOW_2, gauge::QUARTZ(100), DIGITS, fuel_window<ENGINE_2>),
    gauge::needle(L::EPR_NEEDLE_1, EPR_SCALE_1.marks, epr_needle<ENGINE_1>),
    gauge::needle(L::EPR_NEEDLE_2, EPR_SCALE_2.marks, epr_needle<ENGINE_2>),
    gauge::needle(L::N1_NEEDLE_1, N1_SCALE_1.marks, readout_needle<N1_READOUT, ENGINE_1>),
    gauge::needle(L::N1_NEEDLE_2, N1_SCALE_2.marks, readout_needle<N1_READOUT, ENGINE_2>),
    gauge::needle(L::EGT_NEEDLE_1, EGT_SCALE_1.marks, egt_needle<ENGINE_1>, {simvar::ENG1_EGT_RANKINE}),
    gauge::needle(L::EGT_NEEDLE_2, EGT_SCALE_2.marks, egt_needle<ENGINE_2>, {simvar::ENG2_EGT_RANKINE}),
    gauge::needle(L::N2_NEEDLE_1, N2_SCALE_1.marks, readout_needle<N2_READOUT, ENGINE_1>),
    gauge::needle(L::N2_NEEDLE_2, N2_SCALE_2.marks, readout_needle<N2_READOUT, ENGINE_2>),
    gauge::icon(L::REVERSE_UNLOCK_LIGHT_1, 2, reverser_light<ENGINE_1, &ReverserLights::unlock>),
    gauge::icon(L::REVERSE_THRUST_LIGHT_1, 2, reverser_light<ENGINE_1, &ReverserLights::thrust>),
    gauge::icon(L::REVERSE_UNLOCK_LIGHT_2, 2, reverser_light<ENGINE_2, &ReverserLights::unlock>),
    gauge::icon(L::REVERSE_THRUST_LIGHT_2, 2, reverser_light<ENGINE_2, &ReverserLights::thrust>),
    gauge::needle(L::EPR_BUG_1, EPR_SCALE_1.marks, epr_bug<ENGINE_1>),
    gauge::needle(L::EPR_BUG_2, EPR_SCALE_2.marks, epr_bug<ENGINE_2>),
    gauge::string_element(L::EPR_LIMIT_WINDOW, gauge::QUARTZ(200), DIGITS, epr_limit_window),
    readout_drum<N2_READOUT, ENGINE_1, TENS>(L::N2_TENS_DRUM_1),
    readout_drum<N2_READOUT, ENGINE_1, HUNDREDS>(L::N2_HUNDREDS_DRUM_1),
    readout_drum<N2_READOUT, ENGINE_2, TENS>(L::N2_TENS_DRUM_2),
    readout_drum<N2_READOUT, ENGINE_2, HUNDREDS>(L::N2_HUNDREDS_DRUM_2),
    readout_drum<EGT_READOUT, ENGINE_1, TENS>(L::EGT_TENS_DRUM_1),
    readout_drum<EGT_READOUT, ENGINE_1, HUNDREDS>(L::EGT_HUNDREDS_DRUM_1),
    readout_drum<EGT_READOUT, ENGINE_2, TENS>(L::EGT_TENS_DRUM_2),
    readout_drum<EGT_READOUT, ENGINE_2, HUNDREDS>(L::EGT_HUNDREDS_DRUM_2),
    epr_drum<ENGINE_1, epr_tenths_y<ENGINE_1>>(L::EPR_TENTHS_DRUM_1),
    epr_drum<ENGINE_1, epr_integer_y<ENGINE_1>>(L::EPR_INTEGER_DRUM_1),
    epr_drum<ENGINE_2, epr_tenths_y<ENGINE_2>>(L::EPR_TENTHS_DRUM_2),
    epr_drum<ENGINE_2, epr_integer_y<ENGINE_2>>(L::EPR_INTEGER_DRUM_2),
    gauge::icon(L::EPR_LIMIT_DASHES, 1, epr_limit_dashes),
    gauge::string_element(L::CMD_WINDOW_1, gauge::QUARTZ(200), DIGITS, cmd_window<ENGINE_1>),
    gauge::string_element(L::CMD_WINDOW_2, gauge::QUARTZ(200), DIGITS, cmd_window<ENGINE_2>),
    gauge::slider(L::TEST_PICTURE, test_picture<0>, test_picture<1>),
    gauge::needle(L::SWEEP_NEEDLE_EPR_1, SWEEP_SCALE<L::EPR_DIAL_1>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_EPR_2, SWEEP_SCALE<L::EPR_DIAL_2>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N1_1, SWEEP_SCALE<L::N1_DIAL_1>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N1_2, SWEEP_SCALE<L::N1_DIAL_2>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_EGT_1, SWEEP_SCALE<L::EGT_DIAL_1>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_EGT_2, SWEEP_SCALE<L::EGT_DIAL_2>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N2_1, SWEEP_SCALE<L::N2_DIAL_1>.marks, test_sweep),
    gauge::needle(L::SWEEP_NEEDLE_N2_2, SWEEP_SCALE<L::N2_DIAL_2>.marks, test_sweep),
    gauge::needle(L::EPR_SET_KNOB_PICTURE_LEFT, KNOB_SCALE_LEFT.marks, knob_picture<ENGINE_1>),
    gauge::needle(L::EPR_SET_KNOB_PICTURE_RIGHT, KNOB_SCALE_RIGHT.marks, knob_picture<ENGINE_2>),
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
    if (fuel_used_shown == 1)
        for (Engine& engine : engines) engine.fuel_used = 0;
}

// EPR SET knob halves: the command steps only in manual mode, the limit tested before the step,
// so the last step may pass it; the knob picture turns on every step in either mode.
template <int ENGINE>
void knob_up() {
    Engine& engine = engines[ENGINE];
    if (engine.epr_auto == 0 && engine.epr_cmd < EPR_CMD_MAX)
        engine.epr_cmd = gauge::to_float(engine.epr_cmd + EPR_STEP);
    engine.knob_turns = gauge::wrap_add(engine.knob_turns, 1);
}
template <int ENGINE>
void knob_down() {
    Engine& engine = engines[ENGINE];
    if (engine.epr_auto == 0 && engine.epr_cmd > EPR_CMD_MIN)
        engine.epr_cmd = gauge::to_float(engine.epr_cmd - EPR_STEP);
    engine.knob_turns = gauge::wrap_sub(engine.knob_turns, 1);
}
// Knob centre: AUTO (the bug follows the limit) or manual (it follows the command).
template <int ENGINE>
void knob_push() {
    gauge::toggle(engines[ENGINE].epr_auto);
    gauge::click();
}

constexpr gauge::MouseRect button(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, action);
}
template <int ENGINE>
constexpr gauge::MouseRect knob_up_half(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                            gauge::on_click<knob_up<ENGINE>>);
}
template <int ENGINE>
constexpr gauge::MouseRect knob_down_half(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                            gauge::on_click<knob_down<ENGINE>>);
}

GAUGE_CLICK_MAP(clicks,
    button(L::PPH_PUSH_LB_BUTTON, gauge::on_click<pph_push_lb>),
    knob_up_half<ENGINE_1>(L::LEFT_KNOB_RIGHT_HALF),
    knob_down_half<ENGINE_1>(L::LEFT_KNOB_LEFT_HALF),
    button(L::FUEL_USED_RESET_BUTTON, gauge::on_click<fuel_used_reset>),
    button(L::LEFT_KNOB_CENTRE, gauge::on_click<knob_push<ENGINE_1>>),
    button(L::RIGHT_KNOB_CENTRE, gauge::on_click<knob_push<ENGINE_2>>),
    knob_up_half<ENGINE_2>(L::RIGHT_KNOB_RIGHT_HALF),
    knob_down_half<ENGINE_2>(L::RIGHT_KNOB_LEFT_HALF));

}  // namespace

GAUGE_MODULE("ryxengine1", bindings, lookups, elements, clicks, pre_update, first_draw);
