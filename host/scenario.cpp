#include "scenario.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "draw.h"
#include "host.h"
#include "panel_config.h"
#include "words.h"

#include <sys/stat.h>

namespace host {
namespace {

// A simulator value as the fewest significant digits (15 to 17) that read back as the same double,
// so that a printed value can be expected as printed; %g's own layout, which every form prints alike.
std::string format_number(double v) {
    char buffer[64];
    for (int digits = 15;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
        if (digits == 17 || std::isnan(v) || std::strtod(buffer, nullptr) == v) return buffer;
    }
}

std::string hex(uint32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", v);
    return buffer;
}

// Whole numbers are decimal: a leading zero is no octal; hexadecimal, written 0x..., only where
// `hex` allows it.
size_t sign_length(const std::string& s) { return !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0; }
bool is_hexadecimal(const std::string& s) { return s.compare(sign_length(s), 2, "0x") == 0; }

bool is_whole(const std::string& s, bool hex) {
    size_t i = sign_length(s);
    bool is_hex = hex && is_hexadecimal(s);
    if (is_hex) i += 2;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!(is_hex ? std::isxdigit(static_cast<unsigned char>(s[i])) : std::isdigit(static_cast<unsigned char>(s[i]))))
            return false;
    return true;
}

// A whole number within what it feeds; a number outside fails rather than wraps.
long long parse_integer(const std::string& s, long long min = LLONG_MIN, long long max = LLONG_MAX, bool hex = false) {
    if (!is_whole(s, hex)) throw ScenarioError("not a whole number: " + quoted_part(s));
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, hex && is_hexadecimal(s) ? 16 : 10);
    if (errno == ERANGE || v < min || v > max)
        throw ScenarioError("out of range: " + quoted_part(s) + " (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return v;
}

// A decimal number: digits with an optional fraction and exponent.
bool is_decimal(const std::string& s) {
    size_t i = sign_length(s);
    auto digits = [&] {
        size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i - start;
    };
    size_t whole = digits(), fraction = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole + fraction == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// The whole numbers a double holds every one of: past them, 9007199254740993 would read as
// 9007199254740992.
constexpr long long MAX_EXACT_WHOLE = 9007199254740992LL;  // 2^53

// A simulator value: a decimal number, a whole number in hexadecimal (a radio frequency's BCD),
// or nan, inf, -inf. A number that a double cannot hold as written fails rather than becomes
// another: too large (it would be infinite), a whole number past 2^53 (it would be rounded), or
// nearer 0 than the least double but not 0 (it would be 0).
double parse_number(const std::string& s) {
    if (s == "nan") return NAN;
    if (s == "inf" || s == "+inf") return INFINITY;
    if (s == "-inf") return -INFINITY;
    if (is_hexadecimal(s) || is_whole(s, false))
        return static_cast<double>(parse_integer(s, -MAX_EXACT_WHOLE, MAX_EXACT_WHOLE, true));
    if (!is_decimal(s)) throw ScenarioError("not a number: " + quoted_part(s));
    double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v)) throw ScenarioError("out of range: " + quoted_part(s) + " (beyond a double; infinity is written inf)");
    size_t mantissa_end = s.find_first_of("eE");
    bool written_zero = s.find_first_of("123456789") >= mantissa_end;
    if (v == 0 && !written_zero)
        throw ScenarioError("out of range: " + quoted_part(s) + " (nearer 0 than the least double, 4.9406564584124654e-324)");
    return v;
}

int32_t parse_int32(const std::string& s) { return static_cast<int32_t>(parse_integer(s, INT32_MIN, INT32_MAX)); }
int parse_count(const std::string& s) { return static_cast<int>(parse_integer(s, 0, INT_MAX)); }
// Key ids may be written in hexadecimal; a key value is the event's 32 bits, signed or not
// (a vertical speed of -1000 is 4294966296).
uint32_t parse_key_id(const std::string& s) { return static_cast<uint32_t>(parse_integer(s, 0, UINT32_MAX, true)); }
uint32_t parse_key_value(const std::string& s) { return static_cast<uint32_t>(parse_integer(s, INT32_MIN, UINT32_MAX)); }

