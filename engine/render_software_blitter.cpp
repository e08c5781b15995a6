// SDL's software renderer finds each pixel's texel with 32-bit integers: it multiplies a corner's
// texel coordinate by eight times the triangle's area in pixels. Past 2^31 that wraps, and the
// pixel is read from outside the texture: wrong colours, or a crash where the texture's memory
// ends. It happened mid-match in a 480 × 720 window, with the 2200-texel-high stadium turned
// under the camera and filling the screen. Textured triangles that come near that are cut into
// four until they are well inside it; the texture mapping is affine, so the picture is the same.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render.h"

namespace eng {

namespace {

constexpr double kProductLimit = double(1u << 30);  // half of where it wraps

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 p, Uint8 q) { return Uint8((int(p) + int(q) + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

}  // namespace

void Renderer::keepWithinSoftwareBlitter(SDL_Texture* tex, size_t firstIndex) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
    auto& verts = out_->vertices;
    auto& idx = out_->indices;
    const int base = out_->commands.back().firstVertex;
    auto tooLarge = [&](size_t k) {
        const SDL_Vertex& a = verts[size_t(base + idx[k])];
        const SDL_Vertex& b = verts[size_t(base + idx[k + 1])];
        const SDL_Vertex& c = verts[size_t(base + idx[k + 2])];
        const double area = std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                      double(c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
        double texel = 1;
        for (const SDL_Vertex* v : {&a, &b, &c})
            texel = std::max({texel, std::fabs(double(v->tex_coord.x)) * tw + 1, std::fabs(double(v->tex_coord.y)) * th + 1});
        return 8 * area * texel >= kProductLimit;
    };
    // Cut pieces are appended and looked at in their turn; each cut quarters the area, so this ends.
    for (size_t k = firstIndex; k + 2 < idx.size();) {
        if (!tooLarge(k)) {
            k += 3;
            continue;
        }
        const int i0 = idx[k], i1 = idx[k + 1], i2 = idx[k + 2];
        const int m01 = int(verts.size()) - base;
        verts.push_back(midpoint(verts[size_t(base + i0)], verts[size_t(base + i1)]));
        const int m12 = m01 + 1;
        verts.push_back(midpoint(verts[size_t(base + i1)], verts[size_t(base + i2)]));
        const int m20 = m01 + 2;
        verts.push_back(midpoint(verts[size_t(base + i2)], verts[size_t(base + i0)]));
        // Same winding as the original for all four.
        idx[k + 1] = m01;
        idx[k + 2] = m20;
        idx.insert(idx.end(), {m01, i1, m12, m20, m12, i2, m01, m12, m20});
    }
}

}  // namespace eng
