// 24-bit uncompressed BMP files: what the artwork generator writes for the modules' bitmap
// resources, and what the stand-in host reads to draw the gauges (in the Windows form, from the
// module's BITMAP resources: the same bitmap without its file header).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The widest and tallest picture the host reads or makes: a bitmap, a panel window, a gauge's size.
constexpr int MAX_PICTURE_SIDE = 8192;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A bitmap read once and held by all that draw it (the windows whose background it is): each holds
// the one copy of its pixels, whose size and rows read as a Bitmap's do.
class SharedBitmap {
public:
    // The pixels, as a Bitmap's are: by index, in order, and how many.
    struct Pixels {
        const uint32_t* first = nullptr;
        size_t count = 0;
        const uint32_t* begin() const { return first; }
        const uint32_t* end() const { return first + count; }
        size_t size() const { return count; }
        uint32_t operator[](size_t i) const { return first[i]; }
    };

    SharedBitmap() = default;
    explicit SharedBitmap(Bitmap bitmap);

    int width = 0;
    int height = 0;
    Pixels pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    operator const Bitmap&() const;
    // Whether the two hold one copy of their pixels.
    bool shares_with(const SharedBitmap& other) const { return bitmap_ && bitmap_ == other.bitmap_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
};

bool write_bmp(const std::string& path, const Bitmap& bitmap);

// What bitmap_fault says when there is no file of the name at all.
extern const char* const NO_BITMAP_FILE;

// Reads the file at `path` into `bitmap`: "" when it is a 24-bit uncompressed BMP this host reads,
// else why not, NO_BITMAP_FILE for no file of that name. Only a regular file is opened (a FIFO
// would block the reader), and its header is checked before any picture is made of it. While file
// readings are kept (kept_readings.h), a file read before and unchanged is not decoded again.
std::string bitmap_fault(const std::string& path, Bitmap& bitmap);
bool read_bmp(const std::string& path, Bitmap& bitmap);

// The message for a bitmap that `fault` says could not be read: "no <what> (<where>)" for a
// missing file, else "<what> is no 24-bit uncompressed BMP (<where>: <fault>)".
std::string bitmap_message(const std::string& what, const std::string& where, const std::string& fault);

// Why the bytes of a bitmap from its info header on (`size` of them, its rows `pixels_at` bytes
// after the header's start) are no picture this host reads, "" when `bitmap` holds them.
std::string read_dib(const unsigned char* dib, uint64_t size, uint64_t pixels_at, Bitmap& bitmap);

#if defined(_WIN32)
// The BITMAP resource `id` of the loaded module `module` (its HMODULE): "" when `bitmap` holds it,
// else why not, NO_BITMAP_FILE for no such resource.
std::string bitmap_resource_fault(void* module, int id, Bitmap& bitmap);
inline bool read_bitmap_resource(void* module, int id, Bitmap& bitmap) {
    return bitmap_resource_fault(module, id, bitmap).empty();
}
#endif

}  // namespace host
