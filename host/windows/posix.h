// What the host's sources take from POSIX and the Windows C runtime spells otherwise; included
// before every source of the Windows host.
#pragma once

#include <direct.h>
#include <sys/stat.h>

inline int mkdir(const char* path, int) { return _mkdir(path); }
