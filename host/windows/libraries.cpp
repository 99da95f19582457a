// The Windows host's side of the libraries a gauge finds by name: each is a real DLL in the
// directory "libraries" beside the host, on the DLL search path only while the host provides it.
// The host keeps a reference of its own and gives the DLL its entry points through HostAttach.
// A library taken away is no longer found by a gauge that loads afterwards; a gauge that holds it
// already keeps it, as natively it keeps the entry points it bound.
#include <map>
#include <string>

#include "win32.h"

namespace {

std::map<std::string, HMODULE> provided;

std::string library_directory() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string directory(path, length < MAX_PATH ? length : 0);
    return directory.substr(0, directory.find_last_of("\\/") + 1) + "libraries";
}

}  // namespace

extern "C" {

void win32_provide_library(const char* name, WinLibraryResolver resolve) {
    SetDllDirectoryA(library_directory().c_str());
    HMODULE dll = LoadLibraryA(name);
    if (!dll) return;
    using Attach = void (*)(WinLibraryResolver);
    if (auto attach = reinterpret_cast<Attach>(reinterpret_cast<void*>(GetProcAddress(dll, "HostAttach")))) attach(resolve);
    if (!provided.emplace(name, dll).second) FreeLibrary(dll);
}

void win32_withdraw_library(const char* name) {
    SetDllDirectoryA(nullptr);
    auto slot = provided.find(name);
    if (slot == provided.end()) return;
    FreeLibrary(slot->second);
    provided.erase(slot);
}
}