// Bounds of the scenario's clock and run lines: a tick set or skipped by a 32-bit count (a double
// far past 2^53 would no longer count up by one), and a run line at most a million frames (some
// minutes of the whole panel), so that a slip of the keyboard cannot freeze the clock or run for
// hours.
constexpr long long MAX_RUN_FRAMES = 1000000;
constexpr int SECONDS_PER_MINUTE = 60;

std::string sound_kind(SoundRequest::Kind kind) {
    switch (kind) {
        case SoundRequest::OneShot: return "play";
        case SoundRequest::LoopStarted: return "loop start";
        case SoundRequest::LoopKept: return "loop kept";
        case SoundRequest::LoopStopped: return "loop stop";
        case SoundRequest::StopIgnored: return "stop (silent)";
    }
    return "?";
}

class Runner {
public:
    Runner(std::ostream& out, std::string module_dir, std::string picture_dir, std::string scenario_dir)
        : out_(out),
          module_dir_(std::move(module_dir)),
          picture_dir_(std::move(picture_dir)),
          scenario_dir_(std::move(scenario_dir)) {}

    // A line, then what it played: a click's sound, a loop the line started.
    void line(const std::vector<std::string>& w) {
        carry_out(w);
        note_sounds();
    }
    ScenarioResult result() const { return result_; }
    // Pre-kill to every module, so that one that throws there fails the scenario with its name.
    void end_host() { host_.end(); }

private:
    using Words = std::vector<std::string>;
    void carry_out(const Words& w);
    void need(const Words& w, size_t count, const char* usage) {
        if (w.size() != count) throw ScenarioError(std::string("usage: ") + usage);
    }
    // A path names the module from the scenario file's folder, as `panel` names its file.
    std::string module_path(const std::string& gauge) const {
        if (names_a_path(gauge)) return with_slashes(is_absolute_path(gauge) ? gauge : scenario_dir_ + gauge);
        return module_dir_ + "/" + gauge + ".gau";
    }
    int number(const std::string& s) { return static_cast<int>(parse_integer(s, INT_MIN, INT_MAX)); }
    // An element by its number in the chain, or by its place's name when the word starts with a letter.
    int element(const std::string& gauge, const std::string& word) {
        if (std::isalpha(static_cast<unsigned char>(word[0]))) return host_.element_number(gauge, word);
        int n = number(word);
        host_.element(gauge, n);
        return n;
    }

    // A probe names something the scenario can print, watch or expect: `read` as printed, `number`
    // as an expect compares it (none for a text, compared as it is).
    struct Probe {
        std::string label;
        std::function<std::string()> read;
        std::function<double()> number;
    };
    Probe probe(const Words& w, size_t at, size_t& used);
    // A text variable's number is not what a gauge reads of it.
    void check_number_token(int32_t token) const {
        if (host_.is_text_token(token))
            throw ScenarioError("token " + std::to_string(token) + " is a text, which token-text " + std::to_string(token) +
                                " \"<text>\" sets and print text or expect text reads off the gauge that shows it");
    }

    void run(int frames);
    void print(const Words& w);
    void draw(const Words& w);
    void draw_panel(bool day, bool night, const std::string& label);
    void take_drawing_faults();
    void claim_picture(const std::string& path, const std::string& owner);
    void check_no_window_named(const std::string& gauge) const;
    void panel(const Words& w);
    void expect(const Words& w);
    void check(bool ok, const std::string& what, const std::string& expected, const std::string& found);
    void note_sounds();
    std::string flags_of(const gauge::Element& e) const;

    std::ostream& out_;
    std::string module_dir_;
    std::string picture_dir_;
    std::string scenario_dir_;
    Host host_;
    std::optional<PanelConfig> panel_;
    std::vector<Probe> watches_;
    ScenarioResult result_;
    uint64_t keys_printed_ = 0;
    std::map<const LoadedModule*, size_t> drawing_faults_taken_;
    // The loops started in the run, counted from the sound log after every line and frame, which
    // keeps only the latest requests.
    uint64_t sounds_seen_ = 0;
    uint64_t loops_started_ = 0;
    bool sounds_lost_ = false;  // more requests at once than the log keeps
};

