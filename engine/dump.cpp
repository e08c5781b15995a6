// Display tree -> JSON.
#include "engine/dump.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/trace.h"

namespace eng {

namespace {
// The four numbers become a JSON array in the order red, green, blue, alpha.
nlohmann::json color(const Color& c) {
    return {jsonNumber(c.r), jsonNumber(c.g), jsonNumber(c.b), jsonNumber(c.a)};
}
}  // namespace

// An ordered_json writes its keys in the order they are first assigned, so moving a line here
// changes the output.
nlohmann::ordered_json dumpTree(const DisplayObject& o) {
    nlohmann::ordered_json j;
    j["kind"] = kindName(o.kind());
    if (!o.name.empty()) j["name"] = o.name;
    j["x"] = jsonNumber(o.x);
    j["y"] = jsonNumber(o.y);
    j["xScale"] = jsonNumber(o.xScale);
    j["yScale"] = jsonNumber(o.yScale);
    j["rotation"] = jsonNumber(o.rotation);
    j["alpha"] = jsonNumber(o.alpha);
    j["visible"] = o.isVisible;
    // The object's origin taken through its own and its ancestors' transforms: x = 10 in an
    // unscaled, unrotated group at x = 100 gives contentX 110.
    const Point c = o.localToContent(0, 0);
    j["contentX"] = jsonNumber(c.x);
    j["contentY"] = jsonNumber(c.y);
    double l, t, w, h;
    // Size comes from the virtual bounds, not the width and height fields, and is in own
    // coordinates, so xScale and yScale are not applied.
    o.localBounds(l, t, w, h);
    j["width"] = jsonNumber(w);
    j["height"] = jsonNumber(h);

    // The casts rely on the kind tag, which only the constructors set.
    switch (o.kind()) {
        case Kind::Image: j["image"] = static_cast<const Image&>(o).path; break;
        case Kind::Text:
        case Kind::EmbossedText: j["text"] = static_cast<const Text&>(o).text(); break;
        case Kind::Sprite: {
            const auto& s = static_cast<const Sprite&>(o);
            j["sheet"] = s.sheet.path;
            j["sequence"] = s.sequence();
            // Position in the sequence, from 1; with frames {5, 6, 7}, frame 2 is sheetFrame 6.
            j["frame"] = s.frameIndex();
            j["sheetFrame"] = s.sheetFrame();
            j["playing"] = s.isPlaying();
            break;
        }
        case Kind::Circle: j["radius"] = jsonNumber(static_cast<const Circle&>(o).radius); break;
        default: break;
    }
    if (o.kind() != Kind::Group && o.kind() != Kind::ParticleEffect) {
        if (o.fill.type == Paint::Type::Solid) j["fill"] = color(o.fill.color);
        // An Image's constructor sets this fill type too, but its picture is in `path`, written
        // above as "image".
        if (o.fill.type == Paint::Type::Image && o.kind() != Kind::Image) j["fillImage"] = o.fill.image;
        if (o.effect.brightness != 0) j["brightness"] = jsonNumber(o.effect.brightness);
        if (o.effect.hue != 0) j["hue"] = jsonNumber(o.effect.hue);
    }
    // What a touch or tap can reach: a button, a drag pad.
    if (o.hasTouchListeners() || o.hasTapListeners()) j["touchable"] = true;
    if (!o.fields.empty()) {
        nlohmann::ordered_json f = nlohmann::ordered_json::object();
        // The map iterates in name order, so equal fields give equal text.
        for (const auto& [k, v] : o.fields) f[k] = jsonNumber(v);
        j["fields"] = f;
    }
    if (const auto* g = dynamic_cast<const Group*>(&o)) {
        nlohmann::ordered_json kids = nlohmann::ordered_json::array();
        // children() closes the slots left by detached children first, so no null pointer is
        // dereferenced here.
        for (const auto& ch : g->children()) kids.push_back(dumpTree(*ch));
        j["children"] = kids;
    }
    return j;
}

bool writeDump(const DisplayObject& root, const std::string& path) {
    std::ofstream out(path);
    // With `replace`, invalid UTF-8 in a name or text becomes a replacement character; the default
    // handler would throw.
    if (out) out << dumpTree(root).dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    out.close();  // a full disk shows only when the last of the text goes out
    // The stream's failure state persists, so this one test covers opening, writing and closing.
    if (!out) {
        std::fprintf(stderr, "skelvane: cannot write the dump %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
