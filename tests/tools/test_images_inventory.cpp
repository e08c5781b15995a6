// The generated image set against the inventory: every file present, with the exact pixel size
// and sheet layout, and the inventory itself naming every file the game loads.
#include "tools/images/inventory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using imagegen::ImageSpec;
using imagegen::Inventory;

namespace {

// Checks the image inventory on its own first, then the generated files against it. The specs come
// from one JSON file, parsed once and shared read-only by the tests through inventory() and
// find(). The ImageInventory tests need only the source tree, while the GeneratedImages test also
// needs the assets directory to have been built. That last test compares each spec with the PNG
// header on disk and never decodes pixels, so a file with a valid header but damaged image data
// still passes here.
const std::string kSource = SKELVANE_SOURCE_DIR;

// The environment variable is read at run time and wins over the directory compiled in, so one
// test binary can check another asset tree. A variable that is set but empty still counts as set.
std::string assetsDir() {
    if (const char* env = std::getenv("SKELVANE_ASSETS")) return env;
    return SKELVANE_ASSETS_DIR;
}

// Loaded on the first call and kept until the program ends, so references and pointers into it
// stay valid across tests. If loading throws, the static stays uninitialised and the next caller
// tries again.
const Inventory& inventory() {
    static const Inventory inv = imagegen::loadInventory(kSource + "/tools/inventory/images.json");
    return inv;
}

// Linear scan for an exact path match, giving the first hit or null. The pointer refers into the
// shared inventory, so callers must not free it.
const ImageSpec* find(const std::string& path) {
    for (const auto& s : inventory().images)
        if (s.path == path) return &s;
    return nullptr;
}

// Width, height and colour type mean something only when ok is true; on any failure they stay
// zero.
struct PngHeader {
    bool ok = false;
    uint32_t width = 0, height = 0;
    uint8_t colorType = 0;
};

// Reads the IHDR chunk: enough to know the pixel size without decoding.
PngHeader readPngHeader(const fs::path& file) {
    PngHeader h;
    std::ifstream in(file, std::ios::binary);
    // 26 bytes reach just past the colour type: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width, 4 of height, 1 of bit depth and 1 of colour type.
    unsigned char b[26] = {};
    // A missing file and one shorter than 26 bytes both fail this read, so they are reported
    // alike.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return h;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(sig, sig + 8, b) || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR") return h;
    // PNG stores integers with the high byte first. Bytes 00 00 0C 80 give 12 * 256 + 128 = 3200.
    // The casts come before the shifts because a plain byte promotes to signed int, where a high
    // byte of 0x80 or more would not fit after shifting by 24.
    auto be32 = [&](int at) { return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]; };
    h.width = be32(16);
    h.height = be32(20);
    h.colorType = b[25];
    h.ok = true;
    return h;
}

}  // namespace

TEST(ImageInventory, ExpandsEveryTemplateWithoutDuplicates) {
    const auto& inv = inventory();
    // The vector comparison is order-sensitive, so reordering the languages fails as well as
    // adding or dropping one.
    EXPECT_EQ(inv.languages, (std::vector<std::string>{"EN", "FR", "DE", "ES", "IT", "RU", "PT", "NL", "JP", "CS", "CN", "ID"}));
    std::set<std::string> seen;
    for (const auto& s : inv.images) {
        EXPECT_TRUE(seen.insert(s.path).second) << "listed twice: " << s.path;
        EXPECT_EQ(s.path.find('{'), std::string::npos) << "unexpanded template: " << s.path;
        EXPECT_GT(s.width, 0) << s.path;
        EXPECT_GT(s.height, 0) << s.path;
        if (s.isSheet) {
            // A sheet is exactly its grid of frames, with room for every frame it declares.
            EXPECT_EQ(s.sheet.frameWidth * s.sheet.columns, s.width) << s.path;
            EXPECT_EQ(s.sheet.frameHeight * s.sheet.rows, s.height) << s.path;
            EXPECT_LE(s.sheet.frames, s.sheet.columns * s.sheet.rows) << s.path;
            // The last row must hold at least one frame. For slash.png, 3 columns by 4 rows with
            // 12 frames passes since 12 > 9; with 9 frames a whole row would be empty and this
            // would fail.
            EXPECT_GT(s.sheet.frames, (s.sheet.rows - 1) * s.sheet.columns) << s.path;
        }
    }
}

