// The instructor's failure-simulation panel: push buttons with a lamp each that arm engine
// failures and fires at take-off (at V1 or 80 knots, armed on the ground only), engine failures and
// fires in flight, and generator, CSD, hydraulic and decompression failures, or one of these picked
// in secret by RANDOM. Failures in flight and the miscellaneous ones act at a pseudo-random minute
// of the local clock: a counter that runs through 0..58 at the update rate, sampled at the click or
// at the first update after arming. Engine failures are toggle key events sent again at every update
// until the simulator reads back what the armed modes call for; the rest are published as cells.
//
// Cells read:    lsimfire, rsimfire, bottleagent, simdump, lgenreset, rgenreset, fmcv1, lsimhydfail,
//                rsimhydfail, simcsdl, simcsdr
// Cells written: lsimfire, rsimfire, simdump, lgenreset, rgenreset, lsimhydfail, rsimhydfail, simcsdl,
//                simcsdr (lsimfire also by the left-fire strip)
// Tokens:        EMPTY, INDICATED_AIRSPEED, ON_GROUND, TICK (not read), CLOCK_MINUTE, ENG1_FAILED,
//                ENG2_FAILED; elements' own records: none
// Key events:    0x10309, 0x1030A (engine 1, 2 failure toggles)
// Sounds:        none
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxsimpanel_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxsimpanel_layout;
using gauge::Binding;
using gauge::Element;

Binding lsimfire{"lsimfire"}, rsimfire{"rsimfire"}, bottleagent{"bottleagent"}, simdump{"simdump"},
    lgenreset{"lgenreset"}, rgenreset{"rgenreset"}, fmcv1{"fmcv1"}, lsimhydfail{"lsimhydfail"},
    rsimhydfail{"rsimhydfail"}, simcsdl{"simcsdl"}, simcsdr{"simcsdr"};
Binding* const bindings[] = {&lsimfire,  &rsimfire,    &bottleagent, &simdump, &lgenreset, &rgenreset,
                             &fmcv1,     &lsimhydfail, &rsimhydfail, &simcsdl, &simcsdr};

enum Lookup { EMPTY, AIRSPEED, ON_GROUND, TICK, MINUTE, ENG1_FAILED, ENG2_FAILED };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {EMPTY, simvar::EMPTY},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {ON_GROUND, simvar::ON_GROUND},
    {TICK, simvar::TICK},
    {MINUTE, simvar::CLOCK_MINUTE},
    {ENG1_FAILED, simvar::ENG1_FAILED},
    {ENG2_FAILED, simvar::ENG2_FAILED},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr uint32_t ENGINE_1_FAILURE_TOGGLE = 0x10309, ENGINE_2_FAILURE_TOGGLE = 0x1030A;
constexpr int32_t NO_MINUTE = -5;  // a minute the clock never shows
constexpr int32_t LAST_COUNTER_MINUTE = 58;
constexpr int32_t RANDOM_CHOICES = 7;
constexpr double TAKEOFF_FAIL_SPEED = 80;

int32_t minutecounter, nextbottle, gencoin;
int32_t lv1fail, l80fail, lv1fire, rv1fail, r80fail, rv1fire;
int32_t lflightfail, rflightfail, lflightfire, rflightfire;
int32_t flightminute, firebottle;
int32_t lcsdfail, rcsdfail, lgenfail, rgenfail, lhydfail, rhydfail, decompfail;
int32_t lcsdminute, rcsdminute, lgenminute, rgenminute, lhydminute, rhydminute, decompminute;
int32_t lgenlatch, rgenlatch;
int32_t randomarmed, randomcounter, randompick;
int32_t engine1_failed, engine2_failed;

int32_t* const TAKEOFF_MODES[] = {&lv1fail, &l80fail, &lv1fire, &rv1fail, &r80fail, &rv1fire};
int32_t* const FLIGHT_MODES[] = {&lflightfail, &rflightfail, &lflightfire, &rflightfire};

