/*
 * Builds the settings grid and holds the action behind each of its buttons. BuildSettingsPanel
 * creates the icons, shows the current values on them and ties each icon to a function through a
 * table of entries. A setting's function changes the value, switches the icon to the matching
 * sequence and saves to the store in the same press. Changing the language also runs RelabelMenu
 * over the texts collected in `labels`, while practice and more games go out through LeaveMenu.
 */
#include "frontend/menu_settings.h"

#include "engine/services.h"
#include "shell/button.h"
#include "frontend/menu_home.h"
#include "frontend/menu_navigation.h"
#include "shell/embossed_text.h"
#include "shell/build_settings.h"
#include "shell/mode_start.h"
#include "shell/roster.h"
#include "shell/translations.h"
#include "shell/voices.h"
#include "shell/stored_settings.h"

namespace frontend {

namespace {

// An icon sheet of 50 × 50 frames whose sequences are one still frame each.
std::shared_ptr<eng::Sprite> icon(eng::Group* panel, const std::string& path, int frames,
                                  const std::vector<std::pair<std::string, int>>& sequences, double x, double y) {
    std::vector<eng::Sequence> seqs;
    // Each pair becomes a sequence holding a single frame, so choosing a sequence by name amounts
    // to choosing a picture.
    for (const auto& [name, frame] : sequences) seqs.push_back({name, {frame}, 1000, 0});
    auto s = eng::newSprite(panel, {path, 50, 50, frames}, std::move(seqs));
    s->x = x;
    s->y = y;
    s->width = s->height = 50;
    return s;
}

std::vector<std::pair<std::string, int>> onOff() { return {{"on", 1}, {"off", 2}}; }

std::vector<std::pair<std::string, int>> flagSequences() {
    std::vector<std::pair<std::string, int>> out;
    // Frames count from 1 while the codes are indexed from 0, so code 0 shows frame 1 and code 11
    // shows frame 12. The flags in the sheet must keep the order of LanguageCodes.
    for (int i = 0; i < 12; ++i) out.push_back({game::LanguageCodes()[i], i + 1});
    return out;
}

std::vector<std::pair<std::string, int>> numberSequences() {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 1; i <= 10; ++i) out.push_back({std::to_string(i), i});
    // Zero comes after ten on the sheet: "10" is frame 10 and "0" is frame 11.
    out.push_back({"0", 11});
    return out;
}

void show(const std::shared_ptr<eng::Sprite>& s, const std::string& sequence) { s->setSequence(sequence); }
std::string onOffName(bool on) { return on ? "on" : "off"; }
// Settings are kept as doubles but sequences are named by whole numbers, so 2.0 has to become "2".
std::string number(double v) { return std::to_string(static_cast<int>(v)); }

// Writes to disk at every press; a change that touches several keys stores them all first and
// saves once, as nextDifficulty does.
void save(MenuState& m, const std::string& key, const eng::Value& v) {
    auto& box = m.scores();
    box.store(key, v);
    box.save();
}

// The icons whose picture changes with a setting. The button actions share ownership of this
// struct, so it lives on after BuildSettingsPanel returns.
struct Settings {
    std::shared_ptr<eng::Sprite> sound, music, vibe, language, control, difficulty, time;
};

void toggleSound(MenuState& m, Settings& s) {
    m.SoundOn = !m.SoundOn;
    show(s.sound, onOffName(m.SoundOn));
    save(m, "SoundOn", m.SoundOn);
}

void toggleMusic(MenuState& m, Settings& s) {
    eng::Audio& audio = *m.engine.audio;
    if (m.MusicOn) {
        audio.stop(1);
        m.MusicOn = false;
    } else {
        // The track is read from the store again at each switch-on, and a stored 0 means a new
        // random pick each time.
        m.game.myMusic = game::StoredInRange(m.scores(), "Soundtrack");
        if (m.game.myMusic == 0) m.game.myMusic = m.engine.random.between(1, 6);
        // An earlier fade-out leaves the channel lowered: the track would start silent.
        audio.setVolume(1, 1);
        game::PlayMusic(m.game, true, game::MenuTrack(m.game, m.game.myMusic), 1, -1, 2000);
        m.MusicOn = true;
    }
    show(s.music, onOffName(m.MusicOn));
    save(m, "MusicOn", m.MusicOn);
}

void toggleVibe(MenuState& m, Settings& s) {
    if (m.VibeOn) {
        m.VibeOn = false;
    } else {
        // The device vibrates only when the setting is being switched on.
        m.engine.services->system().vibrate();
        m.VibeOn = true;
    }
    show(s.vibe, onOffName(m.VibeOn));
    save(m, "VibeOn", m.VibeOn);
}

void nextLanguage(MenuState& m, Settings& s) {
    // Steps 1 to 12 and then back to 1; a value below 1 also restarts at 1. The copy must change
    // before the lines below, because m.code() and RelabelMenu read the language from it.
    m.Language = m.Language >= 12 || m.Language < 1 ? 1 : m.Language + 1;
    show(s.language, m.code());
    save(m, "Language", m.Language);
    RelabelMenu(m);
}

void toggleControl(MenuState& m, Settings& s) {
    // This setting has no working copy in MenuState, so the store is asked each time. An empty
    // string shows as "1" and "x" as "2": pressing on "1" stores "x" and shows "2".
    const bool releaseSwing = game::StoredControlType(m.scores()).empty();
    show(s.control, releaseSwing ? "2" : "1");
    save(m, "ControlType", std::string(releaseSwing ? "x" : ""));
}

void nextDifficulty(MenuState& m, Settings& s) {
    // Alternates between 2 and 3: 2 becomes 3, and 3 goes back to 2.
    m.Difficulty = m.Difficulty >= 3 ? 2 : m.Difficulty + 1;
    auto& box = m.scores();
    box.store("Difficulty", m.Difficulty);
    // A new difficulty also puts these three values back to their starting numbers, and the single
    // save below keeps all four in step.
    box.store("DifficultyMod", 0.2);
    box.store("MoveUp", 0.0);
    box.store("MoveDown", 0.0);
    box.save();
    show(s.difficulty, number(m.Difficulty));
}

void nextGamesToWin(MenuState& m, Settings& s) {
    // Runs 1, 2, 3 and round to 1 again; a value outside that range also leads to 1.
    m.Roundtime = m.Roundtime >= 3 || m.Roundtime < 1 ? 1 : m.Roundtime + 1;
    save(m, "Roundtime", m.Roundtime);
    show(s.time, number(m.Roundtime));
}

void practice(MenuState& m) {
    // LeaveMenu has the same check, but it would come too late here: a second press would already
    // have started practice and the fade again.
    if (m.leaving) return;
    const std::string scene = game::StartPractice(m.game);
    game::FadeOutMenuMusic(m.game);
    LeaveMenu(m, scene);
}

void moreGames(MenuState& m) {
    if (m.leaving) return;
    LeaveMenu(m, "more");  // the music goes on
}

void open(MenuState& m, const std::string& address) { m.engine.services->system().openURL(address); }

}  // namespace

