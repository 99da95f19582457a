// The host's side of the modules: their order, pressed rectangles, elements found by the name of
// their place, and which gauge writes which cell.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support.h"

namespace {

std::vector<std::string> order_of(const host::Host& h) {
    std::vector<std::string> names;
    for (auto& m : h.modules()) names.push_back(m->name);
    return names;
}

std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(HostOrder, ABadNameListIsRefusedWithNoModuleLostOrMoved) {
    struct Case {
        std::vector<std::string> names;
        const char* message;
    } cases[] = {
        {{"ryxfixture", "ryxfixture"}, "order names ryxfixture twice"},
        {{"ryxfixture", "ryxnothere"}, "no module named ryxnothere is loaded"},
        {{"ryxbare", "ryxfixture", "ryxbare"}, "order names ryxbare twice"},
    };
    {
        host::Host h;
        h.load(fixture_module("ryxfixture"));
        h.load(fixture_module("ryxbare"));
        h.run_frames(5);
        for (const Case& c : cases) {
            EXPECT_NE(error_of([&] { h.set_order(c.names); }).find(c.message), std::string::npos) << c.message;
            EXPECT_EQ(order_of(h), (std::vector<std::string>{"ryxfixture", "ryxbare"})) << c.message;
        }
    }
    // Every module was closed with its host: a new host's fixture starts afresh.
    host::Host later;
    later.load(fixture_module("ryxfixture"));
    later.run_frames(3);
    EXPECT_EQ(later.cell("tcpepr"), 2);
}

TEST(HostOrder, NamedModulesComeFirstInTheirOrder) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxbare"));
    h.set_order({"ryxbare"});
    EXPECT_EQ(order_of(h), (std::vector<std::string>{"ryxbare", "ryxfixture"}));
    h.set_order({"ryxfixture", "ryxbare"});
    EXPECT_EQ(order_of(h), (std::vector<std::string>{"ryxfixture", "ryxbare"}));
}

// Fixture rectangles: a plain toggle and a repeat key.
constexpr int TOGGLE_DIM = 1, SPRING_KEY = 2;

TEST(HostMouse, PressingARectangleThatIsDownDoesNothing) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.run_frames(1);
    h.hold("ryxfixture", SPRING_KEY);
    h.hold("ryxfixture", SPRING_KEY);
    h.run_frames(3);
    EXPECT_EQ(h.key_events().size(), 4u) << "the press and one repeat a frame";
    h.release("ryxfixture", SPRING_KEY);
    h.run_frames(1);
    EXPECT_EQ(h.key_events().size(), 4u);

    h.hold("ryxfixture", TOGGLE_DIM);
    h.hold("ryxfixture", TOGGLE_DIM);
    h.run_frames(2);
    EXPECT_EQ(h.cell("dim"), 1) << "a plain rectangle held down acts once";
    h.release("ryxfixture", TOGGLE_DIM);
    h.hold("ryxfixture", TOGGLE_DIM);
    EXPECT_EQ(h.cell("dim"), 0) << "and again once pressed anew";
}

TEST(HostElementNames, EveryPlaceOfTheFixtureChainNamesItsElement) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    struct Case {
        const char* place;
        int element;
    } cases[] = {
        {"face", 1},      {"updates", 2},         {"dim_lamp", 3}, {"sweep", 4},      {"overlay", 5},      {"altitude", 6},
        {"long_text", 7}, {"first_altitude", 8}, {"spring", 9},   {"tick_tens", 10}, {"station_bit", 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(h.element_number("ryxfixture", c.place), c.element) << c.place;
        EXPECT_EQ(&h.element("ryxfixture", c.place), &h.element("ryxfixture", c.element)) << c.place;
    }
    h.set_token(74, 42);
    h.run_frames(1);
    EXPECT_EQ(h.text("ryxfixture", "altitude"), "00042");
}

TEST(HostElementNames, ANameThatIsNoElementIsRefusedClearly) {
    host::Host h;
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxmisspelt"));  // built without artwork, so without places
    struct Case {
        const char* gauge;
        const char* place;
        const char* message;
    } cases[] = {
        {"ryxfixture", "nosuch", "ryxfixture has no element named nosuch"},
        {"ryxfixture", "toggle_box", "place toggle_box is not an element of the chain"},
        {"ryxmisspelt", "face", "ryxmisspelt has no element named face (it has no places file)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(error_of([&] { h.element_number(c.gauge, c.place); }), c.message) << c.place;
}

TEST(HostElementNames, APlaceMustNameExactlyOneElement) {
    gauge::Element image = gauge::static_image(7, 10, 20);
    gauge::Element same_image = gauge::static_image(7, 10, 20);
    gauge::Element text = gauge::string_element(10, 20, 30, 12, gauge::ARIAL(400), 0, nullptr);
    gauge::Element other_text = gauge::string_element(10, 20, 30, 14, gauge::ARIAL(400), 0, nullptr);
    std::vector<gauge::Element*> chain = {&image, &same_image, &text, &other_text};
    std::vector<host::NamedPlace> places = {{"picture", {7, 10, 20, 48, 8}}, {"readout", {-1, 10, 20, 30, 12}}};
    EXPECT_EQ(error_of([&] { host::element_at_place("g", places, chain, "picture"); }), "place picture names 2 elements");
    EXPECT_EQ(host::element_at_place("g", places, chain, "readout"), 2u) << "a text box by its size too";
}

TEST(HostWriteTracking, EachCellChangedByACallIntoAModuleIsThatModulesWrite) {
    {
        host::Host untracked;
        untracked.load(fixture_module("ryxfixture"));
        untracked.run_frames(3);
        EXPECT_TRUE(untracked.module("ryxfixture").cells_written.empty()) << "off unless asked for";
    }
    host::Host h;
    h.track_writes(true);
    h.load(fixture_module("ryxfixture"));
    h.load(fixture_module("ryxbare"));
    h.run_frames(3);
    EXPECT_EQ(h.module("ryxfixture").cells_written, std::set<std::string>{"tcpepr"});
    h.click("ryxfixture", TOGGLE_DIM);
    h.preset("lbus", 1);  // the host's own presets are nobody's writes
    h.run_frames(1);
    EXPECT_EQ(h.module("ryxfixture").cells_written, (std::set<std::string>{"dim", "tcpepr"}));
    EXPECT_TRUE(h.module("ryxbare").cells_written.empty());
}

}  // namespace