// A miscellaneous failure: its armed state, the minute it acts at and the cell it publishes.
enum class Effect { Generator, Decompression, Hydraulic, Csd };
struct MiscFailure {
    int32_t& armed;
    int32_t& minute;
    Binding& cell;
    Effect effect;
    int32_t* latch;  // generators only
};
// In the order the update steps them.
const MiscFailure MISC_FAILURES[] = {
    {lgenfail, lgenminute, lgenreset, Effect::Generator, &lgenlatch},
    {rgenfail, rgenminute, rgenreset, Effect::Generator, &rgenlatch},
    {decompfail, decompminute, simdump, Effect::Decompression, nullptr},
    {lhydfail, lhydminute, lsimhydfail, Effect::Hydraulic, nullptr},
    {rhydfail, rhydminute, rsimhydfail, Effect::Hydraulic, nullptr},
    {lcsdfail, lcsdminute, simcsdl, Effect::Csd, nullptr},
    {rcsdfail, rcsdminute, simcsdr, Effect::Csd, nullptr},
};
// What RANDOM arms, by its pick: 1 left CSD ... 6 right hydraulic; any pick above 6 decompression.
int32_t* const RANDOM_PICKS[] = {&lcsdfail, &rcsdfail, &lgenfail, &rgenfail, &lhydfail, &rhydfail, &decompfail};

struct Inputs {
    double airspeed;
    double minute;
    double v1;
};

// ---- Update ---------------------------------------------------------------------------------

Inputs take_inputs() {
    gauge::take_copies();
    engine1_failed = gauge::to_int(lookups[ENG1_FAILED].value);
    engine2_failed = gauge::to_int(lookups[ENG2_FAILED].value);
    return {lookups[AIRSPEED].value, lookups[MINUTE].value, static_cast<double>(gauge::as_unsigned(fmcv1.copy))};
}

void step_counters() {
    minutecounter = minutecounter + 1 > LAST_COUNTER_MINUTE ? 0 : minutecounter + 1;
    nextbottle = nextbottle == 1 ? 2 : 1;
    gencoin = gencoin == 0 ? 1 : 0;
}

bool at_minute(int32_t minute, const Inputs& in) { return static_cast<double>(minute) == in.minute; }

// One engine's failure modes; the fire modes do not fail the engine but keep a failure from being undone.
struct EngineModes {
    const int32_t &v1_fail, &fail_80, &v1_fire, &flight_fail, &flight_fire;
    int32_t failed;
    uint32_t toggle;
};

void follow_engine_modes(const EngineModes& m, const Inputs& in) {
    if (m.failed == 0) {
        bool fail = (m.v1_fail == 1 && in.airspeed > in.v1) || (m.fail_80 == 1 && in.airspeed > TAKEOFF_FAIL_SPEED) ||
                    (m.flight_fail == 1 && at_minute(flightminute, in));
        if (fail) gauge::send_key_event(m.toggle, 0);
    } else if (m.v1_fail == 0 && m.fail_80 == 0 && m.v1_fire == 0 && m.flight_fail == 0 && m.flight_fire == 0) {
        gauge::send_key_event(m.toggle, 0);
    }
}

void follow_fire(Binding& fire, int32_t v1_fire, int32_t flight_fire, const Inputs& in) {
    bool ignites = (v1_fire == 1 && in.airspeed > in.v1) || (flight_fire == 1 && at_minute(flightminute, in));
    if (gauge::read_cell(fire) == 0 && ignites) gauge::write_cell(fire, 1);
    bool out = (v1_fire == 0 && flight_fire == 0) || bottleagent.copy == firebottle;
    if (gauge::read_cell(fire) == 1 && out) gauge::write_cell(fire, 0);
}

void act(const MiscFailure& f) {
    switch (f.effect) {
        case Effect::Generator:
            if (gauge::read_cell(f.cell) == 0) {
                gauge::write_cell(f.cell, 1);
                *f.latch = gencoin;
            }
            break;
        case Effect::Hydraulic:
            if (gauge::read_cell(f.cell) == 0) gauge::write_cell(f.cell, 1);
            break;
        case Effect::Decompression:
        case Effect::Csd: gauge::write_cell(f.cell, 1); break;
    }
}

