// SDL's software renderer finds each pixel's texel with 32-bit integers: it multiplies a corner's
// texel coordinate by eight times the triangle's area in pixels. Past 2^31 that wraps, and the
// pixel is read from outside the texture: wrong colours, or a crash where the texture's memory
// ends. It happened mid-match in a 480 × 720 window, with the 2200-texel-high stadium turned
// under the camera and filling the screen. When a batch holds such a triangle, all of the batch is
// cut along a grid of the output fine enough to keep every piece well inside the limit. The grid
// is the same for every triangle, so neighbours are cut at the same points and no crack opens
// between them; the texture mapping is affine, so the picture is the same.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render.h"

namespace eng {

namespace {

constexpr double kProductLimit = double(1u << 30);  // half of where it wraps

double area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     double(c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
}

}  // namespace

void Renderer::keepWithinSoftwareBlitter(SDL_Texture* tex, size_t firstVertex, size_t firstIndex) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
    auto& verts = out_->vertices;
    auto& idx = out_->indices;
    const size_t base = size_t(out_->commands.back().firstVertex);
    // Texel coordinates past the texture are clamped before they get here, so the largest is its size.
    const double texel = std::max(tw, th) + 1;
    bool tooLarge = false;
    for (size_t k = firstIndex; k + 2 < idx.size() && !tooLarge; k += 3)
        tooLarge = 8 * area(verts[base + idx[k]], verts[base + idx[k + 1]], verts[base + idx[k + 2]]) * texel >=
                   kProductLimit;
    if (!tooLarge) return;

    std::vector<SDL_Vertex> tris;
    tris.reserve(idx.size() - firstIndex);
    for (size_t k = firstIndex; k < idx.size(); ++k) tris.push_back(verts[base + idx[k]]);
    verts.resize(firstVertex);
    idx.resize(firstIndex);
    // A piece inside a cell of side s has at most half its area: 8 · s²/2 · texel stays below the limit.
    const double side = std::max(16.0, std::floor(std::sqrt(kProductLimit / (4 * texel))));
    const float clip[4] = {clipL_, clipT_, clipR_, clipB_};
    for (size_t k = 0; k + 2 < tris.size(); k += 3) {
        const SDL_Vertex* tri[3] = {&tris[k], &tris[k + 1], &tris[k + 2]};
        const float minX = std::max(clip[0], std::min({tri[0]->position.x, tri[1]->position.x, tri[2]->position.x}));
        const float maxX = std::min(clip[2], std::max({tri[0]->position.x, tri[1]->position.x, tri[2]->position.x}));
        const float minY = std::max(clip[1], std::min({tri[0]->position.y, tri[1]->position.y, tri[2]->position.y}));
        const float maxY = std::min(clip[3], std::max({tri[0]->position.y, tri[1]->position.y, tri[2]->position.y}));
        if (!(minX <= maxX && minY <= maxY)) continue;  // outside the output (or NaN)
        for (double y0 = std::floor(minY / side) * side; y0 < maxY; y0 += side)
            for (double x0 = std::floor(minX / side) * side; x0 < maxX; x0 += side) {
                clipL_ = std::max(clip[0], float(x0));
                clipT_ = std::max(clip[1], float(y0));
                clipR_ = std::min(clip[2], float(x0 + side));
                clipB_ = std::min(clip[3], float(y0 + side));
                addClipped(tri);
            }
    }
    clipL_ = clip[0], clipT_ = clip[1], clipR_ = clip[2], clipB_ = clip[3];
}

}  // namespace eng
