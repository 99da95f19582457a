// Navigation display of the glass cockpit, in three modes set by `mfdmode`: the full rose (0), the
// expanded arc (1) and the map (2), each at one of six ranges set by `rangeb`. It shows the heading
// and course pointers, course deviation, TO/FROM, glideslope, ADF and waypoint bearing pointers; the
// map adds the route line through the active waypoint, the T/D symbol, the VOR stations, the
// range-to-altitude arc, the waypoint distance, ETA and VNAV deviation. It is dark without the
// emergency AC bus and while the primary flight display shows its compact format. Built without the
// map layer (NAV_DISPLAY_WITHOUT_MAP) it is `ryxndnogps`: the same bindings and lookups, none of
// the map computations and none of the map, FMC and GPS elements.
//
// Cells read:    navaidb, mfdmode, rangeb, irs, adf, magtrue, emergac, compact, vnavscale, vnavdev,
//                fmcavail, eta, todshow, toddistance, efistest
// Cells written: none
// Tokens:        HEADING_INDICATOR_FAILED, AUTOPILOT_SELECTED_HEADING, TICK, MAGNETIC_HEADING,
//                NAV1_SELECTED_COURSE, GLIDESLOPE_RECEIVED, NAV1_SIGNAL, ADF_SIGNAL, MAGNETIC_VARIATION,
//                TRUE_HEADING, WAYPOINT_BEARING, ON_GROUND, NAV_SOURCE_GPS, INDICATED_ALTITUDE,
//                GROUND_SPEED, WAYPOINT_DISTANCE, CROSS_TRACK_ERROR, NAV1_DME, NAV2_DME, VERTICAL_SPEED,
//                AUTOPILOT_SELECTED_ALTITUDE, WAYPOINT_MAP_BEARING, NAV2_SIGNAL, WAYPOINT_DESIRED_TRACK,
//                WIND_SPEED, NAV2_RELATIVE_BEARING, NAV1_RELATIVE_BEARING, INDICATED_AIRSPEED,
//                NAV1_REFERENCE_COURSE; elements' own records: ADF_RELATIVE_BEARING,
//                LOCALIZER_DEVIATION, GLIDESLOPE_DEVIATION, NAV1_STATION_CODE, NAV2_STATION_CODE,
//                NAV1_DME, NAV2_DME, AUTOPILOT_SELECTED_HEADING, NAV1_SELECTED_COURSE, MAGNETIC_HEADING,
//                WIND_DIRECTION (map layer), WIND_SPEED (map layer)
// Key events:    none
// Sounds:        none
#include <cmath>
#include <cstdint>
#include <limits>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "numeric.h"
#include "ryxnd_layout.h"
#include "simvars.h"
#include "text.h"

#ifdef NAV_DISPLAY_WITHOUT_MAP
#define NAV_DISPLAY_NAME "ryxndnogps"
#define MAP_LAYER(...)
constexpr bool HAS_MAP = false;
#else
#define NAV_DISPLAY_NAME "ryxnd"
#define MAP_LAYER(...) __VA_ARGS__,
constexpr bool HAS_MAP = true;
#endif

