#pragma once
// The baseline for drawing benchmarks: the frame a display tree shows, as a hand-written SDL2
// program would draw it. Its list of sprites is made once (as such a program keeps one), and
// each frame issues SDL_RenderFillRect for upright solid rectangles and SDL_RenderCopyEx for
// everything else (turned rectangles from a white pixel, circles from a disc texture, images,
// sheet frames and text lines from the same textures the tree draws with). Strokes are left out,
// so the baseline is if anything cheaper than the frame it stands for. A composed group is drawn
// the way such a program draws a background that never changes: once, into a texture the size of
// the output, which each frame copies (without blending: the backdrops composed are opaque).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display.h"
#include "engine/render.h"
#include "engine/text.h"

namespace bench {

class HandDrawnFrame {
public:
    HandDrawnFrame(SDL_Renderer* sdl, eng::TextureCache& textures, const eng::DisplayObject& root)
        : sdl_(sdl), textures_(textures) {
        white_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 px = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_, nullptr, &px, 4);
        constexpr int kDisc = 64;
        std::vector<Uint32> disc(kDisc * kDisc);
        for (int y = 0; y < kDisc; ++y)
            for (int x = 0; x < kDisc; ++x) {
                const double dx = x + 0.5 - kDisc / 2.0, dy = y + 0.5 - kDisc / 2.0;
                disc[size_t(y * kDisc + x)] = dx * dx + dy * dy <= kDisc * kDisc / 4.0 ? 0xFFFFFFFFu : 0;
            }
        disc_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDisc, kDisc);
        SDL_UpdateTexture(disc_, nullptr, disc.data(), kDisc * 4);
        for (SDL_Texture* t : {white_, disc_}) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        walk(root, eng::Affine{}, 1.0);
    }
    ~HandDrawnFrame() {
        SDL_DestroyTexture(white_);
        SDL_DestroyTexture(disc_);
        for (SDL_Texture* t : backgrounds_) SDL_DestroyTexture(t);
    }
    HandDrawnFrame(const HandDrawnFrame&) = delete;
    HandDrawnFrame& operator=(const HandDrawnFrame&) = delete;

    size_t calls() const { return ops_.size(); }

    void draw(SDL_Renderer* sdl) const { draw(sdl, ops_); }

