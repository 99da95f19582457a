/*
 * Replaces the process's malloc family with forwarders to the C library's __libc_ entry points.
 * Each successful allocation is counted, and a running total of usable bytes is kept through
 * malloc_usable_size. Both figures are relaxed atomics shared by every thread and read by
 * heap_figures. A block's bytes are subtracted before the library releases it, because its size
 * can no longer be asked afterwards. process_memory turns the page counts of /proc/self/statm into
 * bytes.
 */
#include "allocation_counter.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<int64_t> bytes_in_use{0};

void* counted(void* block) {
    if (block) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        // The usable size can be larger than the size asked for, so the total is measured in
        // usable bytes, not requested ones.
        bytes_in_use.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    return block;
}

void uncount(void* block) {
    // Must run while the block is still allocated; a null block counts nothing.
    if (block) bytes_in_use.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(size_t size) { return counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return counted(__libc_calloc(count, size)); }
void free(void* block) {
    uncount(block);
    __libc_free(block);
}
void* realloc(void* block, size_t size) {
    uncount(block);
    void* moved = __libc_realloc(block, size);
    // A failed realloc with a nonzero size leaves the old block allocated, so its bytes,
    // subtracted above, are added back and no allocation is counted.
    if (!moved && size != 0 && block) {
        bytes_in_use.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
        return nullptr;
    }
    return counted(moved);
}
void* memalign(size_t alignment, size_t size) { return counted(__libc_memalign(alignment, size)); }
// aligned_alloc and posix_memalign go through memalign, so each call is counted once, there.
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    void* block = memalign(alignment, size);
    // On failure *out is left untouched and ENOMEM is returned, as posix_memalign reports errors
    // by status rather than errno.
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}

}  // extern "C"

namespace bench {

HeapFigures heap_figures() { return {allocations.load(), bytes_in_use.load()}; }

ProcessMemory process_memory() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return {0, 0};
    long size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    int read = std::fscanf(f, "%ld %ld %ld %ld %ld %ld", &size, &resident, &shared, &text, &library, &data);
    std::fclose(f);
    long page = sysconf(_SC_PAGESIZE);
    // Fewer than six fields read yields zeros rather than partial figures.
    return read == 6 ? ProcessMemory{resident * page, data * page} : ProcessMemory{0, 0};
}

}  // namespace bench
