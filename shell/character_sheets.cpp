/*
 * Describes the character and score sheets as plain data: the image, the frame size, and the
 * frames and timing of each named sequence.
 */
#include "shell/character_sheets.h"

#include <string>

#include "shell/roster.h"

namespace game {

eng::ImageSheet CharacterSheet(int character) {
    const int n = character >= 1 && character <= kCharacterCount ? character : 1;
    return {"images/player" + std::to_string(n) + ".png", 400, 400, 40};
}

// Each sequence ends with the duration of one whole pass in ms and a loop count, where 0 repeats
// without end; the two hits therefore play once and stop.
std::vector<eng::Sequence> CharacterSequences(double hitMs) {
    return {
        {"idle", {1, 2, 3, 4, 5, 6, 7, 8}, 400, 0},        {"lose", {10, 10, 10, 10, 10, 10, 10, 9}, 1000, 0},
        {"win", {33, 34, 35, 36, 37, 38, 39, 40}, 400, 0}, {"leftrun", {11, 12, 13, 14, 15, 16}, 500, 0},
        {"rightrun", {17, 18, 19, 20, 21, 22}, 500, 0},    {"lefthit", {23, 24, 25, 26, 27}, hitMs, 1},
        {"righthit", {28, 29, 30, 31, 32}, hitMs, 1},
    };
}

eng::ImageSheet ScoreDigitSheet() { return {"images/numbersscore.png", 50, 50, 16}; }

std::vector<eng::Sequence> ScoreDigitSequences() {
    std::vector<eng::Sequence> seqs;
    // Frames count from 1, so digit d is on frame d + 1: "0" on 1 and "9" on 10. The other symbols
    // follow on 11 to 16.
    for (int d = 0; d <= 9; ++d) seqs.push_back({std::to_string(d), {d + 1}, 1000, 0});
    int frame = 11;
    for (const char* name : {"-", ":", "A", "I", "P", "nil"}) seqs.push_back({name, {frame++}, 1000, 0});
    return seqs;
}

}  // namespace game
