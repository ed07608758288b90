/*
 * Picks the spot and the stump-breaking clip for whoever takes the throw, from a heading in
 * degrees: the shot's for the keeper, the pick-up point's as seen from the stumps for the bowler.
 */
#include "match/simulation/fielding/Stations.h"

#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"

namespace cricket::sim {

Station keepersStation(float ballAngle) {
    if (ballAngle >= 90 && ballAngle <= 210)
        return {markers::WicketKeeperOffSideBallStumpingPos, "fielderRunoutIn", 0.7F};
    if (ballAngle > 210 && ballAngle < 330)
        return {markers::WicketKeeperStraightBallStumpingPos, "legSideStumping", 0.3F};
    // What is left runs through 0, from 330 round to just below 90.
    return {markers::WicketKeeperLegSideBallStumpingPos, "fielderRunoutAway", 0.4F};
}

Station bowlersStation(Vec3 pickupPoint) {
    const float heading = headingBetween(markers::stump2Spot, pickupPoint);
    // The limits 45, 135, 225 and 315 belong to the first two sectors; 350 or 20 falls through to
    // the last.
    if (heading >= 45 && heading <= 135) return {markers::fielderStraightBallStumping, "legSideStumping"};
    if (heading >= 225 && heading <= 315) return {markers::fielderStraightDownStumping, "offSideStumping"};
    if (heading > 135 && heading < 225) return {markers::fielderOffSideBallStumping, "fielderRunoutAway"};
    return {markers::fielderLegSideBallStumping, "fielderRunoutIn"};
}

}  // namespace cricket::sim
