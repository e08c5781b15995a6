// How the menu looks in every language: each label fits its box, and snapshots of the home screen
// and every panel in English, Russian, Japanese and Chinese for a person to look at
// (build/snapshots/menu/<code>-<screen>.png).
#include <filesystem>

#include "tests/match/driver_run.h"
#include "engine/text.h"
#include "tests/frontend/menu_fixture.h"

namespace {

using menutest::Menu;
using menutest::playedBefore;
namespace fs = std::filesystem;

// Walks the display tree depth first and hands each text to fn, parents before their children. The
// two casts are independent checks, so objects of other kinds are passed over, and a null object
// ends the walk because both casts then give null.
void eachText(eng::DisplayObject* o, const std::function<void(const eng::Text&)>& fn) {
    if (auto* t = dynamic_cast<eng::Text*>(o)) fn(*t);
    if (auto* g = dynamic_cast<eng::Group*>(o))
        for (const auto& c : g->children()) eachText(c.get(), fn);
}

TEST(MenuLook, EveryLabelFitsItsBoxInEveryLanguage) {
    for (int language = 1; language <= 12; ++language) {
        // The language comes from the stored settings when the menu is built, so each one gets a
        // menu of its own.
        Menu m(playedBefore({{"Language", language}}));
        int checked = 0;
        eachText(m.engine->scenes->view(), [&](const eng::Text& t) {
            // A text without a wrap width has no box to overflow, and an empty one has no lines to
            // measure. Neither counts as checked.
            if (t.text().empty() || t.wrapWidth <= 0) return;
            ++checked;
            // Uses the label's own size, weight and wrap width, so the lines measured here break
            // where the label's own do.
            const auto& layout = eng::FontLibrary::shared().layout(t.text(), t.fontSize, t.bold, t.wrapWidth);
            for (const auto& line : layout.lines)
                EXPECT_LE(line.width, t.wrapWidth + 0.5) << t.name << " in " << language << ": " << line.text;
            // Mode labels stay inside their 75-point buttons; the icons' labels keep clear of the next row.
            const size_t most = t.fontSize >= 12 ? 4 : 2;
            // These two names must stay on a single line. Other labels may take four lines from
            // size 12 upwards and two below that, so an 11-point label that breaks into three
            // lines fails.
            if (t.name != "CoinCount" && t.name != "GameModeTitle")
                EXPECT_LE(layout.lines.size(), most) << t.name << " in " << language << ": " << t.text();
            else
                EXPECT_EQ(layout.lines.size(), 1u) << t.name << " in " << language << ": " << t.text();
        });
        // Keeps the test from passing on nothing, should the walk find no texts or the filter
        // above skip them all.
        EXPECT_GT(checked, 40);
    }
}

TEST(MenuLook, SnapshotsOfEveryScreenInFourLanguages) {
    // Two steps up from the binary, then down again: a binary at build/bin/app puts the pictures
    // in build/snapshots/menu.
    const fs::path out = fs::path(SKELVANE_BIN).parent_path().parent_path() / "snapshots" / "menu";
    fs::create_directories(out);
    for (const auto& [index, code] : std::vector<std::pair<int, std::string>>{{1, "EN"}, {6, "RU"}, {9, "JP"}, {11, "CN"}}) {
        // The process id keeps test runs going on at the same time out of each other's
        // directories.
        const fs::path dir = fs::temp_directory_path() / ("skelvane_menu_look_" + code + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the scene starts. The same goes for the script below.
        std::ofstream(dir / "data" / "scores.json") << playedBefore({{"Language", index}, {"Coins", 350}}).dump();
        const std::string p = (out / (code + "-")).string();
        // Each script line starts with its time in milliseconds. A snapshot waits for the panel to
        // stop sliding: the modes panel is tapped open at 600 and taken at 1800.
        std::ofstream(dir / "script.txt") << "500 snapshot " << p << "home.png\n"
                                          << "600 tap 160 290\n1800 snapshot " << p << "modes.png\n"
                                          << "1900 key down back\n1950 key up back\n3100 tap 60 430\n4300 snapshot " << p << "settings.png\n"
                                          << "4400 tap 160 430\n5600 tap 160 430\n6800 snapshot " << p << "characters.png\n"
                                          // two slots on: a locked character with its price
                                          << "6900 touch 1 began 200 250\n6950 touch 1 moved 140 250\n"
                                          << "7000 touch 1 moved 80 250\n7025 touch 1 moved 20 250\n7050 touch 1 moved 20 250\n"
                                          << "7100 touch 1 ended 20 250\n7800 snapshot " << p << "locked.png\n"
                                          << "7900 tap 160 430\n9100 tap 260 430\n10300 snapshot " << p << "leader.png\n"
                                          << "10400 tap 160 430\n11600 key down back\n11650 key up back\n11700 snapshot " << p << "exit.png\n"
                                          << "11800 quit\n";
        const auto run = matchtest::RunScene(dir, "menu");
        EXPECT_EQ(run.rc, 0) << code;
        // file_size throws when there is no such file, so this checks that the picture exists as
        // well as that it isn't nearly empty.
        for (const char* screen : {"home", "modes", "settings", "characters", "locked", "leader", "exit"})
            EXPECT_GT(fs::file_size(out / (code + "-" + screen + ".png")), 1000u) << code << " " << screen;
        // The script presses back twice. The first press closes the modes panel, and only the last
        // one, on the home screen, asks about leaving.
        EXPECT_EQ(shelltest::eventsOf(run.trace, "alert").size(), 1u) << code;
        fs::remove_all(dir);
    }
}

}  // namespace
