// Word images come from the folder of the stored language, English for a language out of range.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store.h"
#include "shell/embossed_text.h"
#include "shell/localized_image.h"
#include "tests/shell/shell_fixture.h"

TEST(LocalizedImage, TheStoredLanguagePicksTheFolder) {
    const std::string dir = shelltest::freshDir("localized");
    eng::Store store{dir, nullptr};
    eng::Box& box = store.box("scores");
    // Languages count from 1 to 12, so 0 and 13 test both sides of the range. An absent value and
    // the text "2" also give English: text is not converted to a number, or the last row would
    // give FR.
    const std::pair<eng::Value, const char*> cases[] = {
        {eng::Value{1.0}, "images/EN/butcontinue.png"},  {eng::Value{2.0}, "images/FR/butcontinue.png"},
        {eng::Value{9.0}, "images/JP/butcontinue.png"},  {eng::Value{12.0}, "images/ID/butcontinue.png"},
        {eng::Value{0.0}, "images/EN/butcontinue.png"},  {eng::Value{13.0}, "images/EN/butcontinue.png"},
        {eng::Value{}, "images/EN/butcontinue.png"},     {eng::Value{std::string("2")}, "images/EN/butcontinue.png"},
    };
    for (const auto& [language, path] : cases) {
        // Each row overwrites the same key, so a lookup that remembered an earlier language would
        // fail on the next row.
        box.store("Language", language);
        EXPECT_EQ(game::LocalizedImage(box, "butcontinue.png"), path);
    }
    std::filesystem::remove_all(dir);
}

TEST(EmbossedText, TheMenuLookIsBoldWhiteWithAHalfBlackHighlightAndNoShadow) {
    auto parent = eng::newGroup();
    auto t = game::NewEmbossedText(parent.get(), "PLAY", 185, 65, 21, 200, eng::Align::Right);
    EXPECT_EQ(t->parent(), parent.get());
    EXPECT_EQ(t->text(), "PLAY");
    EXPECT_EQ(t->x, 185);
    EXPECT_EQ(t->fontSize, 21);
    EXPECT_EQ(t->wrapWidth, 200);
    EXPECT_EQ(t->align, eng::Align::Right);
    EXPECT_TRUE(t->bold);
    // Colour components go up to 1, so a sum of 3 means all three are full, which is white; the
    // highlight's sum of 0 means black.
    EXPECT_EQ(t->fill.color.r + t->fill.color.g + t->fill.color.b, 3);
    EXPECT_EQ(t->highlight.r + t->highlight.g + t->highlight.b, 0);
    EXPECT_EQ(t->highlightAlpha, 0.5);
    // An alpha of 0 is what hides the shadow, so its colour does not matter here.
    EXPECT_EQ(t->shadowAlpha, 0);
}
