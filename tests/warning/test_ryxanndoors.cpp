// The two DOORS panels: the door lamps and their latches along the doors' way, the stairway and
// forward door clicks on the ground, stale reads between updates, PRINTER MESSAGE, CABIN OXYGEN ON,
// power, lamp test, dim pictures and the title glow, each panel by its own chain and bindings.
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

using namespace simvar;

constexpr uint32_t AFT_STAIRWAY_TOGGLE = 0x10356, FORWARD_DOOR_TOGGLE = 0x10355;
enum Rect { AFT_STAIRWAY_BOX = 1, FORWARD_DOOR_BOX };
// A value no latch writes: `caution` keeps it through an update in which no latch moves.
constexpr int32_t UNWRITTEN = 7;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Variant {
    const char* gauge;
    std::vector<std::string> bindings;
    std::vector<std::string> chain;  // element places in draw order
};

const Variant VARIANTS[] = {
    {"ryxanndoorsc",
     {"test", "dim", "rhydpress", "caution", "ohlights", "printer"},
     {"face", "title_glow", "fwd_cabin_door", "test_only_right", "test_only_left", "aft_stairway_door",
      "test_only_tail_cone", "fwd_cargo_placard", "aft_cargo_placard", "printer_message"}},
    {"ryxanndoorss",
     {"test", "dim", "cabinalt", "caution", "rhydpress", "ohlights", "printer"},
     {"face", "title_glow", "fwd_cabin_door", "test_only_right", "test_only_left", "aft_stairway_door", "tail_cone",
      "cabin_oxygen_on", "fwd_cargo_placard", "aft_cargo_placard", "printer_message"}},
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.gauge; }

bool is_lamp(const std::string& place) {
    return place != "face" && place != "title_glow" && place.find("placard") == std::string::npos;
}

// Powered, lit, on the ground with both doors closed, past the first draw.
class RyxAnnDoorsPanel : public GaugeTest, public ::testing::WithParamInterface<Variant> {
protected:
    RyxAnnDoorsPanel() : GaugeTest(GetParam().gauge) {}
    void prepare(host::Host& h) override {
        power_panel(h, {"ohlights"});
        h.set_token(ON_GROUND, 1);
        h.set_token(FORWARD_CABIN_DOOR_OPEN, forward_at_load_);
        h.set_token(AFT_STAIRWAY_OPEN, stairway_at_load_);
    }
    double forward_at_load_ = 0, stairway_at_load_ = 0;
    void SetUp() override {
        GaugeTest::SetUp();
        run(2);
    }
    void doors(double forward, double stairway) {
        host().set_token(FORWARD_CABIN_DOOR_OPEN, forward);
        host().set_token(AFT_STAIRWAY_OPEN, stairway);
    }
    // One update with `caution` at UNWRITTEN before it: what the latches wrote, if anything.
    int32_t update_caution() {
        cell("caution") = UNWRITTEN;
        run(1);
        return cell("caution");
    }
    int sent(uint32_t id) {
        int count = 0;
        for (auto& k : host().key_events()) count += (k.id == id && k.value == 0);
        return count;
    }
    std::vector<std::string> lamps() {
        std::vector<std::string> found;
        for (auto& place : GetParam().chain)
            if (is_lamp(place)) found.push_back(place);
        return found;
    }
};

INSTANTIATE_TEST_SUITE_P(RyxAnnDoors, RyxAnnDoorsPanel, ::testing::ValuesIn(VARIANTS),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.gauge); });

TEST_P(RyxAnnDoorsPanel, BindsInOrderLooksUpItsTokensAndClicksOnTheTwoDoorLamps) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, GetParam().bindings);
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{EMPTY, ELECTRICAL_SUPPLY, ENG1_ANTI_ICE, ENG2_ANTI_ICE, ELEVATOR_POWER,
                                 INDICATED_AIRSPEED, FORWARD_CABIN_DOOR_OPEN, AFT_STAIRWAY_OPEN, ON_GROUND}));
    const auto& chain = GetParam().chain;
    ASSERT_EQ(host().module(gauge_).elements.size(), chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(number(chain[i].c_str()), static_cast<int>(i + 1)) << chain[i];
        auto kind = element(chain[i].c_str()).kind;
        auto expected = is_lamp(chain[i])           ? gauge::ElementKind::Icon
                        : chain[i] == "title_glow" ? gauge::ElementKind::Slider
                                                    : gauge::ElementKind::StaticImage;
        EXPECT_EQ(kind, expected) << chain[i];
    }
    expect_click_map({{AFT_STAIRWAY_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {FORWARD_DOOR_BOX, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE}});
    for (auto [rect, lamp] : {std::make_pair(AFT_STAIRWAY_BOX, "aft_stairway_door"),
                              std::make_pair(FORWARD_DOOR_BOX, "fwd_cabin_door")}) {
        const gauge::MouseRect& r = host().rect(gauge_, rect);
        EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(element(lamp).position.x, element(lamp).position.y)) << lamp;
    }
}

