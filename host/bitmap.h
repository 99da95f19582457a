// 24-bit uncompressed BMP files: what the artwork generator writes for the modules' bitmap
// resources, and what the stand-in host reads to draw the gauges.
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
bool read_bmp(const std::string& path, Bitmap& bitmap);

}  // namespace host
