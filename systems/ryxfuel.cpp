// The FUEL QTY indicator: L MAIN, R MAIN, CTR, TOTAL FUEL and GROSS WT in pounds. Two knobs enter
// the zero-fuel weight: the first press opens the entry mode, each further press (and each repeat
// while held) steps it by 100 lb, and the mode closes 60 ticks after the last press. A click below
// the GROSS WT window toggles an overview that covers the face with a miniature of the overhead
// panel, in which the area under the mouse is outlined.
//
// Cells read:    ohshow, centerlights, test
// Cells written: ohshow (its click area)
// Tokens:        ELECTRICAL_SUPPLY, FUEL_LEFT_MAIN_GALLONS, TICK, FUEL_RIGHT_MAIN_GALLONS,
//                FUEL_CENTER_GALLONS, PANEL_LIGHTS (not used); elements' own records: none
// Key events:    none
// Sounds:        none
#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "ryxfuel_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxfuel_layout;
using gauge::Element;

gauge::Binding ohshow{"ohshow"}, centerlights{"centerlights"}, test{"test"};
gauge::Binding* const bindings[] = {&ohshow, &centerlights, &test};

enum Lookup { SUPPLY, LEFT_MAIN, TICK, RIGHT_MAIN, CENTER, PANEL_LIGHTS };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
    {LEFT_MAIN, simvar::FUEL_LEFT_MAIN_GALLONS},
    {TICK, simvar::TICK},
    {RIGHT_MAIN, simvar::FUEL_RIGHT_MAIN_GALLONS},
    {CENTER, simvar::FUEL_CENTER_GALLONS},
    {PANEL_LIGHTS, simvar::PANEL_LIGHTS},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr double POUNDS_PER_GALLON = 6.7;
constexpr double CENTER_OFFSET = 13;  // pounds the centre tank reads below its contents
constexpr int32_t INITIAL_ZFW = 107870;
constexpr int32_t ZFW_STEP = 100;
constexpr double ZFW_ENTRY_TICKS = 60;

constexpr int32_t MAIN_TEST = 8888, CENTER_TEST = 88888;
constexpr double TOTAL_TEST = 88888, WEIGHT_TEST = 888888;

int32_t power, lit;
int32_t lmainlb, rmainlb, ctrlb, grosswt;
int32_t fuelzfw, zfwentry, zfwdeadline;
int32_t hoverarea, abselect;

// ---- Pre-update -----------------------------------------------------------------------------

bool testing() { return test.copy != 0; }

int32_t pounds(double gallons) { return gauge::to_int(POUNDS_PER_GALLON * gallons); }

void weigh_fuel() {
    if (testing()) {
        lmainlb = rmainlb = MAIN_TEST;
        ctrlb = CENTER_TEST;
    } else {
        lmainlb = pounds(lookups[LEFT_MAIN].value);
        rmainlb = pounds(lookups[RIGHT_MAIN].value);
        ctrlb = gauge::to_int(POUNDS_PER_GALLON * lookups[CENTER].value - CENTER_OFFSET);
    }
}

// The CTR window never reads below 0, and the sums add the centre as that window shows it, so that
// L MAIN + R MAIN + CTR is always TOTAL FUEL and empty tanks total 0, not the offset's -13 lb.
int32_t shown_center() { return ctrlb < 0 ? 0 : ctrlb; }
int32_t total_fuel() { return gauge::wrap_add(gauge::wrap_add(rmainlb, lmainlb), shown_center()); }

void end_zfw_entry() {
    if (zfwdeadline != 0 && gauge::tick_reached(lookups[TICK].value, zfwdeadline)) {
        zfwentry = 0;
        zfwdeadline = 0;
    }
}

void pre_update() {
    gauge::take_copies();
    double supply = lookups[SUPPLY].value;
    power = gauge::power_flag(supply);
    lit = gauge::lighting_condition(supply, gauge::read_cell(centerlights));
    weigh_fuel();
    grosswt = gauge::wrap_add(total_fuel(), fuelzfw);
    if (ohshow.copy == 0) hoverarea = 0;
    end_zfw_entry();
}

void first_draw() {
    power = lit = 0;
    lmainlb = rmainlb = ctrlb = grosswt = 0;
    fuelzfw = INITIAL_ZFW;
    zfwentry = zfwdeadline = 0;
    hoverarea = abselect = 0;
}

// ---- Elements -------------------------------------------------------------------------------

bool powered() { return power == 1; }
bool entering_zfw() { return zfwentry == 1; }
bool overview_shown() { return ohshow.copy == 1; }

double FSAPI left_main_window(Element* e) { return gauge::string_window(e, powered(), "%4.0f", lmainlb); }
double FSAPI right_main_window(Element* e) { return gauge::string_window(e, powered(), "%4.0f", rmainlb); }
double FSAPI center_window(Element* e) {
    return gauge::string_window(e, powered(), "%5.0f", shown_center());
}
double FSAPI total_fuel_window(Element* e) {
    return gauge::string_window(e, powered() && !entering_zfw(), "%5.0f", testing() ? TOTAL_TEST : total_fuel());
}
double FSAPI gross_weight_window(Element* e) {
    return gauge::string_window(e, powered() && !entering_zfw(), "%5.0f", testing() ? WEIGHT_TEST : grosswt);
}
double FSAPI zfw_window(Element* e) {
    return gauge::string_window(e, powered() && entering_zfw(), "%5.0f", testing() ? WEIGHT_TEST : fuelzfw);
}