void follow_misc_failure(const MiscFailure& f, const Inputs& in) {
    bool armed = f.armed == 1;
    if (armed && f.minute == NO_MINUTE) f.minute = minutecounter;
    if (!armed && f.minute != NO_MINUTE) {
        f.minute = NO_MINUTE;
        if (f.latch) *f.latch = 0;
    }
    if (armed && at_minute(f.minute, in)) act(f);
    if (armed && f.latch && *f.latch == 1) gauge::write_cell(f.cell, 1);
    // A tripped generator stays tripped for others to reset; the other failures end with their arming.
    if (!armed && f.effect != Effect::Generator && gauge::read_cell(f.cell) == 1) gauge::write_cell(f.cell, 0);
}

void step_random() {
    randomcounter = randomcounter + 1 > RANDOM_CHOICES ? 1 : randomcounter + 1;
    if (randompick >= 1) *RANDOM_PICKS[randompick > RANDOM_CHOICES ? RANDOM_CHOICES - 1 : randompick - 1] = 1;
}

void pre_update() {
    Inputs in = take_inputs();
    step_counters();
    follow_engine_modes({lv1fail, l80fail, lv1fire, lflightfail, lflightfire, engine1_failed, ENGINE_1_FAILURE_TOGGLE}, in);
    follow_engine_modes({rv1fail, r80fail, rv1fire, rflightfail, rflightfire, engine2_failed, ENGINE_2_FAILURE_TOGGLE}, in);
    follow_fire(lsimfire, lv1fire, lflightfire, in);
    follow_fire(rsimfire, rv1fire, rflightfire, in);
    for (const MiscFailure& f : MISC_FAILURES) follow_misc_failure(f, in);
    step_random();
}

void first_draw() {
    minutecounter = 0;
    nextbottle = 1;
    gencoin = 0;
    for (int32_t* mode : TAKEOFF_MODES) *mode = 0;
    for (int32_t* mode : FLIGHT_MODES) *mode = 0;
    flightminute = NO_MINUTE;
    firebottle = 0;
    for (const MiscFailure& f : MISC_FAILURES) {
        f.armed = 0;
        f.minute = NO_MINUTE;
    }
    lgenlatch = rgenlatch = 0;
    randomarmed = randomcounter = randompick = 0;
    engine1_failed = engine2_failed = 0;
}

// ---- Elements -------------------------------------------------------------------------------

template <const int32_t& STATE>
double FSAPI lamp(Element* e) {
    gauge::show_if(e, STATE == 1);
    return 0;
}
// RANDOM keeps its pick secret: no miscellaneous lamp lights while it is armed.
template <const int32_t& STATE>
double FSAPI misc_lamp(Element* e) {
    gauge::show_if(e, STATE == 1 && randomarmed == 0);
    return 0;
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::LEFT_V1_FAIL_LAMP, 2, lamp<lv1fail>),
    gauge::icon(L::LEFT_80_FAIL_LAMP, 2, lamp<l80fail>),
    gauge::icon(L::LEFT_V1_FIRE_LAMP, 2, lamp<lv1fire>),
    gauge::icon(L::RIGHT_V1_FAIL_LAMP, 2, lamp<rv1fail>),
    gauge::icon(L::RIGHT_80_FAIL_LAMP, 2, lamp<r80fail>),
    gauge::icon(L::RIGHT_V1_FIRE_LAMP, 2, lamp<rv1fire>),
    gauge::icon(L::LEFT_FLIGHT_FAIL_LAMP, 2, lamp<lflightfail>),
    gauge::icon(L::RIGHT_FLIGHT_FAIL_LAMP, 2, lamp<rflightfail>),
    gauge::icon(L::LEFT_FLIGHT_FIRE_LAMP, 2, lamp<lflightfire>),
    gauge::icon(L::RIGHT_FLIGHT_FIRE_LAMP, 2, lamp<rflightfire>),
    gauge::icon(L::RANDOM_LAMP, 2, lamp<randomarmed>),
    gauge::icon(L::LEFT_CSD_LAMP, 2, misc_lamp<lcsdfail>),
    gauge::icon(L::RIGHT_CSD_LAMP, 2, misc_lamp<rcsdfail>),
    gauge::icon(L::LEFT_GEN_LAMP, 2, misc_lamp<lgenfail>),
    gauge::icon(L::RIGHT_GEN_LAMP, 2, misc_lamp<rgenfail>),
    gauge::icon(L::LEFT_HYD_LAMP, 2, misc_lamp<lhydfail>),
    gauge::icon(L::RIGHT_HYD_LAMP, 2, misc_lamp<rhydfail>),
    gauge::icon(L::DECOMP_LAMP, 2, misc_lamp<decompfail>),
};

