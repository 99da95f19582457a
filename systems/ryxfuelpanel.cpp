// Engine-start and fuel-pump panel: START PUMP, the IGN selector, the PNEU PRESS dial, the guarded
// L and R START switches, the momentary FUEL HEAT switches and the six tank pumps. Every update it
// works out start air, each engine's boost pressure and the centre tank's low pressure and feeding
// state, runs the two fuel heat timers, and drives the simulator's fuel tank selector of each engine
// with key events, again at every update, until the selector reads back the tank that the pumps and
// the crossfeed call for. The pump and START PUMP positions live here only.
//
// Cells read:    apuair, lboost, rboost, lstart, rstart, ignselect, lxfeedair, rxfeedair, lbus, rbus,
//                fuelxfeed, ohlights (lcutoff and rcutoff bound, never used)
// Cells written: lboost, rboost, lstart, rstart, ignselect, startair, lfuelheat, rfuelheat, ctrlow,
//                ctrpump
// Tokens:        UNKNOWN_634 (not used), ENG1_N2, ENG2_N2, ENG1_STARTER, ENG2_STARTER, FUEL_CENTER_GALLONS,
//                ELECTRICAL_SUPPLY, UNKNOWN_899 (not used), INDICATED_AIRSPEED (not used), TICK,
//                ENG1_FUEL_TANK_SELECTOR, ENG2_FUEL_TANK_SELECTOR, CLOCK_SECOND
// Key events:    0x101A5, 0x101A6, 0x101A9 (engine 1 to the left, right, centre tank), 0x103D6, 0x103D7,
//                0x103DA (engine 2 likewise), all with value 0
// Sounds:        click (every control; the START switches only when they move)
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxfuelpanel_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxfuelpanel_layout;
using gauge::Element;

gauge::Binding apuair{"apuair"}, lboost{"lboost"}, rboost{"rboost"}, lstart{"lstart"}, rstart{"rstart"},
    ignselect{"ignselect"}, lxfeedair{"lxfeedair"}, rxfeedair{"rxfeedair"}, lcutoff{"lcutoff"},
    rcutoff{"rcutoff"}, startair{"startair"}, lfuelheat{"lfuelheat"}, rfuelheat{"rfuelheat"}, lbus{"lbus"},
    rbus{"rbus"}, ctrlow{"ctrlow"}, fuelxfeed{"fuelxfeed"}, ohlights{"ohlights"}, ctrpump{"ctrpump"};
gauge::Binding* const bindings[] = {&apuair,    &lboost,    &rboost,    &lstart,   &rstart,    &ignselect, &lxfeedair,
                                    &rxfeedair, &lcutoff,   &rcutoff,   &startair, &lfuelheat, &rfuelheat, &lbus,
                                    &rbus,      &ctrlow,    &fuelxfeed, &ohlights, &ctrpump};

enum Lookup {
    UNUSED_634,
    N2_ENG1,
    N2_ENG2,
    STARTER_ENG1,
    STARTER_ENG2,
    CENTRE_TANK,
    SUPPLY,
    UNUSED_899,
    UNUSED_61,
    TICK,
    SELECTOR_ENG1,
    SELECTOR_ENG2,
    SECOND,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {UNUSED_634, simvar::UNKNOWN_634},
    {N2_ENG1, simvar::ENG1_N2},
    {N2_ENG2, simvar::ENG2_N2},
    {STARTER_ENG1, simvar::ENG1_STARTER},
    {STARTER_ENG2, simvar::ENG2_STARTER},
    {CENTRE_TANK, simvar::FUEL_CENTER_GALLONS},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_899, simvar::UNKNOWN_899},
    {UNUSED_61, simvar::INDICATED_AIRSPEED},
    {TICK, simvar::TICK},
    {SELECTOR_ENG1, simvar::ENG1_FUEL_TANK_SELECTOR},
    {SELECTOR_ENG2, simvar::ENG2_FUEL_TANK_SELECTOR},
    {SECOND, simvar::CLOCK_SECOND},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// The simulator's tank selector codes and the key events that set them.
