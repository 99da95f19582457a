// The windshield centre post: the PRINTER MESSAGE light by `printer`, power and `dim`, the post and
// compass toggles, the compass card, and the smaller light of the other cockpits' post.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

enum Element { FACE = 1, POST, COMPASS_HOUSING, COMPASS_CARD, LENS_PLATE, LEGEND };
enum Rect { POST_CLICK = 1, COMPASS_CLICK };

class Post : public GaugeTest {
protected:
    explicit Post(std::string gauge = "ryxpostg") : GaugeTest(std::move(gauge)) {}
    void prepare(host::Host& h) override { power_panel(h, {}); }
};

TEST_F(Post, BindsPrinterAndDimLooksUpTheSupplyAndTheCompassAndHasTwoRectangles) {
    std::vector<std::string> names;
    for (auto& call : host().bind_calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"printer", "dim"}));
    run(1);
    EXPECT_EQ(host().tokens_looked_up(),
              (std::set<int32_t>{simvar::ELECTRICAL_SUPPLY, simvar::STANDBY_COMPASS_HEADING}));
    expect_click_map({{POST_CLICK, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE},
                      {COMPASS_CLICK, gauge::CURSOR_HAND, gauge::MOUSE_LEFTSINGLE}});
}

// Any `dim` but 1 shows the bright picture, so the legend always names one of its two pictures.
TEST_F(Post, PrinterMessageLightByPrinterPowerAndDim) {
    struct Case {
        int32_t printer;
        double supply;
        int32_t dim;
        bool plate, legend;
        double picture;
    } cases[] = {
        {1, 28, 0, true, true, 0},   {1, 28, 1, true, true, 1},     {1, 0, 0, true, false, 0},
        {1, NAN, 0, true, false, 0}, {0, 28, 0, false, false, 0},   {2, 28, 0, false, false, 0},
        {1, 28, 2, true, true, 0},   {1, 28, -1, true, true, 0},
    };
    for (const Case& c : cases) {
        cell("printer") = c.printer;
        cell("dim") = c.dim;
        host().set_token(simvar::ELECTRICAL_SUPPLY, c.supply);
        run(1);
        std::string row = "printer " + std::to_string(c.printer) + ", supply " + std::to_string(c.supply) + ", dim " +
                          std::to_string(c.dim);
        EXPECT_EQ(shown(LENS_PLATE), c.plate) << row;
        EXPECT_EQ(shown(LEGEND), c.legend) << row;
        EXPECT_TRUE(bright(LEGEND)) << row;
        EXPECT_FALSE(bright(LENS_PLATE)) << row;
        EXPECT_EQ(value(LEGEND), c.picture) << row;
    }
}

TEST_F(Post, TwoClicksOnThePostRestoreIt) {
    run(2);
    EXPECT_TRUE(shown(POST));
    click(POST_CLICK);
    run(1);
    EXPECT_FALSE(shown(POST));
    click(POST_CLICK);
    run(1);
    EXPECT_TRUE(shown(POST));
}

TEST_F(Post, TheCompassCardShowsAndFollowsTheHeadingOnlyWhileUnfolded) {
    host().set_token(simvar::STANDBY_COMPASS_HEADING, 90);
    run(2);
    EXPECT_EQ(value(COMPASS_HOUSING), 0) << "stowed";
    EXPECT_FALSE(shown(COMPASS_CARD));
    click(COMPASS_CLICK);
    run(1);
    EXPECT_EQ(value(COMPASS_HOUSING), 1) << "unfolded";
    EXPECT_TRUE(shown(COMPASS_CARD));
    EXPECT_EQ(value(COMPASS_CARD, 1), 90);
    EXPECT_EQ(value(COMPASS_CARD, 2), 0);
    click(COMPASS_CLICK);
    run(1);
    EXPECT_FALSE(shown(COMPASS_CARD));
    EXPECT_EQ(value(COMPASS_HOUSING), 0);
}

