// The family of the audio control panels of the glass and the analog cockpit: MIC SEL buttons that
// pick the transmitter, receiver controls of the panel's own, the station-ident and marker controls
// that toggle the simulator's audio, and the DME switches that set it. Both variants bind the same
// cell, look up the same simulator variables and keep the simulator's COM receive-all in step with
// their VHF receivers at every update; a variant has its own chain, click map and layout. Included
// by the one source of each variant.
//
// Every control clicks at each press except the DME switches; unpowered, the controls still act and
// send their events, only every button shows its unlit picture, none is bright and the legends are
// unlit.
#pragma once

#include <cstdint>

#include "elements.h"
#include "idioms.h"
#include "module.h"
#include "simvars.h"
#include "sound.h"

namespace {
namespace audio {

using gauge::Element;

gauge::Binding leftlights{"leftlights"};
gauge::Binding* const bindings[] = {&leftlights};

enum Lookup { RECEIVE_ALL, COM1_TRANSMIT, COM2_TRANSMIT, SUPPLY };
constexpr gauge::LookupRow LOOKUP_TABLE[] = {
    {RECEIVE_ALL, simvar::COM_RECEIVE_ALL},
    {COM1_TRANSMIT, simvar::COM1_TRANSMIT},
    {COM2_TRANSMIT, simvar::COM2_TRANSMIT},
    {SUPPLY, simvar::ELECTRICAL_SUPPLY},
};
gauge::Lookups<LOOKUP_TABLE> lookups;

constexpr uint32_t COM1_TRANSMIT_SELECT = 0x1039F;
constexpr uint32_t COM2_TRANSMIT_SELECT = 0x103A0;
constexpr uint32_t COM_RECEIVE_ALL_TOGGLE = 0x103A1;
constexpr uint32_t VOR1_IDENT_TOGGLE = 0x10132;
constexpr uint32_t VOR2_IDENT_TOGGLE = 0x10133;
constexpr uint32_t ADF1_IDENT_TOGGLE = 0x10136;
constexpr uint32_t MARKER_TOGGLE = 0x103AD;
constexpr uint32_t DME1_IDENT_SET = 0x10139;
constexpr uint32_t DME2_IDENT_SET = 0x1013A;

// The controls both panels have (the interphone is INT CABIN/SERV on the glass panel, INT on the
// analog one; the ALT/NORM switch is the analog panel's EMER switch).
int32_t vhf1, vhf2, hf1, hf2, adf2, interphone, alt_norm, dme1, dme2;
int32_t dme_one_shot;
int32_t power;
int32_t lit;

void first_draw() {
    vhf1 = 1;
    vhf2 = hf1 = hf2 = adf2 = interphone = alt_norm = dme1 = dme2 = 0;
    dme_one_shot = 0;
    power = lit = 0;
}

// Receive-all is wanted exactly while both VHF channels are heard, each heard while its receiver is
// on or it is the transmitter. At most one toggle an update, decided on this update's values: while
// the simulator has not yet applied the last one, the next update sends another.
void keep_receive_all_in_step(double receive_all, double com1_transmit, double com2_transmit) {
    bool both_heard =
        (vhf1 == 1 && vhf2 == 1) || (vhf1 == 1 && com2_transmit == 1) || (com1_transmit == 1 && vhf2 == 1);
    bool one_unheard = (com1_transmit == 0 && vhf1 == 0) || (com2_transmit == 0 && vhf2 == 0);
    if ((receive_all == 0 && both_heard) || (receive_all == 1 && one_unheard))
        gauge::send_key_event(COM_RECEIVE_ALL_TOGGLE);
}

void take_inputs() {
    gauge::take_copies();
    lit = gauge::lighting_condition(lookups[SUPPLY].value, leftlights.copy);
    power = gauge::power_flag(lookups[SUPPLY].value);
}

void pre_update() {
    keep_receive_all_in_step(lookups[RECEIVE_ALL].value, lookups[COM1_TRANSMIT].value, lookups[COM2_TRANSMIT].value);
    take_inputs();
}

// ---- Elements -------------------------------------------------------------------------------

constexpr int32_t PICTURES = 2;  // off (or down), on (or up)

// A simulator state as a picture, held within the two pictures.
inline double picture_of(double state) { return gauge::picture_within(state, PICTURES); }

// A lit button's picture: its state while the panel is powered; unpowered, every button shows its
// unlit picture, as a selected one would otherwise look lit by day.
inline double lit_button_picture(double picture) { return power == 1 ? picture : 0.0; }

// A lit button showing the simulator state of its own record: bright while the state is exactly 1
// and the panel is powered.
double FSAPI token_button_cb(Element* e) {
    double state = gauge::source_value(e, 0);
    gauge::set_bright(e, state == 1 && power == 1);
    return lit_button_picture(picture_of(state));
}

// A lit button showing a control of the panel's own, bright likewise.
template <const int32_t& STATE>
double FSAPI state_button_cb(Element* e) {
    gauge::set_bright(e, STATE == 1 && power == 1);
    return lit_button_picture(static_cast<double>(STATE));
}

// A toggle switch showing the simulator state of its own record, without any flag change.
double FSAPI token_switch_cb(Element* e) { return picture_of(gauge::source_value(e, 0)); }

constexpr Element lit_legends(const gauge::Place& p) {
    return gauge::slider(p, gauge::hiding_overlay_cb<lit, 0>, gauge::hiding_overlay_cb<lit, 1>);
}

constexpr Element token_button(const gauge::Place& p, int32_t token) {
    return gauge::icon(p, PICTURES, token_button_cb, {token});
}
template <const int32_t& STATE>
constexpr Element state_button(const gauge::Place& p) {
    return gauge::icon(p, PICTURES, state_button_cb<STATE>);
}
constexpr Element token_switch(const gauge::Place& p, int32_t token) {
    return gauge::icon(p, PICTURES, token_switch_cb, {token});
}
template <const int32_t& STATE>
constexpr Element state_switch(const gauge::Place& p) {
    return gauge::icon(p, PICTURES, gauge::state_returner<STATE>);
}

// ---- Mouse actions --------------------------------------------------------------------------

template <uint32_t EVENT>
void send_and_click() {
    gauge::key_button(EVENT);
}

template <int32_t& STATE>
void toggle_and_click() {
    gauge::toggle(STATE);
    gauge::click();
}

// A DME switch sets the ident audio on from off and off from on, silently; a state other than 0 or
// 1 leaves it doing nothing.
template <int32_t& STATE, uint32_t EVENT>
void dme_switch() {
    gauge::ClickChain chain(dme_one_shot);
    if (chain.free() && STATE == 0) {
        STATE = 1;
        gauge::send_key_event(EVENT, 1);
        chain.acted();
    }
    if (chain.free() && STATE == 1) {
        STATE = 0;
        gauge::send_key_event(EVENT, 0);
        chain.acted();
    }
}

// Every control: hand cursor, left click, no repeat.
template <void (*ACTION)()>
constexpr gauge::MouseRect press(const gauge::Place& p) {
    return gauge::click_box(p, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE, gauge::on_click<ACTION>);
}
template <uint32_t EVENT>
constexpr gauge::MouseRect key_button(const gauge::Place& p) {
    return press<send_and_click<EVENT>>(p);
}
template <int32_t& STATE>
constexpr gauge::MouseRect toggle(const gauge::Place& p) {
    return press<toggle_and_click<STATE>>(p);
}
template <int32_t& STATE, uint32_t EVENT>
constexpr gauge::MouseRect dme(const gauge::Place& p) {
    return press<dme_switch<STATE, EVENT>>(p);
}

}  // namespace audio
}  // namespace
