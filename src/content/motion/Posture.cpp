/*
 * Edits partly written poses. A value counts only where its `stated` bit is set, so the methods
 * here move values, bits and flags together. set and overlay change the sketch itself, while
 * mirrored and placed return a changed copy.
 */
#include "content/motion/Posture.h"

#include <utility>

namespace cricket::motion {

void Sketch::set(int channel, Vec4 value) {
    values[channel] = value;
    stated[channel] = true;
}

void Sketch::overlay(const Sketch& other) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (other.stated[channel]) set(channel, other.values[channel]);
    }
    for (Side side : kSides) {
        // The flag tells how the place is to be read, so it must come from the same sketch as the
        // place.
        if (other.stated[sided(HandPlace, side)]) handInModelSpace[side] = other.handInModelSpace[side];
        // A foot in flight in either sketch stays so, even where its place is stated; Timeline
        // then lets it pass that place without a stop.
        footInFlight[side] = footInFlight[side] || other.footInFlight[side];
    }
}

Sketch Sketch::mirrored() const {
    constexpr Vec4 kFlipPlace{-1, 1, 1, 1};
    // Mirroring in x reverses yaw and roll but not pitch; for the bat it reverses heading, tilt
    // and face but not swing.
    constexpr Vec4 kFlipTurn{-1, 1, -1, -1};

    Sketch result = *this;
    result.values[PelvisPlace] *= kFlipPlace;
    for (Channel turn : {HipsTurn, ChestTurn, HeadTurn, BatTurn}) result.values[turn] *= kFlipTurn;
    std::swap(result.values[BatHold].x, result.values[BatHold].y);
    for (Side side : kSides) {
        const Side other = side == Left ? Right : Left;
        for (Channel limb : {FootPlace, FootTurn, HandPlace, ElbowLift, WristTurn, FingerCurl}) {
            // This reads the sketch itself and not `result`, whose left side is already
            // overwritten when the right one is filled.
            result.values[sided(limb, side)] = values[sided(limb, other)];
            result.stated[sided(limb, side)] = stated[sided(limb, other)];
        }
        result.handInModelSpace[side] = handInModelSpace[other];
        result.footInFlight[side] = footInFlight[other];
        result.values[sided(FootPlace, side)] *= kFlipPlace;
        result.values[sided(FootTurn, side)] *= kFlipTurn;
        // An offset from the shoulder has its x outward, so changing sides has mirrored it
        // already.
        if (result.handInModelSpace[side]) result.values[sided(HandPlace, side)] *= kFlipPlace;
    }
    return result;
}

Sketch Sketch::placed(const Placement& placement) const {
    const float sine = sinDeg(placement.yaw);
    const float cosine = cosDeg(placement.yaw);
    const auto move = [&](Vec4& place) {
        // The new vector is complete before it is assigned, so z is still worked out from the old
        // x. At a yaw of 90, a place 1 m along z moves to 1 m along x.
        place = {placement.x + place.x * cosine + place.z * sine, place.y,
                 placement.z + place.z * cosine - place.x * sine, 0};
    };

    Sketch result = *this;
    move(result.values[PelvisPlace]);
    for (Channel turn : {HipsTurn, ChestTurn, HeadTurn, BatTurn}) result.values[turn].x += placement.yaw;
    for (Side side : kSides) {
        move(result.values[sided(FootPlace, side)]);
        result.values[sided(FootTurn, side)].x += placement.yaw;
        if (handInModelSpace[side]) move(result.values[sided(HandPlace, side)]);
    }
    return result;
}

Sketch standingSketch() {
    Sketch standing;
    // Every channel is stated because Timeline needs that at frame 0; those not listed below stay
    // at zero.
    standing.stated.set();
    standing.values[PelvisPlace] = {0, 0.985F, 0, 0};
    standing.values[BatTurn] = {0, 30, 0, 0};
    standing.values[BatHold] = {1, 0, 0, 0};
    for (Side side : kSides) {
        standing.values[sided(FootPlace, side)] = {0.14F * outward(side), 0, 0, 0};
        standing.values[sided(FootTurn, side)] = {8 * outward(side), 0, 0, 0};
        standing.values[sided(HandPlace, side)] = {0.07F, -0.61F, 0.07F, 0};
        standing.values[sided(FingerCurl, side)] = {0.35F, 0.3F, 0, 0};
    }
    return standing;
}

}  // namespace cricket::motion
