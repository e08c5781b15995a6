#pragma once
// Drawing the display tree with an SDL renderer. Every shape becomes triangles through
// SDL_RenderGeometry, so any affine transform (rotation, mirroring) applies to all kinds alike.
// Consecutive triangles on the same texture go out in one call. Triangles reaching outside the
// output are clipped to it first: SDL's software renderer (2.26) mis-draws, and can even read past
// the texture, for textured triangles that extend far beyond the viewport.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/texture_cache.h"

namespace eng {

class Engine;

// One SDL_RenderGeometry call as the renderer issued it (kept for comparisons and tests).
struct DrawCall {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

class Renderer {
public:
    // renderer is borrowed; textures made here are freed when the Renderer dies.
    Renderer(SDL_Renderer* renderer, std::string assetsDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws root and its subtree; canvasToPixels maps canvas points to output pixels
    // (its scale also fixes the size text is rasterised at, so text stays sharp in a large window).
    void draw(const DisplayObject& root, const Affine& canvasToPixels);

    // When set, every call issued is also appended here.
    void record(std::vector<DrawCall>* out) { record_ = out; }

    SDL_Renderer* sdl() const { return sdl_; }
    TextureCache& textures() { return textures_; }

private:
    struct Vec {
        double x, y;
    };
    void drawObject(const DisplayObject& obj, const Affine& parent, double parentAlpha);
    void drawShape(const DisplayObject& obj, const std::vector<Vec>& outline, double l, double t, double w,
                   double h, const Affine& m, double alpha);
    void drawStroke(const std::vector<Vec>& outer, const std::vector<Vec>& inner, const Affine& m, Color c);
    void drawTextured(const TextureInfo& tex, const std::vector<Vec>& poly, double l, double t, double w, double h,
                      double u0, double v0, double u1, double v1, const Affine& m, Color c);
    void drawSprite(const Sprite& s, const Affine& m, double alpha);
    void drawText(const Text& t, const Affine& m, double alpha);
    void drawTextPass(const Text& t, const Affine& m, Color c);
    // An object's image after its fill effect: the texture with its vertex colour (tint, darkening
    // and alpha), and for lightening a white mask drawn over it at the given strength.
    struct ImageFill {
        const TextureInfo* tex = nullptr;
        const TextureInfo* mask = nullptr;
        Color color;
        double lighten = 0;
    };
    ImageFill imageFill(const DisplayObject& obj, const std::string& path, double alpha);
    void drawImageFill(const ImageFill& f, const std::vector<Vec>& poly, double l, double t, double w, double h,
                       double u0, double v0, double u1, double v1, const Affine& m);

    void addFan(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts);
    void addTriangles(SDL_Texture* tex, const SDL_Vertex* verts, size_t n, const int* idx, size_t ni);
    void addClipped(const SDL_Vertex* tri[3]);
    void flush();

    SDL_Renderer* sdl_;
    TextureCache textures_;
    std::vector<DrawCall>* record_ = nullptr;
    double pixelScale_ = 1;  // output pixels per canvas point in the current draw
    // The area triangles are clipped to, in the renderer's coordinates (the viewport, a pixel larger all round).
    float clipL_ = 0, clipT_ = 0, clipR_ = 0, clipB_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVerts_;
    std::vector<int> batchIdx_;
};

// Canvas points -> pixels of an output area: uniform scale, centred, black bars where the aspect differs.
Affine letterbox(double areaWidth, double areaHeight);

// Renders engine.screen into a 320 × 480 PNG with SDL's software renderer (no window needed).
bool renderSnapshotPng(Engine& engine, const std::string& pngPath);

}  // namespace eng
