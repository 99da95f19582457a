// By night with the panel lights on, the legends a pilot reads by day stay lit, and no plate of a
// lit overlay keeps its daytime grey among the darkened faces around it. Each gauge is drawn as
// the host draws it, powered and lit; a box of its face is probed.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "draw.h"
#include "support.h"

namespace {

// The brightest channel of any pixel in the box.
uint32_t brightest(const host::Bitmap& b, int x, int y, int w, int h) {
    uint32_t most = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            uint32_t p = b.at(i, j);
            most = std::max({most, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
        }
    return most;
}

struct Probe {
    const char* gauge;
    const char* what;
    int x, y, w, h;
};

// The brightest channel in the probe's box, the gauge powered and lit and drawn by night.
uint32_t brightest_by_night(const Probe& p) {
    host::Host h;
    power_panel(h, {"emergac", "leftlights", "centerlights"});
    h.load(panel_module(p.gauge));
    h.run_frames(3);
    return brightest(host::render_gauge(h.module(p.gauge), true), p.x, p.y, p.w, p.h);
}

// Each probe whose brightest channel by night is under `bound` (or, with `most`, over it), a line each.
std::string by_night(const std::vector<Probe>& probes, uint32_t bound, bool most = false) {
    std::string wrong;
    for (const Probe& p : probes) {
        const uint32_t b = brightest_by_night(p);
        if (most ? b > bound : b < bound) wrong += "\n  " + std::string(p.gauge) + ": " + p.what + " at " + std::to_string(b);
    }
    return wrong;
}

// A lit legend reads by night: its ink is near its daytime brightness, not a quarter of it.
TEST(NightLegends, LegendsReadByDayStayLitByNight) {
    const std::vector<Probe> lit_legends = {
        {"ryxstbyadicombo", "PULL TO CAGE", 85, 186, 71, 9},
        {"ryxstbyadicombo", "ATTITUDE", 80, 160, 50, 10},
        {"ryxstbyaltim", "MB", 68, 97, 16, 8},
        {"ryxstbyaltim", "IN HG", 109, 97, 30, 8},
        {"ryxstbyaltim", "STBY of STBY ALT, under the windows", 75, 113, 18, 6},
        {"ryxstbyaltim", "BARO", 171, 120, 30, 8},
        {"ryxstbyaltim", "KT", 4, 180, 12, 7},
        {"ryxadisteam", "TEST on its button", 38, 312, 28, 9},
        {"ryxaudiog", "HF-2 on its button, off", 249, 124, 30, 10},
        {"ryxaudiog", "VOICE on its button, off", 393, 290, 30, 10},
        {"ryxaudios", "VHF-2 on its MIC SEL button, off", 105, 48, 30, 10},
    };
    EXPECT_EQ(by_night(lit_legends, 150), "");
}

// What a pilot reads a pointer, a card or a window against stays lit by night as well: the marks,
// indexes and points that lie on a face (which darkens) are drawn on its lit overlay too.
TEST(NightLegends, MarksAndPointsReadAgainstStayLitByNight) {
    const std::vector<Probe> marks = {
        {"ryxrmiglass", "the lubber line over the card", 61, 42, 5, 5},
        {"ryxrmiglass", "the bezel mark at 45 degrees", 94, 50, 3, 3},
        {"ryxstbyaltim", "the airspeed strip's upper index", 102, 165, 6, 4},
        {"ryxstbyaltim", "the airspeed strip's lower index", 102, 197, 6, 4},
        {"ryxstbyaltim", "a 20 ft mark of the dial, at 140 ft", 151, 38, 4, 4},
        {"ryxstbyaltim", "the point of the IN HG window", 122, 89, 3, 3},
        {"ryxaltimeter", "the point of the IN HG window", 163, 156, 3, 3},
        {"ryxairspeed", "the point of the Mach window", 65, 70, 3, 3},
    };
    EXPECT_EQ(by_night(marks, 150), "");
}

// The standby attitude indicator's bezel is drawn bright while lit; its plate is near black, so
// that by night it is no brighter than the darkened panel grey around the instrument.
TEST(NightLegends, TheStandbyAttitudePlateIsNoBrighterThanTheDarkenedPanel) {
    const std::vector<Probe> plates = {
        {"ryxstbyadicombo", "bezel plate, upper left corner", 0, 0, 20, 20},
        {"ryxstbyadicombo", "bezel plate, upper right corner", 190, 0, 20, 20},
        {"ryxstbyadicombo", "lower bezel plate beside its legend", 52, 156, 20, 6},
    };
    EXPECT_EQ(by_night(plates, 32, true), "");
}

}  // namespace
