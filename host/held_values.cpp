/*
 * Reads and applies the HeldValues lines of a panel configuration. parse_held_value splits one
 * line at its first comma into a number and a reason. It rejects names outside the catalogue,
 * names written by the registrar's side, names given twice and numbers that do not fit 32 bits.
 * hold_values then writes each value into its registered cell.
 */
#include "held_values.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "catalogue.h"
#include "host.h"
#include "panel_config.h"
#include "words.h"

namespace host {
namespace {

std::string trimmed(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

bool whole_number(const std::string& s, int32_t& value) {
    // One leading minus sign is allowed. An empty string or a lone "-" has no digits and fails.
    size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
    if (digits == s.size()) return false;
    for (size_t i = digits; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    errno = 0;
    // The digit check above keeps strtoll from accepting spaces or a '+'. The range test then
    // rejects values like "2147483648" that fit a long long but not 32 bits.
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

}  // namespace

HeldValue parse_held_value(const std::string& key, const std::string& value,
                           const std::vector<HeldValue>& held_already, const std::string& source, int line) {
    auto fail = [&](const std::string& what) {
        throw PanelConfigError(quoted_path(source) + ":" + std::to_string(line) + ": " + what);
    };
    const char* usage = "name=value, why the aircraft holds it";
    const std::string name = quoted_part(key);
    size_t comma = value.find(',');
    if (comma == std::string::npos) fail(name + ": no reason given (" + usage + ")");
    // The reason is everything after the first comma, trimmed. The value is filled in only once
    // the checks below pass.
    HeldValue held{key, 0, trimmed(value.substr(comma + 1)), line};
    const CatalogueEntry* entry = find_in_catalogue(key);
    if (!entry) fail("no shared cockpit variable " + name);
    if (std::strcmp(entry->written_by, "outside") == 0)
        fail(name + " is given by the registrar's side, not held by the panel");
    for (const HeldValue& h : held_already)
        if (h.name == key) fail(name + " held twice (first on line " + std::to_string(h.line) + ")");
    // "5, gear down" gives the number "5" and the reason "gear down".
    std::string number = trimmed(value.substr(0, comma));
    if (!whole_number(number, held.value)) fail(name + ": not a 32-bit whole number: '" + quoted_part(number) + "'");
    if (held.why.empty()) fail(name + ": no reason given (" + usage + ")");
    return held;
}

void hold_values(Host& host, const std::vector<HeldValue>& held) {
    for (const HeldValue& h : held)
        if (host.is_registered(h.name)) host.cell(h.name) = h.value;
}

}  // namespace host