std::string kind_name(gauge::ElementKind kind) {
    switch (kind) {
        case gauge::ElementKind::StaticImage: return "a static image";
        case gauge::ElementKind::Needle: return "a needle";
        case gauge::ElementKind::String: return "a string";
        case gauge::ElementKind::Slider: return "a slider";
        case gauge::ElementKind::Icon: return "an icon";
        case gauge::ElementKind::MovingImage: return "a moving image";
        case gauge::ElementKind::Sprite: return "a sprite";
    }
    return "an element of kind " + std::to_string(static_cast<int32_t>(kind));
}

Runner::Probe Runner::probe(const Words& w, size_t at, size_t& used) {
    if (w.size() <= at) throw ScenarioError("a probe needs its kind and what it names");
    const std::string& kind = w[at];
    if (kind == "keys" || kind == "sounds")
        throw ScenarioError(kind + " is no probe: print " + kind + " prints them, with no word after it");
    if (kind != "cell" && kind != "token" && kind != "value" && kind != "text" && kind != "flags")
        throw ScenarioError("unknown probe: " + quoted_part(kind) + " (cell, token, value, text or flags)");
    if (w.size() <= at + 1) throw ScenarioError(kind + " needs what it names");
    if (kind == "cell") {
        std::string name = w[at + 1];
        host_.cell(name);
        used = 2;
        return {quoted_part(name), [this, name] { return std::to_string(host_.cell(name)); },
                [this, name] { return host_.cell(name); }};
    }
    if (kind == "token") {
        int32_t token = parse_int32(w[at + 1]);
        check_number_token(token);
        used = 2;
        return {"token " + std::to_string(token), [this, token] { return format_number(host_.token(token)); },
                [this, token] { return host_.token(token); }};
    }
    if (w.size() <= at + 2) throw ScenarioError(kind + " needs a gauge and an element");
    std::string gauge = w[at + 1];
    int element = this->element(gauge, w[at + 2]);
    gauge::ElementKind element_kind = host_.element(gauge, element).kind;
    std::string label = quoted_part(gauge) + " " + quoted_part(w[at + 2]);
    used = 3;
    if (kind == "value") {
        int source = 1;
        if (w.size() > at + 3 && w[at + 3] == "source") {
            if (w.size() == at + 4) throw ScenarioError("source needs its number, 1 to " + std::to_string(gauge::MAX_SOURCES));
            source = static_cast<int>(parse_integer(w[at + 4], 1, gauge::MAX_SOURCES));
            used = 5;
            label += " source " + quoted_part(w[at + 4]);
        }
        // Only the sources the element's callbacks fill hold a value.
        int sources = expected_callbacks(element_kind);
        if (source > sources)
            throw ScenarioError(label + " is " + kind_name(element_kind) + ", which has " +
                                (sources == 0 ? "no source" : "no source " + std::to_string(source) + " (its sources are 1 to " +
                                                                  std::to_string(sources) + ")"));
        auto value = [this, gauge, element, source] { return host_.element(gauge, element).sources[source - 1].value; };
        return {label, [value] { return format_number(value()); }, value};
    }
    if (kind == "text") {
        if (element_kind != gauge::ElementKind::String)
            throw ScenarioError(label + " is " + kind_name(element_kind) + ", which has no text");
        return {label + " text", [this, gauge, element] { return "\"" + shown(host_.text(gauge, element)) + "\""; }, nullptr};
    }
    return {label + " flags", [this, gauge, element] { return flags_of(host_.element(gauge, element)); },
            [this, gauge, element] { return host_.element(gauge, element).image_flags; }};
}

std::string Runner::flags_of(const gauge::Element& e) const {
    std::string s = (e.image_flags & gauge::IMAGE_HIDDEN) ? "hidden" : "shown";
    s += (e.image_flags & gauge::IMAGE_BRIGHT) ? " bright" : " dim";
    return s + " (" + hex(e.image_flags) + ")";
}

void Runner::check(bool ok, const std::string& what, const std::string& expected, const std::string& found) {
    ++result_.expectations;
    if (ok) return;
    ++result_.failures;
    out_ << "FAILED expect " << what << ": expected " << expected << ", found " << found << "\n";
}

void Runner::note_sounds() {
    const BoundedLog<SoundRequest>& log = host_.sound().requests;
    if (sounds_seen_ < log.dropped()) {
        sounds_lost_ = true;
        sounds_seen_ = log.dropped();
    }
    for (; sounds_seen_ < log.taken(); ++sounds_seen_)
        if (log[sounds_seen_ - log.dropped()].kind == SoundRequest::LoopStarted) ++loops_started_;
}

