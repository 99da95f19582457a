/*
 * Turns a fuzz input into actions on a host that runs every panel module. The constructor learns
 * from a throwaway host the tokens looked up on a first frame, the registered cells, the
 * rectangles and each module's writable cells from the catalogue. In resident mode it then loads a
 * kept host, saves each module image and takes a host checkpoint. run reads actions with Reader
 * until the input or the frame budget runs out, then runs one last frame. After every frame
 * check_frame aborts on a broken rule, and record adds digests to a Trace when one is given.
 */
#include "panel_driver.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "bitmap.h"
#include "catalogue.h"
#include "draw.h"
#include "kept_readings.h"
#include "simvars.h"

namespace fuzz {
namespace {

// A frame of the whole panel takes about a millisecond here: an input runs at most 300 of them and
// reaches the longer deadlines by skipping ticks. Drawing is slower still and kept rare.
constexpr int MAX_FRAMES = 300;
// Drawings allowed per input.
constexpr int MAX_DRAWINGS = 2;
// Longest text an action may set.
constexpr size_t MAX_TEXT = 64;

// The flush comes before abort, because abort does not flush streams.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "panel_fuzz: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The input, read from the front; past its end every byte reads 0.
class Reader {
public:
    // Reading past the end yields zeros, so an action cut short by the end of the input still
    // completes.
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Reads little-endian, up to four bytes: 0x34 then 0x12 gives 0x1234.
    uint32_t bytes(int count) {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
        return v;
    }
    int32_t int32() { return static_cast<int32_t>(bytes(4)); }
    // The first byte picks the kind. Values 0 to 19 index the 20 extremes, and 20 to 239 give kind
    // minus 52, from -32 up to 187 (so 52 gives 0). Values 240 to 255 take the next eight bytes as
    // raw double bits, low word first.
    double real() {
        uint8_t kind = byte();
        if (kind < EXTREMES_COUNT) return EXTREMES[kind];
        if (kind < 240) return static_cast<double>(kind - EXTREMES_COUNT) - 32;  // small whole numbers
        uint64_t bits = static_cast<uint64_t>(bytes(4)) | static_cast<uint64_t>(bytes(4)) << 32;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::string text() {
        // The length is the byte modulo 65, so from 0 to 64: a byte of 200 gives 5 characters.
        size_t length = byte() % (MAX_TEXT + 1);
        std::string s;
        for (size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(byte()));
        return s;
    }

private:
    static constexpr double EXTREMES[] = {
        NAN, INFINITY, -INFINITY, DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), DBL_MAX, -DBL_MAX,
        -0.0, 0.5, -0.5, 28, 1e300, -1e300, 2147483648.0, -2147483649.0, 9.3e18, -9.3e18, 1e-300, 0.999999999};
    static constexpr int EXTREMES_COUNT = sizeof EXTREMES / sizeof EXTREMES[0];
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// act takes a byte modulo ACTION_COUNT, so every byte value names one of the 18 actions.
enum Action : uint8_t {
    SET_TOKEN,
    SET_CELL_SMALL,
    SET_CELL,
    CLICK,
    HOLD,
    RELEASE,
    MOVE_MOUSE,
    RUN_FRAMES,
    RUN_LONG,
    PAUSE_CLOCK,
    SKIP_TICKS,
    SET_TICK,
    SET_SECOND,
    FRAMES_PER_TICK,
    DRAW,
    SET_WAYPOINT_TEXT,
    ANSWER_KEY_EVENTS,
    HAND_OVER_MESSAGES,
    ACTION_COUNT
};

// The gauges named in a catalogue column: whole words of it.
std::set<std::string> words(const char* column) {
    // Any non-alphanumeric character ends a word, and so does the closing NUL: "abc, de-f" gives
    // {abc, de, f}. Repeated words fold into one.
    std::set<std::string> found;
    std::string word;
    for (const char* c = column;; ++c) {
        if (*c && std::isalnum(static_cast<unsigned char>(*c))) {
            word.push_back(*c);
            continue;
        }
        if (!word.empty()) found.insert(word);
        word.clear();
        if (!*c) return found;
    }
}

// Folds the value's eight bytes into the digest one at a time, lowest first, by xor then multiply,
// in the manner of FNV-1a.
uint64_t mix(uint64_t digest, uint64_t value) {
    for (int i = 0; i < 8; ++i) digest = (digest ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    return digest;
}
uint64_t mix(uint64_t digest, double value) {
    // Digests the bit pattern, so 0.0 and -0.0, or NaNs with different payloads, digest
    // differently.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return mix(digest, bits);
}

}  // namespace

std::vector<std::string> built_module_paths() {
    std::vector<std::string> paths;
    if (DIR* dir = opendir(PANEL_MODULE_DIR)) {
        while (dirent* entry = readdir(dir)) {
            std::string file = entry->d_name;
            // Only names longer than ".gau" that end in it are taken. A missing folder gives an
            // empty list, and sorting keeps the order of module indices the same on every run.
            if (file.size() > 4 && file.compare(file.size() - 4, 4, ".gau") == 0)
                paths.push_back(std::string(PANEL_MODULE_DIR) + "/" + file);
        }
        closedir(dir);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

PanelDriver::PanelDriver(std::vector<std::string> module_paths, bool resident) : paths_(std::move(module_paths)) {
    // Images are opened before learn_panel, so every host after this point loads modules whose
    // data load_all has first written back.
    host::keep_file_readings(true);  // every input loads and draws from the same files
    for (const std::string& path : paths_) {
        names_.push_back(host::module_name(path));
        if (resident) images_.push_back(std::make_unique<ModuleImage>(path));
    }
    learn_panel();
    if (!resident) return;
    kept_ = std::make_unique<host::Host>();
    load_all(*kept_);
    // Saved only after the kept host's loading, so restore brings back the state just after
    // loading rather than as dlopen left it.
    for (const auto& image : images_) image->save();
    loaded_ = kept_->checkpoint();
}

void PanelDriver::load_all(host::Host& h) {
    // Restoring before loading gives each host fresh module globals; without resident images this
    // loop does nothing.
    for (const auto& image : images_) image->restore();
    h.track_writes(true);
    for (const std::string& path : paths_) h.load(path);
}

void PanelDriver::learn_panel() {
    host::Host h;
    load_all(h);
    // One frame runs so that the tokens the gauges look up on their first frame are known; token 0
    // is dropped.
    h.run_frame();
    for (int32_t token : h.tokens_looked_up())
        if (token != 0) tokens_.push_back(token);
    cells_ = h.registered_names();
    for (size_t m = 0; m < h.modules().size(); ++m)
        for (int r = 1; r <= static_cast<int>(h.modules()[m]->rects.size()); ++r) rects_.push_back({m, r});
    for (const std::string& name : names_) {
        std::set<std::string> writable;
        for (int i = 0; i < host::CATALOGUE_SIZE; ++i)
            if (words(host::CATALOGUE[i].written_by).count(name)) writable.insert(host::CATALOGUE[i].name);
        writable_cells_.push_back(writable);
    }
}

std::string PanelDriver::summary() const {
    return std::to_string(names_.size()) + " modules, " + std::to_string(tokens_.size()) + " simulator variables, " +
           std::to_string(cells_.size()) + " shared cells, " + std::to_string(rects_.size()) + " rectangles";
}

void PanelDriver::record(host::Host& h, Trace& trace) const {
    // Each frame adds one digest of every learnt cell in cells_ order, the tick and the count of
    // key events. Each module gets its own digest of its elements' image flags, source values and
    // text.
    uint64_t cells = 0xCBF29CE484222325ull;
    for (const std::string& name : cells_) cells = mix(cells, static_cast<uint64_t>(h.cell(name)));
    cells = mix(cells, h.tick());
    cells = mix(cells, static_cast<uint64_t>(h.key_events().size()));
    trace.cells.push_back(cells);
    std::vector<uint64_t> modules;
    for (const auto& m : h.modules()) {
        uint64_t digest = 0xCBF29CE484222325ull;
        for (const gauge::Element* e : m->elements) {
            digest = mix(digest, static_cast<uint64_t>(e->image_flags));
            for (const gauge::MODULE_VAR& source : e->sources) digest = mix(digest, source.value);
            if (e->text)
                for (const char* c = e->text; *c; ++c) digest = mix(digest, static_cast<uint64_t>(*c));
        }
        modules.push_back(digest);
    }
    trace.modules.push_back(modules);
}

// One input's run: its host, what is left of the input, and its budgets.
struct PanelDriver::Run {
    Run(host::Host& h, const uint8_t* data, size_t size, Trace* trace) : h(h), in(data, size), trace(trace) {}
    host::Host& h;
    Reader in;
    Trace* trace;
    int frames = 0;
    int drawings = 0;
    // A cell outside 0 and 1 or a variable that is not finite may rightly pick a picture that is not
    // there (the simulator then draws nothing): from then on the input's pictures are not checked.
    bool pictures_checked = true;
    // One count per module the host holds when the run starts.
    std::vector<size_t> writes_checked = std::vector<size_t>(h.modules().size(), 0);  // per module
};

void PanelDriver::check_frame(Run& r) const {
    const host::Host& h = r.h;
    // Only the first guard fault or unknown bind is reported.
    if (!h.guard_faults().empty()) fail(h.guard_faults().front());
    if (!h.unknown_binds().empty()) fail("a gauge binds a name outside the catalogue: " + h.unknown_binds().front());
    for (size_t m = 0; m < h.modules().size(); ++m) {
        const host::LoadedModule& module = *h.modules()[m];
        // Icon faults count only while pictures_checked holds, and element numbers are reported
        // from 1.
        for (size_t e = 0; e < module.icon_index_faults.size() && r.pictures_checked; ++e)
            if (module.icon_index_faults[e])
                fail(module.name + ": element " + std::to_string(e + 1) + " chose a picture outside its pictures");
        // A run's writes only grow: a set no larger than at the last frame holds nothing new.
        if (module.cells_written.size() == r.writes_checked[m]) continue;
        // When a set grows, for example from 3 to 5 cells, every cell is checked again.
        r.writes_checked[m] = module.cells_written.size();
        for (const std::string& cell : module.cells_written)
            if (!writable_cells_[m].count(cell))
                fail(module.name + " writes " + cell + ", which the catalogue does not give it");
    }
}

void PanelDriver::run(const uint8_t* data, size_t size, Trace* trace) {
    if (kept_) {
        // Brought back right after the run, so that what the run allocated is freed within it and
        // libFuzzer's count of allocations against frees still points at leaks.
        run_on(*kept_, data, size, trace);
        // The host is brought back to its checkpoint first and the module images after it.
        kept_->restore(*loaded_);
        for (const auto& image : images_) image->restore();
        return;
    }
    // Without residency each input gets a new host, which is destroyed when run returns.
    host::Host h;
    load_all(h);
    run_on(h, data, size, trace);
}

void PanelDriver::run_on(host::Host& h, const uint8_t* data, size_t size, Trace* trace) {
    Run r(h, data, size, trace);
    while (!r.in.done() && r.frames < MAX_FRAMES) act(r);
    // Runs a last frame unless the budget is spent, so even an empty input runs and checks one
    // frame.
    run_frames(r, 1);
}

void PanelDriver::run_frames(Run& r, int count) const {
    // The remaining budget caps every request: a RUN_LONG of up to 256 frames stops at 300 in all.
    for (int i = 0; i < count && r.frames < MAX_FRAMES; ++i, ++r.frames) {
        r.h.run_frame();
        check_frame(r);
        if (r.trace) record(r.h, *r.trace);
    }
}

void PanelDriver::act(Run& r) const {
    host::Host& h = r.h;
    Reader& in = r.in;
    Action action = static_cast<Action>(in.byte() % ACTION_COUNT);
    switch (action) {
        case SET_TOKEN: {
            uint32_t pick = in.bytes(2);
            double value = in.real();
            if (!std::isfinite(value)) r.pictures_checked = false;
            // The pick and value are read even without tokens, so later bytes keep their meaning.
            if (!tokens_.empty()) h.set_token(tokens_[pick % tokens_.size()], value);
            break;
        }
        case SET_CELL_SMALL:
        case SET_CELL: {
            uint32_t pick = in.bytes(2);
            // A small set reads one signed byte, from -128 to 127; the other reads four bytes.
            int32_t value = action == SET_CELL_SMALL ? static_cast<int8_t>(in.byte()) : in.int32();
            if (value != 0 && value != 1) r.pictures_checked = false;
            if (!cells_.empty()) h.preset(cells_[pick % cells_.size()], value);
            break;
        }
        case CLICK:
        case HOLD:
        case RELEASE:
        case MOVE_MOUSE: use_mouse(r, action); break;
        // Runs 1 to 16 frames.
        case RUN_FRAMES: run_frames(r, 1 + in.byte() % 16); break;
        // Runs 1 to 256 frames.
        case RUN_LONG: run_frames(r, 1 + in.byte()); break;
        case PAUSE_CLOCK: h.pause_clock(in.byte() & 1); break;
        case SKIP_TICKS: h.skip_ticks(in.int32()); break;
        case SET_TICK: h.set_tick(in.int32()); break;
        case SET_SECOND: h.set_second(in.real()); break;
        // Sets 1 to 8 frames per tick.
        case FRAMES_PER_TICK: h.set_frames_per_tick(1 + in.byte() % 8); break;
        case DRAW: {
            uint8_t pick = in.byte();
            // The byte is read and the count raised even past the limit. The upper seven bits pick
            // the module and the low bit goes to render_gauge.
            if (r.drawings++ < MAX_DRAWINGS && !h.modules().empty())
                host::render_gauge(*h.modules()[(pick >> 1) % h.modules().size()], pick & 1);
            break;
        }
        case SET_WAYPOINT_TEXT: h.set_token_text(simvar::WAYPOINT_IDENT, in.text()); break;
        case ANSWER_KEY_EVENTS: h.answer_key_events(in.byte() & 1); break;
        case HAND_OVER_MESSAGES: h.hand_over_messages(in.byte() & 1); break;
        // The modulo never yields this value; the case keeps the switch complete.
        case ACTION_COUNT: break;
    }
}

void PanelDriver::use_mouse(Run& r, int action) const {
    // The pick is read before the empty check, so the input is read the same way whether or not
    // rectangles exist.
    uint32_t pick = r.in.bytes(2);
    if (rects_.empty()) return;
    const Rect& rect = rects_[pick % rects_.size()];
    const std::string& module = names_[rect.module];
    if (action == CLICK) r.h.click(module, rect.number);
    if (action == HOLD) r.h.hold(module, rect.number);
    if (action == RELEASE) r.h.release(module, rect.number);
    if (action == MOVE_MOUSE) r.h.move_mouse(module, rect.number);
}

}  // namespace fuzz
