// The game's code against the asset inventories: every image or sound file the scenes name in their
// source is one the generators make. And the animation sheets against their frame grid: each frame
// holds a drawing that stays inside its own cell, so no sprite is cut off or bleeds into the next.
#include "tools/images/inventory.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kSource = SKELVANE_SOURCE_DIR;

std::string assetsDir() {
    if (const char* env = std::getenv("SKELVANE_ASSETS")) return env;
    return SKELVANE_ASSETS_DIR;
}

// Every path the two inventories produce, images (expanded over characters, values and languages)
// and sounds alike.
const std::set<std::string>& inventoryPaths() {
    static const std::set<std::string> paths = [] {
        std::set<std::string> p;
        for (const auto& s : imagegen::loadInventory(kSource + "/tools/inventory/images.json").images) p.insert(s.path);
        const auto audio = imagegen::readJsonFile(kSource + "/tools/inventory/audio.json");
        for (const auto& f : audio.at("files")) p.insert(f.at("path").get<std::string>());
        return p;
    }();
    return paths;
}

const std::vector<std::string>& languages() {
    static const std::vector<std::string> langs =
        imagegen::loadInventory(kSource + "/tools/inventory/images.json").languages;
    return langs;
}

struct Literal {
    std::string text;
    std::string where;   // file:line
    bool concatenated;   // "+" on either side: only a piece of a name built at run time
};

// String literals of C++ source, with whether they are glued to something by "+".
std::vector<Literal> literalsIn(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string src = buf.str();
    std::vector<Literal> out;
    // Scan for "..." on one line, with backslash escapes (std::regex trips a GCC 12 false warning).
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] != '"') continue;
        size_t j = i + 1;
        while (j < src.size() && src[j] != '"' && src[j] != '\n') j += (src[j] == '\\' && j + 1 < src.size()) ? 2 : 1;
        if (j >= src.size() || src[j] != '"') continue;  // not closed on this line
        const size_t begin = i, end = j + 1;
        const std::string text = src.substr(begin + 1, j - begin - 1);
        i = j;
        if (begin > 0 && src[begin - 1] == 'R') continue;  // raw strings are not asset names here
        auto prev = src.find_last_not_of(" \t\n", begin == 0 ? 0 : begin - 1);
        auto next = src.find_first_not_of(" \t\n", end);
        bool glued = (begin > 0 && prev != std::string::npos && src[prev] == '+') ||
                     (next != std::string::npos && src[next] == '+');
        int line = int(std::count(src.begin(), src.begin() + long(begin), '\n')) + 1;
        out.push_back({text, file.filename().string() + ":" + std::to_string(line), glued});
    }
    return out;
}

std::vector<Literal> gameLiterals() {
    std::vector<Literal> all;
    for (const char* folder : {"shell", "court", "match", "frontend", "versus", "tutorial"}) {
        const fs::path dir = fs::path(kSource) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            auto lits = literalsIn(e.path());
            all.insert(all.end(), lits.begin(), lits.end());
        }
    }
    return all;
}

bool endsWithAssetExtension(const std::string& s) {
    for (const char* ext : {".png", ".mp3", ".wav"})
        if (s.size() > 4 && s.compare(s.size() - 4, 4, ext) == 0) return true;
    return false;
}

// A family named by a prefix to which the code appends a number ("audio/hit" + i + ".mp3"): the
// inventory holds some file of that prefix followed by a digit, or by a single letter and a digit
// for the voice families ("audio/slash" + code + i).
bool inventoryHoldsFamily(const std::string& prefix) {
    const auto& inv = inventoryPaths();
    for (auto it = inv.lower_bound(prefix); it != inv.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) {
        const std::string rest = it->substr(prefix.size());
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) return true;
        if (rest.size() > 1 && std::isalpha(static_cast<unsigned char>(rest[0])) &&
            std::isdigit(static_cast<unsigned char>(rest[1])))
            return true;
    }
    return false;
}

// A bare file name ("scorea.png", "fill2.png") that the code puts after "images/", "images/<code>/"
// or "audio/": it must exist in one of those places, and a localised one in every language folder.
bool inventoryHoldsBareName(const std::string& name) {
    const auto& inv = inventoryPaths();
    if (inv.count("images/" + name) || inv.count("audio/" + name)) return true;
    for (const auto& lang : languages())
        if (!inv.count("images/" + lang + "/" + name)) return false;
    return !languages().empty();
}

}  // namespace

TEST(AssetReferences, EveryFileTheGameNamesIsInTheInventory) {
    const auto literals = gameLiterals();
    ASSERT_FALSE(literals.empty());
    int named = 0, families = 0;
    for (const auto& l : literals) {
        const std::string& s = l.text;
        const bool rooted = s.rfind("images/", 0) == 0 || s.rfind("audio/", 0) == 0;
        if (rooted) {
            const std::string stem = s.substr(s.find('/') + 1);
            if (stem.empty()) continue;  // "images/" + a name held elsewhere
            if (endsWithAssetExtension(s)) {
                ++named;
                EXPECT_TRUE(inventoryPaths().count(s)) << l.where << " loads " << s << ", which no generator makes";
            } else {
                ++families;
                EXPECT_TRUE(inventoryHoldsFamily(s)) << l.where << " builds names from \"" << s
                                                     << "\" + a number, but the inventory has no such file";
            }
        } else if (!l.concatenated && s.find('/') == std::string::npos && endsWithAssetExtension(s)) {
            ++named;
            EXPECT_TRUE(inventoryHoldsBareName(s)) << l.where << " names " << s << ", which no generator makes";
        }
    }
    // The sound bank alone names a few dozen files and families; finding none means the scan broke.
    EXPECT_GT(named, 20);
    EXPECT_GT(families, 10);
}

