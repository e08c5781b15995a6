#pragma once
// Reading a PNG a few rows at a time into memory the caller gives, so a large picture never sits
// decoded whole beside where its pixels go (a texture, or the inked parts of a sheet's frames).
#include <cstdint>
#include <cstdio>
#include <string>

namespace eng {

class PngRows {
public:
    // Opens file and reads its header; rows come out as 32-bit pixels in format (ARGB8888 or
    // ABGR8888), alpha added where the file has none. Not ok() for anything but a PNG this can
    // read row by row (an interlaced one is left to the ordinary decoder).
    PngRows(const std::string& file, uint32_t format);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // The next n rows, pitch bytes apart from dst; false (with error) when the file is damaged.
    bool read(unsigned char* dst, int pitch, int n);

private:
    std::FILE* file_ = nullptr;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    int w_ = 0, h_ = 0, row_ = 0;
    bool ok_ = false;
    std::string error_;
};

}  // namespace eng
