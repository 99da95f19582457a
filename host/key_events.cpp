#include "key_events.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "host.h"
#include "numeric.h"
#include "simvars.h"

namespace host {

namespace {

using namespace simvar;
using K = KeyEffect;

// A stand-in for the engines, not a flight model: thrust increase and decrease move both engines'
// raw EPR by a hundredth, and a throttle lever set from 0 (idle) to 16384 (full) puts the EPR
// between 1.08 and 2.38 along a straight line.
constexpr double EPR_STEP = 0.01;
constexpr double IDLE_EPR = 1.08, EPR_PER_LEVER_UNIT = 1.3 / 16384;
// A door takes twenty frames to open or close.
constexpr double DOOR_STEP = 0.05;
// The trim wheel moves the pitch trim a tenth of a unit a step, within the scale's 0 to 14.
constexpr double TRIM_STEP = 0.1, TRIM_LOWEST = 0, TRIM_HIGHEST = 14;
// The altimeter knob sets a hundredth of an inch of mercury a step, from 28.00 to 31.00.
constexpr double INHG_STEP = 0.01, LOWEST_INHG = 28.0, HIGHEST_INHG = 31.0;

}  // namespace

const std::vector<KeyEventRow> PANEL_KEY_EVENTS = {
    // Autopilot and autothrottle.
    {0x1002C, AUTOPILOT_MASTER, K::Toggle},
    {0x100FF, AUTOPILOT_MASTER, K::Assign, 0},
    {0x10144, AUTOTHROTTLE_ARMED, K::Toggle},
    {0x10145, 0, K::Nothing},  // autothrottle limit thrust
    {0x102F0, FLIGHT_DIRECTOR_ON, K::Toggle},
    // Lateral holds: one at a time, so the wing leveler drops heading, NAV and approach hold, and
    // each of those drops the wing leveler.
    {0x10111, AUTOPILOT_WING_LEVELER, K::Assign, 1},
    {0x10111, AUTOPILOT_HEADING_HOLD, K::Assign, 0},
    {0x10111, AUTOPILOT_NAV_HOLD, K::Assign, 0},
    {0x10111, AUTOPILOT_APPROACH_HOLD, K::Assign, 0},
    {0x1010F, AUTOPILOT_HEADING_HOLD, K::Assign, 1},
    {0x1010F, AUTOPILOT_WING_LEVELER, K::Assign, 0},
    {0x10117, AUTOPILOT_HEADING_HOLD, K::Assign, 0},
    {0x10113, AUTOPILOT_NAV_HOLD, K::Assign, 1},
    {0x10113, AUTOPILOT_WING_LEVELER, K::Assign, 0},
    {0x1010E, AUTOPILOT_APPROACH_HOLD, K::Assign, 1},
    {0x1010E, AUTOPILOT_WING_LEVELER, K::Assign, 0},
    {0x10116, AUTOPILOT_APPROACH_HOLD, K::Assign, 0},
    {0x1010D, 0, K::Nothing},  // localizer hold on
    {0x10115, 0, K::Nothing},  // localizer hold off
    // Vertical and speed holds.
    {0x10110, AUTOPILOT_ALTITUDE_HOLD, K::Assign, 1},
    {0x10118, AUTOPILOT_ALTITUDE_HOLD, K::Assign, 0},
    {0x10107, 0, K::Nothing},  // altitude hold button
    {0x10162, 0, K::Nothing},  // vertical speed mode
    // Speed holds: one at a time, so airspeed hold drops Mach hold and Mach hold drops airspeed hold.
    {0x1022D, AUTOPILOT_AIRSPEED_HOLD, K::Assign, 1},
    {0x1022D, AUTOPILOT_MACH_HOLD, K::Assign, 0},
    {0x1022E, AUTOPILOT_AIRSPEED_HOLD, K::Assign, 0},
    {0x10230, AUTOPILOT_MACH_HOLD, K::Assign, 1},
    {0x10230, AUTOPILOT_AIRSPEED_HOLD, K::Assign, 0},
    {0x10232, AUTOPILOT_MACH_HOLD, K::Assign, 0},
    {0x10143, 0, K::Nothing},  // speed select
    {0x1017B, 0, K::Nothing},  // Mach select
    {0x1010C, 0, K::Nothing},  // the DIRECT intercept angle was clamped
    {0x10044, 0, K::Nothing},  // autoland flare, first command
    {0x10237, 0, K::Nothing},  // autoland flare, second command
    // Autopilot targets.
    {0x10157, AUTOPILOT_SELECTED_HEADING, K::Wrap, 1, 0, 360},
    {0x10158, AUTOPILOT_SELECTED_HEADING, K::Wrap, -1, 0, 360},
    {0x10164, AUTOPILOT_SELECTED_ALTITUDE, K::Step, 100, 0, 50000},
    {0x10165, AUTOPILOT_SELECTED_ALTITUDE, K::Step, -100, 0, 50000},
    {0x1024C, AUTOPILOT_SELECTED_ALTITUDE, K::Set},
    {0x10166, AUTOPILOT_SELECTED_VERTICAL_SPEED, K::Step, 100, -9900, 9900},
    {0x10167, AUTOPILOT_SELECTED_VERTICAL_SPEED, K::Step, -100, -9900, 9900},
    {0x101F4, AUTOPILOT_SELECTED_VERTICAL_SPEED, K::Set},
    {0x10168, AUTOPILOT_SELECTED_AIRSPEED, K::Step, 1, 0, 999},
    {0x10169, AUTOPILOT_SELECTED_AIRSPEED, K::Step, -1, 0, 999},
    {0x101F5, AUTOPILOT_SELECTED_AIRSPEED, K::Set},
    {0x10333, AUTOPILOT_SELECTED_AIRSPEED, K::Set},
    {0x1017C, AUTOPILOT_SELECTED_MACH, K::Step, 0.01, 0, 0.99},
    {0x1017D, AUTOPILOT_SELECTED_MACH, K::Step, -0.01, 0, 0.99},
    // Navigation radio and source.
    {0x10068, NAV1_FREQUENCY, K::NavWholeMhz, -1},
    {0x10069, NAV1_FREQUENCY, K::NavWholeMhz, 1},
    {0x1006A, NAV1_FREQUENCY, K::NavFraction, -5},
    {0x1006B, NAV1_FREQUENCY, K::NavFraction, 5},
    {0x1007E, NAV1_SELECTED_COURSE, K::Wrap, -1, 0, 360},
    {0x1007F, NAV1_SELECTED_COURSE, K::Wrap, 1, 0, 360},
    {0x10347, NAV_SOURCE_GPS, K::Toggle},
    // Lights.
    {0x100D7, LANDING_LIGHTS, K::Toggle},
    {0x10357, WING_LANDING_LIGHTS_EXTENDED, K::Toggle},
    {0x102C0, NOSE_LIGHTS, K::Toggle},
    // Doors.
    {0x10356, AFT_STAIRWAY_OPEN, K::Door, DOOR_STEP},
    {0x10355, FORWARD_CABIN_DOOR_OPEN, K::Door, DOOR_STEP},
    // Fuel tank selectors: 2 left, 3 right, 6 centre.
    {0x101A5, ENG1_FUEL_TANK_SELECTOR, K::Assign, 2},
    {0x101A6, ENG1_FUEL_TANK_SELECTOR, K::Assign, 3},
    {0x101A9, ENG1_FUEL_TANK_SELECTOR, K::Assign, 6},
    {0x103D6, ENG2_FUEL_TANK_SELECTOR, K::Assign, 2},
    {0x103D7, ENG2_FUEL_TANK_SELECTOR, K::Assign, 3},
    {0x103DA, ENG2_FUEL_TANK_SELECTOR, K::Assign, 6},
    // Simulated engine failures.
    {0x10309, ENG1_FAILED, K::Toggle},
    {0x1030A, ENG2_FAILED, K::Toggle},
    // Altimeter setting.
    {0x1015B, ALTIMETER_SETTING_INHG, K::AltimeterSetting, INHG_STEP, LOWEST_INHG, HIGHEST_INHG},
    {0x1015C, ALTIMETER_SETTING_INHG, K::AltimeterSetting, -INHG_STEP, LOWEST_INHG, HIGHEST_INHG},
    // Audio: transmitter selection, receive-all and the ident audio of the radios.
    {0x1039F, COM1_TRANSMIT, K::Assign, 1},
    {0x1039F, COM2_TRANSMIT, K::Assign, 0},
    {0x103A0, COM2_TRANSMIT, K::Assign, 1},
    {0x103A0, COM1_TRANSMIT, K::Assign, 0},
    {0x103A1, COM_RECEIVE_ALL, K::Toggle},
    {0x10132, NAV1_IDENT_AUDIO, K::Toggle},
    {0x10133, NAV2_IDENT_AUDIO, K::Toggle},
    {0x10136, ADF_IDENT_AUDIO, K::Toggle},
    {0x103AD, MARKER_AUDIO, K::Toggle},
    {0x10139, 0, K::Nothing},  // DME 1 ident audio set
    {0x1013A, 0, K::Nothing},  // DME 2 ident audio set
    // Pitch trim: nose down lowers the trim units, nose up raises them.
    {0x10047, PITCH_TRIM, K::Step, -TRIM_STEP, TRIM_LOWEST, TRIM_HIGHEST},
    {0x1004F, PITCH_TRIM, K::Step, TRIM_STEP, TRIM_LOWEST, TRIM_HIGHEST},
    // Thrust.
    {0x1003E, ENG1_EPR, K::Step, EPR_STEP},
    {0x1003E, ENG2_EPR, K::Step, EPR_STEP},
    {0x10042, ENG1_EPR, K::Step, -EPR_STEP},
    {0x10042, ENG2_EPR, K::Step, -EPR_STEP},
    {0x1011C, ENG1_EPR, K::Scale, EPR_PER_LEVER_UNIT, IDLE_EPR},
    {0x1011D, ENG2_EPR, K::Scale, EPR_PER_LEVER_UNIT, IDLE_EPR},
};

namespace {

// A BCD word less the leading 1 of the MHz (0x1090 is 110.90) as whole MHz and hundredths; a
// nibble above 9 counts with its value, a MHz outside 108 to 117 is taken to the nearer end, and
// the encoding gives back valid digits.
struct NavFrequency {
    int mhz, hundredths;
};
int nibble(uint32_t word, int k) { return static_cast<int>((word >> (4 * k)) & 0xF); }
NavFrequency decode(double token_value) {
    uint32_t word = static_cast<uint32_t>(gauge::to_int64(token_value));
    return {100 + 10 * nibble(word, 3) + nibble(word, 2), 10 * nibble(word, 1) + nibble(word, 0)};
}
double encode(NavFrequency f) {
    int mhz = f.mhz - 100;
    return static_cast<double>((mhz / 10) << 12 | (mhz % 10) << 8 | (f.hundredths / 10) << 4 | (f.hundredths % 10));
}
int round_into(int value, int low, int count) { return low + ((value - low) % count + count) % count; }

double step_within(double value, double step, double low, double high) {
    value += step;
    if (low < high) value = std::min(std::max(value, low), high);
    return value;
}
double wrap_into(double value, double step, double low, double high) {
    double span = high - low;
    double v = std::fmod(value + step - low, span);
    return (v < 0 ? v + span : v) + low;
}

}  // namespace

double apply_key_effect(const KeyEventRow& row, double token_value, uint32_t event_value) {
    double value = static_cast<int32_t>(event_value);  // the simulator reads the word as signed
    switch (row.effect) {
        case KeyEffect::Nothing: return token_value;
        case KeyEffect::Toggle: return token_value == 0 ? 1 : 0;
        case KeyEffect::Set: return value;
        case KeyEffect::Assign: return row.step;
        case KeyEffect::Step: return step_within(token_value, row.step, row.low, row.high);
        case KeyEffect::Wrap: return wrap_into(token_value, row.step, row.low, row.high);
        case KeyEffect::Scale: return row.low + value * row.step;
        case KeyEffect::NavWholeMhz: {
            NavFrequency f = decode(token_value);
            f.mhz = round_into(std::clamp(f.mhz, 108, 117) + static_cast<int>(row.step), 108, 10);
            f.hundredths = std::min(f.hundredths, 99);
            return encode(f);
        }
        case KeyEffect::Door: return token_value;  // moved frame by frame (move_doors)
        case KeyEffect::AltimeterSetting: return step_within(token_value, row.step, row.low, row.high);
        case KeyEffect::NavFraction: {
            NavFrequency f = decode(token_value);
            f.mhz = std::clamp(f.mhz, 108, 117);
            f.hundredths = round_into(f.hundredths + static_cast<int>(row.step), 0, 100);
            return encode(f);
        }
    }
    return token_value;
}

void Host::take_key_table(const std::vector<KeyEventRow>& table) {
    for (const KeyEventRow& row : table) {
        std::string event = std::to_string(row.event);
        if (row.effect != KeyEffect::Nothing && row.token == 0)
            throw std::invalid_argument("key event " + event + " changes no token");
        auto rows = key_table_.equal_range(row.event);
        for (auto it = rows.first; it != rows.second; ++it)
            if (it->second.token == row.token)
                throw std::invalid_argument("key event " + event + " is in the table twice for one token");
        key_table_.emplace(row.event, row);
    }
}

size_t KeyEventCounts::slot_of(uint32_t id, uint32_t value) const {
    uint64_t key = (static_cast<uint64_t>(id) << 32) | value;
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) % slots_.size();
    while (slots_[i].times && (slots_[i].id != id || slots_[i].value != value)) i = (i + 1) % slots_.size();
    return i;
}