void Runner::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        host_.run_frame();
        note_sounds();
        if (watches_.empty()) continue;
        out_ << "frame " << host_.frame() << " tick " << format_number(host_.token(TICK_TOKEN)) << ":";
        for (auto& p : watches_) out_ << " " << p.label << "=" << p.read();
        out_ << "\n";
    }
    for (auto& fault : host_.guard_faults()) out_ << "FAULT " << without_unseen(fault) << "\n";
    if (!host_.guard_faults().empty()) throw ScenarioError(host_.guard_faults().front());
}

void Runner::print(const Words& w) {
    if (w.size() > 2 && (w[1] == "keys" || w[1] == "sounds"))
        throw ScenarioError("usage: print " + w[1] + " (no word after it)");
    if (w.size() == 2 && w[1] == "keys") {
        auto& keys = host_.key_events();
        if (keys_printed_ < keys.dropped())  // counted over the whole run
            out_ << "(" << keys.dropped() - keys_printed_ << " earlier key events are no longer kept)\n";
        keys_printed_ = std::max<uint64_t>(keys_printed_, keys.dropped());
        for (; keys_printed_ < keys.taken(); ++keys_printed_) {
            const KeyEvent& k = keys[keys_printed_ - keys.dropped()];
            out_ << "key " << hex(k.id) << " " << k.value << " at frame " << k.frame << "\n";
        }
        return;
    }
    if (w.size() == 2 && w[1] == "sounds") {
        for (auto& r : host_.sound().requests)
            out_ << "sound " << sound_kind(r.kind) << " \"" << shown(r.wave) << "\" \"" << shown(r.name) << "\" at frame "
                 << r.frame << "\n";
        return;
    }
    size_t used = 0;
    Probe p = probe(w, 1, used);
    if (1 + used != w.size()) throw ScenarioError("too many words after print");
    out_ << p.label << " = " << p.read() << "\n";
}

