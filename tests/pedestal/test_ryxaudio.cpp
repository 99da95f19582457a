// The two audio control panels, one design in two variants: the chain and click map, each
// control's click with the event it sends and its sound, the buttons and switches following the
// simulator's answers, the receive-all arbitration answered and unanswered, the DME switches, and
// the lighting and power.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support.h"

namespace {

using namespace simvar;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr uint32_t RECEIVE_ALL_TOGGLE = 0x103A1;
constexpr int VHF1_RECT = 3, VHF2_RECT = 4;  // on both panels

// A control: its rectangle, its picture's place, what a click sends (none for the panel's own
// controls), and the token a button or switch shows (0 for those that show the panel's state).
enum class Kind { Own, Event, Dme };
struct Control {
    int rect;
    const char* place;
    Kind kind;
    uint32_t event;
    int32_t token;
};

struct Variant {
    const char* gauge;
    bool lit_buttons;  // the glass panel's buttons brighten; the analog switches keep their flags
    std::vector<std::string> chain;  // after the face and the lit legends
    std::vector<Control> controls;   // in click-map order
};

const Variant GLASS = {
    "ryxaudiog",
    true,
    {"mic_sel_vhf1", "mic_sel_vhf2", "vor1", "vor2", "adf1", "mkr", "vhf1", "vhf2", "hf1", "hf2", "flt_int", "adf2",
     "int_cabin_serv", "spkr", "dme1", "dme2", "range", "voice", "alt_norm"},
    {
        {1, "mic_sel_vhf1", Kind::Event, 0x1039F, COM1_TRANSMIT},
        {2, "mic_sel_vhf2", Kind::Event, 0x103A0, COM2_TRANSMIT},
        {3, "vhf1", Kind::Own, 0, 0},
        {4, "vhf2", Kind::Own, 0, 0},
        {5, "hf1", Kind::Own, 0, 0},
        {6, "hf2", Kind::Own, 0, 0},
        {7, "flt_int", Kind::Own, 0, 0},
        {8, "adf2", Kind::Own, 0, 0},
        {9, "int_cabin_serv", Kind::Own, 0, 0},
        {10, "alt_norm", Kind::Own, 0, 0},
        {11, "spkr", Kind::Own, 0, 0},
        {12, "range", Kind::Own, 0, 0},
        {13, "voice", Kind::Own, 0, 0},
        {14, "vor1", Kind::Event, 0x10132, NAV1_IDENT_AUDIO},
        {15, "vor2", Kind::Event, 0x10133, NAV2_IDENT_AUDIO},
        {16, "adf1", Kind::Event, 0x10136, ADF_IDENT_AUDIO},
        {17, "mkr", Kind::Event, 0x103AD, MARKER_AUDIO},
        {18, "dme1", Kind::Dme, 0x10139, 0},
        {19, "dme2", Kind::Dme, 0x1013A, 0},
    },
};

const Variant ANALOG = {
    "ryxaudios",
    false,
    {"mic_sel_vhf1", "mic_sel_vhf2", "vhf1", "hf1", "int", "hf2", "vhf2", "vor1", "adf1", "adf2", "vor2", "dme1",
     "emer", "mkr", "dme2"},
    {
        {1, "mic_sel_vhf1", Kind::Event, 0x1039F, COM1_TRANSMIT},
        {2, "mic_sel_vhf2", Kind::Event, 0x103A0, COM2_TRANSMIT},
        {3, "vhf1", Kind::Own, 0, 0},
        {4, "vhf2", Kind::Own, 0, 0},
        {5, "hf1", Kind::Own, 0, 0},
        {6, "hf2", Kind::Own, 0, 0},
        {7, "int", Kind::Own, 0, 0},
        {8, "vor1", Kind::Event, 0x10132, NAV1_IDENT_AUDIO},
        {9, "adf1", Kind::Event, 0x10136, ADF_IDENT_AUDIO},
        {10, "adf2", Kind::Own, 0, 0},
        {11, "vor2", Kind::Event, 0x10133, NAV2_IDENT_AUDIO},
        {12, "mkr", Kind::Event, 0x103AD, MARKER_AUDIO},
        {13, "emer", Kind::Own, 0, 0},
        {14, "dme1", Kind::Dme, 0x10139, 0},
        {15, "dme2", Kind::Dme, 0x1013A, 0},
    },
};

const Variant* const VARIANTS[] = {&GLASS, &ANALOG};

// One variant in a host of its own: powered, lit, receive-all off, neither COM transmitting; its
// pictures drawn once from its first-draw state (the first update comes before the first draw), and
// the keys of those updates cleared.
struct Panel {
    explicit Panel(const Variant& v, std::initializer_list<std::pair<int32_t, double>> tokens = {}) : variant(v) {
        power_panel(h, {"leftlights"});
        for (auto [token, value] : tokens) h.set_token(token, value);
        h.load(panel_module(v.gauge));
        h.run_frames(2);
        h.clear_key_events();
    }
    ~Panel() {
        EXPECT_TRUE(h.guard_faults().empty()) << variant.gauge;
        for (int faults : h.module(variant.gauge).icon_index_faults) EXPECT_EQ(faults, 0) << variant.gauge;
    }
    gauge::Element& element(const std::string& place) { return h.element(variant.gauge, place); }
    double picture(const std::string& place) { return element(place).sources[0].value; }
    bool bright(const std::string& place) { return (element(place).image_flags & gauge::IMAGE_BRIGHT) != 0; }
    bool shown(const std::string& place) { return !(element(place).image_flags & gauge::IMAGE_HIDDEN); }
    void click(int rect) { h.click(variant.gauge, rect); }
    std::vector<std::pair<uint32_t, uint32_t>> keys() {
        std::vector<std::pair<uint32_t, uint32_t>> sent;
        for (const host::KeyEvent& k : h.key_events()) sent.emplace_back(k.id, k.value);
        h.clear_key_events();
        return sent;
    }
    // The receive-all toggles sent at each of the next updates.
    std::vector<int> toggles_over(int updates) {
        std::vector<int> counts;
        for (int i = 0; i < updates; ++i) {
            h.run_frames(1);
            int n = 0;
            for (auto [id, value] : keys()) n += id == RECEIVE_ALL_TOGGLE;
            counts.push_back(n);
        }
        return counts;
    }
    int clicks() { return h.sound().one_shots(CLICK_SOUND); }

