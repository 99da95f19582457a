/*
 * Reads and writes 24-bit uncompressed BMPs, moving between files or resources and a Bitmap's
 * top-row-first 0x00RRGGBB pixels. Before a file is opened, stat must show it is a regular file.
 * Its file and info headers are then checked by dib_layout against the file's size, and only after
 * that are its rows read one at a time into a picture allocated to the checked size. Each decoded
 * file, or its fault, is kept by path in a KeptReadings cache, and write_bmp forgets the path it
 * writes. Resource bitmaps go through the same layout checks by read_dib, from bytes already in
 * memory.
 */
#include "bitmap.h"
#include "words.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kept_readings.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace host {
namespace {

// Little-endian, as every BMP header field is: the low byte goes first.
void put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// Reads back what put16 and put32 write, from unsigned bytes so that no sign spreads into the
// result.
uint32_t get16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t get32(const unsigned char* p) { return get16(p) | (get16(p + 2) << 16); }

// The lengths of the BMP file header and of the shortest info header this host reads; only the
// first 40 bytes of a longer info header are looked at.
constexpr uint64_t FILE_HEADER = 14;
constexpr uint64_t INFO_HEADER = 40;

// Where a bitmap's rows lie and how they read, once its info header has been checked.
struct DibLayout {
    int width = 0, height = 0;
    // True when the height is positive, which means the file's first row is the picture's bottom
    // one.
    bool bottom_up = true;
    uint64_t row = 0;  // bytes a row, padded to four
};

// Why an info header (its first INFO_HEADER bytes at `dib`) names no bitmap this host reads, or ""
// with its layout: the numbers are checked as the file gives them, before any picture is made. The
// rows are to lie `pixels_at` bytes into the file, which holds `size`.
std::string dib_layout(const unsigned char* dib, uint64_t size, uint64_t pixels_at, DibLayout& layout) {
    // Info header fields: size at 0, width at 4, height at 8, planes at 12, bits at 14,
    // compression at 16. Width and height are read as signed values, because a negative height
    // marks a file whose rows run top first.
    const uint32_t header = get32(&dib[0]), planes = get16(&dib[12]), bits = get16(&dib[14]), compression = get32(&dib[16]);
    const int64_t width = static_cast<int32_t>(get32(&dib[4])), height = static_cast<int32_t>(get32(&dib[8]));
    const std::string sides = " (1 to " + std::to_string(MAX_PICTURE_SIDE) + ")";
    if (header < INFO_HEADER) return "an info header of " + std::to_string(header) + " bytes, not one of 40 or more";
    if (planes != 1) return std::to_string(planes) + " colour planes, not 1";
    if (bits != 24) return std::to_string(bits) + " bits a pixel, not 24";
    if (compression != 0) return "compressed (compression " + std::to_string(compression) + ")";
    if (width < 1 || width > MAX_PICTURE_SIDE) return std::to_string(width) + " pixels wide" + sides;
    // A negative height is a top-row-first file. Its magnitude is what must fit, and the message
    // says which way the rows ran.
    if (height == 0 || std::abs(height) > MAX_PICTURE_SIDE)
        return std::to_string(std::abs(height)) + " rows" + sides + (height < 0 ? ", top row first" : "");
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(std::abs(height));
    layout.bottom_up = height > 0;
    // Each row of three bytes a pixel is rounded up to a multiple of four. For example, 5 pixels
    // take 15 bytes, and (15 + 3) & ~3 gives 16.
    layout.row = (static_cast<uint64_t>(width) * 3 + 3) & ~uint64_t{3};
    const uint64_t needed = layout.row * layout.height;
    // Written as a subtraction so that a large offset cannot wrap the sum: the offset must lie
    // within the file, and all rows must fit in what follows it.
    if (pixels_at > size || needed > size - pixels_at)
        return "cut short (" + std::to_string(size) + " bytes; its rows run to byte " + std::to_string(pixels_at + needed) + ")";
    return "";
}

// Row `y` of the picture (top row first) from the bytes of its file row.
void take_row(const DibLayout& layout, const unsigned char* src, int y, Bitmap& b) {
    // File bytes run blue, green, red, and are packed with blue lowest into 0x00RRGGBB.
    // start_picture must already have sized b.pixels.
    uint32_t* out = &b.pixels[static_cast<size_t>(y) * layout.width];
    for (int x = 0; x < layout.width; ++x) out[x] = src[3 * x] | (src[3 * x + 1] << 8) | (src[3 * x + 2] << 16);
}

void start_picture(const DibLayout& layout, Bitmap& b) {
    b.width = layout.width;
    b.height = layout.height;
    // Zero-filled at the checked size, so take_row can fill the rows in whatever order the file
    // gives them.
    b.pixels.assign(static_cast<size_t>(layout.width) * layout.height, 0);
}

int picture_row(const DibLayout& layout, uint64_t file_row) {
    // For a bottom-up file of height 4, file row 0 becomes picture row 3; a top-down file keeps
    // its order.
    return layout.bottom_up ? layout.height - 1 - static_cast<int>(file_row) : static_cast<int>(file_row);
}

// A file that is no bitmap is kept with its fault, until it changes.
struct Decoded {
    Bitmap bitmap;
    std::string fault;
};

// A single cache for the process, made on first use and shared by bitmap_fault and write_bmp.
KeptReadings<Decoded>& decoded() {
    static KeptReadings<Decoded> bitmaps;
    return bitmaps;
}

// Why `path` is no file to open for a bitmap (NO_BITMAP_FILE, or a folder, FIFO or device), or ""
// with its size.
std::string file_kind_fault(const std::string& path, uint64_t& size) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? NO_BITMAP_FILE : std::string(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return "a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "not a regular file (a FIFO or a device)";
    size = static_cast<uint64_t>(st.st_size);
    return "";
}

struct FileCloser {
    // Lets unique_ptr close the file on every return of decode_bmp.
    void operator()(FILE* f) const { std::fclose(f); }
};

// The rows are read one at a time straight into the picture: only what the header has been found
// to describe, and found in the file, is ever allocated.
std::string decode_rows(FILE* f, uint64_t offset, const DibLayout& layout, Bitmap& b) {
    // fseek takes a long, so an offset beyond LONG_MAX is refused rather than narrowed.
    if (offset > static_cast<uint64_t>(LONG_MAX) || std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0)
        return "cannot read its rows";
    start_picture(layout, b);
    // A single row buffer of the padded length is reused. Each fread must fill it whole, so a file
    // that ends early stops at its first short row.
    std::vector<unsigned char> row(static_cast<size_t>(layout.row));
    for (uint64_t r = 0; r < static_cast<uint64_t>(layout.height); ++r) {
        if (std::fread(row.data(), 1, row.size(), f) != row.size()) return "cannot read its rows";
        take_row(layout, row.data(), picture_row(layout, r), b);
    }
    return "";
}

std::string decode_bmp(const std::string& path, Bitmap& b) {
    uint64_t size = 0;
    std::string fault = file_kind_fault(path, size);
    if (!fault.empty()) return fault;
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return std::strerror(errno);
    // Both headers, 54 bytes, are read at once. The BM signature is checked before the length, so
    // a short file that is no BMP is reported as not a BMP.
    unsigned char head[FILE_HEADER + INFO_HEADER];
    const size_t got = std::fread(head, 1, sizeof head, f.get());
    if (got < 2 || head[0] != 'B' || head[1] != 'M') return "not a BMP file (it does not start with BM)";
    if (got < sizeof head) return "cut short (" + std::to_string(got) + " bytes, shorter than a BMP's headers)";
    // The file header's offset of the rows, at byte 10.
    const uint64_t offset = get32(&head[10]);
    if (offset < FILE_HEADER + INFO_HEADER) return "its rows start at byte " + std::to_string(offset) + ", within its headers";
    DibLayout layout;
    const uint64_t info_header = get32(&head[FILE_HEADER]);
    // Only an info header long enough for dib_layout is checked here against the start of the
    // rows; a shorter one is left for dib_layout to report.
    if (info_header >= INFO_HEADER && offset < FILE_HEADER + info_header)
        return "its info header of " + std::to_string(info_header) + " bytes runs past the start of its rows, byte " +
               std::to_string(offset);
    fault = dib_layout(&head[FILE_HEADER], size, offset, layout);
    if (!fault.empty()) return fault;
    // A file whose header gives another size than its own is cut short, or more than a bitmap.
    const uint64_t told = get32(&head[2]);
    if (told != size) return "its file header gives " + std::to_string(told) + " bytes, the file holds " + std::to_string(size);
    return decode_rows(f.get(), offset, layout, b);
}

}  // namespace