constexpr double TANK_LEFT = 2, TANK_RIGHT = 3, TANK_CENTRE = 6;
constexpr uint32_t ENG1_TO_LEFT = 0x101A5, ENG1_TO_RIGHT = 0x101A6, ENG1_TO_CENTRE = 0x101A9;
constexpr uint32_t ENG2_TO_LEFT = 0x103D6, ENG2_TO_RIGHT = 0x103D7, ENG2_TO_CENTRE = 0x103DA;

constexpr double START_AIR_N2 = 40;      // percent, strictly above
constexpr double PUMPS_ON_N2 = 10;       // percent, strictly above, at the first draw
constexpr double CENTRE_LOW_GALLONS = 2;  // strictly either side: exactly 2 drives no selector
constexpr double CENTRE_PUMPS_ON_GALLONS = 5;
constexpr int32_t FUEL_HEAT_HOLD_TICKS = 18;

constexpr int32_t IGN_OFF = 0, IGN_OVRD = 3, IGN_SYS_A = 4;
constexpr int32_t START_GUARDED = 0, START_ON = 2;
constexpr double PNEU_FULL = 32, PNEU_STARTING = 18;

int32_t startpump;
int32_t laftpump, caftpump, raftpump;
int32_t lfwdpump, cfwdpump, rfwdpump;
int32_t ctrpumpsel, xfeedleft, xfeedright;
int32_t tick_copy;
int32_t lit;
// Each FUEL HEAT switch: held down (1) until its release tick; the heat stops at its off second.
int32_t lheatbutton, rheatbutton;
int32_t lheatrelease, rheatrelease;
int32_t lheatoff = gauge::IDLE_SECOND, rheatoff = gauge::IDLE_SECOND;

struct HeatSet {
    int32_t& button;
    int32_t& release;
    int32_t& off;
    gauge::Binding& heat;
};
HeatSet left_heat = {lheatbutton, lheatrelease, lheatoff, lfuelheat};
HeatSet right_heat = {rheatbutton, rheatrelease, rheatoff, rfuelheat};

int32_t flag(bool condition) { return condition ? 1 : 0; }

void take_inputs() {
    gauge::take_copies();
    tick_copy = gauge::to_int(lookups[TICK].value);
}

void compute_start_air() {
    bool from_engine1 = lookups[N2_ENG1].value > START_AIR_N2 && lxfeedair.copy == 1;
    bool from_engine2 = lookups[N2_ENG2].value > START_AIR_N2 && rxfeedair.copy == 1;
    startair.copy = flag(apuair.copy == 1 || from_engine1 || from_engine2);
    gauge::write_cell(startair, startair.copy);
}

// The AFT pumps run on the left AC bus and the FWD pumps on the right; the START PUMP feeds the
// right engine only.
void compute_boost() {
    bool start_pump_running = startpump == 1 && lookups[SUPPLY].value > 0.0;
    gauge::write_cell(rboost, flag(start_pump_running || (lbus.copy == 1 && raftpump == 1) ||
                                   (rbus.copy == 1 && rfwdpump == 1)));
    gauge::write_cell(lboost, flag((lbus.copy == 1 && laftpump == 1) || (rbus.copy == 1 && lfwdpump == 1)));
}

bool centre_pump_switched_on() { return caftpump == 1 || cfwdpump == 1; }

// The switch comes back up when the tick equals its release tick (never at tick 0); the heat stops
// when the clock second equals the off second.
void run_heat_timers(HeatSet& s) {
    if (s.release == tick_copy && tick_copy != 0) {
        s.button = 0;
        s.release = 0;
    }
    if (gauge::second_reached(lookups[SECOND].value, s.off)) {
        gauge::write_cell(s.heat, 0);
        s.off = gauge::IDLE_SECOND;
    }
}

