// By night with the panel lights on, the legends a pilot reads by day stay lit, and no plate of a
// lit overlay keeps its daytime grey among the darkened faces around it. Each gauge is drawn as
// the host draws it, powered and lit; a box of its face is probed.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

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

host::Bitmap drawn_by_night(host::Host& h, const std::string& gauge) {
    power_panel(h, {"emergac", "leftlights", "centerlights"});
    h.load(panel_module(gauge));
    h.run_frames(3);
    return host::render_gauge(h.module(gauge), true);
}

// A lit legend reads by night: its ink is near its daytime brightness, not a quarter of it.
TEST(NightLegends, LegendsReadByDayStayLitByNight) {
    const Probe lit_legends[] = {
        {"ryxstbyadicombo", "PULL TO CAGE", 85, 186, 71, 9},
        {"ryxstbyadicombo", "ATTITUDE", 80, 160, 50, 10},
        {"ryxstbyaltim", "MB", 68, 111, 16, 8},
        {"ryxstbyaltim", "IN HG", 109, 111, 30, 8},
        {"ryxstbyaltim", "STBY of STBY ALT, beside the pointer at 0 ft", 75, 65, 18, 6},
        {"ryxstbyaltim", "BARO", 171, 120, 30, 8},
        {"ryxstbyaltim", "KT", 4, 180, 12, 7},
        {"ryxadisteam", "TEST on its button", 38, 312, 28, 9},
        {"ryxaudiog", "HF-2 on its button, off", 249, 124, 30, 10},
        {"ryxaudiog", "VOICE on its button, off", 393, 290, 30, 10},
        {"ryxaudios", "VHF-2 on its MIC SEL button, off", 105, 48, 30, 10},
    };
    for (const Probe& p : lit_legends) {
        host::Host h;
        host::Bitmap night = drawn_by_night(h, p.gauge);
        EXPECT_GE(brightest(night, p.x, p.y, p.w, p.h), 150u) << p.gauge << ": " << p.what;
    }
}

// The standby attitude indicator's bezel is drawn bright while lit; its plate is near black, so
// that by night it is no brighter than the darkened panel grey around the instrument.
TEST(NightLegends, TheStandbyAttitudePlateIsNoBrighterThanTheDarkenedPanel) {
    const Probe plates[] = {
        {"ryxstbyadicombo", "bezel plate, upper left corner", 0, 0, 20, 20},
        {"ryxstbyadicombo", "bezel plate, upper right corner", 190, 0, 20, 20},
        {"ryxstbyadicombo", "lower bezel plate beside its legend", 52, 156, 20, 6},
    };
    for (const Probe& p : plates) {
        host::Host h;
        host::Bitmap night = drawn_by_night(h, p.gauge);
        EXPECT_LE(brightest(night, p.x, p.y, p.w, p.h), 32u) << p.gauge << ": " << p.what;
    }
}

}  // namespace
