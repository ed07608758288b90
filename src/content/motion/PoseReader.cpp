/*
 * Reads one part of a written pose into a sketch. readPosePart offers the next word to one reader
 * after another; a reader that doesn't know it returns false before taking anything, and the one
 * that does takes the word and its numbers and sets the channels. Where two parts set the same
 * channel of a sketch, the later one wins. Hand places also carry a flag that says whether they
 * are in model space or hang from the shoulder.
 */
#include "content/motion/PoseReader.h"

#include <algorithm>

#include "content/motion/Body.h"
#include "content/motion/HumanBones.h"

namespace cricket::motion {
namespace {

constexpr float kCuppedHandsGap = 0.11F;

// The flag makes Timeline turn the place into an offset from the shoulder, once the trunk's curves
// exist.
void placeHand(Sketch& sketch, Side side, Vec3 place) {
    sketch.set(sided(HandPlace, side), {place, 0});
    sketch.handInModelSpace[side] = true;
}

/// A part of one side that is just a channel's numbers, and the word that sets it on both sides at once.
struct PlainLimbPart {
    std::array<std::string_view, 2> names;
    std::string_view bothName;
    Channel channel;
    int required;
    int allowed;
};

constexpr std::array<PlainLimbPart, 4> kPlainLimbParts{{
    {{"larm", "rarm"}, "arms", HandPlace, 3, 3},
    {{"lelbow", "relbow"}, "elbows", ElbowLift, 1, 1},
    {{"lwrist", "rwrist"}, "wrists", WristTurn, 1, 2},
    {{"lfingers", "rfingers"}, "fingers", FingerCurl, 2, 2},
}};

bool readPlainLimbPart(Words& words, Sketch& sketch) {
    for (const PlainLimbPart& part : kPlainLimbParts) {
        const std::string_view name = words.peek();
        if (name != part.bothName && name != part.names[Left] && name != part.names[Right]) continue;
        words.take();
        const Vec4 value = words.numbers(part.required, part.allowed);
        for (Side side : kSides) {
            if (name != part.bothName && name != part.names[side]) continue;
            // One set of numbers serves both sides, since the x of HandPlace points outward: "arms
            // 0.2 -0.5 0.1" puts each hand 0.2 out from its own shoulder.
            sketch.set(sided(part.channel, side), value);
            if (part.channel == HandPlace) sketch.handInModelSpace[side] = false;
        }
        return true;
    }
    return false;
}

bool readTrunk(Words& words, Sketch& sketch) {
    if (words.accept("hips")) {
        sketch.set(PelvisPlace, words.numbers(3, 3));
        // The turn may be left out, yet the channel counts as stated, so the hips don't keep an
        // earlier key's turn.
        sketch.set(HipsTurn, words.numbers(0, 3));
    } else if (words.accept("chest")) {
        sketch.set(ChestTurn, words.numbers(1, 3));
    } else if (words.accept("head")) {
        sketch.set(HeadTurn, words.numbers(1, 3));
    } else {
        return false;
    }
    return true;
}

bool readFoot(Words& words, Sketch& sketch) {
    if (words.peek() != "lfoot" && words.peek() != "rfoot") return false;
    const Side side = words.take() == "lfoot" ? Left : Right;
    const bool inFlight = words.accept("through");
    sketch.footInFlight[side] = inFlight;
    if (inFlight) {
        // A foot on its way has no place of its own. Clearing both marks also drops what an
        // earlier part of the same pose stated.
        sketch.stated[sided(FootPlace, side)] = sketch.stated[sided(FootTurn, side)] = false;
    } else {
        sketch.set(sided(FootPlace, side), words.numbers(3, 3));
        sketch.set(sided(FootTurn, side), words.numbers(0, 3));
    }
    return true;
}

bool readHands(Words& words, Sketch& sketch) {
    if (words.accept("lhand")) {
        placeHand(sketch, Left, words.numbers(3, 3));
    } else if (words.accept("rhand")) {
        placeHand(sketch, Right, words.numbers(3, 3));
    } else if (words.accept("hands")) {
        const Vec3 between = words.numbers(3, 3);
        // With the default gap, "hands 0.3 1.2 0" puts the palms at x 0.245 and 0.355.
        const float gap = words.atNumber() ? words.number() : kCuppedHandsGap;
        for (Side side : kSides) placeHand(sketch, side, between + Vec3{outward(side) * gap / 2, 0, 0});
    } else {
        return false;
    }
    return true;
}

/// The place that is read lies `placeDownBat` metres from the top hand.
void readBatInBothHands(Words& words, Sketch& sketch, float placeDownBat) {
    const Vec3 place = words.numbers(3, 3);
    const Vec4 angles = words.numbers(2, 4);
    const Bat bat{place, batTurnOf(angles)};
    // `bat` is built as if its grip were at the place that was read, so both hands are moved back
    // up the handle by `placeDownBat`. With 0, the left palm is at the place itself.
    placeHand(sketch, Left, bat.along(-placeDownBat));
    placeHand(sketch, Right, bat.along(human::kGripToBottomHand - placeDownBat));
    sketch.set(BatTurn, angles);
    sketch.set(BatHold, {1, 1, 0, 0});
}

bool readBat(Words& words, Sketch& sketch) {
    if (words.accept("bat")) {
        readBatInBothHands(words, sketch, 0);
    } else if (words.accept("sweet")) {
        readBatInBothHands(words, sketch, human::kGripToSweetSpot);
    } else if (words.peek() == "lbat" || words.peek() == "rbat") {
        // Just the hold and the turn are set here; the holding hand's place has to come from
        // another part or an earlier key.
        sketch.set(BatHold, words.take() == "lbat" ? Vec4{1, 0, 0, 0} : Vec4{0, 1, 0, 0});
        sketch.set(BatTurn, words.numbers(2, 4));
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool readPosePart(Words& words, Sketch& sketch) {
    return readTrunk(words, sketch) || readFoot(words, sketch) || readBat(words, sketch) || readHands(words, sketch) ||
           readPlainLimbPart(words, sketch);
}

}  // namespace cricket::motion
