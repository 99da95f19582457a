// The family of the hydraulic pump panels: one hydraulic model behind three faces. Every update the
// panel decides which pump pressurises each hydraulic system (the pump case), takes the case's
// pressure as that system's target and moves the shared pressure one unit toward it. A variant
// gives the pressure of each case and says whether its AUX switch has the OVRD position and
// whether it binds the simulated hydraulic failures; it binds its cells in its own order and has
// its own faces, switches and click map. Included by the one source of each variant.
#pragma once

#include <cstdint>

#include "elements.h"
#include "hydpanel_layout.h"
#include "idioms.h"
#include "module.h"
#include "sound.h"

namespace {
namespace hydpanel {

using gauge::Element;

gauge::Binding lhydpress{"lhydpress"}, rhydpress{"rhydpress"}, lfire{"lfire"}, rfire{"rfire"}, lbus{"lbus"},
    lsimhydfail{"lsimhydfail"}, rsimhydfail{"rsimhydfail"};

enum EnginePump : int32_t { PUMP_OFF = 0, PUMP_LOW = 1, PUMP_HI = 2 };
enum AuxPump : int32_t { AUX_OFF = 0, AUX_ON = 1, AUX_OVRD = 2 };

// Target pressures of one side's cases, hundreds of psi; the zero case is 0 on every panel.
struct CaseValues {
    int32_t hi, xfer, low, xferlow;
};
struct Variant {
    CaseValues left, right;
    bool three_position_aux;   // AUX has OVRD, which runs the pump as ON does
    bool simulated_failures;   // lsimhydfail and rsimhydfail are bound and drop their side
};

// ---- State ----------------------------------------------------------------------------------

int32_t lengpump, rengpump, auxpump, xferswitch;
int32_t auxrun, eng1run, eng2run;
int32_t lhi, rhi, lxfer, rxfer, llow, rlow, lxferlow, rxferlow, lzero, rzero;
int32_t lhydtarget, rhydtarget;
int32_t lit;

[[maybe_unused]] void take_inputs() { gauge::take_copies(); }
[[maybe_unused]] void take_inputs(const gauge::MODULE_VAR& supply, const gauge::Binding& light_switch) {
    gauge::take_copies();
    lit = gauge::lighting_condition(supply.value, gauge::read_cell(light_switch));
}

// An engine pump starts at HI when its engine runs at the first draw, else OFF.
constexpr double ENGINE_RUNNING_N2 = 10;
int32_t pump_at_first_draw(double n2) { return n2 > ENGINE_RUNNING_N2 ? PUMP_HI : PUMP_OFF; }

void first_draw(double n2_eng1, double n2_eng2) {
    lengpump = pump_at_first_draw(n2_eng1);
    rengpump = pump_at_first_draw(n2_eng2);
    auxpump = xferswitch = 0;
    auxrun = eng1run = eng2run = 0;
    lhi = rhi = lxfer = rxfer = llow = rlow = lxferlow = rxferlow = lzero = rzero = 0;
    lhydtarget = rhydtarget = 0;
    lit = 0;
}

// ---- Pump cases -----------------------------------------------------------------------------

// A case that holds sets its flag and its side's target; one that fails clears its flag and
// leaves the target alone.
void decide(int32_t& flag, bool holds, int32_t& target, int32_t value) {
    flag = holds ? 1 : 0;
    if (holds) target = value;
}

// A side's pumps can feed it only while its fire handle is in and no simulated failure drops it.
// The zero case is not bound by this: it is the case that takes the pressure away.
bool left_can_feed(const Variant& v) { return lfire.copy == 0 && (!v.simulated_failures || lsimhydfail.copy == 0); }
bool right_can_feed(const Variant& v) { return rfire.copy == 0 && (!v.simulated_failures || rsimhydfail.copy == 0); }

// The cases in their order, each flag of this update seen by the cases after it; each side ends
// with exactly one case holding.
void evaluate_pump_cases(const Variant& v) {
    bool left = left_can_feed(v), right = right_can_feed(v), xfer = xferswitch == 1;
    decide(lhi, left && eng1run == 1 && lengpump == PUMP_HI, lhydtarget, v.left.hi);
    decide(rhi, right && (auxrun == 1 || (eng2run == 1 && rengpump == PUMP_HI)), rhydtarget, v.right.hi);
    decide(lxfer, left && lhi == 0 && xfer && rhi == 1, lhydtarget, v.left.xfer);
    decide(rxfer, right && rhi == 0 && xfer && lhi == 1, rhydtarget, v.right.xfer);
    decide(llow, left && lhi == 0 && eng1run == 1 && lengpump == PUMP_LOW && lxfer == 0, lhydtarget, v.left.low);
    decide(rlow, right && rhi == 0 && auxrun == 0 && eng2run == 1 && rengpump == PUMP_LOW && rxfer == 0, rhydtarget,
           v.right.low);
    decide(lxferlow, left && lhi == 0 && llow == 0 && xfer && rlow == 1 && rhi == 0, lhydtarget, v.left.xferlow);
    decide(rxferlow, right && rhi == 0 && rlow == 0 && xfer && llow == 1 && lhi == 0, rhydtarget, v.right.xferlow);
    bool left_fed = lhi == 1 || lxfer == 1 || llow == 1 || lxferlow == 1;
    bool right_fed = rhi == 1 || rxfer == 1 || rlow == 1 || rxferlow == 1;
    decide(lzero, lfire.copy == 1 || !left_fed || (v.simulated_failures && lsimhydfail.copy == 1), lhydtarget, 0);
    decide(rzero, rfire.copy == 1 || !right_fed || (v.simulated_failures && rsimhydfail.copy == 1), rhydtarget, 0);
}

// One unit toward the target, the cell written only when it moves. A negative cell is no
// pressure: it counts as 0, so the step leaves 0 or 1 and never wraps or overflows. (Compared as
// unsigned it would lie above every target and take four billion updates to come down.)
void step_pressure(gauge::Binding& pressure, int32_t target) {
    int32_t from = pressure.copy < 0 ? 0 : pressure.copy;
    int32_t to = from < target ? from + 1 : from > target ? from - 1 : from;
    if (to != pressure.copy) gauge::write_cell(pressure, to);
}

// The pumps, the cases and the pressure steps of one update, after the inputs.
void run_pumps(const Variant& v, double n2_eng1, double n2_eng2) {
    bool aux_selected = auxpump == AUX_ON || (v.three_position_aux && auxpump == AUX_OVRD);
    auxrun = (lbus.copy == 1 && aux_selected) ? 1 : 0;
    eng1run = n2_eng1 > ENGINE_RUNNING_N2 ? 1 : 0;
    eng2run = n2_eng2 > ENGINE_RUNNING_N2 ? 1 : 0;
    evaluate_pump_cases(v);
    step_pressure(lhydpress, lhydtarget);
    step_pressure(rhydpress, rhydtarget);
}

// ---- Switches -------------------------------------------------------------------------------

// The ENG pump switch parts: one position up or down, clicking only when the lever moves.
template <int32_t& PUMP>
void pump_up() {
    gauge::click_if_changed(gauge::step_up(PUMP, PUMP_HI));
}
template <int32_t& PUMP>
void pump_down() {
    gauge::click_if_changed(gauge::step_down(PUMP, PUMP_OFF));
}

// A plain two-position switch, clicking on every press.
template <int32_t& SWITCH>
void flip() {
    gauge::toggle(SWITCH);
    gauge::click();
}

template <int32_t& PUMP>
constexpr gauge::MouseRect pump_up_box(const gauge::Place& lever) {
    return gauge::click_box(hydpanel_layout::upper_part(lever), gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE,
                            gauge::on_click<pump_up<PUMP>>);
}
template <int32_t& PUMP>
constexpr gauge::MouseRect pump_down_box(const gauge::Place& lever) {
    return gauge::click_box(hydpanel_layout::lower_part(lever), gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE,
                            gauge::on_click<pump_down<PUMP>>);
}
template <int32_t& SWITCH>
constexpr gauge::MouseRect toggle_box(const gauge::Place& lever) {
    return gauge::click_box(hydpanel_layout::whole(lever), gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE,
                            gauge::on_click<flip<SWITCH>>);
}

}  // namespace hydpanel
}  // namespace