// ---- Controls -------------------------------------------------------------------------------

// A take-off mode arms only on the ground, alone; any other press disarms it.
template <int32_t& MODE, bool FIRE>
void press_takeoff() {
    if (MODE == 0 && lookups[ON_GROUND].value == 1.0) {
        for (int32_t* mode : TAKEOFF_MODES) *mode = 0;
        MODE = 1;
        if (FIRE) firebottle = nextbottle;
    } else {
        MODE = 0;
    }
}

// An in-flight mode arms alone, at the minute the counter shows now.
template <int32_t& MODE, bool FIRE>
void press_flight() {
    if (MODE == 0) {
        for (int32_t* mode : FLIGHT_MODES) *mode = 0;
        MODE = 1;
        flightminute = minutecounter;
        if (FIRE) firebottle = nextbottle;
    } else {
        MODE = 0;
        flightminute = NO_MINUTE;
    }
}

template <int32_t& FAILURE>
void press_misc() {
    gauge::toggle(FAILURE);
}

void press_random() {
    if (randomarmed == 0) {
        randomarmed = 1;
        randompick = randomcounter;
    } else {
        randomarmed = 0;
        randompick = 0;
        for (const MiscFailure& f : MISC_FAILURES) f.armed = 0;
    }
}

void toggle_engine_1_failure() { gauge::send_key_event(ENGINE_1_FAILURE_TOGGLE, 0); }
void toggle_left_fire() { gauge::toggle_cell(lsimfire); }

template <void (*ACTION)()>
constexpr gauge::MouseRect push_button(const gauge::Place& box) {
    return gauge::click_box(box, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<ACTION>);
}

GAUGE_CLICK_MAP(clicks,
    push_button<press_takeoff<lv1fail, false>>(L::LEFT_V1_FAIL_BOX),
    push_button<press_takeoff<l80fail, false>>(L::LEFT_80_FAIL_BOX),
    push_button<press_takeoff<lv1fire, true>>(L::LEFT_V1_FIRE_BOX),
    push_button<press_takeoff<rv1fail, false>>(L::RIGHT_V1_FAIL_BOX),
    push_button<press_takeoff<r80fail, false>>(L::RIGHT_80_FAIL_BOX),
    push_button<press_takeoff<rv1fire, true>>(L::RIGHT_V1_FIRE_BOX),
    push_button<press_flight<lflightfail, false>>(L::LEFT_FLIGHT_FAIL_BOX),
    push_button<press_flight<rflightfail, false>>(L::RIGHT_FLIGHT_FAIL_BOX),
    push_button<press_flight<lflightfire, true>>(L::LEFT_FLIGHT_FIRE_BOX),
    push_button<press_flight<rflightfire, true>>(L::RIGHT_FLIGHT_FIRE_BOX),
    push_button<press_misc<lcsdfail>>(L::LEFT_CSD_BOX),
    push_button<press_misc<rcsdfail>>(L::RIGHT_CSD_BOX),
    push_button<press_misc<lgenfail>>(L::LEFT_GEN_BOX),
    push_button<press_misc<rgenfail>>(L::RIGHT_GEN_BOX),
    push_button<press_misc<lhydfail>>(L::LEFT_HYD_BOX),
    push_button<press_misc<rhydfail>>(L::RIGHT_HYD_BOX),
    push_button<press_misc<decompfail>>(L::DECOMP_BOX),
    push_button<press_random>(L::RANDOM_BOX),
    push_button<toggle_engine_1_failure>(L::ENGINE_1_TOGGLE_BOX),
    push_button<toggle_left_fire>(L::LEFT_FIRE_STRIP_BOX));

}  // namespace

GAUGE_MODULE("ryxsimpanel", bindings, lookups, elements, clicks, pre_update, first_draw);
