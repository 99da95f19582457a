#include "words.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <stdexcept>

namespace host {
namespace {

const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool has_drive(const std::string& path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

}  // namespace

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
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
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

bool next_line(std::istream& in, std::string& line, int number) {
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

// `text` as shown, or its first `characters` characters so shown then "..." (`characters` 0: all).
std::string shown_within(const std::string& text, size_t characters) {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        if (characters && count == characters) return out + "...";
        uint32_t code = 0;
        size_t length = utf8_sequence(text, i, code);
        if (length == 0) {  // a byte that is not UTF-8: a terminal would show a replacement mark
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += escaped;
            ++i;
            continue;
        }
        if (unseen(code)) out += written_out(code);
        else out.append(text, i, length);
        i += length;
    }
    return out;
}

}  // namespace

std::string shown(const std::string& text) { return shown_within(text, 0); }

std::string quoted_part(const std::string& text) { return shown_within(text, QUOTED_CHARACTERS); }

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
