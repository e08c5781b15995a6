/*
 * Chooses the menu track and starts it unless channel 1 is already playing.
 */
#include "frontend/menu_music.h"

#include "shell/stored_settings.h"
#include "shell/voices.h"

namespace frontend {

void StartMenuMusic(game::Game& game, bool firstGameCase) {
    eng::Audio& audio = *game.engine.audio;
    if (audio.isPlaying(1)) return;
    auto& box = game.scores();
    // Set before the music switch is tested, so `myMusic` takes the stored value even when nothing
    // is played.
    game.myMusic = game::StoredInRange(box, "Soundtrack");
    if (!eng::asBool(box.retrieve("MusicOn"))) return;
    audio.setVolume(1, 1);
    if (game.myMusic == 0)
        game.myMusic = firstGameCase && eng::asBool(box.retrieve("FirstGame")) ? 1 : game.engine.random.between(1, 6);
    PlayMusic(game, true, MenuTrack(game, game.myMusic), 1, -1, 2000);
}

}  // namespace frontend
