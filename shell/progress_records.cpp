// Creating, reading and advancing the arcade ladder and the tournament bracket.
#include "shell/progress_records.h"

#include <algorithm>
#include <iostream>

#include "shell/roster.h"
#include "shell/stored_settings.h"

namespace game {

namespace {

std::string join(const std::vector<int>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}

std::string stageKey(int stage) { return "Tournament" + std::to_string(stage); }

// A whole number 1..30 written in decimal, else 0.
int entry(const std::string& text) {
    // At most two characters keeps std::stoi below far from overflow. "07" reads as 7, while "+7",
    // " 7" and "007" give 0.
    if (text.empty() || text.size() > 2) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    const int n = std::stoi(text);
    return n >= 1 && n <= kCharacterCount ? n : 0;
}

// A comma list of exactly size characters 1..30, else empty.
std::vector<int> readList(const eng::Value& v, int size) {
    if (!eng::isText(v)) return {};
    std::vector<int> out;
    // One bad piece rejects the whole list: "3,,5" has an empty piece, which `entry` turns into 0.
    // An empty text fails the same way, as it splits into one empty piece.
    for (const auto& piece : split(std::get<std::string>(v), ",")) {
        const int n = entry(piece);
        if (!n) return {};
        out.push_back(n);
    }
    if (static_cast<int>(out.size()) != size) return {};
    return out;
}

// A stored whole number from..to, else 0.
int storedWhole(const eng::Box& box, const char* key, int from, int to) {
    // Callers treat 0 as "no valid value", so from has to be at least 1.
    const int v = StoredExactWhole(box, key);
    return v >= from && v <= to ? v : 0;
}

// Takes one entry of pool uniformly at random and removes it.
int drawOut(eng::Random& random, std::vector<int>& pool) {
    // The pool must not be empty. The ladder draws 5 from at least 19 characters and the
    // tournament 15 from 29, so neither runs out.
    const int i = random.between(0, static_cast<int>(pool.size()) - 1);
    const int n = pool[i];
    pool.erase(pool.begin() + i);
    return n;
}

}  // namespace

std::optional<ArcadeLadder> ReadArcadeLadder(const eng::Box& box) {
    const int level = storedWhole(box, "Arcade", 1, 7);
    const std::vector<int> players = readList(box.retrieve("ArcadePlayers"), 6);
    if (!level || players.empty()) return std::nullopt;
    ArcadeLadder ladder;
    ladder.level = level;
    std::copy(players.begin(), players.end(), ladder.players.begin());
    return ladder;
}

ArcadeLadder BuildArcadeLadder(Game& game) {
    // Comes before the pool is built, because the player's number is left out of it. A player
    // above 20 leaves all twenty in the pool.
    const int player = ChoosePlayCharacter(game);
    eng::Box& box = game.scores();
    eng::Random& random = game.engine.random;
    std::vector<int> pool;
    for (int n = 1; n <= 20; ++n)
        if (n != player) pool.push_back(n);
    ArcadeLadder ladder;
    for (int k = 0; k < 5; ++k) ladder.players[k] = drawOut(random, pool);
    // The drawn boss stands only once every special character is unlocked.
    int boss = random.between(21, kCharacterCount);
    // With 21 and 22 unlocked and 23 locked, the boss is 23 whatever was drawn above. An absent
    // flag is expected to read as locked.
    for (int n = 21; n <= kCharacterCount; ++n)
        if (!eng::asBool(box.retrieve("Character" + std::to_string(n)))) {
            boss = n;
            break;
        }
    ladder.players[5] = boss;
    box.store("ArcadePlayers", join({ladder.players.begin(), ladder.players.end()}));
    box.store("Arcade", 1.0);
    box.save();
    return ladder;
}

bool AdvanceArcade(eng::Box& box) {
    // The range ends at 6, not at the 7 that `ReadArcadeLadder` accepts: level 6 advances to 7,
    // which marks the ladder complete, and a complete ladder advances no further.
    const int level = storedWhole(box, "Arcade", 1, 6);
    if (!level) {
        std::cerr << "skelvane: the arcade level is missing or damaged; its progress is skipped\n";
        return false;
    }
    box.store("Arcade", static_cast<double>(level + 1));
    box.save();
    return true;
}

// Each stage halves the field: stage 1 gives 1 << 4 = 16, stage 4 gives 1 << 1 = 2. The range
// check also keeps the shift count from going negative.
int StageSize(int stage) { return stage >= 1 && stage <= 5 ? 1 << (5 - stage) : 0; }

std::vector<int> ReadStage(const eng::Box& box, int stage) {
    const int size = StageSize(stage);
    return size ? readList(box.retrieve(stageKey(stage)), size) : std::vector<int>{};
}

int CurrentStage(const eng::Box& box) { return storedWhole(box, "Tournament", 1, 4); }

std::optional<TournamentBracket> ReadTournament(const eng::Box& box) {
    const int stage = storedWhole(box, "Tournament", 1, 5);
    if (!stage) return std::nullopt;
    TournamentBracket bracket;
    bracket.stage = stage;
    // Lists beyond the current stage are not read, so leftovers from an earlier tournament or a
    // replayed stage do no harm.
    for (int s = 1; s <= stage; ++s) {
        bracket.stages.push_back(ReadStage(box, s));
        if (bracket.stages.back().empty()) return std::nullopt;
    }
    return bracket;
}

TournamentBracket DrawTournament(Game& game) {
    const int player = ChoosePlayCharacter(game);
    std::vector<int> pool;
    for (int n = 1; n <= kCharacterCount; ++n)
        if (n != player) pool.push_back(n);
    // The player's place at index 0 is relied on later: `StartTournamentMatch` takes the player
    // from the first entry of stage 1 and the opponent from the second entry of the current stage.
    std::vector<int> entrants{player};
    while (entrants.size() < 16) entrants.push_back(drawOut(game.engine.random, pool));
    eng::Box& box = game.scores();
    box.store(stageKey(1), join(entrants));
    box.store("Tournament", 1.0);
    box.save();
    return TournamentBracket{1, {entrants}};
}

bool AdvanceTournament(eng::Box& box, eng::Random& random, bool playerWon) {
    const int stage = CurrentStage(box);
    const std::vector<int> entries = stage ? ReadStage(box, stage) : std::vector<int>{};
    // The winner comes from the characters stored for the match, not from the stage list, so both
    // keys must still hold that match's values here.
    const int winner = storedWhole(box, playerWon ? "CharacterPlay" : "opCharacter", 1, kCharacterCount);
    if (entries.empty() || !winner) {
        std::cerr << "skelvane: the tournament record is missing or damaged; its progress is skipped\n";
        return false;
    }
    // Keeps the number of the stage just played, which `ReplayLostMatch` needs once `Tournament`
    // has moved on.
    box.store("CurTournament", static_cast<double>(stage));
    box.save();
    std::vector<int> next{winner};
    // Pair k holds entries 2k and 2k + 1. Pair 0 was the player's own match, so k starts at 1:
    // eight entries give the winner plus one each from 2-3, 4-5 and 6-7. After the final the loop
    // does not run and the winner stands alone.
    for (size_t k = 1; k < entries.size() / 2; ++k) next.push_back(entries[2 * k + (random.between(1, 2) - 1)]);
    box.store(stageKey(stage + 1), join(next));
    box.store("Tournament", static_cast<double>(stage + 1));
    box.save();
    return true;
}

void PlayOutTournament(eng::Box& box, eng::Random& random) {
    const int from = StoredWhole(box, "Tournament");
    // Starts from the stage `AdvanceTournament` has moved to: after a defeat in stage 2, stages 3
    // and 4 are played out here. After a lost final the value is already 5 and the loop is
    // skipped.
    for (int i = std::max(from, 1); i <= 4; ++i) {
        const std::vector<int> entries = ReadStage(box, i);
        // `Tournament` still becomes 5 below, and `ReadTournament` then returns nothing because of
        // the bad list.
        if (entries.empty()) break;
        std::vector<int> picks;
        // Unlike in `AdvanceTournament`, the first pair is drawn as well, since the player is no
        // longer in it.
        for (size_t k = 0; k + 1 < entries.size(); k += 2) picks.push_back(entries[k + (random.between(1, 2) - 1)]);
        box.store(stageKey(i + 1), join(picks));
        box.save();
    }
    box.store("Tournament", 5.0);
    box.save();
}

}  // namespace game
