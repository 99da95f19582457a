// The computer's steps of every update: the predictions at the active waypoint, at an entered
// distance and at the top of descent; the present position; the fuel used; the descent path with
// its capture and the autopilot commands that fly it; the three messages and the scratchpad lock.
// Included by ryxfmc.cpp after its bindings, lookups and state; its pre-update calls them in order.
#pragma once

#include <cmath>
#include <cstdint>

namespace {

// ---- Times ahead ---------------------------------------------------------------------------------

// A zulu clock time; NO_TIME stands for a time that cannot be predicted (no ground speed).
struct ClockTime {
    int32_t hour, minute;
};
constexpr ClockTime NO_TIME = {0, 0};

// Minutes to fly `nm` at the ground speed. Parked, or with a quotient beyond a float, there is none.
bool minutes_to_fly(double nm, float& minutes) {
    if (!(fmc.gs_kt > 0)) return false;
    float quotient = gauge::to_float(nm / (fmc.gs_kt / 60.0));
    if (!std::isfinite(quotient)) return false;
    minutes = quotient;
    return true;
}

// The zulu clock plus whole hours and minutes. The hour is wrapped before the minute carry, so
// 23:50 plus 25 minutes reads 24:15; a time more than a day ahead wraps by whole days.
ClockTime clock_after(double hours, double minutes) {
    int32_t hour = gauge::to_int(hours + token(ZULU_HOUR));
    hour %= 24;
    if (hour < 0) hour += 24;
    int32_t minute = gauge::to_int(minutes + token(ZULU_MINUTE));
    if (minute > 59) {
        minute -= 60;
        hour += 1;
    }
    return {hour, minute};
}

// The time after `minutes` to fly; a time that is not known, or lies behind, is NO_TIME.
ClockTime arrival_after(bool known, double minutes) {
    if (!known || !(minutes >= 0)) return NO_TIME;
    return clock_after(std::trunc(minutes / 60), std::trunc(std::fmod(minutes, 60)));
}

// hhmm as `eta` carries it: hours 0 to 24, so 0000 to 2459.
int32_t hhmm(const ClockTime& t) {
    int64_t value = static_cast<int64_t>(t.minute) + 100 * static_cast<int64_t>(t.hour);
    return value < 0 ? 0 : value > 2459 ? 2459 : static_cast<int32_t>(value);
}

int32_t wpt_time_known = 0;

// Step 3: the time to go, split into hours and minutes; the clock is added at step 11.
void predict_waypoint_time() {
    float minutes = 0;
    wpt_time_known = minutes_to_fly(fmc.dtg_nm, minutes) ? 1 : 0;
    fmc.wpt_minutes = minutes;
    fmc.wpt_eta_minute = gauge::to_int(std::fmod(fmc.wpt_minutes, 60.0f));
    fmc.wpt_eta_hour = gauge::to_int(fmc.wpt_minutes / 60.0f);
}

// Step 11.
void publish_eta() {
    ClockTime t = (wpt_time_known == 1 && fmc.wpt_minutes >= 0)
                      ? clock_after(fmc.wpt_eta_hour, fmc.wpt_eta_minute)
                      : NO_TIME;
    fmc.wpt_eta_hour = t.hour;
    fmc.wpt_eta_minute = t.minute;
    gauge::write_cell(eta, hhmm(t));
}

double fuel_flow_per_minute() { return (token(ENG2_FUEL_FLOW) + token(ENG1_FUEL_FLOW)) / 60; }

// Step 8.
void publish_position_and_waypoint_fuel() {
    fmc.xtk_error_nm = gauge::to_float(token(CROSS_TRACK) * 0.00054);
    gauge::write_cell(fmcload, fmc.pos_loaded);
    fmc.fuel_at_wpt = gauge::to_float(fmc.fuel_calc - fuel_flow_per_minute() * fmc.wpt_minutes);
}

// Step 12: an entered distance lives only while PROGRESS 1/2 is shown.
void predict_distance_entry() {
    if (fmc.dist_entry != 0 && fmc.cdu_page != PROGRESS_1) fmc.dist_entry = 0;
    float minutes = 0;
    bool known = minutes_to_fly(fmc.dist_entry, minutes);
    fmc.dist_minutes = known ? gauge::to_int(minutes) : 0;
    ClockTime t = (known && fmc.dist_minutes >= 0) ? clock_after(fmc.dist_minutes / 60, fmc.dist_minutes % 60) : NO_TIME;
    fmc.dist_eta_hour = t.hour;
    fmc.dist_eta_minute = t.minute;
    fmc.fuel_at_dist = gauge::to_int(fmc.fuel_calc - fuel_flow_per_minute() * fmc.dist_minutes);
}

// Step 19.
void predict_top_of_descent() {
    fmc.tod_nm = gauge::to_int(token(WAYPOINT_DISTANCE) * 0.00054 - fmc.descent_nm);
    float minutes = 0;
    bool known = minutes_to_fly(fmc.tod_nm, minutes);
    fmc.tod_minutes = minutes;
    ClockTime t = arrival_after(known, fmc.tod_minutes);
    fmc.tod_eta_hour = t.hour;
    fmc.tod_eta_minute = t.minute;
}

// ---- Present position ------------------------------------------------------------------------------

struct Coordinate {
    float& magnitude;
    int32_t& positive;  // north or east, zero included
    int32_t& degrees;
    float& minutes;
};

void take_coordinate(double degrees, Coordinate c) {
    c.positive = degrees < 0 ? 0 : 1;
    if (degrees < 0) degrees = 360 - (degrees + 360);
    c.magnitude = gauge::to_float(degrees);
    c.degrees = gauge::to_int(c.magnitude);
    c.minutes = gauge::to_float((static_cast<double>(c.magnitude) - c.degrees) * 60);
}

// Steps 4 and 5: latitude in metres north of the equator, longitude as a fraction of a turn.
void take_position() {
    take_coordinate(token(LATITUDE) / 40007000 * 360, {fmc.lat_abs, fmc.lat_north, fmc.lat_deg, fmc.lat_min});
    take_coordinate(token(LONGITUDE) * 2.3283064365386963e-10 * 360,
                    {fmc.lon_abs, fmc.lon_east, fmc.lon_deg, fmc.lon_min});
}

// ---- Initialisation state ----------------------------------------------------------------------------

// Step 6: airborne, the computer keeps its state and page through a power loss.
void lose_position_on_ground_power_loss() {
    if (lbus.copy == 0 && on_ground()) {
        fmc.pos_loaded = 0;
        fmc.cdu_page = IDENT;
    }
}

// Step 7, with the calculated fuel of the previous update.
void update_gross_weight() {
    fmc.gross_weight = (fmc.zfw < 1 || fmc.fuel_calc < 1) ? 0 : gauge::wrap_add(fmc.zfw, fmc.fuel_calc);
}

// Step 9: leaving POS INIT withdraws the offered position.
void withdraw_offered_position() {
    if (fmc.pos_pending != 0) fmc.scratchpad = 0;
    if (fmc.cdu_page != POS_INIT) fmc.pos_pending = 0;
}

// Step 10: 0 position and performance missing, 1 performance missing, 2 position missing,
// 3 complete, 4 complete without an active waypoint.
void update_preflight_status() {
    fmc.perf_incomplete = (fmc.zfw == 0 || fmc.fuel_calc == 0 || fmc.reserves == 0 || fmc.cost_index == 0) ? 1 : 0;
    if (fmc.perf_incomplete == 1) {
        if (fmc.pos_loaded == 0) fmc.preflight_status = 0;
        if (fmc.pos_loaded == 1) fmc.preflight_status = 1;
        return;
    }
    if (fmc.pos_loaded == 0) fmc.preflight_status = 2;
    if (fmc.pos_loaded == 1 && token(WAYPOINT_DISTANCE) > 0) fmc.preflight_status = 3;
    if (fmc.pos_loaded == 1 && token(WAYPOINT_DISTANCE) == 0) fmc.preflight_status = 4;
}

// Step 33: entered take-off speeds live until the aircraft is airborne.
void clear_takeoff_speeds_airborne() {
    if (token(ON_GROUND) == 0 && (fmc.to_v1 != 0 || fmc.to_vr != 0 || fmc.to_v2 != 0))
        fmc.to_v1 = fmc.to_vr = fmc.to_v2 = 0;
}

// Step 35: on APPROACH REF an entered gross weight stays.
void follow_approach_gross_weight() {
    if (fmc.cdu_page != APPROACH_REF) fmc.approach_gw = fmc.gross_weight;
}

// Step 38: the weight in whole thousands of pounds.
void update_approach_speeds() {
    int32_t d = fmc.approach_gw / 1000 - 86;
    fmc.vref40 = gauge::to_int(d * 0.527027 + 109);
    fmc.vref28 = gauge::to_int(d * 0.54054 + 113);
}

// ---- Fuel ------------------------------------------------------------------------------------------

// A second's flow that is not a number (NaN or infinite) adds nothing: added, it would stay in the
// count, and in the calculated fuel, for the rest of the flight.
void add_fuel_second(float& count, float rate) {
    if (std::isfinite(rate)) count += rate;
}

// Step 20: one second's flow at each rise of the clock second; the wrap from 59 to 0 only
// resynchronises, and a jump of several seconds still adds one second's worth.
void count_fuel_used() {
    fmc.fuel_rate_l = gauge::to_float(token(ENG1_FUEL_FLOW) / 3600);
    fmc.fuel_rate_r = gauge::to_float(token(ENG2_FUEL_FLOW) / 3600);
    double second = token(CLOCK_SECOND);
    if (second > fmc.last_second) {
        add_fuel_second(fmc.fuel_used_l, fmc.fuel_rate_l);
        add_fuel_second(fmc.fuel_used_r, fmc.fuel_rate_r);
        fmc.last_second = gauge::to_int(second);
    }
    if (second < fmc.last_second) fmc.last_second = gauge::to_int(second);
    fmc.fuel_used_total = gauge::to_int(fmc.fuel_used_l + fmc.fuel_used_r);
}

// Step 36.
void update_fuel_calc() {
    fmc.fuel_calc = gauge::wrap_sub(fmc.fuel_entered, gauge::wrap_sub(fmc.fuel_used_total, fmc.used_at_entry));
}

// A fuel-used count set back to 0 on PROGRESS 2/2: the fuel used since the entry stays what it
// was, so the calculated fuel does not rise.
void reset_fuel_used(float& count) {
    int32_t total_before = fmc.fuel_used_total;
    count = 0;
    fmc.fuel_used_total = gauge::to_int(fmc.fuel_used_l + fmc.fuel_used_r);
    fmc.used_at_entry = gauge::wrap_sub(fmc.used_at_entry, gauge::wrap_sub(total_before, fmc.fuel_used_total));
}

// ---- Descent path ------------------------------------------------------------------------------------

constexpr double FEET_PER_METRE = 3.28084;
constexpr double DEGREES_PER_RADIAN = 57.295780490442965;

// Step 13: the height above the constraint, metres.
void update_height_above_constraint() {
    double altitude = token(ALTITUDE);
    if (altitude <= fmc.alt_constraint) {
        fmc.alt_to_lose_m = 0;
        return;
    }
    fmc.alt_to_lose_m = gauge::to_int(altitude - fmc.alt_constraint);
    if (fmc.alt_to_lose_m > 0) fmc.alt_to_lose_m = gauge::to_int(fmc.alt_to_lose_m / FEET_PER_METRE);
}

// Step 14: h / tan A over the ground, in nautical miles; the square is taken wide.
void update_descent_length() {
    double h = fmc.alt_to_lose_m;
    float q = gauge::to_float(std::cos((90.0 - fmc.path_angle) / DEGREES_PER_RADIAN));
    double hypotenuse = h / q;
    double h_squared = static_cast<double>(static_cast<int64_t>(fmc.alt_to_lose_m) * fmc.alt_to_lose_m);
    fmc.descent_nm = gauge::to_float(std::sqrt(hypotenuse * hypotenuse - h_squared) * 0.00054);
}

// Step 15: the path's height above the constraint at the present distance, and the aircraft's
// deviation from it, positive above. The squares are taken wide and the results saturate, so
// the deviation stays defined however far the waypoint lies.
void update_path_deviation() {
    double d = token(WAYPOINT_DISTANCE);
    float q2 = gauge::to_float(std::cos(fmc.path_angle / DEGREES_PER_RADIAN));
    float g = gauge::to_float(d / q2);
    int64_t s = gauge::to_int64(static_cast<double>(g) * g - d * d);
    int32_t p = s > 0 ? gauge::to_int(std::sqrt(static_cast<double>(s))) : 0;
    fmc.path_dev_m = gauge::wrap_sub(fmc.alt_to_lose_m, p);
    fmc.path_dev_ft = gauge::to_int(fmc.path_dev_m * FEET_PER_METRE);
    gauge::write_cell(vnavdev, fmc.path_dev_ft);
}

double distance_nm() { return token(WAYPOINT_DISTANCE) * 0.00054; }

// Step 16. Only with height to lose is there a descent point: level at the constraint (or below
// it) the path has no length, and the top of descent would sit on the waypoint itself.
void update_top_of_descent_ahead() {
    fmc.tod_ahead = (distance_nm() > fmc.descent_nm && fmc.alt_constraint > 0 && fmc.alt_to_lose_m > 0) ? 1 : 0;
}

// Step 17: past the top of descent with VNAV engaged, altitude hold and the window's altitude.
void capture_path() {
    if (distance_nm() < fmc.descent_nm && fmc.alt_constraint > 0 && fmc.path_captured == 0 &&
        gauge::read_cell(vnavap) == 1) {
        fmc.path_captured = 1;
        gauge::send_key_event(ALTITUDE_HOLD_ON, 0);
        gauge::send_key_event(SET_SELECTED_ALTITUDE, gauge::as_unsigned(gauge::read_cell(altwindow)));
    }
}

// Step 18: within 95 ft of the constraint, without one, or with VNAV disengaged; no command.
void release_path() {
    if (fmc.path_captured == 1 &&
        (fmc.alt_ft < static_cast<int64_t>(fmc.alt_constraint) + 95 || fmc.alt_constraint == 0 ||
         gauge::read_cell(vnavap) == 0))
        fmc.path_captured = 0;
}

// Step 21: no active waypoint.
void end_constraint_without_waypoint() {
    if (token(WAYPOINT_DISTANCE) == 0) fmc.alt_constraint = 0;
}

// Step 22: DIRECT ends with the constraint or off the LEGS page.
void end_direct() {
    if (fmc.direct_active == 1 && (fmc.alt_constraint == 0 || fmc.cdu_page != LEGS)) fmc.direct_active = 0;
}

// Step 25: the vertical speed that reaches the constraint at the waypoint, in whole hundreds
// toward zero; with no time to go there is none to command.
void update_descent_rate() {
    double above = token(ALTITUDE) - fmc.alt_constraint;
    fmc.alt_above_constraint = above > 0 ? gauge::to_int(above) : 0;
    if (!(fmc.wpt_minutes > 0)) {
        fmc.vs_command = 0;
        return;
    }
    int32_t v = gauge::to_int(-static_cast<double>(fmc.alt_above_constraint) / fmc.wpt_minutes);
    fmc.vs_command = gauge::to_int(v - std::fmod(static_cast<double>(v), 100.0));
}

// Step 26: repeated at every update until the autopilot reads back the same vertical speed.
void command_vertical_speed() {
    if (fmc.alt_constraint > 0 && fmc.path_captured == 1 && token(SELECTED_VERTICAL_SPEED) != fmc.vs_command &&
        fmc.alt_ft > token(SELECTED_ALTITUDE) + 800)
        gauge::send_key_event(SET_VERTICAL_SPEED, gauge::as_unsigned(fmc.vs_command));
}

// Step 28: a waypoint change makes the distance jump up; closing within 1 NM ends it as well.
void end_passed_constraint() {
    if (fmc.alt_constraint > 0 && (fmc.dtg_nm > fmc.constraint_min_dtg + 1 || fmc.dtg_nm < 1)) fmc.alt_constraint = 0;
}

// Step 30: the autopilot's selected altitude held at the higher of the window and the constraint,
// repeated until it reads back.
void hold_selected_altitude() {
    if (fmc.path_captured != 1) return;
    int32_t window = gauge::read_cell(altwindow);
    double selected = token(SELECTED_ALTITUDE);
    if (selected != window && window > fmc.alt_constraint)
        gauge::send_key_event(SET_SELECTED_ALTITUDE, gauge::as_unsigned(window));
    else if (selected != fmc.alt_constraint && fmc.alt_constraint > window)
        gauge::send_key_event(SET_SELECTED_ALTITUDE, gauge::as_unsigned(fmc.alt_constraint));
}

// Step 32.
void track_constraint_min_dtg() {
    if (fmc.alt_constraint > 0 && fmc.dtg_nm < fmc.constraint_min_dtg) fmc.constraint_min_dtg = fmc.dtg_nm;
    if (fmc.alt_constraint == 0) fmc.constraint_min_dtg = 0;
}

// ---- Messages and the scratchpad lock -------------------------------------------------------------

// Step 23: CHECK ALT SELECT near the top of descent with the window not set below the aircraft.
void update_alt_select_message() {
    fmc.alt_select_msg = (fmc.tod_nm < 5 && fmc.tod_ahead == 1 &&
                          fmc.alt_ft < static_cast<int64_t>(gauge::read_cell(altwindow)) + 500)
                             ? 1
                             : 0;
    if (fmc.alt_select_ack == 1 &&
        (token(SELECTED_ALTITUDE) < token(ALTITUDE) - 500 || fmc.tod_ahead == 0 || fmc.tod_nm > 5)) {
        fmc.alt_select_ack = 0;
        fmc.alt_select_msg = 0;
    }
}

bool waiting(int32_t message, int32_t ack) { return message == 1 && ack == 0; }

// Step 24: nothing can be keyed while a message waits, while DIRECT is active or while the
// position is offered (CHECK SPEED and INSUFFICIENT FUEL as the last update left them).
void lock_scratchpad() {
    if (fmc.scratchpad > 0 &&
        (waiting(fmc.alt_select_msg, fmc.alt_select_ack) || fmc.pos_pending == 1 || fmc.direct_active == 1 ||
         waiting(fmc.speed_msg, fmc.speed_ack) || waiting(fmc.fuel_msg, fmc.fuel_ack)))
        fmc.scratchpad = 0;
}

// Step 31: CHECK SPEED above the restriction speed below the restriction altitude.
void update_speed_message() {
    double ias = token(AIRSPEED), altitude = token(ALTITUDE);
    bool quiet = ias <= fmc.restr_speed || fmc.restr_alt <= altitude ||
                 (fmc.alt_select_msg != 0 && fmc.alt_select_ack != 1);
    fmc.speed_msg = quiet ? 0 : 1;
    if (fmc.speed_ack == 1 && (fmc.restr_alt < altitude || ias < fmc.restr_speed)) fmc.speed_ack = 0;
}

// Step 34: INSUFFICIENT FUEL airborne only; on the ground the flag and its acknowledgement clear.
void update_fuel_message() {
    bool short_of_fuel = fmc.reserves > fmc.fuel_at_wpt || (fmc.dist_entry > 0 && fmc.fuel_at_dist < fmc.reserves);
    if (short_of_fuel && token(ON_GROUND) == 0) {
        fmc.fuel_msg = 1;
    } else {
        fmc.fuel_msg = 0;
        fmc.fuel_ack = 0;
    }
}

}  // namespace
