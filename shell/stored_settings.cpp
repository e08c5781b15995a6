#include "shell/stored_settings.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace game {

namespace {

struct Range {
    const char* key;
    double lo, hi, fallback;
    bool whole;
};

// The ranges follow the rules that write the keys; the fallbacks are the defaults of start-up,
// or 0 where a key has none (read as "none yet").
constexpr Range kRanges[] = {
    {"Difficulty", 1, 3, 2, true},
    {"Roundtime", 1, 3, 2, true},
    {"Soundtrack", 0, 6, 0, true},
    {"Language", 1, 12, 1, true},
    {"Character", 0, 30, 1, true},
    {"CharacterPlay", 1, 30, 0, true},
    {"opCharacter", 1, 30, 0, true},
    {"Court", 1, 14, 0, true},
    {"Coins", 0, 1e9, 0, true},
    {"MatchesWon", 0, 1e9, 0, true},
    {"MoveUp", 0, 1e9, 0, true},
    {"MoveDown", 0, 1e9, 0, true},
    {"GameScore", 0, 1e6, 0, true},
    {"Arcade", 1, 7, 0, true},
    {"Tournament", 1, 5, 0, true},
    {"CurTournament", 1, 5, 0, true},
    {"StartPres", 0, 1e12, 0, true},
    // The opponent's speed adjustments step by 0.05 between 0 and 0.5, the first-run easing by
    // 0.1 from 1 down to 0.
    {"DifficultyMod", 0, 0.5, 0, false},
    {"OtherMod", 0, 0.5, 0, false},
    {"GameNo", 0, 1, 0, false},
};

const Range* rangeOf(const std::string& key) {
    for (const Range& r : kRanges)
        if (key == r.key) return &r;
    return nullptr;
}

double storedInRange(const eng::Box& box, const std::string& key, bool fractionIsDamage) {
    const Range* r = rangeOf(key);
    if (!r) {
        std::fprintf(stderr, "skelvane: no range for the stored key '%s'\n", key.c_str());
        return 0;
    }
    const eng::Value v = box.retrieve(key);
    if (!eng::isNumber(v)) return r->fallback;
    double d = std::get<double>(v);
    if (!std::isfinite(d)) return r->fallback;
    if (r->whole) {
        if (fractionIsDamage && d != std::floor(d)) return r->fallback;
        d = std::floor(d);
    }
    return d >= r->lo && d <= r->hi ? d : r->fallback;
}

int toInt(double d) {
    // Only a clock time (StartPres) can exceed an int; it is read as a double where it is used.
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() ? static_cast<int>(d) : 0;
}

}  // namespace

double StoredInRange(const eng::Box& box, const std::string& key) { return storedInRange(box, key, false); }

int StoredWhole(const eng::Box& box, const std::string& key) { return toInt(storedInRange(box, key, false)); }

int StoredExactWhole(const eng::Box& box, const std::string& key) { return toInt(storedInRange(box, key, true)); }

std::string StoredControlType(const eng::Box& box) { return eng::asText(box.retrieve("ControlType")) == "x" ? "x" : ""; }

std::vector<std::string> RangedKeys() {
    std::vector<std::string> out;
    for (const Range& r : kRanges) out.push_back(r.key);
    return out;
}

}  // namespace game