double FSAPI zfw_caption(Element* e) {
    gauge::show_if(e, powered() && entering_zfw());
    return gauge::caption(e, "ZFW");
}
double FSAPI b_caption(Element* e) {
    gauge::show_if(e, powered() && abselect == 1);
    return gauge::caption(e, "B");
}

template <int SOURCE>
double FSAPI zfw_arrows(Element* e) {
    gauge::show_if(e, entering_zfw());
    return gauge::source_value(e, SOURCE);
}
template <int SOURCE>
double FSAPI miniature(Element* e) {
    gauge::show_if(e, overview_shown());
    return gauge::source_value(e, SOURCE);
}
double FSAPI hover_outline(Element* e) {
    gauge::show_if(e, overview_shown());
    return static_cast<double>(hoverarea);
}

constexpr gauge::Font WINDOW_FONT = gauge::QUARTZ(200);
constexpr Element window_element(const gauge::Place& p, gauge::ElementCallback callback) {
    return gauge::string_element(p, WINDOW_FONT, L::WINDOW_COLOUR, callback);
}
// The captions are words, not figures: in the segment font "ZFW" would read "2FU" and "B" a small "b".
constexpr gauge::Font CAPTION_FONT = gauge::ARIAL(700);
constexpr Element caption_element(const gauge::Place& p, gauge::ElementCallback callback) {
    return gauge::string_element(p, CAPTION_FONT, L::WINDOW_COLOUR, callback);
}

Element elements[] = {
    gauge::static_image(L::FACE),
    gauge::slider(L::LIT_LEGENDS, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>),
    window_element(L::LEFT_MAIN_WINDOW, left_main_window),
    window_element(L::RIGHT_MAIN_WINDOW, right_main_window),
    caption_element(L::ZFW_CAPTION, zfw_caption),
    window_element(L::CENTER_WINDOW, center_window),
    gauge::slider(L::ZFW_ARROWS, zfw_arrows<0>, zfw_arrows<1>),
    caption_element(L::B_CAPTION, b_caption),
    window_element(L::TOTAL_FUEL_WINDOW, total_fuel_window),
    window_element(L::GROSS_WEIGHT_WINDOW, gross_weight_window),
    window_element(L::ZFW_WINDOW, zfw_window),
    gauge::slider(L::MINIATURE, miniature<0>, miniature<1>),
    gauge::icon(L::HOVER_OUTLINE, L::HOVER_OUTLINE_PICTURES, hover_outline),
};

// ---- Mouse actions (no click sound on this gauge; all act also unpowered) ---------------------

// The first press only opens the entry mode; every press, and every repeat while held, restarts
// its 60 ticks. The weight has no limits.
template <int32_t STEP>
void press_zfw() {
    if (zfwentry == 1) fuelzfw = gauge::wrap_add(fuelzfw, STEP);
    zfwentry = 1;
    zfwdeadline = gauge::deadline_after(lookups[TICK].value, ZFW_ENTRY_TICKS);
}

template <int32_t AREA>
void hover() {
    hoverarea = AREA;
}

void toggle_overview() { gauge::toggle_cell(ohshow); }
void press_ab() { gauge::toggle(abselect); }

template <int32_t AREA>
constexpr gauge::MouseRect hover_area(const gauge::Place& p) {
    return gauge::move_box(p, gauge::CURSOR_NORMAL, gauge::on_click<hover<AREA>>);
}

GAUGE_CLICK_MAP(clicks,
    gauge::click_box(L::ZFW_UP_KNOB, gauge::CURSOR_UPARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<press_zfw<ZFW_STEP>>),
    gauge::click_box(L::ZFW_DOWN_KNOB, gauge::CURSOR_DOWNARROW, gauge::MOUSE_LEFTSINGLE_REPEAT,
                     gauge::on_click<press_zfw<-ZFW_STEP>>),
    hover_area<1>(L::ELECTRICAL_AREA),
    hover_area<2>(L::HYDRAULIC_AREA),
    hover_area<3>(L::FUEL_AREA),
    hover_area<4>(L::AIR_CONDITIONING_AREA),
    hover_area<5>(L::PRESSURISATION_AREA),
    hover_area<6>(L::DOORS_AREA),
    hover_area<7>(L::ANNUNCIATOR_AREA),
    gauge::click_box(L::OVERVIEW_AREA, gauge::CURSOR_NORMAL, gauge::MOUSE_LEFTSINGLE, gauge::on_click<toggle_overview>),
    gauge::click_box(L::AB_BUTTON, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<press_ab>));

}  // namespace

GAUGE_MODULE("ryxfuel", bindings, lookups, elements, clicks, pre_update, first_draw);
