// The registrar: every catalogued shared cockpit variable has its cell, at 0, before any module
// loads; a gauge binds a name to its cell.
#include <stdexcept>

#include "catalogue.h"
#include "host.h"
#include "words.h"

namespace host {

bool Host::is_registered(const std::string& name) const { return cells_.count(name) != 0; }

// A loaded gauge may have bound the cell already, and would copy through it once freed.
void Host::unregister(const std::string& name) {
    if (!find_in_catalogue(name)) throw std::invalid_argument("not a shared cockpit variable: " + quoted_part(name));
    if (!modules_.empty())
        throw std::invalid_argument("unregister " + quoted_part(name) + " after a gauge loaded: unregister comes before load");
    cells_.erase(name);
    if (tracking_writes_) track_writes(true);
}

int32_t& Host::cell(const std::string& name) {
    auto it = cells_.find(name);
    if (it == cells_.end()) {
        if (!find_in_catalogue(name)) throw std::invalid_argument("not a shared cockpit variable: " + quoted_part(name));
        throw std::invalid_argument("not registered: " + quoted_part(name));
    }
    return *it->second;
}

std::vector<std::string> Host::registered_names() const {
    std::vector<std::string> names;
    for (auto& [name, c] : cells_) names.push_back(name);
    return names;
}

void Host::bind(gauge::MODULE_VAR* var, const char* name) {
    if (!var) return;
    if (bind_calls_.size() >= MAX_BINDS) {
        module_went_past("binds more than " + std::to_string(MAX_BINDS) + " times in one run (a gauge binds its names once)");
        return;
    }
    std::string n = name ? name : "";
    auto it = cells_.find(n);
    bind_calls_.push_back({loading_, n, it != cells_.end()});
    if (it != cells_.end()) {
        var->cell = it->second.get();
        note_bind(it->first, var->cell);
        return;
    }
    if (!find_in_catalogue(n)) unknown_binds_.push_back(n);
}

}  // namespace host
