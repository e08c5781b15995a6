// The tally half of the screen: the court-coloured backdrop, the board with both characters, the
// tally lines and the count-up that moves the coin counter from the old balance to the new one.
#include <algorithm>
#include <cmath>

#include "frontend/results_parts.h"
#include "court/court_look.h"
#include "shell/character_sheets.h"

namespace frontend {

namespace {

// Takes channels on the 0 to 255 scale and returns them on the 0 to 1 scale, fully opaque: 51
// becomes 0.2.
eng::Color rgb(double r, double g, double b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }

std::shared_ptr<eng::Rect> rect(ResultsState& s, const char* name, double x, double y, double w, double h,
                                eng::Color color) {
    auto r = eng::newRect(s.Screen.get(), x, y, w, h);
    r->name = name;
    r->fill.color = color;
    return r;
}

// Builds a character or its shadow from the same sheet. A shadow is the same sprite blackened by
// brightness -1 at a quarter of the opacity, so its outline follows the animation.
std::shared_ptr<eng::Sprite> character(ResultsState& s, int number, const char* name, double x, double y,
                                       double timeScale, bool shadow) {
    auto sp = eng::newSprite(s.Screen.get(), game::CharacterSheet(number), game::CharacterSequences());
    sp->name = name;
    sp->x = x;
    sp->y = y;
    sp->xScale = sp->yScale = 0.5;
    sp->timeScale = timeScale;
    if (shadow) {
        sp->alpha = 0.25;
        sp->effect.brightness = -1;
    }
    sp->setSequence("idle");
    sp->play();
    return sp;
}

std::shared_ptr<eng::Sprite> digit(ResultsState& s, const char* name, double x, double y, const std::string& seq) {
    auto sp = eng::newSprite(s.Screen.get(), game::ScoreDigitSheet(), game::ScoreDigitSequences());
    sp->name = name;
    sp->x = x;
    sp->y = y;
    sp->xScale = sp->yScale = 0.5;
    sp->setSequence(seq);
    sp->play();
    return sp;
}

// Without an icon the returned line has a null icon, which SetLineText and moveDown test for. The
// text starts empty, and SetLineText later gives both parts their final x.
ResultsState::TallyLine line(ResultsState& s, const char* name, double y, eng::Color color, bool icon) {
    ResultsState::TallyLine l;
    l.text = game::NewEmbossedText(s.Screen.get(), "", icon ? 155 : 160, y, 15);
    l.text->name = name;
    l.text->fill.color = color;
    if (icon) {
        l.icon = eng::newImage(s.Screen.get(), "images/menucoin.png", 160, y, 15, 15);
        l.icon->name = std::string(name) + "Coin";
    }
    return l;
}

void moveDown(ResultsState::TallyLine& l, double dy) {
    l.text->y += dy;
    if (l.icon) l.icon->y += dy;
}

// Tick k of n, counted from 1. The total line runs down while the coin counter runs up: for an
// award of 3 it shows 2, 1 and then the full 3 again on the last tick, while the counter gains one
// each time.
void countUpTick(ResultsState& s, int k) {
    const int n = s.CoinAward;
    if (k < n) {
        SetLineText(s.TotalLine, Tr(s, "TotalWon") + " " + std::to_string(n - k));
    } else {
        // The last tick ends the sound that StartCountUp began on channel 10, and only then looks
        // for an offer.
        s.engine.audio->stop(10);
        SetLineText(s.TotalLine, Tr(s, "TotalWon") + " " + std::to_string(n));
        CheckOffer(s);
    }
    // Once a video has paid, CountUpLive is off and the counter already shows the stored balance,
    // so the remaining ticks change the total line but must not add to the counter.
    if (s.CountUpLive) ShowCounter(s, s.counterShows + 1);
}

}  // namespace

void BuildBackdrop(ResultsState& s) {
    const court::CourtStyle& st = court::CourtStyleFor(s.Court);
    court::NewBackdrop(*s.Screen, st);
    rect(s, "Band", 160, 220, 800, 50, rgb(st.r3, st.g3, st.b3));
    rect(s, "LowerBlock", 160, 540, 800, 600, rgb(st.r2, st.g2, st.b2));
    // Made after both blocks so that it covers their join: the band ends at y 245, the lower block
    // begins at 240, and this line spans 235 to 245.
    rect(s, "Line", 160, 240, 800, 10, {1, 1, 1, 1});

    s.CoinIcon = eng::newImage(s.Screen.get(), "images/menucoin.png", 45, 65, 20, 20);
    s.CoinIcon->name = "CoinIcon";
    s.CoinCounter = game::NewEmbossedText(s.Screen.get(), "", 120, 65, 17, 120, eng::Align::Left);
    s.CoinCounter->name = "CoinCounter";
    ShowCounter(s, s.storedCoins());
}

void BuildBoard(ResultsState& s) {
    eng::newImage(s.Screen.get(), "images/scoreboard2.png", 160, 150, 400, 90)->name = "Board";
    digit(s, "LabelP", 130, 152, "P");
    digit(s, "Label1", 146, 152, "1");
    digit(s, "LabelA", 174, 152, "A");
    digit(s, "LabelI", 190, 152, "I");
    eng::newImage(s.Screen.get(), "images/scorebg.png", 160, 355, 400, 200)->name = "ScorePanel";

    // Each pair gets its own animation speed, so the two never move in step.
    const double playerSpeed = 1 + s.engine.random.between(-20, 20) / 100.0;
    // The shadow is made first so it lies under the character, 5 units right and down. Both use
    // the same speed, or the shadow would drift out of step.
    s.PlayerSprites[0] = character(s, s.CharacterPlay, "PlayerShadow", 40, 245, playerSpeed, true);
    s.PlayerSprites[1] = character(s, s.CharacterPlay, "Player", 35, 240, playerSpeed, false);
    const double oppSpeed = 1 + s.engine.random.between(-20, 20) / 100.0;
    s.OppSprites[0] = character(s, s.opCharacter, "OpponentShadow", 265, 245, oppSpeed, true);
    s.OppSprites[1] = character(s, s.opCharacter, "Opponent", 260, 240, oppSpeed, false);
}

void BuildTallyLines(ResultsState& s) {
    const eng::Color yellow{1, 1, 102 / 255.0, 1}, white{1, 1, 1, 1};
    s.MatchLine = line(s, "MatchLine", 295, yellow, true);
    // The match line is built hidden with its place at y 295 reserved; ShowMatchLine reveals it.
    s.MatchLine.text->isVisible = s.MatchLine.icon->isVisible = false;
    s.GameLine = line(s, "GameLine", 310, white, true);
    s.PointsLine = line(s, "PointsLine", 340, white, true);
    s.MultiplierLine = line(s, "MultiplierLine", 370, eng::Color{155 / 255.0, 1, 1, 1}, false);
    s.TotalLine = line(s, "TotalLine", 400, yellow, true);

    SetLineText(s.GameLine, s.game.Won ? Tr(s, "GameWon") + " 10 x" : Tr(s, "GameLost") + " 0 x");
    SetLineText(s.PointsLine, Tr(s, "PointsScored") + " " + std::to_string(s.GameScore) + " x");
    SetLineText(s.MultiplierLine, Tr(s, "DM") + " x " + std::to_string(DifficultyMultiplier(s.Difficulty)));
    SetLineText(s.TotalLine, Tr(s, "TotalWon") + " " + std::to_string(s.Tally));
}

// Places the coin just after the text, so it has to run again whenever the text changes. A
// measured width of 60 puts the coin at 160 + 30 + 5 = 195. A line without a coin keeps its x.
void SetLineText(ResultsState::TallyLine& l, const std::string& text) {
    l.text->setText(text);
    if (l.icon) {
        l.text->x = 155;
        l.icon->x = 160 + l.text->measuredWidth() / 2 + 5;
    }
}

// Moves the other four lines down by 15 to make room, so the game line goes from 310 to 325. The
// shift adds up, so a second call would move them again.
void ShowMatchLine(ResultsState& s, const std::string& text) {
    SetLineText(s.MatchLine, text);
    s.MatchLine.text->isVisible = s.MatchLine.icon->isVisible = true;
    for (auto* l : {&s.GameLine, &s.PointsLine, &s.MultiplierLine, &s.TotalLine}) moveDown(*l, 15);
}

// counterShows holds the number on screen, which can differ from the stored balance during the
// count-up; nothing is stored here.
void ShowCounter(ResultsState& s, int coins) {
    s.counterShows = coins;
    s.CoinCounter->setText(std::to_string(coins));
}

void StartCountUp(ResultsState& s) {
    const int n = s.CoinAward;
    // With no award no tick will ever run, so the closing text and the offer check happen here,
    // and the sound is never started.
    if (n <= 0) {
        SetLineText(s.TotalLine, Tr(s, "TotalWon") + " 0");
        CheckOffer(s);
        return;
    }
    const double d = CountUpDelayMs(n);
    s.playEffect(s.game.sounds.coinSound, 10, -1);
    s.countUpTimers.reserve(n);
    // One timer per coin, all scheduled at once at d, 2d, up to n times d. The state is captured
    // by reference and must outlive the timers, while k is copied so each tick knows its place.
    for (int k = 1; k <= n; ++k) s.countUpTimers.push_back(s.after(k * d, [&s, k] { countUpTick(s, k); }));
}

void BuildGamesDigits(ResultsState& s) {
    auto games = [](double g) {
        // The board has room for one digit: 2.7 shows 2, 12 shows 9, and a negative, infinite or
        // NaN count shows 0. The finite test comes first because converting NaN to int is
        // undefined.
        return std::to_string(static_cast<int>(std::isfinite(g) ? std::clamp(std::floor(g), 0.0, 9.0) : 0.0));
    };
    for (const auto& d : {digit(s, "GamesPlayerOne", 96, 152, games(s.game.PlayerOne)),
                          digit(s, "GamesPlayerTwo", 224, 152, games(s.game.PlayerTwo))})
        d->effect.hue = 20;
}

}  // namespace frontend
