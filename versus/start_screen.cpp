/*
 * Lets two players choose their characters and start the match. Touches on the start button go
 * through onStartTouch, which shows the pressed state and on release calls startReleased to begin
 * the intro and the frames. Taps on a character go through onCharacterTap to ChangeCharacter,
 * which replaces the sprite and must therefore attach the tap listener anew. The flag tapped is
 * shared by both paths: once it is set, neither reacts any more.
 */
#include "versus/start_screen.h"

#include <cmath>

#include "engine/engine.h"
#include "shell/character_sheets.h"
#include "shell/embossed_text.h"
#include "shell/localized_image.h"
#include "shell/roster.h"
#include "shell/voices.h"
#include "versus/versus_court.h"
#include "versus/versus_scene.h"

namespace versus {

namespace {

constexpr double kRestScale = 0.8, kPressedScale = 0.7;

// The top hint is turned by 180 degrees so that the player sitting opposite can read it.
std::shared_ptr<eng::EmbossedText> hint(VersusState& s, double y, double rotation) {
    auto t = game::NewEmbossedText(s.SceneGroup.get(), "TAP TO CHANGE CHARACTER", 160, y, 10, 200);
    t->rotation = rotation;
    return t;
}

// The area is measured from the button's centre and does not shrink with the pressed scale. With
// the centre at (160, 240), x 239 is inside and x 240 is not. At rest the picture is 160 by 40, so
// the area reaches 10 points further above and below.
bool insideStartButton(const VersusState& s, double x, double y) {
    const eng::Point c = s.StartButton->localToContent(0, 0);
    return std::abs(x - c.x) < 80 && std::abs(y - c.y) < 30;
}

void fadeOut(VersusState& s, const eng::ObjectPtr& o) {
    eng::TweenParams p;
    p.alpha = 0;
    p.time = 1000;
    s.tween(o, p);
}

void startReleased(VersusState& s) {
    s.StartButton->xScale = s.StartButton->yScale = kRestScale;
    StartIntro(s);
    fadeOut(s, s.StartButton);
    fadeOut(s, s.HintTop);
    fadeOut(s, s.HintBottom);
    // From here on both touch handlers return at once, so the match cannot be started twice and no
    // character changes during the intro.
    s.tapped = true;
    s.playEffect(s.game.sounds.buttonSound, 10);
    StartFrames(s);
    s.engine.trace.emit("versus.start", {{"CharacterPlay", s.CharacterPlay}, {"opCharacter", s.opCharacter}});
}

bool onStartTouch(VersusState& s, const eng::TouchEvent& e) {
    // Like every listener of the scene it passes the touch on to what lies beneath.
    if (s.tapped) return false;
    auto& input = s.engine.input;
    auto& button = *s.StartButton;
    switch (e.phase) {
    case eng::TouchPhase::Began:
        button.xScale = button.yScale = kPressedScale;
        input.setFocus(s.StartButton, e.id);
        break;
    // Sliding off the button releases it without starting, and sliding back on presses it again;
    // only where the touch ends decides.
    case eng::TouchPhase::Moved:
        if (insideStartButton(s, e.x, e.y)) {
            button.xScale = button.yScale = kPressedScale;
            input.setFocus(s.StartButton, e.id);
        } else {
            button.xScale = button.yScale = kRestScale;
            input.clearFocus(e.id);
        }
        break;
    case eng::TouchPhase::Ended:
        input.clearFocus(e.id);
        if (insideStartButton(s, e.x, e.y)) startReleased(s);
        else button.xScale = button.yScale = kRestScale;
        break;
    // Any other phase, such as a cancelled touch, gives up the focus and restores the button
    // without starting the match.
    default:
        input.clearFocus(e.id);
        button.xScale = button.yScale = kRestScale;
        break;
    }
    return false;
}

void listenToCharacter(VersusState& s, int side);

bool onCharacterTap(VersusState& s, int side, const eng::TouchEvent& e) {
    // A touch that ends on a character counts, wherever it began; it goes on to what lies below.
    if (s.tapped || e.phase != eng::TouchPhase::Ended) return false;
    const int current = side == 1 ? s.CharacterPlay : s.opCharacter;
    ChangeCharacter(s, side, NextUnlockedCharacter(s.scores(), current));
    return false;
}

// Must run after the side's Sprite has been replaced, since it listens to whatever sprite is there
// now. The side's previous listener is cancelled first, so one tap never counts twice.
void listenToCharacter(VersusState& s, int side) {
    const auto& sprite = side == 1 ? s.Bottom.Sprite : s.Top.Sprite;
    s.characterListeners[side].cancel();
    s.characterListeners[side] =
        s.keep(sprite->addTouchListener([&s, side](const eng::TouchEvent& e) { return onCharacterTap(s, side, e); }));
}

std::shared_ptr<eng::Sprite> characterSprite(VersusState& s, int side, double x, double y) {
    // The sheet is read from CharacterSheets, so a new character's sheet has to be stored there
    // before this call.
    auto sp = eng::newSprite(s.CourtGroup.get(), s.CharacterSheets[side], s.CharacterSequences);
    sp->x = x;
    sp->y = y;
    sp->xScale = sp->yScale = 0.5;
    sp->rotation = side == 1 ? 180 : 0;
    sp->setSequence("idle");
    sp->play();
    return sp;
}

}  // namespace

void BuildStartScreen(VersusState& s) {
    s.StartButton = eng::newImage(s.SceneGroup.get(), game::LocalizedImage(s.scores(), "butstart.png"), 160, 240,
                                  200, 50);
    s.StartButton->name = "StartButton";
    s.StartButton->xScale = s.StartButton->yScale = kRestScale;
    s.HintTop = hint(s, 110, 180);
    s.HintTop->name = "Player2Hint";
    s.HintBottom = hint(s, 370, 0);
    s.HintBottom->name = "Player1Hint";
}

void ListenToStartScreen(VersusState& s) {
    s.startListeners.push_back(
        s.keep(s.StartButton->addTouchListener([&s](const eng::TouchEvent& e) { return onStartTouch(s, e); })));
    listenToCharacter(s, 1);
    listenToCharacter(s, 2);
}

// The listener list is filled only by ListenToStartScreen, so a game that never listened is not
// waiting, although tapped is still false there.
bool WaitingForStart(const VersusState& s) { return !s.tapped && !s.startListeners.empty(); }

void HideStartScreen(VersusState& s) {
    s.StartButton->alpha = 0;
    s.HintTop->alpha = 0;
    s.HintBottom->alpha = 0;
}

int NextUnlockedCharacter(const eng::Box& scores, int current) {
    // The search goes upwards and does not wrap: with 1, 4 and 7 unlocked, 4 leads to 7 and 7 back
    // to 1. A negative current starts the search at 1.
    for (int n = std::max(current, 0) + 1; n <= game::kCharacterCount; ++n)
        if (eng::asBool(scores.retrieve("Character" + std::to_string(n)))) return n;
    return 1;
}

void ChangeCharacter(VersusState& s, int side, int number) {
    const bool bottom = side == 1;
    court::Side& player = SideOf(s, side);
    // Both old sprites leave the display before their replacements are made at the side's start
    // position, the shadow first so that it lies beneath.
    player.Sprite->removeSelf();
    player.Shadow->removeSelf();
    s.CharacterSheets[side] = game::CharacterSheet(number);

    const double x = 160, y = bottom ? kBottomStartY : kTopStartY;
    auto shadow = characterSprite(s, side, x + 5, y + 5);
    shadow->name = bottom ? "PlayerShadow" : "OppShadow";
    shadow->alpha = 0.25;
    shadow->effect.brightness = -1;
    auto sprite = characterSprite(s, side, x, y);
    sprite->name = bottom ? "PlayerSprite" : "OppSprite";
    sprite->fields["myID"] = side;
    player.Sprite = sprite;
    player.Shadow = shadow;
    listenToCharacter(s, side);

    (bottom ? s.CharacterPlay : s.opCharacter) = number;
    auto& box = s.scores();
    box.store(bottom ? "CharacterPlay" : "opCharacter", static_cast<double>(number));
    box.save();
    // The stadium's rim lies over the players.
    if (s.Stadium) s.Stadium->toFront();
}

}  // namespace versus
