/*
 * Checks the figures drawn for people in the match: triangle counts, skinning and normals, shared
 * kit, and what disappears when a figure is hidden. The first two tests build meshes directly with
 * figureMesh. The others add figures to a TestEngine scene and then read their MeshRenderer or
 * count components through scenes().
 */
#include "content/players/Figure.h"

#include <gtest/gtest.h>

#include "content/players/mesh/FigureMesh.h"
#include "data/teams/TeamInfo.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldLabel.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using namespace content;

// A role missing from this list escapes the triangle budget, so a new one has to be added here.
constexpr Role kRoles[] = {Role::Batsman, Role::Bowler, Role::BowlersDouble, Role::Fielder,
                           Role::Keeper,  Role::Umpire, Role::Captain};

const MeshRenderer& skinOf(const Person& person) {
    return *person.object.get<MeshRenderer>();
}

TEST(Figure, EveryOutfitKeepsToTheTriangleBudget) {
    constexpr std::pair<Detail, std::size_t> kBudgets[] = {
        {Detail::Near, 3300}, {Detail::Middle, 1100}, {Detail::Far, 300}};
    for (const Role role : kRoles) {
        for (const auto& [detail, budget] : kBudgets) {
            // Three indices make one triangle, so the near budget of 3300 allows 9900 indices.
            const Mesh mesh = figureMesh(outfitOf(role, {.fieldsInCap = true}), detail);
            EXPECT_LE(mesh.indices.size() / 3, budget) << "role " << static_cast<int>(role);
        }
    }
}

TEST(Figure, EachSideMovesWithItsOwnBonesAndFacesOutward) {
    const Mesh mesh = figureMesh({}, Detail::Near);
    // The outermost vertices in x are expected to belong to the upper arms. A mirroring mistake
    // would show as a swapped bone or as a normal pointing inward.
    const auto [leftmost, rightmost] =
        std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                            [](const Vertex& a, const Vertex& b) { return a.position.x < b.position.x; });

    EXPECT_EQ(leftmost->skin.bones[0], human::LeftUpperArm);
    EXPECT_EQ(rightmost->skin.bones[0], human::RightUpperArm);
    EXPECT_LT(leftmost->normal.x, -0.9F);
    EXPECT_GT(rightmost->normal.x, 0.9F);
}

TEST(Figure, TheBowlerAndHisDoubleAreTheSameMan) {
    TestEngine game;
    TeamInfo team;
    team.abbrevation = "KES";
    PlayerInfo player;
    player.PlayerName = "Arlo Venn";
    const auto bowler = addFigure(game.scene(), "Bowler", Role::Bowler);
    const auto hisDouble = addFigure(game.scene(), "Fielder10", Role::BowlersDouble);

    for (Person* person : {bowler.get(), hisDouble.get()}) {
        person->wearKitOf(team);
        person->wearShirtOf(player);
    }
    EXPECT_EQ(skinOf(*bowler).material.texture, skinOf(*hisDouble).material.texture);
    EXPECT_EQ(skinOf(*bowler).levels.front().mesh, skinOf(*hisDouble).levels.front().mesh);

    team.abbrevation = "SOL";
    // Only the bowler changes kit. If the shared texture were repainted in place, the double would
    // change with him and the two would still compare equal.
    bowler->wearKitOf(team);
    EXPECT_NE(skinOf(*bowler).material.texture, skinOf(*hisDouble).material.texture);
}

TEST(Figure, AHiddenPlayerLeavesNoPrintHangingInTheAir) {
    TestEngine game;
    const auto fielder = addFigure(game.scene(), "Fielder1", Role::Fielder);
    // Counting the labels first proves there is something to hide, so the empty result below means
    // something.
    EXPECT_EQ(scenes().findAll<WorldLabel>().size(), 2U);

    fielder->show(false);
    EXPECT_TRUE(scenes().findAll<WorldLabel>().empty());
    EXPECT_TRUE(scenes().findAll<MeshRenderer>().empty());
}

}  // namespace
}  // namespace cricket