void BuildSettingsPanel(MenuState& m) {
    eng::Group* panel = m.SettingsPanel.get();
    auto s = std::make_shared<Settings>();
    const std::string control = game::StoredControlType(m.scores());
    // The difficulty sheet has sequences for "2" and "3" only, so any value other than 3 is shown
    // as 2. The stored value is not changed by this.
    const double validDifficulty = m.Difficulty == 3 ? 3 : 2;
    s->sound = icon(panel, "images/butsound.png", 2, onOff(), 40, 110);
    show(s->sound, onOffName(m.SoundOn));
    s->music = icon(panel, "images/butmusic.png", 2, onOff(), 120, 110);
    show(s->music, onOffName(m.MusicOn));
    s->vibe = icon(panel, "images/butvibration.png", 2, onOff(), 200, 110);
    show(s->vibe, onOffName(m.VibeOn));
    s->language = icon(panel, "images/flags.png", 12, flagSequences(), 280, 110);
    show(s->language, m.code());
    s->control = icon(panel, "images/butrandom.png", 12, numberSequences(), 40, 200);
    show(s->control, control.empty() ? "1" : "2");
    s->difficulty = icon(panel, "images/butdifficulty.png", 2, {{"2", 1}, {"3", 2}}, 120, 200);
    show(s->difficulty, number(validDifficulty));
    s->time = icon(panel, "images/butrandom.png", 12, numberSequences(), 200, 200);
    show(s->time, number(m.Roundtime));

    // One row per button. The icon already carries its position, and the label is placed from it.
    struct Entry {
        const char* name;
        eng::ObjectPtr icon;
        const char* tag;    // a translation tag, or empty with a fixed text
        const char* fixed;
        std::function<void()> action;
    };
    MenuState* mp = &m;
    // The entry named Soundtrack works on `ControlType`; the stored `Soundtrack` is only read
    // here, when music is switched on. The actions hold a plain pointer to the menu state, which
    // is fine because m.button ties each button to the menu's scope.
    const std::vector<Entry> entries{
        {"Sound", s->sound, "Sound", "", [mp, s] { toggleSound(*mp, *s); }},
        {"Music", s->music, "Music", "", [mp, s] { toggleMusic(*mp, *s); }},
        {"Vibe", s->vibe, "Vibration", "", [mp, s] { toggleVibe(*mp, *s); }},
        {"Language", s->language, "Language", "", [mp, s] { nextLanguage(*mp, *s); }},
        {"Soundtrack", s->control, "SoundTrack", "", [mp, s] { toggleControl(*mp, *s); }},
        {"Difficulty", s->difficulty, "Difficulty", "", [mp, s] { nextDifficulty(*mp, *s); }},
        {"Time", s->time, "GamesWin", "", [mp, s] { nextGamesToWin(*mp, *s); }},
        {"Practice", eng::newImage(panel, "images/butpractice.png", 280, 200, 50, 50), "PlayPractice", "",
         [mp] { practice(*mp); }},
        {"More", eng::newImage(panel, "images/butmore.png", 40, 292, 50, 50), "MoreGames", "",
         [mp] { moreGames(*mp); }},
        {"Rate", eng::newImage(panel, "images/butrate.png", 120, 292, 50, 50), "RateIt", "",
         [mp] { open(*mp, game::settings::GameStorePage); }},
        {"Facebook", eng::newImage(panel, "images/butfb.png", 40, 384, 50, 50), "", "FACEBOOK",
         [mp] { open(*mp, game::settings::MakerFacebookPage); }},
        {"Twitter", eng::newImage(panel, "images/buttwitter.png", 280, 384, 50, 50), "", "TWITTER",
         [mp] { open(*mp, game::settings::MakerTwitterPage); }},
    };
    for (const auto& e : entries) {
        e.icon->name = e.name;
        const std::string tag = e.tag;
        // The label is placed 37 below the icon's y: an icon at 110 gets its text at 147.
        auto text = game::NewEmbossedText(panel, tag.empty() ? e.fixed : game::GetTranslation(m.code(), tag), e.icon->x, e.icon->y + 37,
                             9, 80);
        text->name = std::string(e.name) + "Label";
        // The columns are as far apart as the boxes are wide: a margin keeps neighbours apart.
        text->padLeft = text->padRight = 3;
        // Only translated texts are registered for relabelling; FACEBOOK and TWITTER read the same
        // in every language.
        if (!tag.empty()) m.labels.push_back({text, tag});
        game::ButtonOptions spec;
        // Asked through the pointer whenever the button checks it, so a carousel drag blocks these
        // buttons only while it lasts.
        spec.enabled = [mp] { return !mp->carousel.dragging; };
        // The click comes first, so Sound clicks under the setting as it was before this press.
        m.button(e.icon, std::move(spec), e.action);
    }
}

void RelabelMenu(MenuState& m) {
    for (const auto& l : m.labels) l.text->setText(game::GetTranslation(m.code(), l.tag));
    // The title is handled apart from the list because its size has to be fitted again to the new
    // text.
    FitGameModeTitle(m);
}

}  // namespace frontend