// The card's window as the host draws it, by its bright pixels (the marks), unfolded at a heading.
class PostCompass : public Post {
protected:
    void SetUp() override {
        Post::SetUp();
        run(1);
        click(COMPASS_CLICK);
    }
    static constexpr int WINDOW_X = 145, WINDOW_Y = 182, WINDOW_WIDTH = 90, WINDOW_HEIGHT = 20;
    std::vector<std::vector<bool>> window_at(double heading) {
        host().set_token(simvar::STANDBY_COMPASS_HEADING, heading);
        run(1);
        const host::Bitmap b = host::render_gauge(host().module(gauge_), false);
        std::vector<std::vector<bool>> columns(WINDOW_WIDTH, std::vector<bool>(WINDOW_HEIGHT));
        for (int x = 0; x < WINDOW_WIDTH; ++x)
            for (int y = 0; y < WINDOW_HEIGHT; ++y)
                columns[x][y] = (b.at(WINDOW_X + x, WINDOW_Y + y) & 0xFF) > 128;
        return columns;
    }
    // How many columns of the figure row hold ink within 14 pixels of a point of the window.
    static int figure_width(const std::vector<std::vector<bool>>& w, int middle) {
        int width = 0;
        for (int x = middle - 14; x <= middle + 14; ++x) {
            bool ink = false;
            for (int y = 8; y < WINDOW_HEIGHT; ++y) ink = ink || w[x][y];
            width += ink;
        }
        return width;
    }
};

// A wet compass's card is read from behind: its marks fall to the right (3, N, 33 at north), and as
// the heading rises the card moves right, so that the mark of the heading lies under the lubber
// line in the window's middle; headings beyond 0 to 360 are held at the strip's ends.
TEST_F(PostCompass, TheCardFallsToTheRightAndItsMiddleReadsTheHeading) {
    const auto north = window_at(0);
    const int middle = WINDOW_WIDTH / 2;
    EXPECT_LT(figure_width(north, middle - 30), figure_width(north, middle + 30) * 3 / 4)
        << "at north a one-digit 3 lies left of N, a two-digit 33 right of it";
    for (int heading : {10, 30, 60}) {
        const auto turned = window_at(heading);
        for (int x = heading; x < WINDOW_WIDTH; ++x)
            ASSERT_EQ(turned[x], north[x - heading]) << "heading " << heading << ", column " << x << ": the card moved right by it";
    }
    EXPECT_EQ(figure_width(window_at(30), middle), figure_width(north, middle - 30)) << "030: the 3 in the middle";
    EXPECT_EQ(window_at(360), north) << "360 reads N as 0 does";
    EXPECT_EQ(window_at(-20), north) << "held at 0";
    const auto full_turn = window_at(360);
    EXPECT_EQ(window_at(400), full_turn) << "held at 360";
    EXPECT_EQ(value(COMPASS_CARD, 1), 400) << "the card's value is the heading itself";
}

// The two posts share their source; the other cockpits' light is smaller and further right.
TEST(PostVariants, OnlyThePrinterMessageLightDiffers) {
    struct Case {
        const char* gauge;
        int plate_width, plate_height, legend_width, legend_height;
    } cases[] = {{"ryxpostg", 115, 35, 52, 26}, {"ryxpost", 82, 25, 45, 16}};
    int32_t plate_x[2];
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        host::Host h;
        power_panel(h, {"printer"});
        host::LoadedModule& m = h.load(panel_module(c.gauge));
        h.run_frames(2);
        EXPECT_EQ(m.elements.size(), 6u) << c.gauge;
        EXPECT_TRUE(!(h.element(c.gauge, LEGEND).image_flags & gauge::IMAGE_HIDDEN)) << c.gauge;
        host::Bitmap plate, legend;
        const gauge::Element& e = h.element(c.gauge, LENS_PLATE);
        ASSERT_TRUE(host::read_bmp(host::bitmap_directory(m) + "/" + std::to_string(e.resource_id) + ".bmp", plate));
        ASSERT_TRUE(host::read_bmp(
            host::bitmap_directory(m) + "/" + std::to_string(h.element(c.gauge, LEGEND).resource_id) + ".bmp", legend));
        EXPECT_EQ(plate.width, c.plate_width) << c.gauge;
        EXPECT_EQ(plate.height, c.plate_height) << c.gauge;
        EXPECT_EQ(legend.width, c.legend_width) << c.gauge;
        EXPECT_EQ(legend.height, c.legend_height) << c.gauge;
        plate_x[i] = e.position.x + c.plate_width / 2;
    }
    EXPECT_GT(plate_x[1], plate_x[0]) << "the smaller light sits further right";
}

}  // namespace