void KeyEventCounts::add(uint32_t id, uint32_t value, int64_t frame) {
    ++total_;
    Count& c = slots_[slot_of(id, value)];
    if (!c.times) {
        if (pairs_ == CAPACITY) {
            ++lost_;
            return;
        }
        ++pairs_;
        c = {id, value, 0, frame, frame};
    }
    ++c.times;
    c.last_frame = frame;
}

const KeyEventCounts::Count* KeyEventCounts::find(uint32_t id, uint32_t value) const {
    const Count& c = slots_[slot_of(id, value)];
    return c.times ? &c : nullptr;
}

void KeyEventCounts::clear() {
    std::fill(slots_.begin(), slots_.end(), Count{});
    pairs_ = 0;
    total_ = lost_ = 0;
}

void Host::key_event(uint32_t id, uint32_t value) {
    keys_.push_back({id, value, frame_});
    key_counts_.add(id, value, frame_);
    pending_keys_.push_back({id, value, frame_});
}

void Host::on_key_event(uint32_t id, std::function<void(Host&, uint32_t)> effect) { key_effects_[id] = std::move(effect); }

// The events sent until now; any an effect sends waits for the next frame. The two lists trade
// places, so each keeps the room it took.
void Host::apply_pending_keys() {
    std::swap(pending_keys_, applying_keys_);
    if (answers_) {
        apply_keys(applying_keys_);
        move_doors();
    }
    applying_keys_.clear();
}