    host::Host h;
    const Variant& variant;
};

TEST(RyxAudio, BindsLeftLightsAndLooksUpItsTokensOnBothPanels) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        std::vector<std::string> names;
        for (auto& call : p.h.bind_calls()) names.push_back(call.name);
        EXPECT_EQ(names, std::vector<std::string>{"leftlights"}) << v->gauge;
        EXPECT_EQ(p.h.tokens_looked_up(),
                  (std::set<int32_t>{COM_RECEIVE_ALL, COM1_TRANSMIT, COM2_TRANSMIT, ELECTRICAL_SUPPLY, NAV1_IDENT_AUDIO,
                                     NAV2_IDENT_AUDIO, ADF_IDENT_AUDIO, MARKER_AUDIO}))
            << v->gauge;
    }
}

// Face, lit-legend slider, then one two-picture icon per control in the variant's order; its own
// record names the token it shows. Every rectangle: hand cursor, left click, no repeat.
TEST(RyxAudio, ChainAndClickMapHoldEveryControlOfEachPanel) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        const host::LoadedModule& m = p.h.module(v->gauge);
        ASSERT_EQ(m.elements.size(), v->chain.size() + 2) << v->gauge;
        EXPECT_EQ(p.h.element(v->gauge, 1).kind, gauge::ElementKind::StaticImage) << v->gauge;
        EXPECT_EQ(p.h.element_number(v->gauge, "lit_legends"), 2) << v->gauge;
        EXPECT_EQ(p.element("lit_legends").kind, gauge::ElementKind::Slider) << v->gauge;
        for (size_t i = 0; i < v->chain.size(); ++i) {
            const std::string& place = v->chain[i];
            EXPECT_EQ(p.h.element_number(v->gauge, place), static_cast<int>(i) + 3) << v->gauge << " " << place;
            EXPECT_EQ(p.element(place).kind, gauge::ElementKind::Icon) << v->gauge << " " << place;
            EXPECT_EQ(p.element(place).picture_count, 2) << v->gauge << " " << place;
        }
        for (const Control& c : v->controls)
            EXPECT_EQ(p.element(c.place).sources[0].token, c.token) << v->gauge << " " << c.place;
        ASSERT_EQ(m.rects.size(), v->controls.size()) << v->gauge;
        for (const Control& c : v->controls) {
            const gauge::MouseRect& r = p.h.rect(v->gauge, c.rect);
            const gauge::Element& picture = p.element(c.place);
            EXPECT_EQ(r.cursor, gauge::CURSOR_HAND) << v->gauge << " " << c.place;
            EXPECT_EQ(r.mouse_flags, gauge::MOUSE_LEFTSINGLE) << v->gauge << " " << c.place;
            EXPECT_EQ(r.x, picture.position.x) << v->gauge << " " << c.place;
            EXPECT_EQ(r.y, picture.position.y) << v->gauge << " " << c.place;
        }
    }
}