// An off second armed one second before a press at second 0 (and the idle second) wraps into the
// minute: the idle timer thus fires at second 55 of every minute.
void wrap_heat_off_second(HeatSet& s) {
    if (s.off < 0) s.off += 60;
}

void send(uint32_t event) { gauge::send_key_event(event, 0); }
void send(uint32_t engine1_event, uint32_t engine2_event) {
    send(engine1_event);
    send(engine2_event);
}

// With fuel in the centre tank and a centre pump on, both engines draw from it; otherwise each
// engine draws from its own side, or both from the one side with boost pressure while the
// crossfeed is open. The events go out at every update until the selectors read back.
void drive_tank_selectors(int32_t left_boost, int32_t right_boost) {
    double q = lookups[CENTRE_TANK].value;
    double s1 = lookups[SELECTOR_ENG1].value, s2 = lookups[SELECTOR_ENG2].value;
    bool no_crossfeed_side = xfeedright == 0 && xfeedleft == 0;
    if (q > CENTRE_LOW_GALLONS) {
        bool crossfeed_alone = fuelxfeed.copy == 1 && ctrpumpsel == 0;
        if (ctrpumpsel == 1 && (s1 != TANK_CENTRE || s2 != TANK_CENTRE)) send(ENG1_TO_CENTRE, ENG2_TO_CENTRE);
        if (crossfeed_alone && left_boost == 1 && right_boost == 0 && (s1 != TANK_LEFT || s2 != TANK_LEFT))
            send(ENG1_TO_LEFT, ENG2_TO_LEFT);
        if (crossfeed_alone && right_boost == 1 && left_boost == 0 && (s2 != TANK_RIGHT || s1 != TANK_RIGHT))
            send(ENG1_TO_RIGHT, ENG2_TO_RIGHT);
        if (no_crossfeed_side && s1 != TANK_LEFT && ctrpumpsel == 0) send(ENG1_TO_LEFT);
        if (no_crossfeed_side && s2 != TANK_RIGHT && ctrpumpsel == 0) send(ENG2_TO_RIGHT);
    }
    if (q < CENTRE_LOW_GALLONS) {
        if (no_crossfeed_side && s1 != TANK_LEFT) send(ENG1_TO_LEFT);
        if (no_crossfeed_side && s2 != TANK_RIGHT) send(ENG2_TO_RIGHT);
        if (xfeedright == 1 && (s1 != TANK_RIGHT || s2 != TANK_RIGHT)) send(ENG1_TO_RIGHT, ENG2_TO_RIGHT);
        if (xfeedleft == 1 && (s1 != TANK_LEFT || s2 != TANK_LEFT)) send(ENG1_TO_LEFT, ENG2_TO_LEFT);
    }
}

void pre_update() {
    take_inputs();
    compute_start_air();
    lit = gauge::lighting_condition(lookups[SUPPLY].value, ohlights.copy);
    compute_boost();
    gauge::write_cell(ctrlow, flag(lookups[CENTRE_TANK].value < CENTRE_LOW_GALLONS && centre_pump_switched_on()));
    run_heat_timers(right_heat);
    run_heat_timers(left_heat);
    ctrpumpsel = flag(centre_pump_switched_on());
    // The boost pressures as just written, read back from their cells.
    int32_t left_boost = gauge::read_cell(lboost), right_boost = gauge::read_cell(rboost);
    bool crossfeed = fuelxfeed.copy == 1;
    xfeedright = flag(crossfeed && left_boost == 0 && right_boost == 1);
    xfeedleft = flag(crossfeed && left_boost == 1 && right_boost == 0);
    drive_tank_selectors(left_boost, right_boost);
    wrap_heat_off_second(left_heat);
    wrap_heat_off_second(right_heat);
    gauge::write_cell(ctrpump, flag(ctrpumpsel == 1 || xfeedleft == 1 || xfeedright == 1));
}

