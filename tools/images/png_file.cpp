/*
 * Builds the whole PNG in memory and then writes it in one go. The pixels are first scanned for
 * transparency, which decides between RGB and RGBA, then unpacked into rows, deflated as one block
 * and framed as chunks. The file is opened only after all of that has succeeded, so a bad surface
 * or a failed compression leaves an existing file untouched.
 */
#include "tools/images/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace imagegen {

namespace {

// Most significant byte first, the order PNG requires: 258 becomes 0, 0, 1, 2.
void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length field counts the data alone, while the checksum covers type and data, hence the start
// taken after the length and the size + 4.
void chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t size) {
    put32(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// Cairo keeps premultiplied ARGB in native words; a PNG stores straight alpha. The rounding is
// cairo's own, so the two writers give identical files once decoded.
unsigned char straight(uint32_t channel, uint32_t alpha) {
    // Alpha must not be 0 here. Adding half of alpha rounds to nearest: channel 64 at alpha 128
    // gives (16320 + 64) / 128 = 128.
    return static_cast<unsigned char>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

std::string writePng(cairo_surface_t* surface, const std::string& file) {
    // Pending drawing must reach the memory before it is read directly below.
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return "not an ARGB32 surface";
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || w <= 0 || h <= 0) return "empty surface";

    bool opaque = true;
    for (int y = 0; y < h && opaque; ++y) {
        // The stride is in bytes and may exceed 4 * w, so rows are found by byte offset before the
        // cast.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    const int channels = opaque ? 3 : 4;
    std::vector<unsigned char> raw;
    raw.reserve(size_t(h) * (1 + size_t(w) * channels));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter "none"
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (opaque) {
                raw.insert(raw.end(), {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                       static_cast<unsigned char>(b)});
            } else if (a == 0) {
                // Handled apart because straight() would divide by zero.
                raw.insert(raw.end(), {0, 0, 0, 0});
            } else {
                raw.insert(raw.end(), {straight(r, a), straight(g, a), straight(b, a), static_cast<unsigned char>(a)});
            }
        }
    }
    // Starts as the worst-case size; compress2 replaces it with the real one, so IDAT takes
    // packedSize and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return "cannot compress the pixels";

    std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    put32(header, uint32_t(w));
    put32(header, uint32_t(h));
    // 8 bits a channel, colour type 2 (RGB) or 6 (RGBA), then deflate, the standard filter set and
    // no interlacing.
    header.insert(header.end(), {8, static_cast<unsigned char>(opaque ? 2 : 6), 0, 0, 0});
    chunk(out, "IHDR", header.data(), header.size());
    chunk(out, "IDAT", packed.data(), packedSize);
    chunk(out, "IEND", nullptr, 0);

    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!f) return "cannot open for writing";
    if (std::fwrite(out.data(), 1, out.size(), f.get()) != out.size()) return "cannot write";
    // Buffered bytes may fail only at closing, so the result is checked; release() keeps the
    // deleter from closing twice.
    if (std::fclose(f.release()) != 0) return "cannot write";
    return "";
}

}  // namespace imagegen