// draw <gauge>|all [day|night|both]: a PNG of each gauge as the last frame left it.
// draw <gauge>|all [day|night|both] [<label>]: a PNG of each gauge as the last frame left it, named
// <gauge>[-<label>]-day.png and -night.png; a label keeps the pictures of several moments apart.
void Runner::draw(const Words& w) {
    const char* usage = "usage: draw <gauge>|all [day|night|both] [<label>]";
    if (w.size() < 2 || w.size() > 4) throw ScenarioError(usage);
    std::string when = w.size() >= 3 ? w[2] : "day";
    if (when != "day" && when != "night" && when != "both") throw ScenarioError("draw by day, night or both");
    std::string label = w.size() == 4 ? "-" + w[3] : "";
    if (w.size() == 4 && w[3].empty()) throw ScenarioError("an empty picture label: leave it out for none");
    for (char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            throw ScenarioError("a picture label holds only letters, digits and '-'");
    if (w[1] == "panel") return draw_panel(when != "night", when != "day", label);
    std::vector<LoadedModule*> gauges;
    if (w[1] == "all") {
        if (host_.modules().empty()) throw ScenarioError("draw all with no gauge loaded draws nothing");
        for (auto& m : host_.modules()) gauges.push_back(m.get());
    } else {
        gauges.push_back(&host_.module(w[1]));
    }
    mkdir(picture_dir_.c_str(), 0755);
    for (LoadedModule* m : gauges)
        for (bool night : {false, true}) {
            if ((night && when == "day") || (!night && when == "night")) continue;
            std::string path = picture_dir_ + "/" + m->name + label + (night ? "-night" : "-day") + ".png";
            claim_picture(path, "gauge " + quoted_part(m->name) + (label.empty() ? "" : " labelled " + quoted_part(label.substr(1))));
            write_png(render_gauge(*m, night), path);
            out_ << "picture " << shown(path) << "\n";
        }
    take_drawing_faults();
}

// A gauge's picture and a window's are named alike, <name>[-<label>]-day.png: a label may make one
// the other's (gauge ryxvsi labelled x and window ryxvsi-x). Each picture file is one gauge's or
// one window's, with one label, for the whole process, which may write many scenarios' pictures
// into one folder.
void Runner::claim_picture(const std::string& path, const std::string& owner) {
    static std::map<std::string, std::string> owners;
    auto claimed = owners.emplace(path, owner);
    if (!claimed.second && claimed.first->second != owner)
        throw ScenarioError(quoted_path(path) + " is the picture of " + claimed.first->second + ", drawn before: not of " + owner +
                            " as well (a label that names no other gauge's or window's picture keeps them apart)");
}

// A window's pictures and a gauge's are both <name>-day.png and -night.png, whether the gauge is
// loaded before the panel configuration is read or after.
void Runner::check_no_window_named(const std::string& gauge) const {
    if (!panel_) return;
    for (const PanelWindow& window : panel_->windows)
        if (window.name == gauge)
            throw ScenarioError(quoted_path(panel_->source) + ":" + std::to_string(window.line) + ": a window named " +
                                quoted_part(gauge) + ", as this gauge is: their pictures would be one file (" +
                                quoted_part(gauge + "-day.png") + ")");
}

// The faults the drawing found since the last draw, each once.
void Runner::take_drawing_faults() {
    for (auto& m : host_.modules()) {
        size_t& taken = drawing_faults_taken_[m.get()];
        for (; taken < m->drawing_faults.size(); ++taken)
            result_.drawing_faults.push_back(m->drawing_faults[taken].message(m->name));
    }
}

// One picture per window of the panel configuration, named after the window.
void Runner::draw_panel(bool day, bool night, const std::string& label) {
    if (!panel_) throw ScenarioError("draw panel needs a panel configuration read first (panel <file>)");
    mkdir(picture_dir_.c_str(), 0755);
    for (const PanelWindow& window : panel_->windows)
        for (bool at_night : {false, true}) {
            if (!(at_night ? night : day)) continue;
            std::string path = picture_dir_ + "/" + window.name + label + (at_night ? "-night" : "-day") + ".png";
            claim_picture(path, "window " + quoted_part(window.name) +
                                    (label.empty() ? "" : " labelled " + quoted_part(label.substr(1))));
            write_png(render_panel_window(host_, window, at_night), path);
            out_ << "picture " << shown(path) << "\n";
        }
    take_drawing_faults();
}

// panel <file>: the file relative to the scenario file's folder.
void Runner::panel(const Words& w) {
    need(w, 2, "panel <file>");
    if (panel_) throw ScenarioError("a scenario reads one panel configuration");
    std::string path = is_absolute_path(w[1]) ? w[1] : scenario_dir_ + w[1];
    panel_ = load_panel(host_, path, module_dir_);
    size_t gauges = 0;
    for (const PanelWindow& window : panel_->windows) gauges += window.gauges.size();
    out_ << "panel " << shown(w[1]) << ": " << gauges << " gauges in " << panel_->windows.size() << " windows\n";
}

void Runner::expect(const Words& w) {
    if (w.size() < 2) throw ScenarioError("expect what?");
    const std::string& kind = w[1];
    if (kind == "key") {
        if (w.size() != 4 && w.size() != 6) throw ScenarioError("usage: expect key <id> <value> [times <n>]");
        uint32_t id = parse_key_id(w[2]);
        uint32_t value = parse_key_value(w[3]);
        if (w.size() == 6 && w[4] != "times") throw ScenarioError("usage: expect key <id> <value> [times <n>]");
        std::string what = "key " + hex(id) + " " + std::to_string(value);
        const KeyEventCounts& counts = host_.key_counts();
        const KeyEventCounts::Count* sent = counts.find(id, value);
        if (!sent && counts.lost())
            throw ScenarioError("cannot count " + what + ": more than " + std::to_string(KeyEventCounts::CAPACITY) +
                                " different events and values were sent");
        uint64_t count = sent ? sent->times : 0;
        std::string found = std::to_string(count) + " times";
        if (sent) found += " (frames " + std::to_string(sent->first_frame) + " to " + std::to_string(sent->last_frame) + ")";
        if (w.size() == 6) {
            uint64_t times = static_cast<uint64_t>(parse_count(w[5]));
            check(count == times, what, std::to_string(times) + " times", found);
        } else {
            check(count > 0, what, "sent", sent ? found : "not sent");
        }
        return;
    }
    if (kind == "no-keys") {
        need(w, 2, "expect no-keys");
        uint64_t sent = host_.key_counts().total();
        check(sent == 0, "no-keys", "no key events", std::to_string(sent));
        return;
    }
    if (kind == "sound") {
        if ((w.size() != 3 && w.size() != 5) || (w.size() == 5 && w[3] != "times"))
            throw ScenarioError("usage: expect sound <wave> [times <n>]");
        if (w[2].empty()) throw ScenarioError("expect sound needs the wave's path, not \"\"");
        int count = host_.sound().one_shots(w[2]);
        if (w.size() == 5) {
            int times = parse_count(w[4]);
            check(count == times, "sound " + quoted_part(w[2]), std::to_string(times) + " times", std::to_string(count) + " times");
        } else {
            check(count > 0, "sound " + quoted_part(w[2]), "played", "not played");
        }
        return;
    }
    if (kind == "no-sounds") {
        need(w, 2, "expect no-sounds");
        note_sounds();
        int played = host_.sound().one_shots();
        if (played == 0 && loops_started_ == 0 && sounds_lost_)
            throw ScenarioError("cannot tell whether a loop started: more sound requests at once than the log keeps (" +
                                std::to_string(SoundLog::LOG_CAPACITY) + ")");
        check(played == 0 && loops_started_ == 0, "no-sounds", "no sound played",
              std::to_string(played) + " played, " + std::to_string(loops_started_) + " loops started");
        return;
    }
    if (kind == "playing" || kind == "silent") {
        need(w, 3, "expect playing|silent <sound name>");
        bool playing = host_.sound().is_playing(w[2]);
        check(playing == (kind == "playing"), kind + " " + quoted_part(w[2]), kind, playing ? "playing" : "silent");
        return;
    }
    if (kind == "shown" || kind == "hidden" || kind == "bright" || kind == "dim") {
        need(w, 4, "expect shown|hidden|bright|dim <gauge> <element>");
        const gauge::Element& e = host_.element(w[2], element(w[2], w[3]));
        bool ok = kind == "shown"    ? !(e.image_flags & gauge::IMAGE_HIDDEN)
                  : kind == "hidden" ? (e.image_flags & gauge::IMAGE_HIDDEN) != 0
                  : kind == "bright" ? (e.image_flags & gauge::IMAGE_BRIGHT) != 0
                                     : !(e.image_flags & gauge::IMAGE_BRIGHT);
        check(ok, quoted_part(w[2]) + " " + quoted_part(w[3]) + " " + kind, kind, flags_of(e));
        return;
    }
    size_t used = 0;
    Probe p = probe(w, 1, used);
    if (w.size() != 2 + used) throw ScenarioError("usage: expect " + kind + " ... <expected value>");
    const std::string& expected = w.back();
    if (kind == "text") {
        check(host_.text(w[2], element(w[2], w[3])) == expected, p.label, "\"" + quoted_part(expected) + "\"", p.read());
        return;
    }
    double want = parse_number(expected);
    double got = p.number();
    // Within 1e-9 of the value, relative past 1; an infinity only itself, which any finite value
    // would be within an infinite bound of.
    bool ok = (std::isnan(want) && std::isnan(got)) || want == got ||
              (std::isfinite(want) && std::fabs(want - got) <= 1e-9 * std::fmax(1.0, std::fabs(want)));
    check(ok, p.label, quoted_part(expected), p.read());
}

void Runner::carry_out(const Words& w) {
    const std::string& c = w[0];
    if (c == "load") {
        if (w.size() < 2) throw ScenarioError("usage: load <gauge>...");
        for (size_t i = 1; i < w.size(); ++i) {
            std::string path = module_path(w[i]);
            check_no_window_named(module_name(path));
            try {
                host_.load(path);
            } catch (const LoadError& e) {
                throw ScenarioError(e.what());
            }
        }
    } else if (c == "panel") {
        panel(w);
    } else if (c == "order") {
        if (w.size() < 2) throw ScenarioError("usage: order <gauge>...");
        host_.set_order(Words(w.begin() + 1, w.end()));
    } else if (c == "unregister") {
        need(w, 2, "unregister <name>");
        host_.unregister(w[1]);
    } else if (c == "no-sound-library") {
        need(w, 1, "no-sound-library");
        host_.remove_sound_library();
    } else if (c == "cell") {
        need(w, 3, "cell <name> <value>");
        host_.preset(w[1], parse_int32(w[2]));
    } else if (c == "token") {
        need(w, 3, "token <number> <value>");
        int32_t token = parse_int32(w[1]);
        check_number_token(token);
        host_.set_token(token, parse_number(w[2]));
    } else if (c == "token-text") {
        need(w, 3, "token-text <number> \"<text>\"");
        host_.set_token_text(parse_int32(w[1]), w[2]);
    } else if (c == "frames-per-tick") {
        need(w, 2, "frames-per-tick <n>");
        host_.set_frames_per_tick(number(w[1]));
    } else if (c == "tick") {
        need(w, 2, "tick <n>");
        host_.set_tick(parse_integer(w[1], INT32_MIN, INT32_MAX));
    } else if (c == "skip") {
        need(w, 2, "skip <ticks>");
        host_.skip_ticks(parse_integer(w[1], INT32_MIN, INT32_MAX));
    } else if (c == "second") {
        need(w, 2, "second <0..59>");
        host_.set_second(static_cast<double>(parse_integer(w[1], 0, SECONDS_PER_MINUTE - 1)));
    } else if (c == "pause" || c == "resume") {
        need(w, 1, c == "pause" ? "pause" : "resume");
        host_.pause_clock(c == "pause");
    } else if (c == "handover") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) throw ScenarioError("usage: handover on|off");
        host_.hand_over_messages(w[1] == "on");
    } else if (c == "answers") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) throw ScenarioError("usage: answers on|off");
        host_.answer_key_events(w[1] == "on");
    } else if (c == "run") {
        need(w, 2, "run <frames>");
        run(static_cast<int>(parse_integer(w[1], 0, MAX_RUN_FRAMES)));
    } else if (c == "click" || c == "hold" || c == "release") {
        need(w, 3, "click|hold|release <gauge> <rectangle>");
        int r = number(w[2]);
        host_.rect(w[1], r);
        if (c == "click") host_.click(w[1], r);
        if (c == "hold") host_.hold(w[1], r);
        if (c == "release") host_.release(w[1], r);
    } else if (c == "move") {
        need(w, 3, "move <gauge> <rectangle>");
        host_.move_mouse(w[1], number(w[2]));
    } else if (c == "watch") {
        size_t used = 0;
        watches_.push_back(probe(w, 1, used));
        if (1 + used != w.size()) throw ScenarioError("too many words after watch");
    } else if (c == "unwatch") {
        need(w, 1, "unwatch");
        watches_.clear();
    } else if (c == "print") {
        print(w);
    } else if (c == "expect") {
        expect(w);
    } else if (c == "draw") {
        draw(w);
    } else if (c == "echo") {
        for (size_t i = 1; i < w.size(); ++i) out_ << (i > 1 ? " " : "") << shown(w[i]);
        out_ << "\n";
    } else {
        throw ScenarioError("unknown command: " + quoted_part(c));
    }
}

}  // namespace

