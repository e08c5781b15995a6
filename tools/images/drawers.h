#pragma once
// Every drawer paints one kind of image onto a surface of its entry's exact pixel size.
#include "tools/images/inventory.h"
#include "tools/images/paint.h"

#include <functional>
#include <map>
#include <string>

namespace imagegen {

struct Job {
    const ImageSpec& spec;
    const nlohmann::json& texts;   // "texts" of images_texts.json
    double w() const { return spec.width; }
    double h() const { return spec.height; }
    std::string arg(const std::string& key, const std::string& fallback = "") const {
        if (spec.args.is_object() && spec.args.contains(key) && spec.args.at(key).is_string())
            return spec.args.at(key).get<std::string>();
        return fallback;
    }
    int intArg(const std::string& key, int fallback = 0) const {
        if (spec.args.is_object() && spec.args.contains(key) && spec.args.at(key).is_number_integer())
            return spec.args.at(key).get<int>();
        return fallback;
    }
    bool boolArg(const std::string& key) const {
        return spec.args.is_object() && spec.args.contains(key) && spec.args.at(key).is_boolean() && spec.args.at(key).get<bool>();
    }
    // The localised words of a text key for this job's language; falls back to English.
    std::string word(const std::string& key) const;
    Rng rng() const { return Rng(hashString(spec.path)); }
};

using Drawer = std::function<void(cairo_t*, const Job&)>;
using DrawerTable = std::map<std::string, Drawer>;

// Each art family registers its drawers here.
void addCharacterDrawers(DrawerTable& t);
void addCourtDrawers(DrawerTable& t);
void addScoreDrawers(DrawerTable& t);
void addMenuDrawers(DrawerTable& t);
void addWordDrawers(DrawerTable& t);
void addAppIconDrawers(DrawerTable& t);

const DrawerTable& drawers();

// Runs a sheet drawer frame by frame: origin at each frame's top left, clipped to the frame.
void forEachFrame(cairo_t* cr, const SheetLayout& s, const std::function<void(int frame)>& draw);

// The same for an animated figure: every frame is first measured, and if any frame's ink would
// reach closer than margin to its cell's edge, all frames are shrunk alike about (anchorX, anchorY)
// (the figure's centre or the point it stands on), so no pose is cut off and the sequence keeps one size.
void forEachFrameFitted(cairo_t* cr, const SheetLayout& s, double anchorX, double anchorY, double margin,
                        const std::function<void(cairo_t* cr, int frame)>& draw);

}  // namespace imagegen