// From the first draw (VHF-1 on, everything else off) one click on each control: the event it
// sends, its click, and its picture at the next updates, once the simulator has answered.
TEST(RyxAudio, EachControlSendsItsEventClicksAndShowsItsNewState) {
    for (const Variant* v : VARIANTS) {
        for (const Control& c : v->controls) {
            Panel p(*v);
            std::string at = std::string(v->gauge) + " " + c.place;
            double before = p.picture(c.place);
            EXPECT_EQ(before, c.rect == VHF1_RECT ? 1 : 0) << at;
            int clicks = p.clicks();
            p.click(c.rect);
            using Sent = std::vector<std::pair<uint32_t, uint32_t>>;
            Sent expected = c.kind == Kind::Own   ? Sent{}
                            : c.kind == Kind::Dme ? Sent{{c.event, 1}}
                                                  : Sent{{c.event, 0}};
            EXPECT_EQ(p.keys(), expected) << at;
            EXPECT_EQ(p.clicks() - clicks, c.kind == Kind::Dme ? 0 : 1) << at;
            p.h.run_frames(2);
            EXPECT_EQ(p.picture(c.place), 1 - before) << at;
            if (c.token != 0) EXPECT_EQ(p.h.token(c.token), 1) << at;
        }
    }
}

TEST(RyxAudio, MicSelPicksOneTransmitterAndBothPanelsShowIt) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        struct Step {
            int rect;
            double com1, com2;
        } steps[] = {{1, 1, 0}, {2, 0, 1}, {2, 0, 1}, {1, 1, 0}};
        for (const Step& s : steps) {
            p.click(s.rect);
            p.h.run_frames(2);
            std::string at = std::string(v->gauge) + " after MIC SEL " + std::to_string(s.rect);
            EXPECT_EQ(p.picture("mic_sel_vhf1"), s.com1) << at;
            EXPECT_EQ(p.picture("mic_sel_vhf2"), s.com2) << at;
            EXPECT_EQ(p.bright("mic_sel_vhf1"), s.com1 == 1) << at;
            EXPECT_EQ(p.bright("mic_sel_vhf2"), s.com2 == 1) << at;
        }
    }
}

// A button or switch on a token shows its value within its two pictures, a lit button only while
// powered (unpowered its unlit picture); a lit button is bright only at exactly 1 while powered;
// the analog switches never change their flags.
TEST(RyxAudio, TokenPicturesStayWithinTheirPicturesAndBrightenOnlyAtOne) {
    struct Case {
        double value, picture;
        bool bright;
    } cases[] = {{1, 1, true}, {0, 0, false}, {2, 1, false}, {0.5, 0, false}, {1.5, 1, false},
                 {-1, 0, false}, {NaN, 0, false}, {INF, 1, false}, {-INF, 0, false}, {1e300, 1, false}};
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        for (double supply : {28.0, 0.0}) {
            p.h.set_token(ELECTRICAL_SUPPLY, supply);
            for (const Case& c : cases) {
                for (const Control& k : v->controls) {
                    if (k.token != 0) p.h.set_token(k.token, c.value);
                }
                p.h.run_frames(1);
                for (const Control& k : v->controls) {
                    if (k.token == 0) continue;
                    std::string at = std::string(v->gauge) + " " + k.place + " at " + std::to_string(c.value) +
                                     ", supply " + std::to_string(supply);
                    bool lit_button = v->lit_buttons || k.token == COM1_TRANSMIT ||
                                      k.token == COM2_TRANSMIT;
                    EXPECT_EQ(p.picture(k.place), lit_button && supply == 0 ? 0 : c.picture) << at;
                    if (lit_button)
                        EXPECT_EQ(p.bright(k.place), c.bright && supply > 0) << at;
                    else
                        EXPECT_EQ(p.element(k.place).image_flags, gauge::IMAGE_FLAGS_AT_LOAD) << at;
                }
            }
        }
    }
}

