// Caution message line: one line of text on which at most one of 51 caution and advisory messages
// shows. After a power-up delay it scans the messages in index order (the index is the priority)
// at every update and posts at most one new message per update. A new caution that finds the line
// occupied pushes the message on it aside into `cmod1` and raises `caution` and its group's flash
// variable; an advisory posts only into an empty line and raises nothing. The registrar hands a
// displaced message back through `cmessage2`: the line takes it when its own message clears or the
// line is empty, and releases `cmod1` once `cmessage2` equals it. The line lowers `caution` at the
// end of every update in which it is empty. It cannot be clicked, binds no light switch and plays
// no sound.
//
// Cells read:    cmessage1, cmod1, doorflash, cmessage2, caution, all, door, test, ice, iceflash,
//                dcbusoff, apugenoff, elec, elecflash, emerlights, lbusoff, rbusoff, bothacoff,
//                noelecfaults, lcsdpress, rcsdpress, bothcsdpress, lgenoff, rgenoff, bothgenoff,
//                spoilerflap, yawoff, ctrlflash, ctrl, machtrim, noctrlfaults, apuoil, radiofan,
//                gpwsfail, misc, miscflash, nomiscfaults, askidoff, hyd, hydflash, parkon, lhydlow,
//                rhydlow, bothhydlow, nohydfaults, eng, fireloop, engflash, fuellow, lstartvalve,
//                rstartvalve, ctrlow, lpresslow, rpresslow, bothpresslow, roillow, loillow, bothoillow,
//                noengfaults, cmessage13, scroll, wingicelow, rudderman, engsync, fltrecordoff,
//                stickcancel, artinop
// Cells written: cmessage1, cmod1, caution, doorflash, iceflash, elecflash, ctrlflash, miscflash,
//                hydflash, engflash (the flash variables only ever to 1)
// Tokens:        TICK, FORWARD_CABIN_DOOR_OPEN, ELECTRICAL_SUPPLY, AFT_STAIRWAY_OPEN, PARKING_BRAKE,
//                PITOT_HEAT
// Key events:    none
// Sounds:        none
#include <cstddef>
#include <utility>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxcaws1_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxcaws1_layout;
using gauge::Element;

gauge::Binding cmessage1{"cmessage1"}, cmod1{"cmod1"}, doorflash{"doorflash"}, cmessage2{"cmessage2"},
    caution{"caution"}, all{"all"}, door{"door"}, test{"test"}, ice{"ice"}, iceflash{"iceflash"},
    dcbusoff{"dcbusoff"}, apugenoff{"apugenoff"}, elec{"elec"}, elecflash{"elecflash"}, emerlights{"emerlights"},
    lbusoff{"lbusoff"}, rbusoff{"rbusoff"}, bothacoff{"bothacoff"}, noelecfaults{"noelecfaults"},
    lcsdpress{"lcsdpress"}, rcsdpress{"rcsdpress"}, bothcsdpress{"bothcsdpress"}, lgenoff{"lgenoff"},
    rgenoff{"rgenoff"}, bothgenoff{"bothgenoff"}, spoilerflap{"spoilerflap"}, yawoff{"yawoff"},
    ctrlflash{"ctrlflash"}, ctrl{"ctrl"}, machtrim{"machtrim"}, noctrlfaults{"noctrlfaults"}, apuoil{"apuoil"},
    radiofan{"radiofan"}, gpwsfail{"gpwsfail"}, misc{"misc"}, miscflash{"miscflash"}, nomiscfaults{"nomiscfaults"},
    askidoff{"askidoff"}, hyd{"hyd"}, hydflash{"hydflash"}, parkon{"parkon"}, lhydlow{"lhydlow"},
    rhydlow{"rhydlow"}, bothhydlow{"bothhydlow"}, nohydfaults{"nohydfaults"}, eng{"eng"}, fireloop{"fireloop"},
    engflash{"engflash"}, fuellow{"fuellow"}, lstartvalve{"lstartvalve"}, rstartvalve{"rstartvalve"},
    ctrlow{"ctrlow"}, lpresslow{"lpresslow"}, rpresslow{"rpresslow"}, bothpresslow{"bothpresslow"},
    roillow{"roillow"}, loillow{"loillow"}, bothoillow{"bothoillow"}, noengfaults{"noengfaults"},
    cmessage13{"cmessage13"}, scroll{"scroll"}, wingicelow{"wingicelow"}, rudderman{"rudderman"},
    engsync{"engsync"}, fltrecordoff{"fltrecordoff"}, stickcancel{"stickcancel"}, artinop{"artinop"};
