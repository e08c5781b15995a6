#include "shell/default_settings.h"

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

}  // namespace

void WriteDefaultGroups(eng::Box& box) {
    // The test keys are read before the first write, except `ControlType` and
    // `MoveUp`, which are read when their group is reached. No earlier group writes either of them,
    // so the outcome is the same; and no group's own test key is written by an earlier group, so a
    // group never decides on what an earlier one wrote (group 5 rewrites group 1's `Soundtrack`,
    // which is no test key).
    const auto groups = defaultGroups();
    auto readWhenReached = [](const std::string& key) { return key == "ControlType" || key == "MoveUp"; };
    std::vector<bool> missing;
    for (const auto& g : groups)
        missing.push_back(!readWhenReached(g.testKey) && eng::isAbsent(box.retrieve(g.testKey)));
    for (size_t i = 0; i < groups.size(); ++i) {
        const bool absent = readWhenReached(groups[i].testKey) ? eng::isAbsent(box.retrieve(groups[i].testKey))
                                                                : missing[i];
        if (!absent) continue;
        for (const auto& [key, value] : groups[i].values) box.store(key, value);
    }
}

}  // namespace game
