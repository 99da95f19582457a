// Prints the gauges' text formatter's output for a table of formats and awkward values, one line
// each; the native and the Windows build must print the same lines.
#include <cmath>
#include <cstdio>
#include <limits>

#include "records.h"
#include "text.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Runs the gauge text formatter over a grid of float formats and awkward values (rounding ties,
// signed zero, infinities, NaNs, extremes), then integer, star, length and limit cases, printing
// each result under a label so two builds' outputs can be diffed. Every call writes into one
// element whose text is the 64-byte buffer.
char buffer[64];
gauge::Element element = [] {
    gauge::Element e{};
    e.text = buffer;
    e.text_capacity = sizeof buffer;
    return e;
}();

// The bars expose leading and trailing spaces in the result.
void line(const char* label) { std::printf("%-8s|%s|\n", label, buffer); }

}  // namespace

int main() {
#if defined(_WIN32)
    // Binary mode stops Windows writing \r\n, which would make every line differ from the native
    // output.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const char* float_formats[] = {"%.0f", "%.2f", "%3.0f,", "%03.0f LBS", "%+.1f", "%-6.1f|", "%g", "%.3e", "%5.1f"};
    // Volatile keeps zero / zero from being folded at compile time.
    volatile double zero = 0.0;
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.5,      1.5,       2.5,      -0.5,     -0.0,      0.125,   0.375,   2.675,
                             1.005,    99.995,    1e21,     -1e300,   5e-324,    inf,     -inf,    std::nan(""),
                             -std::nan(""), inf - inf, zero / zero, 0 * inf, 123456789.125, 4294967296.5};
    for (const char* format : float_formats)
        for (double v : values) {
            gauge::format_text(&element, format, v);
            line(format);
        }
    // A 400-column width exceeds the 64-byte capacity.
    gauge::format_text(&element, "%400.0f", 1.0);
    line("wide");
    gauge::format_text(&element, "%.0f", 1e300);
    line("long");
    gauge::format_text(&element, "%d %5d %-5d|%x %X %u %c %%", -42, 7, 7, 255, 255, 4000000000u, 'c');
    line("ints");
    gauge::format_text(&element, "%s|%.*s|%*d|%-*d|%.*f", "text", 3, "abcdef", 4, 1, 4, 2, -1, 2.5);
    line("stars");
    gauge::format_text(&element, "%d|%ld|%lld|%hd", INT32_MIN, -7L, -9000000000LL, 70000);
    line("lengths");
    gauge::format_text(&element, "a%.d|%999999db", 0, 1);
    line("limits");
    // The most negative int as a star width has no positive counterpart.
    gauge::format_text(&element, "a%*db", -2147483647 - 1, 1);
    line("star");
    gauge::print_state(&element, -2147483647 - 1);
    line("state");
    return 0;
}
