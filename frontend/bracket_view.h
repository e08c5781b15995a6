#pragma once
// Draws the bracket's columns: the plates, names and faces of each stage shown, with the white lines
// that join each pair and feed the winners in.
#include <memory>
#include <vector>

#include "engine/display.h"
#include "frontend/bracket_layout.h"

namespace frontend {

// The eight column groups in drawing order (stage 1 right, stage 1 left, stage 2 right, …), each
// named "stage<s>right" / "stage<s>left", inserted into bracket.
std::vector<std::shared_ptr<eng::Group>> NewColumnGroups(eng::Group* bracket);

// Fills the groups with the columns (as BracketColumns gives them) and places each group.
void DrawColumns(const std::vector<std::shared_ptr<eng::Group>>& groups, const std::vector<BracketColumn>& columns);

// A plate for character: "images/bracket.png", or "images/bracket1.png" for the player's.
std::shared_ptr<eng::Image> NewPlate(eng::Group* parent, bool playerPlate, double x, double y);

}  // namespace frontend
