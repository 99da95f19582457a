// Values held by the aircraft: the shared cockpit variables that gauges of a cockpit read, that no
// gauge of that cockpit writes and that the registrar's side does not provide either. A panel
// configuration names them in a section of its own, which the simulator's reader passes over, and
// the host sets them when it loads the panel (the README's "Panel configurations").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class Host;

constexpr char HELD_VALUES_SECTION[] = "HeldValues";

struct HeldValue {
    std::string name;  // a shared cockpit variable that some gauge writes
    int32_t value = 0;
    std::string why;  // what in the cockpit makes it this value
    int line = 0;
};

// One `name=value, why` line of the section, as its key and its value (the text after '=').
// Throws PanelConfigError ("<source>:<line>: <what>") for a name outside the catalogue, one the
// registrar's side provides, one held already, a value that is not a 32-bit whole number, or no why.
HeldValue parse_held_value(const std::string& key, const std::string& value,
                           const std::vector<HeldValue>& held_already, const std::string& source, int line);

// Sets each held variable's cell; a name the registrar has not registered is passed over.
void hold_values(Host& host, const std::vector<HeldValue>& held);

}  // namespace host
