/*
 * Describes the strokes as constants: a table row says how far from the release the bat meets the
 * ball, which frame of the clip that is and which way the ball tends to go. A `Shot` is an index
 * into the table, so the enum and the rows have to change together. The Striker works out from a
 * row when to start a clip and how fast to play it, and takes the clip's name from `clipOf`. The
 * leave has no row, so code that may hold one has to test for it before a lookup.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cricket {

/// The strokes, in the order of `ShotVariables::optimalShotTable`. Each is spelt as its clip is.
enum class Shot {
    // The values are implicit and count up from 0 as row numbers. A stroke inserted without its
    // row in the same place would shift the later ones onto a neighbour's data, and it would still
    // compile.
    squareDrive,
    bt6PullShot,
    bt6LateCut,
    bt6SquareCut,
    bt6StraightDrive,
    bt6ReverseSweep,
    bt6CoverDrive,
    bt6Defense,
    bt6HookShot,
    bt6LegGlance,
    bt6OffDrive,
    bt6OnDrive,
    loftOffSide,
    loftLegSide,
    loftStraight,
    insideOutCoverDrive,
    lateSquareDrive,
    legGlanceYorkerLength,
    backFootStraightDrive,
    backFootDefenseHighBall,
    frontFootOffSideDefense,
    extraCoverDrive,
    lateCutLowHeight,
    backFootOffDrive,
    backFootOnDrive,
    paddleSweep,
    lowPullShot,
    lowPullShot1,
    straightDrivePowerShot,
    powerfulSweepShot,
    frontFootOffDrive,
    Morvesh_Raskeld_Shot,
    Morvesh_BackFootPunch,
    Morvesh_QuennorShot,
    Morvesh_HelicopterShot,
    Morvesh_LegGlanceNew,
    Morvesh_LoftedSquareDrive,
    Morvesh_YorkerLegGlanceNew,
    Morvesh_Skyhoist,
    Morvesh_LoftedReverseSweep,
    runDownOnDrive,
    lowHookShot,
    loftStraightShortBall,
    reverseSweepSlowBall,
    bt6Sweep,
    // Has to stay last: its value, 45, is also the table's size, which puts it one past the end
    // and makes `of` throw for it.
    bt6Leave,
};

// Length and frame work as a pair: the clip should show that frame when the ball has covered that
// length. Heading and spread together may run past a full turn: `lowPullShot1`, at 355 with a
// spread of 19, covers 336 to 374.
struct ShotEntry {
    std::string_view name;
    float optimalShotLength;  ///< Ground metres from the release point to where the bat meets the ball.
    float optimalShotFrame;   ///< The clip's frame at that moment.
    float heading;            ///< Where a right-hander hits it when he isn't aiming...
    float spread;             ///< ...give or take this many degrees.
    bool edgeProne = false;   ///< It can fly to the slips.
};

struct ShotVariables {
    ShotVariables() = delete;

    /// Every shot but the leave, which meets nothing.
    static constexpr std::array<ShotEntry, static_cast<std::size_t>(Shot::bt6Leave)> optimalShotTable{{
        {"squareDrive", 17.5F, 6, 180, 15},
        {"bt6PullShot", 18.4F, 7, 335, 15},
        {"bt6LateCut", 17.5F, 19, 120, 15},
        {"bt6SquareCut", 17.4F, 10, 160, 15},
        {"bt6StraightDrive", 15.7F, 10, 270, 15, true},
        {"bt6ReverseSweep", 15.5F, 14, 120, 15},
        {"bt6CoverDrive", 17, 15, 210, 15, true},
        {"bt6Defense", 15.8F, 12, 270, 15},
        {"bt6HookShot", 16.4F, 10, 330, 20},
        {"bt6LegGlance", 15.8F, 14, 30, 15},
        {"bt6OffDrive", 17.4F, 16, 240, 15, true},
        {"bt6OnDrive", 15.5F, 16, 303, 19},
        {"loftOffSide", 16.2F, 15, 240, 15, true},
        {"loftLegSide", 16.2F, 16, 303, 19},
        {"loftStraight", 16, 16, 270, 15, true},
        {"insideOutCoverDrive", 16.7F, 11, 210, 30},
        {"lateSquareDrive", 17.3F, 8, 180, 15},
        {"legGlanceYorkerLength", 17.5F, 10, 55, 15},
        {"backFootStraightDrive", 17.6F, 17, 270, 15, true},
        {"backFootDefenseHighBall", 17.6F, 17, 270, 15},
        {"frontFootOffSideDefense", 15.8F, 11, 270, 15},
        {"extraCoverDrive", 15.3F, 14, 210, 15, true},
        {"lateCutLowHeight", 17.75F, 16, 120, 15},
        {"backFootOffDrive", 17.5F, 14, 240, 15, true},
        {"backFootOnDrive", 18.5F, 14, 303, 19},
        {"paddleSweep", 15.8F, 12, 55, 15},
        {"lowPullShot", 17.4F, 18, 341, 19},
        {"lowPullShot1", 17.2F, 18, 355, 19},
        {"straightDrivePowerShot", 16.5F, 13, 270, 15},
        {"powerfulSweepShot", 17.5F, 16, 320, 15},
        {"frontFootOffDrive", 15.5F, 15, 180, 15},
        {"Morvesh_Raskeld_Shot", 15.75F, 17, 40, 10},
        {"Morvesh_BackFootPunch", 17.4F, 14, 225, 15},
        {"Morvesh_QuennorShot", 17.2F, 32, 240, 15},
        {"Morvesh_HelicopterShot", 17, 19, 320, 15},
        {"Morvesh_LegGlanceNew", 18.5F, 17.5F, 30, 7.5F},
        {"Morvesh_LoftedSquareDrive", 17.2F, 14, 240, 15},
        {"Morvesh_YorkerLegGlanceNew", 20, 19, 45, 10},
        {"Morvesh_Skyhoist", 16.25F, 21, 67.5F, 10},
        {"Morvesh_LoftedReverseSweep", 16, 34, 120, 15},
        {"runDownOnDrive", 17.5F, 16, 303, 19},
        {"lowHookShot", 16.85F, 19, 20, 20},
        {"loftStraightShortBall", 16.75F, 10, 270, 15},
        {"reverseSweepSlowBall", 16.2F, 14, 120, 15},
        {"bt6Sweep", 16.2F, 13, 34, 7.5F},
    }};

    /// Throws `std::out_of_range` for the leave.
    static constexpr const ShotEntry& of(Shot shot) { return optimalShotTable.at(static_cast<std::size_t>(shot)); }
};

// The leave is answered before the lookup, which would throw for it.
constexpr std::string_view nameOf(Shot shot) {
    return shot == Shot::bt6Leave ? "bt6Leave" : ShotVariables::of(shot).name;
}

/// The clip that plays a shot: four of them have a newer one under another name.
constexpr std::string_view clipOf(Shot shot) {
    // Only the clip's name changes here. The contact frame still comes from the shot's own row, so
    // a newer clip has to meet the ball at the same frame as the table gives. The leave falls to
    // the default and is named by `nameOf`.
    switch (shot) {
        case Shot::legGlanceYorkerLength: return "legGlanceYorkerLength_new";
        case Shot::backFootOnDrive: return "backFootOnDrive_new";
        case Shot::backFootStraightDrive: return "backFootStraightDrive_new";
        case Shot::lateSquareDrive: return "lateSquareDrive_new";
        default: return nameOf(shot);
    }
}

// `Striker::swing` shrinks the bat's colliders for these strokes, so a new defensive stroke has to
// be added here to get the dead bat.
constexpr bool isDefensive(Shot shot) {
    return shot == Shot::bt6Defense || shot == Shot::backFootDefenseHighBall || shot == Shot::frontFootOffSideDefense;
}

}  // namespace cricket
