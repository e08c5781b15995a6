#pragma once
// Drawing the display tree with an SDL renderer. Upright, unrotated images, text and solid
// rectangles go out as SDL_RenderCopy / SDL_RenderFillRect, the renderer's cheapest paths; every
// other shape becomes triangles through SDL_RenderGeometry, so any affine transform (rotation,
// mirroring) applies to all kinds alike. Consecutive triangles on the same texture go out in one
// call. Triangles reaching outside the output are clipped to it first: SDL's software renderer
// (2.26) mis-draws, and can even read past the texture, for textured triangles that extend far
// beyond the viewport.
//
// A frame is first built into a command list and then submitted, so a caller can skip drawing a
// frame that would look exactly like the last one.
//
// A composed group (Group::composed) is drawn from a picture of its children made at the output's
// pixels: one copy while it and they stay as they are. Moved (a camera), the picture is moved
// with it while the move lasts and made again once the group stands still, so a resting frame
// shows exactly what drawing the children would; changed children are composed again at once.
// Without render targets the children are drawn one by one.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/composed_layers.h"
#include "engine/display.h"
#include "engine/draw_list.h"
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
    // renderer and reported are borrowed; textures made here are freed when the Renderer dies.
    Renderer(SDL_Renderer* renderer, std::string assetsDir, ReportedImages* reported = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws root and its subtree; canvasToPixels maps canvas points to output pixels
    // (its scale also fixes the size text is rasterised at, so text stays sharp in a large window).
    // The same as build() then submit().
    void draw(const DisplayObject& root, const Affine& canvasToPixels);

    // Builds the frame's commands without drawing; true when they differ from the previous
    // build's (or after forget()), i.e. when the frame would show anything new.
    bool build(const DisplayObject& root, const Affine& canvasToPixels);
    // Issues the last built frame to the SDL renderer. The composed pictures it makes afresh are
    // painted first, unless submitLayers() painted them already.
    void submit();
    // Paints the last built frame's new composed pictures only. A caller calls it before it
    // clears the output, so no drawing to the output is pending while they are painted.
    void submitLayers();
    // The next build counts as changed (the output's pixels were lost, e.g. the window was exposed).
    void forget() { havePrevious_ = false; }
    // Render-target textures lost their pixels (SDL_RENDER_TARGETS_RESET): composed layers are made again.
    void targetsLost() {
        layers_.lost();
        forget();
    }
    size_t numComposedLayers() const { return layers_.size(); }
    // How many screens' worth of pixels the last built frame paints: the areas of its copies,
    // fills and triangles within the output (into composed pictures too) over the output's area.
    double screensFilled() const;

    // When set, every geometry call issued is also appended here.
    void record(std::vector<DrawCall>* out) { record_ = out; }

    SDL_Renderer* sdl() const { return sdl_; }
    TextureCache& textures() { return textures_; }

private:
    struct Vec {
        double x, y;
    };
    // Issues the frame's commands that paint composed pictures (layers) or all the others.
    void issue(bool layers);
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
    static ImageFill tinted(const DisplayObject& obj, double alpha);  // the colour and lightening alone
    void drawImageFill(const ImageFill& f, const std::vector<Vec>& poly, double l, double t, double w, double h,
                       double u0, double v0, double u1, double v1, const Affine& m);

    // Upright boxes: where the box (l, t, w, h) lands under m, and how the image is mirrored. False
    // when m turns or skews, or the box reaches too far out (geometry clips such boxes itself).
    static bool outputBox(double l, double t, double w, double h, const Affine& m, SDL_FRect& out, int& flip);
    // Turned boxes (turned, scaled or mirrored, never skewed) of moderate size: the box before
    // turning, centred where it lands, and the turn in degrees. Used where source rectangles are
    // cut out exactly (see exactCopies_).
    static bool outputTurnedBox(double l, double t, double w, double h, const Affine& m, SDL_FRect& out, int& flip,
                                float& angle, double limit);
    // The part of a picture (texels src over the box l, t, w, h under m) that can reach the
    // output, rounded out to whole texels: its texels and box. Nothing when no part of it can.
    struct Part {
        SDL_Rect src;
        double l, t, w, h;
    };
    std::optional<Part> visiblePart(const SDL_Rect& src, double l, double t, double w, double h, const Affine& m) const;
    // The box (l, t, w, h) under m lands wholly outside the area drawn to.
    bool outsideOutput(double l, double t, double w, double h, const Affine& m) const;
    bool fillBox(double l, double t, double w, double h, const Affine& m, Color c);
    // src: the part of the texture to show, nullptr for all of it.
    // mayTurn: false turns only the part of the picture that reaches the output (the software
    // renderer turns a copy through a picture of the box's size).
    bool copyBox(SDL_Texture* tex, const SDL_Rect* src, double l, double t, double w, double h, const Affine& m,
                 Color c, bool mayTurn = true);

    void addFan(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts);
    void addTriangles(SDL_Texture* tex, const SDL_Vertex* verts, size_t n, const int* idx, size_t ni);
    void addClipped(const SDL_Vertex* tri[3]);
    void keepWithinSoftwareBlitter(SDL_Texture* tex, size_t firstVertex, size_t firstIndex);
    void beginGeometry(SDL_Texture* tex);  // makes the last command a geometry batch on tex

    struct Frame {
        DrawList calls;
        Affine canvasToPixels;
        SDL_Rect area{0, 0, 0, 0};
        bool operator==(const Frame& o) const;
    };

    // Composed groups: their picture, made again when their children's calls change.
    void drawComposed(const Group& g, const Affine& m, double alpha);
    // The group's children as calls into `into`, for the output area `reach` (relative to its corner).
    void buildChildren(const Group& g, const Affine& m, double alpha, const SDL_Rect& reach, DrawList& into);
    bool covers(const ComposedLayers::Layer& layer, const Affine& m) const;
    void composeLayer(ComposedLayers::Layer& layer, const Group& g, const Affine& m, double alpha, bool moving);
    void drawLayerPicture(const ComposedLayers::Layer& layer, const Affine& m);

    SDL_Renderer* sdl_;
    TextureCache textures_;
    std::vector<DrawCall>* record_ = nullptr;
    double pixelScale_ = 1;  // output pixels per canvas point in the current draw
    // The area triangles are clipped to, in the renderer's coordinates (the viewport, a pixel larger all round).
    float clipL_ = 0, clipT_ = 0, clipR_ = 0, clipB_ = 0;
    Frame frame_, previous_;  // the frame being built or last built, and the one before it
    bool havePrevious_ = false;
    DrawList* out_ = &frame_.calls;  // where calls go: the frame, or a composed layer's calls
    ComposedLayers layers_;
    DrawList probe_;        // a composed group's children as they are now
    // SDL's software renderer cuts a copy's source rectangle out exactly and copies turned boxes
    // more cheaply than it fills two triangles; GPU renderers filter across a source rectangle's
    // edge, so there sheet frames and turned images keep to geometry.
    bool exactCopies_ = false;
    bool layersIssued_ = false;  // submitLayers() ran for the frame built last
    bool inLayer_ = false;  // building a layer's children: groups inside it are drawn plainly
};

// Canvas points -> pixels of an output area: uniform scale, centred, black bars where the aspect differs.
Affine letterbox(double areaWidth, double areaHeight);

// Renders engine.screen into a 320 × 480 PNG with SDL's software renderer (no window needed).
bool renderSnapshotPng(Engine& engine, const std::string& pngPath);

}  // namespace eng
