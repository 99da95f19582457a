// The screen: what each field of the thirteen pages and of the scratchpad line shows, in which
// format and when. Every field shows only while the left AC bus powers the screen, and is drawn
// bright. Included by ryxfmc.cpp after its state; its element chain names these fields.
#pragma once

#include <cmath>
#include <cstdint>

#include "textvar.h"

namespace {

// ---- Field kinds ------------------------------------------------------------------------------------

bool screen_on() { return gauge::bus_powered(lbus.copy); }
bool page_is(int32_t page) { return fmc.cdu_page == page; }
bool waypoint_active() { return token(WAYPOINT_DISTANCE) > 0.01; }
double klb(double pounds) { return pounds / 1000; }

// hhmm of a predicted time, printed within 0000 to 2400.
double time_field(int32_t hour, int32_t minute) {
    int64_t value = static_cast<int64_t>(hour) * 100 + minute;
    return static_cast<double>(value < 0 ? 0 : value > 2400 ? 2400 : value);
}

struct Condition {
    bool (*holds)();
};
bool shown(Element* e, const Condition& where) {
    bool on = screen_on() && where.holds();
    gauge::show_if(e, on);
    return on;
}

// A value of the computer printed with its format.
struct TextField {
    Condition where;
    double (*value)();
    const char* format;
};
template <const TextField& F>
double FSAPI text_field(Element* e) {
    return gauge::string_window(e, screen_on() && F.where.holds(), F.format, F.value());
}

// A value from the element's own token record, as the last lookup left it.
struct TokenField {
    Condition where;
    double (*value)(double own_token);
    const char* format;
};
template <const TokenField& F>
double FSAPI token_field(Element* e) {
    return gauge::string_window(e, screen_on() && F.where.holds(), F.format, F.value(gauge::source_value(e, 0)));
}

// A fixed picture (entry boxes, prompts, labels), or one of several chosen by `picture`.
struct PictureField {
    Condition where;
    int32_t (*picture)();
};
int32_t only_picture() { return 0; }
template <const PictureField& F>
double FSAPI picture_field(Element* e) {
    shown(e, F.where);
    return F.picture();
}

// The active waypoint's identifier, a text variable of the element's own record.
constexpr int IDENT_LENGTH = 8;
template <const Condition& WHERE>
double FSAPI waypoint_ident(Element* e) {
    shown(e, WHERE);
    return gauge::print_text_variable(e, e->sources[0], IDENT_LENGTH);
}

// A scratchpad message: its caption alone.
struct Message {
    Condition where;
    const char* caption;
};
template <const Message& M>
double FSAPI message(Element* e) {
    shown(e, M.where);
    return gauge::caption(e, M.caption);
}

// One of the six parts of the present position.
using ryxfmc_layout::PositionPart;
template <const Condition& WHERE, PositionPart PART>
double FSAPI position_part(Element* e) {
    bool on = screen_on() && WHERE.holds();
    switch (PART) {
        case ryxfmc_layout::NS: gauge::show_if(e, on); return fmc.lat_north;
        case ryxfmc_layout::LAT_DEG: return gauge::string_window(e, on, "%02.0f'", fmc.lat_deg);
        case ryxfmc_layout::LAT_MIN: return gauge::string_window(e, on, "%04.1f", fmc.lat_min);
        case ryxfmc_layout::EW: gauge::show_if(e, on); return fmc.lon_east;
        case ryxfmc_layout::LON_DEG: return gauge::string_window(e, on, "%03.0f'", fmc.lon_deg);
        case ryxfmc_layout::LON_MIN: return gauge::string_window(e, on, "%04.1f", fmc.lon_min);
    }
    return 0;
}

// ---- Templates and the scratchpad line ----------------------------------------------------------------

// Pages 1 to 10 on the first template (its picture 0, LEGS, shows before the first draw), 11 to 13
// on the second. Hidden, each keeps to a picture it has.
double FSAPI template_a(Element* e) {
    bool on_a = fmc.cdu_page >= 0 && fmc.cdu_page < ECON_CRZ;
    gauge::show_if(e, screen_on() && on_a);
    return on_a ? fmc.cdu_page : 0;
}
// The LEGS template's degree sign and slash follow the path angle, which shows only with an active
// waypoint: without one, LEGS takes a fourth picture, the template without them, so that no lone
// "°/" stands on an empty line.
constexpr double LEGS_WITHOUT_WAYPOINT = 3;
double FSAPI template_b(Element* e) {
    bool on_b = fmc.cdu_page > ECON_CLB && fmc.cdu_page <= LEGS;
    gauge::show_if(e, screen_on() && on_b);
    if (on_b && page_is(LEGS) && !waypoint_active()) return LEGS_WITHOUT_WAYPOINT;
    return on_b ? fmc.cdu_page - ECON_CRZ : 0;
}

constexpr TextField SCRATCHPAD_ENTRY = {{[] { return fmc.scratchpad > 0; }}, [] { return double(fmc.scratchpad); }, "%.0f"};

bool fuel_message_waiting() { return waiting(fmc.fuel_msg, fmc.fuel_ack); }
constexpr Condition CHECK_SPEED_SHOWN = {[] {
    return waiting(fmc.speed_msg, fmc.speed_ack) && !fuel_message_waiting() && fmc.direct_active == 0;
}};
// CHECK SPEED also empties the scratchpad at every drawing while it shows.
double FSAPI check_speed(Element* e) {
    if (shown(e, CHECK_SPEED_SHOWN)) fmc.scratchpad = 0;
    return gauge::caption(e, "CHECK SPEED");
}
constexpr Message CHECK_ALT_SELECT = {
    {[] { return waiting(fmc.alt_select_msg, fmc.alt_select_ack) && fmc.path_captured == 0; }}, "CHECK ALT SELECT"};
constexpr Message DIRECT_MESSAGE = {{[] { return fmc.direct_active == 1; }}, "DIRECT"};
constexpr Message INSUFFICIENT_FUEL = {{[] { return fuel_message_waiting() && token(WAYPOINT_DISTANCE) > 0; }},
                                       "INSUFFICIENT FUEL"};

// Height over distance in double; at the waypoint a height gives a vertical descent and no
// height no angle at all, which R1 then does not adopt.
double height_over_distance() {
    double h = fmc.alt_to_lose_m;
    if (fmc.dtg_metres != 0) return h / fmc.dtg_metres;
    return h > 0 ? INFINITY : NAN;
}

// Always hidden: keeps the angle of a straight descent from the present height above the
// constraint to the waypoint, for R1 to adopt.
double FSAPI direct_angle(Element* e) {
    gauge::set_shown(e, false);
    fmc.direct_angle = gauge::to_float(std::atan(height_over_distance()) * 57.29577951308232);
    return gauge::format_text(e, "%.2f", fmc.direct_angle);
}

// ---- POS INIT and POS REF -------------------------------------------------------------------------------

constexpr Condition LAST_POS_SHOWN = {[] { return page_is(POS_INIT) || (page_is(POS_REF) && fmc.pos_loaded == 1); }};
constexpr Condition OFFERED_POS_SHOWN = {[] { return fmc.pos_pending == 1; }};
constexpr Condition IRS_POS_SHOWN = {[] { return page_is(POS_INIT) && fmc.pos_loaded == 1; }};
constexpr PictureField IRS_POS_SET = {{[] { return page_is(POS_INIT) && fmc.pos_loaded == 0 && boxes.copy == 1; }}, only_picture};

constexpr TextField UTC = {{[] { return page_is(POS_REF); }},
                           [] { return 10000 * token(ZULU_HOUR) + 100 * token(ZULU_MINUTE) + token(CLOCK_SECOND); },
                           "%06.0f"};
constexpr TokenField MONTH_FIELD = {{[] { return page_is(POS_REF); }}, [](double month) { return month; }, "%02.0f"};
constexpr TokenField DAY_FIELD = {{[] { return page_is(POS_REF); }}, [](double day) { return day; }, "/%02.0f"};
constexpr TokenField GROUND_SPEED_FIELD = {{[] { return page_is(POS_REF) && fmc.pos_loaded == 1; }},
                                           [](double metres_per_second) { return metres_per_second * 1.944; },
                                           "%0.0fKT"};

// ---- PERF INIT ----------------------------------------------------------------------------------------

constexpr PictureField FUEL_BOXES = {{[] { return page_is(PERF_INIT) && fmc.fuel_calc == 0; }}, only_picture};
constexpr TextField FUEL = {{[] { return page_is(PERF_INIT) && fmc.fuel_calc != 0; }}, [] { return klb(fmc.fuel_calc); }, "%4.1f"};
constexpr TextField ZFW = {{[] { return page_is(PERF_INIT); }}, [] { return klb(fmc.zfw); }, "%5.1f"};
// PERF INIT shows the gross weight, APPROACH REF the approach gross weight.
constexpr TextField GROSS_WT = {
    {[] { return (page_is(PERF_INIT) && fmc.gross_weight > 0) || (page_is(APPROACH_REF) && fmc.approach_gw > 0); }},
    [] { return klb(page_is(APPROACH_REF) ? fmc.approach_gw : fmc.gross_weight); }, "%5.1f"};
constexpr TextField RESERVES = {{[] { return page_is(PERF_INIT) && fmc.reserves > 0; }}, [] { return klb(fmc.reserves); }, "%4.1f"};
constexpr PictureField RESERVES_BOXES = {{[] { return page_is(PERF_INIT) && fmc.reserves == 0; }}, only_picture};
constexpr PictureField COST_INDEX_BOXES = {{[] { return page_is(PERF_INIT) && fmc.cost_index == 0; }}, only_picture};
constexpr TextField COST_INDEX = {{[] { return page_is(PERF_INIT) && fmc.cost_index > 0; }}, [] { return double(fmc.cost_index); }, "%.0f"};
constexpr PictureField CRZ_ALT_BOXES = {{[] { return page_is(PERF_INIT) && fmc.cruise_alt == 0; }}, only_picture};
constexpr TextField CRZ_ALT = {{[] { return page_is(PERF_INIT) && fmc.cruise_alt > 0; }}, [] { return double(fmc.cruise_alt); }, "%.0f"};
constexpr TextField TRANS_ALT = {{[] { return page_is(PERF_INIT); }}, [] { return double(fmc.trans_alt); }, "%0.0f"};

// ---- TAKEOFF REF and APPROACH REF ------------------------------------------------------------------------

bool takeoff_on_ground() { return page_is(TAKEOFF_REF) && on_ground(); }
constexpr PictureField PREFLIGHT_STATUS = {{[] { return page_is(TAKEOFF_REF); }}, [] { return fmc.preflight_status; }};
constexpr PictureField ROUTE_PROMPT = {{[] { return takeoff_on_ground() && token(WAYPOINT_DISTANCE) == 0; }}, only_picture};
constexpr TextField TAKEOFF_GROSS_WT = {{[] { return page_is(TAKEOFF_REF) && fmc.gross_weight > 0; }},
                                       [] { return klb(fmc.gross_weight); }, "%5.1f"};
constexpr TokenField TAT = {{[] { return page_is(TAKEOFF_REF); }}, [](double tat) { return tat * 256; }, "%.0f'C"};
// V1 and VR share their places with APPROACH REF's flaps 28 and flaps 40 speeds.
constexpr TextField V1_OR_VREF28 = {{[] { return (page_is(TAKEOFF_REF) && fmc.to_v1 > 0) || page_is(APPROACH_REF); }},
                                    [] { return double(page_is(APPROACH_REF) ? fmc.vref28 : fmc.to_v1); }, "%.0fKT"};
constexpr TextField VR_OR_VREF40 = {{[] { return (page_is(TAKEOFF_REF) && fmc.to_vr > 0) || page_is(APPROACH_REF); }},
                                    [] { return double(page_is(APPROACH_REF) ? fmc.vref40 : fmc.to_vr); }, "%.0fKT"};
constexpr TextField V2 = {{[] { return page_is(TAKEOFF_REF) && fmc.to_v2 > 0; }}, [] { return double(fmc.to_v2); }, "%.0fKT"};
constexpr Condition FLEX_SHOWN = {[] { return takeoff_on_ground() && flex.copy == 1; }};
constexpr PictureField FLEX_LABEL = {FLEX_SHOWN, only_picture};
constexpr TextField ASSUMED_TEMP = {FLEX_SHOWN, [] { return double(asstemp.copy); }, "%.0f'C"};
constexpr Condition TAKEOFF_EPR_SHOWN = {[] { return takeoff_on_ground() && (trimode.copy == 1 || trimode.copy == 2); }};
// TO EPR, or FLEX EPR while flex is exactly 1.
constexpr PictureField TAKEOFF_EPR_LABEL = {TAKEOFF_EPR_SHOWN, [] { return flex.copy == 1 ? 1 : 0; }};
constexpr TextField TAKEOFF_EPR = {TAKEOFF_EPR_SHOWN, [] { return tcpepr.copy / 100.0; }, "%.2f"};

// ---- PROGRESS 1/2 ------------------------------------------------------------------------------------------

constexpr Condition WAYPOINT_SHOWN = {[] { return (page_is(PROGRESS_1) || page_is(LEGS)) && fmc.dtg_metres_float > 0.01; }};
bool progress_waypoint() { return page_is(PROGRESS_1) && waypoint_active(); }
constexpr TokenField WAYPOINT_DTG = {{[] { return page_is(PROGRESS_1) && distance_nm() > 0.01; }},
                                     [](double metres) { return metres * 0.00054; }, "%3.0f"};
constexpr TextField WAYPOINT_ETA = {{progress_waypoint}, [] { return time_field(fmc.wpt_eta_hour, fmc.wpt_eta_minute); }, "%04.0fz"};
constexpr TextField WAYPOINT_FUEL = {{progress_waypoint},
                                     [] {
                                         bool none = fmc.fuel_at_wpt < 0 || on_ground() || fmc.fuel_calc < 0;
                                         return none ? 0.0 : klb(fmc.fuel_at_wpt);
                                     },
                                     "%4.1f"};
bool distance_entered() { return page_is(PROGRESS_1) && fmc.dist_entry > 0; }
constexpr TextField DIST = {{distance_entered}, [] { return double(fmc.dist_entry); }, "%3.0f"};
constexpr TextField DIST_ETA = {{distance_entered}, [] { return time_field(fmc.dist_eta_hour, fmc.dist_eta_minute); }, "%04.0fz"};
constexpr TextField DIST_FUEL = {{distance_entered}, [] { return fmc.fuel_at_dist < 0 ? 0.0 : klb(fmc.fuel_at_dist); }, "%4.1f"};
constexpr TokenField SEL_SPD = {{[] { return page_is(PROGRESS_1) && machselb.copy == 0; }}, [](double knots) { return knots; }, "%3.0f"};
double selected_mach_x1000() { return 1000 * token(SELECTED_MACH); }
constexpr TextField SEL_MACH = {{[] { return page_is(PROGRESS_1) && machselb.copy == 1; }}, selected_mach_x1000, ".%03.0f"};

// The top of descent, on PROGRESS 1/2 and on ECON CRZ.
double tod_time() { return time_field(fmc.tod_eta_hour, fmc.tod_eta_minute); }
double tod_distance() { return fmc.tod_nm; }
constexpr Condition PROGRESS_TD_SHOWN = {[] { return page_is(PROGRESS_1) && fmc.tod_ahead == 1; }};
constexpr PictureField PROGRESS_TD_LABEL = {PROGRESS_TD_SHOWN, only_picture};
constexpr TextField PROGRESS_TD_ETA = {PROGRESS_TD_SHOWN, tod_time, "%04.0fz/"};
constexpr TextField PROGRESS_TD_DISTANCE = {PROGRESS_TD_SHOWN, tod_distance, "%.0fNM"};
constexpr Condition CRZ_TD_SHOWN = {[] { return page_is(ECON_CRZ) && fmc.tod_ahead == 1; }};
constexpr PictureField CRZ_TD_LABEL = {CRZ_TD_SHOWN, only_picture};
constexpr TextField CRZ_TD_ETA = {CRZ_TD_SHOWN, tod_time, "%04.0fz/"};
constexpr TextField CRZ_TD_DISTANCE = {CRZ_TD_SHOWN, tod_distance, "%.0fNM"};

// ---- PROGRESS 2/2 ------------------------------------------------------------------------------------------

bool progress_2() { return page_is(PROGRESS_2); }
double airborne_only(double value) { return token(ON_GROUND) == 0 ? value : 0; }

// The wind's magnetic direction from its true direction, within 0 to 360.
double magnetic_wind(double true_direction) {
    double w = true_direction - 57.2957795 * token(MAGNETIC_VARIATION);
    if (w < 0) w += 360;
    if (w >= 360) w -= 360;
    return w;
}

constexpr PictureField WIND_HT = {{progress_2}, [] { return wind.copy < 0 ? 1 : 0; }};  // pictures H, T
constexpr TextField HEAD_WIND = {{progress_2}, [] { return airborne_only(std::fabs(double(wind.copy))); }, "%.0fkt"};
// Airborne; 360 for a direction just above 0, while exactly 0 reads 000.
constexpr TokenField PROGRESS_WIND_DIRECTION = {{progress_2},
                                       [](double true_direction) {
                                           double w = magnetic_wind(true_direction);
                                           if (w > 0 && w < 0.5) w = 360;
                                           return airborne_only(w);
                                       },
                                       "%03.0f"};
constexpr TokenField PROGRESS_WIND_SPEED = {{progress_2}, [](double knots) { return airborne_only(knots); }, "%.0f"};
constexpr TextField XWIND_RIGHT = {{[] { return progress_2() && xwind.copy > 0; }},
                                   [] { return airborne_only(xwind.copy); }, "R %.0fkt"};
constexpr TextField XWIND_LEFT = {{[] { return progress_2() && xwind.copy < 1; }},
                                  [] { return airborne_only(std::fabs(double(xwind.copy))); }, "L %.0fkt"};
double cross_track() { return std::fabs(fmc.xtk_error_nm); }
// Between 0.05 and 0.06 NM both the lettered and the plain field show.
constexpr TextField XTK_LEFT = {{[] { return progress_2() && fmc.xtk_error_nm > 0.05; }}, cross_track, "L %.1fNM"};
constexpr TextField XTK_RIGHT = {{[] { return progress_2() && fmc.xtk_error_nm < -0.05; }}, cross_track, "R %.1fNM"};
constexpr TextField XTK_PLAIN = {{[] { return progress_2() && cross_track() < 0.06; }}, cross_track, "%.1fNM"};
// The path error, on PROGRESS 2/2 and ECON DES.
bool path_error_shown() {
    return (page_is(PROGRESS_2) || page_is(ECON_DES)) && fmc.alt_constraint > 0 && fmc.path_captured == 1;
}
constexpr TextField PATH_HIGH = {{[] { return path_error_shown() && fmc.path_dev_ft >= 0; }},
                                 [] { return double(fmc.path_dev_ft); }, "%.0f HI"};
constexpr TextField PATH_LOW = {{[] { return path_error_shown() && fmc.path_dev_ft < 0; }},
                                [] { return std::fabs(double(fmc.path_dev_ft)); }, "%.0f LOW"};
constexpr TextField TAS = {{progress_2}, [] { return token(AIRSPEED) > 80 ? double(tas.copy) : 0.0; }, "%.0fkt"};
constexpr TokenField SAT = {{progress_2}, [](double celsius) { return celsius; }, "%.0f c"};
constexpr TextField FUEL_USED_LEFT = {{progress_2}, [] { return klb(fmc.fuel_used_l); }, "L %.1f"};
constexpr TextField FUEL_USED_TOTAL = {{progress_2}, [] { return klb(fmc.fuel_used_total); }, "%4.1f"};
constexpr TextField FUEL_USED_RIGHT = {{progress_2}, [] { return klb(fmc.fuel_used_r); }, "R %.1f"};
constexpr TextField FUEL_QTY = {{progress_2}, [] { return klb(fmc.fuel_calc); }, "%4.1f"};

// ---- ECON CLB, CRZ and DES -----------------------------------------------------------------------------------

constexpr TextField ECON_CRZ_ALT = {{[] { return page_is(ECON_CLB) || page_is(ECON_CRZ); }}, [] { return double(fmc.cruise_alt); }, "%.0f"};
bool climb_or_descent() { return page_is(ECON_CLB) || page_is(ECON_DES); }
constexpr TextField RESTR_SPEED = {{climb_or_descent}, [] { return double(fmc.restr_speed); }, "%03.0f/"};
constexpr TextField RESTR_ALT = {{climb_or_descent}, [] { return double(fmc.restr_alt); }, "%.0f"};
constexpr TokenField ECON_SPD = {{climb_or_descent}, [](double knots) { return knots; }, "%03.0f"};
constexpr TextField ECON_CLB_MACH = {{[] { return page_is(ECON_CLB); }}, selected_mach_x1000, "/.%03.0f"};
constexpr TextField ECON_CRZ_MACH = {{[] { return page_is(ECON_CRZ); }}, selected_mach_x1000, ".%03.0f"};
constexpr TokenField ACTUAL_WIND_SPEED = {{[] { return page_is(ECON_CRZ); }}, [](double knots) { return knots; }, "%.0f"};
// 360 for any direction below 0.5, exactly 0 included.
constexpr TokenField ACTUAL_WIND_DIRECTION = {{[] { return page_is(ECON_CRZ); }},
                                              [](double true_direction) {
                                                  double w = magnetic_wind(true_direction);
                                                  return w < 0.5 ? 360.0 : w;
                                              },
                                              "%03.0f"};
constexpr Condition END_OF_DESCENT_SHOWN = {[] { return page_is(ECON_DES) && fmc.alt_constraint > 0 && fmc.dtg_metres_float > 0.01; }};

// ---- ACT RTE 1 LEGS ---------------------------------------------------------------------------------------------

bool legs_waypoint() { return page_is(LEGS) && waypoint_active(); }
// The magnetic course to the waypoint, within 0 to 360.
constexpr TextField LEGS_COURSE = {{legs_waypoint},
                                   [] {
                                       double c = token(WAYPOINT_TRACK) - 180 * token(MAGNETIC_VARIATION) / 3.14159;
                                       if (c < 0) c += 360;
                                       if (c >= 360) c -= 360;
                                       return c;
                                   },
                                   "%03.0f"};
constexpr TokenField LEGS_DISTANCE = {{legs_waypoint}, [](double metres) { return metres * 0.00054; }, "%.0fNM"};
constexpr TextField PATH_ANGLE = {{legs_waypoint}, [] { return double(fmc.path_angle); }, "%.1f"};
// The constraint, on LEGS and on ECON DES.
constexpr TextField CONSTRAINT = {{[] { return (page_is(ECON_DES) || page_is(LEGS)) && fmc.alt_constraint > 0 && waypoint_active(); }},
                                  [] { return double(fmc.alt_constraint); }, "%.0f"};
constexpr PictureField DIRECT_MARKER = {{[] { return page_is(LEGS) && fmc.direct_active == 1; }}, only_picture};

}  // namespace
