/*
 * Holds the marks of the picture drawn last and writes them beside its bitmap: the marks folder is
 * made first, then the per-pixel mark numbers as a BMP, the picture without its texts, and a
 * numbered list of the marks.
 */
#include "art/ink.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "bitmap.h"

namespace art {

DrawnMarks last_marks;

bool write_marks(const std::string& bitmap_directory, int id) {
    const std::string folder = bitmap_directory + "/marks";
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
    host::Bitmap b;
    b.width = last_marks.width;
    b.height = last_marks.height;
    b.pixels.reserve(last_marks.mark.size());
    // Only the low 24 bits of each mark number are kept, since a BMP pixel holds no more.
    for (int m : last_marks.mark) b.pixels.push_back(static_cast<uint32_t>(m) & 0xFFFFFF);
    if (!host::write_bmp(marks_path(bitmap_directory, id), b)) return false;
    if (!host::write_bmp(bare_picture_path(bitmap_directory, id), last_marks.bare)) return false;
    std::ofstream list(marks_list_path(bitmap_directory, id));
    for (size_t i = 0; i < last_marks.marks.size(); ++i)
        list << i + 1 << " " << last_marks.marks[i].kind << " " << last_marks.marks[i].what << "\n";
    return static_cast<bool>(list);
}

}  // namespace art