gauge::Binding* const bindings[] = {
    &cmessage1,   &cmod1,        &doorflash,    &cmessage2,    &caution,      &all,          &door,
    &test,        &ice,          &iceflash,     &dcbusoff,     &apugenoff,    &elec,         &elecflash,
    &emerlights,  &lbusoff,      &rbusoff,      &bothacoff,    &noelecfaults, &lcsdpress,    &rcsdpress,
    &bothcsdpress, &lgenoff,     &rgenoff,      &bothgenoff,   &spoilerflap,  &yawoff,       &ctrlflash,
    &ctrl,        &machtrim,     &noctrlfaults, &apuoil,       &radiofan,     &gpwsfail,     &misc,
    &miscflash,   &nomiscfaults, &askidoff,     &hyd,          &hydflash,     &parkon,       &lhydlow,
    &rhydlow,     &bothhydlow,   &nohydfaults,  &eng,          &fireloop,     &engflash,     &fuellow,
    &lstartvalve, &rstartvalve,  &ctrlow,       &lpresslow,    &rpresslow,    &bothpresslow, &roillow,
    &loillow,     &bothoillow,   &noengfaults,  &cmessage13,   &scroll,       &wingicelow,   &rudderman,
    &engsync,     &fltrecordoff, &stickcancel,  &artinop};

enum Lookup { TICK, FWD_DOOR, SUPPLY, AFT_STAIRWAY, PARKING_BRAKE, PITOT_HEAT };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {TICK, simvar::TICK},
    {FWD_DOOR, simvar::FORWARD_CABIN_DOOR_OPEN},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {AFT_STAIRWAY, simvar::AFT_STAIRWAY_OPEN},
    {PARKING_BRAKE, simvar::PARKING_BRAKE},
    {PITOT_HEAT, simvar::PITOT_HEAT},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// ---- State ----------------------------------------------------------------------------------

constexpr double POWER_UP_DELAY_TICKS = 90;  // five seconds
enum ScanState : int32_t { WAITING = 0, SCANNING = 1, POSTED = 2 };

enum Group { DOOR, ICE, ELEC, CTRL, MISC, HYD, ENG, GROUP_COUNT };

int32_t scan_state;
int32_t start_tick;  // 0 before it is set and after the delay has ended
int32_t power;
int32_t displayed;  // the message shown in this frame: the index before this update's passes
int32_t gates[GROUP_COUNT];
int32_t fwd_door, aft_door, doors_closed, pitot_heat_off, no_ice_faults;

// ---- Message table --------------------------------------------------------------------------

struct GroupRow {
    int32_t index;
    gauge::Binding* selector;
    gauge::Binding* flash;
};
constexpr GroupRow GROUPS[] = {
    {DOOR, &door, &doorflash}, {ICE, &ice, &iceflash}, {ELEC, &elec, &elecflash}, {CTRL, &ctrl, &ctrlflash},
    {MISC, &misc, &miscflash}, {HYD, &hyd, &hydflash}, {ENG, &eng, &engflash},
};
static_assert(gauge::rows_in_order(GROUPS), "one row per group, in the order of the enumerators");

enum Kind { CAUTION, ADVISORY };

// How a message's value posts and clears it (G the group gate, v the value; a v other than the
// two named neither posts nor clears):
//  GATE_1     posts while G and v == 1, clears when not G or v == 0 (a fault variable, or a door
//             condition);
//  GATE_0     posts while G and v == 0, clears when not G or v == 1 (a switch that should be 1);
//  SELECTOR_1 posts while the group's own selector is 1 (ALL does not count) and v == 1, clears
//             as GATE_1;
//  CONDITION  posts while the condition is 1, clears when it is 0 (the condition holds its gates).
enum Rule { GATE_1, GATE_0, SELECTOR_1, CONDITION };

struct Message {
    int32_t index;
    const char* text;
    Group group;
    Kind kind;
    Rule rule;
    const int32_t* value;
};

