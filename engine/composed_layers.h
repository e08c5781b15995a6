#pragma once
// The pictures of composed groups (Group::composed) for one SDL renderer: a render-target texture
// per group with its children drawn into it, and what they were drawn with, so the renderer can
// tell when the picture still holds.
//
// Children are drawn into a transparent texture with the usual blending, which leaves colours
// multiplied by their alpha. Where the renderer has a premultiplied blend mode the picture is
// drawn with it; SDL's software renderer has none, so there each picture's translucent pixels are
// divided back once after it is made (opaque pictures, like a court, come out untouched).
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace eng {

class DisplayObject;

class ComposedLayers {
public:
    struct Layer {
        SDL_Texture* texture = nullptr;
        int textureW = 0, textureH = 0;
        // The picture: the output area it covers, the area its children were drawn for (the
        // visible area and a margin round it), the group's transform to the output then, and
        // whether the children lie wholly inside it.
        SDL_Rect region{0, 0, 0, 0}, reach{0, 0, 0, 0};
        Affine at;
        bool whole = false;
        bool opaque = false;  // every pixel opaque: copied without blending
        DrawList calls;  // the children's calls, relative to the region's corner
        // The children's calls in the frame before (at `at` too), which tell children that keep
        // changing (a fade) from a change made once.
        DrawList recent;
        bool haveRecent = false;
        unsigned serial = 0;     // the picture built last
        unsigned painted = 0;    // the picture the texture holds
        Affine lastSeen;         // the group's place on the canvas in the frame before
        bool seen = false;
        long lastFrame = 0;
        bool ready() const { return texture && serial != 0 && painted == serial; }
    };

    explicit ComposedLayers(SDL_Renderer* sdl);
    ~ComposedLayers();
    ComposedLayers(const ComposedLayers&) = delete;
    ComposedLayers& operator=(const ComposedLayers&) = delete;

    // Render targets work and the output is not scaled (a picture is made at output pixels).
    bool usable() const;
    // The group's layer, made on first use. Groups are told apart by address only: a new group at
    // an old one's address finds its calls differ and is composed afresh.
    Layer& of(const DisplayObject& group);
    // A texture of at least w × h for the layer; false when none can be made.
    bool reserve(Layer& layer, int w, int h);
    void setOpaque(Layer& layer, bool opaque);
    // The next picture's number (never 0).
    unsigned nextSerial() { return ++serials_ ? serials_ : ++serials_; }

    // While a frame is issued: switches drawing to the layer's texture and clears its area to
    // base, then back to where it was, the picture finished.
    void begin(SDL_Texture* texture, const SDL_Rect& area, SDL_Color base);
    void end(SDL_Texture* texture, const SDL_Rect& area, SDL_Color base, unsigned serial);

    // Once per built frame: frees the layers of groups drawn neither in this frame nor the last.
    void endFrame();
    // Pictures are lost (the renderer's targets were reset): every layer is made again.
    void lost();
    size_t size() const { return layers_.size(); }

private:
    void unpremultiply(SDL_Texture* texture, const SDL_Rect& area);

    SDL_Renderer* sdl_;
    std::map<const DisplayObject*, Layer> layers_;
    long frame_ = 0;
    unsigned serials_ = 0;
    int premultiplied_ = -1;  // the renderer takes a premultiplied blend mode: -1 not known yet
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    // Saved by begin() for end().
    SDL_Texture* savedTarget_ = nullptr;
    SDL_Rect savedViewport_{0, 0, 0, 0}, savedClip_{0, 0, 0, 0};
    bool savedClipOn_ = false;
    std::vector<Uint32> pixels_;
};

}  // namespace eng
