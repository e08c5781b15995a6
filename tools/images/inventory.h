#pragma once
// The image inventory: tools/inventory/images.json lists every image file of the game with its
// pixel size and sheet layout. Both the generator and the asset test read it through this header,
// so the two can never disagree on how a templated entry expands.
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace imagegen {

struct SheetLayout {
    int frameWidth = 0, frameHeight = 0, frames = 0, columns = 0, rows = 0;
};

struct ImageSpec {
    std::string path;       // relative to the assets dir, e.g. "images/EN/butstart.png"
    int width = 0, height = 0;
    bool isSheet = false;
    SheetLayout sheet;
    std::string draw;       // the drawer that paints it
    nlohmann::json args;    // drawer options (may be null)
    // Values of the template that produced this entry.
    int character = 0;      // {n}, 0 when not per character
    std::string language;   // {lang}, empty when not localised
    std::string value;      // {v}, empty when not listed
};

inline void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

struct Inventory {
    std::vector<std::string> languages;
    int characters = 0;
    std::vector<ImageSpec> images;
};

// Expands the templated entries ({n}, {lang}, {v}) into one spec per file.
inline Inventory parseInventory(const nlohmann::json& doc) {
    Inventory inv;
    inv.languages = doc.at("languages").get<std::vector<std::string>>();
    inv.characters = doc.at("characters").get<int>();
    for (const auto& e : doc.at("images")) {
        ImageSpec base;
        base.path = e.at("path").get<std::string>();
        base.width = e.at("width").get<int>();
        base.height = e.at("height").get<int>();
        base.draw = e.at("draw").get<std::string>();
        if (e.contains("args")) base.args = e.at("args");
        if (e.contains("sheet")) {
            const auto& s = e.at("sheet");
            base.isSheet = true;
            base.sheet = {s.at("frameWidth").get<int>(), s.at("frameHeight").get<int>(), s.at("frames").get<int>(),
                          s.at("columns").get<int>(), s.at("rows").get<int>()};
        }
        std::vector<int> chars{0};
        std::vector<std::string> langs{""};
        std::vector<std::string> values{""};
        const std::string each = e.value("each", "");
        if (each == "character") {
            chars.clear();
            for (int n = 1; n <= inv.characters; ++n) chars.push_back(n);
        } else if (each == "language") {
            langs = inv.languages;
        } else if (!each.empty()) {
            throw std::runtime_error("inventory: unknown \"each\" " + each + " in " + base.path);
        }
        if (e.contains("values")) values = e.at("values").get<std::vector<std::string>>();
        for (int n : chars)
            for (const auto& lang : langs)
                for (const auto& v : values) {
                    ImageSpec spec = base;
                    spec.character = n;
                    spec.language = lang;
                    spec.value = v;
                    replaceAll(spec.path, "{n}", std::to_string(n));
                    replaceAll(spec.path, "{lang}", lang);
                    replaceAll(spec.path, "{v}", v);
                    inv.images.push_back(std::move(spec));
                }
    }
    return inv;
}

inline nlohmann::json readJsonFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file);
    return nlohmann::json::parse(in);
}

inline Inventory loadInventory(const std::string& file) { return parseInventory(readJsonFile(file)); }

}  // namespace imagegen