constexpr Message MESSAGES[] = {
    {1, "FWD CABIN DOOR", DOOR, CAUTION, GATE_1, &fwd_door},
    {2, "AFT STAIRWAY DOOR", DOOR, CAUTION, GATE_1, &aft_door},
    {3, "ALL DOORS CLOSED", DOOR, ADVISORY, CONDITION, &doors_closed},
    {4, "PITOT/STALL HEAT OFF", ICE, CAUTION, CONDITION, &pitot_heat_off},
    {5, "NO ICE FAULTS", ICE, ADVISORY, CONDITION, &no_ice_faults},
    {6, "APU GEN OFF", ELEC, CAUTION, GATE_1, &apugenoff.copy},
    {7, "DC BUS OFF", ELEC, CAUTION, GATE_1, &dcbusoff.copy},
    {8, "EMER LIGHT NOT ARMED", ELEC, CAUTION, GATE_0, &emerlights.copy},
    {9, "L AC BUS OFF", ELEC, CAUTION, GATE_1, &lbusoff.copy},
    {10, "R AC BUS OFF", ELEC, CAUTION, GATE_1, &rbusoff.copy},
    {11, "L && R AC BUS OFF", ELEC, CAUTION, GATE_1, &bothacoff.copy},
    {12, "L CSD OIL PRESS LOW", ELEC, CAUTION, GATE_1, &lcsdpress.copy},
    {13, "R CSD OIL PRESS LOW", ELEC, CAUTION, GATE_1, &rcsdpress.copy},
    {14, "L && R CSD OIL PRESS LOW", ELEC, CAUTION, GATE_1, &bothcsdpress.copy},
    {15, "L GEN OFF", ELEC, CAUTION, GATE_1, &lgenoff.copy},
    {16, "R GEN OFF", ELEC, CAUTION, GATE_1, &rgenoff.copy},
    {17, "L && R GEN OFF", ELEC, CAUTION, GATE_1, &bothgenoff.copy},
    {18, "NO ELEC FAULTS", ELEC, ADVISORY, SELECTOR_1, &noelecfaults.copy},
    {19, "SPOILER FLAP EXTEND", CTRL, CAUTION, GATE_1, &spoilerflap.copy},
    {20, "YAW DAMP OFF", CTRL, CAUTION, GATE_1, &yawoff.copy},
    {21, "MACH TRIM INOP", CTRL, CAUTION, GATE_1, &machtrim.copy},
    {22, "NO CTRL FAULTS", CTRL, ADVISORY, SELECTOR_1, &noctrlfaults.copy},
    {23, "APU OIL PRESS LOW", MISC, CAUTION, GATE_1, &apuoil.copy},
    {24, "RADIO FAN OFF", MISC, CAUTION, GATE_0, &radiofan.copy},
    {25, "GPWS FAIL", MISC, CAUTION, GATE_1, &gpwsfail.copy},
    {26, "NO MISC FAULTS", MISC, ADVISORY, GATE_1, &nomiscfaults.copy},
    {27, "L && R INBD ANTI-SKID", HYD, CAUTION, GATE_1, &askidoff.copy},
    {28, "L && R OUTBD ANTI-SKID", HYD, CAUTION, GATE_1, &askidoff.copy},
    {29, "PARKING BRAKE ON", HYD, CAUTION, GATE_1, &parkon.copy},
    {30, "L HYD PRESS LOW", HYD, CAUTION, GATE_1, &lhydlow.copy},
    {31, "R HYD PRESS LOW", HYD, CAUTION, GATE_1, &rhydlow.copy},
    {32, "L && R HYD PRESS LOW", HYD, CAUTION, GATE_1, &bothhydlow.copy},
    {33, "NO HYD FAULTS", HYD, ADVISORY, GATE_1, &nohydfaults.copy},
    {34, "FIRE DETECTOR LOOP", ENG, CAUTION, GATE_1, &fireloop.copy},
    {35, "FUEL LEVEL LOW", ENG, CAUTION, GATE_1, &fuellow.copy},
    {36, "L START VALVE OPEN", ENG, CAUTION, GATE_1, &lstartvalve.copy},
    {37, "R START VALVE OPEN", ENG, CAUTION, GATE_1, &rstartvalve.copy},
    {38, "CENTER FUEL PRESS LOW", ENG, CAUTION, GATE_1, &ctrlow.copy},
    {39, "L INLET FUEL PRESS LO", ENG, CAUTION, GATE_1, &lpresslow.copy},
    {40, "R INLET FUEL PRESS LO", ENG, CAUTION, GATE_1, &rpresslow.copy},
    {41, "L && R INLET FUEL PRESS LO", ENG, CAUTION, GATE_1, &bothpresslow.copy},
    {42, "L OIL PRESS LOW", ENG, CAUTION, GATE_1, &loillow.copy},
    {43, "R OIL PRESS LOW", ENG, CAUTION, GATE_1, &roillow.copy},
    {44, "L && R OIL PRESS LOW", ENG, CAUTION, GATE_1, &bothoillow.copy},
    {45, "NO ENGINE FAULTS", ENG, ADVISORY, GATE_1, &noengfaults.copy},
    {46, "WING ICE PRES ABNML", ICE, CAUTION, GATE_1, &wingicelow.copy},
    {47, "RUDDER CONTROL MAN", HYD, CAUTION, GATE_1, &rudderman.copy},
    {48, "ENGINE SYNC ON", ENG, CAUTION, GATE_1, &engsync.copy},
    {49, "FLT RECORDER OFF", MISC, CAUTION, GATE_1, &fltrecordoff.copy},
    {50, "STALL IND FAILURE", MISC, CAUTION, GATE_1, &stickcancel.copy},
    {51, "ART INOP", ENG, CAUTION, GATE_1, &artinop.copy},
};
constexpr int32_t MESSAGE_COUNT = sizeof(MESSAGES) / sizeof(MESSAGES[0]);

