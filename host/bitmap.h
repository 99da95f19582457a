// 24-bit uncompressed BMP files: what the artwork generator writes for the modules' bitmap
// resources, and what the stand-in host reads to draw the gauges (in the Windows form, from the
// module's BITMAP resources: the same bitmap without its file header).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool write_bmp(const std::string& path, const Bitmap& bitmap);
// While file readings are kept (kept_readings.h), a file read before and unchanged is not decoded again.
bool read_bmp(const std::string& path, Bitmap& bitmap);

#if defined(_WIN32)
// The BITMAP resource `id` of the loaded module `module` (its HMODULE).
bool read_bitmap_resource(void* module, int id, Bitmap& bitmap);
#endif

}  // namespace host
