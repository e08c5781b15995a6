// How the menu looks in every language: each label fits its box, and snapshots of the home screen
// and every panel in English, Russian, Japanese and Chinese: which panel each shows, and pictures of them.
#include <filesystem>
#include <set>

#include "tests/match/driver_run.h"
#include "engine/text.h"
#include "shell/translations.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/temp_dir.h"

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

// The names of the objects a dump shows on the canvas (visible, not wholly transparent) and their texts.
void shownInDump(const nlohmann::json& o, double alpha, std::set<std::string>& names, std::set<std::string>& texts) {
    alpha *= o.value("alpha", 1.0);
    if (!o.value("visible", true) || alpha <= 0.01) return;
    const double x = o.value("contentX", 0.0), y = o.value("contentY", 0.0);
    if (x >= -20 && x <= 340 && y >= -20 && y <= 500) {
        if (o.contains("name")) names.insert(o["name"].get<std::string>());
        if (o.contains("text")) texts.insert(o["text"].get<std::string>());
    }
    for (const auto& c : o.value("children", nlohmann::json::array())) shownInDump(c, alpha, names, texts);
}

// Every screen the menu leads to, in four languages: the driver's dump says which panel is up and
// in which language; the snapshots beside them are for a person, kept in $SKELVANE_SNAPSHOT_DIR/menu
// (<code>-<screen>.png) when that is set.
TEST(MenuLook, EveryScreenInFourLanguagesShowsItsOwnPanel) {
    const testdir::Private own("menu-look");
    const fs::path out = testdir::snapshotDir(own.path, "menu");
    struct Screen {
        const char* name;
        const char* panel;  // the one of the panels below that is up; "" for none
        const char* shows;  // an object of that screen
        const char* tag;    // a text it shows in the menu's language, or ""
    };
    const Screen screens[] = {{"home", "", "Play", ""},
                              {"modes", "GameModePanel", "Game4", "GameMode"},
                              {"settings", "SettingsPanel", "Twitter", "Sound"},
                              {"characters", "CharactersPanel", "Slot1", ""},
                              {"locked", "CharactersPanel", "Padlock", ""},
                              {"leader", "LeaderPanel", "Ach", ""},
                              {"exit", "card", "card.button1", "ExitGame"}};
    const char* panels[] = {"GameModePanel", "SettingsPanel", "CharactersPanel", "LeaderPanel", "card"};
    for (const auto& [index, code] : std::vector<std::pair<int, std::string>>{{1, "EN"}, {6, "RU"}, {9, "JP"}, {11, "CN"}}) {
        const testdir::Private dir("menu-look-" + code);
        fs::create_directories(dir.path / "data");
        std::ofstream(dir.path / "data" / "scores.json") << playedBefore({{"Language", index}, {"Coins", 350}}).dump();
        const std::string p = (out / (code + "-")).string(), d = (dir.path / "").string();
        auto look = [&](int ms, const char* screen) {
            return std::to_string(ms) + " snapshot " + p + screen + ".png\n" + std::to_string(ms) + " dump " + d +
                   screen + ".json\n";
        };
        std::ofstream(dir.path / "script.txt") << look(500, "home")
                                               << "600 tap 160 290\n" << look(1800, "modes")
                                               << "1900 key down back\n1950 key up back\n3100 tap 60 430\n" << look(4300, "settings")
                                               << "4400 tap 160 430\n5600 tap 160 430\n" << look(6800, "characters")
                                               // two slots on: a locked character with its price
                                               << "6900 touch 1 began 200 250\n6950 touch 1 moved 140 250\n"
                                               << "7000 touch 1 moved 80 250\n7025 touch 1 moved 20 250\n7050 touch 1 moved 20 250\n"
                                               << "7100 touch 1 ended 20 250\n" << look(7800, "locked")
                                               << "7900 tap 160 430\n9100 tap 260 430\n" << look(10300, "leader")
                                               << "10400 tap 160 430\n11600 key down back\n11650 key up back\n" << look(11700, "exit")
                                               << "11800 quit\n";
        const auto run = matchtest::RunScene(dir.path, "menu");
        EXPECT_EQ(run.rc, 0) << code;
        for (const auto& screen : screens) {
            SCOPED_TRACE(code + " " + screen.name);
            EXPECT_TRUE(fs::exists(out / (code + "-" + screen.name + ".png")));
            std::ifstream in(dir.path / (std::string(screen.name) + ".json"));
            const auto dump = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(dump.is_discarded());
            std::set<std::string> names, texts;
            shownInDump(dump, 1, names, texts);
            for (const char* panel : panels) EXPECT_EQ(names.count(panel), std::string(panel) == screen.panel) << panel;
            EXPECT_EQ(names.count(screen.shows), 1u) << screen.shows;
            if (*screen.tag) {
                EXPECT_EQ(texts.count(game::GetTranslation(code, screen.tag)), 1u) << screen.tag;
            }
        }
        EXPECT_EQ(shelltest::eventsOf(run.trace, "alert").size(), 1u) << code;
    }
}

}  // namespace