namespace {

namespace L = ryxnd_layout;
using gauge::Element;

gauge::Binding navaidb{"navaidb"}, mfdmode{"mfdmode"}, rangeb{"rangeb"}, irs{"irs"}, adf{"adf"},
    magtrue{"magtrue"}, emergac{"emergac"}, compact{"compact"}, vnavscale{"vnavscale"}, vnavdev{"vnavdev"},
    fmcavail{"fmcavail"}, eta{"eta"}, todshow{"todshow"}, toddistance{"toddistance"}, efistest{"efistest"};
gauge::Binding* const bindings[] = {&navaidb, &mfdmode,  &rangeb, &irs,     &adf,     &magtrue,     &emergac, &compact,
                                    &vnavscale, &vnavdev, &fmcavail, &eta, &todshow, &toddistance, &efistest};

enum Lookup {
    HEADING_FAILED, SELECTED_HEADING, TICK, HEADING, COURSE, GLIDESLOPE, NAV1_SIGNAL, ADF_SIGNAL, MAGVAR,
    TRUE_HEADING, WAYPOINT_BEARING, ON_GROUND, GPS_SOURCE, ALTITUDE, GROUND_SPEED, WAYPOINT_DISTANCE,
    CROSS_TRACK, NAV1_DME, NAV2_DME, VERTICAL_SPEED, SELECTED_ALTITUDE, WAYPOINT_MAP_BEARING, NAV2_SIGNAL,
    DESIRED_TRACK, WIND_SPEED, NAV2_BEARING, NAV1_BEARING, AIRSPEED, REFERENCE_COURSE
};
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {HEADING_FAILED, simvar::HEADING_INDICATOR_FAILED},
    {SELECTED_HEADING, simvar::AUTOPILOT_SELECTED_HEADING},
    {TICK, simvar::TICK},
    {HEADING, simvar::MAGNETIC_HEADING},
    {COURSE, simvar::NAV1_SELECTED_COURSE},
    {GLIDESLOPE, simvar::GLIDESLOPE_RECEIVED},
    {NAV1_SIGNAL, simvar::NAV1_SIGNAL},
    {ADF_SIGNAL, simvar::ADF_SIGNAL},
    {MAGVAR, simvar::MAGNETIC_VARIATION},
    {TRUE_HEADING, simvar::TRUE_HEADING},
    {WAYPOINT_BEARING, simvar::WAYPOINT_BEARING},
    {ON_GROUND, simvar::ON_GROUND},
    {GPS_SOURCE, simvar::NAV_SOURCE_GPS},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {GROUND_SPEED, simvar::GROUND_SPEED},
    {WAYPOINT_DISTANCE, simvar::WAYPOINT_DISTANCE},
    {CROSS_TRACK, simvar::CROSS_TRACK_ERROR},
    {NAV1_DME, simvar::NAV1_DME},
    {NAV2_DME, simvar::NAV2_DME},
    {VERTICAL_SPEED, simvar::VERTICAL_SPEED},
    {SELECTED_ALTITUDE, simvar::AUTOPILOT_SELECTED_ALTITUDE},
    {WAYPOINT_MAP_BEARING, simvar::WAYPOINT_MAP_BEARING},
    {NAV2_SIGNAL, simvar::NAV2_SIGNAL},
    {DESIRED_TRACK, simvar::WAYPOINT_DESIRED_TRACK},
    {WIND_SPEED, simvar::WIND_SPEED},
    {NAV2_BEARING, simvar::NAV2_RELATIVE_BEARING},
    {NAV1_BEARING, simvar::NAV1_RELATIVE_BEARING},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {REFERENCE_COURSE, simvar::NAV1_REFERENCE_COURSE},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

double token(Lookup l) { return lookups[l].value; }

// Each radian factor is the one the display has always used (the map bearing's is 180 / 3.14).
constexpr double MAGVAR_DEGREES_PER_RADIAN = 57.295780490442965;
constexpr double MAP_BEARING_DEGREES_PER_RADIAN = 57.324840764331206;
constexpr double MAP_DEGREES_PER_RADIAN = 57.29596286916028;
constexpr double DEGREES = 3.14159265358979323846 / 180;  // radians a degree, for the sprites' turns
constexpr double NM_PER_METRE = 0.00054;
constexpr double FEET_PER_NM_SLANT = 6192;
constexpr double HIGHLIGHT_TICKS = 90;

constexpr int32_t RANGE_STEPS = 6;
constexpr double RANGE_FACTOR[RANGE_STEPS] = {4, 2, 1, 0.5, 0.25, 0.125};
[[maybe_unused]] constexpr int32_t RANGE_LABEL[RANGE_STEPS] = {5, 10, 20, 40, 80, 160};

// The map window around the aircraft symbol, in range-scaled units.
[[maybe_unused]] constexpr double MAP_LEFT = -32, MAP_RIGHT = 25, MAP_BEHIND = -5, MAP_AHEAD = 42;

// ---- State ----------------------------------------------------------------------------------

int32_t display_on, irs_valid;
int32_t last_heading_bug, heading_highlight, heading_highlight_end;
int32_t last_course, course_highlight, course_highlight_end;
int32_t magvar_deg;
float wpt_nm, xtk_nm, dme1_ground, dme2_ground, wpt_scaled, dme1_scaled, dme2_scaled;
int32_t tod_scaled;
float alt_arc_nm, alt_term;
int32_t vs_fpm, wpt_bearing;
float vor1_x, vor1_y, vor2_x, vor2_y, wpt_x, wpt_y;
int32_t station_bearing, course_upper, course_lower, to_flag;
int32_t nav1_loc, nav2_loc, nav1_dme, nav2_dme;
// The factor of the last range step in 1..6, for the distances the elements scale themselves.
double range_factor;

bool range_valid(int32_t step) { return step >= 1 && step <= RANGE_STEPS; }

// ---- Pre-update -----------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
    display_on = (emergac.copy == 1 && compact.copy == 0) ? 1 : 0;
    irs_valid = (efistest.copy == 0 && irs.copy == 1) ? 1 : 0;
}

// Change highlight: any difference from the stored whole value re-arms it for 90 ticks; it clears
// when the tick equals the deadline exactly.
void highlight_change(double selected, int32_t& last, int32_t& highlight, int32_t& deadline) {
    double tick = token(TICK);
    if (static_cast<float>(last) != selected) {
        highlight = 1;
        deadline = gauge::deadline_after(tick, HIGHLIGHT_TICKS);
        last = gauge::to_int(selected);
    }
    if (gauge::tick_reached(tick, deadline)) {
        last = gauge::to_int(selected);
        highlight = 0;
        deadline = 0;
    }
}

// Integer scaling of the top-of-descent distance, the fraction dropped toward zero; the doubling
// steps wrap as the 32-bit cell does.
int32_t scaled_tod(int32_t distance, int32_t step) {
    switch (step) {
        case 1: return gauge::low_32(static_cast<int64_t>(distance) * 4);
        case 2: return gauge::low_32(static_cast<int64_t>(distance) * 2);
        case 3: return distance;
        case 4: return distance / 2;
        case 5: return distance / 4;
        default: return distance / 8;
    }
}

