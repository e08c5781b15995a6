#pragma once
// Where an image's pixels are wholly transparent, found once when they are in, so drawing can
// leave those parts out and storing can keep only the rest.
struct SDL_Surface;

namespace eng {

struct TextureInfo;

// Sets info's ink (and its transparent middle, if it has one) from the pixels of s: 32 bits, alpha
// in the top byte, as images decode. A wholly transparent s leaves info as it is.
void findInk(const SDL_Surface* s, TextureInfo& info);
// The same from an image's alpha alone, w bytes a row.
void findInk(const unsigned char* alpha, int w, int h, TextureInfo& info);

}  // namespace eng
