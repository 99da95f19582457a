#include "host.h"

#include "catalogue.h"
#include "services.h"

namespace host {
namespace {

Host* live_host = nullptr;

}  // namespace

Host::Host(const std::vector<KeyEventRow>& key_events) {
    if (live_host) throw std::logic_error("only one stand-in host may be live at a time");
    take_key_table(key_events);
    live_host = this;
    for (int i = 0; i < CATALOGUE_SIZE; ++i) cells_[CATALOGUE[i].name] = std::make_unique<int32_t>(0);
    services_ = service_table();
    provide_sound_library();
}

Host::~Host() {
    for (auto& m : modules_) m->callback(gauge::PRE_KILL);
    for (auto& m : modules_) close_module(*m);
    withdraw_sound_library();
    live_host = nullptr;
}

Host* Host::current() { return live_host; }

}  // namespace host