// One way through both doors, each row one update after the last: the forward door's lamp and
// latch wait for exactly 1.0 and its latch holds until exactly 0.0; the stairway's lamp and latch
// follow any opening; the later latch in the order decides `caution` when both move.
TEST_P(RyxAnnDoorsPanel, DoorLampsAndLatchesFollowTheDoorsWay) {
    struct Row {
        const char* what;
        double forward, stairway;
        bool forward_lit, stairway_lit;
        int32_t caution;
    } rows[] = {
        {"both closed", 0, 0, false, false, UNWRITTEN},
        {"forward door on its way", 0.5, 0, false, false, UNWRITTEN},
        {"forward door just short of open", 0.999, 0, false, false, UNWRITTEN},
        {"forward door fully open", 1, 0, true, false, 1},
        {"forward door held open raises caution once", 1, 0, true, false, UNWRITTEN},
        {"forward door closing: lamp dark, latch kept", 0.95, 0, false, false, UNWRITTEN},
        {"stairway moving", 0.5, 0.05, false, true, 1},
        {"stairway at 0.5", 0.5, 0.5, false, true, UNWRITTEN},
        {"stairway NaN: lamp dark, latch kept", 0.5, NaN, false, false, UNWRITTEN},
        {"forward door NaN: latch kept", NaN, 1, false, true, UNWRITTEN},
        {"forward door closed", 0, 1, false, true, 0},
        {"forward door opens as the stairway closes: the stairway's latch writes last", 1, 0, true, false, 0},
        {"forward door closes as the stairway opens: the stairway's latch writes last", 0, 0.5, false, true, 1},
    };
    for (const Row& r : rows) {
        doors(r.forward, r.stairway);
        EXPECT_EQ(update_caution(), r.caution) << r.what;
        EXPECT_EQ(shown("fwd_cabin_door"), r.forward_lit) << r.what;
        EXPECT_EQ(shown("aft_stairway_door"), r.stairway_lit) << r.what;
    }
}

TEST_P(RyxAnnDoorsPanel, DoorOpenAtTheFirstUpdateRaisesCautionOnce) {
    forward_at_load_ = 1;
    stairway_at_load_ = 0.5;
    reload();
    EXPECT_EQ(cell("caution"), 1);
    EXPECT_TRUE(shown("fwd_cabin_door"));
    EXPECT_EQ(update_caution(), UNWRITTEN);
}

// The stairway click on the last update's records and the cell `rhydpress` as it is: closing
// needs more than 5 and a fully open stairway, opening a closed one; in flight nothing. The
// simulator takes the events without moving the doors, so that each row starts where it says.
TEST_P(RyxAnnDoorsPanel, StairwayClickClosesOnPressureOpensWhenClosedAndOnlyOnTheGround) {
    struct Row {
        const char* what;
        double ground, stairway;
        int32_t rhydpress;
        int events;
    } rows[] = {
        {"open, pressure 6", 1, 1, 6, 1},
        {"open, pressure 5", 1, 1, 5, 0},
        {"open, pressure 31", 1, 1, 31, 1},
        {"open, pressure negative", 1, 1, -1, 0},
        {"closed, no pressure", 1, 0, 0, 1},
        {"closed, pressure 30", 1, 0, 30, 1},
        {"half open", 1, 0.5, 9, 0},
        {"open in flight", 0, 1, 9, 0},
        {"closed in flight", 0, 0, 0, 0},
        {"closed, on-ground token 0.5", 0.5, 0, 0, 0},
        {"closed, on-ground token NaN", NaN, 0, 0, 0},
    };
    host().answer_key_events(false);
    for (const Row& r : rows) {
        host().set_token(ON_GROUND, r.ground);
        host().set_token(AFT_STAIRWAY_OPEN, r.stairway);
        run(1);
        cell("rhydpress") = r.rhydpress;
        host().clear_key_events();
        click(AFT_STAIRWAY_BOX);
        EXPECT_EQ(sent(AFT_STAIRWAY_TOGGLE), r.events) << r.what;
        EXPECT_EQ(host().key_events().size(), static_cast<size_t>(r.events)) << r.what;
    }
    EXPECT_TRUE(host().sound().requests.empty());
}