void scale_to_range() {
    int32_t step = rangeb.copy;
    if (!range_valid(step)) return;
    range_factor = RANGE_FACTOR[step - 1];
    dme1_scaled = gauge::to_float(dme1_ground * range_factor);
    dme2_scaled = gauge::to_float(dme2_ground * range_factor);
    wpt_scaled = gauge::to_float(wpt_nm * range_factor);
    tod_scaled = scaled_tod(toddistance.copy, step);
}

// The DME distance over the ground below a station at the aircraft's height; none (not a number)
// while the slant distance is shorter than the height.
float ground_distance(double slant_nm) {
    double d = gauge::to_float(slant_nm);
    double squares = d * d - static_cast<double>(alt_term) * alt_term;
    if (squares < 0) return std::numeric_limits<float>::quiet_NaN();
    return gauge::to_float(std::sqrt(squares));
}

int32_t signed_bearing(int32_t bearing) { return bearing > 180 ? bearing - 360 : bearing; }

// A map position from a bearing off the nose and a range-scaled distance (y ahead, x right).
void place_on_map(double radians, float distance, float& x, float& y) {
    y = gauge::to_float(std::cos(radians) * distance);
    x = gauge::to_float(std::sin(radians) * distance);
}

void compute_map() {
    wpt_nm = gauge::to_float(token(WAYPOINT_DISTANCE) * NM_PER_METRE);
    scale_to_range();
    xtk_nm = gauge::to_float(token(CROSS_TRACK) * NM_PER_METRE);
    alt_term = gauge::to_float(token(ALTITUDE) / FEET_PER_NM_SLANT);
    dme1_ground = ground_distance(token(NAV1_DME));
    dme2_ground = ground_distance(token(NAV2_DME));
    vs_fpm = gauge::to_int(token(VERTICAL_SPEED) * 60);
    wpt_bearing = gauge::to_int(token(WAYPOINT_MAP_BEARING) * MAP_BEARING_DEGREES_PER_RADIAN);
    double minutes_to_altitude = (token(SELECTED_ALTITUDE) - token(ALTITUDE)) / static_cast<double>(vs_fpm);
    alt_arc_nm = gauge::to_float(minutes_to_altitude * (token(GROUND_SPEED) * 3600 / 1600 / 60));
    float angle1 = gauge::to_float(signed_bearing(gauge::to_int(token(NAV1_BEARING))) / MAP_DEGREES_PER_RADIAN);
    place_on_map(angle1, dme1_scaled, vor1_x, vor1_y);
    float angle2 = gauge::to_float(signed_bearing(gauge::to_int(token(NAV2_BEARING))) / MAP_DEGREES_PER_RADIAN);
    place_on_map(angle2, dme2_scaled, vor2_x, vor2_y);
    int32_t r = signed_bearing(gauge::to_int(wpt_bearing - token(HEADING)));
    place_on_map(r / MAP_DEGREES_PER_RADIAN, wpt_scaled, wpt_x, wpt_y);
}

// TO while the station's bearing lies within 90 degrees either side of the reference course.
void decide_to_from() {
    double s = token(NAV1_BEARING) + token(HEADING);
    if (s > 359) s -= 360;
    station_bearing = gauge::to_int(s);
    double reference = token(REFERENCE_COURSE);
    course_upper = gauge::to_int(reference <= 270 ? reference + 90 : reference - 270);
    course_lower = gauge::to_int(reference >= 90 ? reference - 90 : reference + 270);
    bool inside = course_lower < station_bearing && station_bearing < course_upper;
    bool inside_wrapped = course_upper < course_lower && (station_bearing > course_lower || station_bearing < course_upper);
    to_flag = (inside || inside_wrapped) ? 1 : 0;
}

void pre_update() {
    take_inputs();
    highlight_change(token(SELECTED_HEADING), last_heading_bug, heading_highlight, heading_highlight_end);
    highlight_change(token(COURSE), last_course, course_highlight, course_highlight_end);
    magvar_deg = gauge::to_int(token(MAGVAR) * MAGVAR_DEGREES_PER_RADIAN);
    if (HAS_MAP) compute_map();
    decide_to_from();
}

void first_draw() {
    display_on = irs_valid = 0;
    last_heading_bug = heading_highlight = heading_highlight_end = 0;
    last_course = course_highlight = course_highlight_end = 0;
    magvar_deg = 0;
    wpt_nm = xtk_nm = dme1_ground = dme2_ground = wpt_scaled = dme1_scaled = dme2_scaled = 0;
    tod_scaled = 0;
    alt_arc_nm = alt_term = 0;
    vs_fpm = wpt_bearing = 0;
    vor1_x = vor1_y = vor2_x = vor2_y = wpt_x = wpt_y = 0;
    station_bearing = course_upper = course_lower = to_flag = 0;
    nav1_loc = nav2_loc = nav1_dme = nav2_dme = 0;
    range_factor = 0;
}

