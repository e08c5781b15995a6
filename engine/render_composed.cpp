// The renderer's side of composed groups: when a group's picture still holds, when it is moved
// along with the group, and when it is made again.
#include <algorithm>
#include <iterator>

#include "engine/render.h"

namespace eng {

namespace {

// A picture made while its group moves reaches this fraction of the output beyond each side, so
// the camera can go on turning and zooming out a little with the picture following it. One made
// at rest covers the output only: its triangles are then cut where drawing them directly would
// cut them, which SDL's software renderer needs to draw the same pixels.
constexpr int kReachDivisor = 8;

bool same(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The group's bottom child is an opaque plain rectangle covering all of area under m (a
// backdrop): everything else only blends onto it, so the picture is opaque there and is copied
// as it is. (Blending does not keep alpha exact: over a few translucent layers an opaque pixel's
// alpha drifts to 254, which blending the picture would show.)
bool opaqueBase(const Group& g, const Affine& m, double alpha, const SDL_Rect& area) {
    const DisplayObject* first = nullptr;
    for (const auto& c : g.children())
        if (c && c->isVisible) {
            first = c.get();
            break;
        }
    if (!first || first->kind() != Kind::Rect || static_cast<const Rect*>(first)->cornerRadius > 0 ||
        first->fill.type != Paint::Type::Solid)
        return false;
    const Color c = applyEffect(first->fill.color, first->effect);
    if (c.a * alpha * first->alpha < 1) return false;
    double l, t, w, h;
    first->localBounds(l, t, w, h);
    const Affine inv = (m * first->localTransform()).inverse();
    // A little beyond the area's corners: the software renderer snaps vertices to whole pixels.
    constexpr double kSlack = 2;
    const double x0 = area.x - kSlack, y0 = area.y - kSlack, x1 = area.x + area.w + kSlack, y1 = area.y + area.h + kSlack;
    const Point corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    return std::all_of(std::begin(corners), std::end(corners), [&](const Point& p) {
        const Point q = inv.apply(p);
        return q.x >= l && q.x <= l + w && q.y >= t && q.y <= t + h;  // false for NaN
    });
}

}  // namespace

void Renderer::buildChildren(const Group& g, const Affine& m, double alpha, const SDL_Rect& reach, DrawList& into) {
    into.clear();
    const float clip[4] = {clipL_, clipT_, clipR_, clipB_};
    clipL_ = float(reach.x) - 1;
    clipT_ = float(reach.y) - 1;
    clipR_ = float(reach.x + reach.w) + 1;
    clipB_ = float(reach.y + reach.h) + 1;
    DrawList* out = out_;
    out_ = &into;
    const bool inLayer = inLayer_;
    inLayer_ = true;
    for (const auto& c : g.children())
        if (c) drawObject(*c, m, alpha);
    inLayer_ = inLayer;
    out_ = out;
    clipL_ = clip[0], clipT_ = clip[1], clipR_ = clip[2], clipB_ = clip[3];
}

void Renderer::drawComposed(const Group& g, const Affine& m, double alpha) {
    auto plain = [&] {
        const bool inLayer = inLayer_;
        inLayer_ = true;
        for (const auto& c : g.children())
            if (c) drawObject(*c, m, alpha);
        inLayer_ = inLayer;
    };
    if (!layers_.usable()) {
        plain();
        return;
    }
    ComposedLayers::Layer& layer = layers_.of(g);
    // Moving is the group moving on the canvas (a camera), not a new output transform (a resized
    // window, the tiles of a snapshot).
    const Affine onCanvas = g.contentTransform();
    const bool settled = layer.seen && same(layer.lastSeen, onCanvas);
    layer.lastSeen = onCanvas;
    layer.seen = true;
    if (!layer.ready()) {
        composeLayer(layer, g, m, alpha, false);
        return;
    }
    // The children as they are now, drawn as the picture drew them.
    buildChildren(g, layer.at, alpha, layer.reach, probe_);
    probe_.shift(-float(layer.region.x), -float(layer.region.y));
    const bool holds = probe_ == layer.calls;
    const bool steady = layer.haveRecent && probe_ == layer.recent;
    std::swap(layer.recent, probe_);
    layer.haveRecent = true;
    if (holds && (same(m, layer.at) || !settled) && covers(layer, m)) {
        drawLayerPicture(layer, m);
        return;
    }
    // Children that change frame after frame (a fade) would be composed every frame, dearer
    // than drawing them: they are drawn as they are until they keep still.
    if (!holds && !steady) {
        plain();
        return;
    }
    composeLayer(layer, g, m, alpha, !settled);
}

bool Renderer::covers(const ComposedLayers::Layer& layer, const Affine& m) const {
    if (layer.whole) return true;
    // Every corner of the output, taken back to where the picture was made, must lie in its reach.
    const Affine back = same(m, layer.at) ? Affine{} : layer.at * m.inverse();
    const SDL_Rect& a = frame_.area;
    const SDL_Rect& r = layer.reach;
    const Point corners[4] = {{double(a.x), double(a.y)},
                              {double(a.x + a.w), double(a.y)},
                              {double(a.x), double(a.y + a.h)},
                              {double(a.x + a.w), double(a.y + a.h)}};
    return std::all_of(std::begin(corners), std::end(corners), [&](const Point& c) {
        const Point p = back.apply(c);
        return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;  // false for NaN
    });
}

void Renderer::composeLayer(ComposedLayers::Layer& layer, const Group& g, const Affine& m, double alpha,
                            bool moving) {
    const SDL_Rect& a = frame_.area;
    const int mx = moving ? a.w / kReachDivisor : 0, my = moving ? a.h / kReachDivisor : 0;
    const SDL_Rect reach{a.x - mx, a.y - my, a.w + 2 * mx, a.h + 2 * my};
    buildChildren(g, m, alpha, reach, probe_);
    layer.serial = 0;
    layer.haveRecent = false;
    SDL_Rect drawn, region;
    if (!probe_.bounds(drawn) || !SDL_IntersectRect(&drawn, &reach, &region)) return;  // nothing to show
    if (!layers_.reserve(layer, region.w, region.h)) {
        out_->append(probe_);  // no texture to be had: drawn one by one
        return;
    }
    layer.whole = SDL_RectEquals(&region, &drawn);
    layers_.setOpaque(layer, opaqueBase(g, m, alpha, region));
    layer.region = region;
    layer.reach = reach;
    layer.at = m;
    probe_.shift(-float(region.x), -float(region.y));
    std::swap(layer.calls, probe_);
    layer.serial = layers_.nextSerial();

    DrawCommand paint;
    paint.op = DrawCommand::Op::BeginLayer;
    paint.texture = layer.texture;
    paint.src = {0, 0, region.w, region.h};
    paint.serial = layer.serial;
    paint.color = {0, 0, 0, Uint8(layer.opaque ? 255 : 0)};
    out_->commands.push_back(paint);
    out_->append(layer.calls);
    paint.op = DrawCommand::Op::EndLayer;
    out_->commands.push_back(paint);
    drawLayerPicture(layer, m);
}

void Renderer::drawLayerPicture(const ComposedLayers::Layer& layer, const Affine& m) {
    const SDL_Rect& r = layer.region;
    const SDL_Rect src{0, 0, r.w, r.h};
    // Where the picture was made, to where the group is now.
    const Affine moved = same(m, layer.at) ? Affine{} : m * layer.at.inverse();
    const double l = r.x, t = r.y, w = r.w, h = r.h;
    if (!copyBox(layer.texture, &src, l, t, w, h, moved, {1, 1, 1, 1}, false)) {
        const TextureInfo info{layer.texture, layer.textureW, layer.textureH};
        drawTextured(info, {{l, t}, {l + w, t}, {l + w, t + h}, {l, t + h}}, l, t, w, h, 0, 0, w / layer.textureW,
                     h / layer.textureH, moved, {1, 1, 1, 1});
    }
    // Each new picture makes the frame new, though the calls that show it look the same.
    if (!out_->commands.empty() && out_->commands.back().texture == layer.texture)
        out_->commands.back().serial = layer.serial;
}

}  // namespace eng