TEST_P(RyxAnnDoorsPanel, ForwardDoorClickTogglesAtAnyPositionOnTheGroundOnly) {
    struct Row {
        const char* what;
        double ground, forward;
        int events;
    } rows[] = {
        {"closed", 1, 0, 1},        {"half open", 1, 0.5, 1},   {"open", 1, 1, 1},
        {"in flight", 0, 0, 0},     {"in flight, open", 0, 1, 0}, {"on-ground token 0.5", 0.5, 0, 0},
    };
    host().answer_key_events(false);
    for (const Row& r : rows) {
        host().set_token(ON_GROUND, r.ground);
        host().set_token(FORWARD_CABIN_DOOR_OPEN, r.forward);
        run(1);
        host().clear_key_events();
        click(FORWARD_DOOR_BOX);
        EXPECT_EQ(sent(FORWARD_DOOR_TOGGLE), r.events) << r.what;
        EXPECT_EQ(host().key_events().size(), static_cast<size_t>(r.events)) << r.what;
    }
    EXPECT_TRUE(host().sound().requests.empty());
}

// The clicks read the records of the last update: a click waits for the update to see the door
// move, and two clicks between two updates send two toggles, which the simulator cancels.
TEST_P(RyxAnnDoorsPanel, ClicksBetweenUpdatesReadTheLastUpdatesRecords) {
    click(FORWARD_DOOR_BOX);
    click(FORWARD_DOOR_BOX);
    click(AFT_STAIRWAY_BOX);
    click(AFT_STAIRWAY_BOX);
    EXPECT_EQ(sent(FORWARD_DOOR_TOGGLE), 2);
    EXPECT_EQ(sent(AFT_STAIRWAY_TOGGLE), 2);
    run(3);
    EXPECT_EQ(host().token(FORWARD_CABIN_DOOR_OPEN), 0.0);
    EXPECT_EQ(host().token(AFT_STAIRWAY_OPEN), 0.0);
    // A stairway that moved since the update still reads as closed, and one click sends again.
    host().set_token(AFT_STAIRWAY_OPEN, 0.5);
    host().clear_key_events();
    click(AFT_STAIRWAY_BOX);
    EXPECT_EQ(sent(AFT_STAIRWAY_TOGGLE), 1);
}

// With the stand-in simulator answering: a click opens the door over twenty frames, the lamps
// follow, and a click on the open doors closes them again.
TEST_P(RyxAnnDoorsPanel, ClickedDoorsOpenAndCloseThroughTheSimulator) {
    cell("rhydpress") = 30;
    click(FORWARD_DOOR_BOX);
    click(AFT_STAIRWAY_BOX);
    run(1);
    EXPECT_TRUE(shown("aft_stairway_door"));
    EXPECT_FALSE(shown("fwd_cabin_door"));
    EXPECT_EQ(cell("caution"), 1);
    run(19);
    EXPECT_EQ(host().token(FORWARD_CABIN_DOOR_OPEN), 1.0);
    EXPECT_EQ(host().token(AFT_STAIRWAY_OPEN), 1.0);
    EXPECT_TRUE(shown("fwd_cabin_door"));
    click(FORWARD_DOOR_BOX);
    click(AFT_STAIRWAY_BOX);
    EXPECT_EQ(update_caution(), UNWRITTEN) << "both latches stay set while the doors close";
    EXPECT_FALSE(shown("fwd_cabin_door"));
    run(19);
    EXPECT_EQ(host().token(AFT_STAIRWAY_OPEN), 0.0);
    EXPECT_EQ(cell("caution"), 0);
    EXPECT_FALSE(shown("aft_stairway_door"));
}

TEST_P(RyxAnnDoorsPanel, PrinterMessageLightsOnPrinterOneWithoutCaution) {
    for (int32_t printer : {1, 0, 2, -1, INT_MIN}) {
        cell("printer") = printer;
        EXPECT_EQ(update_caution(), UNWRITTEN) << "printer " << printer;
        EXPECT_EQ(shown("printer_message"), printer == 1) << "printer " << printer;
    }
}

// Without power every lamp and the glow stay dark, also under the lamp test, while the latches
// and the clicks go on.
TEST_P(RyxAnnDoorsPanel, UnpoweredPanelIsDarkButLatchesAndClicksWork) {
    for (double supply : {0.0, -28.0, NaN}) {
        reload();
        host().set_token(ELECTRICAL_SUPPLY, supply);
        cell("test") = 1;
        cell("printer") = 1;
        doors(1, 1);
        EXPECT_EQ(update_caution(), 1) << "supply " << supply;
        for (auto& lamp : lamps()) EXPECT_FALSE(shown(lamp.c_str())) << lamp << ", supply " << supply;
        EXPECT_FALSE(shown("title_glow")) << "supply " << supply;
        cell("rhydpress") = 6;
        click(AFT_STAIRWAY_BOX);
        click(FORWARD_DOOR_BOX);
        EXPECT_EQ(sent(AFT_STAIRWAY_TOGGLE), 1) << "supply " << supply;
        EXPECT_EQ(sent(FORWARD_DOOR_TOGGLE), 1) << "supply " << supply;
    }
}

