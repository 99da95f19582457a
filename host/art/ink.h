// The ink of a picture's legends, kept beside its bitmap for the checks that look at the drawn
// gauge: what a needle must not cover (tests/art/test_needle_clearance.cpp). A legend is every
// text but a dial's figures (`labels`), which a needle passes over as it points at them.
//
// Beside it, the marks of the picture: every text (legend or dial figure) and every graduation
// (ticks, bands, a dial's ring, a line drawn as a mark), each numbered, for the checks that judge
// what a pilot reads as the host draws the gauge, by day and by night (tests/art/test_reading_contrast.cpp).
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace art {

// Where the ink of bitmap `id` is kept: <bitmap directory>/ink/<id>.bmp, white where a legend's
// ink covers a pixel at least half, black elsewhere.
inline std::string legend_ink_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/ink/" + std::to_string(id) + ".bmp";
}

// Where the marks of bitmap `id` are kept: <bitmap directory>/marks/<id>.bmp, each pixel the number
// of the mark whose ink covers it at least half (its 24 bits), 0 for none; and beside it <id>.txt,
// a line per mark: `<number> legend|figure|lamp|graduation <what>` (the text, or the command drawn;
// `lamp` a lamp's legend, read on its glass when the lamp is lit).
inline std::string marks_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/marks/" + std::to_string(id) + ".bmp";
}
inline std::string marks_list_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/marks/" + std::to_string(id) + ".txt";
}

struct Mark {
    std::string kind;  // "legend", "figure", "lamp" or "graduation"
    std::string what;
};

// The marks list of a picture, mark k at index k - 1; empty when there is none.
inline std::vector<Mark> read_marks_list(const std::string& path) {
    std::vector<Mark> marks;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int number = 0;
        Mark m;
        if (!(words >> number >> m.kind)) continue;
        std::getline(words, m.what);
        if (!m.what.empty() && m.what[0] == ' ') m.what.erase(0, 1);
        if (number == static_cast<int>(marks.size()) + 1) marks.push_back(m);
    }
    return marks;
}

// The legend ink and the marks of the picture drawn last, a value per pixel, top row first.
struct LegendInk {
    int width = 0, height = 0;
    std::vector<unsigned char> inked;
    std::vector<int> mark;  // the number of the mark at each pixel, 0 for none
    std::vector<Mark> marks;
};
extern LegendInk last_legend_ink;

// Writes the last picture's legend ink to legend_ink_path(directory, id) and its marks to
// marks_path and marks_list_path; false when it cannot.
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
