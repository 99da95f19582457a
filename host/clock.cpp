// Simulator variables and the clock: tokens hold what a test or scenario sets; the tick (token 1)
// advances every frames-per-tick frames and the clock second (token 5) every 18 ticks.
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "host.h"
#include "simvars.h"

namespace host {

void Host::set_token(int32_t token, double value) {
    if (token == TICK_TOKEN) {
        tick_ = value;
        frames_into_tick_ = 0;
    } else if (token == CLOCK_SECOND_TOKEN) {
        set_second(value);
    } else {
        tokens_[token] = value;
    }
}

double Host::token(int32_t token) const {
    if (token == TICK_TOKEN) return tick_;
    if (token == CLOCK_SECOND_TOKEN) return second_;
    auto it = tokens_.find(token);
    return it == tokens_.end() ? 0.0 : it->second;
}

namespace {

// The simulator variables the gauges look up as text; every other token is a number.
constexpr int32_t TEXT_TOKENS[] = {simvar::WAYPOINT_IDENT};

}  // namespace

void Host::set_token_text(int32_t token, const std::string& text) {
    if (!is_text_token(token)) {
        std::string texts;
        for (int32_t t : TEXT_TOKENS) texts += (texts.empty() ? "" : ", ") + std::to_string(t);
        throw std::invalid_argument("token " + std::to_string(token) + " is not a text variable (the text variables: " +
                                    texts + ")");
    }
    token_texts_[token] = text;
}

bool Host::is_text_token(int32_t token) const {
    for (int32_t t : TEXT_TOKENS)
        if (t == token) return true;
    return false;
}

void Host::lookup(gauge::MODULE_VAR* var) {
    if (!var) return;
    looked_up_.insert(var->token);
    if (var->token == 0) return;  // an empty record keeps what it holds
    var->previous = var->value;
    if (is_text_token(var->token)) {
        auto text = token_texts_.find(var->token);
        const char* characters = text == token_texts_.end() ? nullptr : text->second.c_str();
        var->value = 0;
        std::memcpy(&var->value, &characters, sizeof characters);
        return;
    }
    var->value = token(var->token);
}

void Host::set_frames_per_tick(int frames) {
    if (frames < 1) throw std::invalid_argument("frames per tick must be at least 1");
    frames_per_tick_ = frames;
    frames_into_tick_ = 0;
}

void Host::set_tick(int64_t tick) {
    tick_ = static_cast<double>(tick);
    frames_into_tick_ = 0;
}

void Host::skip_ticks(int64_t ticks) { tick_ += static_cast<double>(ticks); }

// A finite second wraps into 0 to 60, a fraction too, so that the clock second never leaves the
// minute; a test's NaN or infinity is kept as it is.
void Host::set_second(double second) {
    if (std::isfinite(second)) second = std::fmod(std::fmod(second, 60) + 60, 60);
    second_ = second;
    ticks_into_second_ = 0;
}

void Host::advance_clock() {
    if (paused_) return;
    if (++frames_into_tick_ < frames_per_tick_) return;
    frames_into_tick_ = 0;
    tick_ += 1;
    if (++ticks_into_second_ == TICKS_PER_SECOND) {
        ticks_into_second_ = 0;
        set_second(second_ + 1);
    }
}

}  // namespace host
