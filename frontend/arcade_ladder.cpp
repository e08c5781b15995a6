/*
 * Reads the arcade ladder back from the scores box, or draws and saves a new one. Both directions
 * share a format: `Arcade` holds the level as a number, `ArcadePlayers` the characters joined by
 * commas, boss last. Reading rejects the whole record at the first fault, so the caller can build
 * afresh.
 */
#include "frontend/arcade_ladder.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/roster.h"

namespace game {

namespace {

// A whole number 1..30 written in decimal, else 0.
int entryNumber(const std::string& text) {
    if (text.empty() || text.size() > 2) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    // One or two digits by now, so stoi can neither throw nor overflow: "07" gives 7, "31" gives
    // 0.
    const int n = std::stoi(text);
    return n >= 1 && n <= kCharacterCount ? n : 0;
}

bool unlocked(const eng::Box& box, int character) {
    return eng::asBool(box.retrieve("Character" + std::to_string(character)));
}

}  // namespace

std::optional<ArcadeLadder> ReadArcadeLadder(const eng::Box& box) {
    const eng::Value level = box.retrieve("Arcade");
    if (!eng::isNumber(level)) return std::nullopt;
    ArcadeLadder ladder;
    const double l = std::get<double>(level);
    // Written as a negated range test so that NaN is rejected as well.
    if (!(l >= 1 && l <= kLadderComplete && l == std::floor(l))) return std::nullopt;
    ladder.level = static_cast<int>(l);
    const auto pieces = split(eng::asText(box.retrieve("ArcadePlayers")), ",");
    if (pieces.size() != kLadderSize) return std::nullopt;
    for (int k = 0; k < kLadderSize; ++k)
        if (!(ladder.entries[k] = entryNumber(pieces[k]))) return std::nullopt;
    return ladder;
}

ArcadeLadder BuildArcadeLadder(Game& game) {
    eng::Box& box = game.scores();
    eng::Random& random = game.engine.random;
    // Chosen first, because the pool below must leave the player out.
    const int player = ChoosePlayCharacter(game);

    // Unlock flags play no part for the opponents: locked characters are met too.
    std::vector<int> pool;
    for (int n = 1; n <= 20; ++n)
        if (n != player) pool.push_back(n);
    ArcadeLadder ladder;
    for (int k = 0; k < kLadderSize - 1; ++k) {
        const int at = random.between(0, static_cast<int>(pool.size()) - 1);
        ladder.entries[k] = pool[at];
        // Removing the drawn character keeps the five opponents distinct.
        pool.erase(pool.begin() + at);
    }

    // The random pick stands only if the loop finds no locked boss: with 21 and 22 unlocked and 23
    // locked, 23 replaces it.
    int boss = random.between(21, kCharacterCount);
    for (int n = 21; n <= kCharacterCount; ++n)
        if (!unlocked(box, n)) {
            boss = n;
            break;
        }
    ladder.entries[kLadderSize - 1] = boss;

    box.store("ArcadePlayers", join({ladder.entries.begin(), ladder.entries.end()}, ","));
    box.store("Arcade", 1.0);
    box.save();
    return ladder;
}

}  // namespace game
