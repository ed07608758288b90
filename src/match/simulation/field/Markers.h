#pragma once

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Math.h"

/// Every fixed place on the ground, in world metres. The pitch lies along z with its middle at the origin and the
/// ball is bowled toward +z; a right-hander's off side is -x. Places given for a right-hander are mirrored in x for
/// a left-hander.
namespace cricket::markers {

// The ground.
constexpr Vec3 groundCenterPoint{0, 0, 0};
constexpr float groundRadius = 88;        ///< The rope.
constexpr float groundBannerRadius = 89;  ///< The boards.
constexpr float boundaryFenceHeight = 1.5F;
constexpr float kOutfieldFrom = 45;  ///< From the centre. Anyone nearer is in the ring.
constexpr Vec3 kCeremonyCentre{-65, 0, -6};

// The pitch. "1" is the striker's end and "2" the bowler's.
constexpr float ballRadius = 0.05F;
constexpr float kCreaseZ = 8.8F;
constexpr float creaseEdge = 8.73F;  ///< Anything nearer to the middle than this is out of its ground.
constexpr float kStumpsZ = 10;
constexpr float outOfPitchZPos = 10.5F;  ///< Here the ball has beaten the batsman.
constexpr Vec3 stump1Spot{0, 0, kStumpsZ};
constexpr Vec3 stump2Spot{0, 0, -kStumpsZ};
constexpr Vec3 stump1Crease{0, 0, kCreaseZ};
constexpr Vec3 stump2Crease{0, 0, -kCreaseZ};

// The release. Its x goes with the bowler's arm and side.
constexpr float kReleaseZ = -kCreaseZ;
constexpr float kReleaseArcHeight = 2.15F;
constexpr float hideBowlingInterfaceZ = -4;

/// A rectangle in which a ball may be pitched. A larger z is fuller.
struct PitchingLimits {
    float minX, maxX, shortZ, fullZ;
};
constexpr PitchingLimits kUserBowlingLimits{-0.85F, 0.85F, 2, 11.5F};
/// To a right-hander. The computer's stock ball is up to 6 m shorter than `shortZ`.
constexpr PitchingLimits kComputerBowlingLimits{-0.95F, 0.4F, 9, 11};
constexpr float kFullTossTriggerZ = kCreaseZ;
constexpr float kFullTossFromZ = kFullTossTriggerZ + 1;

// The striker, right-handed.
constexpr Vec3 RHBatsmanInitPos{0.35F, 0, kCreaseZ};
constexpr float RHBatsmanForwardLimit = -0.25F;  ///< The x to which he may shuffle across his stumps.
constexpr float RHBatsmanBackwardLimit = 0.75F;  ///< The x to which he may back away.
constexpr float RHBMinWideLimit = -0.89F;        ///< The off side's wide line.
constexpr float kLegSideWideMargin = 0.18F;      ///< Counts once he has left his leg stump bare.
constexpr float shotActivationMinLimit = -8;     ///< The z between which a shot can be chosen...
constexpr float shotActivationMaxLimit = 4.5F;   ///< ...and after which the ball is left alone.
constexpr float kLatestBatContactZ = 9.4F;       ///< Any later and the bat would be among the stumps.

// Running. The non-striker's x is for a bowler on the left, and changes sign with the bowler's side.
constexpr Vec3 runnerInitPosition{1.9F, 0, -8.9F};
constexpr float kBatsmanLaneX = 1;
constexpr float kRunningSpotZ = 12;   ///< What a batsman aims for, beyond either end.
constexpr float kNearCreaseZ = 5.6F;  ///< He starts to stretch his bat out...
constexpr float kReachZ = 7.4F;       ///< ...and from here it is over the line.
constexpr float kStrikersReachZ = 7.28F;

// The keeper, to a right-hander, and where he waits for a throw from each quarter.
constexpr Vec3 WicketKeeperInitPos4RHBFast{-0.2F, 0, 17};
constexpr Vec3 WicketKeeperInitPos4RHBSpin{-0.3F, 0, 11.2F};
constexpr Vec3 WicketKeeperStraightBallStumpingPos{-0.2F, 0, 10.7F};
constexpr Vec3 WicketKeeperOffSideBallStumpingPos{0.55F, 0, 10.45F};
constexpr Vec3 WicketKeeperLegSideBallStumpingPos{-0.55F, 0, 10.45F};

// Where the bowler waits for a throw.
constexpr Vec3 fielderStraightBallStumping{-0.2F, 0, -10.7F};
constexpr Vec3 fielderStraightDownStumping{0, 0, -9};
constexpr Vec3 fielderOffSideBallStumping{0.55F, 0, -10.45F};
constexpr Vec3 fielderLegSideBallStumping{-0.55F, 0, -10.45F};

// The umpires.
constexpr Vec3 mainUmpireInitPosition{0, 0, -14};
constexpr Vec3 kUmpireStandingBack{0.037F, 0, -19.5F};  ///< Out of the way of a spinner who runs in across him.
constexpr Vec3 umpireLeftSideSpot{-7, 0, -kCreaseZ};
constexpr Vec3 umpireRightSideSpot{7, 0, -kCreaseZ};
constexpr Vec3 kSquareLegUmpire{26, 0, 9};
constexpr Vec3 sideUmpireCameraSpot{19, 1.5F, 9};

// The cameras.
constexpr Vec3 mainCameraZoomOutPosition{0, 5.6F, -44};
constexpr Vec3 fastBowlerZoomOutPosition{0, 5.6F, -46};
/// Far enough back that the non-striker stands clear of the bowling panel on a 4:3 screen, and high enough that the
/// umpire stands whole between the bowler and the score strip.
constexpr Vec3 mainCameraZoomInPosition{0, 6.2F, -38};
constexpr Vec3 mainCameraInitRotation{8.8F, 0, 0};
constexpr Vec3 kLeftSideCamera{28, 7.5F, 0};
constexpr Vec3 kRightSideCamera{-28, 7.5F, 0};
constexpr Vec3 kPreviewCamera{-22, 8, 0};
constexpr Vec3 kUmpireCloseUp = mainUmpireInitPosition + Vec3{0, 2, 3};  ///< Facing him, for his signals.
constexpr float kBesideTheStumpsCamera = 3;  ///< How far across from the bowler's stumps a run out is filmed.
constexpr Vec3 kStumpingReplayCamera{-7, 1.2F, kCreaseZ};  ///< Square of the striker's stumps, at his crease.
/// The third umpire's verdict is read off the big screens, one behind each end, from high in the stands at the
/// other; pitch, yaw and roll, and a vertical field of view in degrees.
constexpr Vec3 kVerdictCameraForAStumping{-25, 25, 100};
constexpr Vec3 kVerdictCameraForARunOut{-25, 25, -100};
constexpr Vec3 kVerdictCameraAngles{0, 192, 0};
constexpr float kVerdictLensForAStumping = 4.2F;  ///< Under one screen, it looks the whole ground away at the other.
constexpr float kVerdictLensForARunOut = 34;
/// The verdict lenses are set for a 16:9 screen; a narrower screen opens the vertical lens until it sees the same
/// width, so that the big screen keeps both its sides. A wider screen keeps the lens as it is.
inline float verdictLensFor(float lens, float aspect) {
    constexpr float kBroadcastAspect = 16.F / 9;
    if (aspect >= kBroadcastAspect) return lens;
    const float halfWidth = std::tan(glm::radians(lens) / 2) * kBroadcastAspect;
    return glm::degrees(2 * std::atan(halfWidth / aspect));
}

}  // namespace cricket::markers
