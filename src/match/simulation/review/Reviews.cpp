/*
 * Runs a review from the umpire's ruling to the booked result. An offer method decides whether a
 * side may ask, and ask() holds the ruling and opens the panel. The answer either posts the held
 * ball or starts a replay, which watchTheBall() feeds step by step. The replay reports back
 * through the ReviewOutcome overrides, ending with book(). stage_ says which of these steps is
 * current, so it must be back at None before another review can be offered.
 */
#include "match/simulation/review/Reviews.h"

#include "data/GameController.h"
#include "match/simulation/replay/Replays.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/umpiring/DeadBall.h"

namespace cricket::sim {

namespace {

bool reviewsAreKept() {
    return GameController::rules().keepsReviews;
}

TeamInfo& teamOf(Side side) {
    return side == Side::User ? GameController::myTeam() : GameController::opponentTeam();
}

}  // namespace

void Reviews::connect(ReviewScreens& screens, const ReviewStage& stage) {
    tools_.screens = &screens;
    tools_.stage = stage;
    tools_.clearTheStage();
}

bool Reviews::mayBeReviewed() const {
    // A scene without the television's tools has no reviews.
    const bool equipped = tools_.stage.tracking != nullptr;
    return equipped && !play_.replayMode && !underReview() && reviewsAreKept() && play_.delivery.canTakeWicket();
}

TeamInfo& Reviews::reviewingTeam() const {
    return teamOf(request_.reviewer);
}

bool Reviews::offerLbwReview(const BallResult& ruled) {
    if (!mayBeReviewed()) return false;
    // Without a recorded appeal a default one stands in, so the offer is still worked out.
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
    // Both numbers are drawn before the situation is judged, so two draws are used up whether or
    // not a review is offered.
    const int conviction = random.range(0, 50);
    const int chance = random.range(0, 10);
    const std::optional<LbwReviewOffer> offer = lbwReviewOffer(situation, conviction, chance);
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
    // True when the reviewer and the batting side are the same. If the computer reviews while the
    // user fields, both comparisons are false, and the result is true.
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
    // Keeps the umpire's ruling so that decline() can post it unchanged.
    deadBall_.hold(ruled);
    play_.rules->allowPause(false);
    tools_.screens->askForReview(request);
}

void Reviews::reviewAnswered(bool taken) {
    if (stage_ != Stage::Request) return;
    // An edge request stops the clock; without this line play would stay frozen after the answer.
    clock().setTimeScale(1);
    taken ? take() : decline();
}

void Reviews::decline() {
    stage_ = Stage::None;
    if (kind_ == ReviewKind::Lbw) cutToMainUmpire(play_);
    deadBall_.post();
}

void Reviews::take() {
    if (kind_ == ReviewKind::Lbw) {
        // Here the review isn't spent yet: the tracking replay calls loseReview() at the verdict,
        // if it was lost.
        stage_ = Stage::Tracking;
        tracking_.begin(givenOut_, request_.battingSide);
    } else {
        // A review of a catch behind is spent when it is asked for, and given back if the call is overturned.
        loseReview();
        stage_ = Stage::Edge;
        edge_.begin(givenOut_);
    }
    play_.commentary("Review Asked");
    DeliveryState& delivery = GameController::delivery;
    delivery.canShowReplay = true;
    delivery.reviewReplay = true;
    play_.rules->GameIsOnReplay();
    // The stage and the flags are set before the replay starts, so that watchTheBall() knows from
    // its first step which replay to feed.
    replays_.ShowReplay();
}

void Reviews::watchTheBall() {
    if (!play_.replayMode || play_.action != DeliveryPhase::BallInFlight || play_.ball.pauseTheBall) return;
    const Vec3 at = play_.ball.position();
    const float contactZ = play_.record.contactZ;
    if (stage_ == Stage::Edge) return edge_.watch(at, contactZ);
    if (stage_ == Stage::Tracking) tracking_.watch(at, contactZ);
}

void Reviews::loseReview() {
    TeamInfo& team = reviewingTeam();
    // Stops at zero, so a count never goes negative.
    team.noofDRSLeft = std::max(team.noofDRSLeft - 1, 0);
}

void Reviews::refundReview() {
    TeamInfo& team = reviewingTeam();
    // Capped at the innings' allowance: an edge review takes 2 down to 1, and an overturned call
    // brings it back to 2, never to 3.
    team.noofDRSLeft = std::min(team.noofDRSLeft + 1, kReviewsPerInnings);
}

void Reviews::book(const BallResult& result) {
    stage_ = Stage::None;
    tools_.screens->showDecision(std::nullopt);
    play_.ball.pauseTheBall = false;
    DeliveryState& delivery = GameController::delivery;
    // The review was the replay: the ball goes straight to the book.
    delivery.canShowReplay = false;
    delivery.reviewReplay = false;
    // The third umpire's finding is held where ask() held the ruling on the field, and ending the
    // review then lets it go forward.
    deadBall_.hold(result);
    replays_.endReview();
}

}  // namespace cricket::sim