// R, T1, T2 the simulator's receive-all and transmitter states, V1, V2 the VHF receivers; the
// simulator does not answer, so each row is one update's decision on those values.
TEST(RyxAudio, ReceiveAllIsToggledWhileItDiffersFromBothChannelsHeard) {
    struct Case {
        double receive_all, com1, com2;
        int vhf1, vhf2;
        int toggles;
        const char* why;
    } cases[] = {
        {0, 1, 0, 1, 0, 0, "COM 2 neither received nor transmitting"},
        {0, 1, 0, 1, 1, 1, "both received"},
        {0, 0, 1, 1, 0, 1, "VHF-1 received, COM 2 transmitting"},
        {0, 1, 0, 0, 1, 1, "COM 1 transmitting, VHF-2 received"},
        {0, 0, 0, 1, 0, 0, "no transmitter, VHF-2 off"},
        {0, 0, 0, 0, 1, 0, "no transmitter, VHF-1 off"},
        {1, 1, 0, 1, 0, 1, "receive-all on, VHF-2 off, COM 1 transmitting"},
        {1, 1, 0, 0, 1, 0, "COM 1 transmitting, VHF-2 received"},
        {1, 0, 1, 0, 1, 1, "COM 1 neither received nor transmitting"},
        {1, 0, 0, 1, 1, 0, "both received, no transmitter"},
        {1, 0, 1, 1, 0, 0, "VHF-1 received, COM 2 transmitting"},
        {2, 0, 0, 0, 0, 0, "receive-all neither 0 nor 1"},
        {NaN, 0, 0, 1, 1, 0, "receive-all NaN"},
        {0.5, 0, 0, 1, 1, 0, "receive-all one half"},
        {0, 0.5, 0, 0, 1, 0, "COM 1 at one half is not transmitting"},
        {1, 0.5, 0, 0, 1, 0, "COM 1 at one half is not idle either"},
    };
    for (const Variant* v : VARIANTS) {
        for (const Case& c : cases) {
            Panel p(*v);
            p.h.answer_key_events(false);
            if (c.vhf1 == 0) p.click(VHF1_RECT);
            if (c.vhf2 == 1) p.click(VHF2_RECT);
            p.h.set_token(COM_RECEIVE_ALL, c.receive_all);
            p.h.set_token(COM1_TRANSMIT, c.com1);
            p.h.set_token(COM2_TRANSMIT, c.com2);
            EXPECT_EQ(p.toggles_over(1), std::vector<int>{c.toggles}) << v->gauge << ": " << c.why;
        }
    }
}

// Receive-all off, COM 1 transmitting: VHF-2 on wants it on. Answered, once; unanswered, at every
// update.
TEST(RyxAudio, ReceiveAllIsSentOnceWhenAnsweredAndAtEveryUpdateWhenNot) {
    for (const Variant* v : VARIANTS) {
        for (bool answered : {true, false}) {
            Panel p(*v, {{COM1_TRANSMIT, 1}});
            p.h.answer_key_events(answered);
            p.click(VHF2_RECT);
            EXPECT_EQ(p.toggles_over(4), (answered ? std::vector<int>{1, 0, 0, 0} : std::vector<int>{1, 1, 1, 1}))
                << v->gauge << (answered ? " answered" : " unanswered");
            EXPECT_EQ(p.h.token(COM_RECEIVE_ALL), answered ? 1 : 0) << v->gauge;
        }
    }
}

// The first update runs before the first draw, while VHF-1 is still off: loaded with receive-all on
// and COM 2 transmitting, the panel toggles it off, and at the next update, VHF-1 now on, back on.
TEST(RyxAudio, FirstUpdateBeforeTheFirstDrawSeesVhf1Off) {
    for (const Variant* v : VARIANTS) {
        host::Host h;
        power_panel(h, {"leftlights"});
        h.set_token(COM_RECEIVE_ALL, 1);
        h.set_token(COM2_TRANSMIT, 1);
        h.load(panel_module(v->gauge));
        std::vector<int> toggles;
        for (int update = 0; update < 3; ++update) {
            h.run_frames(1);
            int n = 0;
            for (const host::KeyEvent& k : h.key_events()) n += k.id == RECEIVE_ALL_TOGGLE;
            h.clear_key_events();
            toggles.push_back(n);
        }
        EXPECT_EQ(toggles, (std::vector<int>{1, 1, 0})) << v->gauge;
        EXPECT_EQ(h.token(COM_RECEIVE_ALL), 1) << v->gauge;
    }
}