// ---- Conditions -----------------------------------------------------------------------------

bool on() { return display_on == 1; }
bool heading_valid() { return token(HEADING_FAILED) == 0 && irs_valid == 1; }
bool rose() { return mfdmode.copy == 0; }
bool arc() { return mfdmode.copy == 1; }
bool map() { return mfdmode.copy == 2; }

bool rose_shown() { return on() && rose() && heading_valid(); }
bool arc_shown() { return on() && arc() && heading_valid(); }
bool arc_or_map_shown() { return on() && !rose() && heading_valid(); }
bool nav1_received() { return token(NAV1_SIGNAL) > 0; }

// ---- Angles ---------------------------------------------------------------------------------

// A needle angle within 0..360, so that a pointer lies where its table says whatever the
// difference of the two headings it is taken from (not a number stays so, and is not drawn).
double wrapped(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}
double once_wrapped(double degrees) { return degrees > 359 ? degrees - 360 : degrees; }
double plus_turn_if_negative(double degrees) { return degrees < 0 ? degrees + 360 : degrees; }
double course_off_heading() { return token(COURSE) - token(HEADING); }
bool station_tuned_to(const Element* e) { return gauge::station_bit(gauge::source_value(e, 0), 7) == 1 || to_flag == 1; }

// Within the part of the compass the arc shows: more than 305 or less than 55 degrees off the nose.
bool within_arc(double degrees) { return degrees > 305 || degrees < 55; }

// ---- Element callbacks ----------------------------------------------------------------------

template <bool (*SHOWN)()>
double FSAPI shown_passthrough(Element* e) {
    gauge::show_if(e, SHOWN());
    return gauge::source_value(e, 0);
}

double FSAPI failure_flag(Element* e) {
    bool failed = on() && !heading_valid();
    gauge::show_if(e, failed);
    return failed ? 1 : 0;
}

double FSAPI heading_bug_angle(Element*) { return once_wrapped(token(SELECTED_HEADING) + 360 - token(HEADING)); }
double FSAPI arc_deviation_angle(Element*) { return plus_turn_if_negative(course_off_heading()); }
double FSAPI rose_deviation_angle(Element*) { return course_off_heading(); }
bool arc_deviation_shown() { return arc_shown() && nav1_received(); }
bool rose_deviation_shown() { return rose_shown() && nav1_received(); }

// The ADF pointers of the arc modes show within the arc's sector, as the course pointer does.
bool adf_on_arc() { return on() && !rose() && adf.copy == 1 && token(ADF_SIGNAL) > 0 && heading_valid(); }
double FSAPI arc_adf_head(Element* e) {
    double v = gauge::source_value(e, 0);
    gauge::show_if(e, adf_on_arc() && within_arc(v));
    return v;
}
double FSAPI arc_adf_tail(Element* e) {
    double v = wrapped(gauge::source_value(e, 0) - 180);
    gauge::show_if(e, adf_on_arc() && within_arc(v));
    return v;
}

double FSAPI arc_deviation_scale(Element* e) {
    gauge::show_if(e, arc_shown());
    return wrapped(course_off_heading());
}
double FSAPI arc_course_tail(Element* e) {
    double v = wrapped(course_off_heading() + 180);
    gauge::show_if(e, arc_shown() && within_arc(v));
    return v;
}
double FSAPI arc_course_head(Element* e) {
    double v = wrapped(course_off_heading());
    gauge::show_if(e, arc_shown() && within_arc(v));
    return v;
}

template <int NAV>
double FSAPI dme_label(Element* e) {
    return gauge::string_window(e, on() && !map(), "DME %.0f", NAV);
}

template <int32_t& FLAG, int BIT>
double FSAPI bit_tap(Element* e) {
    return gauge::bit_tap(e, BIT, FLAG);
}
// The localizer taps print their flag with two decimals.
template <int32_t& FLAG>
double FSAPI localizer_tap(Element* e) {
    gauge::set_shown(e, false);
    FLAG = gauge::station_bit(gauge::source_value(e, 0), 7);
    return gauge::format_text(e, "%.2f", static_cast<double>(FLAG));
}

template <const int32_t& HAS_DME>
double dme_distance(Element* e, const char* format) {
    return gauge::string_window(e, on() && !map() && HAS_DME == 1, format, gauge::to_float(gauge::source_value(e, 0)));
}
double FSAPI dme1_distance(Element* e) { return dme_distance<nav1_dme>(e, "%.1fNM"); }
double FSAPI dme2_distance(Element* e) { return dme_distance<nav2_dme>(e, "%7.1fNM"); }
template <const int32_t& HAS_DME>
double FSAPI dme_dashes(Element* e) {
    gauge::show_if(e, on() && ((!map() && HAS_DME == 0) || (map() && irs_valid == 0)));
    return gauge::caption(e, "---");
}

bool heading_change_shown() { return on() && heading_valid() && !rose() && heading_highlight == 1; }
bool course_change_shown() { return arc_shown() && course_highlight == 1; }