private:
    struct Op;
    void draw(SDL_Renderer* sdl, const std::vector<Op>& ops) const {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        for (const Op& o : ops) {
            if (!o.texture) {
                SDL_SetRenderDrawColor(sdl, o.color.r, o.color.g, o.color.b, o.color.a);
                SDL_RenderFillRectF(sdl, &o.dst);
                continue;
            }
            SDL_SetTextureColorMod(o.texture, o.color.r, o.color.g, o.color.b);
            SDL_SetTextureAlphaMod(o.texture, o.color.a);
            SDL_RenderCopyExF(sdl, o.texture, o.hasSrc ? &o.src : nullptr, &o.dst, o.angle, nullptr,
                              SDL_RendererFlip(o.flip));
        }
    }

    struct Op {
        SDL_Texture* texture = nullptr;  // nullptr: a solid fill
        SDL_Rect src{0, 0, 0, 0};
        bool hasSrc = false;
        SDL_FRect dst{0, 0, 0, 0};
        double angle = 0;
        SDL_Color color{255, 255, 255, 255};
        int flip = SDL_FLIP_NONE;
    };

    static Uint8 byte(double v) { return Uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }
    static SDL_Color sdlColor(eng::Color c, double alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }

    // The box (l, t, w, h) of an object's own coordinates as an upright rectangle turned about its centre.
    void add(SDL_Texture* tex, const SDL_Rect* src, double l, double t, double w, double h, const eng::Affine& m,
             SDL_Color color) {
        Op o;
        o.texture = tex;
        if (src) {
            o.src = *src;
            o.hasSrc = true;
        }
        const eng::Point c = m.apply({l + w / 2, t + h / 2});
        const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        o.angle = std::atan2(m.b, m.a) * 180 / M_PI;
        if (m.a * m.d - m.b * m.c < 0) o.flip = SDL_FLIP_HORIZONTAL;
        o.dst = {float(c.x - w * sx / 2), float(c.y - h * sy / 2), float(w * sx), float(h * sy)};
        o.color = color;
        if (!tex && std::fabs(o.angle) > 1e-9) o.texture = white_;
        ops_.push_back(o);
    }

    void walk(const eng::DisplayObject& obj, const eng::Affine& parent, double parentAlpha) {
        using eng::Kind;
        if (!obj.isVisible) return;
        const double alpha = parentAlpha * std::clamp(obj.alpha, 0.0, 1.0);
        if (alpha <= 0.02) return;  // touch pads: a hand-written program would not draw them either
        const eng::Affine m = parent * obj.localTransform();
        if (const eng::Group* g = eng::asGroup(obj)) {
            if (g->composed) {
                background(*g, m, alpha);
                return;
            }
            for (const auto& c : g->children())
                if (c) walk(*c, m, alpha);
            return;
        }
        double l, t, w, h;
        obj.localBounds(l, t, w, h);
        const eng::Paint& p = obj.fill;
        switch (obj.kind()) {
            case Kind::Rect:
                if (p.type == eng::Paint::Type::Solid) {
                    add(nullptr, nullptr, l, t, w, h, m, sdlColor(eng::applyEffect(p.color, obj.effect), alpha));
                } else if (p.type == eng::Paint::Type::Image) {
                    image(p.image, obj, l, t, w, h, m, alpha, p.repeat ? p.scaleX : 1, p.repeat ? p.scaleY : 1);
                }
                break;
            case Kind::Circle:
                add(disc_, nullptr, l, t, w, h, m, sdlColor(eng::applyEffect(p.color, obj.effect), alpha));
                break;
            case Kind::Image: image(static_cast<const eng::Image&>(obj).path, obj, l, t, w, h, m, alpha, 1, 1); break;
            case Kind::Sprite: {
                const auto& s = static_cast<const eng::Sprite&>(obj);
                const eng::TextureInfo* tex = textures_.hueShifted(s.sheet.path, obj.effect.hue);
                if (!tex) break;
                const int fw = s.sheet.frameWidth > 0 ? s.sheet.frameWidth : tex->w;
                const int fh = s.sheet.frameHeight > 0 ? s.sheet.frameHeight : tex->h;
                const int cols = std::max(1, tex->w / fw);
                const int frame = std::max(1, s.sheetFrame()) - 1;
                const SDL_Rect src{(frame % cols) * fw, (frame / cols) * fh, fw, fh};
                add(tex->texture, &src, l, t, w, h, m, sdlColor(p.color, alpha));
                break;
            }
            case Kind::Text:
            case Kind::EmbossedText: {
                const auto& txt = static_cast<const eng::Text&>(obj);
                if (txt.text().empty()) break;
                const auto& layout =
                    eng::FontLibrary::shared().layout(txt.text(), txt.fontSize, txt.bold, txt.wrapWidth);
                const int px = std::max(1, int(std::lround(txt.fontSize)));
                for (size_t i = 0; i < layout.lines.size(); ++i) {
                    const eng::TextureInfo* tex = textures_.textLine(layout.lines[i].text, px, txt.bold);
                    if (!tex) continue;
                    const double lt = t + double(i) * layout.lineAdvance;
                    const double lx = l + (w - tex->w) / 2;
                    const int passes = obj.kind() == Kind::EmbossedText ? 3 : 1;
                    for (int k = 0; k < passes; ++k)
                        add(tex->texture, nullptr, lx, lt, tex->w, tex->h, m, sdlColor(p.color, alpha));
                }
                break;
            }
            default: break;
        }
    }

    // A stretched image, or tiles of (sx × w) × (sy × h) across the box, the last ones cut.
    void image(const std::string& path, const eng::DisplayObject& obj, double l, double t, double w, double h,
               const eng::Affine& m, double alpha, double sx, double sy) {
        const eng::TextureInfo* tex = textures_.hueShifted(path, obj.effect.hue);
        if (!tex || w <= 0 || h <= 0) return;
        const SDL_Color c = sdlColor(obj.fill.color, alpha);
        const double tw = std::fabs(sx) * w, th = std::fabs(sy) * h;
        for (double y = t; y < t + h - 1e-9; y += th)
            for (double x = l; x < l + w - 1e-9; x += tw) {
                const double cw = std::min(tw, l + w - x), ch = std::min(th, t + h - y);
                const SDL_Rect src{0, 0, std::max(1, int(tex->w * cw / tw)), std::max(1, int(tex->h * ch / th))};
                add(tex->texture, &src, x, y, cw, ch, m, c);
            }
        if (obj.effect.brightness > 0)
            if (const eng::TextureInfo* mask = textures_.whiteMask(path))
                add(mask->texture, nullptr, l, t, w, h, m, {255, 255, 255, byte(obj.effect.brightness * alpha)});
    }

    // The group's children drawn once into a texture of the output's size, copied each frame.
    void background(const eng::Group& g, const eng::Affine& m, double alpha) {
        std::vector<Op> frame;
        frame.swap(ops_);
        for (const auto& c : g.children())
            if (c) walk(*c, m, alpha);
        frame.swap(ops_);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* target = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, tex);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        draw(sdl_, frame);
        SDL_SetRenderTarget(sdl_, target);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        backgrounds_.push_back(tex);
        Op o;
        o.texture = tex;
        o.dst = {0, 0, float(w), float(h)};
        ops_.push_back(o);
    }

    SDL_Renderer* sdl_;
    eng::TextureCache& textures_;
    std::vector<SDL_Texture*> backgrounds_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* disc_ = nullptr;
    std::vector<Op> ops_;
};

}  // namespace bench
