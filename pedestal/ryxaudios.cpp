// Audio control panel of the analog cockpit: lit MIC SEL buttons that pick the COM transmitter and
// toggle switches for the rest. VHF-1, HF-1, INT, HF-2, VHF-2, ADF-2 and EMER are the panel's own;
// VOR-1, ADF-1, VOR-2 and MKR toggle the simulator's ident and marker audio and show it; the DME
// switches set the DME ident audio. The simulator's COM receive-all follows the VHF receivers and
// the transmitter at every update.
//
// Cells read:    leftlights
// Cells written: none
// Tokens:        COM_RECEIVE_ALL, COM1_TRANSMIT, COM2_TRANSMIT, ELECTRICAL_SUPPLY; elements' own
//                records: COM1_TRANSMIT, COM2_TRANSMIT, NAV1_IDENT_AUDIO, ADF_IDENT_AUDIO,
//                NAV2_IDENT_AUDIO, MARKER_AUDIO
// Key events:    0x1039F, 0x103A0 (MIC SEL), 0x10132, 0x10136, 0x10133, 0x103AD (VOR-1, ADF-1, VOR-2,
//                MKR), 0x10139, 0x1013A with 1 or 0 (DME-1, DME-2); 0x103A1 (receive-all, pre-update)
// Sounds:        click (every press but the DME switches)
#include "audio.h"
#include "elements.h"
#include "module.h"
#include "ryxaudios_layout.h"
#include "simvars.h"

namespace {

namespace L = ryxaudios_layout;
namespace A = audio;
using gauge::Element;

Element elements[] = {
    gauge::static_image(L::FACE),
    A::lit_legends(L::LIT_LEGENDS),
    A::token_button(L::MIC_SEL_VHF1, simvar::COM1_TRANSMIT),
    A::token_button(L::MIC_SEL_VHF2, simvar::COM2_TRANSMIT),
    A::state_switch<A::vhf1>(L::VHF1),
    A::state_switch<A::hf1>(L::HF1),
    A::state_switch<A::interphone>(L::INT),
    A::state_switch<A::hf2>(L::HF2),
    A::state_switch<A::vhf2>(L::VHF2),
    A::token_switch(L::VOR1, simvar::NAV1_IDENT_AUDIO),
    A::token_switch(L::ADF1, simvar::ADF_IDENT_AUDIO),
    A::state_switch<A::adf2>(L::ADF2),
    A::token_switch(L::VOR2, simvar::NAV2_IDENT_AUDIO),
    A::state_switch<A::dme1>(L::DME1),
    A::state_switch<A::alt_norm>(L::EMER),
    A::token_switch(L::MKR, simvar::MARKER_AUDIO),
    A::state_switch<A::dme2>(L::DME2),
};

GAUGE_CLICK_MAP(clicks,
    A::key_button<A::COM1_TRANSMIT_SELECT>(L::MIC_SEL_VHF1),
    A::key_button<A::COM2_TRANSMIT_SELECT>(L::MIC_SEL_VHF2),
    A::toggle<A::vhf1>(L::VHF1),
    A::toggle<A::vhf2>(L::VHF2),
    A::toggle<A::hf1>(L::HF1),
    A::toggle<A::hf2>(L::HF2),
    A::toggle<A::interphone>(L::INT),
    A::key_button<A::VOR1_IDENT_TOGGLE>(L::VOR1),
    A::key_button<A::ADF1_IDENT_TOGGLE>(L::ADF1),
    A::toggle<A::adf2>(L::ADF2),
    A::key_button<A::VOR2_IDENT_TOGGLE>(L::VOR2),
    A::key_button<A::MARKER_TOGGLE>(L::MKR),
    A::toggle<A::alt_norm>(L::EMER),
    A::dme<A::dme1, A::DME1_IDENT_SET>(L::DME1),
    A::dme<A::dme2, A::DME2_IDENT_SET>(L::DME2));

}  // namespace

GAUGE_MODULE("ryxaudios", A::bindings, A::lookups, elements, clicks, A::pre_update, A::first_draw);