// "%03.0f" of a heading as a 32-bit float; due north as 360 where the readout says so.
double print_heading(Element* e, bool shown, double degrees, bool north_as_360) {
    float v = gauge::to_float(degrees);
    if (north_as_360 && v == 0) v = 360;
    return gauge::string_window(e, shown, "%03.0f", v);
}
double FSAPI selected_heading(Element* e) {
    return print_heading(e, heading_change_shown(), gauge::source_value(e, 0), false);
}
double FSAPI selected_course(Element* e) { return print_heading(e, course_change_shown(), gauge::source_value(e, 0), true); }
double FSAPI heading_readout(Element* e) { return print_heading(e, rose_shown(), gauge::source_value(e, 0), true); }

// Moves one unit per call toward the magnetic variation in TRUE reference, toward 0 in MAG.
double FSAPI reference_pointer(Element* e) {
    gauge::show_if(e, arc_or_map_shown());
    double v = gauge::source_value(e, 0);
    double target = magtrue.copy == 1 ? magvar_deg : magtrue.copy == 0 ? 0 : v;
    return gauge::step_animation(e, 0, target > v ? 1 : -1, target, target);
}

double FSAPI arc_to_from(Element* e) {
    gauge::show_if(e, on() && arc() && nav1_received() && heading_valid());
    return station_tuned_to(e) ? 1 : 0;
}
template <bool (*MODE)()>
double FSAPI glideslope_scale(Element* e) {
    int32_t bit = gauge::station_bit(gauge::source_value(e, 0), 6);
    gauge::show_if(e, on() && MODE() && bit == 1);
    return bit;
}
template <bool (*MODE)()>
double FSAPI glideslope_pointer(Element* e) {
    gauge::show_if(e, on() && MODE() && token(GLIDESLOPE) == 1);
    return gauge::source_value(e, 0);
}

double FSAPI rose_nav_label(Element* e) {
    gauge::show_if(e, rose_shown() && token(GPS_SOURCE) == 0);
    return gauge::station_bit(gauge::source_value(e, 0), 7);
}
double FSAPI rose_adf_pointer(Element* e) {
    gauge::show_if(e, rose_shown() && adf.copy == 1 && token(ADF_SIGNAL) > 20);
    return gauge::source_value(e, 0);
}
double FSAPI rose_to_from_pointer(Element* e) {
    gauge::show_if(e, rose_deviation_shown());
    return wrapped(station_tuned_to(e) ? course_off_heading() : course_off_heading() + 180);
}
double FSAPI rose_course_pointer(Element* e) {
    gauge::show_if(e, rose_shown());
    return wrapped(course_off_heading());
}
double FSAPI rose_heading_bug(Element* e) {
    gauge::show_if(e, rose_shown());
    return plus_turn_if_negative(token(SELECTED_HEADING) - token(HEADING));
}

double FSAPI aircraft_symbol(Element* e) {
    bool shown = on() && (arc() || map());
    gauge::show_if(e, shown);
    return shown ? mfdmode.copy : 0;
}
double FSAPI nav_label(Element* e) {
    gauge::show_if(e, on() && mfdmode.copy > 0 && token(GPS_SOURCE) == 0 && heading_valid());
    return gauge::station_bit(gauge::source_value(e, 0), 7);
}

bool adf_selected() { return on() && adf.copy == 1; }
bool rose_picture_shown() { return on() && rose(); }

#ifndef NAV_DISPLAY_WITHOUT_MAP

// ---- Map layer ------------------------------------------------------------------------------

bool map_shown() { return on() && map() && heading_valid(); }
bool airborne() { return token(ON_GROUND) == 0; }
bool fmc_data() { return fmcavail.copy == 1; }

double limited(double v, double low, double high) { return v < low ? low : v > high ? high : v; }
bool inside_map(double x, double y) { return MAP_LEFT < x && x < MAP_RIGHT && MAP_BEHIND < y && y < MAP_AHEAD; }

// A map symbol: each coordinate held at the window's edges, shown only strictly inside.
double symbol_x(Element* e, bool condition, float x, float y) {
    double lx = limited(x, MAP_LEFT, MAP_RIGHT), ly = limited(y, MAP_BEHIND, MAP_AHEAD);
    gauge::show_if(e, condition && inside_map(lx, ly));
    return lx;
}
double symbol_y(float y) { return limited(y, MAP_BEHIND, MAP_AHEAD); }

template <Lookup SIGNAL, const int32_t& LOCALIZER>
bool station_symbol_shown() {
    return map_shown() && navaidb.copy == 1 && token(SIGNAL) > 0 && LOCALIZER == 0;
}
double FSAPI vor1_symbol_x(Element* e) { return symbol_x(e, station_symbol_shown<NAV1_SIGNAL, nav1_loc>(), vor1_x, vor1_y); }
double FSAPI vor1_symbol_y(Element*) { return symbol_y(vor1_y); }
double FSAPI vor2_symbol_x(Element* e) { return symbol_x(e, station_symbol_shown<NAV2_SIGNAL, nav2_loc>(), vor2_x, vor2_y); }
double FSAPI vor2_symbol_y(Element*) { return symbol_y(vor2_y); }
bool waypoint_active() { return map_shown() && token(WAYPOINT_DISTANCE) > 0; }
double FSAPI waypoint_symbol_x(Element* e) { return symbol_x(e, waypoint_active(), wpt_x, wpt_y); }
double FSAPI waypoint_symbol_y(Element*) { return symbol_y(wpt_y); }

