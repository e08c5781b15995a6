#pragma once
// A sprite sheet kept as the inked part of each frame only, packed into one smaller picture. A
// frame is drawn as its inked rectangle at that rectangle's place within the whole frame, so it
// lands where the whole frame would have, and the sheet's frame size stays what the game gave.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image_loader.h"

struct SDL_Surface;

namespace eng {

struct SheetFrame {
    int x = 0, y = 0, w = 0, h = 0;  // its inked part in the packed picture; w 0 when it has none
    int dx = 0, dy = 0;              // where that part starts within the whole frame
};

struct SheetLayout {
    int frameW = 0, frameH = 0;  // the whole frame, in the sheet's pixels
    int cols = 1, rows = 1;
    int packedW = 0, packedH = 0;
    std::vector<SheetFrame> frames;  // row by row from the sheet's top left
};

struct PackedSheet {
    SheetLayout layout;
    DecodedImage pixels;  // packedW × packedH, in the sheet's pixel format; empty on failure
};

// Packs a sheet of frames of frameW × frameH (0: the sheet's whole width or height) from its rows
// of frames, one after another: each frame's ink is found as an image's is (a texel wider each
// way, within the frame) and kept, and at the end the frames are packed in shelves.
class SheetPacker {
public:
    SheetPacker(int sheetW, int sheetH, int frameW, int frameH, uint32_t format);
    int bandRows(int band) const;  // pixel rows of that row of frames
    int bands() const { return layout_.rows; }
    // The next row of frames: bandRows() rows of the sheet's width, pitch bytes apart.
    void addBand(const unsigned char* pixels, int pitch);
    PackedSheet finish();

private:
    SheetLayout layout_;
    uint32_t format_;
    int sheetW_, sheetH_, bandsIn_ = 0;
    std::vector<std::vector<uint32_t>> inked_;  // each frame's inked pixels, row by row
};

PackedSheet packSheet(const SDL_Surface* sheet, int frameW, int frameH);
// Reads the file a row of frames at a time (a decoded sheet is never held whole), in format.
PackedSheet loadPackedSheet(const std::string& file, uint32_t format, int frameW, int frameH, std::string& error);

}  // namespace eng
