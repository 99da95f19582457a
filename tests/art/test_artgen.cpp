// The artwork generator's checks of the texts it draws, fed small descriptions of the fixture
// gauge's places: a text too small to read, texts whose ink overlaps, figures of a turning card
// that turn with it as one block, a legend that stands out too little from the face under it; each
// fails the generator unless the list lets it through.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "art/ink.h"
#include "bitmap.h"
#include "support.h"

namespace {

// Runs the fixture gauge's artwork generator as a child process on small art descriptions and an
// exceptions list, then judges its exit status, its printed output and the bitmaps and mark files
// it wrote. `draw` writes both inputs to temporary files under a name unique to the process and
// the call. It collects the generator's output through `popen` and returns it with the output
// directory in a `Drawn`. The tests cover each check failing on its defect and passing on mended
// art, the list letting through only what it names, radial figures drawn top outward, and the mark
// files beside each bitmap.
struct Drawn {
    // -1 when `popen` fails, else what `pclose` returns, a wait status, so the tests compare it
    // with 0 only.
    int status;
    // Everything the generator wrote to standard output and standard error, since the command
    // redirects `2>&1`.
    std::string said;
    std::string pictures;  // the directory the bitmaps went to
};

// The fixture gauge's own generator, built beside its module.
std::string generator() {
    // The generator lies beside the modules directory: everything after its last slash is cut and
    // the tests path appended, so "/b/modules" gives "/b/tests/artgen_ryxfixture".
    std::string modules = FIXTURE_DIR;
    return modules.substr(0, modules.rfind('/')) + "/tests/artgen_ryxfixture";
}

// The temporary `ofstream` is destroyed at the end of its statement, which flushes and closes the
// file before the generator reads it.
std::string write(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// Draws `art` with the fixture's places, letting through what `exceptions` lists.
Drawn draw(const std::string& art, const std::string& exceptions = "") {
    // ctest runs each test in a process of its own, side by side: the process id keeps their files apart.
    static int runs = 0;
    // `runs` keeps calls within one process apart and the process id keeps processes apart, e.g.
    // "artgen-4242-3".
    std::string name = "artgen-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
    std::string out = ::testing::TempDir() + name;
    mkdir(out.c_str(), 0755);
    // Disabling leak detection keeps a sanitizer leak report in the child from changing its exit
    // status or adding to its output. The arguments are the list, the gauge name, the art file and
    // the output directory.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 " + generator() + " --exceptions " +
                          write(name + ".list", exceptions) + " ryxfixture " + write(name + ".art", art) + " " + out +
                          " 2>&1";
    // `status` stays -1 when the process cannot be started.
    Drawn run{-1, "", out};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) run.said += buffer;
    // `pclose` waits for the generator to exit, so the files under `out` are complete once it
    // returns.
    run.status = pclose(p);
    return run;
}

// A case whose `fault` is nullptr must exit with 0. Any other case must exit nonzero and print
// `fault` somewhere in its output, so a prefix of the message is enough.
TEST(ArtworkChecks, EachFailsOnTheDefectItNamesAndPassesTheMendedPicture) {
    struct Case {
        const char* what;
        const char* art;
        const char* fault;  // what the generator says, or nullptr when it passes
    } cases[] = {
        {"legends and figures of a readable size, clear of each other",
         "FACE panel\n  text 60 20 8 white \"OIL PRESS\" center\n  ticks 60 80 36 40 -90 90 3 white\n"
         "  labels 60 80 30 -90 90 8 white \"0\" \"40\" \"80\"\n",
         nullptr},
        {"a dial figure beside its tick",
         "FACE panel\n  ticks 60 80 36 40 -90 90 3 white\n  labels 60 80 30 -73 -73 8 white \"0\"\n",
         "FACE: \"0\" stands 17 degrees from the nearest tick of its dial (check tick)"},
        {"a dial figure on the ticks of its overlay's dial, a place of the same origin",
         "FACE panel\n  ticks 60 80 36 40 -90 90 3 white\nOVERLAY blank\n  labels 60 80 30 -90 -90 8 white \"0\"\n",
         nullptr},
        {"a dial figure of another dial's ticks", "FACE panel\n  ticks 60 80 36 40 -90 90 3 white\n"
                                                  "  labels 60 40 30 -90 -90 8 white \"0\"\n",
         "FACE: \"0\" stands on no tick: its dial has none (check tick)"},
        {"a legend too small to read", "FACE panel\n  text 60 20 7 white \"OIL PRESS\" center\n",
         "FACE: \"OIL PRESS\" is 7.0 px, smaller than a pilot reads (8 px) (check small)"},
        {"a dial figure too small to read", "FACE panel\n  labels 60 80 30 -90 90 6 white \"0\" \"40\" \"80\"\n",
         "FACE: \"0\" is 6.0 px, smaller than a pilot reads (8 px) (check small)"},
        {"a lamp legend made smaller to fit its lamp", "DIM_LAMP lamp amber \"AC CROSSTIE LOCKOUT\"\n",
         "DIM_LAMP: \"AC CROSSTIE LOCKOUT\" is "},
        {"a legend on another", "FACE panel\n  text 60 20 8 white \"PNEU\" center\n  text 64 23 8 white \"PRESS\" center\n",
         "FACE: \"PRESS\" overlaps \"PNEU\" (check overlap)"},
        {"a legend on a dial figure",
         "FACE panel\n  labels 60 80 30 -90 90 8 white \"0\" \"40\" \"80\"\n  text 60 52 8 white \"PSI\" center\n",
         "FACE: \"PSI\" overlaps \"40\" (check overlap)"},
        {"a lamp's two rows on each other", "DIM_LAMP lamp amber \"A\"\n  text 15 8 8 white \"B\" center\n",
         "DIM_LAMP: \"B\" overlaps \"A\" (check overlap)"},
        {"one place, another text on each picture", "SPRING icon 2\n  @0 text 10 10 8 white \"UP\" center\n"
                                                    "  @1 text 10 10 8 white \"DN\" center\n",
         nullptr},
        {"figures upright on a card that turns", "SWEEP blank\n  labels 3 3 20 90 90 8 white \"E\"\n",
         "SWEEP: the figures turn with their card as one block: draw them radial (check upright)"},
        {"radial figures on a card that turns",
         "SWEEP blank\n  ticks 3 3 24 27 90 90 1 white\n  labels 3 3 20 90 90 8 white radial \"E\"\n", nullptr},
        {"a dark grey legend on a dark face", "FACE panel dark\n  text 60 20 8 \"#505050\" \"AFT PUMPS\" center\n",
         "FACE: \"AFT PUMPS\" stands 2.2:1 against the face under it, under 3:1 (check contrast)"},
        {"the same legend white", "FACE panel dark\n  text 60 20 8 white \"AFT PUMPS\" center\n", nullptr},
        {"a white legend on a light button of a dark face",
         "FACE panel dark\n  box 30 10 60 20 light\n  text 60 20 8 white \"RESET\" center\n",
         "FACE: \"RESET\" stands 1.6:1 against the face under it, under 3:1 (check contrast)"},
        {"a dark legend on that button", "FACE panel dark\n  box 30 10 60 20 light\n  text 60 20 8 dark \"RESET\" center\n",
         nullptr},
        {"lamps, bright and dim: dark on a light lens, white on a red one",
         "DIM_LAMP lamp red \"FIRE\"\nSPRING icon 2\n  @0 lamp 0 0 20 20 amber \"L\"\n  @1 lamp 0 0 20 20 amber \"L\" dim\n",
         nullptr},
        {"a legend of a transparent overlay, whose face lies under the picture",
         "OVERLAY blank\n  text 60 20 8 \"#505050\" \"AFT PUMPS\" center\n", nullptr},
    };
    // Every case runs with an empty exceptions list, so nothing is let through.
    for (const Case& c : cases) {
        Drawn run = draw(c.art);
        if (!c.fault) {
            EXPECT_EQ(run.status, 0) << c.what << ": " << run.said;
            continue;
        }
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_NE(run.said.find(c.fault), std::string::npos) << c.what << ": " << run.said;
    }
}

// A list line names the gauge, the place, the check and the text, then a reason; a line starting
// with `#` is skipped.
TEST(ArtworkChecks, TheListLetsThroughOnlyWhatItNamesWithItsReason) {
    const std::string art = "FACE panel\n  text 60 20 7 white \"MB\" center\n  text 60 40 7 white \"IN HG\" center\n";
    const std::string both = "ryxfixture FACE small \"MB\" the face leaves no room\n"
                             "ryxfixture FACE small \"IN HG\" the face leaves no room\n";
    // The streamed message is evaluated only when the expectation fails, so the second `draw` runs
    // only to show what went wrong.
    EXPECT_EQ(draw(art, both).status, 0) << draw(art, both).said;
    Drawn one = draw(art, "# one of the two\nryxfixture FACE small \"MB\" the face leaves no room\n");
    EXPECT_NE(one.status, 0);
    EXPECT_NE(one.said.find("\"IN HG\" is 7.0 px"), std::string::npos) << one.said;
    EXPECT_EQ(one.said.find("\"MB\" is"), std::string::npos) << one.said;
    // Lines naming another gauge do not apply here, so both small texts still fail.
    EXPECT_NE(draw(art, "ryxbare FACE small \"MB\" another gauge's\nryxbare FACE small \"IN HG\" another gauge's\n").status,
              0)
        << "a line names its gauge";
    const std::string grey = "FACE panel dark\n  text 60 20 8 \"#505050\" \"AFT PUMPS\" center\n";
    EXPECT_EQ(draw(grey, "ryxfixture FACE contrast \"AFT PUMPS\" pending redraw\n").status, 0)
        << draw(grey, "ryxfixture FACE contrast \"AFT PUMPS\" pending redraw\n").said;
    // Ticks stand at -90, 0 and 90 degrees; figures at -73 and 73 are each 17 degrees from the
    // nearest one.
    const std::string off_tick = "FACE panel\n  ticks 60 80 36 40 -90 90 3 white\n  labels 60 80 30 -73 73 8 white \"0\" \"80\"\n";
    EXPECT_EQ(draw(off_tick, "ryxfixture * tick * being mended\n").status, 0)
        << "a line of `*` lets through every item and text of its check: "
        << draw(off_tick, "ryxfixture * tick * being mended\n").said;
    // A `*` line of the tick check does not cover the small check, which these 8 px figures pass,
    // so the off-tick figures must still fail.
    EXPECT_NE(draw(off_tick, "ryxfixture * small * being mended\n").status, 0) << "only of its check";
    Drawn bare = draw(art, "ryxfixture FACE small \"MB\"\n");
    EXPECT_NE(bare.status, 0);
    // The generator rejects a line that has no reason and shows the expected form, which contains
    // "<reason>".
    EXPECT_NE(bare.said.find("<reason>"), std::string::npos) << "a line without its reason: " << bare.said;
}

// On a compass card the figure at the bottom stands on its head, so that it reads upright when
// the card has turned it under the lubber line.
TEST(ArtworkChecks, RadialFiguresStandTopOutward) {
    // One tick and one 16 px "T" at 180 degrees, radius 40 from (60, 65), put the figure near (60,
    // 105).
    Drawn run = draw("FACE panel black\n  ticks 60 65 61 63 180 180 1 white\n  labels 60 65 40 180 180 16 white radial \"T\"\n");
    ASSERT_EQ(run.status, 0) << run.said;
    host::Bitmap face;
    ASSERT_TRUE(host::read_bmp(run.pictures + "/1.bmp", face));
    // The "T" at the bottom of the card, about (60, 105): its bar lies below its stem.
    int top = -1, bottom = -1, widest = -1, widest_row = -1;
    // The window spans 40 to 80 across and 85 to 125 down around the figure. `>> 8 & 0xFF` takes
    // the second byte of each pixel, and more than 128 there counts as ink.
    for (int y = 85; y < 125; ++y) {
        int lit = 0;
        for (int x = 40; x < 80; ++x) lit += ((face.at(x, y) >> 8) & 0xFF) > 128;
        if (!lit) continue;
        if (top < 0) top = y;
        bottom = y;
        if (lit > widest) widest = lit, widest_row = y;
    }
    ASSERT_GE(top, 0) << "the figure is drawn";
    // The widest row is the bar of the "T"; lying below the middle row of the ink, it shows the
    // figure is upside down.
    EXPECT_GT(widest_row, (top + bottom) / 2) << "the bar of the \"T\" is outward, below its stem";
}

// Beside each bitmap, its marks: every text and graduation, numbered, each pixel of its ink carrying
// its number, for the checks that judge the gauge as the host draws it.
TEST(ArtworkChecks, KeepsTheMarksOfEachPictureWithWhatEachIs) {
    // The generator writes this FACE as picture 1 and the drum as picture 8.
    Drawn run = draw("FACE panel\n  circle 60 80 40 light\n  ticks 60 80 36 40 -90 90 3 white\n"
                     "  labels 60 80 30 -90 90 8 white \"0\" \"40\" \"80\"\n  text 60 20 8 white \"PSI\" center\n"
                     "  line 10 10 30 10 white 2 mark\n  line 10 20 30 20 white 2\n  lamp 90 2 28 24 amber \"A|B\"\n"
                     "TICK_TENS drum\n");
    ASSERT_EQ(run.status, 0) << run.said;
    art::Marks marks;
    ASSERT_TRUE(art::read_marks(run.pictures, 1, marks));
    std::string kinds;
    for (const art::Mark& m : marks.list) kinds += m.kind + " ";
    EXPECT_EQ(kinds, "graduation graduation figure figure figure legend graduation lamp ")
        << "the ring of the ticks' dial, the ticks, three figures, the legend, the line drawn as a mark (not the "
           "other line) and the lamp's legend";
    EXPECT_EQ(marks.list.back().what, "A B") << "a lamp's legend is one mark, its rows read in order";
    // A pixel of the mark map holds the 1-based position of its mark in `marks.list`, and 0 where
    // there is no mark: the marked line is 7th, the first tick 2nd and the lamp 8th.
    EXPECT_EQ(marks.map.at(20, 10), 7u) << "the marked line's ink";
    EXPECT_EQ(marks.map.at(20, 20), 0u) << "a line that is no mark";
    // At three o'clock the tick runs from radius 36 to 40, so x = 60 + 38 falls within its ink.
    EXPECT_EQ(marks.map.at(60 + 38, 80), 2u) << "a tick at three o'clock";
    int upper = 0, lower = 0, lamp_ink = 0;
    host::Bitmap legends;
    ASSERT_TRUE(art::read_legend_ink(run.pictures, 1, legends));
    // The lamp spans 90 to 118 across and 2 to 26 down; row 14 splits it into its two legend rows.
    for (int y = 2; y < 26; ++y)
        for (int x = 90; x < 118; ++x) {
            (y < 14 ? upper : lower) += marks.map.at(x, y) == 8;
            lamp_ink += legends.at(x, y) == 0xFFFFFF;
        }
    EXPECT_GT(upper, 0) << "the lamp's first row carries its mark";
    EXPECT_GT(lower, 0) << "and so does its second";
    // White pixels of the legend bitmap must match, in count, the pixels carrying the lamp's mark.
    EXPECT_EQ(lamp_ink, upper + lower) << "a lamp's legend is legend ink";
    // The pixel at (20, 10) is the marked line's ink, a mark but a graduation, so it is not legend
    // ink.
    EXPECT_EQ(legends.at(20, 10), 0u) << "a graduation is none";
    art::Marks drum;
    ASSERT_TRUE(art::read_marks(run.pictures, 8, drum));
    ASSERT_EQ(drum.list.size(), 11u) << "0 to 9 and 0 again";
    EXPECT_EQ(drum.list[3].kind + " " + drum.list[3].what, "digit 3");
}

// A band drawn as a cover (a mask over the dial's edge) is drawn but is no graduation; a band of the
// scale beside it is one.
TEST(ArtworkChecks, ABandThatCoversIsNoGraduation) {
    // The cover ring lies at radius 44, outside the ticks at 36 to 40; the green band lies at
    // radius 32 from -90 to 0 degrees.
    Drawn run = draw("FACE panel\n  ticks 60 80 36 40 -90 90 3 white\n  arc 60 80 44 0 360 dark 6 cover\n"
                     "  arc 60 80 32 -90 0 green 2\n");
    ASSERT_EQ(run.status, 0) << run.said;
    std::ifstream list(run.pictures + "/marks/1.txt");
    std::string kinds, line;
    while (std::getline(list, line)) kinds += line.substr(line.find(' ') + 1) + "; ";
    EXPECT_EQ(kinds, "graduation ticks 60 80 36 40 -90 90 3 white; graduation arc 60 80 32 -90 0 green 2; ")
        << "the ticks and the green band, not the covering band";
    host::Bitmap marks, picture;
    ASSERT_TRUE(host::read_bmp(run.pictures + "/marks/1.bmp", marks));
    ASSERT_TRUE(host::read_bmp(run.pictures + "/1.bmp", picture));
    // (60, 36) lies on the cover ring straight above the centre; it carries no mark number.
    EXPECT_EQ(marks.at(60, 80 - 44), 0u) << "the covering band's ink is no mark's";
    // (60, 28), at radius 52, lies outside the cover, so a difference between the two pixels shows
    // the cover left ink.
    EXPECT_NE(picture.at(60, 80 - 44), picture.at(60, 80 - 52)) << "the covering band is drawn";
}

}  // namespace