// The bitmap is moved into one const shared copy, and pixels points into its vector. Copies of
// this SharedBitmap share bitmap_, so the view stays valid while any copy lives.
SharedBitmap::SharedBitmap(Bitmap bitmap)
    : width(bitmap.width), height(bitmap.height), bitmap_(std::make_shared<const Bitmap>(std::move(bitmap))) {
    pixels = {bitmap_->pixels.data(), bitmap_->pixels.size()};
}

SharedBitmap::operator const Bitmap&() const {
    // A default SharedBitmap holds nothing and converts to one empty Bitmap.
    static const Bitmap none;
    return bitmap_ ? *bitmap_ : none;
}

bool write_bmp(const std::string& path, const Bitmap& b) {
    // Forgotten first, so that a later read of this path decodes the file written here rather than
    // a kept reading.
    decoded().forget(path);
    // The same padding as dib_layout. The rows start at 54, the two headers' length.
    const uint32_t row = (static_cast<uint32_t>(b.width) * 3 + 3) & ~3u;
    const uint32_t image = row * static_cast<uint32_t>(b.height);
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    // File header: signature, total size, two reserved zero words, and the offset of the rows.
    put32(out, 54 + image);
    put32(out, 0);
    put32(out, 54);
    // Info header: its length, width, positive height for bottom-up rows, one plane, 24 bits, no
    // compression, image size, both resolution fields, and zero palette counts.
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
    // Rows go out bottom row first, each pixel as blue, green, red, and each row zero-padded to
    // `row` bytes.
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
    // fclose is checked as well, because buffered bytes may fail to reach the file only when it is
    // closed.
    return std::fclose(f) == 0 && ok;
}

