// Words of a line of a scenario or an artwork description, the lines of such a file, and the
// paths its lines name.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace host {

// Splits a line into words at spaces and tabs; `#` outside a word starts a comment; a word in
// double quotes may hold spaces and \" or \\. Throws std::runtime_error for an unclosed quote.
std::vector<std::string> split_words(const std::string& line);

// The next line of a text file, without its line end: LF or CR LF alike, so that a file reads the
// same in every form of the host. Line 1 may not start with a UTF-8 byte-order mark, which no
// editor shows, and no line may hold a NUL byte: std::runtime_error says what it found.
bool next_line(std::istream& in, std::string& line, int number);

// The text with what a terminal would not show written out: CR and tab as \r and \t, the other C0
// controls and DEL as \xHH, the C1 controls, the Unicode format characters (a byte-order mark, a
// zero-width space, the bidirectional controls) and every space but the plain one as \uXXXX (or
// \UXXXXXXXX past U+FFFF), and a byte that is not UTF-8 as \xHH. Other text is kept as it is, so
// that a message may be shown twice.
std::string shown(const std::string& text);

// Paths: '/' and '\' both separate folders, in every form, and "C:" starts a path with a drive.
bool is_folder_separator(char c);
bool is_absolute_path(const std::string& path);
bool names_a_path(const std::string& word);   // a separator or a drive: not a bare name
std::string folder_of(const std::string& path);  // with its last separator, "" for none
std::string file_name_of(const std::string& path);
std::string with_slashes(std::string path);  // '\' as '/', which every form opens

// Why `path` names no regular file to read, "" when it does (and `size` its size): "a folder, not
// <kind>", or "no regular file of that name" alike for a missing file, a FIFO and a device, which
// the Windows form does not see at all (and a FIFO would block its reader).
std::string regular_file_fault(const std::string& path, const std::string& kind, uint64_t& size);

}  // namespace host
