#pragma once
// Which voice a character says, by its voice code, and playing effects and music under the
// player's sound and music settings.
#include "shell/game.h"

namespace game {

// Member i of a numbered sound list, or a null sound when the list has no such member.
eng::Sound ListMember(const std::vector<eng::Sound>& list, int i);

// A hit: half the time one of the character's own lines (drawn over its whole set), else a Grunt.
eng::Sound HitVoice(Game& game, int character);
// One of the character's own hit lines, drawn over its whole set (a Grunt if the set failed to load).
eng::Sound CharacterHitVoice(Game& game, int character);
// A grunt without words, shared by every character.
eng::Sound Grunt(Game& game);
// A pleased point voice. Codes m and f say member k (1..4); every other code its member 1.
eng::Sound PleasedVoice(Game& game, int character, int k);
// A disappointed point voice: member 5 for m and f, 2 for the other codes.
eng::Sound DisappointedVoice(Game& game, int character);

// Plays an effect on a channel only while soundOn (the scene's stored `SoundOn`); the channel is
// stopped first. loops: 0 once, -1 forever.
void PlayEffect(Game& game, bool soundOn, const eng::Sound& sound, int channel, int loops = 0);

// Music: only while musicOn. A null sound (a track index that names no track) plays nothing.
void PlayMusic(Game& game, bool musicOn, const eng::Sound& sound, int channel = 1, int loops = -1,
               double fadeInMs = 0);

// Member `index` of `music` / `menumusic`; an index outside 1..6 (`myMusic` 0) gives a null sound.
eng::Sound MatchTrack(const Game& game, double index);
eng::Sound MenuTrack(const Game& game, double index);

}  // namespace game
