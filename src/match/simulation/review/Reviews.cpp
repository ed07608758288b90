#include "match/simulation/review/Reviews.h"

#include <cmath>

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/batting/ShotVariables.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"
#include "match/simulation/fielding/Movement.h"
#include "match/simulation/replay/Replays.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/staging/People.h"
#include "match/simulation/umpiring/DeadBall.h"
#include "match/simulation/umpiring/Results.h"

namespace cricket::sim {

namespace {

constexpr int kMostReviews = 2;

// Ball tracking. Distances are along the pitch, in metres.
constexpr float kTrackFromBeforeThePad = 10;
constexpr float kFullTossPitchedZ = 9.3F;
constexpr float kWicketsZ = 9.92F;
constexpr float kTrackingSlowMotion = 0.2F;
constexpr float kBeyondThePadSlowMotion = 0.1F;
constexpr float kHidePlayersAfter = 2.5F;
constexpr float kResumeAfter = 4;
constexpr float kStumpsViewSeconds = 2.2F;
/// High behind the bowler's stumps, on a long lens, the way a broadcast draws the ball's path.
constexpr Vec3 kBehindTheBowler{0, 1.9F, -7};
constexpr Vec3 kDownThePitch{4, 0, 0};
constexpr float kTrackingLens = 24;
constexpr Color kRedTrail{1, 0, 0, 1};
constexpr Color kBlueTrail{0, 0, 1, 1};

struct View {
    Vec3 position;
    Vec3 rotation;
    float seconds;
};
constexpr View kSquareOfTheStumps{{2.68F, 0.58F, 9.5F}, {0.1F, -97, 0}, 1};
constexpr View kBehindTheStumps{{0, 0.55F, 12.51F}, {0.1F, -184.6F, 0}, 2};
constexpr View kAboveTheStumps{{0.02F, 3.02F, 9.97F}, {90, -180, 0}, 2};
constexpr View kAboveThePitch{{-0.29F, 6.79F, 5.56F}, {90, 0, 0}, 2};

// The edge. The bat and ball are swept to and fro across the moment of contact, on real time.
constexpr float kEdgeLeadMetres = 1.2F;
constexpr float kEdgeClipSpan = 0.05F;  ///< Seconds of the stroke's clip in one sweep.
constexpr float kSweepSeconds = 1.4F;
constexpr int kSweeps = 6;  ///< The verdict comes on the last.
constexpr float kAtTheBatLow = 0.55F;
constexpr float kAtTheBatHigh = 0.65F;
constexpr float kContactAlongTheSweep = 0.6F;
constexpr float kClearOfTheBat = 0.13F;
constexpr float kDeflection = 0.1F;
constexpr float kFreezeSeconds = 3.5F;
constexpr float kVerdictUpheldSeconds = 1;
constexpr float kVerdictReversedSeconds = 4;

bool reviewsAreKept() {
    return GameController::rules().keepsReviews;
}

TeamInfo& teamOf(Side side) {
    return side == Side::User ? GameController::myTeam() : GameController::opponentTeam();
}

float offSideSign(Hand batsman) {
    return batsman == Hand::Right ? -1.F : 1.F;
}

void place(Camera& camera, const View& view) {
    camera.object().setPosition(markers::groundCenterPoint + view.position);
    camera.object().setEulerAngles(view.rotation);
}

void startTrail(SceneObject& object, const Vec3& at, Color colour, float seconds) {
    object.setPosition(at);
    Trail& trail = *object.get<Trail>();
    trail.style.headColor = colour;
    trail.style.tailColor = colour;
    trail.style.seconds = seconds;
    trail.clear();
    trail.emitting = true;
    object.setActive(true);
}

}  // namespace

bool sweepsThrough(float from, float to, float low, float high) {
    return std::min(from, to) <= high && std::max(from, to) >= low;
}

void Reviews::connect(ReviewScreens& screens, const ReviewStage& stage) {
    screens_ = &screens;
    props_ = stage;
    clearTheStage();
}

bool Reviews::mayBeReviewed() const {
    // A scene without the television's tools has no reviews.
    const bool equipped = props_.tracking != nullptr;
    return equipped && !play_.replayMode && !underReview() && reviewsAreKept() && play_.delivery.canTakeWicket();
}

TeamInfo& Reviews::reviewingTeam() const {
    return teamOf(request_.reviewer);
}

bool Reviews::offerLbwReview(const BallResult& ruled) {
    if (!mayBeReviewed()) return false;
    const LbwAppeal appeal = play_.record.lbwAppeal.value_or(LbwAppeal{});
    const LbwReviewSituation situation{
        .userBats = play_.matchup.userBats(),
        .givenOut = ruled.isWicket == 1,
        .userReviewsLeft = GameController::myTeam().noofDRSLeft,
        .computerReviewsLeft = GameController::opponentTeam().noofDRSLeft,
        .ballInline = appeal.ballInline,
        .ballX = play_.ball.position().x,
        .ballHeightAtStump = play_.delivery.ballHeightAtStump(),
    };
    Random& random = playRandom();
    const int a = random.range(0, 50);
    const int b = random.range(0, 10);
    const std::optional<LbwReviewOffer> offer = lbwReviewOffer(situation, a, b);
    if (!offer) return false;
    ask(ReviewKind::Lbw,
        {.kind = ReviewKind::Lbw,
         .reviewer = offer->reviewer,
         .battingSide = offer->battingSide,
         .computerAsks = offer->computerAsks},
        ruled);
    return true;
}

bool Reviews::offerEdgeReview(const BallResult& ruled) {
    if (!mayBeReviewed()) return false;
    const bool out = ruled.isWicket == 1;
    const std::optional<Side> reviewer =
        edgeReviewer(play_.matchup.userBats(), out, GameController::myTeam().noofDRSLeft,
                     GameController::opponentTeam().noofDRSLeft);
    if (!reviewer) return false;
    const bool battingSide = (*reviewer == Side::User) == play_.matchup.userBats();
    ask(ReviewKind::Edge,
        {.kind = ReviewKind::Edge,
         .reviewer = *reviewer,
         .battingSide = battingSide,
         .computerAsks = *reviewer == Side::Computer},
        ruled);
    // The picture stands still on the umpire's finger while the players make up their minds.
    clock().setTimeScale(0);
    return true;
}

void Reviews::ask(ReviewKind kind, const ReviewRequest& request, const BallResult& ruled) {
    stage_ = Stage::Request;
    kind_ = kind;
    request_ = request;
    givenOut_ = ruled.isWicket == 1;
    deadBall_.hold(ruled);
    play_.rules->allowPause(false);
    screens_->askForReview(request);
}

void Reviews::reviewAnswered(bool taken) {
    if (stage_ != Stage::Request) return;
    clock().setTimeScale(1);
    taken ? take() : decline();
}

void Reviews::decline() {
    stage_ = Stage::None;
    if (kind_ == ReviewKind::Lbw) cutToMainUmpire(play_);
    deadBall_.post();
}

void Reviews::take() {
    if (kind_ == ReviewKind::Edge) {
        TeamInfo& team = reviewingTeam();
        team.noofDRSLeft = std::max(team.noofDRSLeft - 1, 0);
    }
    stage_ = kind_ == ReviewKind::Lbw ? Stage::Tracking : Stage::Edge;
    tracked_ = {};
    play_.commentary("Review Asked");
    DeliveryState& delivery = GameController::delivery;
    delivery.canShowReplay = true;
    delivery.reviewReplay = true;
    play_.rules->GameIsOnReplay();
    replays_.ShowReplay();
}

void Reviews::watchTheBall() {
    if (!play_.replayMode || play_.action != DeliveryPhase::BallInFlight || play_.ball.pauseTheBall) return;
    const Vec3 at = play_.ball.position();
    const float contactZ = play_.record.contactZ;

    if (stage_ == Stage::Edge) {
        if (tracked_.fixed || at.z < contactZ - kEdgeLeadMetres || !play_.facts.stroke) return;
        tracked_.fixed = true;
        const ClipState& stroke = play_.field.batsman->animator.state(clipOf(play_.facts.stroke->shot));
        const float secondsToContact = (contactZ - at.z) / std::max(play_.ball.flight.horizontalSpeed, 1.F);
        play_.ball.pauseTheBall = true;
        tasks_.start(playTheEdge(at + along(play_.ball.flight.ballAngle) * (contactZ - at.z),
                                 stroke.time + secondsToContact * stroke.speed));
        return;
    }
    if (stage_ != Stage::Tracking) return;

    if (!tracked_.fixed && at.z >= contactZ - kTrackFromBeforeThePad) fixOnTheCrease();
    if (!tracked_.fixed) return;
    leaveTheTrail(at);
    if (!tracked_.pitched) seeThePitching(at);
    if (!tracked_.impacted && at.z >= contactZ) seeTheImpact(at);
    if (tracked_.pitched && tracked_.impacted && !tracked_.atTheStumps && at.z >= kWicketsZ) seeTheStumps(at);
}

void Reviews::fixOnTheCrease() {
    tracked_.fixed = true;
    tracked_.ball = {.givenOut = givenOut_,
                     .batsman = play_.matchup.currentBatsmanHand,
                     .shotOffered = !play_.facts.stroke || play_.facts.stroke->shot != Shot::bt6Leave};
    cutAway();
    // The bowler would stand in the way of the picture from behind him.
    play_.field.bowler->show(false);
    play_.field.fielder10->show(false);
    Camera& camera = *props_.tracking;
    camera.fieldOfView = kTrackingLens;
    place(camera, {kBehindTheBowler, kDownThePitch, 0});
    camera.setEnabled(true);
    props_.inLineBand->setActive(true);
    startTrail(*props_.redTrail, play_.ball.position(), kRedTrail, 15);
    clock().setTimeScale(kTrackingSlowMotion);
    screens_->resetTrackingRows();
    showRow(TrackingRow::Decision, decisionRow(givenOut_));
}

void Reviews::leaveTheTrail(const Vec3& at) const {
    SceneObject& trail = tracked_.impacted ? *props_.blueTrail : *props_.redTrail;
    trail.setPosition(at);
}

void Reviews::showRow(TrackingRow row, const TrackingLine& line) const {
    screens_->showTrackingRow(row, line);
}

void Reviews::seeThePitching(const Vec3& at) {
    if (play_.delivery.IsFullTossBall) {
        tracked_.pitched = at.z >= kFullTossPitchedZ || tracked_.impacted;
        return;
    }
    if (play_.ball.flight.ballNoOfBounce == 0) return;
    tracked_.pitched = true;
    tracked_.ball.pitchedX = at.x;
    showRow(TrackingRow::Pitching, *pitchingRow(tracked_.ball));
    if (pitchedOutsideLeg(tracked_.ball)) {
        tracked_.impacted = tracked_.atTheStumps = true;
        tasks_.start(lookDownThePitch());
    }
}

void Reviews::seeTheImpact(const Vec3& at) {
    tracked_.impacted = true;
    tracked_.ball.impactX = at.x;
    props_.impactMarker->setPosition(at);
    props_.impactMarker->setActive(true);
    props_.redTrail->get<Trail>()->emitting = false;
    startTrail(*props_.blueTrail, at, kBlueTrail, 30);
    tracked_.impact = impactCall(tracked_.ball);
    showRow(TrackingRow::Impact, tracked_.impact.line);
    if (tracked_.impact.outsideOffPlayingAShot) showRow(TrackingRow::ShotOffered, {"", RowColour::Red});
    tasks_.start(holdOnTheImpact());
}

Sequence Reviews::holdOnTheImpact() {
    clock().setTimeScale(0);
    co_await realSeconds(kHidePlayersAfter);
    // The projected path is drawn through the batsman, who would hide it.
    EnableAllSkinRenderers(play_.field, false);
    co_await realSeconds(kResumeAfter - kHidePlayersAfter);
    clock().setTimeScale(kBeyondThePadSlowMotion);
}

void Reviews::seeTheStumps(const Vec3& at) {
    tracked_.atTheStumps = true;
    tracked_.ball.xAtStumps = at.x;
    tracked_.ball.heightAtStumps = at.y;
    props_.blueTrail->get<Trail>()->emitting = false;
    const WicketsCall wickets = wicketsCall(tracked_.ball);
    if (!tracked_.impact.outsideOffPlayingAShot) showRow(TrackingRow::Wickets, wickets.line);
    tasks_.start(showTheStumps());
}

Sequence Reviews::showTheStumps() {
    clock().setTimeScale(0);
    co_await realSeconds(1);
    Camera& camera = *props_.tracking;
    camera.fieldOfView = 30;
    for (const View& view : {kSquareOfTheStumps, kBehindTheStumps, kAboveTheStumps}) {
        const Vec3 to = markers::groundCenterPoint + view.position;
        tasks_.play(tween::move(camera.object(), to, view.seconds).unscaled());
        tasks_.play(tween::rotate(camera.object(), view.rotation, view.seconds).unscaled());
        co_await realSeconds(kStumpsViewSeconds);
    }
    co_await giveTheLbwDecision();
}

Sequence Reviews::lookDownThePitch() {
    clock().setTimeScale(0);
    props_.redTrail->get<Trail>()->emitting = false;
    EnableAllSkinRenderers(play_.field, false);
    Camera& camera = *props_.tracking;
    camera.fieldOfView = 60;
    const Vec3 to = markers::groundCenterPoint + kAboveThePitch.position;
    tasks_.play(tween::move(camera.object(), to, kAboveThePitch.seconds).unscaled());
    tasks_.play(tween::rotate(camera.object(), kAboveThePitch.rotation, kAboveThePitch.seconds).unscaled());
    co_await realSeconds(kAboveThePitch.seconds + kStumpsViewSeconds);
    co_await giveTheLbwDecision();
}

Sequence Reviews::giveTheLbwDecision() {
    const TrackingReport report = trackLbw(tracked_.ball);
    const ReviewVerdict verdict = settleLbwReview(request_.battingSide, givenOut_, report);
    TeamInfo& team = reviewingTeam();
    if (verdict.reviewLost) team.noofDRSLeft = std::max(team.noofDRSLeft - 1, 0);

    clock().setTimeScale(1);
    clearTheStage();
    screens_->hideTracking();
    EnableAllSkinRenderers(play_.field, true);
    play_.field.bowler->show(false);
    cutToMainUmpire(play_);
    ClipState& signal = play_.field.mainUmpire->animator.crossFade(verdict.umpireClip);
    screens_->showDecision(ReviewDecision{
        .out = verdict.out, .reversed = verdict.reversed, .umpiresCall = report.isUmpiresCall && !verdict.reversed});
    if (verdict.reversed) play_.rules->PlayGameSound("Cheer");
    const bool slowSignal = verdict.umpireClip == "DRS_SorryOut";
    co_await seconds(signal.length() / (slowSignal ? 1.5F : 1.F));
    book(verdict.out ? strikerOut(WicketType::LBW) : BallResult{});
}

Sequence Reviews::playTheEdge(Vec3 contact, float clipAtContact) {
    const bool edged = play_.record.edgeAppeal.value_or(EdgeAppeal{}).isEdged;
    const float off = offSideSign(play_.matchup.currentBatsmanHand);
    const Vec3 travel = along(play_.ball.flight.ballAngle);
    // Clear of the bat, the ball passes on the off side of it; an edge brushes it and is turned wider.
    const Vec3 miss{edged ? 0 : off * kClearOfTheBat, 0, 0};
    const Vec3 from = contact + miss - travel * kEdgeLeadMetres;
    const Vec3 atTheBat = contact + miss;
    const Vec3 to = atTheBat + travel * 0.9F + Vec3{edged ? off * kDeflection : 0, 0, 0};
    ClipState& stroke = play_.field.batsman->animator.state(clipOf(play_.facts.stroke->shot));
    SceneObject& ball = *play_.field.ball;

    clock().setTimeScale(0);
    // The ball is moved by hand now, and its streak would only smear the picture.
    play_.field.ballTrail->setEnabled(false);
    placeEdgeCameras(contact);
    screens_->showEdgeStrip(true);
    const auto show = [&](float u) {
        stroke.time = clipAtContact + (u - kContactAlongTheSweep) * kEdgeClipSpan;
        const float beforeTheBat = std::min(u / kContactAlongTheSweep, 1.F);
        const float afterTheBat = std::max((u - kContactAlongTheSweep) / (1 - kContactAlongTheSweep), 0.F);
        ball.setPosition(u <= kContactAlongTheSweep ? glm::mix(from, atTheBat, beforeTheBat)
                                                    : glm::mix(atTheBat, to, afterTheBat));
        const bool atTheBatNow = u >= kAtTheBatLow && u <= kAtTheBatHigh;
        screens_->listenToTheStump(edged && atTheBatNow ? 1.F : 0.F);
        props_.hotSpot->setActive(edged && u >= kContactAlongTheSweep);
    };

    float u = 0;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const bool forward = sweep % 2 == 0;
        for (float elapsed = 0; elapsed < kSweepSeconds; elapsed += clock().unscaledDelta()) {
            const float progress = elapsed / kSweepSeconds;
            const float next = forward ? progress : 1 - progress;
            if (sweep == kSweeps - 1 && sweepsThrough(u, next, kAtTheBatLow, kAtTheBatHigh)) {
                u = forward ? kAtTheBatLow : kAtTheBatHigh;
                sweep = kSweeps;
                break;
            }
            u = next;
            show(u);
            co_await nextFrame();
        }
    }
    // Frozen on the moment, with the verdict over it.
    show(kContactAlongTheSweep);
    screens_->listenToTheStump(edged ? 1.F : 0.F);
    screens_->showEdgeVerdict(edged);
    co_await realSeconds(kFreezeSeconds);
    co_await giveTheEdgeDecision();
}

