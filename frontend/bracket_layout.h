#pragma once
// The bracket's geometry: for each stage shown, a left and a right column of plates with the lines
// that join the pairs and feed the winners in. Coordinates are inside the column's group, which is
// shifted outward by `shift` (negative on the left) so that the current stage stands at the base
// places and the earlier ones spread out beside it.
#include <string>
#include <vector>

namespace frontend {

inline constexpr int kFinalStage = 4;
inline constexpr int kTournamentOver = 5;

struct BracketPlate {
    int character = 0;
    double y = 0;
    bool playerPlate = false;  // "images/bracket1.png"
};

struct BracketLine {
    double x = 0, y = 0, width = 0, height = 0;  // a centred rectangle
};

struct BracketColumn {
    int stage = 1;
    bool right = false;
    double shift = 0;
    double plateX = 45, faceX = 5;
    std::vector<BracketLine> lines;  // drawn under the plates
    std::vector<BracketPlate> plates;
};

// stages[s - 1] is the entrant list of stage s, present up to min(stage, 4) at least.
// Columns come in drawing order: stage 1 right, stage 1 left, stage 2 right, …
std::vector<BracketColumn> BracketColumns(int stage, const std::vector<std::vector<int>>& stages);

// The translation tag of the stage label: "RO16", "QF", "SF", "Finals", "Champ".
std::string StageLabelTag(int stage);

}  // namespace frontend
