#pragma once
// Textures one renderer draws with: asset images, their processed copies (hue
// shifted, or a white mask for lightening) and rasterised text lines. Processed copies and text lines that go
// unused for a while are freed, and text lines are held to a few hundred, least recently used going
// first, so changing texts (counters) do not pile up. Images load when a frame first draws them,
// decoded side by side on worker threads while the frame is built; the images kept for later
// scenes are held to a memory budget, least recently drawn going first.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "engine/geometry.h"
#include "engine/sheet_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

struct FillEffect;
class DecodedImage;
class ImageLoader;  // image_loader.h

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // pixels
    // The part of an image that is not wholly transparent, a texel wider each way so smoothing
    // reads what it would read at the edge of the whole; inkW 0 until the pixels are known.
    int inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    // A large wholly transparent rectangle about the middle (a stadium round a court), a texel
    // narrower each way; holeW 0 when there is none.
    int holeX = 0, holeY = 0, holeW = 0, holeH = 0;
};

// A sprite sheet as it is kept: the inked part of each frame, packed (sheet_atlas.h).
struct SheetTexture {
    TextureInfo info;  // the packed picture
    SheetLayout layout;
};

// Colour maths shared by solid fills and processed textures.
// Brightness in [-1, 1]: below 0 scales towards black, above 0 moves towards white.
// Hue turns the colour around the grey axis by that many degrees, keeping its luminance.
Color applyEffect(Color c, const FillEffect& e);
void hueMatrix(double degrees, double m[9]);

// Image files already reported as unloadable. The engine keeps one for all its renderers (the
// window's and every snapshot's), so a file gets one line per engine, not one per renderer.
using ReportedImages = std::set<std::string>;

class TextureCache {
public:
    // reported is borrowed; without one the cache keeps its own.
    TextureCache(SDL_Renderer* renderer, std::string assetsDir, ReportedImages* reported = nullptr);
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
    // A sprite sheet of frameW × frameH frames (0: the whole width or height), hue shifted or as a
    // white mask like the two above. nullptr when it cannot be loaded, and while it loads: then
    // sheetsAwaited() is true until finishLoads() has made it.
    const SheetTexture* sheet(const std::string& path, int frameW, int frameH, double hue = 0, bool mask = false);
    bool sheetsAwaited() const { return sheetsAwaited_; }
    // Waits for the images being decoded and fills their textures (endFrame does this too).
    void finishLoads();
    // A white text line (colour it with the vertex colour); nullptr for empty text.
    const TextureInfo* textLine(const std::string& line, int pixelSize, bool bold);

    // Called once per drawn frame: frees processed images and text lines unused for a while, text
    // lines beyond the cap and images beyond the budget. What this frame and the one before used
    // stays.
    void endFrame();

    static constexpr size_t kMaxLines = 256;
    size_t numLines() const { return lines_.size(); }
    // Images kept beyond those in use: enough for a match and its results screen, so going from
    // one to the other decodes nothing again.
    static constexpr size_t kImageBudgetBytes = size_t(96) << 20;
    size_t imageBytes() const { return imageBytes_; }
    size_t numImages() const { return images_.size(); }
    // Every texture held (images, sheets, processed copies and text lines), 4 bytes a pixel.
    size_t textureBytes() const;

private:
    struct Entry {
        TextureInfo info;
        long lastUsed = 0;
    };
    // In the renderer's order for images (imageFormat_), or ARGB8888 for processing.
    DecodedImage loadSurface(const std::string& path, uint32_t format);
    void reportUnloadable(const std::string& path, const std::string& why);
    // A texture of the image's size whose pixels the loader fills by endFrame; nullptr when its
    // size cannot be known beforehand (it is then loaded at once).
    SDL_Texture* startLoad(const std::string& path);
    const TextureInfo* variant(const std::string& path, int hueDeg, bool mask);
    TextureInfo upload(SDL_Surface* s);
    SDL_Texture* makeTexture(SDL_Surface* s);
    SheetTexture packedTexture(const SDL_Surface* s, const SheetLayout& layout);
    void trimImages();

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    ReportedImages ownReported_;
    ReportedImages* reported_;
    uint32_t imageFormat_;  // ARGB8888, or a PNG's own ABGR8888 where the renderer takes it
    bool softwareTextures_ = false;  // textures are surfaces in memory (SDL's software renderer)
    std::unique_ptr<ImageLoader> loader_;
    using SheetKey = std::tuple<std::string, int, int, int, bool>;  // path, frame size, hue degrees, mask
    struct Loading {
        std::string path;
        SDL_Texture* texture = nullptr;  // an image's, made beforehand
        bool sheet = false;
        SheetKey key;
        void* pixels = nullptr;  // the locked texture the worker decodes into, else null
        int pitch = 0;
    };
    std::vector<Loading> loading_;  // by loader id
    long frame_ = 0;
    std::map<std::string, Entry> images_;
    size_t imageBytes_ = 0;
    std::map<std::tuple<std::string, int, bool>, Entry> processed_;  // path, hue degrees, mask
    struct SheetEntry {
        SheetTexture sheet;
        long lastUsed = 0;
        bool loading = false;
    };
    std::map<SheetKey, SheetEntry> sheets_;  // plain ones count towards the image budget, the rest are swept
    bool sheetsAwaited_ = false;
    using LineKey = std::tuple<std::string, int, bool>;  // text, pixel size, bold
    struct Line {
        Entry entry;
        std::list<LineKey>::iterator order;
    };
    void freeLine(std::map<LineKey, Line>::iterator it);
    std::map<LineKey, Line> lines_;
    std::list<LineKey> lineOrder_;  // most recently used first
};

}  // namespace eng
