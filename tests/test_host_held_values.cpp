// The values a panel configuration holds for the aircraft: its [HeldValues] section, read with the
// windows, refused line by line like any other bad line, and set in the host once the panel loads.
#include <fstream>
#include <sstream>

#include "panel_config.h"
#include "support.h"

namespace {

// Parses the text as if it were read from held.cfg, the name that every error message below starts
// with.
host::PanelConfig parsed(const std::string& text) {
    std::istringstream in(text);
    return host::parse_panel_config(in, "held.cfg");
}

// The smallest window section, used to show that [HeldValues] sits beside windows without
// disturbing them.
const char* WINDOW = "[Window00]\nsize=300,200\n";

TEST(HeldValues, AreReadBesideTheWindowsWithTheirValueAndWhy) {
    host::PanelConfig panel = parsed(std::string("[HeldValues]\n// the aircraft's\nart=1, the picture shows AUTO ; a comment\n"
                                                 "asstemp = -40 ,  cold, very cold\n") +
                                     WINDOW + "gauge00=ryxbare!ryxbare, 0, 0\n");
    ASSERT_EQ(panel.windows.size(), 1u);
    EXPECT_EQ(panel.windows[0].gauges.size(), 1u) << "a window after the section reads as before";
    ASSERT_EQ(panel.held.size(), 2u);
    EXPECT_EQ(panel.held[0].name, "art");
    EXPECT_EQ(panel.held[0].value, 1);
    EXPECT_EQ(panel.held[0].why, "the picture shows AUTO");
    EXPECT_EQ(panel.held[0].line, 3);
    EXPECT_EQ(panel.held[1].name, "asstemp");
    EXPECT_EQ(panel.held[1].value, -40);
    EXPECT_EQ(panel.held[1].why, "cold, very cold") << "the reason runs to the line's end, commas and all";
}

// Each bad line stops the parse, naming its file and line; a name given twice also cites the line
// where it first appeared.
TEST(HeldValues, ABadLineGivesItsLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"no reason", "[HeldValues]\nart=1\n", "held.cfg:2: art: no reason given"},
        {"an empty reason", "[HeldValues]\nart=1,  \n", "held.cfg:2: art: no reason given"},
        {"a name outside the catalogue", "[HeldValues]\nartt=1, typed\n", "held.cfg:2: no shared cockpit variable artt"},
        {"a name the registrar gives", "[HeldValues]\nldcbus=1, powered\n", "held.cfg:2: ldcbus is given by the registrar's side"},
        {"a name twice", "[HeldValues]\nart=1, AUTO\n\nart=0, OFF\n", "held.cfg:4: art held twice (first on line 2)"},
        {"a value that is no number", "[HeldValues]\nart=AUTO, the picture\n", "held.cfg:2: art: not a 32-bit whole number: 'AUTO'"},
        {"a fraction", "[HeldValues]\nasstemp=50.5, the picture\n", "not a 32-bit whole number: '50.5'"},
        {"a value beyond 32 bits", "[HeldValues]\nasstemp=2147483648, too warm\n", "not a 32-bit whole number: '2147483648'"},
        {"no value", "[HeldValues]\nasstemp=, none\n", "not a 32-bit whole number: ''"},
        {"a line that is no key", "[HeldValues]\nart 1\n", "held.cfg:2: not a [section] nor a key=value line"},
        {"a window key in it", "[Window00]\nsize=10,10\n[HeldValues]\nsize=10,10\n", "held.cfg:4: no shared cockpit variable size"},
        {"the section twice", "[HeldValues]\nart=1, AUTO\n[Window00]\nsize=10,10\n[HeldValues]\nasstemp=5, warm\n",
         "held.cfg:5: [HeldValues] twice (first on line 1)"},
    };
    // Messages are matched as substrings, so some cases check only the tail of theirs.
    for (const Case& c : cases) {
        try {
            parsed(c.text);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const host::PanelConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // -2147483648 is taken while 2147483648 is refused: the bound is the signed 32-bit range,
    // inclusive at its low end.
    EXPECT_EQ(parsed(std::string(WINDOW) + "[HeldValues]\nasstemp=-2147483648, the lowest\n").held.at(0).value, INT32_MIN);
}

TEST(HeldValues, AreSetWhenThePanelLoadsAndOnlyThen) {
    std::string path = ::testing::TempDir() + "held_values_panel.cfg";
    {
        // The block closes the file before the panel is read.
        std::ofstream out(path);
        out << WINDOW << "gauge00=ryxbare!ryxbare, 0, 0\n[HeldValues]\nart=1, AUTO\nasstemp=50, the picture\n";
    }
    host::Host h;
    h.cell("asstemp") = 7;
    // The load overwrites the 7 set before it.
    host::load_panel(h, path, FIXTURE_DIR);
    EXPECT_EQ(h.cell("art"), 1);
    EXPECT_EQ(h.cell("asstemp"), 50);
    h.cell("asstemp") = 20;  // as a gauge or a scenario may later
    // Two frames leave 20 alone: held values are set at the load, not again at each frame.
    h.run_frames(2);
    EXPECT_EQ(h.cell("asstemp"), 20);
}

}  // namespace
