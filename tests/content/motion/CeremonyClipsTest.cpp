#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "Sampled.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using namespace human;

// The winners dance on a ring 2 m across the middle with ten places, all facing the same way, so that each pair of
// neighbours stands 1.24 m apart along one of five lines through the ring.
constexpr float kRingRadius = 2;
constexpr int kPlacesOnTheRing = 10;
constexpr int kLinesBetweenNeighbours = kPlacesOnTheRing / 2;
/// Room for the thickness of two forearms and a hand, so that reaching limbs don't even brush.
constexpr float kClearance = 0.15F;

/// How far a figure's hands, elbows, feet and head get from his own place toward each way along each line.
using Reach = std::array<float, 2 * kLinesBetweenNeighbours>;

Vec2 wayAlong(int way) {
    const float degrees = 18 + 180.F * static_cast<float>(way) / kLinesBetweenNeighbours;
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Reach reachOf(const Clip& clip) {
    Reach reach{};
    for (float frame = 0; frame <= lastFrameOf(clip); frame += 0.5F) {
        const Sampled figure(clip, frame);
        for (const Vec3 limb : {figure.palm(LeftHand), figure.palm(RightHand), figure.joint(LeftForearm),
                                figure.joint(RightForearm), figure.toe(LeftFoot), figure.toe(RightFoot),
                                figure.heel(LeftFoot), figure.heel(RightFoot), figure.joint(Head)}) {
            for (int way = 0; way < static_cast<int>(reach.size()); ++way) {
                reach[way] = std::max(reach[way], glm::dot(Vec2{limb.x, limb.z}, wayAlong(way)));
            }
        }
    }
    return reach;
}

// Each fielder draws a clip of his own every few seconds, so any two of them may meet side by side.
TEST(CeremonyClips, NeighboursOnTheTrophyRingNeverReachIntoEachOther) {
    const float neighboursApart = 2 * kRingRadius * std::sin(glm::radians(180.F / kPlacesOnTheRing));
    TestEngine engine;
    const std::shared_ptr<const ClipLibrary> library = humanClips("fielder");
    const std::array<std::string_view, 6> kCeremonyClips{"celebration2", "warmUp1", "warmUp2",
                                                         "warmUp3",      "warmUp4", "warmUp5"};
    for (const std::string_view one : kCeremonyClips) {
        const Reach ours = reachOf(clipNamed(*library, one));
        for (const std::string_view other : kCeremonyClips) {
            const Reach theirs = reachOf(clipNamed(*library, other));
            for (int way = 0; way < kLinesBetweenNeighbours; ++way) {
                const float meeting = ours[way] + theirs[way + kLinesBetweenNeighbours];
                EXPECT_LT(meeting + kClearance, neighboursApart)
                    << one << " beside " << other << " along line " << way << ": " << meeting << " m";
            }
        }
    }
}

}  // namespace
}  // namespace cricket
