#pragma once
// The pieces of the results screen, in the order the build calls them; each is defined in the file
// named for its concern.
#include <functional>

#include "frontend/results_state.h"
#include "shell/build_settings.h"
#include "shell/embossed_text.h"

namespace frontend {

// results_scene.cpp
std::string Tr(ResultsState& s, const std::string& tag);  // the tag in the screen's language

// results_tally.cpp
void BuildBackdrop(ResultsState& s);    // court-style backdrop, band, lower block, line, coin counter
void BuildBoard(ResultsState& s);       // board, labels, score panel, the four character sprites
void BuildTallyLines(ResultsState& s);  // the game, points, multiplier and total lines
void SetLineText(ResultsState::TallyLine& line, const std::string& text);  // re-centred, icon placed again
void ShowMatchLine(ResultsState& s, const std::string& text);              // the match line shown, the others down 15
void StartCountUp(ResultsState& s);
void ShowCounter(ResultsState& s, int coins);
void BuildGamesDigits(ResultsState& s);

// results_views.cpp
void ChampionView(ResultsState& s);
void KnockOutView(ResultsState& s);
void PlayOutcomePoses(ResultsState& s);  // win and lose sequences at a match end
void StartResultsFireworks(ResultsState& s);
void UnlockAchievementIfConnected(ResultsState& s, const char* id);

// results_animations.cpp
void Wobble(ResultsState& s, const eng::ObjectPtr& button);
// A button grows in (1000 ms, outBounce) and wobbles every 1500 ms; the wobble timer is returned.
eng::Handle GrowInAndWobble(ResultsState& s, const eng::ObjectPtr& button);
void OpenShake(ResultsState& s, const eng::ObjectPtr& button, std::function<void()> opened);
// onLast runs at the end of the last coin's flight in place of hiding it.
void CoinBurst(
    ResultsState& s, int amount, double x, double y,
    std::function<void(const eng::ObjectPtr& lastCoin, const eng::ObjectPtr& label, const eng::ObjectPtr& icon)>
        onLast = {});
void MoveOpponentAway(ResultsState& s);

// results_gift.cpp
void SetUpGift(ResultsState& s);  // gift state and the (empty) countdown text
void StartGiftCountdown(ResultsState& s);
void ShowReadyGift(ResultsState& s);  // at build, when a gift is pending and rewards are allowed

// results_offer.cpp
void FindOfferCandidate(ResultsState& s);  // from the stored balance
void CheckOffer(ResultsState& s);
void OfferUnlock(ResultsState& s);
void BuildUnlockAndGiftButtons(ResultsState& s);
void BuildRevealPanel(ResultsState& s);
bool FinishOpeningUnlock(ResultsState& s);  // pays for an unlock whose opening has begun; false: nothing paid

// results_video.cpp
void BuildReplayButton(ResultsState& s);
void BuildShareEarnButton(ResultsState& s);
void OnResultsFrame(ResultsState& s);
void OnReplayTap(ResultsState& s);
void GoAgain(ResultsState& s);

// results_leave.cpp
void BuildContinueButton(ResultsState& s);
void LeaveResults(ResultsState& s);
std::string NextSceneAfterResults(ResultsState& s);

}  // namespace frontend
