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
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0)
        throw std::runtime_error("the file starts with a UTF-8 byte-order mark (\\uFEFF): save it as plain text without one");
    // A C string of a message or a path would end at it, and say less than the line holds.
    if (line.find('\0') != std::string::npos) throw std::runtime_error("the line holds a NUL byte: " + shown(line));
    return true;
}

std::string shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (text.compare(i, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0) {
            out += "\\uFEFF";
            i += BYTE_ORDER_MARK.size() - 1;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += text[i];
        }
    }
    return out;
}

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

}  // namespace host