// The route line and the T/D symbol: offset sideways by the cross-track error, along the desired
// track relative to the true heading.
double route_offset() { return limited(xtk_nm * range_factor, -41, 41); }
double route_degrees() { return once_wrapped(token(DESIRED_TRACK) + 360 - token(TRUE_HEADING)); }
double FSAPI route_line_x(Element* e) {
    gauge::show_if(e, waypoint_active());
    return route_offset();
}
double FSAPI route_line_y(Element*) { return limited(wpt_scaled, -45, 40); }
double FSAPI route_angle(Element*) { return route_degrees(); }

// The T/D symbol lies on the route line, its distance ahead along the track; turned with the line,
// it is shown only where that point lies strictly inside the map window, as a waypoint is: held at
// the range arc it would mark a descent point far beyond the map.
bool tod_inside_map() {
    double turn = route_degrees() * DEGREES, across = route_offset(), along = tod_scaled;
    double right = across * std::cos(turn) + along * std::sin(turn);
    double ahead = along * std::cos(turn) - across * std::sin(turn);
    return inside_map(right, ahead);
}
double FSAPI tod_symbol_x(Element* e) {
    gauge::show_if(e, waypoint_active() && todshow.copy == 1 && tod_inside_map());
    return route_offset();
}
double FSAPI tod_symbol_y(Element*) { return tod_scaled; }

double FSAPI dtw_caption(Element* e) {
    gauge::show_if(e, on() && map());
    return gauge::caption(e, "DTW");
}
double FSAPI eta_caption(Element* e) {
    gauge::show_if(e, on() && map());
    return gauge::caption(e, "ETA");
}

// The bearing to the active waypoint off the nose, in TRUE reference with the variation added.
double waypoint_bearing_off_nose() {
    double b = token(WAYPOINT_BEARING) * MAGVAR_DEGREES_PER_RADIAN;
    if (magtrue.copy != 0) b += magvar_deg;
    return wrapped(b + 360 - token(HEADING));
}
template <bool (*MODE)()>
double FSAPI waypoint_pointer(Element* e) {
    gauge::show_if(e, on() && MODE() && airborne() && heading_valid() && fmc_data());
    return waypoint_bearing_off_nose();
}
bool not_rose() { return !rose(); }

double FSAPI magvar_pointer(Element* e) {
    gauge::show_if(e, rose_shown() && magtrue.copy == 1);
    return magvar_deg;
}
double FSAPI waypoint_distance(Element* e) {
    return gauge::string_window(e, on() && map() && token(WAYPOINT_DISTANCE) > 0, "%.1f", wpt_nm);
}

// The range-to-altitude arc: where the selected altitude is reached at the present vertical speed.
double FSAPI range_arc_y(Element* e) {
    double altitude = token(ALTITUDE), selected = token(SELECTED_ALTITUDE);
    bool away = selected > altitude + 200 || selected < altitude - 200;
    double d = alt_arc_nm * range_factor;
    gauge::show_if(e, on() && away && 0 < d && d < 41 && airborne() && map() && heading_valid());
    return limited(d, 0, 41);
}

bool wind_shown() { return on() && token(WIND_SPEED) > 0 && airborne() && heading_valid() && fmc_data(); }
double FSAPI wind_arrow(Element* e) {
    gauge::show_if(e, wind_shown());
    return wrapped(gauge::source_value(e, 0) - token(HEADING) + 180);
}
double FSAPI wind_speed(Element* e) {
    return gauge::string_window(e, wind_shown(), "%3.0f", gauge::to_float(gauge::source_value(e, 0)));
}
// The arrival time while flying faster than 50 kt, else 0; never below 0.
double FSAPI eta_readout(Element* e) {
    int32_t v = token(AIRSPEED) > 50 ? eta.copy : 0;
    return gauge::string_window(e, map_shown(), "%04.0fZ", v < 0 ? 0 : v);
}
double FSAPI range_label(Element* e) {
    double label = range_valid(rangeb.copy) ? RANGE_LABEL[rangeb.copy - 1] : gauge::source_value(e, 0);
    return gauge::string_window(e, map_shown(), "%3.0f", label);
}
template <bool (*MODE)()>
double FSAPI gps_label(Element* e) {
    gauge::show_if(e, on() && MODE() && token(GPS_SOURCE) == 1 && heading_valid());
    return token(ALTITUDE) < 10000 ? 0 : 1;
}
bool arc_or_map_mode() { return mfdmode.copy > 0; }

bool vnav_shown() { return on() && map() && vnavscale.copy == 1; }
double FSAPI vnav_pointer_y(Element*) { return limited(vnavdev.copy, -1000, 1000); }

#endif

// ---- Element chain --------------------------------------------------------------------------