// Running engines find the side pumps on, and the centre pumps too with fuel in the centre tank.
void first_draw() {
    double n2_engine1 = lookups[N2_ENG1].value, n2_engine2 = lookups[N2_ENG2].value;
    startpump = 0;
    tick_copy = 0;
    lit = 0;
    laftpump = lfwdpump = raftpump = rfwdpump = flag(n2_engine1 > PUMPS_ON_N2 || n2_engine2 > PUMPS_ON_N2);
    caftpump = cfwdpump =
        flag(n2_engine1 + n2_engine2 != 0 && lookups[CENTRE_TANK].value > CENTRE_PUMPS_ON_GALLONS);
    lheatbutton = rheatbutton = 0;
    lheatrelease = rheatrelease = 0;
    lheatoff = rheatoff = gauge::IDLE_SECOND;
    ctrpumpsel = xfeedleft = xfeedright = 0;
}

// ---- Elements -------------------------------------------------------------------------------

// The registrar may hold any value in the selector and switch cells; the pictures show the nearer
// end of their range.
double within(int32_t value, int32_t low, int32_t high) {
    return static_cast<double>(value < low ? low : (value > high ? high : value));
}
double FSAPI ign_knob(Element*) { return within(ignselect.copy, IGN_OFF, IGN_SYS_A); }
template <const gauge::Binding& START>
double FSAPI start_switch(Element*) {
    return within(START.copy, START_GUARDED, START_ON);
}

// The needle's own value climbs to full pressure with start air and no starter turning, settles at
// the starting pressure while a starter is engaged and falls to 0 without start air, a unit a call.
double FSAPI pneu_needle(Element* e) {
    double v = gauge::source_value(e, 0);
    if (startair.copy == 0 && v > 0) v -= 1;
    if (startair.copy == 1) {
        double starter1 = lookups[STARTER_ENG1].value, starter2 = lookups[STARTER_ENG2].value;
        if (starter1 == 0 && starter2 == 0 && v < PNEU_FULL) v += 1;
        if (starter1 == 1 || starter2 == 1) {
            if (v > PNEU_STARTING) v -= 1;
            if (v < PNEU_STARTING) v += 1;
        }
    }
    gauge::set_bright(e, lit == 1);
    return v;
}