TEST(AssetReferences, ScanTellsFamiliesFromMisspellings) {
    // The helpers the scan above relies on, on names that must and must not pass.
    EXPECT_TRUE(inventoryHoldsFamily("audio/hit"));
    EXPECT_TRUE(inventoryHoldsFamily("audio/slash"));      // slash1 and slashz1 alike
    EXPECT_TRUE(inventoryHoldsFamily("images/player"));
    EXPECT_FALSE(inventoryHoldsFamily("audio/deuce"));     // the file is spelt "duce"
    EXPECT_FALSE(inventoryHoldsFamily("images/players"));
    EXPECT_TRUE(inventoryHoldsBareName("butstart.png"));   // in every language folder
    EXPECT_TRUE(inventoryHoldsBareName("scoreba.png"));
    EXPECT_FALSE(inventoryHoldsBareName("scoreboard3.png"));
    const auto lits = literalsIn(fs::path(kSource) / "shell/sound_bank.cpp");
    auto hit = std::find_if(lits.begin(), lits.end(), [](const Literal& l) { return l.text == "audio/hit"; });
    ASSERT_NE(hit, lits.end());
    EXPECT_TRUE(hit->concatenated);
}

namespace {

struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(const std::string& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    Uint8 alpha(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        return row[x * 4 + 3];
    }
};

}  // namespace

// Sprite sheets of moving figures and effects: every frame has a drawing, and its outermost pixels
// are clear so the figure is whole and nothing of a neighbouring frame shows when a cell is cut out.
// The swing and spark sprites stay on their last frame once played, so that frame must be clear.
TEST(GeneratedImages, AnimationFramesStayInsideTheirCells) {
    const std::set<std::string> animated = {"player_sheet", "dance_sheet", "slash_sheet", "hit_sheet"};
    const std::set<std::string> restOnClearFrame = {"slash_sheet", "hit_sheet"};
    const auto inv = imagegen::loadInventory(kSource + "/tools/inventory/images.json");
    int checked = 0;
    for (const auto& spec : inv.images) {
        if (!spec.isSheet || !animated.count(spec.draw)) continue;
        Surface img(assetsDir() + "/" + spec.path);
        ASSERT_NE(img.s, nullptr) << "cannot decode " << spec.path;
        ASSERT_EQ(img.s->w, spec.width) << spec.path;
        const auto& sh = spec.sheet;
        for (int f = 0; f < sh.frames; ++f) {
            const int x0 = (f % sh.columns) * sh.frameWidth, y0 = (f / sh.columns) * sh.frameHeight;
            int inked = 0, edge = 0, any = 0;
            for (int y = 0; y < sh.frameHeight; ++y)
                for (int x = 0; x < sh.frameWidth; ++x) {
                    Uint8 a = img.alpha(x0 + x, y0 + y);
                    if (a > 40) ++inked;
                    if (a > 0) ++any;
                    bool border = x < 2 || y < 2 || x >= sh.frameWidth - 2 || y >= sh.frameHeight - 2;
                    if (border && a > 8) ++edge;
                }
            if (restOnClearFrame.count(spec.draw) && f == sh.frames - 1)
                EXPECT_EQ(any, 0) << spec.path << " last frame is not clear: it stays on the court";
            else
                EXPECT_GT(inked, 20) << spec.path << " frame " << f + 1 << " is empty";
            EXPECT_EQ(edge, 0) << spec.path << " frame " << f + 1 << " is cut off at the cell's edge";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 30 * 2 + 2);
}

// The number sheet's last cell is the blank glyph the scoreboards show between digits.
TEST(GeneratedImages, NumberSheetBlankCellIsEmpty) {
    Surface img(assetsDir() + "/images/numbersscore.png");
    ASSERT_NE(img.s, nullptr);
    int inked = 0;
    for (int y = 150; y < 200; ++y)
        for (int x = 150; x < 200; ++x) inked += img.alpha(x, y) > 8;
    EXPECT_EQ(inked, 0);
    for (int cell = 0; cell < 15; ++cell) {
        int ink = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) ink += img.alpha((cell % 4) * 50 + x, (cell / 4) * 50 + y) > 40;
        EXPECT_GT(ink, 30) << "glyph cell " << cell + 1 << " is blank";
    }
}

// The court's scoreboard image lies above the streak banner (400 x 60 points across the court's
// middle at y 240), so over the banner it must be clear: the net belongs to the court image below.
TEST(GeneratedImages, ScoreboardLeavesTheBannerClear) {
    Surface img(assetsDir() + "/images/scoreboard.png");
    ASSERT_NE(img.s, nullptr);
    const double k = img.s->w / 650.0;  // pixels per point; the image is centred on (160, 240)
    auto px = [&](double canvasX) { return int((canvasX - 160 + 325) * k); };
    auto py = [&](double canvasY) { return int((canvasY - 240 + 125) * k); };
    int inked = 0;
    for (int y = py(212); y < py(268); ++y)
        for (int x = px(-15); x < px(335); ++x) inked += img.alpha(x, y) > 0;
    EXPECT_EQ(inked, 0);
}
