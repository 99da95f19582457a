#include "stopping.h"

#include <cstdio>

#if !defined(_WIN32)
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "words.h"
#endif

namespace host {

#if defined(_WIN32)

// The Windows form has none of these signals; its trace goes through stdio as ever.
void stop_cleanly_on_signals() {}
bool write_trace(const char* text, size_t length) { return std::fwrite(text, 1, length, stdout) == length; }
bool flush_trace() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }

#else

namespace {

const int STOPS[] = {SIGTERM, SIGINT, SIGHUP};

// The stops held off for a moment: while the trace buffer is written out (a stop then would write
// its bytes twice) and while a temporary is made and recorded (a stop between would leave it).
class StopsHeld {
public:
    StopsHeld() {
        sigset_t stops;
        sigemptyset(&stops);
        for (int s : STOPS) sigaddset(&stops, s);
        sigprocmask(SIG_BLOCK, &stops, &before_);
    }
    ~StopsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    StopsHeld(const StopsHeld&) = delete;
    StopsHeld& operator=(const StopsHeld&) = delete;

private:
    sigset_t before_;
};

// What a stop's handler reads is changed by the main flow alone, and only in an order that leaves
// it whole at every instruction: bytes first, then the count that covers them.
static_assert(std::atomic<size_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads these");

constexpr size_t TRACE_BUFFER = 64 * 1024;
char trace_buffer[TRACE_BUFFER];
std::atomic<size_t> trace_filled{0};
bool trace_to_terminal = false;  // a terminal sees each line as it ends, as stdio shows it

constexpr size_t MAX_TEMPORARY_PATH = 8192;
char temporary_path[MAX_TEMPORARY_PATH];
char picture_path[MAX_TEMPORARY_PATH];  // quoted, as the message names it
std::atomic<bool> temporary_set{false};

bool write_all(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t written = write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

// Said from the handler, which may call neither stdio nor the host's own quoting: the picture's path
// is quoted, as every message quotes a path, before the handler may need it.
void say(const char* text) { write_all(2, text, std::strlen(text)); }

extern "C" void on_stop(int signal) {
    const int saved_errno = errno;
    write_all(1, trace_buffer, trace_filled.load());
    say(signal == SIGTERM ? "panelhost: stopped by SIGTERM" : signal == SIGINT ? "panelhost: stopped by SIGINT" : "panelhost: stopped by SIGHUP");
    if (temporary_set.load()) {
        unlink(temporary_path);
        say(" while writing ");
        say(picture_path);
        say(" (its unfinished file removed; a picture of that name from before is kept)");
    }
    say("; the trace so far is written\n");
    errno = saved_errno;
    // Ended by the signal itself, as the one who sent it expects: it is held until this returns.
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void flush_trace_at_exit() { flush_trace(); }

void copy_path(char (&into)[MAX_TEMPORARY_PATH], const std::string& path) {
    const size_t n = std::min(path.size(), MAX_TEMPORARY_PATH - 1);
    std::memcpy(into, path.data(), n);
    into[n] = 0;
}

}  // namespace

void stop_cleanly_on_signals() {
    trace_to_terminal = isatty(1) == 1;
    std::atexit(flush_trace_at_exit);  // a module that calls exit() keeps the trace so far
    struct sigaction stop {};
    stop.sa_handler = on_stop;
    sigemptyset(&stop.sa_mask);
    for (int s : STOPS) sigaddset(&stop.sa_mask, s);
    for (int s : STOPS) sigaction(s, &stop, nullptr);
    signal(SIGXFSZ, SIG_IGN);
}

bool write_trace(const char* text, size_t length) {
    const bool line_ends = trace_to_terminal && std::memchr(text, '\n', length) != nullptr;
    while (length > 0) {
        const size_t filled = trace_filled.load();
        if (filled == TRACE_BUFFER) {
            if (!flush_trace()) return false;
            continue;
        }
        const size_t taken = std::min(length, TRACE_BUFFER - filled);
        std::memcpy(trace_buffer + filled, text, taken);
        trace_filled.store(filled + taken);
        text += taken;
        length -= taken;
    }
    return !line_ends || flush_trace();
}

bool flush_trace() {
    StopsHeld held;
    const bool written = write_all(1, trace_buffer, trace_filled.load());
    trace_filled.store(0);
    return written;
}

int create_picture_temporary(std::string& template_path, const std::string& picture) {
    StopsHeld held;
    const int fd = mkstemp(template_path.data());
    if (fd == -1) return -1;
    copy_path(temporary_path, template_path);
    copy_path(picture_path, quoted_path(picture));
    temporary_set.store(template_path.size() < MAX_TEMPORARY_PATH);
    return fd;
}

void picture_temporary_done() { temporary_set.store(false); }

#endif

}  // namespace host
