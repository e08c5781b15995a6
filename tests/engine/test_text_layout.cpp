// Text measuring and line breaking with the game's fonts, without any window.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/text.h"

using namespace eng;

namespace {

TextLayout lay(const std::string& s, double size, double wrap, bool bold = false) {
    return FontLibrary::shared().layout(s, size, bold, wrap);
}

TEST(TextLayout, LatinWidthGrowsWithLengthSizeAndBold) {
    auto t = newText(nullptr, "Play", 0, 0, 14);
    const double w4 = t->measuredWidth();
    t->setText("Play again");
    const double w10 = t->measuredWidth();
    EXPECT_GT(w4, 14);  // four letters of a 14-point font are wider than one em
    EXPECT_GT(w10, w4 * 2);
    t->fontSize = 28;
    EXPECT_NEAR(t->measuredWidth(), 2 * w10, 0.1 * w10);
    t->fontSize = 14;
    t->bold = true;
    EXPECT_GT(t->measuredWidth(), w10);
    EXPECT_GT(t->measuredHeight(), 14);
    EXPECT_LT(t->measuredHeight(), 14 * 1.6);
}

TEST(TextLayout, EveryScriptOfTheGameHasGlyphs) {
    // A script without a face would be measured as missing-glyph boxes of one width each.
    for (const char* s : {"Tennis", "Теннис", "テニス", "网球", "網球", "Tênis"}) {
        const double w = FontLibrary::shared().measure(s, 20, false);
        EXPECT_GT(w, 10) << s;
        EXPECT_GT(FontLibrary::shared().measure(s, 20, true), 10) << s;
    }
    // CJK glyphs are about one em wide each.
    EXPECT_NEAR(FontLibrary::shared().measure("日本語", 20, false), 60, 6);
}

TEST(TextLayout, NewlinesAndWordWrap) {
    EXPECT_EQ(lay("one\ntwo\nthree", 14, 0).lines.size(), 3u);
    EXPECT_EQ(lay("one\n", 14, 0).lines.size(), 2u);
    const TextLayout empty = lay("", 14, 0);
    EXPECT_EQ(empty.width, 0);

    const std::string sentence = "The quick brown fox jumps over the lazy dog";
    const TextLayout wrapped = lay(sentence, 14, 100);
    ASSERT_GT(wrapped.lines.size(), 2u);
    std::string joined;
    for (const auto& l : wrapped.lines) {
        EXPECT_LE(l.width, 100) << l.text;
        EXPECT_NE(l.text.front(), ' ');
        EXPECT_NE(l.text.back(), ' ');
        joined += (joined.empty() ? "" : " ") + l.text;
    }
    EXPECT_EQ(joined, sentence) << "wrapping breaks at spaces and loses no word";
    EXPECT_NEAR(wrapped.height, wrapped.lines.size() * wrapped.lineAdvance, 1e-9);

    // A word wider than the box is split between its letters rather than overflowing.
    for (const auto& l : lay("Supercalifragilistic", 14, 40).lines) EXPECT_LE(l.width, 40) << l.text;
}

TEST(TextLayout, CjkWrapsBetweenCharactersWithoutSpaces) {
    const std::string jp = "今日はいい天気ですね。テニスをしましょう。";
    const TextLayout l = lay(jp, 14, 60);
    ASSERT_GE(l.lines.size(), 4u);
    std::string joined;
    for (const auto& line : l.lines) {
        EXPECT_LE(line.width, 60) << line.text;
        EXPECT_NE(line.text.rfind("。", 0), 0u) << "a full stop never starts a line";
        joined += line.text;
    }
    EXPECT_EQ(joined, jp);

    // Chinese (both scripts) and a mix with Latin words.
    for (const char* s : {"欢迎来到网球比赛请选择你的角色", "歡迎來到網球比賽請選擇你的角色", "Level 3 关卡 完成了 Great"}) {
        const TextLayout c = lay(s, 12, 50);
        EXPECT_GE(c.lines.size(), 2u) << s;
        for (const auto& line : c.lines) EXPECT_LE(line.width, 50) << line.text;
    }
}

// Japanese and Chinese break between phrases and after their punctuation; between two other
// characters only as a last resort, which counts as splitting a word, and never leaving one alone.
TEST(TextLayout, CjkBreaksBetweenPhrasesAndLeavesNoCharacterAlone) {
    struct Case {
        const char* text;
        double wrap;
        std::vector<std::string> lines;
        bool splits;
    } cases[] = {
        {"シングルマッチ－シングルマッチで（AI）を獲得", 180, {"シングルマッチ－", "シングルマッチで（AI）を獲得"}, false},
        {"マルチプレイヤー－シングルマッチで友達に挑戦", 180, {"マルチプレイヤー－", "シングルマッチで友達に挑戦"}, false},
        {"街機模式——擊敗五名對手和首領", 180, {"街機模式——", "擊敗五名對手和首領"}, false},
        {"練習へようこそ！遊び方を覚えよう。", 110, {"練習へようこそ！", "遊び方を覚えよう。"}, false},
        // One word wider than the line: split inside it, but the last character keeps company.
        {"一二三四五六七八九十", 110, {"一二三四五六七八", "九十"}, true},
    };
    for (const auto& c : cases) {
        const TextLayout l = lay(c.text, 12, c.wrap, true);
        std::vector<std::string> got;
        for (const auto& line : l.lines) got.push_back(line.text);
        EXPECT_EQ(got, c.lines) << c.text;
        EXPECT_EQ(l.splitsWord, c.splits) << c.text;
    }
}

// A wrapped text with a minimum size shrinks until no word is split and its lines fit the height;
// a word that cannot fit even then is hyphenated, never cut silently at a letter.
TEST(TextLayout, FittedTextShrinksBeforeItSplitsAWord) {
    auto t = newText(nullptr, "SCHWIERIGKEIT", 0, 0, 9, true, 80);
    EXPECT_TRUE(FontLibrary::shared().layout(t->text(), 9, true, 80).splitsWord) << "the case needs a long word";
    t->minFontSize = 7;
    const TextLayout& fitted = t->layout();
    EXPECT_LT(fitted.fontSize, 9);
    EXPECT_GE(fitted.fontSize, 7);
    ASSERT_EQ(fitted.lines.size(), 1u);
    EXPECT_FALSE(fitted.splitsWord);

    t->minFontSize = 8.9;  // not allowed small enough: split with a hyphen
    const TextLayout& split = t->layout();
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_EQ(split.lines[0].text.back(), '-');
    for (const auto& line : split.lines) EXPECT_LE(line.width, 80);

    auto label = newText(nullptr, "TOURNAMENT - WIN A KNOCK-OUT TOURNAMENT OF 16 PLAYERS", 0, 0, 12, true, 180);
    const size_t lines = label->layout().lines.size();
    label->minFontSize = 8;
    label->fitHeight = label->layout().lineAdvance * (lines - 1) + 0.5;
    EXPECT_LT(label->layout().lines.size(), lines);
    EXPECT_LE(label->layout().height, label->fitHeight);
    EXPECT_NEAR(label->fontSize, 12, 1e-9) << "the size asked for is kept";
}

TEST(TextLayout, TextBoxIsTheWrapWidthAndAnchorsIt) {
    auto t = newText(nullptr, "Hi", 0, 0, 14, false, 120);
    double l, top, w, h;
    t->localBounds(l, top, w, h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(l, -60);
    EXPECT_NEAR(h, t->measuredHeight(), 1e-9);
    t->anchorX = 0;
    t->anchorY = 0;
    t->localBounds(l, top, w, h);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(top, 0);
}

TEST(TextLayout, DamagedUtf8StillLaysOut) {
    const std::string bad = std::string("ok\xC3") + "\xFF" + "fine";
    const auto cps = decodeUtf8(bad);
    EXPECT_EQ(std::count(cps.begin(), cps.end(), char32_t(0xFFFD)), 2);
    EXPECT_GT(lay(bad, 14, 30).lines.size(), 0u);
}

}  // namespace
