/*
 * Compares, joins, moves and measures recorded draw lists. A list keeps its vertices and indices
 * in two shared arrays, and a Geometry command names a slice of each. Its index values count from
 * its own first vertex, so joining lists changes the commands' offsets but copies the indices as
 * they are.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

bool DrawCommand::operator==(const DrawCommand& o) const {
    // Floats are compared exactly. A field added to DrawCommand must be added here too, or
    // commands that differ only in it will count as equal.
    return op == o.op && texture == o.texture && firstVertex == o.firstVertex && numVertices == o.numVertices &&
           firstIndex == o.firstIndex && numIndices == o.numIndices && box.x == o.box.x && box.y == o.box.y &&
           box.w == o.box.w && box.h == o.box.h && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
           color.a == o.color.a && flip == o.flip && angle == o.angle && serial == o.serial;
}

void DrawList::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::operator==(const DrawList& o) const {
    // SDL_Vertex is three packed float/byte structs, so equal bytes are equal vertices.
    return commands == o.commands && indices == o.indices && vertices.size() == o.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void DrawList::append(const DrawList& o) {
    // Taken before anything is added: with 4 vertices and 6 indices already here, a command
    // starting at 0 and 0 in o starts at 4 and 6 afterwards.
    const int v0 = int(vertices.size()), i0 = int(indices.size());
    for (DrawCommand c : o.commands) {
        c.firstVertex += v0;
        c.firstIndex += i0;
        commands.push_back(c);
    }
    vertices.insert(vertices.end(), o.vertices.begin(), o.vertices.end());
    indices.insert(indices.end(), o.indices.begin(), o.indices.end());
}

void DrawList::shift(float dx, float dy) {
    for (SDL_Vertex& v : vertices) {
        v.position.x += dx;
        v.position.y += dy;
    }
    // Geometry has already moved with its vertices; src stays put because it is measured within
    // the texture.
    for (DrawCommand& c : commands)
        if (c.op == DrawCommand::Op::Fill || c.op == DrawCommand::Op::Copy) {
            c.box.x += dx;
            c.box.y += dy;
        }
}

bool DrawList::bounds(SDL_Rect& out) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](float l, float t, float r, float b) {
        // The first box replaces the starting zeros, which would otherwise pull the point (0, 0)
        // into every result.
        if (!any) {
            x0 = l, y0 = t, x1 = r, y1 = b;
            any = true;
            return;
        }
        x0 = std::min(x0, l);
        y0 = std::min(y0, t);
        x1 = std::max(x1, r);
        y1 = std::max(y1, b);
    };
    for (const DrawCommand& c : commands) {
        if (c.op == DrawCommand::Op::Copy && c.angle != 0) {
            // A turned box: its corners about the centre.
            const double r = c.angle * M_PI / 180, cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
            // Half the size of the upright box around the turned one: 100 by 20 turned 90 degrees
            // gives hw 10 and hh 50.
            const float hw = float((c.box.w * cs + c.box.h * sn) / 2), hh = float((c.box.w * sn + c.box.h * cs) / 2);
            const float cx = c.box.x + c.box.w / 2, cy = c.box.y + c.box.h / 2;
            add(cx - hw, cy - hh, cx + hw, cy + hh);
        } else if (c.op == DrawCommand::Op::Fill || c.op == DrawCommand::Op::Copy) {
            add(c.box.x, c.box.y, c.box.x + c.box.w, c.box.y + c.box.h);
        } else if (c.op == DrawCommand::Op::Geometry) {
            for (int i = 0; i < c.numIndices; ++i) {
                const SDL_FPoint& p = vertices[size_t(c.firstVertex + indices[size_t(c.firstIndex + i)])].position;
                add(p.x, p.y, p.x, p.y);
            }
        }
    }
    if (!any) return false;
    // Rounds outwards: edges at 1.2 and 3.5 give a left of 1 and a width of 3.
    const int l = int(std::floor(x0)), t = int(std::floor(y0));
    out = {l, t, int(std::ceil(x1)) - l, int(std::ceil(y1)) - t};
    return out.w > 0 && out.h > 0;
}

}  // namespace eng
