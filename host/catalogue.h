#pragma once

#include <string>

namespace host {

struct CatalogueEntry {
    const char* name;
    const char* meaning;
    const char* written_by;  // gauges, or "outside" when the registrar's side provides the value
    const char* read_by;     // gauges, or "none"
};

extern const CatalogueEntry CATALOGUE[];
extern const int CATALOGUE_SIZE;

const CatalogueEntry* find_in_catalogue(const std::string& name);

}  // namespace host