void Host::apply_keys(const std::vector<KeyEvent>& pending) {
    for (const KeyEvent& k : pending) {
        if (auto effect = key_effects_.find(k.id); effect != key_effects_.end()) {
            effect->second(*this, k.value);
            continue;
        }
        auto rows = key_table_.equal_range(k.id);
        for (auto row = rows.first; row != rows.second; ++row) {
            const KeyEventRow& r = row->second;
            if (r.effect == KeyEffect::Door) start_door(r);
            else if (r.effect == KeyEffect::AltimeterSetting) set_altimeter(r);
            else if (r.effect != KeyEffect::Nothing) set_token(r.token, apply_key_effect(r, token(r.token), k.value));
        }
    }
}

// A door at rest opens unless it is fully open; a moving one turns back.
// The two settings stay one pressure, and the altimeter reads higher by as much as the setting rose.
void Host::set_altimeter(const KeyEventRow& row) {
    constexpr double MB_PER_INHG = 33.8639, FEET_PER_INHG = 1000;
    double before = token(row.token);
    double after = apply_key_effect(row, before, 0);
    set_token(row.token, after);
    set_token(simvar::ALTIMETER_SETTING_MB, after * MB_PER_INHG);
    set_token(simvar::INDICATED_ALTITUDE, token(simvar::INDICATED_ALTITUDE) + (after - before) * FEET_PER_INHG);
}

void Host::start_door(const KeyEventRow& row) {
    auto moving = doors_.find(row.token);
    if (moving != doors_.end()) {
        moving->second.target = 1 - moving->second.target;
        return;
    }
    doors_[row.token] = {token(row.token) >= 1 ? 0.0 : 1.0, row.step};
}

void Host::move_doors() {
    for (auto it = doors_.begin(); it != doors_.end();) {
        double position = token(it->first);
        const Door& door = it->second;
        bool arrives = !(std::fabs(door.target - position) > door.step);  // also for a position that is NaN
        set_token(it->first, arrives ? door.target : position + (door.target > position ? door.step : -door.step));
        it = arrives ? doors_.erase(it) : std::next(it);
    }
}

}  // namespace host
