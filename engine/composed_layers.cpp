/*
 * Keeps one render-target texture per group from frame to frame, so that unchanged children need
 * not be drawn again. A group's layer is looked up with of(), given room by reserve(), filled
 * between begin() and end(), and dropped by endFrame() once it goes unused. A picture holds while
 * painted equals serial, so code that loses the pixels sets painted to 0. begin() and end() share
 * a single set of saved renderer state, so one pair must close before the next opens.
 */
#include "engine/composed_layers.h"

#include <cstdio>

namespace eng {

namespace {

// Colour already multiplied by alpha, laid over what is below.
SDL_BlendMode premultipliedBlend() {
    // The source factor is one because the colour was already scaled: half-transparent white is
    // stored as about 128, and multiplying by alpha again would darken it to about 64.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

ComposedLayers::ComposedLayers(SDL_Renderer* sdl) : sdl_(sdl) {}

ComposedLayers::~ComposedLayers() {
    for (auto& [group, layer] : layers_)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
}

bool ComposedLayers::usable() const {
    if (!sdl_ || !SDL_RenderTargetSupported(sdl_)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl_, &sx, &sy);
    return sx == 1 && sy == 1;
}

ComposedLayers::Layer& ComposedLayers::of(const DisplayObject& group) {
    // Map entries do not move when others are added, so the reference holds until endFrame()
    // erases this layer.
    Layer& layer = layers_[&group];
    layer.lastFrame = frame_;
    return layer;
}

bool ComposedLayers::reserve(Layer& layer, int w, int h) {
    // A texture that is large enough is kept with its picture, so a shrinking group costs no new
    // allocation.
    if (layer.texture && layer.textureW >= w && layer.textureH >= h) return true;
    if (layer.texture) SDL_DestroyTexture(layer.texture);
    layer.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    layer.textureW = layer.texture ? w : 0;
    layer.textureH = layer.texture ? h : 0;
    layer.painted = 0;
    if (!layer.texture) return false;
    // The first texture made tests whether the renderer accepts the blend mode; the answer then
    // serves all later layers.
    if (premultiplied_ < 0) {
        premultiplied_ = SDL_SetTextureBlendMode(layer.texture, premultipliedBlend()) == 0 ? 1 : 0;
        blend_ = premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
    }
    layer.opaque = false;
    SDL_SetTextureBlendMode(layer.texture, blend_);
    SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeLinear);  // smooth while a camera moves it
    return true;
}

void ComposedLayers::setOpaque(Layer& layer, bool opaque) {
    // reserve() resets the flag along with a new texture, so this belongs after it.
    if (layer.opaque == opaque || !layer.texture) return;
    layer.opaque = opaque;
    SDL_SetTextureBlendMode(layer.texture, opaque ? SDL_BLENDMODE_NONE : blend_);
}

void ComposedLayers::begin(SDL_Texture* texture, const SDL_Rect& area, SDL_Color base) {
    savedTarget_ = SDL_GetRenderTarget(sdl_);
    SDL_RenderGetViewport(sdl_, &savedViewport_);
    savedClipOn_ = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
    SDL_RenderGetClipRect(sdl_, &savedClip_);
    SDL_SetRenderTarget(sdl_, texture);
    // Without blending the fill replaces the old pixels; blended, a transparent base would leave
    // them standing.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, base.r, base.g, base.b, base.a);
    SDL_RenderFillRect(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void ComposedLayers::end(SDL_Texture* texture, const SDL_Rect& area, SDL_Color base, unsigned serial) {
    // This comes before the target is switched back, because the pixels are read from the current
    // render target.
    if (!premultiplied_ && base.a == 0) unpremultiply(texture, area);
    SDL_SetRenderTarget(sdl_, savedTarget_);
    SDL_RenderSetViewport(sdl_, &savedViewport_);
    SDL_RenderSetClipRect(sdl_, savedClipOn_ ? &savedClip_ : nullptr);
    for (auto& [group, layer] : layers_)
        if (layer.texture == texture) layer.painted = serial;
}

void ComposedLayers::unpremultiply(SDL_Texture* texture, const SDL_Rect& area) {
    pixels_.resize(size_t(area.w) * size_t(area.h));
    const int pitch = area.w * 4;
    if (SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), pitch) != 0) {
        std::fprintf(stderr, "skelvane: cannot read a composed layer back (%s)\n", SDL_GetError());
        return;
    }
    bool changed = false;
    for (Uint32& p : pixels_) {
        const Uint32 a = p >> 24;
        if (a == 255 || a == 0) continue;
        auto channel = [&](int shift) {
            // Rounds to nearest: alpha 128 with stored colour 64 gives (16320 + 64) / 128 = 128.
            // Blending can round a colour slightly above its alpha, hence the cap at 255.
            const Uint32 c = (((p >> shift) & 255) * 255 + a / 2) / a;
            return (c > 255 ? 255 : c) << shift;
        };
        p = (a << 24) | channel(16) | channel(8) | channel(0);
        changed = true;
    }
    if (changed) SDL_UpdateTexture(texture, &area, pixels_.data(), pitch);
}

void ComposedLayers::endFrame() {
    for (auto it = layers_.begin(); it != layers_.end();) {
        // A layer last used in frame 5 survives the end of frame 6 and is freed at the end of
        // frame 7.
        if (it->second.lastFrame < frame_ - 1) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = layers_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void ComposedLayers::lost() {
    for (auto& [group, layer] : layers_) layer.painted = 0;
}

}  // namespace eng
