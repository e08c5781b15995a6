// Which part of a large picture can reach the output: the software renderer turns a copy through
// a picture of the copy's size, so a turned picture much larger than the screen is copied in part.
#include <algorithm>
#include <cmath>

#include "engine/render.h"

namespace eng {

std::optional<Renderer::Part> Renderer::visiblePart(const SDL_Rect& src, double l, double t, double w, double h,
                                                    const Affine& m) const {
    if (!(w > 0 && h > 0 && src.w > 0 && src.h > 0)) return std::nullopt;
    // The output's corners in the picture's own coordinates, then their bounds on the picture.
    const Affine back = m.inverse();
    const Point corners[4] = {back.apply({clipL_, clipT_}), back.apply({clipR_, clipT_}),
                              back.apply({clipL_, clipB_}), back.apply({clipR_, clipB_})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return std::nullopt;
    // In texels, a texel wider each way for the turned copy's smoothing, and within the picture.
    const double perX = src.w / w, perY = src.h / h;
    auto texel = [](double v, int size) { return int(std::clamp(v, 0.0, double(size))); };
    const int tx0 = texel(std::floor((x0 - l) * perX) - 1, src.w), tx1 = texel(std::ceil((x1 - l) * perX) + 1, src.w);
    const int ty0 = texel(std::floor((y0 - t) * perY) - 1, src.h), ty1 = texel(std::ceil((y1 - t) * perY) + 1, src.h);
    if (tx1 <= tx0 || ty1 <= ty0) return std::nullopt;
    // The box of exactly those texels, so the picture lands where it did whole.
    return Part{{src.x + tx0, src.y + ty0, tx1 - tx0, ty1 - ty0}, l + tx0 / perX, t + ty0 / perY,
                (tx1 - tx0) / perX, (ty1 - ty0) / perY};
}

}  // namespace eng
