// Every wrapped text of the front-end screens, laid out as drawn in all twelve languages: no line wider
// than its box, no word split across lines, within the height the box allows, and never smaller
// than a phone can read.
#include <functional>

#include "engine/text.h"
#include "shell/roster.h"
#include "shell/translations.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/frontend/results_fixture.h"

namespace {

constexpr double kReadable = 8;  // points of the 320-point canvas

// Walks the whole display tree and returns how many wrapped texts it checked. Callers compare that
// count with a minimum, because a tree without texts would otherwise pass unnoticed.
int expectEveryBoxFits(const eng::DisplayObject* o, const std::string& where) {
    int checked = 0;
    // Only non-empty texts with a wrap width count. Visibility is not asked, so a hidden text has
    // to fit too.
    if (auto* t = dynamic_cast<const eng::Text*>(o); t && t->wrapWidth > 0 && !t->text().empty()) {
        ++checked;
        const eng::TextLayout& l = t->layout();
        const std::string what = where + " " + t->name + " \"" + t->text() + "\"";
        // The padding on both sides comes out of the wrap width: 100 wide with 10 on each side
        // leaves 80 for a line. The small tolerances below absorb rounding.
        const double room = t->wrapWidth - t->padLeft - t->padRight;
        for (const auto& line : l.lines) EXPECT_LE(line.width, room + 0.01) << what << ": " << line.text;
        EXPECT_FALSE(l.splitsWord) << what << " breaks inside a word";
        // A text without a fit height may grow as tall as it needs.
        if (t->fitHeight > 0) {
            EXPECT_LE(l.height, t->fitHeight + 0.01) << what << " is taller than its box";
        }
        // A text set at 12 points may shrink to 8, but one set at 6 must keep its 6, since the
        // lower of its own size and the limit applies.
        EXPECT_GE(l.fontSize, std::min(t->fontSize, kReadable) - 1e-9) << what << " is too small to read";
    }
    if (auto* g = dynamic_cast<const eng::Group*>(o))
        for (const auto& c : g->children()) checked += expectEveryBoxFits(c.get(), where);
    return checked;
}

TEST(TextFit, EveryBoxOfTheFrontEndInEveryLanguage) {
    using resultstest::Games;
    struct ResultsView {
        const char* name;
        Games games;
        nlohmann::json box;
    } results[] = {
        {"match won with an offer", {2, 0, true}, {{"Coins", 400}}},
        {"match lost", {1, 2, false}, {}},
        {"arcade knocked out", {0, 2, false}, {{"GameType", "Arcade"}, {"Arcade", 4}}},
        {"tournament knocked out", {0, 2, false}, {{"GameType", "Tournament"}, {"Tournament", 5}}},
        {"gift ready", {1, 0, true}, {{"StartPres", 1}}},
    };
    for (int language = 1; language <= 12; ++language) {
        const std::string lang = "language " + std::to_string(language);
        {
            menutest::Menu m(menutest::playedBefore({{"Language", language}}));
            // The menu is full of texts, so a count of 40 or fewer means that part of it was not
            // built.
            EXPECT_GT(expectEveryBoxFits(m.engine->stage.get(), lang + " menu"), 40);
        }
        for (const char* scene : {"arcade", "tournament"}) {
            fronttest::Screen s(scene, menutest::playedBefore({{"Language", language}}));
            s.start(scene);
            s.runMs(1500);
            EXPECT_GT(expectEveryBoxFits(s.engine->stage.get(), lang + " " + scene), 0);
        }
        for (const auto& v : results) {
            nlohmann::json box = resultstest::SingleMatchBox(v.box);
            // Set after the box is made, so that each view runs in the language of this round.
            box["Language"] = language;
            resultstest::ResultsRun r(box, v.games);
            r.start();
            r.runUntil(3500);
            EXPECT_GT(expectEveryBoxFits(r.engine->stage.get(), lang + " " + v.name), 0);
        }
    }
}

// The match's streak banner, built by the match scene: 12 points in a box 300 wide on a bar 60 high.
TEST(TextFit, StreakBannerInEveryLanguage) {
    for (int language = 1; language <= 12; ++language)
        for (const char* tag : {"Wow", "OhNo"}) {
            const std::string text = game::GetTranslation(game::LanguageCode(language), tag);
            // An empty translation would pass both layout checks, so it has to stop the test
            // first.
            ASSERT_FALSE(text.empty()) << tag << " in " << language;
            const eng::TextLayout& l = eng::FontLibrary::shared().layout(text, 12, true, 300);
            EXPECT_FALSE(l.splitsWord) << text;
            // A limit of 50 keeps 10 of the bar's 60 points free.
            EXPECT_LE(l.height, 50) << text << " leaves the bar";
        }
}

}  // namespace
