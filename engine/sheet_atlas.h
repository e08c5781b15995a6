#pragma once
// A sprite sheet kept as the inked part of each frame only, packed into one smaller picture. A
// frame is drawn as its inked rectangle at that rectangle's place within the whole frame, so it
// lands where the whole frame would have, and the sheet's frame size stays what the game gave.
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

// Frames of frameW × frameH (0: the sheet's whole width or height). Each frame's ink is found as
// an image's is (a texel wider each way, within the frame) and the frames are packed in shelves.
PackedSheet packSheet(const SDL_Surface* sheet, int frameW, int frameH);

}  // namespace eng
