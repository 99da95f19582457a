// Words of a line of a scenario or an artwork description, the lines of such a file, and the
// paths its lines name.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace host {

// Splits a line into words at spaces and tabs; `#` outside a word starts a comment; a word in
// double quotes may hold spaces, a CR, and \" or \\. Throws std::runtime_error for an unclosed
// quote, a closing quote that a word runs on past, and a CR outside quotes (a file whose lines end
// in a CR alone).
std::vector<std::string> split_words(const std::string& line);

// The longest line the host reads from any of its text files: a hundred times the longest that the
// project's own files hold, and short enough that a file without a line end (a device, a file of
// NULs) is refused at once rather than read into memory whole.
constexpr size_t MAX_LINE_BYTES = 4096;

// The next line of a text file, without its line end: LF or CR LF alike, so that a file reads the
// same in every form of the host. Line 1 may not start with a UTF-8 byte-order mark, which no
// editor shows, no line may hold a NUL byte, and none may run past MAX_LINE_BYTES: std::runtime_error
// says what it found, quoting the line's start. `bytes_read`, when given, grows by the bytes taken
// from the file, the line end's among them.
bool next_line(std::istream& in, std::string& line, int number, uint64_t* bytes_read = nullptr);

// How every message and the trace quote a text they were given: what a terminal would not show
// written out, CR and tab as \r and \t, the other C0 controls and DEL as \xHH, the C1 controls,
// the Unicode format characters (a byte-order mark, a zero-width space, the bidirectional
// controls), every other character that shows nothing (the default-ignorable ones, such as the
// variation selectors and the Hangul fillers, and the blank Braille pattern) and every space but
// the plain one as \uXXXX (or \UXXXXXXXX past U+FFFF), a byte that is not UTF-8 as \xHH, and a
// backslash as \\, so that a text holding the four characters \x1B reads otherwise than one
// holding an ESC. Other text is kept as it is.
//
// `shown` quotes a text whole: a value the trace prints (a gauge's text, a sound's name).
std::string shown(const std::string& text);

// What a message quotes of a word, a line or a name, which may be as long as a line may be: at
// most the first QUOTED_CHARACTERS characters, quoted as `shown` quotes them, then "..." when
// there is more. `quoted_path` keeps a path's last characters instead, "..." before them, where a
// path's file name is.
constexpr size_t QUOTED_CHARACTERS = 60;
std::string quoted_part(const std::string& text);
std::string quoted_path(const std::string& path);

// A message formed elsewhere, whose parts may not have been quoted: only what a terminal would not
// show is written out, a backslash kept, so that the parts quoted already read as quoted once.
std::string without_unseen(const std::string& message);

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
// The same, and "" only for a file of at most `max_bytes`: else how long it is, against the bound.
std::string text_file_fault(const std::string& path, const std::string& kind, uint64_t max_bytes);

}  // namespace host
