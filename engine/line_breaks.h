#pragma once
// Where a paragraph may break into lines, and the wrap of one paragraph to a width.
//
// Latin and Cyrillic break at spaces and after a hyphen between letters. Japanese and Chinese have
// no spaces: they break after their punctuation, before an opening bracket, after a dash and, in
// Japanese, where a run of kana particles ends and a new word in kanji or katakana begins. Breaks
// between any two other CJK characters exist only as a last resort, like splitting a Latin word:
// both count as breaking inside a word, which a fitted text avoids by taking a smaller size.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LineBreak {
    None,      // the two characters stay together
    Word,      // between words or phrases
    InsideWord // only when a single word is wider than the line
};

// The break between cps[i - 1] and cps[i], for 0 < i < cps.size().
LineBreak lineBreakBefore(const std::vector<char32_t>& cps, size_t i);

bool isBreakSpace(char32_t cp);

struct WrappedLine {
    std::string text;         // without the break's spaces; a Latin word split at a letter ends in "-"
    bool splitsWord = false;  // the line ends inside a word
};

// Greedy wrap of one paragraph (no newlines) to `width`, as measured by `measure`. A word wider
// than the line is split inside, never leaving one character alone on the next line; and a last
// line of a single character takes the word before it along.
std::vector<WrappedLine> wrapParagraph(const std::vector<char32_t>& cps, double width,
                                       const std::function<double(const std::string&)>& measure);

}  // namespace eng
