#pragma once
// A frame's SDL calls, built before any is issued: equal lists mean equal pictures, so a frame
// like the last one can be skipped and a composed layer's picture kept.
#include <SDL.h>

#include <vector>

namespace eng {

// One SDL call. Geometry indices count from the command's first vertex.
struct DrawCommand {
    // BeginLayer / EndLayer bracket the calls that paint a composed layer's texture, its area
    // first cleared to `color`.
    enum class Op : Uint8 { Geometry, Fill, Copy, BeginLayer, EndLayer };
    Op op = Op::Geometry;
    SDL_Texture* texture = nullptr;
    int firstVertex = 0, numVertices = 0, firstIndex = 0, numIndices = 0;
    SDL_FRect box{0, 0, 0, 0};  // Fill, Copy: in output pixels
    SDL_Rect src{0, 0, 0, 0};   // Copy: the part of the texture, all of it when empty; layers: the part painted
    SDL_Color color{0, 0, 0, 0};
    int flip = 0;         // Copy: SDL_RendererFlip
    float angle = 0;      // Copy: degrees clockwise about the box's centre
    unsigned serial = 0;  // on a layer's texture: which of its pictures (each composition makes a new one)
    bool operator==(const DrawCommand& o) const;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void clear();
    bool operator==(const DrawList& o) const;
    void append(const DrawList& o);  // o's calls after these
    // Moves every position by (dx, dy) pixels.
    void shift(float dx, float dy);
    // The smallest whole-pixel rectangle holding everything drawn; false when nothing is.
    bool bounds(SDL_Rect& out) const;
};

}  // namespace eng
