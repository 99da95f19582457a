#include "words.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool has_drive(const std::string& path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

}  // namespace

namespace {

// A CR is a line's end only before its LF: in a file whose lines end in a CR alone, the first line
// would hold the whole file, and a comment there would run nothing and pass.
[[noreturn]] void fail_on_lone_cr(const std::string& line) {
    throw std::runtime_error("a CR (\\r) that ends no line, as if lines ended in CR alone (they end in LF or CR LF): " +
                             quoted_part(line));
}

}  // namespace

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') {
            if (line.find('\r', i) != std::string::npos) fail_on_lone_cr(line);
            break;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) throw std::runtime_error("unterminated quoted text");
            // "a"b would read as two words.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#')
                throw std::runtime_error("a quoted word runs on past its closing quote: " + quoted_part(line.substr(i - 1)));
        } else {
            for (; i < line.size() && line[i] != ' ' && line[i] != '\t'; ++i) {
                if (line[i] == '\r') fail_on_lone_cr(line);
                word += line[i];
            }
        }
        words.push_back(word);
    }
    return words;
}

bool next_line(std::istream& in, std::string& line, int number, uint64_t* bytes_read) {
    line.clear();
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // Read byte by byte up to the bound: a file without a line end is never taken in whole.
    std::streambuf* bytes = in.rdbuf();
    bool too_long = false;
    for (;;) {
        int c = bytes->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            if (line.empty()) return false;
            break;
        }
        if (bytes_read) ++*bytes_read;
        if (c == '\n') break;
        if (line.size() > MAX_LINE_BYTES) {  // the longest line and its CR are taken, no more
            too_long = true;
            break;
        }
        line += static_cast<char>(c);
    }
    if (!too_long && !line.empty() && line.back() == '\r') line.pop_back();
    if (too_long || line.size() > MAX_LINE_BYTES)
        throw std::runtime_error("the line runs past " + std::to_string(MAX_LINE_BYTES) +
                                 " bytes, the longest a line may be: " + quoted_part(line));
    if (number == 1 && line.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0)
        throw std::runtime_error("the file starts with a UTF-8 byte-order mark (\\uFEFF): save it as plain text without one");
    // A C string of a message or a path would end at it, and say less than the line holds.
    if (line.find('\0') != std::string::npos) throw std::runtime_error("the line holds a NUL byte: " + quoted_part(line));
    return true;
}

namespace {

// The code point of the UTF-8 sequence at text[i] and its length in bytes; 0 bytes when the bytes
// there are not UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a code point past U+10FFFF).
size_t utf8_sequence(const std::string& text, size_t i, uint32_t& code) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        code = (code << 6) | (c & 0x3F);
    }
    static const uint32_t LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < LEAST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

struct Range {
    uint32_t first, last;
};

// Characters that show nothing, or move or reorder what follows: the Unicode format characters,
// the default-ignorable code points (the combining grapheme joiner, the Hangul fillers, the Khmer
// inherent vowels, the Mongolian and other variation selectors, the tags), the blank Braille
// pattern, and every space but the plain one (and the line and paragraph separators).
const Range UNSEEN[] = {
    {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool unseen(uint32_t code) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;  // C0, DEL, C1
    for (const Range& r : UNSEEN)
        if (code >= r.first && code <= r.last) return true;
    return false;
}

std::string written_out(uint32_t code) {
    char buffer[16];
    if (code == '\r') return "\\r";
    if (code == '\t') return "\\t";
    if (code < 0x80) std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(code));
    else if (code <= 0xFFFF) std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(code));
    else std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(code));
    return buffer;
}

}  // namespace

namespace {

// The characters of a text, each as a message writes it out.
std::vector<std::string> written_characters(const std::string& text, bool backslash) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        size_t length = utf8_sequence(text, i, code);
        if (length == 0) {  // a byte that is not UTF-8: a terminal would show a replacement mark
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
            out.push_back(escaped);
            ++i;
            continue;
        }
        if (unseen(code)) out.push_back(written_out(code));
        else if (backslash && code == '\\') out.push_back("\\\\");
        else out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

enum class Keep { Whole, Start, End };

std::string quoted(const std::string& text, Keep keep, bool backslash = true) {
    // Past a bound, no more than the characters kept are looked at.
    const size_t looked_at = 4 * (QUOTED_CHARACTERS + 1);
    std::string part = text;
    if (keep == Keep::Start && text.size() > looked_at) part = text.substr(0, looked_at);
    if (keep == Keep::End && text.size() > looked_at) part = text.substr(text.size() - looked_at);
    std::vector<std::string> characters = written_characters(part, backslash);
    // A part cut in the middle of a character reads that character as bytes that are not UTF-8,
    // which lie past what is kept.
    bool more = part.size() < text.size() || (keep != Keep::Whole && characters.size() > QUOTED_CHARACTERS);
    std::string out;
    if (keep == Keep::Whole || !more) {
        for (const std::string& c : characters) out += c;
        return out;
    }
    if (keep == Keep::Start) {
        for (size_t k = 0; k < QUOTED_CHARACTERS; ++k) out += characters[k];
        return out + "...";
    }
    out = "...";
    for (size_t k = characters.size() - QUOTED_CHARACTERS; k < characters.size(); ++k) out += characters[k];
    return out;
}

}  // namespace

std::string shown(const std::string& text) { return quoted(text, Keep::Whole); }

std::string quoted_part(const std::string& text) { return quoted(text, Keep::Start); }

std::string quoted_path(const std::string& path) { return quoted(path, Keep::End); }

std::string without_unseen(const std::string& message) { return quoted(message, Keep::Whole, false); }

bool is_folder_separator(char c) { return c == '/' || c == '\\'; }

bool is_absolute_path(const std::string& path) {
    return (!path.empty() && is_folder_separator(path[0])) || has_drive(path);
}

bool names_a_path(const std::string& word) {
    return has_drive(word) || word.find_first_of("/\\") != std::string::npos;
}

std::string folder_of(const std::string& path) {
    size_t last = path.find_last_of("/\\");
    if (last == std::string::npos) return has_drive(path) ? path.substr(0, 2) : "";
    return path.substr(0, last + 1);
}

std::string file_name_of(const std::string& path) { return path.substr(folder_of(path).size()); }

std::string with_slashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string regular_file_fault(const std::string& path, const std::string& kind, uint64_t& size) {
    struct stat st;
    bool found = stat(path.c_str(), &st) == 0;
    if (!found && errno != ENOENT) return std::strerror(errno);
    if (found && S_ISDIR(st.st_mode)) return "a folder, not " + kind;
    if (!found || !S_ISREG(st.st_mode)) return "no regular file of that name";
    size = static_cast<uint64_t>(st.st_size);
    return "";
}

std::string text_file_fault(const std::string& path, const std::string& kind, uint64_t max_bytes) {
    uint64_t size = 0;
    std::string fault = regular_file_fault(path, kind, size);
    if (!fault.empty() || size <= max_bytes) return fault;
    return std::to_string(size) + " bytes, longer than " + kind + " may be (at most " + std::to_string(max_bytes) + " bytes)";
}

}  // namespace host
