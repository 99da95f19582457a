// The family of the ELECTRIC annunciator panel: the analog and the combined cockpit's panel are one
// design on the lamp panel template (lamp_panel.h). Both watch the APU generator, the AC buses, the
// engine generators, the CSDs, the DC bus and the emergency lights; the analog panel also the radio
// rack fan and the flight recorder. Included by the one source of each variant, which binds its
// cells in its order and lists its latches and lamps.
#pragma once

#include <cstdint>

#include "elements.h"
#include "lamp_panel.h"
#include "module.h"
#include "simvars.h"

namespace {
namespace annelec {

using gauge::Element;
using lamp_panel::is;
using lamp_panel::is_not;

gauge::Binding dim{"dim"}, test{"test"}, apugenoff{"apugenoff"}, lbusoff{"lbusoff"}, rbusoff{"rbusoff"},
    bothacoff{"bothacoff"}, lcsdpress{"lcsdpress"}, rcsdpress{"rcsdpress"}, bothcsdpress{"bothcsdpress"},
    dcbusoff{"dcbusoff"}, emerlights{"emerlights"}, caution{"caution"}, ohlights{"ohlights"};

enum Lookup { SUPPLY, GENERATOR_1, GENERATOR_2 };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {GENERATOR_1, simvar::ENG1_GENERATOR_ON_LINE},
    {GENERATOR_2, simvar::ENG2_GENERATOR_ON_LINE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// A bus or CSD is off on its own fault or on the fault of both.
int32_t left_ac_off, right_ac_off, left_csd_low, right_csd_low;

int32_t either(const gauge::Binding& own, const gauge::Binding& both) { return (own.copy == 1 || both.copy == 1) ? 1 : 0; }

void take_inputs() {
    lamp_panel::take_inputs(lookups[SUPPLY], &ohlights);
    left_ac_off = either(lbusoff, bothacoff);
    right_ac_off = either(rbusoff, bothacoff);
    left_csd_low = either(lcsdpress, bothcsdpress);
    right_csd_low = either(rcsdpress, bothcsdpress);
}

void first_draw() {
    lamp_panel::first_draw();
    left_ac_off = right_ac_off = left_csd_low = right_csd_low = 0;
}

// A generator is off line at exactly 0.0 and back at exactly 1.0; between them its latch holds.
template <int GENERATOR>
bool generator_off() { return lookups[GENERATOR].value == 0.0; }
template <int GENERATOR>
bool generator_on() { return lookups[GENERATOR].value == 1.0; }

// ---- Latches --------------------------------------------------------------------------------

constexpr lamp_panel::Latch APU_GEN_OFF = {is<apugenoff, 1>, is<apugenoff, 0>};
constexpr lamp_panel::Latch L_AC_BUS_OFF = {lamp_panel::holds<left_ac_off>, lamp_panel::gone<left_ac_off>};
constexpr lamp_panel::Latch R_AC_BUS_OFF = {lamp_panel::holds<right_ac_off>, lamp_panel::gone<right_ac_off>};
constexpr lamp_panel::Latch L_GEN_OFF = {generator_off<GENERATOR_1>, generator_on<GENERATOR_1>};
constexpr lamp_panel::Latch R_GEN_OFF = {generator_off<GENERATOR_2>, generator_on<GENERATOR_2>};
constexpr lamp_panel::Latch L_CSD_OIL = {lamp_panel::holds<left_csd_low>, lamp_panel::gone<left_csd_low>};
constexpr lamp_panel::Latch R_CSD_OIL = {lamp_panel::holds<right_csd_low>, lamp_panel::gone<right_csd_low>};
constexpr lamp_panel::Latch EMER_LIGHT_NOT_ARMED = {is_not<emerlights, 1>, is<emerlights, 1>};
constexpr lamp_panel::Latch DC_BUS_OFF = {is<dcbusoff, 1>, is<dcbusoff, 0>};

// ---- Lamps ----------------------------------------------------------------------------------

template <lamp_panel::Fault FAULT>
constexpr Element lamp(const gauge::Place& p) { return lamp_panel::lamp<test, dim, FAULT>(p); }
constexpr Element test_only(const gauge::Place& p) { return lamp_panel::test_only<test, dim>(p); }
// APU GEN OFF keeps its bright picture whatever the dim knob says.
constexpr Element apu_gen_off_lamp(const gauge::Place& p) {
    return lamp_panel::bright_lamp<test, is<apugenoff, 1>>(p);
}

}  // namespace annelec
}  // namespace
