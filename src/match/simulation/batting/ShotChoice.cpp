/*
 * Turns a batsman's intent and his reading of the ball into one named stroke, without chance or
 * stored state, so equal input gives an equal stroke. chooseStroke reduces the intent to one
 * direction and hands the ball to the chooser for it. Inside each chooser the tests run from top
 * to bottom and the first match wins, so a later test may rely on what the earlier ones have ruled
 * out, and moving one changes the strokes below it.
 */
#include "match/simulation/batting/ShotChoice.h"

namespace cricket::sim {

namespace {

using enum Shot;

// The bounds below are a batsman's judgement of line and length, in metres: under 13 is short, over 15 is full.

Shot behindPoint(const BallReading& ball) {
    if (ball.length < 13.5F) return bt6LateCut;
    if (ball.line >= 0.5F) return lateCutLowHeight;
    // What is left is pitched up and less than half a metre wide. Only a fast ball close to the
    // body gets the first stroke.
    return ball.bowler == BowlerKind::Fast && ball.line <= 0.05F ? bt6ReverseSweep : reverseSweepSlowBall;
}

Shot throughTheCovers(const BallReading& ball, bool lofted) {
    if (lofted) {
        if (ball.line >= 0.65F) return Morvesh_LoftedSquareDrive;
        // The lofted strokes part at 0.4 and 0.65: a ball at 0.5 gets the middle one.
        return ball.line < 0.4F ? loftOffSide : Morvesh_QuennorShot;
    }
    if (ball.line >= 0.5F && ball.length < 13) return Morvesh_BackFootPunch;
    return ball.line <= 0.3F ? bt6CoverDrive : insideOutCoverDrive;
}

Shot toFineLeg(const BallReading& ball, bool lofted) {
    if (ball.bowler == BowlerKind::Fast && ball.length <= 15 && lofted) return Morvesh_Skyhoist;
    if (ball.line >= 0.5F && ball.length <= 15) return Morvesh_Raskeld_Shot;
    if (ball.line < 0.15F && ball.length >= 14.5F) return Morvesh_YorkerLegGlanceNew;
    if (ball.length <= 15 && ball.line < 0.1F && !lofted) return Morvesh_LegGlanceNew;
    if (ball.length < 15) return ball.bowler == BowlerKind::Medium ? bt6LegGlance : Morvesh_LegGlanceNew;
    // Only balls of length 15 or more get this far, so the rest chooses by loft, pace and line
    // alone.
    if (lofted) return legGlanceYorkerLength;
    if (ball.bowler != BowlerKind::Fast && ball.line < 0.19F) return bt6Sweep;
    return ball.bowler == BowlerKind::Spin ? paddleSweep : Morvesh_YorkerLegGlanceNew;
}

Shot throughMidWicket(const BallReading& ball, bool lofted) {
    const bool isShort = ball.length <= 13;
    // A short, wide ball is pulled whether or not a loft was asked for.
    if (ball.line > 0.55F && isShort) return lowPullShot;
    if (lofted) {
        if (ball.line >= 0.6F && ball.length > 12) return powerfulSweepShot;
        return ball.line <= 0.15F ? loftLegSide : loftStraight;
    }
    if (ball.line > -0.5F && ball.line < -0.1F && isShort) return runDownOnDrive;
    return ball.line < 0.1F && isShort ? backFootOnDrive : bt6OnDrive;
}

Shot toSquareLeg(const BallReading& ball, bool lofted) {
    if (lofted && ball.length > 14 && ball.line < 0 && ball.bowler == BowlerKind::Spin) return lowHookShot;
    if (ball.line < 0.1F && ball.length < 15 && lofted) return bt6LegGlance;
    if (ball.line >= 0.35F && ball.length < 15) return paddleSweep;
    if (ball.line < 0.15F && ball.length >= 15) return Morvesh_YorkerLegGlanceNew;
    // A ball this short now has a line under 0.35, since the wider ones went to the paddle sweep.
    if (ball.length < 13) return lowPullShot;
    return ball.length <= 15 && ball.line < 0.1F && !lofted ? Morvesh_LegGlanceNew : legGlanceYorkerLength;
}

Shot downTheGround(const BallReading& ball, bool lofted) {
    if (!lofted) return ball.line >= 0.3F && ball.length <= 13.5F ? backFootStraightDrive : bt6StraightDrive;
    if (ball.line <= 0.1F) return loftStraight;
    return ball.length <= 14 ? loftStraightShortBall : straightDrivePowerShot;
}

Shot toPoint(const BallReading& ball, bool lofted) {
    if (!lofted && ball.line <= 0.3F) return ball.length < 14 ? lateSquareDrive : frontFootOffDrive;
    // From here on the ball is either lofted or wider than 0.3.
    if (ball.length < 13) return lofted ? bt6SquareCut : bt6OffDrive;
    return ball.line <= 0.8F && ball.length < 15 ? lateSquareDrive : frontFootOffDrive;
}

Shot block(const BallReading& ball) {
    if (ball.length < 15) return backFootDefenseHighBall;
    // The block goes by where the ball crosses, on either side, and not by its line from the
    // guard.
    return ball.crossingX > 0.6F || ball.crossingX < -0.6F ? frontFootOffSideDefense : bt6Defense;
}

}  // namespace

ShotIntent intentOf(ShotSector sector, bool lofted) {
    using enum ShotSector;
    // Point and SquareLeg set a side alone, and Straight sets inFront alone, which is how
    // chooseStroke tells them from their neighbours.
    return {.offSide = sector == Cover || sector == Point || sector == ThirdMan,
            .legSide = sector == FineLeg || sector == SquareLeg || sector == MidWicket,
            .behind = sector == ThirdMan || sector == FineLeg,
            .inFront = sector == Straight || sector == Cover || sector == MidWicket,
            .lofted = lofted};
}

Stroke chooseStroke(const ShotIntent& intent, const BallReading& ball) {
    const bool lofted = intent.lofted;
    // Pairs must be tested before single directions, or a cover drive would be taken for a square
    // shot. The off side goes first, which settles an intent that names both sides.
    if (intent.offSide && intent.behind) return {behindPoint(ball), lofted};
    if (intent.offSide && intent.inFront) return {throughTheCovers(ball, lofted), lofted};
    if (intent.legSide && intent.behind) return {toFineLeg(ball, lofted), lofted};
    if (intent.legSide && intent.inFront) return {throughMidWicket(ball, lofted), lofted};
    // The square flag travels with the stroke because the same shot can also be chosen for fine
    // leg, and its natural heading depends on which was meant.
    if (intent.legSide) return {.shot = toSquareLeg(ball, lofted), .lofted = lofted, .square = true};
    if (intent.inFront) return {downTheGround(ball, lofted), lofted};
    if (intent.offSide) return {.shot = toPoint(ball, lofted), .lofted = lofted, .square = true};
    // An intent of behind alone names no side and ends as a block too.
    return {block(ball), lofted};
}

}  // namespace cricket::sim
