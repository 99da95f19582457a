// panelhost: runs scenario files in the stand-in simulator.
//   panelhost [--modules DIR] [--pictures DIR] [--drawing-faults fail|warn] SCENARIO...
//                                  exits 0, 1 for a failed expect or a drawing fault, 2 for a line
//                                  not carried out, 3 for a sanitizer's report; with warn a drawing
//                                  fault is printed only
//   --accept-drawing-faults FILE     the faults FILE lists, each a line "<gauge> <element> "<text>""
//                                  and its reason after "//", are printed as accepted and fail nothing
//   panelhost --bitmaps MODULE     the bitmap ids the module's elements name, one a line; the
//                                  Windows form also reads each from the module's resources and
//                                  fails for one it cannot read
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host.h"
#include "scenario.h"
#include "stopping.h"
#include "words.h"

#include <sys/stat.h>

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef PANEL_MODULE_DIR
#define PANEL_MODULE_DIR "modules"
#endif

// A sanitizer's report ends the run with its own status, not a failed expect's 1 nor a bad line's 2.
extern "C" const char* __asan_default_options() { return "exitcode=3"; }
extern "C" const char* __ubsan_default_options() { return "exitcode=3"; }

namespace {

const char* const USAGE =
    "usage: panelhost [--modules DIR] [--pictures DIR] [--drawing-faults fail|warn] [--accept-drawing-faults FILE] "
    "SCENARIO...\n";

// The scenario's lines as the file holds them: binary, so that no form turns CR LF or a ^Z into
// something else. Only a regular file of at most MAX_SCENARIO_BYTES is read: a folder would read as
// no lines at all, a FIFO would block the reader, and a device such as /dev/zero never ends.
bool open_scenario(const std::string& path, std::ifstream& in) {
    std::string opened = host::with_slashes(path);
    std::string fault = host::text_file_fault(opened, "a scenario file", host::MAX_SCENARIO_BYTES);
    if (fault.compare(0, 9, "a folder,") == 0) {
        std::cerr << "panelhost: " << host::quoted_path(path) << " is a folder, not a scenario file\n";
        return false;
    }
    if (fault.empty()) {
        in.open(opened, std::ios::binary);
        if (!in) fault = std::strerror(errno);
    }
    if (!fault.empty()) std::cerr << "panelhost: cannot read " << host::quoted_path(path) << ": " << fault << "\n";
    return fault.empty();
}

// A closed standard stream's number would go to the next file opened, and the trace into a picture:
// each closed one is held by the null device, and a closed standard output fails the run at once.
bool standard_output_open() {
#if defined(_WIN32)
    return true;  // a write to a stream without its handle fails, and output_lost says so
#else
    bool output_closed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 1) output_closed = true;
        int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null != fd && null != -1) close(null);
    }
    if (output_closed) std::cerr << "panelhost: cannot write the trace to the standard output: it is closed\n";
    return !output_closed;
#endif
}

// The standard output as std::cout writes it, keeping the system's reason for the first write that
// failed (by the time the trace ends, other calls may have changed errno): a run whose trace is lost
// must not pass.
class CheckedOutput : public std::streambuf {
public:
    bool failed() const { return failed_; }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        errno = 0;
        if (!failed_ && !host::write_trace(s, static_cast<size_t>(n))) fail();
        return failed_ ? 0 : n;
    }
    int sync() override {
        errno = 0;
        if (!failed_ && !host::flush_trace()) fail();
        return failed_ ? -1 : 0;
    }

private:
    void fail() {
        failed_ = true;
        error_ = errno;
    }
    bool failed_ = false;
    int error_ = 0;
};

CheckedOutput checked_output;

// Whatever the host printed reached its standard output; otherwise the standard error says why (if
// it can), once.
bool output_lost() {
    static bool reported = false;
    std::cout.flush();
    if (!checked_output.failed()) return false;
    if (!reported)
        std::cerr << "panelhost: cannot write the trace to the standard output"
                  << (checked_output.error() ? std::string(": ") + std::strerror(checked_output.error()) : "") << "\n";
    reported = true;
    return true;
}

