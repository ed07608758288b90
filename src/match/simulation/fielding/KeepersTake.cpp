/*
 * Chooses the keeper's clip by how far to his side the ball will pass. The ball's line is carried
 * on to his z, the sideways gap picks a band from the table for that side, and the edge picks
 * between its plain and appealing clips. The result also says when the clip must meet the ball and
 * whether he can reach it at all.
 */
#include "match/simulation/fielding/KeepersTake.h"

#include <array>

#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr float kAtHisBody = 0.3F;
constexpr float kAtFullStretch = 1.2F;
constexpr float wicketKeeprMaxCatchingDistance = 1.75F;
constexpr float kHopelessDiveFrame = 18;

struct Move {
    std::string_view clip;
    float frame;
};

/// The take for a ball up to some distance from him, and the one that goes on into an appeal.
struct Band {
    float upTo;
    Move plain;
    Move appealing;
};

constexpr Band kToTheChest{kAtHisBody, {"chestCatch", 4}, {"chestCatchAppeal", 7}};
constexpr Band kToTheHip{kAtHisBody, {"spinHipCatch", 4}, {"spinHipCatchAppeal", 6}};
// Bands must stay in rising order of upTo, because the search takes the first one that is wide
// enough.
constexpr std::array<Band, 3> kToHisRight{{
    {0.8F, {"rightShortCatch", 6}, {"rightCatchAppeal", 11}},
    {kAtFullStretch, {"rightSideCatch", 10}, {"rightCatchAppeal", 11}},
    {wicketKeeprMaxCatchingDistance, {"extremeRightJump2", 8}, {"diveRightAppeal", 14}},
}};
constexpr std::array<Band, 3> kToHisLeft{{
    {0.8F, {"leftShortCatch", 6}, {"spinLeftShortAppeal", 8}},
    {kAtFullStretch, {"leftSideCatch", 10}, {"spinLeftAppeal", 12}},
    {wicketKeeprMaxCatchingDistance, {"extremeLeftJump", 8}, {"diveCatchLeftAppeal", 16}},
}};

}  // namespace

KeepersTake chooseKeepersTake(const Flight& ball, Vec3 keeper, bool edged, bool lowFromASpinner) {
    const float drift = xPerMetreAlongZ(ball.ballAngle);
    // With the ball at x 0.2, 10 m short of a keeper at x 0 and drifting 0.03 a metre, the gap is
    // 0.2 + 0.3 = 0.5: a short catch to his left.
    const float offsetX = ball.position.x + (keeper.z - ball.position.z) * drift - keeper.x;
    const float distance = std::abs(offsetX);

    // He faces -z, so his right is -x.
    const auto& side = offsetX < 0 ? kToHisRight : kToHisLeft;
    const Band* band = std::find_if(side.begin(), side.end(), [&](const Band& each) { return distance < each.upTo; });
    // From 1.75 m outward he still dives, but withinReach is false and the ball will beat him.
    if (band == side.end()) return {side.back().plain.clip, kHopelessDiveFrame, offsetX, false};
    if (distance < kAtHisBody) band = lowFromASpinner ? &kToTheHip : &kToTheChest;

    const Move& move = edged ? band->appealing : band->plain;
    return {.clip = move.clip,
            .catchingFrame = move.frame,
            .offsetX = offsetX,
            .stepsAcross = distance < kAtHisBody && !edged,
            .fullStretch = distance >= kAtFullStretch};
}

}  // namespace cricket::sim