void Reviews::placeEdgeCameras(const Vec3& contact) const {
    const float off = offSideSign(play_.matchup.currentBatsmanHand);
    cutAway();
    // In front of square on the off side, where the edge faces; the infrared square on, close in.
    Camera& side = *props_.edgeSide;
    side.object().setPosition(contact + Vec3{off * 2.6F, 0.3F, -1.3F});
    side.object().lookAt(contact + Vec3{0, -0.12F, 0.2F});
    side.setEnabled(true);
    Camera& infrared = *props_.infrared;
    infrared.object().setPosition(contact + Vec3{off * 2, 0.25F, 0.1F});
    infrared.object().lookAt(contact);
    infrared.setEnabled(true);
    // On the face of the edge that the infrared camera sees.
    props_.hotSpot->setPosition(contact + Vec3{off * 0.06F, 0.02F, 0});
}

Sequence Reviews::giveTheEdgeDecision() {
    const bool edged = play_.record.edgeAppeal.value_or(EdgeAppeal{}).isEdged;
    const bool upheld = edged == givenOut_;
    if (!upheld) {
        TeamInfo& team = reviewingTeam();
        team.noofDRSLeft = std::min(team.noofDRSLeft + 1, kMostReviews);
    }
    clock().setTimeScale(1);
    clearTheStage();
    screens_->showEdgeStrip(false);
    screens_->showEdgeVerdict(std::nullopt);
    play_.field.ball->setActive(false);

    cutToMainUmpire(play_);
    std::string_view clip;
    if (edged) {
        clip = givenOut_ ? "Out2_New" : "DRS_SorryOut";
        makeFieldersToCelebrate(play_);
    } else {
        clip = givenOut_ ? "DRS_SorryNotOut" : "NotOut";
    }
    play_.field.mainUmpire->animator.crossFade(clip);
    screens_->showDecision(ReviewDecision{.out = edged, .reversed = !upheld});
    play_.rules->PlayComentary(upheld ? "DRS Umpire Call" : "DRS Umpire Not Call");
    play_.rules->PlayGameSound("Cheer");
    co_await seconds(upheld ? kVerdictUpheldSeconds : kVerdictReversedSeconds);
    book(edged ? strikerOut(WicketType::CaughtBehind) : BallResult{.batsmanOut = GameController::match.StrikerIndex});
}

void Reviews::cutAway() const {
    cutTo(play_, *play_.field.cameras.main);
    play_.field.cameras.main->setEnabled(false);
}

void Reviews::clearTheStage() const {
    for (Camera* camera : {props_.tracking, props_.edgeSide, props_.infrared}) {
        if (camera) camera->setEnabled(false);
    }
    for (SceneObject* object :
         {props_.redTrail, props_.blueTrail, props_.impactMarker, props_.inLineBand, props_.hotSpot}) {
        if (object) object->setActive(false);
    }
}

void Reviews::book(const BallResult& result) {
    stage_ = Stage::None;
    screens_->showDecision(std::nullopt);
    play_.ball.pauseTheBall = false;
    DeliveryState& delivery = GameController::delivery;
    // The review was the replay: the ball goes straight to the book.
    delivery.canShowReplay = false;
    delivery.reviewReplay = false;
    deadBall_.hold(result);
    replays_.endReview();
}

}  // namespace cricket::sim
