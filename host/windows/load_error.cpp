#include "windows/load_error.h"

namespace host {

std::string describe_load_error(unsigned long code) {
    struct Meaning {
        unsigned long code;
        const char* text;
    };
    // Our own words, not FormatMessage's: they are the same in every Windows and wine.
    static const Meaning meanings[] = {
        {2, "the file is not found"},
        {3, "the path is not found"},
        {5, "access is denied"},
        {126, "the module, or a DLL it imports, is not found"},
        {127, "a function the module imports is not found in its DLL"},
        {193, "not a valid module for this host: a file of another format, or built for another processor"},
        {216, "built for another processor than this host's"},
        {1114, "the module's initialisation failed"},
        // mingw-w64's C++ exceptions are SEH exceptions of this code in the 64-bit form: one out of a
        // module's global constructors is caught by the system's loader, which fails the load with it.
        {0x20474343, "a C++ exception out of the module's global constructors"},
    };
    std::string text = "error " + std::to_string(code);
    for (const Meaning& m : meanings) {
        if (m.code == code) return text + " (" + m.text + ")";
    }
    return text;
}

}  // namespace host
