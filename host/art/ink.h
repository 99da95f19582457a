// The ink of a picture's legends, kept beside its bitmap for the checks that look at the drawn
// gauge: what a needle must not cover (tests/art/test_needle_clearance.cpp). A legend is every
// text but a dial's figures (`labels`), which a needle passes over as it points at them.
#pragma once

#include <string>
#include <vector>

namespace art {

// Where the ink of bitmap `id` is kept: <bitmap directory>/ink/<id>.bmp, white where a legend's
// ink covers a pixel at least half, black elsewhere.
inline std::string legend_ink_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/ink/" + std::to_string(id) + ".bmp";
}

// The legend ink of the picture drawn last, a flag per pixel, top row first.
struct LegendInk {
    int width = 0, height = 0;
    std::vector<unsigned char> inked;
};
extern LegendInk last_legend_ink;

// Writes the last picture's legend ink to legend_ink_path(directory, id); false when it cannot.
bool write_legend_ink(const std::string& bitmap_directory, int id);

}  // namespace art