// Names and layouts the game's scenes load, as their descriptions give them. A misspelt or missing
// inventory entry fails here before the game ever looks for the file.
TEST(ImageInventory, NamesEveryFileTheScenesLoad) {
    struct Sheet { const char* path; int w, h, fw, fh, frames; };
    const Sheet sheets[] = {
        {"images/player1.png", 3200, 2000, 400, 400, 40},   {"images/player30.png", 3200, 2000, 400, 400, 40},
        {"images/dance1.png", 1200, 780, 400, 260, 9},      {"images/dance30.png", 1200, 780, 400, 260, 9},
        {"images/slash.png", 300, 400, 100, 100, 12},       {"images/hit.png", 288, 120, 72, 60, 8},
        {"images/numbersscore.png", 200, 200, 50, 50, 16},  {"images/flags.png", 200, 150, 50, 50, 12},
        {"images/butrandom.png", 200, 150, 50, 50, 12},     {"images/butsound.png", 100, 50, 50, 50, 2},
        {"images/butmusic.png", 100, 50, 50, 50, 2},        {"images/butvibration.png", 100, 50, 50, 50, 2},
        {"images/butdifficulty.png", 100, 50, 50, 50, 2},
    };
    for (const auto& e : sheets) {
        const ImageSpec* s = find(e.path);
        // Fatal, unlike the size checks below, because s is dereferenced next.
        ASSERT_NE(s, nullptr) << "missing " << e.path;
        ASSERT_TRUE(s->isSheet) << e.path;
        EXPECT_EQ(s->width, e.w) << e.path;
        EXPECT_EQ(s->height, e.h) << e.path;
        EXPECT_EQ(s->sheet.frameWidth, e.fw) << e.path;
        EXPECT_EQ(s->sheet.frameHeight, e.fh) << e.path;
        EXPECT_EQ(s->sheet.frames, e.frames) << e.path;
    }
    const char* singles[] = {
        "images/vortelk.png", "images/ball1.png", "images/ball2.png", "images/ball3.png", "images/tennis.png",
        "images/shadow.png", "images/stadium.png", "images/bar.png", "images/barbg.png", "images/white.png",
        "images/bonus1b.png", "images/bonus2b.png", "images/bonus3b.png", "images/bonusb.png", "images/circle.png",
        "images/score-.png", "images/scorea.png", "images/scoreba.png", "images/scoreca.png", "images/scored.png",
        "images/scorem.png", "images/scorebm.png", "images/scorecm.png", "images/score0.png", "images/score3.png",
        "images/scoreb0.png", "images/scoreb3.png", "images/scorec0.png", "images/scorec3.png",
        "images/scoreboard.png", "images/scoreboard2.png", "images/scorebg.png", "images/menucoin.png",
        "images/bot.png", "images/butback.png", "images/title.png", "images/butplay.png", "images/butsettings.png",
        "images/butcharacter.png", "images/butleader.png", "images/butplay1.png", "images/butplay2.png",
        "images/butplay3.png", "images/butplay4.png", "images/butpractice.png", "images/butmore.png",
        "images/butrate.png", "images/butfb.png", "images/buttwitter.png", "images/back.png", "images/back2.png",
        "images/back3.png", "images/rays2.png", "images/padlock.png", "images/butunlock1.png",
        "images/butunlock2.png", "images/random.png", "images/fire.png", "images/star.png", "images/cup.png",
        "images/butreplay.png", "images/butcharacter200.png", "images/butcharacter2000.png",
        "images/butpresent.png", "images/butearn.png", "images/butshare.png", "images/butlead.png",
        "images/butach.png", "images/menuplayer1.png", "images/menuplayer30.png", "images/vs.png",
        "images/titlea.png", "images/titlet.png", "images/butplayb.png", "images/bracket.png",
        "images/bracket1.png", "images/arrow.png", "images/finger.png",
        "images/fill1.png", "images/fill7.png", "RovuVudaze.png", "icon/skelvane.png", "icon/32x32/skelvane.png",
        "icon/48x48/skelvane.png", "icon/64x64/skelvane.png", "icon/128x128/skelvane.png",
    };
    // Non-fatal, so one run lists all the missing names.
    for (const char* p : singles) EXPECT_NE(find(p), nullptr) << "missing " << p;
    const char* localised[] = {"butstart.png", "butcontinue.png", "butcontinue2.png", "butcontinue3.png",
                               "butcontinue4.png", "butmenu.png", "butt.png", "bubble1.png", "bubble9.png",
                               "bubble3x.png", "bubble5x.png"};
    for (const auto& lang : inventory().languages)
        for (const char* name : localised) {
            std::string p = "images/" + lang + "/" + name;
            EXPECT_NE(find(p), nullptr) << "missing " << p;
        }
    // 30 characters x 3 files, 18 word images x 12 languages, the rest, and the desktop icon at five sizes.
    EXPECT_EQ(inventory().images.size(), 410u);
}

TEST(ImageInventory, EveryLocalisedTextExistsInEveryLanguage) {
    auto texts = imagegen::readJsonFile(kSource + "/tools/inventory/images_texts.json").at("texts");
    std::set<std::string> keys;
    for (const auto& s : inventory().images) {
        if (s.language.empty()) continue;
        // Bubbles are keyed by their value, so "9" looks up "bubble9"; other localised images name
        // their key in the "text" argument.
        std::string key = s.draw == "bubble" ? "bubble" + s.value : s.args.value("text", "");
        // These two assertions guard the chained at() calls below, which would otherwise throw on
        // an absent key without naming the image.
        ASSERT_TRUE(texts.contains(key)) << "no words for " << s.path;
        ASSERT_TRUE(texts.at(key).contains(s.language)) << "no " << s.language << " words for " << s.path;
        EXPECT_FALSE(texts.at(key).at(s.language).get<std::string>().empty()) << s.path;
    }
}

TEST(GeneratedImages, EveryFileIsPresentWithItsExactSize) {
    const fs::path root = assetsDir();
    ASSERT_TRUE(fs::is_directory(root / "images")) << "no generated images in " << root
                                                   << " (build the assets target first)";
    int missing = 0;
    for (const auto& s : inventory().images) {
        PngHeader h = readPngHeader(root / s.path);
        if (!h.ok) {
            ADD_FAILURE() << "missing or not a PNG: " << s.path;
            // Stops at the 21st unreadable file, so an unbuilt tree doesn't flood the log. Only
            // the loop ends; the fire.json check still runs.
            if (++missing > 20) break;
            continue;
        }
        EXPECT_EQ(h.width, uint32_t(s.width)) << s.path;
        EXPECT_EQ(h.height, uint32_t(s.height)) << s.path;
        // In PNG, colour type 2 is RGB and 6 is RGB with alpha; palette and greyscale files are
        // rejected.
        EXPECT_TRUE(h.colorType == 6 || h.colorType == 2) << s.path << " is not an RGB(A) PNG";
    }
    EXPECT_TRUE(fs::is_regular_file(root / "fire.json")) << "the ball trail effect is not next to the images";
}
