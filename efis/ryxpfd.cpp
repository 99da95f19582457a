// Primary flight display: the attitude sphere with the flight-director bars, pitch-limit symbol and
// rising runway, the radio height scale with the decision-height marker, readout and alerts, the
// marker beacon, the speed, glideslope and lateral deviations, the source legends and the
// inclinometer; in the compact format a small HSI below. It sounds the minimums tone while the
// radio height lies in the 50 ft above the decision height on the way down. Built twice: with
// PFD_WITHOUT_COMPACT_FORMAT it is the display without the compact format, with a sphere of its own.
//
// Cells read:    irs, dh, mfdmode, emergac, takeoff, compact, goaroundb, goaroundp, windshear (bound
//                only), fmcavail, efistest, attmode
// Cells written: none
// Tokens:        NAV_SOURCE_GPS, GROUND_SPEED, ATTITUDE_INDICATOR_FAILED, FLIGHT_DIRECTOR_BANK,
//                FLIGHT_DIRECTOR_PITCH, FLIGHT_DIRECTOR_ON, RADIO_ALTITUDE, FLAPS_LEFT_ANGLE,
//                AUTOPILOT_SELECTED_AIRSPEED, INDICATED_AIRSPEED, GLIDESLOPE_RECEIVED, NAV1_SIGNAL,
//                ON_GROUND, TICK, WAYPOINT_DISTANCE, PITCH_ATTITUDE, BANK_ATTITUDE,
//                WAYPOINT_DESIRED_TRACK, MAGNETIC_VARIATION, NAV1_SELECTED_COURSE,
//                AUTOPILOT_SELECTED_HEADING, MAGNETIC_HEADING, TRUE_HEADING;
//                elements' own records: PITCH_ATTITUDE, BANK_ATTITUDE, LOCALIZER_DEVIATION,
//                PITCH_LIMIT_POSITION, GROUND_SPEED, NAV1_STATION_CODE, NAV2_STATION_CODE,
//                GLIDESLOPE_DEVIATION, MARKER_BEACON, NAV1_DME, NAV2_DME, AUTOPILOT_SELECTED_HEADING,
//                MAGNETIC_HEADING, CROSS_TRACK_ERROR, INCLINOMETER_BALL
// Key events:    none
// Sounds:        tone (the minimums tone, looped)
#include <cmath>
#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxpfd_layout.h"
#include "simvars.h"
#include "sound.h"

#if defined(PFD_WITHOUT_COMPACT_FORMAT)
// GAUGE_MODULE at the end registers under this name, so the build without the compact format is
// told apart from the standard build by name alone.
#define PFD_GAUGE_NAME "ryxpfdalt"
#else
#define PFD_GAUGE_NAME "ryxpfd"
#endif

