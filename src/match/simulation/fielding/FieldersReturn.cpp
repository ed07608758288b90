/*
 * Carries a fielder's throw from the wind-up to the stumps as a small state machine. begin() picks
 * the end and starts the throwing clip; after that ThrowingBallMovement() has to be called step by
 * step to release the ball, fly it, start the receiver's clip, hand him the ball and, if a run out
 * is on, break the wicket. The end in play_.facts.thrownTo decides the receiver, his station and
 * his clip throughout. Live play writes the throw and the run out into play_.record, and a replay
 * reads them back.
 */
#include "match/simulation/fielding/FieldersReturn.h"

#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/fielding/Movement.h"
#include "match/simulation/replay/SlowMotion.h"
#include "match/simulation/umpiring/Judgements.h"

namespace cricket::sim {

namespace {

constexpr float kReleaseFrame = 7;
constexpr Vec3 kThrowingHand{0.25F, 2, 0.35F};
constexpr float kThrowSpeed = 24;
// A 30 m throw gets an arc height of 30 / 6 = 5 m.
constexpr float kLengthPerHeight = 6;
constexpr float kLongThrowMetres = 40;
constexpr float kLongThrowsThatBounce = 5.F / 9;
constexpr float kInHisHandsMetres = 0.5F;
constexpr float kRunOutSlowMotion = 0.03F;

struct Collection {
    float startsFramesAway;
    std::string_view breakingClip;
    float breakingFrame;
};

// The clip starts before the ball arrives, so that the take and the breaking of the wicket run on
// as one movement. The keeper starts with the ball 6 frames away and breaks the wicket once past
// frame 8.
constexpr Collection collectionAt(End end) {
    return end == End::Keepers ? Collection{6, "collectStumpAppeal", 8} : Collection{7, "collectAndStump", 9};
}

}  // namespace

void FieldersReturn::begin(Person& thrower) {
    status_ = Status::WindingUp;
    thrower_ = &thrower;
    // chooseEnd() measures from thrower_, so that is set first, and receiver() below needs
    // thrownTo to hold a value. A recorded throw keeps its end, wherever the men stand this time.
    play_.facts.thrownTo = play_.replayMode && play_.record.throwIn ? play_.record.throwIn->to : chooseEnd();
    play_.cameras->CallDisableBoundaryCam();
    thrower.object.turnToward(receiver().object.position());
    thrower.animator.setReach(std::nullopt);
    clip_ = &snapInto(thrower, "throw");
}

End FieldersReturn::chooseEnd() const {
    const auto distanceTo = [&](End end) {
        return groundDistance(thrower_->object.position(), play_.receiverAt(end).object.position());
    };
    // The bowler has to be in place already and strictly nearer; a tie goes to the keeper, who may
    // still be on his way.
    return bowler_.isAtTheStumps() && distanceTo(End::Bowlers) < distanceTo(End::Keepers) ? End::Bowlers : End::Keepers;
}

Station FieldersReturn::station() const {
    return end() == End::Keepers ? keepersStation(play_.shot().flight.ballAngle) : bowlersStation(play_.pickupPoint());
}

void FieldersReturn::ThrowingBallMovement() {
    switch (status_) {
        case Status::WindingUp:
            if (!hasReached(*clip_, kReleaseFrame)) break;
            // A receiver who is not there yet holds up the throw, not the game: the test is made
            // again in the next step, and hasReached() stays true even when the throwing clip has
            // run out.
            if (end() == End::Keepers ? keeper_.isAtTheStumps() : bowler_.isAtTheStumps()) release();
            break;
        case Status::InTheAir:
            fly();
            if (play_.ball.isWithinFrames(collectionAt(end()).startsFramesAway, station().place)) prepareToCollect();
            break;
        case Status::Collecting:
            fly();
            collect();
            break;
        case Status::Breaking:
            if (hasReached(*clip_, collectionAt(end()).breakingFrame)) breakTheWicket();
            break;
        case Status::None:
        case Status::Done: break;
    }
}

ThrowIn FieldersReturn::aim() const {
    const Vec3 hand = thrower_->object.toWorld(kThrowingHand);
    const Vec3 target = station().place;
    const bool toTheBowler = end() == End::Bowlers;
    float length = groundDistance(thrower_->object.position(), target) + (toTheBowler ? 1.F : 0.F);
    float bounce = 0;
    if (length > kLongThrowMetres && playRandom().chance(kLongThrowsThatBounce)) {
        // The bounce is drawn before it is taken off the length, so its upper limit comes from the
        // full throw. A 60 m throw to the keeper may bounce 5 to 30 m short; with 20 m, the arc
        // covers the first 40 m.
        bounce = playRandom().uniform(5, toTheBowler ? 8 : length / 2);
        length -= bounce;
    }
    const Flight flight{.position = hand,
                        .ballAngle = headingBetween(hand, target),
                        .horizontalSpeed = kThrowSpeed,
                        .arc = arcFrom(hand.y, length / kLengthPerHeight, length, kThrowSpeed)};
    return {end(), flight, bounce};
}

void FieldersReturn::release() {
    // The recorded flight is used again in a replay, since aiming afresh could draw a different
    // bounce.
    if (!play_.replayMode || !play_.record.throwIn) play_.record.throwIn = aim();
    status_ = Status::InTheAir;
    thrower_->showBall(false);
    play_.ball.launch(play_.record.throwIn->flight, BallStatus::Throw);
    receiver().object.turnToward(thrower_->object.position());
}

void FieldersReturn::fly() const {
    const float bounce = play_.record.throwIn->bounceDistance;
    play_.ball.fly(clock().delta(), [bounce](Flight& flight) {
        flight.horizontalSpeed *= 0.8F;
        if (bounce <= 0) return flight.arc.roll();
        // The top of the bounce is at the stumps.
        flight.arc.height = 0.75F;
        // Rising from take-off to peak must take bounce / speed seconds. A first bounce slows 24
        // m/s to 19.2, so with 6 m to go the peak comes after about 0.31 s.
        flight.arc.degreesPerSecond = (Arc::kPeak - Arc::kTakeOff) * flight.horizontalSpeed / bounce;
    });
}

void FieldersReturn::prepareToCollect() {
    status_ = Status::Collecting;
    running_.close();
    // An empty attempt only marks that there is a wicket to break; breakTheWicket() fills in the
    // verdict. Without one, the receiver just collects the ball and stands.
    if (!play_.replayMode && running_.isRunUnderWay()) play_.record.runOut = RunOutAttempt{};
    if (!play_.record.runOut) {
        clip_ = &snapInto(receiver(), "collectAndStand");
        return;
    }
    clip_ = &snapInto(receiver(), collectionAt(end()).breakingClip);
    if (end() == End::Bowlers) receiver().animator.queue("appeal");
    play_.sound("Cheer");
}

void FieldersReturn::collect() {
    const Flight& flight = play_.ball.flight;
    reachForTheBall(receiver(), play_.ball);
    // This is the distance still to go along the ball's heading. It turns negative once the ball
    // has passed the station, so a long step that jumps over the last half metre still ends in a
    // take.
    if (glm::dot(station().place - flight.position, along(flight.ballAngle)) >= kInHisHandsMetres) return;

    play_.ball.giveTo(receiver());
    if (!play_.record.runOut) {
        status_ = Status::Done;
        return lineCalls_.returned(end(), 1);
    }
    status_ = Status::Breaking;
    receiver().animator.setReach(std::nullopt);
    receiver().object.turnToward(end() == End::Keepers ? markers::stump1Spot : markers::stump2Spot);
}

void FieldersReturn::breakTheWicket() {
    status_ = Status::Done;
    // Judged at the moment the wicket is broken, from where the striker is grounded now. A replay
    // keeps the first verdict.
    if (!play_.replayMode) play_.record.runOut = judgeRunOut(groundingOf(play_.field.striker));
    const bool atKeepersEnd = end() == End::Keepers;
    (atKeepersEnd ? play_.field.stump1 : play_.field.stump2)->play(station().stumpsClip);
    play_.sound("Bowled");

    // At the keeper's end he always turns to a yaw of 90; at the bowler's end the side the shot
    // went to decides between 90 and 270.
    const bool umpireIsAtPlusX = atKeepersEnd || isOnTheOffSideHalf(play_.shot().flight.ballAngle);
    play_.tasks.play(tween::rotate(receiver().object, {0, umpireIsAtPlusX ? 90 : 270, 0}, 0.5F).delay(0.2F));
    makeFieldersToCelebrate(play_);
    if (play_.record.runOut->isRunOut) {
        (atKeepersEnd ? play_.field.fielder10 : play_.field.wicketKeeper)
            ->animator.crossFade(atKeepersEnd ? "appeal" : "appealFast");
    }
    slowTheReplay(play_, kRunOutSlowMotion);
    lineCalls_.runOutAppeal(end());
}

}  // namespace cricket::sim
