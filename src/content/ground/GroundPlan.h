#pragma once

#include "engine/core/Math.h"

/// The measurements that the parts of the stadium share, in metres. A bearing is a yaw seen from the middle of the
/// pitch: 0 is behind the striker and 180 the pavilion.
namespace cricket::ground {

inline constexpr float kRopeRadius = 88;
inline constexpr float kBoardRadius = 89;
inline constexpr float kStandRadius = 95;
/// Where the lower tier ends, and how high it is there.
inline constexpr float kConcourseRadius = 111;
inline constexpr float kConcourseHeight = 11;

/// The bowl is made of equal bays, in sections that are drawn or culled together.
inline constexpr int kBays = 48;
inline constexpr int kBaysPerSection = 4;
inline constexpr float kBayDegrees = 360.F / kBays;

/// The bays within this many degrees of bearing 180 give way to the pavilion.
inline constexpr float kPavilionHalfDegrees = kBayDegrees;
/// And those within this many have no upper tier, which would hide the big screens.
inline constexpr float kOpenEndHalfDegrees = 6 * kBayDegrees;

inline Vec3 onBearing(float degrees, float radius, float height = 0) {
    return {radius * sinDeg(degrees), height, radius * cosDeg(degrees)};
}

inline float degreesFromPavilion(float bearing) {
    return std::abs(turnBetween(180, bearing));
}

}  // namespace cricket::ground
