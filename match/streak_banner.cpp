/*
 * Keeps the two streak counters in the stored box and slides a banner in when one of them
 * completes. BuildBanner parks the pieces off the court with an empty text, UpdateStreaks decides
 * after a deciding point, and ShowBanner fills the text and moves everything to the centre. The
 * text doubles as a signal: finishPoint waits longer once it is no longer empty.
 */
#include "match/streak_banner.h"

#include "court/tennis_count.h"
#include "shell/roster.h"
#include "shell/stored_settings.h"
#include "shell/translations.h"

namespace match {

void BuildBanner(MatchState& s) {
    // Its drop shadow and the gloss on its upper half lift the bar off the court: on the blue
    // courts it is the court's own colour.
    s.BannerShade = eng::newRect(s.CourtGroup.get(), -640, 244, 400, 72);
    s.BannerShade->name = "BannerShade";
    s.BannerShade->fill.color = {0.02, 0.08, 0.25, 0.5};
    // Centred on x 160, the 400 wide bar reaches from -40 to 360, past both edges of the 320-point
    // canvas.
    s.BannerBar = eng::newRect(s.CourtGroup.get(), -640, 240, 400, 60);
    s.BannerBar->name = "BannerBar";
    s.BannerBar->fill.color = {0, 149 / 255.0, 1, 1};
    s.BannerBar->strokeColor = {1, 1, 1, 1};
    s.BannerBar->strokeWidth = 2;
    s.BannerGloss = eng::newRect(s.CourtGroup.get(), -640, 225, 398, 28);
    s.BannerGloss->name = "BannerGloss";
    s.BannerGloss->fill.color = {1, 1, 1, 0.3};
    // 960 lies 800 to the right of 160, as -640 lies 800 to the left, so text and bar cover equal
    // distances and meet.
    s.BannerText = eng::newEmbossedText(s.CourtGroup.get(), "", 960, 240, 12, true, 300, eng::Align::Center);
    s.BannerText->name = "BannerText";
    s.BannerText->fill.color = {1, 1, 1, 1};
    s.BannerText->highlight = {0, 0, 0, 1};
    s.BannerText->highlightAlpha = 0.5;
    s.BannerText->shadow = {1, 1, 1, 1};
    s.BannerText->shadowAlpha = 0;
}


void ShowBanner(MatchState& s, const std::string& text) {
    s.BannerText->setText(text);
    for (const eng::ObjectPtr& o : {eng::ObjectPtr(s.BannerText), eng::ObjectPtr(s.BannerBar),
                                    eng::ObjectPtr(s.BannerShade), eng::ObjectPtr(s.BannerGloss)}) {
        eng::TweenParams p;
        p.x = 160;
        p.time = 1000;
        p.easing = eng::easing::outExpo;
        s.tween(o, p);
    }
}

void UpdateStreaks(MatchState& s) {
    auto& box = s.scores();
    auto stored = [&](const char* key) { return game::StoredInRange(box, key); };
    const std::string code = game::LanguageCode(s.Language);
    if (court::MatchWonBy(s, 1)) {
        // With 2 stored, this win is the third: 0, 1, 2, then back to 0 with the banner. At
        // another difficulty the else branch stores 3 and shows nothing.
        if (stored("MoveUp") == 2 && s.Difficulty == 2) {
            // MoveDown is not touched here, as the wins that raised MoveUp already set it to 0.
            box.store("MoveUp", 0.0);
            ShowBanner(s, game::GetTranslation(code, "Wow"));
        } else {
            box.store("MoveUp", stored("MoveUp") + 1);
            box.store("MoveDown", 0.0);
        }
    } else if (court::MatchWonBy(s, 2)) {
        if (stored("MoveDown") == 2 && s.Difficulty == 3) {
            box.store("MoveDown", 0.0);
            ShowBanner(s, game::GetTranslation(code, "OhNo"));
        } else {
            box.store("MoveDown", stored("MoveDown") + 1);
            box.store("MoveUp", 0.0);
        }
    }
    // Also reached when neither side has won the match yet; both streaks are then unchanged.
    box.save();
}

}  // namespace match