constexpr bool numbered_from_1(const Message (&messages)[MESSAGE_COUNT]) {
    for (int32_t i = 0; i < MESSAGE_COUNT; ++i)
        if (messages[i].index != i + 1) return false;
    return true;
}
static_assert(MESSAGE_COUNT == 51 && numbered_from_1(MESSAGES), "messages 1 to 51, each row at its index");

// 1 from the update in which a message is posted until its clear rule holds; a latched message
// is not posted again.
int32_t posted[MESSAGE_COUNT];

const Message& message(int32_t index) { return MESSAGES[index - 1]; }
bool gate_open(Group g) { return gates[g] == 1; }

bool posts(const Message& m) {
    int32_t v = *m.value;
    switch (m.rule) {
        case GATE_1: return gate_open(m.group) && v == 1;
        case GATE_0: return gate_open(m.group) && v == 0;
        case SELECTOR_1: return GROUPS[m.group].selector->copy == 1 && v == 1;
        case CONDITION: return v == 1;
    }
    return false;
}

bool clears(const Message& m) {
    int32_t v = *m.value;
    switch (m.rule) {
        case GATE_1:
        case SELECTOR_1: return !gate_open(m.group) || v == 0;
        case GATE_0: return !gate_open(m.group) || v == 1;
        case CONDITION: return v == 0;
    }
    return false;
}

// ---- Pre-update -----------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
    displayed = scroll.copy != 0 ? cmessage13.copy : cmessage1.copy;
}

// The scan starts at the update whose tick equals the deadline set at the first update; a tick
// that jumps over it leaves the line waiting for good.
void run_power_up_delay(double tick) {
    bool posted_last_update = scan_state == POSTED;
    if (scan_state == WAITING && start_tick == 0) start_tick = gauge::deadline_after(tick, POWER_UP_DELAY_TICKS);
    power = gauge::power_flag(lookups[SUPPLY].value);
    if (start_tick != 0 && gauge::tick_reached(tick, start_tick)) {
        scan_state = SCANNING;
        start_tick = 0;
    }
    if (posted_last_update) scan_state = SCANNING;
}

int32_t flag(bool condition) { return condition ? 1 : 0; }

void compute_conditions() {
    for (const GroupRow& g : GROUPS) gates[g.index] = flag(g.selector->copy == 1 || all.copy == 1);
    double fwd = lookups[FWD_DOOR].value, aft = lookups[AFT_STAIRWAY].value;
    bool doors_selected = door.copy == 1 || (all.copy == 1 && lookups[PARKING_BRAKE].value == 0.0);
    fwd_door = flag(fwd == 1.0 && doors_selected);
    aft_door = flag(aft > 0.0 && doors_selected);
    doors_closed = flag(door.copy == 1 && aft == 0.0 && fwd == 0.0);
    pitot_heat_off = flag(lookups[PITOT_HEAT].value == 0.0 && gate_open(ICE));
    no_ice_faults = flag(ice.copy == 1 && pitot_heat_off == 0 && wingicelow.copy == 0);
}

