// Words of a line of a scenario or an artwork description.
#pragma once

#include <string>
#include <vector>

namespace host {

// Splits a line into words at spaces and tabs; `#` outside a word starts a comment; a word in
// double quotes may hold spaces and \" or \\. Throws std::runtime_error for an unclosed quote.
std::vector<std::string> split_words(const std::string& line);

}  // namespace host
