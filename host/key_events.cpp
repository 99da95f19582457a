#include "key_events.h"

#include <stdexcept>
#include <string>

#include "host.h"

namespace host {

const std::vector<KeyEventRow> PANEL_KEY_EVENTS = {};

double apply_key_effect(const KeyEventRow& row, double token_value, uint32_t event_value) {
    switch (row.effect) {
        case KeyEffect::Nothing: return token_value;
        case KeyEffect::Toggle: return token_value == 0 ? 1 : 0;
        case KeyEffect::Set: return event_value;
        case KeyEffect::Step: return token_value + row.step;
    }
    return token_value;
}

void Host::take_key_table(const std::vector<KeyEventRow>& table) {
    for (const KeyEventRow& row : table) {
        if (row.effect != KeyEffect::Nothing && row.token == 0)
            throw std::invalid_argument("key event " + std::to_string(row.event) + " changes no token");
        if (!key_table_.emplace(row.event, row).second)
            throw std::invalid_argument("key event " + std::to_string(row.event) + " is in the table twice");
    }
}

void Host::key_event(uint32_t id, uint32_t value) {
    keys_.push_back({id, value, frame_});
    pending_keys_.push_back({id, value, frame_});
}

void Host::on_key_event(uint32_t id, std::function<void(Host&, uint32_t)> effect) { key_effects_[id] = std::move(effect); }

void Host::apply_pending_keys() {
    auto pending = std::move(pending_keys_);
    pending_keys_.clear();
    for (const KeyEvent& k : pending) {
        if (auto effect = key_effects_.find(k.id); effect != key_effects_.end()) {
            effect->second(*this, k.value);
        } else if (auto row = key_table_.find(k.id); row != key_table_.end()) {
            set_token(row->second.token, apply_key_effect(row->second, token(row->second.token), k.value));
        }
    }
}

}  // namespace host
