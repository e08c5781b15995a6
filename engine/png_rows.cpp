/*
 * Decodes a PNG row by row through libpng into 32-bit pixels. The constructor does all the setup
 * and sets ok_ only as its last step, so each early return leaves an object that refuses to read.
 * After that, read() continues from row_, and the destructor frees whatever was opened.
 */
#include "engine/png_rows.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>

namespace eng {

namespace {

// libpng's errors come back through its jump buffer; the message is kept for the caller.
void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    // libpng requires its error handler not to return; this lands at the setjmp armed last.
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

}  // namespace

PngRows::PngRows(const std::string& file, uint32_t format) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        error_ = "no row decoding for this pixel order";
        return;
    }
    file_ = std::fopen(file.c_str(), "rb");
    if (!file_) {
        error_ = "cannot open it";
        return;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Stored before anything can fail further on, so the destructor frees them after an early
    // return.
    png_ = png;
    info_ = info;
    if (!png || !info) {
        error_ = "out of memory";
        return;
    }
    if (setjmp(png_jmpbuf(png))) return;
    png_init_io(png, file_);
    png_read_info(png, info);
    const png_byte type = png_get_color_type(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        error_ = "interlaced";
        return;
    }
    png_set_expand(png);  // palette and small greys to 8 bits, a transparent colour to alpha
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // A palette picture with tRNS already gets its alpha from the expansion, so only pictures
    // without either get the opaque fourth byte.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Bytes R G B A are ABGR8888 on a little-endian machine; B G R A are ARGB8888.
    if (format == SDL_PIXELFORMAT_ARGB8888) png_set_bgr(png);
    // Must follow the transforms: the row size checked below is then the converted one, 400 bytes
    // for a width of 100.
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4 || w == 0 || h == 0 || w > 16384 || h > 16384) {
        error_ = "unexpected pixel layout";
        return;
    }
    w_ = int(w);
    h_ = int(h);
    ok_ = true;
}

PngRows::~PngRows() {
    auto png = static_cast<png_structp>(png_);
    auto info = static_cast<png_infop>(info_);
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file_) std::fclose(file_);
}

bool PngRows::read(unsigned char* dst, int pitch, int n) {
    // With 10 rows and 8 read, n = 2 passes and n = 3 is refused before dst is touched.
    if (!ok_ || n < 0 || row_ + n > h_) return false;
    auto png = static_cast<png_structp>(png_);
    // Armed again on each call, because the constructor's jump point died when it returned.
    if (setjmp(png_jmpbuf(png))) {
        ok_ = false;
        return false;
    }
    for (int i = 0; i < n; ++i) png_read_row(png, dst + size_t(i) * size_t(pitch), nullptr);
    row_ += n;
    return true;
}

}  // namespace eng
