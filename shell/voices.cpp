/*
 * Chooses a character's voice from the loaded sound bank and plays effects and music under the
 * player's settings. The voice functions map a character to its Gender code, use that to find a
 * numbered set and take one member, sometimes by a draw from the engine's generator. Failed
 * lookups travel as a null sound, which the play functions drop silently, so callers need no check
 * of their own.
 */
#include "shell/voices.h"

#include <cmath>

#include "shell/roster.h"

namespace game {

eng::Sound ListMember(const std::vector<eng::Sound>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}

namespace {

// An unknown code yields a shared empty list; it is static because the function returns a
// reference.
const std::vector<eng::Sound>& setOf(const std::map<char, std::vector<eng::Sound>>& sets, char code) {
    static const std::vector<eng::Sound> none;
    auto it = sets.find(code);
    return it == sets.end() ? none : it->second;
}

bool isHuman(char code) { return code == 'm' || code == 'f'; }

}  // namespace

eng::Sound Grunt(Game& game) { return ListMember(game.sounds.slashsoundnil, game.engine.random.between(1, 4)); }

eng::Sound HitVoice(Game& game, int character) {
    if (game.engine.random.between(1, 2) == 2) return Grunt(game);
    return CharacterHitVoice(game, character);
}

eng::Sound CharacterHitVoice(Game& game, int character) {
    const auto& set = setOf(game.sounds.hitSets, characters(character).Gender);
    // Member 0 is never drawn, so a set needs two entries: five give a draw from 1 to 4, while one
    // would ask for the empty range 1 to 0.
    if (set.size() < 2) return Grunt(game);  // a bank that failed to load: still a voice
    return ListMember(set, game.engine.random.between(1, static_cast<int>(set.size()) - 1));
}

eng::Sound PleasedVoice(Game& game, int character, int k) {
    const char code = characters(character).Gender;
    const auto& set = setOf(game.sounds.goalSets, code);
    if (!isHuman(code)) return ListMember(set, 1);
    return ListMember(set, k >= 1 && k <= 4 ? k : 1);
}

eng::Sound DisappointedVoice(Game& game, int character) {
    const char code = characters(character).Gender;
    return ListMember(setOf(game.sounds.goalSets, code), isHuman(code) ? 5 : 2);
}

void PlayEffect(Game& game, bool soundOn, const eng::Sound& sound, int channel, int loops) {
    if (!soundOn || !sound) return;
    game.engine.audio->play(sound, {channel, loops, 0});
}

void PlayMusic(Game& game, bool musicOn, const eng::Sound& sound, int channel, int loops, double fadeInMs) {
    if (!musicOn || !sound) return;
    game.engine.audio->play(sound, {channel, loops, fadeInMs});
}

namespace {
// Track numbers are small whole numbers; anything else (a damaged Soundtrack) names no track.
eng::Sound track(const std::vector<eng::Sound>& list, double index) {
    // The range test is negated so that NaN fails it too, and it runs before the cast to int. An
    // index of 2.5 passes the range but not the floor test, so it gives null.
    if (!(index >= 0 && index < static_cast<double>(list.size())) || index != std::floor(index)) return nullptr;
    return ListMember(list, static_cast<int>(index));
}
}  // namespace

eng::Sound MatchTrack(const Game& game, double index) { return track(game.sounds.music, index); }

eng::Sound MenuTrack(const Game& game, double index) { return track(game.sounds.menumusic, index); }

}  // namespace game