TEST_P(RyxAnnDoorsPanel, LampTestLightsEveryLampOnlyAtOne) {
    for (int32_t test : {1, 0, 2, -1}) {
        cell("test") = test;
        EXPECT_EQ(update_caution(), UNWRITTEN) << "test " << test;
        for (auto& lamp : lamps()) EXPECT_EQ(shown(lamp.c_str()), test == 1) << lamp << ", test " << test;
        EXPECT_TRUE(shown("fwd_cargo_placard"));
        EXPECT_TRUE(shown("aft_cargo_placard"));
    }
}

// Every lamp shows its dim picture for any `dim` but 0, so the index stays within the two.
TEST_P(RyxAnnDoorsPanel, LampsShowTheDimPictureForAnyDimButZero) {
    cell("test") = 1;
    for (int32_t dim : {0, 1, 2, -1, INT_MAX}) {
        cell("dim") = dim;
        run(1);
        for (auto& lamp : lamps()) {
            EXPECT_EQ(value(lamp.c_str()), dim == 0 ? 0.0 : 1.0) << lamp << ", dim " << dim;
            EXPECT_TRUE(bright(lamp.c_str())) << lamp;
        }
    }
}

TEST_P(RyxAnnDoorsPanel, TitleGlowLitByTheOverheadLightsWithPower) {
    struct Row {
        int32_t ohlights;
        double supply;
        bool lit;
    } rows[] = {{1, 28, true}, {0, 28, false}, {2, 28, false}, {-1, 28, false}, {1, 0, false}, {1, NaN, false}};
    for (const Row& r : rows) {
        cell("ohlights") = r.ohlights;
        host().set_token(ELECTRICAL_SUPPLY, r.supply);
        run(1);
        EXPECT_EQ(shown("title_glow"), r.lit) << "ohlights " << r.ohlights << ", supply " << r.supply;
        EXPECT_TRUE(bright("title_glow"));
    }
}

// The analog panel's CABIN OXYGEN ON, above 14000 ft of cabin altitude, raising no caution.
class RyxAnnDoorsS : public GaugeTest {
protected:
    RyxAnnDoorsS() : GaugeTest("ryxanndoorss") {}
    void prepare(host::Host& h) override { power_panel(h, {}); }
};

TEST_F(RyxAnnDoorsS, CabinOxygenOnAbove14000WithoutCaution) {
    run(2);
    for (int32_t altitude : {14000, 14001, 0, 40000, -20000, INT_MAX, INT_MIN}) {
        cell("cabinalt") = altitude;
        cell("caution") = UNWRITTEN;
        run(1);
        EXPECT_EQ(shown("cabin_oxygen_on"), altitude > 14000) << "cabinalt " << altitude;
        EXPECT_EQ(cell("caution"), UNWRITTEN) << "cabinalt " << altitude;
    }
}

// The INOPERATIVE placards are plates, not lenses: a field of the panel's grey, far darker than a
// lit lamp's glass (the lamp test lights the lamps around them), with the legend white on it; by
// night they darken with the face.
TEST_P(RyxAnnDoorsPanel, InoperativePlacardsAreDarkPlatesWithWhiteLegendsNotLitLenses) {
    cell("test") = 1;
    run(1);
    auto brightest = [](const host::Bitmap& b, const gauge::Element& e, int inset) {
        uint32_t most = 0;
        const gauge::Place p = {0, e.position.x + inset, e.position.y + inset, 74 - 2 * inset, 24 - 2 * inset};
        for (int y = p.y; y < p.y + p.height; ++y)
            for (int x = p.x; x < p.x + p.width; ++x)
                for (int shift : {0, 8, 16}) most = std::max(most, (b.at(x, y) >> shift) & 0xFF);
        return most;
    };
    const host::Bitmap day = host::render_gauge(host().module(gauge_), false);
    const host::Bitmap night = host::render_gauge(host().module(gauge_), true);
    const gauge::Element& lamp = element("fwd_cabin_door");
    for (const char* placard : {"fwd_cargo_placard", "aft_cargo_placard"}) {
        const gauge::Element& e = element(placard);
        const uint32_t field = day.at(e.position.x + 4, e.position.y + 4);
        const uint32_t field_brightest = std::max({field & 0xFF, (field >> 8) & 0xFF, (field >> 16) & 0xFF});
        EXPECT_LE(field_brightest, 80u) << placard << ": its field";
        EXPECT_GE(brightest(day, lamp, 4), 200u) << "the lit FWD CABIN DOOR lamp beside it";
        EXPECT_GE(brightest(day, e, 4), 220u) << placard << ": its white legend";
        EXPECT_LE(brightest(night, e, 4), 80u) << placard << ": unlit by night";
    }
}

}  // namespace