namespace {

// One line of an accepted-faults file as the name it holds, "" for a line that says nothing.
// The text is what lies between the first double quote and the one closing it before the "//".
std::string accepted_fault_line(const std::string& line) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 2, "//") == 0) return "";
    const char* form = "not <gauge> <element> \"<text>\" // <reason>";
    size_t open = line.find('"');
    size_t reason = open == std::string::npos ? std::string::npos : line.find("//", open + 1);
    while (reason != std::string::npos) {
        size_t close = line.find_last_not_of(" \t", reason - 1);
        if (close > open && line[close] == '"') break;
        reason = line.find("//", reason + 2);
    }
    size_t end = line.find_last_not_of(" \t");
    bool ends_in_text = open != std::string::npos && end > open && line[end] == '"';
    if (reason == std::string::npos) throw std::runtime_error(ends_in_text ? "an accepted fault without its reason" : form);
    if (line.find_first_not_of(" \t", reason + 2) == std::string::npos) throw std::runtime_error("an accepted fault without its reason");
    std::vector<std::string> names = split_words(line.substr(0, open));
    // The element is its place's name, or "element <n>" for one without, numbered from 1 as the
    // drawing names it.
    bool element_named = names.size() == 2 || (names.size() == 3 && names[1] == "element" && is_whole(names[2], false));
    if (!element_named || line.compare(start, names[0].size(), names[0]) != 0) throw std::runtime_error(form);
    if (names.size() == 3 && (names[2][0] < '1' || names[2][0] > '9'))  // a sign, 0, or a leading 0
        throw std::runtime_error("element " + quoted_part(names[2]) + ": elements are numbered from 1, as the drawing writes them");
    std::string name = names[0] + " " + names[1] + (names.size() == 3 ? " " + names[2] : "");
    std::string text = line.substr(open, line.find_last_not_of(" \t", reason - 1) - open + 1);
    // The host writes a double quote of a fault's text out, so that the text ends at the next one.
    if (text.find('"', 1) != text.size() - 1)
        throw std::runtime_error("a double quote within the text, which a fault writes as \\x22");
    return name + " " + text;
}

}  // namespace

