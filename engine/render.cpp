#include "engine/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/text.h"

namespace eng {

namespace {

using Verts = std::vector<SDL_Vertex>;

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxTiles = 4096;  // a tiny fill scale must not turn one rect into millions of quads
// Touch pads and physics outlines are kept at this opacity or less: they exist for hit tests only,
// and drawn they would move no pixel by more than five levels.
constexpr double kInvisibleAlpha = 0.02;
// Upright boxes reaching further out than this go through geometry, which clips them in doubles.
constexpr double kBoxLimit = 16384;
// Longest side, in output units, of a picture that is turned whole by a copy. Beyond it, copyBox
// first cuts the picture down to the part that shows.
constexpr double kTurnedLimit = 1024;

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Rounds to the nearest level instead of truncating: 0.5 becomes 128, and values outside 0 to 1
// are clamped first so the cast cannot wrap.
Uint8 byte(double v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }

SDL_Color toSdl(Color c) { return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// Square root of the determinant's size, so turning or mirroring leaves it unchanged. Unequal
// scales give their geometric mean: 2 across and 8 down count as 4. A collapsed transform gives 0.
double scaleOf(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// The alpha passed in already includes the object's own, multiplied in by drawObject, so only the
// fill colour's alpha is left to combine here.
Color solidColor(const DisplayObject& obj, double alpha) {
    Color c = applyEffect(obj.fill.color, obj.effect);
    c.a *= alpha;
    return c;
}

// True when the four corners of poly are those of the box (in any order): the whole box.
template <class Vec>
bool isBox(const std::vector<Vec>& poly, double l, double t, double w, double h) {
    if (poly.size() != 4) return false;
    int seen = 0;
    for (const Vec& q : poly) {
        // Exact comparison works because the callers form their corners from the same sums, l + w
        // and t + h. A corner computed in another way could miss by a rounding error and send the
        // shape to triangles.
        const int xi = q.x == l ? 0 : q.x == l + w ? 1 : -1, yi = q.y == t ? 0 : q.y == t + h ? 1 : -1;
        if (xi < 0 || yi < 0) return false;
        // One bit per corner: 0 top left, 1 top right, 2 bottom left, 3 bottom right. A repeated
        // corner leaves another bit unset, so four points that cover only part of the box fail the
        // final test.
        seen |= 1 << (xi + 2 * yi);
    }
    return seen == 0xF;
}

}  // namespace

// The smaller of the two ratios is used for both axes, so the whole canvas fits undistorted, and
// the space left over is split evenly. An 800 × 960 area gives min(2.5, 2) = 2, with the canvas
// moved right by (800 - 640) / 2 = 80 and down by 0.
Affine letterbox(double areaWidth, double areaHeight) {
    constexpr double kCanvasW = 320, kCanvasH = 480;
    const double s = std::min(areaWidth / kCanvasW, areaHeight / kCanvasH);
    return {s, 0, 0, s, (areaWidth - kCanvasW * s) / 2, (areaHeight - kCanvasH * s) / 2};
}

Renderer::Renderer(SDL_Renderer* renderer, std::string assetsDir, ReportedImages* reported)
    : sdl_(renderer), textures_(renderer, std::move(assetsDir), reported), layers_(renderer) {
    SDL_RendererInfo info{};
    exactCopies_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() = default;

// Ignores the result of build, so an unchanged frame is sent out again too.
void Renderer::draw(const DisplayObject& root, const Affine& canvasToPixels) {
    build(root, canvasToPixels);
    submit();
}

bool Renderer::build(const DisplayObject& root, const Affine& canvasToPixels) {
    layersIssued_ = false;
    std::swap(frame_, previous_);
    frame_.calls.clear();
    out_ = &frame_.calls;
    pixelScale_ = std::max(scaleOf(canvasToPixels), 1e-6);
    // Geometry is placed relative to the viewport, in the renderer's logical units.
    SDL_Rect vp{0, 0, 0, 0};
    SDL_RenderGetViewport(sdl_, &vp);
    if (vp.w <= 0 || vp.h <= 0) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(sdl_, &ow, &oh);
        float sx = 1, sy = 1;
        SDL_RenderGetScale(sdl_, &sx, &sy);
        vp.w = int(std::ceil(ow / std::max(sx, 1e-6f)));
        vp.h = int(std::ceil(oh / std::max(sy, 1e-6f)));
    }
    // A clip rect set on the renderer (the window's canvas area) bounds the visible part further.
    SDL_Rect area{0, 0, vp.w, vp.h};
    if (SDL_RenderIsClipEnabled(sdl_)) {
        SDL_Rect clip{0, 0, 0, 0};
        SDL_RenderGetClipRect(sdl_, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) area = {0, 0, 0, 0};
    }
    constexpr float kClipMargin = 1;  // new edges land outside the output, never on a visible pixel
    clipL_ = float(area.x) - kClipMargin;
    clipT_ = float(area.y) - kClipMargin;
    clipR_ = float(area.x + area.w) + kClipMargin;
    clipB_ = float(area.y + area.h) + kClipMargin;
    frame_.canvasToPixels = canvasToPixels;
    frame_.area = area;
    // The root's own transform counts like any other object's.
    drawObject(root, canvasToPixels, 1.0);
    if (textures_.sheetsAwaited()) {
        // Sheets met for the first time are packed by their pixels, so their frames' places are
        // known once the decodes are in: the frame is built again with them.
        textures_.finishLoads();
        frame_.calls.clear();
        drawObject(root, canvasToPixels, 1.0);
    }
    // Textures the previous frame used live on for a while yet, so equal pointers mean equal pictures.
    textures_.endFrame();
    layers_.endFrame();
    const bool changed = !havePrevious_ || !(frame_ == previous_);
    havePrevious_ = true;
    return changed;
}

void Renderer::submitLayers() {
    issue(true);
    layersIssued_ = true;
}

void Renderer::submit() {
    if (!layersIssued_) issue(true);
    issue(false);
    layersIssued_ = false;
}

void Renderer::issue(bool layers) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    const DrawList& calls = frame_.calls;
    bool inside = false;
    for (const DrawCommand& c : calls.commands) {
        if (c.op == DrawCommand::Op::BeginLayer) inside = true;
        const bool painting = inside;
        if (c.op == DrawCommand::Op::EndLayer) inside = false;
        if (painting != layers) continue;
        switch (c.op) {
            case DrawCommand::Op::Geometry: {
                if (c.numIndices == 0) break;
                const SDL_Vertex* v = calls.vertices.data() + c.firstVertex;
                const int* idx = calls.indices.data() + c.firstIndex;
                SDL_RenderGeometry(sdl_, c.texture, v, c.numVertices, idx, c.numIndices);
                if (record_)
                    record_->push_back({c.texture, std::vector<SDL_Vertex>(v, v + c.numVertices),
                                        std::vector<int>(idx, idx + c.numIndices)});
                break;
            }
            case DrawCommand::Op::Fill:
                SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(sdl_, &c.box);
                break;
            case DrawCommand::Op::Copy: {
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                // An opaque picture (a composed court) turned by the software renderer copies three
                // times faster blended than plain, which masks the turned corners; it looks the same.
                SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
                const bool unblended = c.angle != 0 && SDL_GetTextureBlendMode(c.texture, &mode) == 0 &&
                                       mode == SDL_BLENDMODE_NONE;
                if (unblended) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                // SDL's software renderer makes every turnable copy through temporary pictures,
                // turned or not: an upright one goes the direct way.
                const SDL_Rect* src = c.src.w > 0 ? &c.src : nullptr;
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(sdl_, c.texture, src, &c.box);
                else
                    SDL_RenderCopyExF(sdl_, c.texture, src, &c.box, c.angle, nullptr, SDL_RendererFlip(c.flip));
                if (unblended) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
                // Left plain for the geometry calls that may use the same texture.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                break;
            }
            case DrawCommand::Op::BeginLayer: layers_.begin(c.texture, c.src, c.color); break;
            case DrawCommand::Op::EndLayer: layers_.end(c.texture, c.src, c.color, c.serial); break;
        }
    }
}

double Renderer::screensFilled() const {
    const SDL_Rect& a = frame_.area;
    if (a.w <= 0 || a.h <= 0) return 0;
    const DrawList& calls = frame_.calls;
    auto within = [&](const SDL_FRect& b) {
        const double w = std::min<double>(b.x + b.w, a.x + a.w) - std::max<double>(b.x, a.x);
        const double h = std::min<double>(b.y + b.h, a.y + a.h) - std::max<double>(b.y, a.y);
        return w > 0 && h > 0 ? w * h : 0.0;
    };
    double pixels = 0;
    for (const DrawCommand& c : calls.commands) {
        if (c.op == DrawCommand::Op::Fill) pixels += within(c.box);
        if (c.op == DrawCommand::Op::Copy) pixels += c.angle != 0 ? double(c.box.w) * c.box.h : within(c.box);
        if (c.op != DrawCommand::Op::Geometry) continue;
        for (int i = 0; i + 2 < c.numIndices; i += 3) {
            const SDL_FPoint* p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = &calls.vertices[size_t(c.firstVertex + calls.indices[size_t(c.firstIndex + i + k)])].position;
            pixels += std::fabs(double(p[1]->x - p[0]->x) * (p[2]->y - p[0]->y) -
                                double(p[2]->x - p[0]->x) * (p[1]->y - p[0]->y)) / 2;
        }
    }
    return pixels / (double(a.w) * a.h);
}

// Equal commands are not enough: a different canvas transform or visible area also counts as a
// change. The numbers are compared exactly, without tolerance.
bool Renderer::Frame::operator==(const Frame& o) const {
    const Affine& m = canvasToPixels;
    const Affine& n = o.canvasToPixels;
    return calls == o.calls && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx &&
           m.ty == n.ty && area.x == o.area.x && area.y == o.area.y && area.w == o.area.w && area.h == o.area.h;
}

// Maps a box to the output when the transform only scales and moves it. False means that a plain
// box cannot express it, because it is turned, skewed or too far out, and the caller has to find
// another way. In that case out is left alone, though flip may have been written.
bool Renderer::outputBox(double l, double t, double w, double h, const Affine& m, SDL_FRect& out, int& flip) {
    if (m.b != 0 || m.c != 0) return false;
    double x0 = m.a * l + m.tx, x1 = m.a * (l + w) + m.tx, y0 = m.d * t + m.ty, y1 = m.d * (t + h) + m.ty;
    flip = SDL_FLIP_NONE;
    // A negative scale puts the right edge left of the left one. Swapping keeps the size positive,
    // and the flip remembers the mirroring: a width of 10 from 0, scaled by -2 and moved by 50,
    // runs from 50 to 30 and becomes x 30, width 20, flipped.
    if (x1 < x0) {
        std::swap(x0, x1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        flip |= SDL_FLIP_VERTICAL;
    }
    if (!(x0 > -kBoxLimit && x1 < kBoxLimit && y0 > -kBoxLimit && y1 < kBoxLimit)) return false;  // or NaN
    // In floats, as triangles get them: each renderer then covers the same pixels either way.
    out = {float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    return true;
}

// Describes a turned box as SDL wants it: an upright box around the right centre, plus a flip and
// an angle in degrees. It works only while the box's sides stay at right angles, and false again
// means that the caller needs another way.
bool Renderer::outputTurnedBox(double l, double t, double w, double h, const Affine& m, SDL_FRect& out, int& flip,
                               float& angle, double limit) {
    // Lengths of the transformed x and y axes, which are the scales along the box's own sides
    // whatever its angle.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (!(w > 0 && h > 0 && sx > 0 && sy > 0)) return false;
    // The dot product of the two axes is zero when they are at right angles. Multiplying the
    // tolerance by both lengths makes the test independent of the scale.
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-9 * sx * sy) return false;  // skewed
    const double pw = sx * w, ph = sy * h;
    // The software renderer turns a copy through a picture of the box's size: keep it small.
    if (!(pw <= limit && ph <= limit)) return false;
    const double cl = l + w / 2, ct = t + h / 2;
    const double cx = m.a * cl + m.c * ct + m.tx, cy = m.b * cl + m.d * ct + m.ty;
    if (!(std::fabs(cx) < kBoxLimit && std::fabs(cy) < kBoxLimit)) return false;  // or NaN
    // One flip is enough, because any mirroring equals a vertical flip followed by a turn. A
    // purely horizontal mirror has its x axis pointing left, so it comes out as a vertical flip
    // turned by 180 degrees.
    flip = m.a * m.d - m.b * m.c < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // The direction of the transformed x axis: a = 0 and b = 1 point it down the screen, which
    // gives 90 degrees, clockwise as SDL counts.
    angle = float(std::atan2(m.b, m.a) * 180 / M_PI);
    out = {float(cx - pw / 2), float(cy - ph / 2), float(pw), float(ph)};
    return true;
}

bool Renderer::outsideOutput(double l, double t, double w, double h, const Affine& m) const {
    const Point corners[4] = {m.apply({l, t}), m.apply({l + w, t}), m.apply({l, t + h}), m.apply({l + w, t + h})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x1 < clipL_ || x0 > clipR_ || y1 < clipT_ || y0 > clipB_;  // false for NaN: left to the other paths
}

bool Renderer::fillBox(double l, double t, double w, double h, const Affine& m, Color c) {
    if (outsideOutput(l, t, w, h, m)) return true;
    DrawCommand cmd;
    if (!outputBox(l, t, w, h, m, cmd.box, cmd.flip)) return false;
    if (c.a <= 0 || cmd.box.w <= 0 || cmd.box.h <= 0) return true;
    cmd.op = DrawCommand::Op::Fill;
    cmd.color = toSdl(c);
    out_->commands.push_back(cmd);
    return true;
}

bool Renderer::copyBox(SDL_Texture* tex, const SDL_Rect* src, double l, double t, double w, double h, const Affine& m,
                       Color c, bool mayTurn) {
    // Nothing of it shows: an unseen copy that changes (a picture turning off screen) must not
    // make the frame new, and the software renderer would still turn it through a picture.
    if (outsideOutput(l, t, w, h, m)) return true;
    DrawCommand cmd;
    if (src) cmd.src = *src;
    if (!outputBox(l, t, w, h, m, cmd.box, cmd.flip)) {
        if (!exactCopies_ || !tex) return false;
        // A picture reaching well past the output (a stadium's band under a turning camera) is
        // turned in its part on the output: SDL turns a copy through a picture of its size.
        // That part is at most a little larger than the output, and far cheaper to turn than to
        // draw as triangles, which blend pixel by pixel.
        SDL_Rect all{0, 0, 0, 0};
        if (src) all = *src;
        else if (SDL_QueryTexture(tex, nullptr, nullptr, &all.w, &all.h) != 0) return false;
        const auto part = visiblePart(all, l, t, w, h, m);
        if (!part) return true;  // none of it shows
        const bool most = 4 * long(part->src.w) * part->src.h >= 3 * long(all.w) * all.h;
        if (!(mayTurn && most && outputTurnedBox(l, t, w, h, m, cmd.box, cmd.flip, cmd.angle, kTurnedLimit))) {
            const double limit = std::max(kTurnedLimit, 1.5 * std::max(frame_.area.w, frame_.area.h));
            if (!outputTurnedBox(part->l, part->t, part->w, part->h, m, cmd.box, cmd.flip, cmd.angle, limit))
                return false;
            cmd.src = part->src;
        }
    }
    if (!tex || c.a <= 0 || cmd.box.w <= 0 || cmd.box.h <= 0) return true;
    cmd.op = DrawCommand::Op::Copy;
    cmd.texture = tex;
    cmd.color = toSdl(c);
    out_->commands.push_back(cmd);
    return true;
}

// Draws an object and everything below it, children in list order so that later ones lie on top.
// Hiding an object hides its whole subtree.
void Renderer::drawObject(const DisplayObject& obj, const Affine& parent, double parentAlpha) {
    if (!obj.isVisible) return;
    // Alpha multiplies down the tree, so the cut-off applies to the product: a child at 0.1 in a
    // group at 0.1 ends at 0.01 and is skipped, though neither is below the limit by itself.
    const double alpha = parentAlpha * clamp01(obj.alpha);
    if (alpha <= kInvisibleAlpha) return;  // nothing below can show either
    // The object's own transform is applied first and the parent's after it; the other order would
    // move the child in the wrong space.
    const Affine m = parent * obj.localTransform();

    if (const Group* g = asGroup(obj)) {
        // A composed group met while a layer is already being made is drawn like a plain one,
        // child by child, so layers do not nest.
        if (g->composed && !inLayer_) {
            drawComposed(*g, m, alpha);
            return;
        }
        for (const auto& c : g->children())
            if (c) drawObject(*c, m, alpha);
        return;
    }

    switch (obj.kind()) {
        case Kind::Rect: {
            const auto& r = static_cast<const Rect&>(obj);
            // The anchor is the fraction of the size that lies on the object's origin: with
            // anchorX 0.5, a width of 100 starts at -50.
            const double w = r.width, h = r.height, l = -r.anchorX * w, t = -r.anchorY * h;
            const double rpx = r.cornerRadius * scaleOf(m);
            // Segments per rounded corner, from the radius in output pixels: radius 10 at scale 2
            // is 20 pixels and gets 10 segments. Zero marks square corners.
            const int segs = r.cornerRadius > 0 ? std::clamp(static_cast<int>(std::ceil(rpx * 0.5)), 2, 32) : 0;
            // Builds the corner points of a box. All calls share segs, so the outer and inner
            // edges of a stroke have equally many points, as drawStroke requires.
            auto outline = [&](double ol, double ot, double ow, double oh, double rad) {
                std::vector<Renderer::Vec> pts;
                // Sizes below zero, as when a stroke is wider than the rectangle, become empty.
                // This also keeps the upper bound of the radius clamp below from falling under its
                // lower one.
                ow = std::max(ow, 0.0);
                oh = std::max(oh, 0.0);
                if (segs == 0) {
                    pts = {{ol, ot}, {ol + ow, ot}, {ol + ow, ot + oh}, {ol, ot + oh}};
                    return pts;
                }
                rad = std::clamp(rad, 0.0, std::min(ow, oh) / 2);
                const double cx[4] = {ol + rad, ol + ow - rad, ol + ow - rad, ol + rad};
                const double cy[4] = {ot + rad, ot + rad, ot + oh - rad, ot + oh - rad};
                // Corners run top left, top right, bottom right, bottom left, each starting a
                // quarter turn after the last. Both ends of an arc are included, so the straight
                // sides arise by joining one arc's last point to the next one's first; 10 segments
                // give 44 points in all.
                for (int corner = 0; corner < 4; ++corner) {
                    const double a0 = kPi + corner * kPi / 2;  // top-left corner starts pointing left
                    for (int i = 0; i <= segs; ++i) {
                        const double a = a0 + (kPi / 2) * i / segs;
                        pts.push_back({cx[corner] + rad * std::cos(a), cy[corner] + rad * std::sin(a)});
                    }
                }
                return pts;
            };
            // fillBox has to stay last in this chain, because it records a command when it
            // succeeds. Moved earlier, it could paint a rounded or picture-filled rectangle as a
            // plain box.
            const bool upright = segs == 0 && w > 0 && h > 0 && r.fill.type == Paint::Type::Solid &&
                                 fillBox(l, t, w, h, m, solidColor(obj, alpha));
            if (!upright) drawShape(obj, outline(l, t, w, h, r.cornerRadius), l, t, w, h, m, alpha);
            if (r.strokeWidth > 0 && r.strokeColor.a > 0) {
                const double sw = r.strokeWidth;
                Color c = r.strokeColor;
                c.a *= alpha;
                // Strokes straddle the edge: half inside the shape, half outside.
                drawStroke(outline(l - sw / 2, t - sw / 2, w + sw, h + sw, r.cornerRadius > 0 ? r.cornerRadius + sw / 2 : 0),
                           outline(l + sw / 2, t + sw / 2, w - sw, h - sw, r.cornerRadius - sw / 2), m, c);
            }
            break;
        }
        case Kind::Circle: {
            const auto& c = static_cast<const Circle&>(obj);
            double l, t, w, h;
            c.localBounds(l, t, w, h);
            const double cx = l + w / 2, cy = t + h / 2, rad = c.radius;
            const double rpx = (rad + c.strokeWidth) * scaleOf(m);
            // About one point for every four pixels of the outer edge, within limits: 20 pixels of
            // radius give 31.4, rounded up to 32. The stroke is counted in so that its outer edge
            // is smooth too.
            const int n = std::clamp(static_cast<int>(std::ceil(2 * kPi * rpx / 4)), 12, 128);
            // Each ring has the same n points at the same angles, so two of them pair up for
            // drawStroke. A negative radius becomes 0, which lets a stroke wider than the circle
            // close over its centre.
            auto ring = [&](double rr) {
                std::vector<Renderer::Vec> pts(n);
                rr = std::max(rr, 0.0);
                for (int i = 0; i < n; ++i) {
                    const double a = 2 * kPi * i / n;
                    pts[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
                }
                return pts;
            };
            drawShape(obj, ring(rad), cx - rad, cy - rad, 2 * rad, 2 * rad, m, alpha);
            if (c.strokeWidth > 0 && c.strokeColor.a > 0) {
                Color sc = c.strokeColor;
                sc.a *= alpha;
                drawStroke(ring(rad + c.strokeWidth / 2), ring(rad - c.strokeWidth / 2), m, sc);
            }
            break;
        }
        case Kind::Image: {
            const auto& img = static_cast<const Image&>(obj);
            const ImageFill f = imageFill(obj, img.path, alpha);
            if (!f.tex) break;
            // A width or height that is not set above zero falls back to the texture's own, each
            // separately.
            const double w = img.width > 0 ? img.width : f.tex->w, h = img.height > 0 ? img.height : f.tex->h;
            const double l = -img.anchorX * w, t = -img.anchorY * h;
            drawImageFill(f, {{l, t}, {l + w, t}, {l + w, t + h}, {l, t + h}}, l, t, w, h, 0, 0, 1, 1, m);
            break;
        }
        case Kind::Sprite:
            drawSprite(static_cast<const Sprite&>(obj), m, alpha);
            break;
        case Kind::Text:
        case Kind::EmbossedText:
            drawText(static_cast<const Text&>(obj), m, alpha);
            break;
        default:
            break;  // kinds with nothing of their own to draw
    }
}

Renderer::ImageFill Renderer::imageFill(const DisplayObject& obj, const std::string& path, double alpha) {
    ImageFill f = tinted(obj, alpha);
    f.tex = textures_.hueShifted(path, obj.effect.hue);
    if (f.lighten > 0 && f.tex) f.mask = textures_.whiteMask(path);
    return f;
}

Renderer::ImageFill Renderer::tinted(const DisplayObject& obj, double alpha) {
    ImageFill f;
    const double b = std::clamp(obj.effect.brightness, -1.0, 1.0);
    // Darkening is a plain multiply, which the vertex colour does for free.
    const double k = b < 0 ? 1 + b : 1;
    f.color = obj.fill.color;
    f.color.r *= k;
    f.color.g *= k;
    f.color.b *= k;
    f.color.a *= alpha;
    if (b > 0) f.lighten = b;
    return f;
}

void Renderer::drawImageFill(const ImageFill& f, const std::vector<Vec>& poly, double l, double t, double w,
                             double h, double u0, double v0, double u1, double v1, const Affine& m) {
    if (!f.tex) return;
    const TextureInfo& tex = *f.tex;
    const bool whole = u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1 && isBox(poly, l, t, w, h);
    // Parts of the picture (in texels) drawn on their own: the transparent rest would blend to
    // nothing, at the cost of every pixel it covers (a scoreboard's frame in a picture the size of
    // the court, a stadium round the court).
    const double sx = w / tex.w, sy = h / tex.h;
    const Color maskColor{1, 1, 1, f.color.a * f.lighten};
    auto part = [&](const SDL_Rect& src) {
        if (src.w <= 0 || src.h <= 0) return;
        const double pl = l + src.x * sx, pt = t + src.y * sy, pw = src.w * sx, ph = src.h * sy;
        if (copyBox(tex.texture, &src, pl, pt, pw, ph, m, f.color)) {
            if (f.mask) copyBox(f.mask->texture, &src, pl, pt, pw, ph, m, maskColor);
            return;
        }
        const std::vector<Vec> box{{pl, pt}, {pl + pw, pt}, {pl + pw, pt + ph}, {pl, pt + ph}};
        const double pu0 = double(src.x) / tex.w, pv0 = double(src.y) / tex.h;
        const double pu1 = double(src.x + src.w) / tex.w, pv1 = double(src.y + src.h) / tex.h;
        drawTextured(tex, box, pl, pt, pw, ph, pu0, pv0, pu1, pv1, m, f.color);
        if (f.mask) drawTextured(*f.mask, box, pl, pt, pw, ph, pu0, pv0, pu1, pv1, m, maskColor);
    };
    if (whole && tex.holeW > 0 && tex.holeH > 0) {
        // Round the middle: bands above and below, and the sides between them reaching a couple
        // of output pixels into the bands, so no row is left between them however copies round.
        const int hx = tex.holeX, hy = tex.holeY, hr = hx + tex.holeW, hb = hy + tex.holeH;
        const double perTexel = scaleOf(m) * std::min(std::fabs(sx), std::fabs(sy));
        const int over = std::clamp(int(std::ceil(2 / std::max(perTexel, 1e-6))), 1, std::max(1, tex.holeH / 4));
        const int st = std::max(0, hy - over), sb = std::min(tex.h, hb + over);
        part({0, 0, tex.w, hy});
        part({0, hb, tex.w, tex.h - hb});
        part({0, st, hx, sb - st});
        part({hr, st, tex.w - hr, sb - st});
        return;
    }
    if (whole && tex.inkW > 0 && tex.inkH > 0 && (tex.inkW < tex.w || tex.inkH < tex.h)) {
        part({tex.inkX, tex.inkY, tex.inkW, tex.inkH});
        return;
    }
    if (whole && copyBox(f.tex->texture, nullptr, l, t, w, h, m, f.color)) {
        if (f.mask) copyBox(f.mask->texture, nullptr, l, t, w, h, m, {1, 1, 1, f.color.a * f.lighten});
        return;
    }
    drawTextured(*f.tex, poly, l, t, w, h, u0, v0, u1, v1, m, f.color);
    if (f.mask) drawTextured(*f.mask, poly, l, t, w, h, u0, v0, u1, v1, m, {1, 1, 1, f.color.a * f.lighten});
}

// Fills an outline with a colour, a stretched picture or tiles of a picture. The outline must be
// convex, as both the fan of triangles and the tile clipping depend on it.
void Renderer::drawShape(const DisplayObject& obj, const std::vector<Vec>& outline, double l, double t, double w,
                         double h, const Affine& m, double alpha) {
    if (outline.size() < 3) return;
    const Paint& p = obj.fill;
    if (p.type == Paint::Type::None) return;
    if (p.type == Paint::Type::Solid) {
        const Color c = solidColor(obj, alpha);
        if (c.a <= 0) return;
        const SDL_Color sc = toSdl(c);
        Verts verts;
        verts.reserve(outline.size());
        for (const auto& q : outline) {
            const Point pt = m.apply({q.x, q.y});
            verts.push_back({{float(pt.x), float(pt.y)}, sc, {0, 0}});
        }
        addFan(nullptr, verts);
        return;
    }
    const ImageFill f = imageFill(obj, p.image, alpha);
    if (!f.tex || w <= 0 || h <= 0) return;
    if (!p.repeat) {
        drawImageFill(f, outline, l, t, w, h, 0, 0, 1, 1, m);
        return;
    }
    // Tiles of (scaleX × width) × (scaleY × height), one centred on the shape, each clipped to it.
    const double tw = std::fabs(p.scaleX) * w, th = std::fabs(p.scaleY) * h;
    if (tw <= 0 || th <= 0) return;
    const double cx = l + w / 2, cy = t + h / 2;
    // Starts from the centred tile and steps back whole tiles until the left edge is covered. For
    // a shape from 0 to 100 with tiles of 40, the centre tile begins at 30 and one step back gives
    // -10; three tiles then reach 110. The rows work the same way.
    const double x0 = cx - tw / 2 - std::ceil((w / 2 - tw / 2) / tw) * tw;
    const double y0 = cy - th / 2 - std::ceil((h / 2 - th / 2) / th) * th;
    const int nx = static_cast<int>(std::ceil((l + w - x0) / tw)), ny = static_cast<int>(std::ceil((t + h - y0) / th));
    // Multiplied as doubles, since the product of two large counts could overflow an int.
    if (double(nx) * ny > kMaxTiles) {
        drawImageFill(f, outline, l, t, w, h, 0, 0, 1, 1, m);  // too fine to tile: stretch instead
        return;
    }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double tl = x0 + i * tw, tt = y0 + j * th;
            // Clip the (convex) outline to this tile.
            std::vector<Vec> poly = outline;
            // Keeps the side of the polygon for which inside holds: corners inside stay, and a new
            // one is added wherever an edge crosses the line. An empty polygon passes through
            // unchanged.
            auto clip = [&poly](auto inside, auto cross) {
                std::vector<Vec> out;
                for (size_t k = 0; k < poly.size(); ++k) {
                    const Vec& a = poly[k];
                    const Vec& b = poly[(k + 1) % poly.size()];
                    const bool ia = inside(a), ib = inside(b);
                    if (ia) out.push_back(a);
                    if (ia != ib) out.push_back(cross(a, b));
                }
                poly.swap(out);
            };
            // Called only for an edge whose ends lie on different sides, so the two x values
            // differ and the division is defined. The result takes xv itself, not a computed
            // value, so an uncut tile keeps exact corners and isBox lets it go as a copy.
            auto atX = [](double xv) {
                return [xv](const Vec& a, const Vec& b) {
                    const double s = (xv - a.x) / (b.x - a.x);
                    return Vec{xv, a.y + s * (b.y - a.y)};
                };
            };
            auto atY = [](double yv) {
                return [yv](const Vec& a, const Vec& b) {
                    const double s = (yv - a.y) / (b.y - a.y);
                    return Vec{a.x + s * (b.x - a.x), yv};
                };
            };
            clip([tl](const Vec& v) { return v.x >= tl; }, atX(tl));
            clip([r = tl + tw](const Vec& v) { return v.x <= r; }, atX(tl + tw));
            clip([tt](const Vec& v) { return v.y >= tt; }, atY(tt));
            clip([b = tt + th](const Vec& v) { return v.y <= b; }, atY(tt + th));
            // Fewer than three corners means that the tile misses the shape. The tile's own box is
            // passed with the full texture range, so the picture starts afresh in each tile.
            if (poly.size() >= 3) drawImageFill(f, poly, tl, tt, tw, th, 0, 0, 1, 1, m);
        }
}

// Fills the band between two closed outlines. Point i of one must belong to point i of the other,
// so differing counts draw nothing.
void Renderer::drawStroke(const std::vector<Vec>& outer, const std::vector<Vec>& inner, const Affine& m, Color c) {
    if (outer.size() != inner.size() || outer.size() < 3 || c.a <= 0) return;
    const SDL_Color sc = toSdl(c);
    const size_t n = outer.size();
    Verts verts;
    verts.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const Point o = m.apply({outer[i].x, outer[i].y}), in = m.apply({inner[i].x, inner[i].y});
        verts.push_back({{float(o.x), float(o.y)}, sc, {0, 0}});
        verts.push_back({{float(in.x), float(in.y)}, sc, {0, 0}});
    }
    std::vector<int> idx;
    idx.reserve(6 * n);
    for (size_t i = 0; i < n; ++i) {
        // Outer points have even numbers and inner ones odd, and two triangles fill the gap to the
        // next pair. The remainder closes the ring: with four points, the last pair 6 and 7 joins
        // back to 0 and 1.
        const int a = int(2 * i), b = a + 1, c2 = int(2 * ((i + 1) % n)), d = c2 + 1;
        idx.insert(idx.end(), {a, c2, b, b, c2, d});
    }
    addTriangles(nullptr, verts.data(), verts.size(), idx.data(), idx.size());
}

void Renderer::drawTextured(const TextureInfo& tex, const std::vector<Vec>& poly, double l, double t, double w,
                            double h, double u0, double v0, double u1, double v1, const Affine& m, Color c) {
    if (c.a <= 0 || w == 0 || h == 0 || outsideOutput(l, t, w, h, m)) return;
    const SDL_Color sc = toSdl(c);
    Verts verts;
    verts.reserve(poly.size());
    for (const auto& q : poly) {
        const Point pt = m.apply({q.x, q.y});
        // Clamped: coordinates past the texture's edge are not safe with every SDL renderer.
        const double u = clamp01(u0 + (q.x - l) / w * (u1 - u0)), v = clamp01(v0 + (q.y - t) / h * (v1 - v0));
        verts.push_back({{float(pt.x), float(pt.y)}, sc, {float(u), float(v)}});
    }
    addFan(tex.texture, verts);
}

void Renderer::drawSprite(const Sprite& s, const Affine& m, double alpha) {
    const ImageSheet& is = s.sheet;
    const SheetTexture* sheet = textures_.sheet(is.path, is.frameWidth, is.frameHeight, s.effect.hue);
    if (!sheet) return;
    ImageFill f = tinted(s, alpha);
    f.tex = &sheet->info;
    const SheetTexture* mask = f.lighten > 0 ? textures_.sheet(is.path, is.frameWidth, is.frameHeight, 0, true) : nullptr;
    f.mask = mask ? &mask->info : nullptr;
    const SheetLayout& layout = sheet->layout;
    const int fw = layout.frameW, fh = layout.frameH;
    // A frame number past the sheet shows its last frame rather than pixels outside it.
    const size_t frame = size_t(std::clamp(s.sheetFrame(), 1, layout.cols * layout.rows) - 1);
    const double w = s.width > 0 ? s.width : fw, h = s.height > 0 ? s.height : fh;
    const double l = -s.anchorX * w, t = -s.anchorY * h;
    if (frame >= layout.frames.size() || outsideOutput(l, t, w, h, m)) return;
    // Only the frame's inked part is kept: it is drawn over its own place in the whole frame.
    const SheetFrame& ink = layout.frames[frame];
    if (ink.w <= 0 || ink.h <= 0) return;
    const double sx = w / fw, sy = h / fh;
    const double pl = l + ink.dx * sx, pt = t + ink.dy * sy, pw = ink.w * sx, ph = ink.h * sy;
    const SDL_Rect src{ink.x, ink.y, ink.w, ink.h};
    SDL_Rect maskSrc = src;
    if (mask && frame < mask->layout.frames.size()) {
        const SheetFrame& mf = mask->layout.frames[frame];
        maskSrc = {mf.x, mf.y, mf.w, mf.h};
    }
    // Sampled nearest, or copied by the software renderer, a frame's own pixels are exactly its
    // rectangle of the packed sheet; smoothly scaled on a GPU, the rectangle's edge would blend in
    // the neighbouring frame, so those take geometry.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(f.tex->texture, &mode);
    if ((mode == SDL_ScaleModeNearest || exactCopies_) && copyBox(f.tex->texture, &src, pl, pt, pw, ph, m, f.color)) {
        if (f.mask) copyBox(f.mask->texture, &maskSrc, pl, pt, pw, ph, m, {1, 1, 1, f.color.a * f.lighten});
        return;
    }
    // Half a texel in from the rectangle's edge, so smooth scaling never samples the neighbouring frame.
    const std::vector<Vec> box{{pl, pt}, {pl + pw, pt}, {pl + pw, pt + ph}, {pl, pt + ph}};
    const TextureInfo& tex = *f.tex;
    drawTextured(tex, box, pl, pt, pw, ph, (src.x + 0.5) / tex.w, (src.y + 0.5) / tex.h, (src.x + src.w - 0.5) / tex.w,
                 (src.y + src.h - 0.5) / tex.h, m, f.color);
    if (f.mask) {
        const TextureInfo& mt = *f.mask;
        drawTextured(mt, box, pl, pt, pw, ph, (maskSrc.x + 0.5) / mt.w, (maskSrc.y + 0.5) / mt.h,
                     (maskSrc.x + maskSrc.w - 0.5) / mt.w, (maskSrc.y + maskSrc.h - 0.5) / mt.h, m,
                     {1, 1, 1, f.color.a * f.lighten});
    }
}

void Renderer::drawText(const Text& t, const Affine& m, double alpha) {
    if (t.text().empty()) return;
    if (t.kind() == Kind::EmbossedText) {
        const auto& e = static_cast<const EmbossedText&>(t);
        Color hl = e.highlight, sh = e.shadow, rim = e.outline;
        hl.a *= clamp01(e.highlightAlpha) * alpha;
        sh.a *= clamp01(e.shadowAlpha) * alpha;
        rim.a *= clamp01(e.outlineAlpha) * alpha;
        if (rim.a > 0) {
            // Eight copies round the letters; each adds to the rim's cover, so each takes a share.
            Color pass = rim;
            pass.a = 1 - std::pow(1 - rim.a, 1.0 / 3);
            const double d = e.outlineWidth, k = d * 0.7071;
            for (auto [dx, dy] : {std::pair{d, 0.0}, {-d, 0.0}, {0.0, d}, {0.0, -d}, {k, k}, {-k, k}, {k, -k}, {-k, -k}})
                drawTextPass(t, m * Affine::translate(dx, dy), pass);
        }
        if (hl.a > 0) drawTextPass(t, m * Affine::translate(1, 1), hl);
        if (sh.a > 0) drawTextPass(t, m * Affine::translate(-1, -1), sh);
    }
    Color c = applyEffect(t.fill.color, t.effect);
    c.a *= alpha;
    drawTextPass(t, m, c);
}

void Renderer::drawTextPass(const Text& t, const Affine& m, Color c) {
    if (c.a <= 0 || t.fontSize <= 0) return;
    const TextLayout& layout = t.layout();
    const TextBox box = textBox(t, layout);
    const double l = -t.anchorX * box.width, top = -t.anchorY * box.height;
    // Rasterised at the output's pixel size, laid out in points. Text enlarged in the tree gets a
    // finer raster too, in steps of √2 so a growing tween makes only a handful of textures.
    double raster = pixelScale_;
    const double grown = scaleOf(m) / pixelScale_;
    if (grown > 1.01) raster *= std::pow(2.0, std::ceil(std::log2(std::min(grown, 8.0)) * 2) / 2);
    const int px = std::max(1, static_cast<int>(std::lround(layout.fontSize * raster)));
    const double toPoints = layout.fontSize / px;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextureInfo* tex = textures_.textLine(layout.lines[i].text, px, t.bold);
        if (!tex) continue;
        const double lw = tex->w * toPoints, lh = tex->h * toPoints;
        const double from = l + (t.wrapWidth > 0 ? t.padLeft : 0), to = l + box.width - (t.wrapWidth > 0 ? t.padRight : 0);
        double x = from;
        if (t.align == Align::Center) x = from + (to - from - lw) / 2;
        if (t.align == Align::Right) x = to - lw;
        const double y = top + i * layout.lineAdvance;
        if (!copyBox(tex->texture, nullptr, x, y, lw, lh, m, c))
            drawTextured(*tex, {{x, y}, {x + lw, y}, {x + lw, y + lh}, {x, y + lh}}, x, y, lw, lh, 0, 0, 1, 1, m, c);
    }
}

// Splits a convex polygon into triangles that share its first corner: five corners give 0 1 2, 0 2
// 3 and 0 3 4. With a dent in the outline, the triangles could spill outside it.
void Renderer::addFan(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts) {
    if (verts.size() < 3) return;
    std::vector<int> idx;
    idx.reserve(3 * (verts.size() - 2));
    for (int i = 1; i + 1 < int(verts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    addTriangles(tex, verts.data(), verts.size(), idx.data(), idx.size());
}

// Makes sure that the last command is a triangle batch for this texture, reusing it if it already
// is. Only the last one qualifies: joining an earlier batch would draw the new triangles beneath
// whatever was recorded in between. A null texture stands for plain colours.
void Renderer::beginGeometry(SDL_Texture* tex) {
    auto& cmds = out_->commands;
    if (!cmds.empty() && cmds.back().op == DrawCommand::Op::Geometry && cmds.back().texture == tex) return;
    DrawCommand cmd;
    cmd.texture = tex;
    cmd.firstVertex = int(out_->vertices.size());
    cmd.firstIndex = int(out_->indices.size());
    cmds.push_back(cmd);
}

// Adds triangles to the current batch, cutting off what lies outside the clip area. The incoming
// indices count from verts and are renumbered to count from the batch's first vertex.
void Renderer::addTriangles(SDL_Texture* tex, const SDL_Vertex* verts, size_t n, const int* idx, size_t ni) {
    beginGeometry(tex);
    auto& batchVerts_ = out_->vertices;
    auto& batchIdx_ = out_->indices;
    const size_t firstNewIndex = batchIdx_.size(), firstNewVertex = batchVerts_.size();
    // Taken after beginGeometry, which may append a command and so move the list's storage.
    DrawCommand& cmd = out_->commands.back();
    const int first = cmd.firstVertex;
    auto inside = [this](const SDL_Vertex& v) {
        return v.position.x >= clipL_ && v.position.x <= clipR_ && v.position.y >= clipT_ && v.position.y <= clipB_;
    };
    if (std::all_of(verts, verts + n, inside)) {  // the usual case: nothing to clip
        // If the batch starts at vertex 100 and the list holds 108, base is 8, and incoming index
        // 2 becomes 10.
        const int base = int(batchVerts_.size()) - first;
        batchVerts_.insert(batchVerts_.end(), verts, verts + n);
        for (size_t i = 0; i < ni; ++i) batchIdx_.push_back(base + idx[i]);
    } else {
        // Once any vertex is outside, triangles are handled one by one and no longer share
        // vertices. Those wholly inside are copied as they are, without going through the
        // clipper's interpolation.
        for (size_t i = 0; i + 2 < ni; i += 3) {
            const SDL_Vertex* tri[3] = {&verts[idx[i]], &verts[idx[i + 1]], &verts[idx[i + 2]]};
            if (inside(*tri[0]) && inside(*tri[1]) && inside(*tri[2])) {
                const int base = int(batchVerts_.size()) - first;
                for (const SDL_Vertex* v : tri) batchVerts_.push_back(*v);
                batchIdx_.insert(batchIdx_.end(), {base, base + 1, base + 2});
            } else {
                addClipped(tri);
            }
        }
    }
    if (exactCopies_ && tex) keepWithinSoftwareBlitter(tex, firstNewVertex, firstNewIndex);
    // Counted from the list sizes at the very end, so whatever clipping added or dropped is
    // included, along with the triangles the batch held before.
    cmd.numVertices = int(batchVerts_.size()) - first;
    cmd.numIndices = int(batchIdx_.size()) - cmd.firstIndex;
}

// Sutherland–Hodgman against the four sides of the clip area, carrying colour and texture
// coordinates along (linear in screen space, as the triangle's own interpolation is), then a fan.
void Renderer::addClipped(const SDL_Vertex* tri[3]) {
    const float minX = std::min({tri[0]->position.x, tri[1]->position.x, tri[2]->position.x});
    const float maxX = std::max({tri[0]->position.x, tri[1]->position.x, tri[2]->position.x});
    const float minY = std::min({tri[0]->position.y, tri[1]->position.y, tri[2]->position.y});
    const float maxY = std::max({tri[0]->position.y, tri[1]->position.y, tri[2]->position.y});
    if (!(maxX >= clipL_ && minX <= clipR_ && maxY >= clipT_ && minY <= clipB_)) return;  // wholly outside (or NaN)

    // Positions and texture coordinates in double, so a far-off corner keeps its precision.
    struct V {
        double x, y, u, v, r, g, b, a;
    };
    auto lerp = [](const V& p, const V& q, double s) {
        return V{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), p.u + s * (q.u - p.u), p.v + s * (q.v - p.v),
                 p.r + s * (q.r - p.r), p.g + s * (q.g - p.g), p.b + s * (q.b - p.b), p.a + s * (q.a - p.a)};
    };
    // A triangle cut by four lines has at most 7 corners.
    V bufA[8], bufB[8];
    V* poly = bufA;
    V* out = bufB;
    int n = 3;
    for (int k = 0; k < 3; ++k) {
        const SDL_Vertex& s = *tri[k];
        poly[k] = {s.position.x, s.position.y, s.tex_coord.x, s.tex_coord.y,
                   double(s.color.r), double(s.color.g), double(s.color.b), double(s.color.a)};
    }
    // Each side as (axis, bound, keep-greater): x >= l, x <= r, y >= t, y <= b.
    const struct {
        bool yAxis;
        double bound;
        bool greater;
    } sides[4] = {{false, clipL_, true}, {false, clipR_, false}, {true, clipT_, true}, {true, clipB_, false}};
    // Each side cuts what the previous one left; the two buffers trade roles after every pass.
    for (const auto& side : sides) {
        auto dist = [&side](const V& p) {
            const double c = side.yAxis ? p.y : p.x;
            return side.greater ? c - side.bound : side.bound - c;
        };
        int m = 0;
        for (int k = 0; k < n; ++k) {
            const V& p = poly[k];
            const V& q = poly[(k + 1) % n];
            const double dp = dist(p), dq = dist(q);
            if (dp >= 0) out[m++] = p;
            // The ends lie on different sides, so dp - dq cannot be zero. With distances of 3
            // inside and 1 outside, the new corner sits at 3 / 4 of the way.
            if ((dp >= 0) != (dq >= 0)) out[m++] = lerp(p, q, dp / (dp - dq));
        }
        std::swap(poly, out);
        n = m;
        // Fewer than three corners have no area, so the triangle only touched the clip area or
        // passed by one of its corners.
        if (n < 3) return;
    }
    auto toByte = [](double c) { return Uint8(std::lround(std::clamp(c, 0.0, 255.0))); };
    auto& batchVerts_ = out_->vertices;
    auto& batchIdx_ = out_->indices;
    const int base = int(batchVerts_.size()) - out_->commands.back().firstVertex;
    for (int k = 0; k < n; ++k) {
        const V& p = poly[k];
        batchVerts_.push_back({{float(p.x), float(p.y)},
                               {toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a)},
                               {float(p.u), float(p.v)}});
    }
    // The piece left over from a triangle is convex, so a fan from its first corner covers it:
    // seven corners make five triangles.
    for (int k = 1; k + 1 < n; ++k) batchIdx_.insert(batchIdx_.end(), {base, base + k, base + k + 1});
}

}  // namespace eng
