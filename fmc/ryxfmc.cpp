// Control display unit of the flight management computer. The computer works on the active leg
// of the simulator's flight plan: it predicts the arrival time and fuel at the active waypoint, at
// an entered distance and at the top of descent, keeps the fuel used, computes a geometric descent
// path to an altitude constraint at the waypoint and, with VNAV engaged, captures it and flies it by
// autopilot commands; it raises CHECK ALT SELECT, CHECK SPEED and INSUFFICIENT FUEL. The screen
// shows one of thirteen pages over the scratchpad line, powered by the left AC bus; the keypad and
// the line-select keys enter and recall whole numbers.
//
// Cells read:    fmcload, lbus, vnavap, altwindow, machselb, wind, tas, xwind, flex, asstemp, tcpepr,
//                trimode, boxes (binding order, with the cells written)
// Cells written: fmcload, vnavscale, vnavdev, vnavseton, eta, toddistance, todshow, transalt (every update)
// Tokens:        UNKNOWN_560, UNKNOWN_570, ENG1_STARTER, ENG1_N2, ENG2_N2, ELECTRICAL_SUPPLY, ENG2_STARTER,
//                PARKING_BRAKE, UNKNOWN_787, ENG1_EGT_RANKINE, UNKNOWN_325, UNKNOWN_18, ON_GROUND, LATITUDE,
//                LONGITUDE, MONTH, NAV1_SIGNAL, MAGNETIC_HEADING, NAV2_SIGNAL, FUEL_ON_BOARD, EMPTY,
//                WAYPOINT_BEARING, TRUE_HEADING, CROSS_TRACK_ERROR, WAYPOINT_DISTANCE, WAYPOINT_DESIRED_TRACK,
//                MAGNETIC_VARIATION, VERTICAL_SPEED, AUTOPILOT_SELECTED_ALTITUDE, INDICATED_ALTITUDE,
//                GROUND_SPEED, ENG1_FUEL_FLOW_PPH, ENG2_FUEL_FLOW_PPH, INDICATED_AIRSPEED, UNKNOWN_800,
//                OUTSIDE_AIR_TEMPERATURE, ZULU_HOUR, ZULU_MINUTE, UNKNOWN_607, RADIO_ALTITUDE, SIMULATOR_TIME,
//                CLOCK_SECOND, AUTOPILOT_SELECTED_MACH, WIND_SPEED, AUTOPILOT_SELECTED_AIRSPEED,
//                FUEL_RIGHT_MAIN_GALLONS, FUEL_LEFT_MAIN_GALLONS, FUEL_CENTER_GALLONS,
//                AUTOPILOT_SELECTED_VERTICAL_SPEED (28 of them looked up and not read);
//                elements' own records: DAY_OF_MONTH, MONTH, GROUND_SPEED, TOTAL_AIR_TEMPERATURE,
//                AUTOPILOT_SELECTED_AIRSPEED, WAYPOINT_IDENT, WAYPOINT_DISTANCE, OUTSIDE_AIR_TEMPERATURE,
//                WIND_DIRECTION, WIND_SPEED
// Key events:    0x10110 altitude hold on, 0x1024C selected altitude, 0x101F4 selected vertical speed
//                (the descent path); 0x10333 selected airspeed, 0x1010C DIRECT angle clamped (the keys)
// Sounds:        none
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxfmc_layout.h"
#include "simvars.h"
#include "textvar.h"

