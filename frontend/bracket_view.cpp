/*
 * Turns bracket geometry into display objects. NewColumnGroups makes the groups in a fixed order,
 * and DrawColumns finds a column's group by its index in that order, so the two must change
 * together. DrawColumns adds children without removing earlier ones and therefore expects groups
 * that are still empty.
 */
#include "frontend/bracket_view.h"

#include <string>

#include "shell/embossed_text.h"
#include "shell/roster.h"

namespace frontend {

std::vector<std::shared_ptr<eng::Group>> NewColumnGroups(eng::Group* bracket) {
    std::vector<std::shared_ptr<eng::Group>> groups;
    for (int s = 1; s <= kFinalStage; ++s)
        for (const char* side : {"right", "left"}) {
            auto g = eng::newGroup(bracket);
            g->name = "stage" + std::to_string(s) + side;
            groups.push_back(g);
        }
    return groups;
}

std::shared_ptr<eng::Image> NewPlate(eng::Group* parent, bool playerPlate, double x, double y) {
    auto plate = eng::newImage(parent, playerPlate ? "images/bracket1.png" : "images/bracket.png", x, y, 100, 25);
    plate->name = playerPlate ? "playerPlate" : "plate";
    return plate;
}

namespace {
constexpr double kNameUnderFace = 30, kNameMargin = 2, kOneLine = 13;
}  // namespace

void DrawColumns(const std::vector<std::shared_ptr<eng::Group>>& groups, const std::vector<BracketColumn>& columns) {
    for (const BracketColumn& c : columns) {
        // A stage owns two neighbouring groups, the right one first: stage 1 right is index 0,
        // stage 3 left is 2 * 2 + 1 = 5. A stage outside 1 to 4 would index past the eight groups.
        eng::Group* g = groups[2 * (c.stage - 1) + (c.right ? 0 : 1)].get();
        g->x = c.shift;
        // The lines go in before the plates, so the plates cover their ends.
        for (const BracketLine& l : c.lines) {
            auto line = eng::newRect(g, l.x, l.y, l.width, l.height);
            line->name = "line";
            line->fill.color = {1, 1, 1, 1};
        }
        // Plates and faces on the right are flipped with a negative x scale. The name is not
        // flipped, or it would read backwards; it swaps its alignment and its two margins instead.
        const double mirror = c.right ? -1 : 1;
        for (const BracketPlate& p : c.plates) {
            NewPlate(g, p.playerPlate, c.plateX, p.y)->xScale = mirror;
            auto name = game::NewEmbossedText(g, game::DisplayName(p.character), c.plateX, p.y, 10, 90,
                                              c.right ? eng::Align::Left : eng::Align::Right);
            name->name = "name";
            // The name keeps to the plate's bare part, clear of the portrait over its inner end and
            // of the arrow at its outer end, on one line.
            (c.right ? name->padRight : name->padLeft) = kNameUnderFace;
            (c.right ? name->padLeft : name->padRight) = kNameMargin;
            name->fitHeight = kOneLine;
            auto face =
                eng::newImage(g, "images/menuplayer" + std::to_string(p.character) + ".png", c.faceX, p.y, 50, 50);
            face->name = "face";
            face->xScale = mirror;
            face->fields["character"] = p.character;
        }
    }
}

}  // namespace frontend
