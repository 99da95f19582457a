/*
 * Builds the service table every module receives. Each entry forwards its call to whichever host
 * is current, and does nothing when no host is current.
 */
#include "services.h"

#include "host.h"

namespace host {
namespace {

void FSAPI service_bind(gauge::MODULE_VAR* var, const char* name) {
    if (Host* h = Host::current()) h->bind(var, name);
}
void FSAPI service_lookup(gauge::MODULE_VAR* var) {
    if (Host* h = Host::current()) h->lookup(var);
}
void FSAPI service_key_event(uint32_t id, uint32_t value) {
    if (Host* h = Host::current()) h->key_event(id, value);
}

}  // namespace

gauge::ServiceTable service_table() { return {&service_bind, &service_lookup, &service_key_event}; }

}  // namespace host
