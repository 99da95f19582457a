// Thrust rating computer of the analog cockpit. Six mode buttons select a thrust rating; the
// computer looks the EPR limit up in its tables by altitude and temperature, moves the EPR LIM
// window one hundredth per update toward it and publishes limit and rating to the other gauges.
// A RAT window, a NO MODE light and a TEST button complete the panel.
//
// Cells read:    test, lbus, art, airfoil, bleedair, dim, asstemp, artactive, centerlights, goaroundp
// Cells written: tcpepr, trimode, flex, tcpmode (every update)
// Tokens:        TOTAL_AIR_TEMPERATURE, TICK, ENG1_ANTI_ICE, ENG2_ANTI_ICE, ON_GROUND,
//                INDICATED_ALTITUDE, ELECTRICAL_SUPPLY
// Key events:    none
// Sounds:        none
#include <cmath>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxtcpsteam_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxtcpsteam_layout;
using gauge::Element;

// ---- Bindings and lookups -------------------------------------------------------------------

gauge::Binding test{"test"}, lbus{"lbus"}, art{"art"}, airfoil{"airfoil"}, bleedair{"bleedair"}, dim{"dim"},
    tcpepr{"tcpepr"}, asstemp{"asstemp"}, artactive{"artactive"}, centerlights{"centerlights"},
    goaroundp{"goaroundp"}, trimode{"trimode"}, flex{"flex"}, tcpmode{"tcpmode"};
gauge::Binding* const bindings[] = {&test,    &lbus,      &art,          &airfoil,   &bleedair, &dim,  &tcpepr,
                                    &asstemp, &artactive, &centerlights, &goaroundp, &trimode,  &flex, &tcpmode};