// A reader that closed its end of the trace's pipe (`| head -c1`) would end the host with SIGPIPE,
// saying nothing: ignored, the write fails instead, and output_lost says so.
void fail_writes_to_a_closed_pipe() {
#if !defined(_WIN32)
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int list_bitmaps(const std::string& path) {
    try {
        host::Host h;
        const host::LoadedModule& m = h.load(path);
        int unreadable = 0;
        for (int id : host::named_bitmaps(m)) {
            std::cout << id << "\n";
#if defined(_WIN32)
            host::Bitmap bitmap;
            if (!host::read_bitmap_resource(m.handle, id, bitmap)) {
                std::cerr << "panelhost: " << host::quoted_path(path) << ": no readable BITMAP resource " << id << "\n";
                ++unreadable;
            }
#endif
        }
        if (unreadable) return 1;
    } catch (const std::exception& e) {
        std::cerr << "panelhost: " << host::without_unseen(e.what()) << "\n";
        return 2;
    }
    return 0;
}

// An option given again would silently stand in for what it said first.
bool given_twice(const std::string& option, std::vector<std::string>& given) {
    static const char* const TAKEN_ONCE[][2] = {
        {"--modules", "one folder holds the modules"},
        {"--pictures", "one folder takes the pictures"},
        {"--drawing-faults", "a run fails on a drawing fault or warns of it"},
        {"--accept-drawing-faults", "one list names every accepted fault"},
    };
    for (const auto& once : TAKEN_ONCE) {
        if (option != once[0]) continue;
        for (const std::string& g : given)
            if (g == option) {
                std::cerr << "panelhost: " << option << " given twice: " << once[1] << "\n" << USAGE;
                return true;
            }
        given.push_back(option);
    }
    return false;
}

int run(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--bitmaps") return list_bitmaps(argv[2]);
    std::string module_dir = PANEL_MODULE_DIR;
    std::string picture_dir = "pictures";
    bool drawing_faults_fail = true;
    std::vector<std::string> accepted_faults;
    std::vector<std::string> scenarios;
    std::vector<std::string> options_given;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (given_twice(arg, options_given)) return 2;
        if (arg == "--modules" || arg == "--pictures") {
            if (i + 1 == argc || std::string(argv[i + 1]).empty()) {
                std::cerr << "panelhost: " << arg << " needs a folder\n" << USAGE;
                return 2;
            }
            (arg == "--modules" ? module_dir : picture_dir) = host::with_slashes(argv[++i]);
        } else if (arg == "--drawing-faults") {
            std::string mode = i + 1 < argc ? argv[i + 1] : "";
            if (mode != "fail" && mode != "warn") {
                std::cerr << "panelhost: --drawing-faults needs fail or warn\n" << USAGE;
                return 2;
            }
            drawing_faults_fail = mode == "fail";
            ++i;
        } else if (arg == "--accept-drawing-faults") {
            if (i + 1 == argc) {
                std::cerr << "panelhost: --accept-drawing-faults needs a file\n" << USAGE;
                return 2;
            }
            try {
                accepted_faults = host::read_accepted_faults(argv[++i]);
            } catch (const host::ScenarioError& e) {
                std::cerr << "panelhost: " << host::without_unseen(e.what()) << "\n";
                return 2;
            }
        } else if (arg == "-h" || arg == "--help") {
            std::cout << USAGE << "  --modules DIR   the gauge modules' folder (" << module_dir << " unless given)\n"
                      << "  --pictures DIR  where draw writes its pictures (" << picture_dir << " unless given)\n"
                      << "  --drawing-faults fail|warn  a drawing fault fails the run (fail, unless given) or is printed only\n"
                      << "  --accept-drawing-faults FILE  the faults FILE lists, with their reasons, fail nothing\n";
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Not a file: a scenario whose name starts with '-' is given as ./-name.
            std::cerr << "panelhost: unknown option " << host::quoted_part(arg) << "\n" << USAGE;
            return 2;
        } else {
            scenarios.push_back(arg);
        }
    }
    if (scenarios.empty()) {
        std::cerr << USAGE;
        return 2;
    }
    int failures = 0;
    for (const std::string& path : scenarios) {
        std::ifstream in;
        if (!open_scenario(path, in)) return 2;
        std::cout << "== " << host::shown(path) << "\n";
        try {
            host::ScenarioResult result = host::run_scenario(in, std::cout, path, module_dir, picture_dir);
            std::cout << "== " << host::shown(path) << ": " << result.expectations - result.failures << " of "
                      << result.expectations << " expectations met\n";
            if (output_lost()) return 2;  // the next scenarios' traces would be lost too
            failures += result.failures;
            for (const std::string& fault : result.drawing_faults) {
                bool accepted = host::accepted_fault(accepted_faults, fault);
                std::cerr << "panelhost: " << host::quoted_path(path) << (accepted ? ": accepted drawing fault: " : ": drawing fault: ")
                          << host::without_unseen(fault) << "\n";
                if (drawing_faults_fail && !accepted) ++failures;
            }
        } catch (const host::ScenarioError& e) {
            std::cerr << "panelhost: " << host::without_unseen(e.what()) << "\n";
            return 2;
        }
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The traces are compared byte for byte with the native ones: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (!standard_output_open()) return 2;
    fail_writes_to_a_closed_pipe();
    host::stop_cleanly_on_signals();
    std::streambuf* standard_output = std::cout.rdbuf(&checked_output);
    int status = run(argc, argv);
    if (output_lost()) status = 2;
    std::cout.rdbuf(standard_output);  // checked_output ends before the standard streams do
    return status;
}