constexpr gauge::Tokens x_token(int32_t t) { return {t, 0, 0}; }
constexpr gauge::Tokens y_token(int32_t t) { return {0, t, 0}; }
constexpr gauge::Tokens angle_token(int32_t t) { return {0, 0, t}; }

// A sprite turned clockwise by its angle in degrees, moved by its x and y in pixels per unit.
constexpr Element turned_sprite(const gauge::Place& p, gauge::ElementCallback x, gauge::ElementCallback y,
                                gauge::ElementCallback angle, double x_pixels, double y_pixels, double clockwise,
                                gauge::Tokens tokens = {}) {
    return gauge::with_scales(gauge::sprite(p, x, y, angle, tokens), x_pixels, y_pixels, clockwise * DEGREES);
}

[[maybe_unused]] constexpr uint32_t WHITE = gauge::rgb(240, 240, 240), GREEN = gauge::rgb(40, 220, 80),
                   MAGENTA = gauge::rgb(230, 80, 230), CYAN = gauge::rgb(0, 200, 230);
// Bold: the thin strokes of the regular weight at 8 px lose their colour against the dark screen.
constexpr gauge::Font FONT = gauge::ARIAL(700);

constexpr Element text(const gauge::Place& p, uint32_t colour, gauge::ElementCallback callback, gauge::Tokens tokens = {}) {
    return gauge::string_element(p, FONT, colour, callback, tokens);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::FAILURE_FLAG, 2, failure_flag),
    MAP_LAYER(
        gauge::slider(L::VOR1_SYMBOL, vor1_symbol_x, vor1_symbol_y, 2.65, -2.65),
        gauge::slider(L::VOR2_SYMBOL, vor2_symbol_x, vor2_symbol_y, 2.65, -2.65),
        turned_sprite(L::ROUTE_LINE, route_line_x, route_line_y, route_angle, 2.646, -2.646, 1),
        turned_sprite(L::TOD_SYMBOL, tod_symbol_x, tod_symbol_y, route_angle, 2.646, -2.646, 1),
        gauge::slider(L::WAYPOINT_SYMBOL, waypoint_symbol_x, waypoint_symbol_y, 2.65, -2.65),
        gauge::static_image(L::MAP_MASK))
    turned_sprite(L::COMPASS_ARC, shown_passthrough<arc_or_map_shown>, gauge::passthrough<1>, gauge::passthrough<2>, 0, 0, -1,
                  angle_token(simvar::MAGNETIC_HEADING)),
    gauge::needle(L::ARC_ADF_HEAD, L::ARC_POINTER_SCALE, arc_adf_head, x_token(simvar::ADF_RELATIVE_BEARING)),
    gauge::needle(L::ARC_ADF_TAIL, L::ARC_POINTER_SCALE, arc_adf_tail, x_token(simvar::ADF_RELATIVE_BEARING)),
    gauge::needle(L::ARC_DEVIATION_SCALE, L::ARC_ACROSS_SCALE, arc_deviation_scale),
    gauge::needle(L::ARC_COURSE_TAIL, L::ARC_POINTER_SCALE, arc_course_tail),
    gauge::needle(L::ARC_COURSE_HEAD, L::ARC_POINTER_SCALE, arc_course_head),
    turned_sprite(L::ARC_DEVIATION_BAR, shown_passthrough<arc_deviation_shown>, gauge::passthrough<1>, arc_deviation_angle,
                  0.173228, 0, 1, x_token(simvar::LOCALIZER_DEVIATION)),
    turned_sprite(L::ARC_HEADING_BUG, shown_passthrough<arc_or_map_shown>, gauge::passthrough<1>, heading_bug_angle, 0, 0, 1),
    gauge::static_image(L::ARC_FRAME),
    text(L::DME1_LABEL, WHITE, dme_label<1>),
    text(L::DME2_LABEL, WHITE, dme_label<2>),
    MAP_LAYER(
        text(L::DTW_CAPTION, WHITE, dtw_caption),
        text(L::ETA_CAPTION, WHITE, eta_caption))
    text(L::NAV1_DME_TAP, WHITE, bit_tap<nav1_dme, 0>, x_token(simvar::NAV1_STATION_CODE)),
    text(L::DME1_DISTANCE, WHITE, dme1_distance, x_token(simvar::NAV1_DME)),
    text(L::DME1_DASHES, WHITE, dme_dashes<nav1_dme>),
    text(L::NAV2_DME_TAP, WHITE, bit_tap<nav2_dme, 0>, x_token(simvar::NAV2_STATION_CODE)),
    text(L::DME2_DISTANCE, WHITE, dme2_distance, x_token(simvar::NAV2_DME)),
    text(L::DME2_DASHES, WHITE, dme_dashes<nav2_dme>),
    gauge::icon(L::HEADING_CHANGE_LABEL, 1, shown_passthrough<heading_change_shown>),
    gauge::icon(L::COURSE_CHANGE_LABEL, 1, shown_passthrough<course_change_shown>),
    text(L::SELECTED_HEADING, MAGENTA, selected_heading, x_token(simvar::AUTOPILOT_SELECTED_HEADING)),
    text(L::SELECTED_COURSE, MAGENTA, selected_course, x_token(simvar::NAV1_SELECTED_COURSE)),
    MAP_LAYER(gauge::needle(L::ARC_WAYPOINT_POINTER, L::ARC_POINTER_SCALE, waypoint_pointer<not_rose>))
    gauge::needle(L::ARC_REFERENCE_POINTER, L::ARC_REFERENCE_SCALE, reference_pointer),
    gauge::icon(L::ARC_TO_FROM, 2, arc_to_from, x_token(simvar::NAV1_STATION_CODE)),
    gauge::icon(L::ARC_GLIDESLOPE_SCALE, 2, glideslope_scale<arc>, x_token(simvar::NAV1_STATION_CODE)),
    gauge::slider(L::ARC_GLIDESLOPE_POINTER, gauge::passthrough<0>, glideslope_pointer<arc>, 0, 0.18333,
                  y_token(simvar::GLIDESLOPE_DEVIATION)),
    gauge::icon(L::ROSE_GLIDESLOPE_SCALE, 2, glideslope_scale<rose>, x_token(simvar::NAV1_STATION_CODE)),
    gauge::slider(L::ROSE_GLIDESLOPE_POINTER, gauge::passthrough<0>, glideslope_pointer<rose>, 0, 0.18333,
                  y_token(simvar::GLIDESLOPE_DEVIATION)),
    gauge::needle(L::ROSE_CARD, L::ROSE_CARD_SCALE, shown_passthrough<rose_shown>, x_token(simvar::MAGNETIC_HEADING)),
    gauge::icon(L::ROSE_NAV_LABEL, 2, rose_nav_label, x_token(simvar::NAV1_STATION_CODE)),
    text(L::HEADING_READOUT, WHITE, heading_readout, x_token(simvar::MAGNETIC_HEADING)),
    gauge::needle(L::ROSE_ADF_POINTER, L::ROSE_POINTER_SCALE, rose_adf_pointer, x_token(simvar::ADF_RELATIVE_BEARING)),
    gauge::needle(L::ROSE_TO_FROM_POINTER, L::ROSE_POINTER_SCALE, rose_to_from_pointer,
                  x_token(simvar::NAV1_STATION_CODE)),
    gauge::needle(L::ROSE_COURSE_POINTER, L::ROSE_POINTER_SCALE, rose_course_pointer),
    turned_sprite(L::ROSE_DEVIATION_BAR, shown_passthrough<rose_deviation_shown>, gauge::passthrough<1>, rose_deviation_angle,
                  0.188976, 0, 1, x_token(simvar::LOCALIZER_DEVIATION)),
    gauge::needle(L::ROSE_HEADING_BUG, L::ROSE_POINTER_SCALE, rose_heading_bug),
    text(L::NAV1_LOC_TAP, WHITE, localizer_tap<nav1_loc>, x_token(simvar::NAV1_STATION_CODE)),
    text(L::NAV2_LOC_TAP, WHITE, localizer_tap<nav2_loc>, x_token(simvar::NAV2_STATION_CODE)),
    MAP_LAYER(
        gauge::needle(L::ROSE_WAYPOINT_POINTER, L::ROSE_POINTER_SCALE, waypoint_pointer<rose>),
        gauge::needle(L::ROSE_MAGVAR_POINTER, L::ROSE_MAGVAR_SCALE, magvar_pointer),
        gauge::icon(L::MAP_PICTURE, 1, shown_passthrough<map_shown>),
        text(L::WAYPOINT_DISTANCE, GREEN, waypoint_distance),
        gauge::slider(L::RANGE_ARC, gauge::passthrough<0>, range_arc_y, 0, -2.45),
        gauge::needle(L::WIND_ARROW, L::WIND_SCALE, wind_arrow, x_token(simvar::WIND_DIRECTION)),
        text(L::WIND_SPEED, WHITE, wind_speed, x_token(simvar::WIND_SPEED)),
        text(L::ETA, MAGENTA, eta_readout))
    gauge::icon(L::AIRCRAFT_SYMBOL, 3, aircraft_symbol),
    MAP_LAYER(
        text(L::RANGE_LABEL, WHITE, range_label),
        gauge::icon(L::ROSE_GPS_LABEL, 2, gps_label<rose>))
    gauge::icon(L::ADF_LABEL, 1, shown_passthrough<adf_selected>),
    gauge::icon(L::NAV_LABEL, 2, nav_label, x_token(simvar::NAV1_STATION_CODE)),
    MAP_LAYER(gauge::icon(L::GPS_LABEL, 2, gps_label<arc_or_map_mode>))
    gauge::icon(L::ROSE_PICTURE, 1, shown_passthrough<rose_picture_shown>),
    MAP_LAYER(
        gauge::slider(L::VNAV_SCALE, shown_passthrough<vnav_shown>, gauge::passthrough<1>),
        gauge::slider(L::VNAV_POINTER, shown_passthrough<vnav_shown>, vnav_pointer_y, 0, 0.024))
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

GAUGE_MODULE(NAV_DISPLAY_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
