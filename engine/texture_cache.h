#pragma once
// Textures one renderer draws with: asset images (loaded once), their processed copies (hue
// shifted, or a white mask for lightening) and rasterised text lines. Processed copies and text lines that go
// unused for a while are freed, so changing texts (counters) do not pile up.
#include <map>
#include <string>
#include <tuple>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

struct FillEffect;

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // pixels
};

// Colour maths shared by solid fills and processed textures.
// Brightness in [-1, 1]: below 0 scales towards black, above 0 moves towards white.
// Hue turns the colour around the grey axis by that many degrees, keeping its luminance.
Color applyEffect(Color c, const FillEffect& e);
void hueMatrix(double degrees, double m[9]);

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string assetsDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::string resolve(const std::string& path) const;  // relative to the assets dir unless absolute

    // nullptr when the file cannot be loaded (reported once per file on stderr).
    const TextureInfo* image(const std::string& path);
    // The image with its hue shifted (the plain image at 0°). Hue is rounded to whole degrees.
    const TextureInfo* hueShifted(const std::string& path, double hue);
    // White wherever the image has ink, with the image's alpha: drawn over the image at alpha b it
    // lightens it towards white by b, with no new texture per brightness level.
    const TextureInfo* whiteMask(const std::string& path);
    // A white text line (colour it with the vertex colour); nullptr for empty text.
    const TextureInfo* textLine(const std::string& line, int pixelSize, bool bold);

    // Called once per drawn frame: frees processed images and text lines unused for a while.
    void endFrame();

private:
    struct Entry {
        TextureInfo info;
        long lastUsed = 0;
    };
    SDL_Surface* loadSurface(const std::string& path);
    const TextureInfo* variant(const std::string& path, int hueDeg, bool mask);
    TextureInfo upload(SDL_Surface* s);

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    long frame_ = 0;
    std::map<std::string, TextureInfo> images_;
    std::map<std::tuple<std::string, int, bool>, Entry> processed_;  // path, hue degrees, mask
    std::map<std::tuple<std::string, int, bool>, Entry> lines_;
};

}  // namespace eng
