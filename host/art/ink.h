// The marks of a picture, kept beside its bitmap for the checks that look at the drawn gauge: every
// text (a legend, a lamp's legend, a dial's figure, a drum's digit) and every graduation (ticks,
// bands, a dial's ring, a line drawn as a mark), each numbered. They tell what a needle must not
// cover (tests/art/test_needle_clearance.cpp), what a pilot reads by day and by night
// (tests/art/test_reading_contrast.cpp), which legends a face carries (tests/art/test_legends.cpp)
// and whether each stands clear of the others and of its picture's edge (tests/art/test_legend_room.cpp).
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap.h"

namespace art {

// Where the marks of bitmap `id` are kept: <bitmap directory>/marks/<id>.bmp, each pixel the number
// of the mark whose ink covers it at least half (its 24 bits), 0 for none; and beside it <id>.txt,
// a line per mark: `<number> legend|lamp|figure|digit|graduation <what>` (the text, or the command
// drawn; `lamp` a lamp's whole legend, its rows joined by spaces, read on its glass when the lamp is
// lit; `figure` a dial's `labels`; `digit` a drum's).
inline std::string marks_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/marks/" + std::to_string(id) + ".bmp";
}
inline std::string marks_list_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/marks/" + std::to_string(id) + ".txt";
}
// And the picture drawn without its texts, <id>-bare.bmp: what each text stands on and beside.
inline std::string bare_picture_path(const std::string& bitmap_directory, int id) {
    return bitmap_directory + "/marks/" + std::to_string(id) + "-bare.bmp";
}

struct Mark {
    std::string kind;  // "legend", "lamp", "figure", "digit" or "graduation"
    std::string what;
    bool text() const { return kind != "graduation"; }
    // What a needle leaves clear: every text but a dial's figures, which a needle passes over as it
    // points at them.
    bool legend() const { return text() && kind != "figure"; }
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

// The marks of bitmap `id`: its map and its list (empty for a picture without any).
struct Marks {
    host::Bitmap map;  // each pixel the number of its mark, 0 for none
    std::vector<Mark> list;
    // The mark at a pixel of the picture, or null.
    const Mark* at(int x, int y) const {
        const uint32_t n = map.at(x, y);
        return n && n <= list.size() ? &list[n - 1] : nullptr;
    }
};
inline bool read_marks(const std::string& bitmap_directory, int id, Marks& marks) {
    marks.list = read_marks_list(marks_list_path(bitmap_directory, id));
    return host::read_bmp(marks_path(bitmap_directory, id), marks.map);
}

// The ink of bitmap `id`'s legends (Mark::legend), white on black as a picture; false when its marks
// cannot be read.
inline bool read_legend_ink(const std::string& bitmap_directory, int id, host::Bitmap& ink) {
    Marks marks;
    if (!read_marks(bitmap_directory, id, marks)) return false;
    ink = marks.map;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            const Mark* m = marks.at(x, y);
            ink.pixels[static_cast<size_t>(y) * ink.width + x] = m && m->legend() ? 0xFFFFFF : 0;
        }
    return true;
}

// The marks of the picture drawn last, a value per pixel, top row first.
struct DrawnMarks {
    int width = 0, height = 0;
    std::vector<int> mark;  // the number of the mark at each pixel, 0 for none
    std::vector<Mark> marks;
    host::Bitmap bare;  // the picture without its texts
};
extern DrawnMarks last_marks;

// Writes the last picture's marks to marks_path(directory, id), marks_list_path and
// bare_picture_path; false when it cannot.
bool write_marks(const std::string& bitmap_directory, int id);

}  // namespace art