// RAT arrives as degrees Celsius / 256; the anti-ice switches and on-ground read 1.0 when on.
enum Lookup { TOTAL_AIR_TEMPERATURE, TICK, ENGINE_1_ANTI_ICE, ENGINE_2_ANTI_ICE, ON_GROUND, ALTITUDE, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {TOTAL_AIR_TEMPERATURE, simvar::TOTAL_AIR_TEMPERATURE},
    {TICK, simvar::TICK},
    {ENGINE_1_ANTI_ICE, simvar::ENG1_ANTI_ICE},
    {ENGINE_2_ANTI_ICE, simvar::ENG2_ANTI_ICE},
    {ON_GROUND, simvar::ON_GROUND},
    {ALTITUDE, simvar::INDICATED_ALTITUDE},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

// ---- EPR limit tables (EPR times 100) --------------------------------------------------------
// Each band list holds the lower bound of every band after the first; bounds are inclusive, a
// value below the first bound falls in the first band and one above the last in the last.

template <int N>
int32_t band_index(int32_t value, const int32_t (&lower_bounds)[N]) {
    int32_t band = 0;
    while (band < N && value >= lower_bounds[band]) ++band;
    return band;
}

// Take-off (also GA and TO FLEX): rows below 500, 500, 1500, 2500, 3500, 4500 ft and above;
// columns up to 19, 20, 25, 30, 35, 40, 45, 50 degrees and above.
const int32_t TAKEOFF_ALTITUDES[] = {500, 1500, 2500, 3500, 4500};
const int32_t TAKEOFF_TEMPERATURES[] = {20, 25, 30, 35, 40, 45, 50};
const int32_t TAKEOFF_TABLE[6][8] = {
    {193, 193, 193, 191, 189, 184, 180, 176}, {195, 195, 195, 193, 189, 184, 180, 176},
    {197, 197, 197, 194, 189, 184, 180, 176}, {199, 199, 198, 194, 189, 184, 180, 176},
    {202, 202, 199, 194, 189, 184, 180, 176}, {204, 202, 199, 194, 189, 184, 180, 176},
};

// Climb (MCT adds 4): the ten climb altitude bands; columns up to -15, -14, -4, 6, 16, 26, 35, 45 and above.
const int32_t CLIMB_ALTITUDES[] = {1500, 2500, 3500, 4500, 5500, 12500, 17500, 22500, 27500};
const int32_t CLIMB_BANDS[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
const int32_t CLIMB_TEMPERATURES[] = {-14, -4, 6, 16, 26, 35, 45};
const int32_t CLIMB_TABLE[10][8] = {
    {197, 197, 192, 186, 178, 175, 173, 161}, {200, 199, 192, 186, 178, 177, 173, 161},
    {202, 199, 192, 186, 178, 178, 173, 161}, {204, 199, 192, 186, 179, 179, 173, 161},
    {206, 199, 192, 186, 180, 180, 173, 161}, {206, 199, 192, 186, 184, 182, 173, 161},
    {206, 199, 192, 188, 188, 181, 173, 161}, {206, 198, 191, 190, 187, 180, 173, 161},
    {206, 198, 197, 194, 187, 180, 173, 161}, {206, 202, 200, 194, 187, 180, 173, 161},
};

// Cruise: the ten cruise altitude bands share eight rows (5 with 10, 31 with 33); columns up to
// -26, -25, -15, -5, 5, 15, 25, 35 and above.
const int32_t CRUISE_ALTITUDES[] = {7500, 15000, 21500, 24000, 26000, 28000, 30000, 32000, 34000};
const int32_t CRUISE_BANDS[] = {5, 10, 20, 23, 25, 27, 29, 31, 33, 35};
const int32_t CRUISE_ROWS[] = {0, 0, 1, 2, 3, 4, 5, 6, 6, 7};
const int32_t CRUISE_TEMPERATURES[] = {-25, -15, -5, 5, 15, 25, 35};
const int32_t CRUISE_TABLE[8][8] = {
    {206, 200, 193, 186, 179, 171, 161, 151}, {204, 198, 191, 184, 177, 169, 159, 149},
    {204, 197, 190, 183, 177, 168, 158, 149}, {203, 197, 190, 183, 176, 168, 158, 148},
    {205, 199, 192, 185, 178, 170, 158, 148}, {207, 201, 193, 185, 180, 171, 158, 148},
    {207, 201, 194, 187, 180, 172, 158, 148}, {206, 201, 194, 187, 180, 172, 158, 148},
};

// ---- State ----------------------------------------------------------------------------------

enum RatingMode : int32_t { NO_RATING = 0, TAKEOFF = 1, TO_FLEX = 2, GO_AROUND = 3, MAX_CONTINUOUS = 4, CLIMB = 5, CRUISE = 6 };

constexpr int32_t TEST_LIMIT = 204;     // the limit value the self-test and an unpowered panel move to
constexpr double TEST_RAT = 12.0;       // what the RAT window shows then
constexpr double TEST_TICKS = 12;

int32_t rating_mode;
int32_t limit_value, limit_target;
int32_t takeoff_limit, climb_limit, cruise_limit;
int32_t climb_band, cruise_band;
float rat;
double rat_window, rat_roll, rat_tens;
int32_t altitude, table_temperature;
int32_t no_mode, engine_anti_ice, lit;
int32_t test_running, test_deadline;

// ---- Pre-update -----------------------------------------------------------------------------

void take_inputs() {
    gauge::take_copies();
    rat = gauge::to_float(lookups[TOTAL_AIR_TEMPERATURE].value * 256.0);
    altitude = gauge::to_int(lookups[ALTITUDE].value);
}

bool powered_and_not_testing() { return lbus.copy == 1 && test_running == 0; }

// The limit moves one step per update toward the target of the previous update, or toward 204
// while the panel is unpowered or testing; with any other bus value it stays.
void slew_limit() {
    if (lbus.copy == 0 || test_running == 1) {
        if (limit_value < TEST_LIMIT) ++limit_value;
        if (limit_value > TEST_LIMIT) --limit_value;
    } else if (powered_and_not_testing()) {
        if (limit_value < limit_target) ++limit_value;
        if (limit_value > limit_target) --limit_value;
    }
}

void turn_rat_drums() {
    if (rat_window < 0) rat_window = std::fabs(rat_window);
    rat_roll = gauge::roll_fraction(rat_window, 1.0);
    rat_tens = gauge::drum_digit(rat_window, 1);
    if (std::fmod(rat_window, 10.0) > 9.0) rat_tens += rat_roll;
}

void end_self_test() {
    if (test_deadline != 0 && gauge::tick_reached(lookups[TICK].value, test_deadline)) {
        test_running = 0;
        test_deadline = 0;
    }
}

int32_t no_mode_condition() {
    int32_t wing_anti_ice = gauge::read_cell(airfoil);
    bool on_ground = lookups[ON_GROUND].value == 1.0;
    if (rating_mode == NO_RATING) return 1;
    if (rating_mode == TO_FLEX && gauge::read_cell(art) == 1) return 1;
    if (on_ground && engine_anti_ice == 1 && rat > 10.0) return 1;
    if ((engine_anti_ice == 1 || wing_anti_ice == 1) && rat > 14.0) return 1;
    if (wing_anti_ice == 1 && engine_anti_ice == 0) return 1;
    if (rating_mode >= MAX_CONTINUOUS && gauge::read_cell(bleedair) == 0) return 1;
    return 0;
}

void look_up_limits() {
    int32_t a = altitude, t = table_temperature;
    takeoff_limit = TAKEOFF_TABLE[band_index(a, TAKEOFF_ALTITUDES)][band_index(t, TAKEOFF_TEMPERATURES)];
    int32_t climb = band_index(a, CLIMB_ALTITUDES);
    climb_band = CLIMB_BANDS[climb];
    climb_limit = CLIMB_TABLE[climb][band_index(t, CLIMB_TEMPERATURES)];
    int32_t cruise = band_index(a, CRUISE_ALTITUDES);
    cruise_band = CRUISE_BANDS[cruise];
    cruise_limit = CRUISE_TABLE[CRUISE_ROWS[cruise]][band_index(t, CRUISE_TEMPERATURES)];
}

// A mode whose condition is not met (or no mode) keeps the last target.
void choose_target() {
    switch (rating_mode) {
        case TAKEOFF: {
            int32_t reserve = gauge::read_cell(artactive);
            if (reserve == 1) limit_target = takeoff_limit + 5;
            if (reserve == 0) limit_target = takeoff_limit;
            break;
        }
        case TO_FLEX:
            if (gauge::read_cell(art) == 0) limit_target = takeoff_limit;
            break;
        case GO_AROUND: limit_target = takeoff_limit; break;
        case MAX_CONTINUOUS: limit_target = climb_limit + 4; break;
        case CLIMB: limit_target = climb_limit; break;
        case CRUISE: limit_target = cruise_limit; break;
        default: break;
    }
}

void pre_update() {
    take_inputs();
    lit = gauge::lighting_condition(lookups[SUPPLY].value, gauge::read_cell(centerlights));
    rat_window = powered_and_not_testing() ? static_cast<double>(rat) : TEST_RAT;
    slew_limit();
    turn_rat_drums();
    end_self_test();
    engine_anti_ice = (lookups[ENGINE_1_ANTI_ICE].value == 1.0 || lookups[ENGINE_2_ANTI_ICE].value == 1.0) ? 1 : 0;
    no_mode = no_mode_condition();
    table_temperature = rating_mode == TO_FLEX ? gauge::read_cell(asstemp) : gauge::to_int(rat);
    look_up_limits();
    choose_target();
    gauge::write_cell(tcpepr, limit_value);
    gauge::write_cell(flex, rating_mode == TO_FLEX ? 1 : 0);
    gauge::write_cell(tcpmode, rating_mode != NO_RATING ? 1 : 0);
    if (gauge::read_cell(goaroundp) == 1) rating_mode = GO_AROUND;
    gauge::write_cell(trimode, rating_mode);
}

void first_draw() {
    rating_mode = NO_RATING;
    limit_value = 180;
    limit_target = 180;
    takeoff_limit = climb_limit = cruise_limit = 0;
    climb_band = cruise_band = 0;
    rat = 0.0f;
    rat_window = rat_roll = rat_tens = 0.0;
    altitude = table_temperature = 0;
    no_mode = engine_anti_ice = lit = 0;
    test_running = test_deadline = 0;
}

// ---- Element callbacks ----------------------------------------------------------------------

double FSAPI rat_units(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return std::fabs(std::fmod(rat_window, 10.0));
}
double FSAPI rat_tens_digit(Element* e) {
    gauge::brighten_clearing(e, lit == 1);
    return rat_tens;
}

// The sign of the real RAT, also while the window shows 12.
double FSAPI rat_sign(Element* e) {
    gauge::set_bright(e, lit == 1);
    return rat < 0 ? 0.0 : 1.0;
}

double FSAPI no_mode_light(Element* e) {
    return gauge::lamp(e, lbus.copy == 1, no_mode == 1 || test.copy == 1, gauge::dim_picture(dim.copy));
}
template <int32_t MODE>
double FSAPI mode_light(Element* e) {
    return gauge::lamp(e, lbus.copy == 1, test.copy == 1 || rating_mode == MODE, gauge::dim_picture(dim.copy));
}

template <int K>
double FSAPI epr_digit(Element* e) {
    gauge::set_bright(e, lit == 1);
    return K == 0 ? gauge::units_drum(limit_value) : gauge::drum_digit(limit_value, K);
}

template <int SOURCE>
double FSAPI rat_flag(Element* e) {
    gauge::set_shown(e, lbus.copy == 0);
    gauge::set_bright(e, lit == 1);
    return gauge::source_value(e, SOURCE);
}
template <int SOURCE>
double FSAPI epr_flag(Element* e) {
    gauge::set_shown(e, lbus.copy == 0 || (no_mode == 1 && test_running == 0));
    gauge::set_bright(e, lit == 1);
    return gauge::source_value(e, SOURCE);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::moving_image(L::RAT_UNITS_DRUM, gauge::brightening_clearing_cb<lit, 0>, rat_units),
    gauge::moving_image(L::RAT_TENS_DRUM, gauge::brightening_clearing_cb<lit, 0>, rat_tens_digit),
    gauge::static_image(L::TO_FLEX_LEGEND),
    gauge::static_image(L::TO_LEGEND),
    gauge::static_image(L::GA_LEGEND),
    gauge::static_image(L::MCT_LEGEND),
    gauge::static_image(L::CL_LEGEND),
    gauge::static_image(L::CR_LEGEND),
    gauge::static_image(L::NO_MODE_LEGEND),
    gauge::icon(L::RAT_SIGN, 2, rat_sign),
    gauge::icon(L::NO_MODE_LIGHT, 2, no_mode_light),
    gauge::icon(L::TO_LIGHT, 2, mode_light<TAKEOFF>),
    gauge::icon(L::TO_FLEX_LIGHT, 2, mode_light<TO_FLEX>),
    gauge::icon(L::GA_LIGHT, 2, mode_light<GO_AROUND>),
    gauge::icon(L::MCT_LIGHT, 2, mode_light<MAX_CONTINUOUS>),
    gauge::icon(L::CL_LIGHT, 2, mode_light<CLIMB>),
    gauge::icon(L::CR_LIGHT, 2, mode_light<CRUISE>),
    gauge::moving_image(L::EPR_UNITS_DRUM, gauge::brightening_cb<lit, 0>, epr_digit<2>),
    gauge::moving_image(L::EPR_TENTHS_DRUM, gauge::brightening_cb<lit, 0>, epr_digit<1>),
    gauge::moving_image(L::EPR_HUNDREDTHS_DRUM, gauge::brightening_cb<lit, 0>, epr_digit<0>),
    gauge::slider(L::RAT_FLAG, rat_flag<0>, rat_flag<1>),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    gauge::slider(L::EPR_FLAG, epr_flag<0>, epr_flag<1>),
};

// ---- Mouse actions (no click sound on this panel; the buttons work without power) ------------

// Held, the button keeps re-arming the deadline: the test ends 12 ticks after the last call.
void press_test() {
    test_deadline = gauge::deadline_after(lookups[TICK].value, TEST_TICKS);
    test_running = 1;
    rating_mode = NO_RATING;
}
template <int32_t MODE>
void select_mode() {
    rating_mode = MODE;
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::TEST_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE_REPEAT, gauge::on_click<press_test>),
    gauge::click_box(L::TO_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<select_mode<TAKEOFF>>),
    gauge::click_box(L::TO_FLEX_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<select_mode<TO_FLEX>>),
    gauge::click_box(L::GA_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<select_mode<GO_AROUND>>),
    gauge::click_box(L::MCT_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE,
                     gauge::on_click<select_mode<MAX_CONTINUOUS>>),
    gauge::click_box(L::CL_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<select_mode<CLIMB>>),
    gauge::click_box(L::CR_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<select_mode<CRUISE>>));

}  // namespace

GAUGE_MODULE("ryxtcpsteam", bindings, lookups, elements, clicks, pre_update, first_draw);