const char* const NO_BITMAP_FILE = "no file of that name";

std::string read_dib(const unsigned char* dib, uint64_t size, uint64_t pixels_at, Bitmap& b) {
    // There is no file header here: the bytes begin at the info header, and pixels_at counts from
    // there.
    if (size < INFO_HEADER) return "cut short (" + std::to_string(size) + " bytes, shorter than an info header)";
    DibLayout layout;
    std::string fault = dib_layout(dib, size, pixels_at, layout);
    if (!fault.empty()) return fault;
    // dib_layout has already checked that every row lies within `size`, so rows are taken straight
    // from the buffer.
    start_picture(layout, b);
    for (uint64_t r = 0; r < static_cast<uint64_t>(layout.height); ++r)
        take_row(layout, dib + pixels_at + r * layout.row, picture_row(layout, r), b);
    return "";
}

std::string bitmap_fault(const std::string& path, Bitmap& b) {
    // The lambda decodes only when the cache cannot answer for this path. A failed decode keeps an
    // empty bitmap with its fault, so a bad file is kept too.
    Decoded read = decoded().through(path, [&] {
        Decoded now;
        now.fault = decode_bmp(path, now.bitmap);
        if (!now.fault.empty()) now.bitmap = Bitmap();
        return now;
    });
    // b is left as it was when there is a fault.
    if (read.fault.empty()) b = std::move(read.bitmap);
    return read.fault;
}

bool read_bmp(const std::string& path, Bitmap& b) { return bitmap_fault(path, b).empty(); }

std::string bitmap_message(const std::string& what, const std::string& where, const std::string& fault) {
    // The fault text is compared, since the fault is a copy of NO_BITMAP_FILE's text.
    if (fault == NO_BITMAP_FILE) return "no " + what + " (" + quoted_path(where) + ")";
    return what + " is no 24-bit uncompressed BMP (" + quoted_path(where) + ": " + fault + ")";
}

#if defined(_WIN32)
std::string bitmap_resource_fault(void* module, int id, Bitmap& b) {
    HMODULE m = static_cast<HMODULE>(module);
    HRSRC found = FindResourceA(m, MAKEINTRESOURCEA(id), RT_BITMAP);
    if (!found) return NO_BITMAP_FILE;
    HGLOBAL loaded = LoadResource(m, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return "cannot load the resource";
    const uint64_t size = SizeofResource(m, found);
    auto dib = static_cast<const unsigned char*>(data);
    // A BITMAP resource is the file without its file header, so its rows follow the info header.
    // That header's own length, its first four bytes, is therefore where they start. A resource
    // shorter than that gets 0, and read_dib reports it cut short.
    return read_dib(dib, size, size < INFO_HEADER ? 0 : get32(dib), b);
}
#endif

}  // namespace host
