/*
 * Takes a struck ball from the moment a fielder is about to meet it until it is thrown in,
 * celebrated or let go. attemptCatch() or attemptPickup() names the fielder and starts his clip,
 * and update() then watches the ball until take() puts it in his hands. From there a counted catch
 * goes through celebrate() to the umpire, and other balls go through throwIn() to FieldersReturn.
 * The result is kept in play_.record.gather, which decides the take in a replay.
 */
#include "match/simulation/fielding/Gathering.h"

#include "engine/scene/SceneObject.h"
#include "match/simulation/fielding/Movement.h"

namespace cricket::sim {

namespace {

constexpr float kOutOfReachHeight = 2.5F;
constexpr float kLowCatchHeight = 0.2F;
constexpr float kLowPickupHeight = 0.7F;
constexpr float kCatchesFromMetres = 0.5F;
constexpr float kPicksUpFromMetres = 1;
constexpr float kAdjustsFromFrame = 5;
constexpr float kUprightAgainFrame = 23;

constexpr std::string_view kLow = "lowCatch";
constexpr std::string_view kHip = "hipCatch";
constexpr std::string_view kHigh = "highCatch";
constexpr std::array<std::string_view, 3> kCelebrations{"celebration", "celebration2", "appeal"};
constexpr std::string_view kCelebrationRun = "celebrationRun";

// The caller sets where the low clip ends: a ball at 0.5 m is a hip catch on the full (limit 0.2)
// but a low one for a pick-up (limit 0.7).
std::string_view clipFor(float height, float lowBelow) {
    if (height < lowBelow) return kLow;
    if (height < 1.33F) return kHip;
    return height < 2 ? "sideCatch" : kHigh;
}

}  // namespace

// Measured from where the shot began, as metresToFielder() is, so the two can be compared to tell
// how near the ball is to him.
float Gathering::metresToBall() const {
    return play_.ball.distanceTo(play_.shot().flight.position);
}

float Gathering::metresToFielder() const {
    return groundDistance(fielder().object.position(), play_.shot().flight.position);
}

void Gathering::reset() {
    status_ = Status::Nobody;
    clip_ = nullptr;
}

void Gathering::begin(std::size_t who, Status status) {
    fielder_ = who;
    status_ = status;
    play_.facts.stopTheFielders = true;
    fielder().object.turnToward(play_.shot().flight.position);
}

void Gathering::attemptCatch(std::size_t who, float height) {
    begin(who, Status::CatchAttempt);
    // The crowd and the commentator see a man under it before they see whether he can reach it.
    play_.sound("Cheer");
    if (play_.delivery.canTakeWicket()) play_.commentary("catch out");
    // He stays in CatchAttempt without a clip of his own for it. If the ball does come within
    // reach, take() finds no clip after a reset and starts one.
    if (height >= kOutOfReachHeight) return;
    const std::string_view clip = clipFor(height, kLowCatchHeight);
    clip_ = &snapInto(fielder(), clip, clip == kHip ? 2.5F : 1);
}

void Gathering::attemptPickup(std::size_t who) {
    constexpr float kHalfVolleyMetres = 2;
    begin(who, Status::PickupAttempt);
    const Flight& flight = play_.ball.flight;
    // Where the ball will next land, looking at most a second ahead. A ball 30 m out, landing in
    // 0.5 s at 20 m/s, pitches at 40 m; a fielder at 41 m is within 2 m of that and goes down for
    // it.
    const float nextPitchDistance = metresToBall() + std::min(flight.secondsToLanding(), 1.F) * flight.horizontalSpeed;
    const bool atHisFeet = std::abs(nextPitchDistance - metresToFielder()) < kHalfVolleyMetres;
    clip_ = &snapInto(fielder(), atHisFeet ? kLow : clipFor(flight.position.y, kLowPickupHeight));
}

void Gathering::update() {
    // In a replay the ball is taken where it was, whether or not the fielder is a stride early or late this time.
    const std::optional<Gather>& recorded = play_.record.gather;
    // The recorded fielder takes it even if another man, or nobody, is going for it now. The
    // switch below then acts on the status that take() has left.
    if (play_.replayMode && recorded && play_.ball.status == BallStatus::ShotSuccess &&
        metresToBall() >= recorded->metres) {
        take(*recorded);
    }

    switch (status_) {
        case Status::CatchAttempt: watchTheBallIn(kCatchesFromMetres); break;
        case Status::PickupAttempt:
            play_.cameras->setCameraPosition(fielder().object.position());
            adjustToTheBounce();
            watchTheBallIn(kPicksUpFromMetres);
            break;
        case Status::PickedUp:
            if (hasReached(*clip_, kUprightAgainFrame)) throwIn();
            break;
        case Status::Catched:
            // The run is queued behind the celebration, so its start shows that the celebration is
            // over. Only then are the fielders put back and the umpire told, with the fielder
            // counted from 1.
            if (!fielder().animator.isPlaying(kCelebrationRun)) break;
            status_ = Status::Done;
            placement_.ResetFielders();
            umpire_.caught(static_cast<int>(fielder_) + 1);
            break;
        case Status::Nobody:
        case Status::Done: break;
    }
}

void Gathering::watchTheBallIn(float takesFromMetres) {
    const Ball& ball = play_.ball;
    reachForTheBall(fielder(), ball);
    if (play_.replayMode && play_.record.gather) return;
    // A man 50 m from the bat catches from 49.5 m and picks up from 49 m.
    if (metresToBall() < metresToFielder() - takesFromMetres) return;
    // A replay gets here only when no gather was recorded, so the ball must beat him again.
    if (play_.replayMode || ball.position().y >= kOutOfReachHeight || play_.facts.ballOnboundaryLine) return letItGo();

    // A ball that has bounced, or a delivery that can't take a wicket, is still gathered, but not
    // as a catch.
    const bool onTheFull = status_ == Status::CatchAttempt && ball.flight.ballNoOfBounce == 0;
    play_.record.gather = {fielder_, metresToBall(), onTheFull && play_.delivery.canTakeWicket()};
    take(*play_.record.gather);
}

void Gathering::adjustToTheBounce() {
    if (clip_->frame() < kAdjustsFromFrame) return;
    const float height = play_.ball.position().y;
    const std::string_view playing = clip_->clip->name();
    // Between 0.4 and 0.5 m he keeps the clip he has, so a ball near the limit doesn't make him
    // switch back and forth.
    const std::string_view wanted = height < 0.4F ? kLow : height >= 1.3F ? kHigh : height > 0.5F ? kHip : playing;
    if (wanted == playing || playing == "sideCatch") return;
    const float time = clip_->time;
    clip_ = &snapInto(fielder(), wanted);
    // snapInto() starts the new clip from its beginning. Putting the time back lets him carry on
    // from the same point, and keeps the wait for the upright frame from starting over.
    clip_->time = time;
}

void Gathering::letItGo() {
    constexpr float kWorthAJumpHeight = 4;
    status_ = Status::Done;
    SceneObject& body = fielder().object;
    if (play_.ball.position().y < kWorthAJumpHeight) snapInto(fielder(), kHigh, 2);
    play_.tasks.play(tween::rotate(body, {0, body.yaw() + 135, 0}, 2));
}

void Gathering::take(const Gather& gather) {
    constexpr float kStrikerHasLeftZ = 8;
    // Both answers must be read before begin() overwrites fielder_ and status_.
    const bool caughtUnready = !clip_ || gather.fielder != fielder_;
    const bool wasGoingForACatch = status_ == Status::CatchAttempt;
    begin(gather.fielder, Status::PickedUp);
    if (caughtUnready) clip_ = &snapInto(fielder(), clipFor(play_.ball.position().y, kLowPickupHeight), 2);
    play_.ball.giveTo(fielder());
    if (gather.isCatch) return celebrate();

    play_.facts.ballPickedByFielder = true;
    // The pick-up is hurried while the batsman's z is below 8, which brings the upright frame, and
    // so the throw, sooner.
    if (play_.field.batsman->object.position().z < kStrikerHasLeftZ) clip_->speed = 2;
    if (!wasGoingForACatch) return;
    // Off a no-ball or a free hit the catch doesn't count and the batsmen may run on. Held off the bounce, the ball
    // is in hand before they can turn for another: they finish the run they are on, and no more.
    if (play_.delivery.canTakeWicket()) running_.close();
    // A catch that doesn't count goes straight back in.
    throwIn();
}

void Gathering::throwIn() {
    status_ = Status::Done;
    fieldersReturn_.begin(fielder());
}

void Gathering::celebrate() {
    status_ = Status::Catched;
    play_.facts.caught = true;
    running_.close();
    // Picked once in live play and recorded, so the replay shows the same celebration.
    if (!play_.replayMode) play_.record.celebration = playRandom().pick(kCelebrations);
    Animator& animator = fielder().animator;
    animator.state(play_.record.celebration).speed = 1;
    animator.queue(play_.record.celebration);
    animator.queue(kCelebrationRun);
    // The catcher is left out, or the appeal would cut off the clips just queued for him.
    makeFieldersToCelebrate(play_, &fielder());
}

}  // namespace cricket::sim