template <const int32_t& STATE>
constexpr Element lever(const gauge::Place& p) {
    return gauge::icon(p, 2, gauge::state_returner<STATE>);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::static_image(L::DIAL_FACE),
    gauge::slider(L::DIAL_LIT, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    lever<startpump>(L::START_PUMP_SWITCH),
    gauge::needle(L::IGN_KNOB, L::IGN_SCALE, ign_knob),
    gauge::needle(L::PNEU_NEEDLE, L::PNEU_SCALE, pneu_needle),
    gauge::icon(L::L_START_SWITCH, 3, start_switch<lstart>),
    gauge::icon(L::R_START_SWITCH, 3, start_switch<rstart>),
    lever<laftpump>(L::AFT_LEFT),
    lever<caftpump>(L::AFT_CTR),
    lever<raftpump>(L::AFT_RIGHT),
    lever<lfwdpump>(L::FWD_LEFT),
    lever<cfwdpump>(L::FWD_CTR),
    lever<rfwdpump>(L::FWD_RIGHT),
    lever<lheatbutton>(L::FUEL_HEAT_L),
    lever<rheatbutton>(L::FUEL_HEAT_R),
};

// ---- Clicks ---------------------------------------------------------------------------------

template <int32_t& SWITCH>
void flip() {
    gauge::toggle(SWITCH);
    gauge::click();
}

// The selector runs SYS A, OFF, SYS B, BOTH, OVRD (4, 0, 1, 2, 3) and stops at both ends; a value
// outside them stays. The click sounds also at the stops.
void ign_clockwise() {
    int32_t v = gauge::read_cell(ignselect);
    if (v >= IGN_OFF && v < IGN_OVRD) gauge::write_cell(ignselect, v + 1);
    else if (v == IGN_SYS_A) gauge::write_cell(ignselect, IGN_OFF);
    gauge::click();
}
void ign_anticlockwise() {
    int32_t v = gauge::read_cell(ignselect);
    if (v == IGN_OFF) gauge::write_cell(ignselect, IGN_SYS_A);
    else if (v > IGN_OFF && v <= IGN_OVRD) gauge::write_cell(ignselect, v - 1);
    gauge::click();
}

// Lower part: open the guard, then switch ON. Upper part: OFF with the guard closed at once.
template <gauge::Binding& START>
void start_down() {
    int32_t v = gauge::read_cell(START);
    bool moves = gauge::is_bound(START) && v >= START_GUARDED && v < START_ON;
    if (moves) gauge::write_cell(START, v + 1);
    gauge::click_if_changed(moves);
}
template <gauge::Binding& START>
void start_up() {
    bool moves = gauge::is_bound(START) && gauge::read_cell(START) != START_GUARDED;
    if (moves) gauge::write_cell(START, START_GUARDED);
    gauge::click_if_changed(moves);
}

// A press while the switch is held down changes nothing, unless the tick has already passed its
// release without showing it: then the switch would stay down for good, so the press acts as
// after a release.
bool release_missed(const HeatSet& s) { return s.button == 1 && tick_copy > s.release; }

template <HeatSet& SET>
void press_fuel_heat() {
    if (SET.button == 0 || release_missed(SET)) {
        gauge::write_cell(SET.heat, 1);
        SET.off = gauge::to_int(lookups[SECOND].value - 1);
        SET.button = 1;
        SET.release = gauge::wrap_add(tick_copy, FUEL_HEAT_HOLD_TICKS);
    }
    gauge::click();
}

template <void (*ACTION)()>
constexpr gauge::MouseRect box(const gauge::Place& p, gauge::Cursor cursor) {
    return gauge::click_box(p, cursor, gauge::MOUSE_LEFTSINGLE, gauge::on_click<ACTION>);
}
using gauge::CURSOR_DOWNARROW;
using gauge::CURSOR_HAND;
using gauge::CURSOR_UPARROW;

GAUGE_CLICK_MAP(clicks,
    box<flip<startpump>>(L::START_PUMP_SWITCH, CURSOR_HAND),
    box<ign_clockwise>(L::IGN_RIGHT_BOX, CURSOR_UPARROW),
    box<ign_anticlockwise>(L::IGN_LEFT_BOX, CURSOR_DOWNARROW),
    box<start_down<lstart>>(L::L_START_LOWER, CURSOR_DOWNARROW),
    box<start_up<lstart>>(L::L_START_UPPER, CURSOR_UPARROW),
    box<start_up<rstart>>(L::R_START_UPPER, CURSOR_UPARROW),
    box<start_down<rstart>>(L::R_START_LOWER, CURSOR_DOWNARROW),
    box<flip<laftpump>>(L::AFT_LEFT, CURSOR_HAND),
    box<flip<caftpump>>(L::AFT_CTR, CURSOR_HAND),
    box<flip<raftpump>>(L::AFT_RIGHT, CURSOR_HAND),
    box<flip<lfwdpump>>(L::FWD_LEFT, CURSOR_HAND),
    box<flip<cfwdpump>>(L::FWD_CTR, CURSOR_HAND),
    box<flip<rfwdpump>>(L::FWD_RIGHT, CURSOR_HAND),
    box<press_fuel_heat<left_heat>>(L::FUEL_HEAT_L, CURSOR_HAND),
    box<press_fuel_heat<right_heat>>(L::FUEL_HEAT_R, CURSOR_HAND));

}  // namespace

GAUGE_MODULE("ryxfuelpanel", bindings, lookups, elements, clicks, pre_update, first_draw);