std::vector<std::string> read_accepted_faults(const std::string& path) {
    std::string opened = with_slashes(path);
    std::string fault = text_file_fault(opened, "a list of accepted drawing faults", MAX_ACCEPTED_FAULTS_BYTES);
    if (!fault.empty()) throw ScenarioError("cannot read " + quoted_path(path) + ": " + fault);
    std::ifstream in(opened, std::ios::binary);
    if (!in) throw ScenarioError("cannot read " + quoted_path(path) + ": " + std::strerror(errno));
    std::vector<std::string> accepted;
    std::string line;
    for (int number = 1;; ++number) {
        auto fail = [&](const std::string& what) {
            return ScenarioError(quoted_path(path) + ":" + std::to_string(number) + ": " + what);
        };
        try {
            if (!next_line(in, line, number)) break;
        } catch (const std::exception& e) {
            throw fail(e.what());
        }
        try {
            std::string name = accepted_fault_line(line);
            if (!name.empty()) accepted.push_back(name);
        } catch (const std::exception& e) {
            throw fail(std::string(e.what()) + ": " + quoted_part(line));
        }
    }
    if (in.bad()) throw ScenarioError("cannot read " + quoted_path(path) + ": " + std::strerror(errno));
    return accepted;
}

// A fault's text, in double quotes, holds none: the fault's name ends at the second.
bool accepted_fault(const std::vector<std::string>& accepted, const std::string& fault) {
    size_t open = fault.find('"');
    size_t close = open == std::string::npos ? open : fault.find('"', open + 1);
    if (close == std::string::npos || fault.compare(close + 1, 2, ": ") != 0) return false;
    const std::string name = fault.substr(0, close + 1);
    for (const std::string& entry : accepted)
        if (entry == name) return true;
    return false;
}