// A message that clears while on the line gives the line `cmessage2` at once. The line is read
// afresh at each index, so a taken-over message later in the order is examined in the same pass.
void clearing_pass() {
    for (int32_t i = 1; i <= MESSAGE_COUNT; ++i) {
        bool clear = clears(message(i));
        if (gauge::read_cell(cmessage1) == i && clear) gauge::write_cell(cmessage1, cmessage2.copy);
        if (posted[i - 1] == 1 && clear) posted[i - 1] = 0;
    }
}

void post(const Message& m) {
    gauge::write_cell(cmessage1, m.index);
    posted[m.index - 1] = 1;
    scan_state = POSTED;
}

// The lowest-index message that may post, posts. Nothing posts while `cmod1` holds a displaced
// message, and an advisory posts only into an empty line.
void posting_pass() {
    for (int32_t i = 1; i <= MESSAGE_COUNT && scan_state != POSTED; ++i) {
        const Message& m = message(i);
        if (posted[i - 1] != 0 || !posts(m) || gauge::read_cell(cmod1) != 0) continue;
        int32_t on_line = gauge::read_cell(cmessage1);
        if (m.kind == CAUTION) {
            if (on_line != 0) gauge::write_cell(cmod1, on_line);
            post(m);
            gauge::write_cell(caution, 1);
            gauge::write_cell(*GROUPS[m.group].flash, 1);
        } else if (on_line == 0) {
            post(m);
        }
    }
}

void hand_over() {
    if (gauge::read_cell(cmessage1) == 0 && cmessage2.copy != 0) gauge::write_cell(cmessage1, cmessage2.copy);
    int32_t displaced = gauge::read_cell(cmod1);
    if (displaced != 0 && displaced == cmessage2.copy) gauge::write_cell(cmod1, 0);
    if (gauge::read_cell(cmessage1) == 0 && gauge::read_cell(caution) == 1) gauge::write_cell(caution, 0);
}

void pre_update() {
    take_inputs();
    run_power_up_delay(lookups[TICK].value);
    compute_conditions();
    clearing_pass();
    if (scan_state == SCANNING) posting_pass();
    hand_over();
}

void first_draw() {
    scan_state = WAITING;
    start_tick = 0;
    power = 0;
    displayed = 0;
    for (int32_t& g : gates) g = 0;
    fwd_door = aft_door = doors_closed = pitot_heat_off = no_ice_faults = 0;
    for (int32_t& p : posted) p = 0;
}

// ---- Elements -------------------------------------------------------------------------------

constexpr const char* TEST_ROW = "XXXXXXXXXXXXXXXXXXXXXXXXX";

double FSAPI test_row(Element* e) {
    gauge::show_if(e, power == 1 && test.copy == 1);
    return gauge::caption(e, TEST_ROW);
}

// The displayed index is only compared: a value outside 1 to 51 shows no message.
template <int32_t INDEX>
double FSAPI message_line(Element* e) {
    gauge::show_if(e, power == 1 && test.copy == 0 && displayed == INDEX);
    return gauge::caption(e, message(INDEX).text);
}

constexpr uint32_t colour_of(int32_t index) { return index >= 8 && index <= 45 ? L::TEXT_COLOUR_8_TO_45 : L::TEXT_COLOUR; }

constexpr Element line_string(uint32_t colour, gauge::ElementCallback callback) {
    return gauge::string_element(L::LINE, gauge::ARIAL(200), colour, callback);
}

struct Chain {
    Element elements[2 + MESSAGE_COUNT];
};
template <size_t... I>
constexpr Chain make_chain(std::index_sequence<I...>) {
    return {{gauge::static_image(L::STRIP), line_string(L::TEXT_COLOUR, test_row),
             line_string(colour_of(I + 1), message_line<I + 1>)...}};
}
// The strip, the test row, then one string per message in index order.
Chain chain = make_chain(std::make_index_sequence<MESSAGE_COUNT>{});

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxcaws1", bindings, lookups, chain.elements, clicks, pre_update, first_draw);