namespace {

namespace L = ryxpfd_layout;
using gauge::Element;

// Each binding's copy is what the conditions and values below read, and take_inputs refreshes the
// copies at the start of pre_update, before any of them is evaluated.
gauge::Binding irs{"irs"}, dh{"dh"}, mfdmode{"mfdmode"}, emergac{"emergac"}, takeoff{"takeoff"},
    compact{"compact"}, goaroundb{"goaroundb"}, goaroundp{"goaroundp"}, windshear{"windshear"},
    fmcavail{"fmcavail"}, efistest{"efistest"}, attmode{"attmode"};
// This array is what GAUGE_MODULE receives, so a new cell needs both a Binding above and an entry
// here.
gauge::Binding* const bindings[] = {&irs,       &dh,        &mfdmode,   &emergac,  &takeoff,  &compact,
                                    &goaroundb, &goaroundp, &windshear, &fmcavail, &efistest, &attmode};

// Keys for token(): each enumerator is tied to a simulator variable by its row in LOOKUP_TABLE, so
// a new lookup needs an enumerator and a row.
enum Lookup {
    NAV_SOURCE,
    // Metres per second; ground_speed_knots turns it into knots.
    GROUND_SPEED,
    ATTITUDE_FAILED,
    FD_BANK,
    FD_PITCH,
    FD_ON,
    // Metres; pre_update turns it into ra_ft.
    RADIO_ALTITUDE,
    FLAPS,
    SELECTED_AIRSPEED,
    AIRSPEED,
    GLIDESLOPE_RECEIVED,
    NAV1_SIGNAL,
    ON_GROUND,
    TICK,
    WAYPOINT_DISTANCE,
    PITCH,
    BANK,
    DESIRED_TRACK,
    // Multiplied by DEGREES_PER_RADIAN in gps_course, so it is taken in radians.
    MAGNETIC_VARIATION,
    SELECTED_COURSE,
    SELECTED_HEADING,
    HEADING,
    TRUE_HEADING,
};
// The rows name the simulator variable behind each key; the lookups object below is built from
// this table.
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {NAV_SOURCE, simvar::NAV_SOURCE_GPS},
    {GROUND_SPEED, simvar::GROUND_SPEED},
    {ATTITUDE_FAILED, simvar::ATTITUDE_INDICATOR_FAILED},
    {FD_BANK, simvar::FLIGHT_DIRECTOR_BANK},
    {FD_PITCH, simvar::FLIGHT_DIRECTOR_PITCH},
    {FD_ON, simvar::FLIGHT_DIRECTOR_ON},
    {RADIO_ALTITUDE, simvar::RADIO_ALTITUDE},
    {FLAPS, simvar::FLAPS_LEFT_ANGLE},
    {SELECTED_AIRSPEED, simvar::AUTOPILOT_SELECTED_AIRSPEED},
    {AIRSPEED, simvar::INDICATED_AIRSPEED},
    {GLIDESLOPE_RECEIVED, simvar::GLIDESLOPE_RECEIVED},
    {NAV1_SIGNAL, simvar::NAV1_SIGNAL},
    {ON_GROUND, simvar::ON_GROUND},
    {TICK, simvar::TICK},
    {WAYPOINT_DISTANCE, simvar::WAYPOINT_DISTANCE},
    {PITCH, simvar::PITCH_ATTITUDE},
    {BANK, simvar::BANK_ATTITUDE},
    {DESIRED_TRACK, simvar::WAYPOINT_DESIRED_TRACK},
    {MAGNETIC_VARIATION, simvar::MAGNETIC_VARIATION},
    {SELECTED_COURSE, simvar::NAV1_SELECTED_COURSE},
    {SELECTED_HEADING, simvar::AUTOPILOT_SELECTED_HEADING},
    {HEADING, simvar::MAGNETIC_HEADING},
    {TRUE_HEADING, simvar::TRUE_HEADING},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// Reads the latest value the lookups hold for one key.
double token(Lookup which) { return lookups[which].value; }

constexpr const char* MINIMUMS_TONE_WAV = "sound\\ryxcab\\ratone.wav";
constexpr const char* MINIMUMS_TONE = "tone";
constexpr double FEET_PER_METRE = 3.28084;
// Taken off the converted height, e.g. 10 m gives 32.8 ft, less 8 leaves 24.8, which to_int makes
// an integer near 25.
constexpr double RADIO_HEIGHT_OFFSET_FT = 8;
// The 100-knot ground-speed test therefore trips at about 51.4 m/s.
constexpr double KNOTS_PER_METRE_PER_SECOND = 1.944;
// 1852 m gives 1.0 nm; the ±5 nm cross-track limit is about 9260 m.
constexpr double NM_PER_METRE = 0.00054;
// Its only use, in gps_course, is compiled only in the build with the compact format, hence the
// attribute.
[[maybe_unused]] constexpr double DEGREES_PER_RADIAN = 180 / 3.14159;
// Handed to gauge::blink_on with tick_int; the DH alert and the marker beacon blink by it.
constexpr int32_t BLINK_TICKS = 18;

// 1 only when the EFIS test is off and either the IRS or the attitude mode cell is 1; recomputed
// every pre_update.
int32_t att_valid;
// Radio height in whole feet, less the offset; every height test and the tone use this, never the
// raw token.
int32_t ra_ft;
// Set on the ground, cleared above DH + 200 ft; while set the DH alert stays off and the DH
// readout stays on even below DH.
int32_t dh_latch;
// Set with dh_latch but cleared only above 1002 ft, so it hides the ALT caption through the whole
// 500 to 1000 ft band of the climb.
int32_t alt_latch;
int32_t tick_int;
// DH + 50 ft, the top of the band in which the tone sounds; pre_update sets it just before
// minimums_tone reads it.
int32_t tone_ceiling;
// Keeps the tone from sounding again after a descent below DH until the aircraft has been above DH
// + 100 ft once more.
int32_t tone_armed;
// Never set by pre_update: the tap callbacks write them while the elements are drawn, and
// first_draw resets them to 0.
int32_t nav1_loc, nav1_gs, nav1_dme, nav2_dme;

// Must run first in pre_update so every binding copy is current before the latches and the tone
// use it.
void take_inputs() { gauge::take_copies(); }

// The take-off latches: set on the ground, so that the run and the climb below the decision
// height and below 1000 ft give no DH alert and no ALT caption.
void update_latches() {
    // Both latches are set together, and only when dh_latch is clear, so standing on the ground
    // keeps them set without setting them again.
    if (token(ON_GROUND) == 1 && dh_latch == 0) {
        dh_latch = 1;
        alt_latch = 1;
    }
    // Example: with DH 200 the latch clears once ra_ft passes 400, after which a descent below 200
    // shows the DH alert and drops the readout.
    if (ra_ft > gauge::wrap_add(dh.copy, 200) && dh_latch == 1) dh_latch = 0;
}

// Armed above DH + 100 ft, disarmed below DH; sounds between DH and DH + 50 ft, both excluded.
void minimums_tone() {
    // Example: with DH 200 the tone arms at 301 ft, sounds from 201 to 249 ft on the way down, and
    // stops and disarms at 199 ft.
    if (ra_ft > gauge::wrap_add(dh.copy, 100) && tone_armed == 0) tone_armed = 1;
    // Below DH the tone stops and disarms, so climbing back up through the band stays silent until
    // it is armed again.
    if (ra_ft < dh.copy) {
        tone_armed = 0;
        gauge::stop_sound(MINIMUMS_TONE);
    } else if (tone_armed == 1 && dh.copy < ra_ft && ra_ft < tone_ceiling) {
        gauge::play_loop(MINIMUMS_TONE_WAV, MINIMUMS_TONE);
    } else {
        // Covers the band edges, heights above the band and an unarmed tone, so the tone stops
        // whenever the test for the band fails.
        gauge::stop_sound(MINIMUMS_TONE);
    }
}

// Runs before drawing; the order matters, since ra_ft must be set before the latches, and
// tone_ceiling before minimums_tone reads it.
void pre_update() {
    take_inputs();
    // The EFIS test always marks attitude invalid, whatever the IRS and attitude mode cells hold.
    att_valid = (efistest.copy == 0 && (irs.copy == 1 || attmode.copy == 1)) ? 1 : 0;
    // Converted here, once per update, so every element sees the same height in the same pass.
    ra_ft = gauge::to_int(token(RADIO_ALTITUDE) * FEET_PER_METRE - RADIO_HEIGHT_OFFSET_FT);
    update_latches();
    tick_int = gauge::to_int(token(TICK));
    // Cleared here rather than in update_latches, after the DH latch has been handled.
    if (ra_ft > 1002 && alt_latch == 1) alt_latch = 0;
    // Example: DH 200 gives a ceiling of 250.
    tone_ceiling = gauge::wrap_add(dh.copy, 50);
    minimums_tone();
}

// Resets all the state to 0, the tap results included, so the tone starts disarmed and the latches
// start clear until ON_GROUND sets them.
void first_draw() {
    att_valid = ra_ft = dh_latch = alt_latch = tick_int = tone_ceiling = tone_armed = 0;
    nav1_loc = nav1_gs = nav1_dme = nav2_dme = 0;
}

// ---- Conditions --------------------------------------------------------------------------------

bool powered() { return emergac.copy == 1; }
// Needs both the local validity from pre_update and the simulator's failure token at 0.
bool attitude() { return att_valid == 1 && token(ATTITUDE_FAILED) == 0; }
bool normal_format() { return compact.copy == 0; }
// Only exactly 0 counts as radio and exactly 1 as GPS, so any other value selects neither legend.
bool radio_source() { return token(NAV_SOURCE) == 0; }
bool gps_source() { return token(NAV_SOURCE) == 1; }
// The two tests split every mfdmode value: 0 and 1 are NAV, 2 and above are map.
bool nav_mode() { return mfdmode.copy <= 1; }
bool map_mode() { return mfdmode.copy > 1; }
// Strictly above 0.1; a distance of 0.1 or less counts as no waypoint.
bool waypoint() { return token(WAYPOINT_DISTANCE) > 0.1; }
bool blink_on() { return gauge::blink_on(tick_int, BLINK_TICKS); }
// Converts, then passes the result through gauge::to_float; the 100-knot test and the readout both
// use it.
double ground_speed_knots(double metres_per_second) {
    return gauge::to_float(metres_per_second * KNOTS_PER_METRE_PER_SECOND);
}
// Example: 52 m/s gives 101.1 knots, which passes; 51 m/s gives 99.1 knots, which fails.
bool ground_speed_above_100() { return ground_speed_knots(token(GROUND_SPEED)) > 100; }

// NaN passes through: the host does not draw it.
double limited(double v, double low, double high) { return v < low ? low : (v > high ? high : v); }

// The localizer deviation scale and pointers and the cross-track pointer, in either format.
bool lateral_scale_shown() { return (nav_mode() && nav1_loc == 1) || (map_mode() && waypoint()); }
// Needs a NAV1 signal and the localizer tap's bit as well, and only in the NAV modes.
bool localizer_shown() { return token(NAV1_SIGNAL) > 0 && nav1_loc == 1 && nav_mode(); }
// Map modes only, with a waypoint and the FMC available.
bool cross_track_shown() { return map_mode() && waypoint() && fmcavail.copy == 1; }

// Joins two conditions into one function, since the callback templates each take a single
// condition.
template <bool (*A)(), bool (*B)()>
bool both() {
    return A() && B();
}
bool always() { return true; }

// Needs valid attitude, so a failed attitude hides the flight director bars even when the director
// is on.
bool flight_director_shown() { return attitude() && token(FD_ON) == 1; }
// Up to 199 ft, only with the localizer bit set and only in the normal format.
bool runway_shown() { return attitude() && nav1_loc == 1 && ra_ft <= 199 && normal_format(); }
// Shown with any flap angle, or below 1500 ft with flaps up.
bool pitch_limit_shown() { return attitude() && (token(FLAPS) > 0 || ra_ft < 1500); }
bool radio_height_shown() { return ra_ft <= 2499; }
// Example: DH 200, latch clear: the readout shows at 201 ft and hides at 200 ft and below, where
// dh_alert_shown takes over.
bool dh_readout_shown() { return dh.copy > 0 && (dh_latch == 1 || ra_ft > dh.copy); }
bool vor_legend_shown() { return radio_source() && nav1_loc == 0; }
bool ils_legend_shown() { return radio_source() && nav1_loc == 1; }
// The caption also shows while attitude is invalid, even though the speed itself then needs more
// than 100 knots to show.
bool gs_caption_shown() {
    return (att_valid == 0 || ground_speed_above_100()) && normal_format() && fmcavail.copy == 1;
}
bool ground_speed_shown() { return ground_speed_above_100() && normal_format() && fmcavail.copy == 1; }
bool glideslope_scale_shown() { return nav1_gs == 1 && nav_mode(); }
bool glideslope_pointer_shown() { return token(GLIDESLOPE_RECEIVED) == 1 && nav_mode(); }
// Blinks by BLINK_TICKS; hidden during the take-off run and the climb while dh_latch is set.
bool dh_alert_shown() { return dh_latch == 0 && ra_ft < dh.copy && blink_on(); }
// Both ends included, and only once alt_latch has cleared above 1002 ft.
bool alt_alert_shown() { return 500 <= ra_ft && ra_ft <= 1000 && alt_latch == 0; }

// ---- Values --------------------------------------------------------------------------------------

// A 12-degree nose-up target in take-off and go-around; token 77 is negative nose up.
double pitch_bar(const Element*) {
    // Either the go-around pitch cell or take-off mode selects the fixed target in place of the
    // director's pitch command.
    bool target_pitch = goaroundp.copy == 1 || takeoff.copy == 1;
    // Example: pitch token -5 in take-off gives 5 - 12 = -7; both results are clamped to ±20.
    return limited(target_pitch ? -token(PITCH) - 12 : token(FD_PITCH) - token(PITCH), -20, 20);
}
double roll_bar(const Element*) {
    // Go-around bank or take-off centres the roll bar; otherwise the bank error goes through
    // unclamped.
    bool wings_level = goaroundb.copy == 1 || takeoff.copy == 1;
    return wings_level ? 0.0 : token(FD_BANK) - token(BANK);
}
double radio_height(const Element*) { return ra_ft; }
// The scale shows 40 ft during the EFIS test.
double radio_height_scale(const Element*) { return L::RA_SCALE_TOP_FT - (efistest.copy != 0 ? 40.0 : ra_ft); }
// Clamped to ±81, the same range the DH marker's moving image is given in the element list.
double height_above_dh(const Element*) { return limited(gauge::wrap_sub(ra_ft, dh.copy), -81, 81); }
// Selected minus indicated airspeed, clamped to ±10 knots.
double speed_deviation(const Element*) { return limited(token(SELECTED_AIRSPEED) - token(AIRSPEED), -10, 10); }
// Example: 3704 m gives 2.0 nm; anything past ±9260 m pins at ±5.
double cross_track_nm(const Element* e) { return limited(gauge::source_value(e, 0) * NM_PER_METRE, -5, 5); }

// ---- Element callbacks ---------------------------------------------------------------------------

// Shown while powered and the condition holds; returns the value, or the element's own source value.
template <bool (*CONDITION)(), double (*VALUE)(const Element*)>
double FSAPI shown_with(Element* e) {
    // Visibility follows power and the condition, but the value is still computed and returned
    // while the element is hidden.
    gauge::show_if(e, powered() && CONDITION());
    return VALUE(e);
}
template <bool (*CONDITION)(), int SOURCE>
double FSAPI shown_when(Element* e) {
    // As shown_with, but the value is the element's own source at index SOURCE.
    gauge::show_if(e, powered() && CONDITION());
    return gauge::source_value(e, SOURCE);
}
template <double (*VALUE)(const Element*)>
double FSAPI value_of(Element* e) {
    return VALUE(e);
}
template <bool (*CONDITION)(), const char* TEXT>
double FSAPI caption_when(Element* e) {
    // The caption text comes from a template argument, so one instance exists for each condition
    // and text pair.
    gauge::show_if(e, powered() && CONDITION());
    return gauge::caption(e, TEXT);
}
// Character arrays at namespace scope, so they can serve as template arguments to caption_when.
constexpr char VOR[] = "VOR", NAV1[] = "NAV1", GS[] = "GS", DH[] = "DH", ALT[] = "ALT", ILS[] = "ILS";

// Bright and never hidden: picture 1 while powered with the attitude failed or invalid.
double FSAPI attitude_failure(Element* e) {
    // Made bright on every call before the failure test.
    gauge::set_bright(e, true);
    // Picture 1 only while powered; unpowered, it shows picture 0 whatever the attitude state.
    return (powered() && (token(ATTITUDE_FAILED) != 0 || att_valid == 0)) ? 1.0 : 0.0;
}
// Blinking while a marker is received; a code outside the four pictures shows the empty one.
double FSAPI marker_beacon(Element* e) {
    // The marker code comes from the element's MARKER_BEACON source.
    double marker = gauge::source_value(e, 0);
    gauge::show_if(e, powered() && marker > 0 && blink_on());
    // Example: a code of 5 shows picture 0; a code of 0 or below is also hidden by the test above.
    return (marker >= 0 && marker < 4) ? marker : 0.0;
}
// Flags unchanged: picture 1 in the compact format, picture 0 otherwise.
double FSAPI format_mask(Element*) { return compact.copy == 1 ? 1.0 : 0.0; }

double FSAPI dh_readout(Element* e) {
    // Example: DH 200 prints "DH200".
    return gauge::string_window(e, powered() && dh_readout_shown(), "DH%.0f", dh.copy);
}
double FSAPI ground_speed(Element* e) {
    // Zero-padded to three digits, though it shows only above 100 knots.
    return gauge::string_window(e, powered() && ground_speed_shown(), "%03.0f",
                                ground_speed_knots(gauge::source_value(e, 0)));
}

// The only writers of nav1_loc and nav1_gs, which the runway, legends, lateral pointers and
// glideslope scale depend on.
double FSAPI localizer_tap(Element* e) { return gauge::bit_tap(e, 7, nav1_loc); }
double FSAPI glideslope_tap(Element* e) { return gauge::bit_tap(e, 6, nav1_gs); }
#if !defined(PFD_WITHOUT_COMPACT_FORMAT)
bool compact_format() { return compact.copy == 1; }
// The DME taps print with two decimals.
double dme_tap(Element* e, int32_t& store) {
    // Always hidden; the tap is kept only for the station bit it stores.
    gauge::set_shown(e, false);
    store = gauge::station_bit(gauge::source_value(e, 0), 0);
    // The stored bit is printed with two decimals, e.g. 1 prints "1.00".
    return gauge::format_text(e, "%.2f", static_cast<double>(store));
}
double FSAPI nav1_dme_tap(Element* e) { return dme_tap(e, nav1_dme); }
double FSAPI nav2_dme_tap(Element* e) { return dme_tap(e, nav2_dme); }
bool nav1_dme_shown() { return nav1_dme == 1 && compact_format(); }
bool nav2_dme_shown() { return nav2_dme == 1 && compact_format(); }
// Prints "DME1" only with the compact format and the NAV1 DME bit set.
double FSAPI dme1_label(Element* e) { return gauge::string_window(e, powered() && nav1_dme_shown(), "DME%.0f", 1.0); }
double FSAPI dme2_label(Element* e) { return gauge::string_window(e, powered() && nav2_dme_shown(), "DME%.0f", 2.0); }
double dme_distance(Element* e, bool shown) {
    // Example: 12.34 prints " 12.3", padded to five characters.
    return gauge::string_window(e, powered() && shown, "%5.1f", gauge::to_float(gauge::source_value(e, 0)));
}
double FSAPI dme1_distance(Element* e) { return dme_distance(e, nav1_dme_shown()); }
double FSAPI dme2_distance(Element* e) { return dme_distance(e, nav2_dme_shown()); }
double FSAPI compact_nav_legend(Element* e) {
    // Prints "NAV1", only with GPS as the source in the compact format.
    return gauge::string_window(e, powered() && gps_source() && compact_format(), "NAV%.0f", 1.0);
}

// The desired track made magnetic, brought once into 0..360 so that the readout prints neither a
// negative course nor one past 360.
double gps_course() {
    // Example: a track of 5 with 0.1745 rad of variation gives about -5, which becomes 355.
    double course = token(DESIRED_TRACK) - token(MAGNETIC_VARIATION) * DEGREES_PER_RADIAN;
    // A single correction: only results from -360 up to 720 end up in range.
    if (course < 0) return course + 360;
    if (course >= 360) return course - 360;
    return course;
}
// The readout takes the selected course unless the source is exactly GPS, the pointer only while
// the source is exactly radio.
double FSAPI course_readout(Element* e) {
    // Any source value other than 1, radio or not, takes the selected course.
    float course = gauge::to_float(token(NAV_SOURCE) != 1 ? token(SELECTED_COURSE) : gps_course());
    // An exact 0 prints as "360".
    return gauge::string_window(e, powered() && compact_format(), "%0.0f", course == 0 ? 360.0 : course);
}
double FSAPI heading_readout(Element* e) {
    return gauge::string_window(e, powered() && compact_format(), "%0.0f",
                                gauge::to_float(gauge::source_value(e, 0)));
}

double from_heading(double bearing) {
    // Example: a bearing of 10 on heading 350 gives -340, which becomes 20.
    double relative = bearing - token(HEADING);
    return relative < 0 ? relative + 360 : relative;
}
double FSAPI heading_bug(Element* e) {
    double bug = from_heading(token(SELECTED_HEADING));
    // Shown only within 100 degrees either side of the heading, e.g. relative 270 shows and 180
    // does not.
    gauge::show_if(e, powered() && compact_format() && (bug < 100 || bug > 260));
    return bug;
}
// Unlike the readout, any source other than exactly 0 takes the GPS course.
double course_pointer(const Element*) { return from_heading(radio_source() ? token(SELECTED_COURSE) : gps_course()); }

bool course_bar_shown() { return radio_source() && token(NAV1_SIGNAL) > 0 && compact_format(); }
bool route_bar_shown() { return gps_source() && waypoint() && compact_format(); }
// Not brought into 0..360; the sprite takes the raw difference.
double course_bar_angle(const Element*) { return token(SELECTED_COURSE) - token(HEADING); }
double route_bar_offset(const Element* e) { return gauge::source_value(e, 0) * NM_PER_METRE; }
// Compared with the true heading, because the desired track is used here without the magnetic
// correction.
double route_bar_angle(const Element*) { return token(DESIRED_TRACK) - token(TRUE_HEADING); }
#endif

// ---- The chain -----------------------------------------------------------------------------------

// The display's sprite scales move the view over the picture; the host moves the picture by value
// times scale and turns it by radians. So each scale is taken with the opposite sign, and angles,
// in degrees, in radians.
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;
// Example: an angle scale of -1 becomes +1 degree in radians, and a y step of 2.1 becomes -2.1.
constexpr Element view_scales(Element sprite, double x, double y, double angle) {
    return gauge::with_scales(sprite, -x, -y, -angle * RADIANS_PER_DEGREE);
}
// A moving image whose picture is larger than its window, stepped in pixels per unit.
constexpr Element moving_in_window(const gauge::Place& p, int32_t window_width, int32_t window_height, double x_step,
                                   double y_step, gauge::ElementCallback x, gauge::ElementCallback y,
                                   gauge::Tokens tokens = {}) {
    // Builds the plain moving image first, then sets the window it shows and the pixels moved per
    // unit.
    Element e = gauge::moving_image(p.bitmap, p.x, p.y, x, y, tokens);
    e.box_width = window_width;
    e.box_height = window_height;
    e.scale_x = x_step;
    e.scale_y = y_step;
    return e;
}
// Bold 700-weight Arial for the legends and alerts.
constexpr Element caption_string(const gauge::Place& p, uint32_t colour, gauge::ElementCallback callback) {
    return gauge::string_element(p, gauge::ARIAL(700), colour, callback);
}

#if defined(PFD_WITHOUT_COMPACT_FORMAT)
// The build without the compact format uses a sphere picture of its own.
constexpr gauge::Place SPHERE = L::ATTITUDE_SPHERE_ALT;
#else
constexpr gauge::Place SPHERE = L::ATTITUDE_SPHERE;
#endif

// Shared text colours: green legends, magenta GPS and course, cyan DH and heading, amber alerts.
constexpr uint32_t WHITE = gauge::rgb(235, 235, 235), GREEN = gauge::rgb(40, 230, 40),
                   MAGENTA = gauge::rgb(235, 40, 235), CYAN = gauge::rgb(40, 220, 235),
                   AMBER = gauge::rgb(250, 180, 20);

using gauge::passthrough;

// The whole array goes to GAUGE_MODULE; the entries between the #if lines exist only in the build
// with the compact format.
Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::icon(L::ATTITUDE_FAILURE, 2, attitude_failure),
    view_scales(gauge::sprite(SPHERE, shown_when<attitude, 0>, passthrough<1>, passthrough<2>,
                              {0, simvar::PITCH_ATTITUDE, simvar::BANK_ATTITUDE}),
                0, 2.1, -1),
    view_scales(gauge::sprite(L::FLIGHT_DIRECTOR, shown_when<flight_director_shown, 0>, value_of<pitch_bar>,
                              value_of<roll_bar>),
                0, -2.1, 1),
    gauge::with_ranges(moving_in_window(L::RISING_RUNWAY, L::RISING_RUNWAY.width, L::RISING_RUNWAY.height,
                                        L::RUNWAY_PIXELS_PER_UNIT, L::RUNWAY_PIXELS_PER_FOOT,
                                        shown_when<runway_shown, 0>, value_of<radio_height>,
                                        {simvar::LOCALIZER_DEVIATION}),
                       -127, 127, 0, 200),
    gauge::icon(L::FORMAT_MASK, 2, format_mask),
    gauge::slider(L::PITCH_LIMIT, passthrough<0>, shown_when<pitch_limit_shown, 1>, 0, -0.0011597,
                  {0, simvar::PITCH_LIMIT_POSITION}),
    gauge::with_ranges(moving_in_window(L::RADIO_HEIGHT_SCALE, L::RA_WINDOW_WIDTH, L::RA_WINDOW_HEIGHT, 0,
                                        L::RA_PIXELS_PER_FOOT, passthrough<0>,
                                        shown_with<radio_height_shown, radio_height_scale>),
                       0, 0, 0, L::RA_SCALE_TOP_FT),
    gauge::string_element(L::DH_READOUT, gauge::ARIAL(700), CYAN, dh_readout),
    caption_string(L::VOR_LEGEND, GREEN, caption_when<both<vor_legend_shown, normal_format>, VOR>),
    caption_string(L::NAV1_LEGEND, MAGENTA, caption_when<both<gps_source, normal_format>, NAV1>),
    caption_string(L::GS_CAPTION, WHITE, caption_when<gs_caption_shown, GS>),
    gauge::string_element(L::GROUND_SPEED, gauge::ARIAL(700), WHITE, ground_speed, {simvar::GROUND_SPEED}),
    gauge::string_element(L::NAV1_LOCALIZER_TAP, gauge::ARIAL(400), WHITE, localizer_tap,
                          {simvar::NAV1_STATION_CODE}),
    gauge::icon(L::SPEED_SCALE, 1, shown_when<always, 0>),
    gauge::slider(L::SPEED_POINTER, passthrough<0>, shown_with<always, speed_deviation>, 0, 1.3),
    gauge::icon(L::GLIDESLOPE_SCALE, 1, shown_when<glideslope_scale_shown, 0>),
    gauge::string_element(L::NAV1_GLIDESLOPE_TAP, gauge::ARIAL(400), WHITE, glideslope_tap,
                          {simvar::NAV1_STATION_CODE}),
    gauge::slider(L::GLIDESLOPE_POINTER, passthrough<0>, shown_when<glideslope_pointer_shown, 1>, 0, 0.1875,
                  {0, simvar::GLIDESLOPE_DEVIATION}),
    gauge::icon(L::LATERAL_SCALE, 1, shown_when<both<lateral_scale_shown, normal_format>, 0>),
    gauge::slider(L::LOCALIZER_POINTER, shown_when<both<localizer_shown, normal_format>, 0>, passthrough<1>,
                  0.169291, 0, {simvar::LOCALIZER_DEVIATION}),
    gauge::slider(L::CROSS_TRACK_POINTER, shown_with<both<cross_track_shown, normal_format>, cross_track_nm>,
                  passthrough<1>, 4.3, 0, {simvar::CROSS_TRACK_ERROR}),
    caption_string(L::DH_ALERT, AMBER, caption_when<dh_alert_shown, DH>),
    caption_string(L::ALT_ALERT, AMBER, caption_when<alt_alert_shown, ALT>),
    caption_string(L::ILS_LEGEND, GREEN, caption_when<both<ils_legend_shown, normal_format>, ILS>),
    gauge::icon(L::MARKER_BEACON, 4, marker_beacon, {simvar::MARKER_BEACON}),
#if !defined(PFD_WITHOUT_COMPACT_FORMAT)
    gauge::icon(L::COMPACT_LATERAL_SCALE, 1, shown_when<both<lateral_scale_shown, compact_format>, 0>),
    gauge::slider(L::COMPACT_LOCALIZER_POINTER, shown_when<both<localizer_shown, compact_format>, 0>,
                  passthrough<1>, 0.169291, 0, {simvar::LOCALIZER_DEVIATION}),
    gauge::slider(L::COMPACT_CROSS_TRACK_POINTER,
                  shown_with<both<cross_track_shown, compact_format>, cross_track_nm>, passthrough<1>, 4.3, 0,
                  {simvar::CROSS_TRACK_ERROR}),
    gauge::string_element(L::NAV1_DME_TAP, gauge::ARIAL(400), WHITE, nav1_dme_tap, {simvar::NAV1_STATION_CODE}),
    gauge::string_element(L::NAV2_DME_TAP, gauge::ARIAL(400), WHITE, nav2_dme_tap, {simvar::NAV2_STATION_CODE}),
    gauge::string_element(L::DME1_LABEL, gauge::ARIAL(700), WHITE, dme1_label),
    gauge::string_element(L::DME2_LABEL, gauge::ARIAL(700), WHITE, dme2_label),
    gauge::string_element(L::DME1_DISTANCE, gauge::ARIAL(700), WHITE, dme1_distance, {simvar::NAV1_DME}),
    gauge::string_element(L::DME2_DISTANCE, gauge::ARIAL(700), WHITE, dme2_distance, {simvar::NAV2_DME}),
    caption_string(L::COMPACT_VOR_LEGEND, GREEN, caption_when<both<vor_legend_shown, compact_format>, VOR>),
    caption_string(L::COMPACT_ILS_LEGEND, GREEN, caption_when<both<ils_legend_shown, compact_format>, ILS>),
    gauge::string_element(L::COMPACT_NAV1_LEGEND, gauge::ARIAL(700), MAGENTA, compact_nav_legend),
    gauge::string_element(L::COURSE_READOUT, gauge::ARIAL(700), MAGENTA, course_readout),
    gauge::string_element(L::HEADING_READOUT, gauge::ARIAL(700), CYAN, heading_readout,
                          {simvar::AUTOPILOT_SELECTED_HEADING}),
    gauge::slider(L::COMPACT_HSI, shown_when<compact_format, 0>, passthrough<1>),
    view_scales(gauge::sprite(L::COMPACT_ROSE, shown_when<compact_format, 0>, passthrough<1>, passthrough<2>,
                              {0, 0, simvar::MAGNETIC_HEADING}),
                0, 0, 1),
    gauge::needle(L::HEADING_BUG, L::HSI_SCALE, heading_bug),
    gauge::needle(L::COURSE_POINTER, L::HSI_SCALE, shown_with<compact_format, course_pointer>),
    view_scales(gauge::sprite(L::COURSE_DEVIATION_BAR, shown_when<course_bar_shown, 0>, passthrough<1>,
                              value_of<course_bar_angle>, {simvar::LOCALIZER_DEVIATION}),
                -0.11811, 0, -1),
    view_scales(gauge::sprite(L::ROUTE_DEVIATION_BAR, shown_with<route_bar_shown, route_bar_offset>, passthrough<1>,
                              value_of<route_bar_angle>, {simvar::CROSS_TRACK_ERROR}),
                -3, 0, -1),
#endif
    gauge::static_image(L::COMPACT_HSI_FRAME),
    gauge::slider(L::INCLINOMETER_BALL, passthrough<0>, passthrough<1>, 0.0866142, 0, {simvar::INCLINOMETER_BALL}),
    gauge::static_image(L::INCLINOMETER_FRAME),
    gauge::with_ranges(moving_in_window(L::DH_MARKER, L::DH_MARKER.width, L::DH_MARKER.height, 0,
                                        L::DH_MARKER_PIXELS_PER_FOOT, passthrough<0>,
                                        shown_with<radio_height_shown, height_above_dh>),
                       0, 0, -81, 81),
};

GAUGE_CLICK_MAP(clicks);

}  // namespace

// Ties the name, cells, lookups, elements and clicks to the two hooks: first_draw resets the state
// and pre_update runs before each draw.
GAUGE_MODULE(PFD_GAUGE_NAME, bindings, lookups, elements, clicks, pre_update, first_draw);
