/*
 * Turns a panel configuration's text into a PanelConfig of windows, their gauges and held values,
 * then loads the panel into a Host. Reader takes the lines one at a time: a section line closes
 * the open window and opens the next, key lines fill the open window or the held values, and
 * finish() closes the last window. Names are checked across the whole file as they arrive, so a
 * clash is found whichever of its two lines comes first. load_panel runs the steps in a fixed
 * order: read and parse, check every module file, read the backgrounds, load each module and take
 * its face size, then hold the values.
 */
#include "panel_config.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <map>
#include <set>

#include "draw.h"
#include "host.h"
#include "words.h"

namespace host {
namespace {

// A window's or a gauge's width or height: a window's background picture is a bitmap, so the same
// bound as a bitmap's.
constexpr int MAX_PIXELS = MAX_PICTURE_SIDE;
// window_title pads to two digits, so 7 is "Window07" and 123 is "Window123".
constexpr int MAX_INDEX = 999;     // the NN of [WindowNN] and gaugeNN

// The CR of a CR LF line is stripped here, since the file is read in binary; a blank line gives
// "".
std::string trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// The line is cut at whichever of "//" and ';' comes first, anywhere in it, values included; with
// neither, both finds give npos and the whole line is kept.
std::string without_comment(const std::string& line) {
    return line.substr(0, std::min(line.find("//"), line.find(';')));
}

bool is_name(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// An empty string is not digits, and no sign is allowed.
bool all_digits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Each comma starts a new field, so "a, b,,c" gives "a", "b", "", "c", and an empty value gives
// one empty field; the result never has fewer than one field.
std::vector<std::string> split_fields(const std::string& value) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t comma = value.find(',', start);
        fields.push_back(trim(value.substr(start, comma - start)));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

std::string window_title(int number) {
    std::string digits = std::to_string(number);
    return "Window" + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

// The parser's state between lines: the open window, whether the held section is open, and the
// names and numbers seen so far.
class Reader {
public:
    explicit Reader(std::string source) { config_.source = std::move(source); }

    void line(const std::string& text) {
        ++line_;
        std::string s = trim(without_comment(text));
        if (s.empty()) return;
        // A section line closes the open window before anything else about the new one is
        // recorded.
        if (s.front() == '[') return section(s);
        size_t equals = s.find('=');
        if (equals == std::string::npos) fail("not a [section] nor a key=value line: " + quoted_part(s));
        std::string key = trim(s.substr(0, equals));
        std::string value = trim(s.substr(equals + 1));
        // Once [HeldValues] is open, every key=value line is a held value, checked against those
        // already held.
        if (in_held_) return config_.held.push_back(parse_held_value(key, value, config_.held, config_.source, line_));
        if (!window_) fail(quoted_part(key) + "= before any [WindowNN] section");
        if (key == "size") return size(value);
        if (key == "name") return name(value);
        if (key == "file") return file(value);
        // A bare "gauge" key has no digits after it, so it falls through to the unknown-key
        // failure.
        if (key.compare(0, 5, "gauge") == 0 && all_digits(key.substr(5))) return gauge(key, value);
        fail("unknown key " + quoted_part(key) + " (a window has size=, name=, file= and gaugeNN=)");
    }

    // The last window is checked only here, so a file holding only [HeldValues] still fails.
    PanelConfig finish() {
        close_window();
        if (config_.windows.empty())
            throw PanelConfigError(quoted_path(config_.source) + ": no [WindowNN] section: a panel configuration has at least one window");
        return std::move(config_);
    }
    // A line the reader could not take as text, with its number.
    [[noreturn]] void fail_line(int line, const std::string& what) const { fail_at(line, what); }

private:
    [[noreturn]] void fail(const std::string& what) const { fail_at(line_, what); }
    [[noreturn]] void fail_at(int line, const std::string& what) const {
        throw PanelConfigError(quoted_path(config_.source) + ":" + std::to_string(line) + ": " + what);
    }

    // At most a leading '-', then digits only, so "+5" and " 5" fail while "08" reads as 8; ERANGE
    // catches a number too long for long before the range check.
    int whole(const std::string& field, const std::string& what, long min, long max) const {
        bool negative = !field.empty() && field[0] == '-';
        if (!all_digits(negative ? field.substr(1) : field)) fail(what + " is not a whole number: '" + quoted_part(field) + "'");
        errno = 0;
        long v = std::strtol(field.c_str(), nullptr, 10);
        if (errno == ERANGE || v < min || v > max)
            fail(what + " out of range: " + quoted_part(field) + " (" + std::to_string(min) + " to " + std::to_string(max) + ")");
        return static_cast<int>(v);
    }
    // Leading zeros are allowed, so Window7 and Window07 are the same number and clash as a
    // repeated section.
    int index(const std::string& digits, const std::string& what) const {
        if (!all_digits(digits)) fail(what + " needs a number: " + what + "NN");
        return whole(digits, what + " number", 0, MAX_INDEX);
    }

    void section(const std::string& s) {
        if (s.back() != ']') fail("a section line ends with ']': " + quoted_part(s));
        // The line is trimmed and not empty, so it holds at least the '['; "[]" gives an empty
        // title and fails as an unknown section.
        std::string title = s.substr(1, s.size() - 2);
        if (title == HELD_VALUES_SECTION) {
            // A second section would read as more of the first, as the simulator's reader need not.
            if (held_line_) fail("[" + title + "] twice (first on line " + std::to_string(held_line_) + ")");
            // The open window is closed first so that its size and name checks run before the held
            // values begin.
            close_window();
            in_held_ = true;
            held_line_ = line_;
            return;
        }
        if (title.compare(0, 6, "Window") != 0)
            fail("unknown section [" + quoted_part(title) + "] (only [WindowNN] and [HeldValues])");
        // A bad number fails here, before the open window is closed.
        int number = index(title.substr(6), "Window");
        close_window();
        in_held_ = false;
        for (const PanelWindow& w : config_.windows)
            if (w.number == number) fail("[" + window_title(number) + "] twice (first on line " + std::to_string(w.line) + ")");
        // A width of 0 marks a window whose size= has not come yet; its name is the default title
        // until a name= line.
        config_.windows.push_back(PanelWindow{number, window_title(number), 0, 0, line_, {}, "", 0, {}});
        // close_window ran before the push_back, so window_ never points into the vector across
        // its growth.
        window_ = &config_.windows.back();
        name_line_ = 0;
        gauge_numbers_.clear();
    }

    void size(const std::string& value) {
        // The width is never 0 once given, since it ranges from 1.
        if (window_->width) fail("size given twice");
        std::vector<std::string> f = split_fields(value);
        if (f.size() != 2) fail("size=width,height");
        window_->width = whole(f[0], "window width", 1, MAX_PIXELS);
        window_->height = whole(f[1], "window height", 1, MAX_PIXELS);
        // Gauges given before the size are checked now, each failing at its own line.
        for (const PanelGauge& g : window_->gauges) check_position(g);
    }

    void name(const std::string& value) {
        if (name_line_) fail("name given twice");
        if (!is_name(value)) fail("a window name holds only letters, digits, '-' and '_': '" + quoted_part(value) + "'");
        // Only gauges already named are checked here; later ones are checked against this name in
        // check_gauge_name.
        check_window_name(value, line_);
        window_->name = value;
        name_line_ = line_;
    }

    // The window's background picture: a file beside the modules, drawn under the gauges.
    void file(const std::string& value) {
        if (window_->file_line) fail("file given twice");
        // Anything shorter than five characters gives dot 0 and fails: ".bmp" has no name, and the
        // suffix is matched case for case.
        size_t dot = value.size() < 4 ? 0 : value.size() - 4;
        if (!dot || value.compare(dot, 4, ".bmp") != 0 || !is_name(value.substr(0, dot)))
            fail("file=<name>.bmp, the name of letters, digits, '-' and '_': '" + quoted_part(value) + "'");
        window_->file = value;
        window_->file_line = line_;
    }

    void gauge(const std::string& key, const std::string& value) {
        const char* usage = "gaugeNN=module!gauge, x, y[, w, h]";
        PanelGauge g;
        g.number = index(key.substr(5), "gauge");
        g.line = line_;
        // Numbers are compared, so gauge7 and gauge07 in one window clash.
        if (!gauge_numbers_.insert(g.number).second) fail(quoted_part(key) + " twice in [" + window_title(window_->number) + "]");
        std::vector<std::string> f = split_fields(value);
        size_t bang = f[0].find('!');
        // split_fields always gives at least one field, so f[0] exists even for an empty value.
        if ((f.size() != 3 && f.size() != 5) || bang == std::string::npos) fail(std::string("usage: ") + usage);
        g.module = f[0].substr(0, bang);
        std::string name = f[0].substr(bang + 1);
        if (!is_name(g.module) || !is_name(name)) fail("a module and a gauge name hold only letters, digits, '-' and '_': " + quoted_part(f[0]));
        if (name != g.module)
            fail("gauge " + quoted_part(name) + " is not in module " + quoted_part(g.module) +
                 ": each module holds one gauge of its own name");
        check_gauge_name(g);
        // modules_ spans the whole file: a module can stand in one window of the panel only.
        auto first = modules_.emplace(g.module, line_);
        if (!first.second) fail(quoted_part(g.module) + " named twice (first on line " + std::to_string(first.first->second) + ")");
        // Here x and y are bounded by the largest window; check_position later bounds them by this
        // window.
        g.x = whole(f[1], "x", 0, MAX_PIXELS - 1);
        g.y = whole(f[2], "y", 0, MAX_PIXELS - 1);
        if (f.size() == 5) {
            g.width = whole(f[3], "w", 1, MAX_PIXELS);
            // With three fields the width and height stay 0, filled from the face by
            // take_face_size after loading.
            g.height = whole(f[4], "h", 1, MAX_PIXELS);
        }
        if (window_->width) check_position(g);
        window_->gauges.push_back(g);
    }

    // A gauge's place inside its window, once the window's size is known: on the gauge's line, or
    // on the size line when the size follows its gauges. A gauge at its face's size is held to its
    // window once loaded.
    void check_position(const PanelGauge& g) const {
        if (g.x >= window_->width) fail_at(g.line, "x out of range: " + std::to_string(g.x) + " (0 to " + std::to_string(window_->width - 1) + ")");
        if (g.y >= window_->height) fail_at(g.line, "y out of range: " + std::to_string(g.y) + " (0 to " + std::to_string(window_->height - 1) + ")");
        std::string past = past_window_edge(*window_, g);
        if (!past.empty()) fail_at(g.line, past);
    }

    void close_window() {
        if (!window_) return;
        // Reported at the section line, since no line of the window gave a size.
        if (!window_->width) fail_at(window_->line, "[" + window_title(window_->number) + "] has no size=width,height");
        // The window's pictures are named after it.
        for (const PanelWindow& w : config_.windows)
            if (&w != window_ && w.name == window_->name)
                fail_at(name_line_ ? name_line_ : window_->line,
                        "two windows named " + quoted_part(w.name) + " (the other on line " + std::to_string(w.line) + ")");
        // check_gauge_name uses this to name the line of a closed window whose name a later gauge
        // reuses.
        window_lines_[window_->name] = name_line_ ? name_line_ : window_->line;
        // A window that kept its default name is checked against the gauges named so far only now,
        // since a name= line could still have replaced it.
        if (!name_line_) check_window_name(window_->name, window_->line);
        window_ = nullptr;
    }

    // A window's pictures and a gauge's are both <name>-day.png and -night.png: a window named like
    // a gauge would write over the gauge's, or the gauge over the window's.
    [[noreturn]] void fail_same_name(int line, const std::string& name, const std::string& other) const {
        fail_at(line, "a window and a gauge named " + quoted_part(name) + " (the other on line " + other +
                          "): their pictures would be one file, " + quoted_part(name + "-day.png"));
    }
    void check_window_name(const std::string& name, int line) const {
        auto gauge = modules_.find(name);
        if (gauge != modules_.end()) fail_same_name(line, name, std::to_string(gauge->second));
    }
    // A window's default name may still give way to its name= line.
    void check_gauge_name(const PanelGauge& g) const {
        for (const PanelWindow& w : config_.windows)
            if (w.name == g.module && (&w != window_ || name_line_))
                fail_same_name(g.line, g.module, std::to_string(&w == window_ ? name_line_ : window_lines_.at(w.name)));
    }

    PanelConfig config_;
    int line_ = 0;
    PanelWindow* window_ = nullptr;
    bool in_held_ = false;  // in the [HeldValues] section
    int held_line_ = 0;     // the line that opens it, 0 before it
    int name_line_ = 0;  // of the open window, 0 while it has its default name
    std::set<int> gauge_numbers_;         // in the open window
    std::map<std::string, int> modules_;  // in the whole file: the line that first names each
    std::map<std::string, int> window_lines_;  // each closed window's name, and the line that gives it
};

// Runs before load_panel loads anything, so a missing or already loaded module on any line fails
// the panel with none of its modules loaded.
void check_modules(const Host& host, const PanelConfig& config, const std::string& module_dir) {
    for (const PanelWindow& w : config.windows)
        for (const PanelGauge& g : w.gauges) {
            auto fail = [&](const std::string& what) {
                throw PanelConfigError(quoted_path(config.source) + ":" + std::to_string(g.line) + ": " + what);
            };
            std::string path = panel_module_path(module_dir, g.module);
            struct stat st;
            if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                fail("no module " + quoted_part(g.module) + " (" + quoted_path(path) + ")");
            for (const auto& m : host.modules())
                if (m->name == g.module) fail(quoted_part(g.module) + " is loaded already");
        }
    for (const PanelWindow& w : config.windows)
        for (const auto& m : host.modules())
            if (m->name == w.name)
                throw PanelConfigError(quoted_path(config.source) + ":" + std::to_string(w.line) + ": a window named " +
                                       quoted_part(w.name) + ", as the loaded gauge is: their pictures would be one file (" +
                                       quoted_part(w.name + "-day.png") + ")");
}

// Each picture is read once, however many windows name it: a window's picture may be the largest
// bitmap, 8192 by 8192.
void read_backgrounds(PanelConfig& config, const std::string& module_dir) {
    // Keyed by file name, so two windows naming one picture share one read.
    std::map<std::string, SharedBitmap> read;
    for (PanelWindow& w : config.windows) {
        if (w.file.empty()) continue;
        auto fail = [&](const std::string& what) {
            throw PanelConfigError(quoted_path(config.source) + ":" + std::to_string(w.file_line) + ": " + without_unseen(what));
        };
        std::string path = module_dir + "/" + w.file;
        auto found = read.find(w.file);
        if (found == read.end()) {
            Bitmap picture;
            std::string fault = bitmap_fault(path, picture);
            if (!fault.empty()) fail(bitmap_message("background picture " + quoted_path(w.file), path, fault));
            found = read.emplace(w.file, SharedBitmap(std::move(picture))).first;
        }
        w.background = found->second;
        // The picture must match its window exactly, e.g. a 640 by 480 picture fails a 640 by 400
        // window.
        if (w.background.width != w.width || w.background.height != w.height)
            fail(quoted_part(w.file) + " is " + std::to_string(w.background.width) + " by " + std::to_string(w.background.height) +
                 ", its window " + std::to_string(w.width) + " by " + std::to_string(w.height));
    }
}

// A gauge without a size of its own is its face's size, known once its module is loaded; the gauge's
// line names what is wrong with it.
void take_face_size(const PanelConfig& config, const PanelWindow& w, PanelGauge& g, const LoadedModule& m) {
    auto fail = [&](const std::string& what) {
        throw PanelConfigError(quoted_path(config.source) + ":" + std::to_string(g.line) + ": " + what);
    };
    try {
        // face_bitmap's DrawError becomes a PanelConfigError at the gauge's line.
        const Bitmap& face = face_bitmap(m);
        g.width = face.width;
        g.height = face.height;
    } catch (const DrawError& e) {
        fail(without_unseen(e.what()));
    }
    std::string past = past_window_edge(w, g);
    if (!past.empty()) fail(past + " (its face's size)");
}

}  // namespace

// A side of 0 is a size not yet known and is skipped; only the first side past the edge is named.
// With x 100, width 60 and a window 150 wide, 100 + 60 is past 150.
std::string past_window_edge(const PanelWindow& window, const PanelGauge& gauge) {
    auto past = [](const char* side, int at, int size, int window_size) {
        return std::string("the gauge's ") + side + " runs past its window's edge: " + std::to_string(at) + " + " +
               std::to_string(size) + " is past " + std::to_string(window_size);
    };
    if (gauge.width && gauge.x + gauge.width > window.width) return past("width", gauge.x, gauge.width, window.width);
    if (gauge.height && gauge.y + gauge.height > window.height) return past("height", gauge.y, gauge.height, window.height);
    return "";
}

PanelConfig parse_panel_config(std::istream& in, const std::string& source_name) {
    Reader reader(source_name);
    std::string text;
    for (int number = 1;; ++number) {
        try {
            // next_line throws for a line it cannot take as text; fail_line gives it the line
            // number, which stays in step with Reader's own count since line() runs once per
            // number.
            if (!next_line(in, text, number)) break;
        } catch (const std::runtime_error& e) {
            reader.fail_line(number, e.what());
        }
        reader.line(text);
    }
    // bad() tells a failed read apart from the end of the file.
    if (in.bad()) throw PanelConfigError(quoted_path(source_name) + ": cannot read the panel configuration");
    return reader.finish();
}

// A regular file only: a FIFO would block the reader, a folder reads as no lines, a device such
// as /dev/zero never ends.
PanelConfig read_panel_config(const std::string& path) {
    // The size bound and the file kind are checked before the file is opened.
    auto fail = [&](const std::string& why) { throw PanelConfigError(quoted_path(path) + ": " + why); };
    std::string fault = text_file_fault(with_slashes(path), "a panel configuration", MAX_PANEL_CONFIG_BYTES);
    if (!fault.empty()) fail(fault);
    std::ifstream in(with_slashes(path), std::ios::binary);
    if (!in) fail(std::string("cannot read the panel configuration: ") + std::strerror(errno));
    return parse_panel_config(in, path);
}

// For "modules" and "clock" this gives "modules/clock.gau"; check_modules and load_panel build the
// path the same way.
std::string panel_module_path(const std::string& module_dir, const std::string& module) {
    return module_dir + "/" + module + ".gau";
}

PanelConfig load_panel(Host& host, const std::string& path, const std::string& module_dir) {
    PanelConfig config = read_panel_config(path);
    check_modules(host, config, module_dir);
    read_backgrounds(config, module_dir);
    for (PanelWindow& w : config.windows)
        for (PanelGauge& g : w.gauges) {
            LoadedModule* loaded = nullptr;
            try {
                loaded = &host.load(panel_module_path(module_dir, g.module));
            } catch (const LoadError& e) {
                // The loader's message gains the configuration's name and the gauge's line.
                throw LoadError(quoted_path(config.source) + ":" + std::to_string(g.line) + ": " + without_unseen(e.what()));
            } catch (const ModuleFault& e) {  // its pre-initialize
                throw ModuleFault(quoted_path(config.source) + ":" + std::to_string(g.line) + ": " + without_unseen(e.what()));
            }
            // The face is known only once the module is loaded, so a gauge without w and h is
            // measured and checked against its window here.
            if (!g.width) take_face_size(config, w, g, *loaded);
        }
    // Held values are applied last, once every module of the panel is loaded.
    hold_values(host, config.held);
    return config;
}

}  // namespace host