namespace {

namespace L = ryxfmc_layout;
using gauge::Element;

// ---- Shared cockpit variables, in binding order ------------------------------------------------

gauge::Binding fmcload{"fmcload"}, lbus{"lbus"}, vnavscale{"vnavscale"}, vnavdev{"vnavdev"}, vnavap{"vnavap"},
    vnavseton{"vnavseton"}, altwindow{"altwindow"}, eta{"eta"}, machselb{"machselb"}, wind{"wind"}, tas{"tas"},
    xwind{"xwind"}, flex{"flex"}, asstemp{"asstemp"}, tcpepr{"tcpepr"}, trimode{"trimode"}, boxes{"boxes"},
    toddistance{"toddistance"}, todshow{"todshow"}, transalt{"transalt"};
gauge::Binding* const bindings[] = {&fmcload, &lbus,  &vnavscale, &vnavdev, &vnavap,  &vnavseton,   &altwindow,
                                    &eta,     &machselb, &wind,   &tas,     &xwind,   &flex,        &asstemp,
                                    &tcpepr,  &trimode,  &boxes,  &toddistance, &todshow, &transalt};

// ---- Simulator variables, in lookup order ---------------------------------------------------------

enum Lookup {
    UNKNOWN_560, UNKNOWN_570, ENG1_STARTER, ENG1_N2, ENG2_N2, SUPPLY, ENG2_STARTER, PARKING_BRAKE, UNKNOWN_787,
    ENG1_EGT, UNKNOWN_325, UNKNOWN_18, ON_GROUND, LATITUDE, LONGITUDE, MONTH, NAV1_SIGNAL, MAGNETIC_HEADING,
    NAV2_SIGNAL, FUEL_ON_BOARD, EMPTY, WAYPOINT_BEARING, TRUE_HEADING, CROSS_TRACK, WAYPOINT_DISTANCE,
    WAYPOINT_TRACK, MAGNETIC_VARIATION, VERTICAL_SPEED, SELECTED_ALTITUDE, ALTITUDE, GROUND_SPEED, ENG1_FUEL_FLOW,
    ENG2_FUEL_FLOW, AIRSPEED, UNKNOWN_800, OUTSIDE_AIR_TEMPERATURE, ZULU_HOUR, ZULU_MINUTE, UNKNOWN_607,
    RADIO_ALTITUDE, SIMULATOR_TIME, CLOCK_SECOND, SELECTED_MACH, WIND_SPEED, SELECTED_AIRSPEED, RIGHT_MAIN_TANK,
    LEFT_MAIN_TANK, CENTER_TANK, SELECTED_VERTICAL_SPEED,
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {UNKNOWN_560, simvar::UNKNOWN_560},
    {UNKNOWN_570, simvar::UNKNOWN_570},
    {ENG1_STARTER, simvar::ENG1_STARTER},
    {ENG1_N2, simvar::ENG1_N2},
    {ENG2_N2, simvar::ENG2_N2},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {ENG2_STARTER, simvar::ENG2_STARTER},
    {PARKING_BRAKE, simvar::PARKING_BRAKE},
    {UNKNOWN_787, simvar::UNKNOWN_787},
    {ENG1_EGT, simvar::ENG1_EGT_RANKINE},
    {UNKNOWN_325, simvar::UNKNOWN_325},
    {UNKNOWN_18, simvar::UNKNOWN_18},
    {ON_GROUND, simvar::ON_GROUND},
    {LATITUDE, simvar::LATITUDE},
    {LONGITUDE, simvar::LONGITUDE},
    {MONTH, simvar::MONTH},
    {NAV1_SIGNAL, simvar::NAV1_SIGNAL},
    {MAGNETIC_HEADING, simvar::MAGNETIC_HEADING},
    {NAV2_SIGNAL, simvar::NAV2_SIGNAL},
    {FUEL_ON_BOARD, simvar::FUEL_ON_BOARD},
    {EMPTY, simvar::EMPTY},
    {WAYPOINT_BEARING, simvar::WAYPOINT_BEARING},
    {TRUE_HEADING, simvar::TRUE_HEADING},
    {CROSS_TRACK, simvar::CROSS_TRACK_ERROR},
    {WAYPOINT_DISTANCE, simvar::WAYPOINT_DISTANCE},
    {WAYPOINT_TRACK, simvar::WAYPOINT_DESIRED_TRACK},
    {MAGNETIC_VARIATION, simvar::MAGNETIC_VARIATION},
    {VERTICAL_SPEED, simvar::VERTICAL_SPEED},
    {SELECTED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {GROUND_SPEED, simvar::GROUND_SPEED},
    {ENG1_FUEL_FLOW, simvar::ENG1_FUEL_FLOW_PPH},
    {ENG2_FUEL_FLOW, simvar::ENG2_FUEL_FLOW_PPH},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {UNKNOWN_800, simvar::UNKNOWN_800},
    {OUTSIDE_AIR_TEMPERATURE, simvar::OUTSIDE_AIR_TEMPERATURE},
    {ZULU_HOUR, simvar::ZULU_HOUR},
    {ZULU_MINUTE, simvar::ZULU_MINUTE},
    {UNKNOWN_607, simvar::UNKNOWN_607},
    {RADIO_ALTITUDE, simvar::RADIO_ALTITUDE},
    {SIMULATOR_TIME, simvar::SIMULATOR_TIME},
    {CLOCK_SECOND, simvar::CLOCK_SECOND},
    {SELECTED_MACH, simvar::AUTOPILOT_SELECTED_MACH},
    {WIND_SPEED, simvar::WIND_SPEED},
    {SELECTED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {RIGHT_MAIN_TANK, simvar::FUEL_RIGHT_MAIN_GALLONS},
    {LEFT_MAIN_TANK, simvar::FUEL_LEFT_MAIN_GALLONS},
    {CENTER_TANK, simvar::FUEL_CENTER_GALLONS},
    {SELECTED_VERTICAL_SPEED, simvar::AUTOPILOT_SELECTED_VERTICAL_SPEED},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup which) { return lookups[which].value; }
bool on_ground() { return token(ON_GROUND) == 1; }

// ---- Key events ----------------------------------------------------------------------------------

constexpr uint32_t ALTITUDE_HOLD_ON = 0x10110;
constexpr uint32_t SET_SELECTED_ALTITUDE = 0x1024C;
constexpr uint32_t SET_VERTICAL_SPEED = 0x101F4;
constexpr uint32_t SET_AIRSPEED = 0x10333;
constexpr uint32_t DIRECT_ANGLE_CLAMPED = 0x1010C;

// ---- State -------------------------------------------------------------------------------------
// Its initial values are its first-draw values, so that an update before the first draw
// publishes nothing absurd. Weights in pounds, altitudes in feet, distances in nautical miles
// unless the name says metres, speeds in knots, times in minutes.

enum Page {
    INDEX = 1, IDENT, POS_INIT, POS_REF, PERF_INIT, TAKEOFF_REF, APPROACH_REF, PROGRESS_1, PROGRESS_2,
    ECON_CLB, ECON_CRZ, ECON_DES, LEGS,
};

struct Computer {
    int32_t cdu_page = 0;  // the first draw chooses IDENT or LEGS
    float scratchpad = 0;  // the number being keyed; 0 empty
    int32_t pos_loaded = 0, pos_pending = 0;

    // The active leg.
    float dtg_nm = 0;
    int32_t dtg_metres = 0;
    float dtg_metres_float = 0;
    int32_t alt_ft = 0;
    float gs_kt = 0;
    float wpt_minutes = 0;
    int32_t wpt_eta_hour = 0, wpt_eta_minute = 0;
    float xtk_error_nm = 0;  // positive left of track

    // Present position, degrees without sign.
    float lat_abs = 0, lon_abs = 0;
    int32_t lat_north = 0, lon_east = 0, lat_deg = 0, lon_deg = 0;
    float lat_min = 0, lon_min = 0;

    // Entries and what follows from them.
    int32_t zfw = 78000, fuel_entered = 0, used_at_entry = 0, fuel_calc = 0, gross_weight = 0;
    int32_t reserves = 0, cost_index = 0, cruise_alt = 0, trans_alt = 18000;
    int32_t approach_gw = 0, vref28 = 0, vref40 = 0, to_v1 = 0, to_vr = 0, to_v2 = 0;
    int32_t preflight_status = 0, perf_incomplete = 0;
    int32_t restr_speed = 250, restr_alt = 10000;

    // Fuel predictions and the fuel used.
    float fuel_at_wpt = 0;
    int32_t dist_entry = 0, dist_minutes = 0, dist_eta_hour = 0, dist_eta_minute = 0, fuel_at_dist = 0;
    float fuel_rate_l = 0, fuel_rate_r = 0, fuel_used_l = 0, fuel_used_r = 0;
    int32_t last_second = 0, fuel_used_total = 0;

    // The descent path.
    int32_t alt_constraint = 0;  // 0 none
    float constraint_min_dtg = 0;
    float path_angle = 3.0f;
    int32_t alt_to_lose_m = 0;
    float descent_nm = 0;
    int32_t path_dev_m = 0, path_dev_ft = 0;  // positive above the path
    int32_t tod_ahead = 0, path_captured = 0, tod_nm = 0;
    float tod_minutes = 0;
    int32_t tod_eta_hour = 0, tod_eta_minute = 0;
    int32_t alt_above_constraint = 0, vs_command = 0;
    int32_t direct_active = 0;
    float direct_angle = 0;

    // Messages: raised, acknowledged.
    int32_t alt_select_msg = 0, alt_select_ack = 0, speed_msg = 0, speed_ack = 0, fuel_msg = 0, fuel_ack = 0;
};
Computer fmc;

}  // namespace

#include "fmc_predictions.h"
#include "fmc_pages.h"
#include "fmc_keys.h"

namespace {

// ---- Pre-update ------------------------------------------------------------------------------------

// Step 2.
void take_inputs() {
    gauge::take_copies();
    fmc.dtg_nm = gauge::to_float(token(WAYPOINT_DISTANCE) * 0.00054);
    fmc.dtg_metres = gauge::to_int(token(WAYPOINT_DISTANCE));
    fmc.alt_ft = gauge::to_int(token(ALTITUDE));
    fmc.dtg_metres_float = gauge::to_float(token(WAYPOINT_DISTANCE));
    fmc.gs_kt = gauge::to_float(token(GROUND_SPEED) * 1.944);
}

void pre_update() {
    clear_negative_scratchpad();
    take_inputs();
    predict_waypoint_time();
    take_position();
    lose_position_on_ground_power_loss();
    update_gross_weight();
    publish_position_and_waypoint_fuel();
    withdraw_offered_position();
    update_preflight_status();
    publish_eta();
    predict_distance_entry();
    update_height_above_constraint();
    update_descent_length();
    update_path_deviation();
    update_top_of_descent_ahead();
    capture_path();
    release_path();
    predict_top_of_descent();
    count_fuel_used();
    end_constraint_without_waypoint();
    end_direct();
    update_alt_select_message();
    lock_scratchpad();
    update_descent_rate();
    command_vertical_speed();
    gauge::write_cell(vnavscale, fmc.path_captured);
    end_passed_constraint();
    gauge::write_cell(vnavseton, fmc.alt_constraint > 0 ? 1 : 0);
    hold_selected_altitude();
    update_speed_message();
    track_constraint_min_dtg();
    clear_takeoff_speeds_airborne();
    update_fuel_message();
    follow_approach_gross_weight();
    update_fuel_calc();
    gauge::write_cell(todshow, fmc.tod_ahead);
    gauge::write_cell(toddistance, fmc.tod_nm);
    update_approach_speeds();
    gauge::write_cell(transalt, fmc.trans_alt);
}

// IDENT on the ground, LEGS airborne; the position counts as initialised airborne or powered.
void first_draw() {
    fmc = Computer{};
    fmc.cdu_page = on_ground() ? IDENT : LEGS;
    fmc.pos_loaded = (token(ON_GROUND) == 0 || token(SUPPLY) > 0) ? 1 : 0;
}

// ---- Element chain ---------------------------------------------------------------------------------

constexpr uint32_t SCREEN_GREEN = 0x31FF28;  // the host's colour word
constexpr uint32_t WHITE = gauge::rgb(255, 255, 255);

constexpr Element text(const gauge::Place& p, gauge::ElementCallback callback, gauge::Tokens tokens = {},
                       int32_t weight = 200) {
    return gauge::string_element(p, gauge::ARIAL(weight), SCREEN_GREEN, callback, tokens);
}
template <const TextField& F>
constexpr Element text(const gauge::Place& p) {
    return text(p, text_field<F>);
}
template <const TokenField& F>
constexpr Element token_text(const gauge::Place& p, int32_t own_token) {
    return text(p, token_field<F>, {own_token});
}
template <const PictureField& F>
constexpr Element picture(const gauge::Place& p, int32_t pictures = 1) {
    return gauge::icon(p, pictures, picture_field<F>);
}
template <const Condition& WHERE, L::PositionPart PART>
constexpr Element position(const gauge::Place& p) {
    if (PART == L::NS || PART == L::EW) return gauge::icon(p, 2, position_part<WHERE, PART>);
    return text(p, position_part<WHERE, PART>);
}
template <const Message& M>
constexpr Element message_text(const gauge::Place& p) {
    return text(p, message<M>);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::TEMPLATE_A, 11, template_a),
    text<SCRATCHPAD_ENTRY>(L::SCRATCHPAD),
    position<LAST_POS_SHOWN, L::NS>(L::LAST_POS_NS),
    position<LAST_POS_SHOWN, L::LAT_DEG>(L::LAST_POS_LAT_DEG),
    position<LAST_POS_SHOWN, L::LAT_MIN>(L::LAST_POS_LAT_MIN),
    position<LAST_POS_SHOWN, L::EW>(L::LAST_POS_EW),
    picture<IRS_POS_SET>(L::IRS_POS_SET),
    position<LAST_POS_SHOWN, L::LON_DEG>(L::LAST_POS_LON_DEG),
    position<OFFERED_POS_SHOWN, L::NS>(L::OFFERED_POS_NS),
    position<OFFERED_POS_SHOWN, L::LAT_DEG>(L::OFFERED_POS_LAT_DEG),
    position<OFFERED_POS_SHOWN, L::LAT_MIN>(L::OFFERED_POS_LAT_MIN),
    position<OFFERED_POS_SHOWN, L::EW>(L::OFFERED_POS_EW),
    position<OFFERED_POS_SHOWN, L::LON_DEG>(L::OFFERED_POS_LON_DEG),
    position<OFFERED_POS_SHOWN, L::LON_MIN>(L::OFFERED_POS_LON_MIN),
    position<LAST_POS_SHOWN, L::LON_MIN>(L::LAST_POS_LON_MIN),
    position<IRS_POS_SHOWN, L::NS>(L::IRS_POS_NS),
    position<IRS_POS_SHOWN, L::LAT_DEG>(L::IRS_POS_LAT_DEG),
    position<IRS_POS_SHOWN, L::LAT_MIN>(L::IRS_POS_LAT_MIN),
    position<IRS_POS_SHOWN, L::EW>(L::IRS_POS_EW),
    position<IRS_POS_SHOWN, L::LON_DEG>(L::IRS_POS_LON_DEG),
    position<IRS_POS_SHOWN, L::LON_MIN>(L::IRS_POS_LON_MIN),
    text<UTC>(L::UTC),
    token_text<DAY_FIELD>(L::DAY, simvar::DAY_OF_MONTH),
    token_text<MONTH_FIELD>(L::MONTH, simvar::MONTH),
    token_text<GROUND_SPEED_FIELD>(L::GROUND_SPEED, simvar::GROUND_SPEED),
    picture<FUEL_BOXES>(L::FUEL_BOXES),
    text<FUEL>(L::FUEL),
    text<ZFW>(L::ZFW),
    text<GROSS_WT>(L::GROSS_WT),
    text<RESERVES>(L::RESERVES),
    picture<RESERVES_BOXES>(L::RESERVES_BOXES),
    picture<COST_INDEX_BOXES>(L::COST_INDEX_BOXES),
    text<COST_INDEX>(L::COST_INDEX),
    picture<CRZ_ALT_BOXES>(L::CRZ_ALT_BOXES),
    text(L::CRZ_ALT, text_field<CRZ_ALT>, {}, 300),
    picture<PREFLIGHT_STATUS>(L::PREFLIGHT_STATUS, 5),
    picture<ROUTE_PROMPT>(L::ROUTE_PROMPT),
    text<TRANS_ALT>(L::TRANS_ALT),
    text<TAKEOFF_GROSS_WT>(L::TAKEOFF_GROSS_WT),
    token_text<TAT>(L::TAT, simvar::TOTAL_AIR_TEMPERATURE),
    text<V1_OR_VREF28>(L::V1),
    text<VR_OR_VREF40>(L::VR),
    text<V2>(L::V2),
    token_text<SEL_SPD>(L::SEL_SPD, simvar::AUTOPILOT_SELECTED_AIRSPEED),
    text(L::WAYPOINT, waypoint_ident<WAYPOINT_SHOWN>, {simvar::WAYPOINT_IDENT}),
    token_text<WAYPOINT_DTG>(L::WAYPOINT_DTG, simvar::WAYPOINT_DISTANCE),
    text<WAYPOINT_ETA>(L::WAYPOINT_ETA),
    text<WAYPOINT_FUEL>(L::WAYPOINT_FUEL),
    text<SEL_MACH>(L::SEL_MACH),
    text<DIST>(L::DIST),
    text<DIST_ETA>(L::DIST_ETA),
    text<DIST_FUEL>(L::DIST_FUEL),
    text<FUEL_USED_TOTAL>(L::FUEL_USED_TOTAL),
    token_text<SAT>(L::SAT, simvar::OUTSIDE_AIR_TEMPERATURE),
    token_text<PROGRESS_WIND_DIRECTION>(L::WIND_DIRECTION, simvar::WIND_DIRECTION),
    token_text<PROGRESS_WIND_SPEED>(L::WIND_SPEED, simvar::WIND_SPEED),
    text<XTK_PLAIN>(L::XTK_PLAIN),
    text<XTK_RIGHT>(L::XTK_RIGHT),
    text<XTK_LEFT>(L::XTK_LEFT),
    text<FUEL_QTY>(L::FUEL_QTY),
    text<HEAD_WIND>(L::HEAD_WIND),
    text<TAS>(L::TAS),
    picture<WIND_HT>(L::WIND_HT, 2),
    text<XWIND_RIGHT>(L::XWIND_RIGHT),
    text<XWIND_LEFT>(L::XWIND_LEFT),
    text<ECON_CRZ_ALT>(L::ECON_CRZ_ALT),
    text<RESTR_SPEED>(L::RESTR_SPEED),
    text<RESTR_ALT>(L::RESTR_ALT),
    text(L::CHECK_SPEED, check_speed),
    token_text<ECON_SPD>(L::ECON_SPD, simvar::AUTOPILOT_SELECTED_AIRSPEED),
    text<ECON_CLB_MACH>(L::ECON_CLB_MACH),
    text<ECON_CRZ_MACH>(L::ECON_CRZ_MACH),
    token_text<ACTUAL_WIND_SPEED>(L::ACTUAL_WIND_SPEED, simvar::WIND_SPEED),
    token_text<ACTUAL_WIND_DIRECTION>(L::ACTUAL_WIND_DIRECTION, simvar::WIND_DIRECTION),
    text<LEGS_COURSE>(L::LEGS_COURSE),
    token_text<LEGS_DISTANCE>(L::LEGS_DISTANCE, simvar::WAYPOINT_DISTANCE),
    text<CONSTRAINT>(L::CONSTRAINT),
    text<PATH_ANGLE>(L::PATH_ANGLE),
    text(L::END_OF_DESCENT, waypoint_ident<END_OF_DESCENT_SHOWN>, {simvar::WAYPOINT_IDENT}),
    text<PATH_HIGH>(L::PATH_HIGH),
    text<PATH_LOW>(L::PATH_LOW),
    picture<CRZ_TD_LABEL>(L::CRZ_TD_LABEL),
    text<CRZ_TD_DISTANCE>(L::CRZ_TD_DISTANCE),
    text<CRZ_TD_ETA>(L::CRZ_TD_ETA),
    text<FUEL_USED_LEFT>(L::FUEL_USED_LEFT),
    text<FUEL_USED_RIGHT>(L::FUEL_USED_RIGHT),
    gauge::icon(L::TEMPLATE_B, 4, template_b),
    gauge::string_element(L::DIRECT_ANGLE, gauge::COURIER_NEW(200), WHITE, direct_angle),
    picture<DIRECT_MARKER>(L::DIRECT_MARKER),
    message_text<CHECK_ALT_SELECT>(L::CHECK_ALT_SELECT),
    message_text<DIRECT_MESSAGE>(L::DIRECT),
    picture<PROGRESS_TD_LABEL>(L::PROGRESS_TD_LABEL),
    text<PROGRESS_TD_DISTANCE>(L::PROGRESS_TD_DISTANCE),
    text<PROGRESS_TD_ETA>(L::PROGRESS_TD_ETA),
    message_text<INSUFFICIENT_FUEL>(L::INSUFFICIENT_FUEL),
    picture<FLEX_LABEL>(L::FLEX_LABEL),
    text<ASSUMED_TEMP>(L::ASSUMED_TEMP),
    picture<TAKEOFF_EPR_LABEL>(L::TAKEOFF_EPR_LABEL, 2),
    text<TAKEOFF_EPR>(L::TAKEOFF_EPR),
};

// ---- Click map ---------------------------------------------------------------------------------------
// No key plays a sound. CLR repeats while held.

constexpr gauge::MouseRect key(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, action);
}
constexpr gauge::MouseRect page_turn(const gauge::Place& p, gauge::MouseCallback action) {
    return gauge::click_box(p, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE, action);
}
template <int DIGIT>
constexpr gauge::MouseRect digit(const gauge::Place& p) {
    return key(p, gauge::on_click<digit_key<DIGIT>>);
}
using gauge::on_click;

GAUGE_CLICK_MAP(clicks,
    digit<1>(L::DIGIT_1), digit<2>(L::DIGIT_2), digit<3>(L::DIGIT_3),
    digit<4>(L::DIGIT_4), digit<5>(L::DIGIT_5), digit<6>(L::DIGIT_6),
    digit<7>(L::DIGIT_7), digit<8>(L::DIGIT_8), digit<9>(L::DIGIT_9),
    digit<0>(L::DIGIT_0),
    gauge::click_box(L::CLR_KEY, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE_REPEAT, on_click<clr_key>),
    key(L::LSK_L1, on_click<l1_key>), key(L::LSK_L2, on_click<l2_key>), key(L::LSK_L3, on_click<l3_key>),
    key(L::LSK_L4, on_click<l4_key>), key(L::LSK_L5, on_click<l5_key>), key(L::LSK_L6, on_click<l6_key>),
    key(L::LSK_R1, on_click<r1_key>), key(L::LSK_R2, on_click<r2_key>), key(L::LSK_R3, on_click<r3_key>),
    key(L::LSK_R4, on_click<r4_key>), key(L::LSK_R5, on_click<r5_key>), key(L::LSK_R6, on_click<r6_key>),
    key(L::INIT_REF_KEY, on_click<init_ref_key>),
    key(L::LEGS_KEY, on_click<page_key<LEGS>>),
    key(L::PROG_KEY, on_click<page_key<PROGRESS_1>>),
    key(L::CLB_KEY, on_click<page_key<ECON_CLB>>),
    key(L::CRZ_KEY, on_click<page_key<ECON_CRZ>>),
    key(L::DES_KEY, on_click<page_key<ECON_DES>>),
    page_turn(L::NEXT_PAGE_KEY, on_click<next_page_key>),
    page_turn(L::PREV_PAGE_KEY, on_click<prev_page_key>),
    key(L::DIR_INTC_KEY, on_click<dir_intc_key>));

}  // namespace

GAUGE_MODULE("ryxfmc", bindings, lookups, elements, clicks, pre_update, first_draw);