ScenarioResult run_scenario(std::istream& in, std::ostream& out, const std::string& source_name,
                            const std::string& module_dir, const std::string& picture_dir) {
    Runner runner(out, module_dir, picture_dir, folder_of(source_name));
    const std::string source = quoted_path(source_name);
    // What the line's error names, then what the modules did as the host ended: the host ends once
    // the error is known, so that a module's fault at its end comes after it.
    auto stopped = [&](const std::string& where, const std::string& what) {
        std::string message = source + where + ": " + without_unseen(what);
        try {
            runner.end_host();
        } catch (const std::exception& e) {
            message += " (and as the host ended, " + without_unseen(e.what()) + ")";
        }
        return ScenarioError(message);
    };
    std::string text;
    uint64_t bytes = 0;  // counted as read: a file that grows as it runs is held to the bound too
    for (int number = 1;; ++number) {
        const std::string where = ":" + std::to_string(number);
        try {
            if (!next_line(in, text, number, &bytes)) break;
            if (bytes > MAX_SCENARIO_BYTES)
                throw ScenarioError("the scenario runs past " + std::to_string(MAX_SCENARIO_BYTES) +
                                    " bytes, the longest a scenario file may be");
            std::vector<std::string> words = split_words(text);
            if (!words.empty()) runner.line(words);
        } catch (const std::exception& e) {
            throw stopped(where, e.what());
        }
    }
    if (in.bad()) throw stopped("", "cannot read the scenario");
    try {
        runner.end_host();
    } catch (const std::exception& e) {
        throw ScenarioError(source + ": " + without_unseen(e.what()));
    }
    return runner.result();
}

}  // namespace host
