#include "bitmap.h"

#include <cstdio>
#include <optional>

#include "kept_readings.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace host {
namespace {

void put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
uint32_t get16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t get32(const unsigned char* p) { return get16(p) | (get16(p + 2) << 16); }

constexpr size_t FILE_HEADER = 14;

// A 24-bit uncompressed bitmap from its info header on, its rows `pixels_at` bytes after it.
bool read_dib(const unsigned char* dib, size_t size, size_t pixels_at, Bitmap& b) {
    int32_t width = static_cast<int32_t>(get32(&dib[4]));
    int32_t height = static_cast<int32_t>(get32(&dib[8]));
    if (get16(&dib[14]) != 24 || get32(&dib[16]) != 0 || width <= 0 || height == 0 || width > 8192) return false;
    bool bottom_up = height > 0;
    if (!bottom_up) height = -height;
    if (height > 8192) return false;
    const size_t row = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    if (pixels_at + row * height > size) return false;
    b.width = width;
    b.height = height;
    b.pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = &dib[pixels_at + row * (bottom_up ? height - 1 - y : y)];
        for (int x = 0; x < width; ++x)
            b.pixels[static_cast<size_t>(y) * width + x] = src[3 * x] | (src[3 * x + 1] << 8) | (src[3 * x + 2] << 16);
    }
    return true;
}

// A file that is no bitmap is kept as none, until it changes.
KeptReadings<std::optional<Bitmap>>& decoded() {
    static KeptReadings<std::optional<Bitmap>> bitmaps;
    return bitmaps;
}

bool decode_bmp(const std::string& path, Bitmap& b) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> data;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        if (size > 0) data.resize(static_cast<size_t>(size));
        std::rewind(f);
    }
    size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f);
    std::fclose(f);
    data.resize(got);
    if (data.size() < FILE_HEADER + 40 || data[0] != 'B' || data[1] != 'M') return false;
    uint32_t offset = get32(&data[10]);
    if (offset < FILE_HEADER) return false;
    return read_dib(&data[FILE_HEADER], data.size() - FILE_HEADER, offset - FILE_HEADER, b);
}

}  // namespace

bool write_bmp(const std::string& path, const Bitmap& b) {
    decoded().forget(path);
    const uint32_t row = (static_cast<uint32_t>(b.width) * 3 + 3) & ~3u;
    const uint32_t image = row * static_cast<uint32_t>(b.height);
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + image);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(b.width));
    put32(out, static_cast<uint32_t>(b.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, image);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = b.height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < b.width; ++x) {
            uint32_t p = b.at(x, y);
            out.push_back(p & 0xFF);
            out.push_back((p >> 8) & 0xFF);
            out.push_back((p >> 16) & 0xFF);
        }
        while (out.size() - start < row) out.push_back(0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

bool read_bmp(const std::string& path, Bitmap& b) {
    std::optional<Bitmap> read = decoded().through(path, [&]() -> std::optional<Bitmap> {
        Bitmap decoded_now;
        if (!decode_bmp(path, decoded_now)) return std::nullopt;
        return decoded_now;
    });
    if (!read) return false;
    b = std::move(*read);
    return true;
}

#if defined(_WIN32)
bool read_bitmap_resource(void* module, int id, Bitmap& b) {
    HMODULE m = static_cast<HMODULE>(module);
    HRSRC found = FindResourceA(m, MAKEINTRESOURCEA(id), RT_BITMAP);
    if (!found) return false;
    HGLOBAL loaded = LoadResource(m, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return false;
    size_t size = SizeofResource(m, found);
    if (size < 40) return false;
    auto dib = static_cast<const unsigned char*>(data);
    return read_dib(dib, size, get32(dib), b);
}
#endif

}  // namespace host
