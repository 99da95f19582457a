// The combined cockpit's ELECTRIC annunciator panel: the family's lamps and latches (ryxannelec.h)
// without the radio fan and flight recorder faults, whose places hold two blank test-only lamps.
//
// Cells read:    dim, test, apugenoff, lbusoff, rbusoff, bothacoff, lcsdpress, rcsdpress, bothcsdpress,
//                dcbusoff, emerlights, ohlights
// Cells written: caution (when a latch sets or clears)
// Tokens:        ELECTRICAL_SUPPLY, ENG1_GENERATOR_ON_LINE, ENG2_GENERATOR_ON_LINE; elements' own records: none
// Key events:    none
// Sounds:        none
#include "module.h"
#include "ryxannelec.h"
#include "ryxannelecc_layout.h"

namespace {

namespace L = ryxannelecc_layout;
namespace E = annelec;
using lamp_panel::is;

gauge::Binding* const bindings[] = {&E::dim,       &E::test,      &E::apugenoff, &E::lbusoff,      &E::rbusoff,
                                    &E::bothacoff, &E::lcsdpress, &E::rcsdpress, &E::bothcsdpress, &E::dcbusoff,
                                    &E::emerlights, &E::caution,  &E::ohlights};

constexpr lamp_panel::Latch LATCH_TABLE[] = {
    E::APU_GEN_OFF, E::L_AC_BUS_OFF, E::R_AC_BUS_OFF,         E::L_GEN_OFF,  E::R_GEN_OFF,
    E::L_CSD_OIL,   E::R_CSD_OIL,    E::EMER_LIGHT_NOT_ARMED, E::DC_BUS_OFF,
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
    E::test_only(L::TEST_ONLY_BOTTOM),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE("ryxannelecc", bindings, E::lookups, elements, clicks, pre_update, first_draw);
