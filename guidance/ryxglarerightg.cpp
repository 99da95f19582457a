// The glass cockpit's right glareshield autopilot panel: FD and GA, the speed, heading,
// vertical-speed and altitude windows with their knobs and buttons, AUTO THROT, AP CTR, TURB, and
// the FMS NAV and VNAV buttons. It keeps the simulator's navigation source on the one FMS NAV and
// VOR LOC select. Only the windows, switches, knobs and the TURB light are drawn; the panel's
// legends are the cockpit's own picture. The rules are the family's (glareright.h).
//
// Cells read:    emergac, emergdc (both bound, not read), ldcbus, autoland, centerlights, vnavseton, vnavap,
//                test, turb, irs, tcpepr, eprlim, trimode, eprnew
// Cells written: takeoff, toload, autolndtest, autoland, machselb (every update), goaroundb, goaroundp,
//                altarm (every update), vnavap, altwindow (every update), gapload, gabload, turb, eprlim
// Tokens:        ELECTRICAL_SUPPLY, AUTOPILOT_SELECTED_AIRSPEED, AUTOPILOT_SELECTED_MACH,
//                AUTOPILOT_SELECTED_ALTITUDE, PANEL_LIGHTS (not read), AUTOPILOT_ALTITUDE_HOLD, LANDING_LIGHTS
//                (not read), AUTOPILOT_HEADING_HOLD, ON_GROUND, FLIGHT_DIRECTOR_ON, AUTOTHROTTLE_ARMED,
//                WING_LANDING_LIGHTS_EXTENDED (not read), EMPTY, NAV_SOURCE_GPS, TICK, AUTOPILOT_APPROACH_HOLD,
//                AUTOPILOT_AIRSPEED_HOLD, AUTOPILOT_MASTER (not read), RADIO_ALTITUDE (not read),
//                FLAPS_LEFT_ANGLE (not read), UNKNOWN_113, AUTOPILOT_NAV_HOLD (not read), INDICATED_ALTITUDE,
//                AUTOPILOT_SELECTED_HEADING, AUTOPILOT_SELECTED_VERTICAL_SPEED, AUTOPILOT_WING_LEVELER,
//                ENG1_EPR (not read), CLOCK_SECOND; elements' own records: FLIGHT_DIRECTOR_ON,
//                AUTOTHROTTLE_ARMED, AUTOPILOT_MASTER, NAV1_STATION_CODE (twice)
// Key events:    update: 0x10347 navigation source toggle, 0x10110 altitude hold on, 0x10144 autothrottle
//                arm toggle, 0x1003E / 0x10042 thrust increase / decrease; first draw: 0x101F5 preset
//                selected airspeed (250); controls: the others of the key list in glareright.h
// Sounds:        click (every control but the pitch wheel and TURB; some only when they act)
#include "glareright.h"
#include "module.h"
#include "ryxglarerightg_layout.h"

namespace {

namespace L = ryxglarerightg_layout;
namespace G = glareright;

void pre_update() { G::update(G::NavigationRule::FollowPanel); }

gauge::Element elements[] = {
    G::face(L::FACE),
    G::lit_overlay(L::LIT_OVERLAY),
    G::window(L::MACH_WINDOW, G::mach_window),
    G::window(L::IAS_WINDOW, G::airspeed_window),
    G::window(L::HEADING_WINDOW, G::heading_window),
    G::window(L::CLIMB_WINDOW, G::climb_window),
    G::window(L::ALTITUDE_WINDOW, G::altitude_window),
    G::switch_icon(L::FD_SWITCH, simvar::FLIGHT_DIRECTOR_ON),
    G::switch_icon(L::AUTOTHROTTLE_SWITCH, simvar::AUTOTHROTTLE_ARMED),
    G::switch_icon(L::AUTOPILOT_SWITCH, simvar::AUTOPILOT_MASTER),
    G::turbulence_icon(L::TURB_LIGHT),
    G::heading_knob(L::HEADING_KNOB, L::HEADING_KNOB_SCALE),
    G::speed_knob(L::SPEED_KNOB, L::SPEED_KNOB_SCALE),
    G::bit_tap(L::LOCALIZER_TAP, G::localizer_tap),
    G::bit_tap(L::GLIDESLOPE_TAP, G::glideslope_tap),
    G::window(L::DESCENT_WINDOW, G::descent_window),
    G::window(L::LEVEL_WINDOW, G::level_window),
    G::window(L::LOW_ALTITUDE_WINDOW, G::low_altitude_window),
};

GAUGE_CLICK_MAP(clicks,
    G::button<G::select_mach>(L::MACH_SEL_BUTTON),
    G::turn_down<G::speed_knob_down>(L::SPEED_KNOB_LEFT),
    G::turn_up<G::speed_knob_up>(L::SPEED_KNOB_RIGHT),
    G::turn_down<G::pitch_wheel_down>(L::PITCH_WHEEL_UPPER),
    G::turn_up<G::pitch_wheel_up>(L::PITCH_WHEEL_LOWER),
    G::turn_down<G::heading_knob_down>(L::HEADING_KNOB_LEFT),
    G::turn_up<G::heading_knob_up>(L::HEADING_KNOB_RIGHT),
    G::button<G::push_heading_knob>(L::HEADING_KNOB_PUSH),
    G::turn_up<G::altitude_up_100>(L::ALT_KNOB_RIGHT),
    G::turn_down<G::altitude_down_100>(L::ALT_KNOB_LEFT),
    G::button<G::push_altitude_knob>(L::ALT_KNOB_PUSH),
    G::button<G::select_speed>(L::SPD_SEL_BUTTON),
    G::button<G::press_epr_limit>(L::EPR_LIM_BUTTON),
    G::button<G::select_radio_navigation>(L::VOR_LOC_BUTTON),
    G::button<G::arm_approach>(L::ILS_BUTTON),
    G::button<G::select_vertical_speed>(L::VERT_SPD_BUTTON),
    G::button<G::toggle_flight_director>(L::FD_SWITCH),
    G::button<G::toggle_autothrottle>(L::AUTOTHROTTLE_SWITCH),
    G::button<G::toggle_autopilot>(L::AUTOPILOT_SWITCH),
    G::button<G::press_autoland>(L::AUTO_LAND_BUTTON),
    G::button<G::press_go_around>(L::GA_BUTTON),
    G::button<G::select_fms_navigation>(L::FMS_NAV_BUTTON),
    G::button<G::hold_altitude>(L::ALT_HOLD_BUTTON),
    G::button<G::toggle_vnav>(L::VNAV_BUTTON),
    G::button<G::engage_turbulence_mode>(L::TURB_BUTTON),
    G::held_button<G::change_over_speed_mode>(L::SPEED_MODE_CHANGEOVER),
    G::turn_up<G::altitude_up_1000>(L::ALT_KNOB_UPPER_RIGHT),
    G::turn_down<G::altitude_down_1000>(L::ALT_KNOB_UPPER_LEFT));

}  // namespace

GAUGE_MODULE("ryxglarerightg", glareright::bindings, glareright::lookups, elements, clicks, pre_update,
             glareright::first_draw);
