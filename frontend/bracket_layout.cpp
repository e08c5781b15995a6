/*
 * Works out where the tournament bracket's plates and joining lines stand, as plain numbers with
 * nothing drawn. `BracketColumns` asks `column` for a right and a left side of each stage shown;
 * the first half of a stage's entrants stands on the left, the second on the right.
 */
#include "frontend/bracket_layout.h"

#include <algorithm>

namespace frontend {

namespace {

constexpr double kColumnStep = 120;  // how far each earlier stage stands further out
constexpr double kOverSpread = 10;   // extra spread once the tournament is over

// Rows of stage s are 50 × 2^(s-1) apart, the first at 80 on stage 1 and centred between its
// two feeders after that: 80, 105, 155, 255.
double rowSpacing(int stage) { return 50.0 * (1 << (stage - 1)); }
double firstRowY(int stage) { return 80 + 25.0 * ((1 << (stage - 1)) - 1); }

BracketColumn column(int stage, bool right, int shownStages, bool over, const std::vector<int>& entries, int player) {
    BracketColumn c;
    c.stage = stage;
    c.right = right;
    // With three stages shown, stage 1 stands 120 × 2 = 240 out and stage 3 at 0.
    const double out = kColumnStep * (shownStages - stage) + (over ? kOverSpread : 0);
    c.shift = right ? out : -out;
    c.plateX = right ? 275 : 45;
    c.faceX = right ? 315 : 5;

    const size_t half = entries.size() / 2;
    const double spacing = rowSpacing(stage);
    for (size_t i = 0; i < half; ++i) {
        BracketPlate p;
        p.character = entries[right ? half + i : i];
        p.y = firstRowY(stage) + spacing * static_cast<double>(i);
        // On stage 1 the top left plate is the player's by position; later it must still hold the
        // player.
        p.playerPlate = !right && i == 0 && (stage == 1 || p.character == player);
        c.plates.push_back(p);
    }
    // Plates at 80 and 130 get a line centred on 105, the next stage's first row. A lone plate
    // gets none.
    for (size_t i = 0; i + 1 < c.plates.size(); i += 2)
        c.lines.push_back({c.plateX, (c.plates[i].y + c.plates[i + 1].y) / 2, 2, spacing});
    if (stage > 1)
        for (const auto& p : c.plates) c.lines.push_back({right ? 335.0 : -15.0, p.y, 120, 2});
    return c;
}

}  // namespace

std::vector<BracketColumn> BracketColumns(int stage, const std::vector<std::vector<int>>& stages) {
    // A finished tournament, stage 5, still shows four stages, only spread 10 wider.
    const int shown = std::clamp(stage, 1, kFinalStage);
    const bool over = stage == kTournamentOver;
    const int player = stages.empty() || stages[0].empty() ? 0 : stages[0].front();
    std::vector<BracketColumn> columns;
    for (int s = 1; s <= shown; ++s) {
        columns.push_back(column(s, true, shown, over, stages[s - 1], player));
        columns.push_back(column(s, false, shown, over, stages[s - 1], player));
    }
    return columns;
}

std::string StageLabelTag(int stage) {
    switch (stage) {
        case 2: return "QF";
        case 3: return "SF";
        case 4: return "Finals";
        case 5: return "Champ";
        default: return "RO16";
    }
}

}  // namespace frontend
