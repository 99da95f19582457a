// Native stand-in for the Windows functions the gauges call. A library is "present" when the
// host has provided it by name; LoadLibraryA of any other name fails, as it would on a machine
// without that DLL.
#include "win32.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int MAX_LIBRARIES = 8;
constexpr int MAX_NAME = 64;

struct ProvidedLibrary {
    char name[MAX_NAME];
    WinLibraryResolver resolve;
    int references;
};

ProvidedLibrary libraries[MAX_LIBRARIES];

bool same_name(const char* a, const char* b) {
    // Windows library names are case-insensitive and may carry the .dll extension.
    for (;; ++a, ++b) {
        char ca = *a >= 'A' && *a <= 'Z' ? char(*a - 'A' + 'a') : *a;
        char cb = *b >= 'A' && *b <= 'Z' ? char(*b - 'A' + 'a') : *b;
        if (ca == 0 && (cb == 0 || std::strcmp(b, ".dll") == 0 || std::strcmp(b, ".DLL") == 0)) return true;
        if (cb == 0 && (std::strcmp(a, ".dll") == 0 || std::strcmp(a, ".DLL") == 0)) return true;
        if (ca != cb) return false;
    }
}

ProvidedLibrary* find(const char* name) {
    for (auto& library : libraries)
        if (library.resolve && same_name(library.name, name)) return &library;
    return nullptr;
}

}  // namespace

extern "C" {

HMODULE LoadLibraryA(LPCSTR name) {
    if (!name) return nullptr;
    ProvidedLibrary* library = find(name);
    if (!library) return nullptr;
    ++library->references;
    return library;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    auto* library = static_cast<ProvidedLibrary*>(module);
    if (!library || !name || !library->resolve) return nullptr;
    return library->resolve(name);
}

BOOL FreeLibrary(HMODULE module) {
    auto* library = static_cast<ProvidedLibrary*>(module);
    if (!library || library->references <= 0) return 0;
    --library->references;
    return 1;
}

int wsprintfA(LPSTR out, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(out, 1024, format, args);
    va_end(args);
    if (written < 0) return 0;
    return written < 1024 ? written : 1023;
}

void win32_provide_library(const char* name, WinLibraryResolver resolve) {
    ProvidedLibrary* library = find(name);
    if (!library)
        for (auto& slot : libraries)
            if (!slot.resolve) { library = &slot; break; }
    if (!library) return;
    std::snprintf(library->name, sizeof library->name, "%s", name);
    library->resolve = resolve;
}

void win32_withdraw_library(const char* name) {
    if (ProvidedLibrary* library = find(name)) *library = ProvidedLibrary{};
}
}
