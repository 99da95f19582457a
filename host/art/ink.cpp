#include "art/ink.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "bitmap.h"

namespace art {

LegendInk last_legend_ink;
std::vector<DrawnText> last_texts;

namespace {

bool make_folder(const std::string& folder) { return mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST; }

}  // namespace

bool write_legend_ink(const std::string& bitmap_directory, int id) {
    if (!make_folder(bitmap_directory + "/ink") || !make_folder(bitmap_directory + "/marks")) return false;
    host::Bitmap b;
    b.width = last_legend_ink.width;
    b.height = last_legend_ink.height;
    b.pixels.reserve(last_legend_ink.inked.size());
    for (unsigned char inked : last_legend_ink.inked) b.pixels.push_back(inked ? 0xFFFFFF : 0);
    if (!host::write_bmp(legend_ink_path(bitmap_directory, id), b)) return false;
    b.pixels.clear();
    for (int m : last_legend_ink.mark) b.pixels.push_back(static_cast<uint32_t>(m) & 0xFFFFFF);
    if (!host::write_bmp(marks_path(bitmap_directory, id), b)) return false;
    std::ofstream list(marks_list_path(bitmap_directory, id));
    for (size_t i = 0; i < last_legend_ink.marks.size(); ++i)
        list << i + 1 << " " << last_legend_ink.marks[i].kind << " " << last_legend_ink.marks[i].what << "\n";
    return static_cast<bool>(list);
}

bool write_texts(const std::string& bitmap_directory, int id) {
    static const char* const KINDS[] = {"legend", "lamp", "figure", "digit"};
    std::ofstream out(texts_path(bitmap_directory, id));
    for (const DrawnText& t : last_texts) {
        out << KINDS[static_cast<int>(t.kind)] << ' ' << t.left << ' ' << t.top << ' ' << t.right << ' ' << t.bottom
            << " \"";
        for (char c : t.text) out << (c == '"' || c == '\\' ? "\\" : "") << c;
        out << "\"\n";
    }
    return static_cast<bool>(out);
}

}  // namespace art
