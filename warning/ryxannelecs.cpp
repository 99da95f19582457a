// The analog cockpit's ELECTRIC annunciator panel: the family's lamps and latches (ryxannelec.h)
// with RADIO FAN OFF and FLT RECORDER OFF, each fault raising the master caution when it comes and
// lowering it when it clears.
//
// Cells read:    dim, test, apugenoff, lbusoff, rbusoff, bothacoff, lcsdpress, rcsdpress, bothcsdpress,
//                dcbusoff, emerlights, radiofan, ohlights, fltrecordoff
// Cells written: caution (when a latch sets or clears)
// Tokens:        ELECTRICAL_SUPPLY, ENG1_GENERATOR_ON_LINE, ENG2_GENERATOR_ON_LINE; elements' own records: none
// Key events:    none
// Sounds:        none
#include "module.h"
#include "ryxannelec.h"
#include "ryxannelecs_layout.h"

namespace {

namespace L = ryxannelecs_layout;
namespace E = annelec;
using lamp_panel::is;

gauge::Binding radiofan{"radiofan"}, fltrecordoff{"fltrecordoff"};
gauge::Binding* const bindings[] = {&E::dim,       &E::test,         &E::apugenoff,  &E::lbusoff,   &E::rbusoff,
                                    &E::bothacoff, &E::lcsdpress,    &E::rcsdpress,  &E::bothcsdpress,
                                    &E::dcbusoff,  &E::emerlights,   &radiofan,      &E::caution,   &E::ohlights,
                                    &fltrecordoff};

constexpr lamp_panel::Latch RADIO_FAN_OFF = {is<radiofan, 0>, is<radiofan, 1>};
constexpr lamp_panel::Latch FLT_RECORDER_OFF = {is<fltrecordoff, 1>, is<fltrecordoff, 0>};
constexpr lamp_panel::Latch LATCH_TABLE[] = {
    E::APU_GEN_OFF, E::L_AC_BUS_OFF,         E::R_AC_BUS_OFF, E::L_GEN_OFF,   E::R_GEN_OFF,     E::L_CSD_OIL,
    E::R_CSD_OIL,   E::EMER_LIGHT_NOT_ARMED, E::DC_BUS_OFF,   RADIO_FAN_OFF, FLT_RECORDER_OFF,
};
lamp_panel::EdgeLatches<LATCH_TABLE> latches;

void pre_update() {
    E::take_inputs();
    latches.run(E::caution);
}

void first_draw() {
    E::first_draw();
    latches.reset();
}

gauge::Element elements[] = {
    gauge::static_image(L::FACE),
    lamp_panel::title_glow(L::TITLE_GLOW),
    E::test_only(L::TEST_ONLY_TOP),
    E::apu_gen_off_lamp(L::APU_GEN_OFF),
    E::lamp<lamp_panel::holds<E::left_ac_off>>(L::L_AC_BUS_OFF),
    E::lamp<lamp_panel::holds<E::right_ac_off>>(L::R_AC_BUS_OFF),
    E::lamp<E::generator_off<E::GENERATOR_1>>(L::L_GEN_OFF),
    E::lamp<E::generator_off<E::GENERATOR_2>>(L::R_GEN_OFF),
    E::lamp<lamp_panel::holds<E::left_csd_low>>(L::L_CSD_OIL),
    E::lamp<lamp_panel::holds<E::right_csd_low>>(L::R_CSD_OIL),
    E::lamp<is<E::dcbusoff, 1>>(L::DC_BUS_OFF),
    E::lamp<lamp_panel::is_not<E::emerlights, 1>>(L::EMER_LIGHT_NOT_ARMED),
    E::lamp<is<radiofan, 0>>(L::RADIO_FAN_OFF),
    E::lamp<is<fltrecordoff, 1>>(L::FLT_RECORDER_OFF),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxannelecs", bindings, E::lookups, elements, clicks, pre_update, first_draw);
