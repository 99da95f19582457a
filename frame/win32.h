// The few Windows functions the gauges call: the real ones in the Windows module, and in the
// native build a small layer of ours (frame/native/win32.cpp) that stands in for the system.
#pragma once

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cstdint>

using HMODULE = void*;
using FARPROC = void (*)();
using LPCSTR = const char*;
using LPSTR = char*;
using BOOL = int32_t;

extern "C" {
HMODULE LoadLibraryA(LPCSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// As on Windows, the output holds at most 1024 characters including the terminator.
int wsprintfA(LPSTR out, LPCSTR format, ...);
}
#endif

// Not part of Windows: how the stand-in host makes a library available to LoadLibraryA by name, or
// takes it away again. resolve returns the entry point of a name, or null. Natively the library
// is this layer's table; in the Windows host it is a real DLL of that name, which hands every
// call to the host's entry points.
extern "C" {
using WinLibraryResolver = FARPROC (*)(const char* entry_name);
void win32_provide_library(const char* name, WinLibraryResolver resolve);
void win32_withdraw_library(const char* name);
}
