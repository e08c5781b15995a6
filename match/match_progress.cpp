// Advancing the tournament record and the arcade ladder at the end of a match.
#include "match/match_progress.h"

#include <cmath>
#include <iostream>

#include "shell/roster.h"
#include "shell/stored_settings.h"

namespace match {

namespace {

// {4, 12} becomes "4,12", the form ReadStage splits again.
std::string join(const std::vector<int>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}

// Stage 3 gives "Tournament3". The bare key "Tournament" holds the current stage number instead.
std::string stageKey(int stage) { return "Tournament" + std::to_string(stage); }

// A whole number 1..30 written in decimal, else 0.
int entry(const std::string& text) {
    // At most two characters reach stoi, so it can neither overflow nor throw once the digits are
    // checked.
    if (text.empty() || text.size() > 2) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    const int n = std::stoi(text);
    return n >= 1 && n <= 30 ? n : 0;
}

// A fraction is cut off, so 7.9 gives 7, while 30.5 is out of range and gives 0.
int storedCharacter(const eng::Box& box, const char* key) {
    const double v = eng::asNumber(box.retrieve(key));
    return std::isfinite(v) && v >= 1 && v <= 30 ? static_cast<int>(v) : 0;
}

}  // namespace

// Each stage halves the last: 1 << 4 is 16 for stage 1, and stage 5 gives 1, the sole winner.
int StageSize(int stage) { return stage >= 1 && stage <= 5 ? 1 << (5 - stage) : 0; }

std::vector<int> ReadStage(const eng::Box& box, int stage) {
    const eng::Value v = box.retrieve(stageKey(stage));
    if (!eng::isText(v)) return {};
    std::vector<int> out;
    for (const auto& piece : game::split(std::get<std::string>(v), ",")) {
        const int n = entry(piece);
        // One bad entry rejects the whole list, since dropping it would shift the pairs after it.
        if (!n) return {};
        out.push_back(n);
    }
    if (static_cast<int>(out.size()) != StageSize(stage)) return {};
    return out;
}

// Stage 5, a finished tournament, gives 0 like a fraction does, so AdvanceTournament refuses it.
int CurrentStage(const eng::Box& box) {
    const double t = eng::asNumber(box.retrieve("Tournament"));
    return t == 1 || t == 2 || t == 3 || t == 4 ? static_cast<int>(t) : 0;
}

bool AdvanceTournament(eng::Box& box, eng::Random& random, bool playerWon) {
    const int stage = CurrentStage(box);
    const std::vector<int> entries = stage ? ReadStage(box, stage) : std::vector<int>{};
    const int winner = storedCharacter(box, playerWon ? "CharacterPlay" : "opCharacter");
    if (entries.empty() || !winner) {
        std::cerr << "skelvane: the tournament record is missing or damaged; its progress is skipped\n";
        return false;
    }
    // Keeps the stage just played, because "Tournament" moves on below.
    box.store("CurTournament", static_cast<double>(stage));
    box.save();
    std::vector<int> next{winner};
    // Pair k sits at 2k and 2k + 1. The player's own pair is k = 0, already settled by winner, so
    // 16 entries add seven picks to make eight.
    for (size_t k = 1; k < entries.size() / 2; ++k) next.push_back(entries[2 * k + (random.between(1, 2) - 1)]);
    box.store(stageKey(stage + 1), join(next));
    box.store("Tournament", static_cast<double>(stage + 1));
    box.save();
    return true;
}

void PlayOutTournament(eng::Box& box, eng::Random& random) {
    const int from = game::StoredWhole(box, "Tournament");
    // Each pass reads the list the pass before it stored. A start of 5 skips the loop, and a
    // damaged list ends it early.
    for (int i = std::max(from, 1); i <= 4; ++i) {
        const std::vector<int> entries = ReadStage(box, i);
        if (entries.empty()) break;
        std::vector<int> picks;
        for (size_t k = 0; k + 1 < entries.size(); k += 2) picks.push_back(entries[k + (random.between(1, 2) - 1)]);
        box.store(stageKey(i + 1), join(picks));
        box.save();
    }
    box.store("Tournament", 5.0);
    box.save();
}

bool AdvanceArcade(eng::Box& box) {
    const double level = eng::asNumber(box.retrieve("Arcade"), 0);
    // Written as a negated range so that NaN fails too. Level 6 is stored as 7, which the next
    // call refuses.
    if (!(level >= 1 && level <= 6 && level == std::floor(level))) {
        std::cerr << "skelvane: the arcade level is missing or damaged; its progress is skipped\n";
        return false;
    }
    box.store("Arcade", level + 1);
    box.save();
    return true;
}

}  // namespace match
