#include "engine/line_breaks.h"

#include "engine/text.h"

namespace eng {

namespace {

// Closing punctuation that must not start a line, and opening punctuation that must not end one.
bool noBreakBefore(char32_t cp) {
    static const std::u32string set = U"、。，．・：；？！ー」』）〕〉》】〙〗〟’”ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥％,.!?:;)]}";
    return set.find(cp) != std::u32string::npos;
}
bool isOpening(char32_t cp) {
    static const std::u32string set = U"「『（〔〈《【〘〖〝‘“([{";
    return set.find(cp) != std::u32string::npos;
}
// Marks a CJK line may end with: sentence and clause punctuation and closing brackets.
bool endsPhrase(char32_t cp) {
    static const std::u32string set = U"、。，．：；？！」』）〕〉》】〙〗〟…";
    return set.find(cp) != std::u32string::npos;
}
bool isDash(char32_t cp) { return cp == U'-' || cp == 0x2013 || cp == 0x2014 || cp == 0x2015 || cp == 0xFF0D; }
bool isHiragana(char32_t cp) { return cp >= 0x3041 && cp <= 0x309F; }
bool isKatakana(char32_t cp) {
    return (cp >= 0x30A0 && cp <= 0x30FF && cp != 0x30FC && cp != 0x30FB) || (cp >= 0x31F0 && cp <= 0x31FF);
}
bool isIdeograph(char32_t cp) {
    return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}
// Letters of the alphabetic scripts (Latin with its accents, Greek, Cyrillic), where a split takes a hyphen.
bool isLetter(char32_t cp) {
    return (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 &&
                                                                           cp != 0xF7) ||
           (cp >= 0x370 && cp <= 0x52F);
}

std::string encode(const std::vector<char32_t>& cps, size_t from, size_t to) {
    while (to > from && isBreakSpace(cps[to - 1])) --to;
    std::string out;
    for (size_t i = from; i < to; ++i) appendUtf8(out, cps[i]);
    return out;
}

size_t visibleCount(const std::vector<char32_t>& cps, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to; ++i) n += !isBreakSpace(cps[i]);
    return n;
}

}  // namespace

bool isBreakSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

LineBreak lineBreakBefore(const std::vector<char32_t>& cps, size_t i) {
    const char32_t a = cps[i - 1], b = cps[i];
    if (isBreakSpace(b)) return LineBreak::None;  // spaces end the piece before them
    if (isBreakSpace(a)) return LineBreak::Word;
    if (!isCjk(a) && !isCjk(b)) {
        if (a == U'-' && i >= 2 && isLetter(cps[i - 2]) && isLetter(b)) return LineBreak::Word;
        return LineBreak::InsideWord;
    }
    if (noBreakBefore(b) || isOpening(a) || (isDash(a) && isDash(b))) return LineBreak::None;
    if (isDash(a) || isOpening(b)) return LineBreak::Word;
    // A particle after a closing bracket belongs to the bracketed word.
    if (endsPhrase(a)) return isHiragana(b) ? LineBreak::InsideWord : LineBreak::Word;
    if (isHiragana(a) && (isIdeograph(b) || isKatakana(b))) return LineBreak::Word;
    return LineBreak::InsideWord;
}

std::vector<WrappedLine> wrapParagraph(const std::vector<char32_t>& cps, double width,
                                       const std::function<double(const std::string&)>& measure) {
    struct Span {
        size_t from, to;
    };
    std::vector<Span> words;
    size_t start = 0;
    for (size_t i = 1; i < cps.size(); ++i)
        if (lineBreakBefore(cps, i) == LineBreak::Word) {
            words.push_back({start, i});
            start = i;
        }
    if (!cps.empty()) words.push_back({start, cps.size()});

    struct Line {
        size_t from, to;
        size_t firstWord, words;  // whole words on the line (0 words: the piece of a split word)
        bool hyphen = false, splits = false;
    };
    std::vector<Line> lines;
    auto textOf = [&](const Line& l) { return encode(cps, l.from, l.to) + (l.hyphen ? "-" : ""); };
    auto fits = [&](size_t from, size_t to, bool hyphen) {
        return measure(encode(cps, from, to) + (hyphen ? "-" : "")) <= width + 1e-9;
    };
    auto hyphenAt = [&](size_t k) { return isLetter(cps[k - 1]) && isLetter(cps[k]); };

    // Splits word w over lines; its last piece stays open for the words after it.
    auto splitWord = [&](size_t w) {
        size_t from = words[w].from;
        const size_t end = words[w].to;
        while (!fits(from, end, false)) {
            std::vector<size_t> allowed;
            for (size_t k = from + 1; k < end; ++k)
                if (!isBreakSpace(cps[k]) && lineBreakBefore(cps, k) != LineBreak::None) allowed.push_back(k);
            if (allowed.empty()) break;
            size_t pick = allowed.front();
            for (size_t k : allowed)
                if (fits(from, k, hyphenAt(k))) pick = k;
            // Never leave a single character over: take one more along.
            if (visibleCount(cps, pick, end) == 1)
                for (auto it = allowed.rbegin(); it != allowed.rend(); ++it)
                    if (*it < pick) {
                        pick = *it;
                        break;
                    }
            lines.push_back({from, pick, w, 0, hyphenAt(pick), true});
            from = pick;
        }
        lines.push_back({from, end, w, from == words[w].from ? size_t(1) : size_t(0)});
    };

    for (size_t w = 0; w < words.size(); ++w) {
        if (!lines.empty()) {
            Line& cur = lines.back();
            if (fits(cur.from, words[w].to, false)) {
                cur.to = words[w].to;
                if (cur.words > 0) ++cur.words;
                continue;
            }
        }
        if (fits(words[w].from, words[w].to, false))
            lines.push_back({words[w].from, words[w].to, w, 1});
        else
            splitWord(w);
    }

    // A last line of one CJK character takes the word before it along, when that word has company.
    if (lines.size() >= 2) {
        Line& last = lines.back();
        Line& prev = lines[lines.size() - 2];
        if (last.words == 1 && visibleCount(cps, last.from, last.to) == 1 && isCjk(cps[last.from]) &&
            prev.words >= 2 && !prev.splits) {
            const Span moved = words[prev.firstWord + prev.words - 1];
            if (fits(moved.from, last.to, false)) {
                prev.to = moved.from;
                --prev.words;
                last.from = moved.from;
                ++last.words;
            }
        }
    }

    std::vector<WrappedLine> out;
    for (const Line& l : lines) out.push_back({textOf(l), l.splits});
    if (out.empty()) out.push_back({});
    return out;
}

}  // namespace eng