// The two DME switches share one guard and each acts once a click: on with 1, off with 0, silently.
TEST(RyxAudio, DmeSwitchesSetTheirAudioOnAndOffWithoutAClick) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        const Control& dme1 = v->controls[v->controls.size() - 2];
        const Control& dme2 = v->controls.back();
        struct Step {
            const Control& control;
            uint32_t value;
            double dme1, dme2;
        } steps[] = {{dme1, 1, 1, 0}, {dme2, 1, 1, 1}, {dme1, 0, 0, 1}, {dme1, 1, 1, 1}, {dme2, 0, 1, 0}};
        int n = 0;
        for (const Step& s : steps) {
            std::string at = std::string(v->gauge) + " step " + std::to_string(++n);
            p.click(s.control.rect);
            EXPECT_EQ(p.keys(), (std::vector<std::pair<uint32_t, uint32_t>>{{s.control.event, s.value}})) << at;
            p.h.run_frames(1);
            EXPECT_EQ(p.picture(dme1.place), s.dme1) << at;
            EXPECT_EQ(p.picture(dme2.place), s.dme2) << at;
            if (v->lit_buttons) EXPECT_EQ(p.bright(dme1.place), s.dme1 == 1) << at;
        }
        EXPECT_EQ(p.clicks(), 0) << v->gauge;
    }
}

// Lit by the supply and `leftlights` exactly 1; powered by the supply alone. Unpowered, the
// controls still act and send their events, and what they selected shows once powered again.
TEST(RyxAudio, LegendsLightWithLeftLightsAndButtonsBrightenOnlyWhilePowered) {
    struct Case {
        double supply;
        int32_t leftlights;
        bool lit, powered;
    } cases[] = {{28, 1, true, true},   {0.1, 1, true, true},  {0, 1, false, false},
                 {NaN, 1, false, false}, {28, 2, false, true}, {28, 0, false, true}, {-5, 1, false, false}};
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        p.click(1);  // COM 1 transmitting
        for (const Case& c : cases) {
            p.h.set_token(ELECTRICAL_SUPPLY, c.supply);
            p.h.cell("leftlights") = c.leftlights;
            p.h.run_frames(1);
            std::string at = std::string(v->gauge) + " supply " + std::to_string(c.supply) + ", leftlights " +
                             std::to_string(c.leftlights);
            EXPECT_EQ(p.shown("lit_legends"), c.lit) << at;
            EXPECT_TRUE(p.bright("lit_legends")) << at;
            EXPECT_EQ(p.bright("mic_sel_vhf1"), c.powered) << at;
            if (v->lit_buttons) EXPECT_EQ(p.bright("vhf1"), c.powered) << at;
        }
        p.keys();
        int clicks = p.clicks();
        p.click(2);
        p.click(VHF2_RECT);
        EXPECT_EQ(p.keys(), (std::vector<std::pair<uint32_t, uint32_t>>{{0x103A0, 0}})) << v->gauge;
        EXPECT_EQ(p.clicks() - clicks, 2) << v->gauge;
        p.h.run_frames(2);
        EXPECT_EQ(p.picture("mic_sel_vhf2"), 0) << v->gauge;
        EXPECT_FALSE(p.bright("mic_sel_vhf2")) << v->gauge;
        EXPECT_EQ(p.picture("vhf2"), v->lit_buttons ? 0 : 1) << v->gauge << ": a switch keeps its position";
        p.h.set_token(ELECTRICAL_SUPPLY, 28);
        p.h.run_frames(1);
        EXPECT_EQ(p.picture("mic_sel_vhf2"), 1) << v->gauge;
        EXPECT_TRUE(p.bright("mic_sel_vhf2")) << v->gauge;
        EXPECT_EQ(p.picture("vhf2"), 1) << v->gauge;
    }
}

// Unpowered, every lit button shows its unlit picture whatever it selects: by day a lit picture
// without the bright flag still reads as lit. The switches (the analog panel's, the glass panel's
// ALT/NORM) keep their positions.
TEST(RyxAudio, UnpoweredEveryButtonShowsItsUnlitPicture) {
    for (const Variant* v : VARIANTS) {
        Panel p(*v);
        for (const Control& k : v->controls) {
            if (k.kind != Kind::Event) p.click(k.rect);  // VHF-1 off from on, every other one on
            if (k.token != 0) p.h.set_token(k.token, 1);
        }
        p.h.set_token(ELECTRICAL_SUPPLY, 0);
        p.h.run_frames(1);
        for (const Control& k : v->controls) {
            bool lit_button = (v->lit_buttons && std::string(k.place) != "alt_norm") || k.token == COM1_TRANSMIT ||
                              k.token == COM2_TRANSMIT;
            std::string at = std::string(v->gauge) + " " + k.place;
            if (lit_button) {
                EXPECT_EQ(p.picture(k.place), 0) << at;
                EXPECT_FALSE(p.bright(k.place)) << at;
            } else {
                EXPECT_EQ(p.picture(k.place), k.rect == VHF1_RECT ? 0 : 1) << at << ": a switch shows where it stands";
            }
        }
    }
}

}  // namespace
