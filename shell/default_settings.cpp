#include "shell/default_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/value.h"

namespace game {

namespace {

struct DefaultGroup {
    const char* testKey;
    std::vector<std::pair<std::string, eng::Value>> values;
};

std::vector<DefaultGroup> defaultGroups() {
    std::vector<std::pair<std::string, eng::Value>> unlocks;
    for (int n = 1; n <= 30; ++n) unlocks.emplace_back("Character" + std::to_string(n), n <= 2);
    return {
        {"ControlType", {{"ControlType", std::string()}, {"Soundtrack", 0.0}}},
        {"MatchesWon", {{"MatchesWon", 0.0}}},
        {"DifficultyMod", {{"DifficultyMod", 0.0}}},
        {"FirstTime", {{"FirstTime", true}, {"FirstGame", true}}},
        {"Difficulty", {{"Difficulty", 2.0}, {"MusicOn", true}, {"Soundtrack", 0.0}, {"Roundtime", 2.0}}},
        {"Character", {{"Character", 1.0}}},
        {"Language", {{"Language", 1.0}}},
        {"GameNo", {{"GameNo", 1.0}}},
        {"MoveUp", {{"MoveUp", 0.0}, {"MoveDown", 0.0}}},
        {"SoundOn", {{"SoundOn", true}}},
        {"Character1", std::move(unlocks)},
        {"Coins", {{"Coins", 0.0}}},
        {"VibeOn", {{"VibeOn", true}}},
        {"ShowAds", {{"ShowAds", true}}},
    };
}

std::string shown(const eng::Value& v) {
    if (eng::isBool(v)) return std::get<bool>(v) ? "true" : "false";
    if (eng::isText(v)) return "\"" + std::get<std::string>(v) + "\"";
    const double d = eng::asNumber(v);
    return d == static_cast<long long>(d) ? std::to_string(static_cast<long long>(d)) : std::to_string(d);
}

const eng::Value* defaultOf(const std::vector<DefaultGroup>& groups, const std::string& key) {
    for (const auto& g : groups)
        for (const auto& [k, v] : g.values)
            if (k == key) return &v;
    return nullptr;
}

// A key the file held with an unusable value (null, a list) is damaged, not missing: its group is
// not written over the keys beside it; it alone gets its default back.
void RepairDamagedKeys(eng::Box& box, const std::vector<DefaultGroup>& groups) {
    for (const auto& d : box.damagedKeys()) {
        const eng::Value* fallback = defaultOf(groups, d.key);
        if (fallback && eng::isAbsent(box.retrieve(d.key))) box.store(d.key, *fallback);
        const eng::Value now = box.retrieve(d.key);
        const std::string outcome = eng::isAbsent(now) ? "it reads as absent" : "set back to its default " + shown(now);
        std::fprintf(stderr, "skelvane: %s: '%s' held %s; %s\n", box.name().c_str(), d.key.c_str(), d.type.c_str(),
                     outcome.c_str());
    }
}

}  // namespace

void WriteDefaultGroups(eng::Box& box) {
    // The test keys are read before the first write, except `ControlType` and
    // `MoveUp`, which are read when their group is reached. No earlier group writes either of them,
    // so the outcome is the same; and no group's own test key is written by an earlier group, so a
    // group never decides on what an earlier one wrote (group 5 rewrites group 1's `Soundtrack`,
    // which is no test key).
    const auto groups = defaultGroups();
    auto readWhenReached = [](const std::string& key) { return key == "ControlType" || key == "MoveUp"; };
    const auto& damaged = box.damagedKeys();
    auto absent = [&](const std::string& key) {
        return eng::isAbsent(box.retrieve(key)) &&
               std::none_of(damaged.begin(), damaged.end(), [&](const auto& d) { return d.key == key; });
    };
    std::vector<bool> missing;
    for (const auto& g : groups) missing.push_back(!readWhenReached(g.testKey) && absent(g.testKey));
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!(readWhenReached(groups[i].testKey) ? absent(groups[i].testKey) : missing[i])) continue;
        for (const auto& [key, value] : groups[i].values) box.store(key, value);
    }
    RepairDamagedKeys(box, groups);
}

}  // namespace game
