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

// Every text of a picture as drawn, for the checks that read a face's legends
// (tests/art/test_legends.cpp): what kind of text, its ink's box in the picture's pixels and the text.
// A lamp's legend is one text, its rows joined by spaces.
enum class TextKind { Legend, Lamp, Figure, Digit };
struct DrawnText {
    TextKind kind;
    int left, top, right, bottom;
    std::string text;
};
extern std::vector<DrawnText> last_texts;

// Where the texts of bitmap `id` are kept: <bitmap directory>/ink/<id>.txt, a line each:
// legend|lamp|figure|digit <left> <top> <right> <bottom> "<text>" (\" and \\ inside the quotes).
inline std::string texts_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/ink/" + std::to_string(id) + ".txt";
}

// Writes the last picture's texts to texts_path(directory, id), once its ink is written; false when
// it cannot.
bool write_texts(const std::string& bitmap_directory, int id);

}  // namespace art
