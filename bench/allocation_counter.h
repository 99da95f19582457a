// Every heap allocation of the process, counted: the bench binary replaces malloc and its kin
// with forwarders to the C library's own that count calls and the bytes in use.
#pragma once

#include <cstdint>

namespace bench {

struct HeapFigures {
    uint64_t allocations;  // calls to malloc, calloc, realloc, aligned allocations
    int64_t bytes_in_use;  // usable bytes of the blocks not freed
};

HeapFigures heap_figures();

// The process's memory from /proc/self/statm, in bytes: resident (code pages too, as they are
// first run) and data (the heap and every private mapping, touched or not).
struct ProcessMemory {
    int64_t resident, data;
};
ProcessMemory process_memory();

}  // namespace bench
