// The first half of the miscellaneous annunciator lamp field, a panel without a title strip on the
// lamp panel template (lamp_panel.h): the red CABIN ALT, emergency bus and APU FIRE lamps, whose
// latches raise and lower the master warning request; YAW DAMP OFF, whose latch raises and lowers
// the master caution; and WINDSHEAR INOP, lit while the windshear mode is on and for five clock
// seconds after it ends.
//
// Cells read:    test, dim, emergac, emergdc, cabinalt, yawoff, windshear, fireloop
// Cells written: warn (CABIN ALT, AC and DC EMER BUS OFF, APU FIRE latches), caution (YAW DAMP OFF latch)
// Tokens:        EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE (not read), ENG2_ANTI_ICE (not read),
//                ELEVATOR_POWER (not read), INDICATED_AIRSPEED (not read), CLOCK_SECOND; elements' own records: none
// Key events:    none
// Sounds:        none
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "lamp_panel.h"
#include "module.h"
#include "ryxannmisc1s_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxannmisc1s_layout;
using lamp_panel::is;
using lamp_panel::Latch;

gauge::Binding test{"test"}, dim{"dim"}, emergac{"emergac"}, emergdc{"emergdc"}, cabinalt{"cabinalt"},
    yawoff{"yawoff"}, windshear{"windshear"}, caution{"caution"}, fireloop{"fireloop"}, warn{"warn"};
gauge::Binding* const bindings[] = {&test,   &dim,       &emergac, &emergdc,  &cabinalt,
                                    &yawoff, &windshear, &caution, &fireloop, &warn};

enum Lookup { EMPTY, SUPPLY, UNUSED_883, UNUSED_884, UNUSED_67, UNUSED_61, SECOND };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {EMPTY, simvar::EMPTY},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {UNUSED_883, simvar::ENG1_ANTI_ICE},
    {UNUSED_884, simvar::ENG2_ANTI_ICE},
    {UNUSED_67, simvar::ELEVATOR_POWER},
    {UNUSED_61, simvar::INDICATED_AIRSPEED},
    {SECOND, simvar::CLOCK_SECOND},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// The cabin warns above 10000 ft and stops warning only at 9999 ft or below; the lamp itself shows
// the altitude as it is.
constexpr int32_t CABIN_ALT_HIGH = 10000, CABIN_ALT_BACK = 9999;
bool cabin_too_high() { return cabinalt.copy > CABIN_ALT_HIGH; }
bool cabin_back_down() { return cabinalt.copy <= CABIN_ALT_BACK; }

// ---- Latches --------------------------------------------------------------------------------

constexpr Latch WARNING_TABLE[] = {
    {cabin_too_high, cabin_back_down},  // CABIN ALT
    {is<emergac, 0>, is<emergac, 1>},   // AC EMER BUS OFF
    {is<emergdc, 0>, is<emergdc, 1>},   // DC EMER BUS OFF
};
constexpr Latch CAUTION_TABLE[] = {
    {is<yawoff, 1>, is<yawoff, 0>},  // YAW DAMP OFF
};
// Run after the windshear timer: the last writer of `warn` in an update.
constexpr Latch APU_FIRE_TABLE[] = {
    {is<fireloop, 1>, is<fireloop, 0>},
};
lamp_panel::EdgeLatches<WARNING_TABLE> warnings;
lamp_panel::EdgeLatches<CAUTION_TABLE> cautions;
lamp_panel::EdgeLatches<APU_FIRE_TABLE> apu_fire;

// ---- WINDSHEAR INOP -------------------------------------------------------------------------

// The clock second at which the lamp goes out, moved on at every update while the windshear mode is
// on; it goes out only at that very second. Idle (gauge::IDLE_SECOND) from the load on, so that the
// update before the first draw does not light the lamp.
constexpr double WINDSHEAR_HOLD_SECONDS = 5;
int32_t windshear_lamp_until = gauge::IDLE_SECOND;

void run_windshear_timer() {
    double second = lookups[SECOND].value;
    if (windshear.copy == 1) windshear_lamp_until = gauge::to_int(second + WINDSHEAR_HOLD_SECONDS);
    windshear_lamp_until = gauge::wrapped_second(windshear_lamp_until);
    if (gauge::second_reached(second, windshear_lamp_until)) windshear_lamp_until = gauge::IDLE_SECOND;
}
bool windshear_lamp_on() { return windshear_lamp_until != gauge::IDLE_SECOND; }

void pre_update() {
    lamp_panel::take_inputs(lookups[SUPPLY], nullptr);
    warnings.run(warn);
    cautions.run(caution);
    run_windshear_timer();
    apu_fire.run(warn);
}

void first_draw() {
    lamp_panel::first_draw();
    warnings.reset();
    cautions.reset();
    apu_fire.reset();
    windshear_lamp_until = gauge::IDLE_SECOND;
}

// ---- Elements -------------------------------------------------------------------------------

template <lamp_panel::Fault FAULT>
constexpr gauge::Element lamp(const gauge::Place& p) { return lamp_panel::lamp<test, dim, FAULT>(p); }
constexpr gauge::Element test_only(const gauge::Place& p) { return lamp_panel::test_only<test, dim>(p); }

gauge::Element elements[] = {
    gauge::static_image(L::FACE),
    test_only(L::BLANK_TOP_LEFT),
    test_only(L::BLANK_TOP_RIGHT),
    test_only(L::TAIL_COMP_TEMP_HI),
    lamp<is<fireloop, 1>>(L::APU_FIRE),
    lamp<is<emergdc, 0>>(L::DC_EMER_BUS_OFF),
    lamp<cabin_too_high>(L::CABIN_ALT),
    lamp<is<emergac, 0>>(L::AC_EMER_BUS_OFF),
    lamp<is<yawoff, 1>>(L::YAW_DAMP_OFF),
    test_only(L::CAWS_AUTO_SLAT_FAIL),
    test_only(L::BLANK_PAIR),
    test_only(L::BLANK_BOTTOM),
    lamp<windshear_lamp_on>(L::WINDSHEAR_INOP),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxannmisc1s", bindings, lookups, elements, clicks, pre_update, first_draw);
