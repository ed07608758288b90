/*
 * Decides whether a ball that went against the user earns an offer to replay it for a rewarded
 * video, and sees that offer through. dueFor compares the ball with the match as it stood before
 * the ball was scored. open then shows the popup in slow motion, and from there the offer ends in
 * grant or decline. Both go through DisableRVPopUp, which empties offer_, and that empty state is
 * what tells a late reward that there is nothing left to grant. A grant is stored under a key
 * until forgetGrants deletes it.
 */
#include "match/rules/flow/RebowlOffers.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/rules/scoring/RewardCounters.h"
#include "services/ads/AdConstants.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket::rules {
namespace {

constexpr float kCountdownSeconds = 5;
constexpr float kSlowMotion = 0.3F;
constexpr int kMostRunsOffAShot = 6;

// In the order of `Rebowl`.
constexpr std::array<std::string_view, 6> kGrantKeys{"3wides",      "aifirstsix", "lastball",
                                                     "firstwicket", "lastwicket", "duckout"};

// The cast makes the order of kGrantKeys part of the stored format: a new Rebowl value needs its
// key at the same position.
std::string grantKey(Rebowl kind) {
    return modeKey(kGrantKeys.at(static_cast<std::size_t>(kind)));
}

bool isThirdWide(const PlayedBall& ball) {
    // Counts the wides before this one. With 2 earlier wides this is the third and qualifies; with
    // 4 it is the fifth and qualifies too. With 0 the remainder is also 0, hence the separate
    // test.
    const int earlier = GameController::match.WideInAOver;
    return ball.wide && !ball.wicket() && earlier > 0 && earlier % 2 == 0;
}

/// The last ball of a chase, which fell short with the target a single shot away.
bool isNearMiss(const PlayedBall& ball) {
    const MatchProgress& match = GameController::match;
    const TeamInfo& team = GameController::battingTeam();
    // This ball is not yet in currentMatchBalls, so it is added here: in an innings of 12 balls
    // the last one arrives with 11 counted.
    if (!isChase() || !ball.legal() || team.currentMatchBalls + 1 != match.totalOvers * kBallsPerOver) return false;
    const int needed = match.TargetToChase - team.currentMatchScores;
    return ball.totalRuns() < needed && needed + ball.result.runsScored <= kMostRunsOffAShot;
}

bool isDuck(const BallResult& wicket) {
    // Runs off this ball are not in the batsman's total yet, and they belong to the striker. A
    // striker on 0 who is run out after completing one run has 0 + 1, which is no duck.
    const int offThisBall = wicket.batsmanOut == wicket.batsmanID ? wicket.runsScored : 0;
    return GameController::battingTeam().player(wicket.batsmanOut).BatsmanList.RunsScored + offThisBall == 0;
}

bool applies(Rebowl kind, const PlayedBall& ball, const RewardCounters& counters) {
    const bool userBats = GameController::userBats();
    // A wicket off a no-ball brings no offer.
    const bool userIsOut = userBats && ball.wicket() && !ball.noBall;
    switch (kind) {
        case Rebowl::ThirdWide: return !userBats && isThirdWide(ball);
        case Rebowl::FirstSixConceded:
            // The count must still be 0, so the counter has to be raised after this question is
            // asked, not before.
            return !userBats && ball.legal() && ball.six() && counters.count(Counter::OppSix) == 0;
        case Rebowl::LastBall: return userBats && isNearMiss(ball);
        case Rebowl::FirstWicket: return userIsOut && inningsWickets() == 0;
        // The wicket is not counted yet: with 10 to fall, the last one comes with 9 down.
        case Rebowl::LastWicket: return userIsOut && inningsWickets() == GameController::match.totalWickets - 1;
        case Rebowl::Duck: return userIsOut && isDuck(ball.result);
    }
    return false;
}

// Also false when there is no ad manager, so a popup is not opened for a video that cannot play.
bool videoIsReady() {
    TarvikAdManager* ads = TarvikAdManager::Instance();
    return ads && AdConstants::InternetAvailable() && ads->HasRewardedReady();
}

}  // namespace

RebowlOffers::RebowlOffers(const RebowlWidgets& widgets) : widgets_(widgets) {
    widgets_.rvPopup.hide();
    widgets_.accept.onClick = [this] { RebowlSelected(); };
    widgets_.decline.onClick = [this] { decline(); };
}

std::optional<Rebowl> RebowlOffers::dueFor(const PlayedBall& ball, const RewardCounters& counters) {
    if (!GameController::rules().offersRebowls || !videoIsReady()) return std::nullopt;
    // The order is the priority when several kinds fit. A duck that is also the first wicket
    // counts as FirstWicket, and falls through to Duck if FirstWicket has already been granted.
    for (const Rebowl kind : {Rebowl::FirstWicket, Rebowl::LastWicket, Rebowl::Duck, Rebowl::ThirdWide,
                              Rebowl::FirstSixConceded, Rebowl::LastBall}) {
        if (applies(kind, ball, counters) && !preferences().hasKey(grantKey(kind))) return kind;
    }
    return std::nullopt;
}

void RebowlOffers::forgetGrants() {
    // Uses modeKey just as grantKey does, so that it deletes the same keys that grant writes.
    for (const std::string_view key : kGrantKeys) preferences().deleteKey(modeKey(key));
}

void RebowlOffers::open(Rebowl kind, Outcome outcome) {
    offer_ = Offer{kind, std::move(outcome)};
    widgets_.rvPopupText.setText(GameController::userBowls() ? "REBOWL LAST BALL" : "FACE LAST BALL AGAIN");
    widgets_.RVFillmeter.setFill(1);
    widgets_.rvPopup.setInteractable(true);
    widgets_.rvPopup.show();
    clock().setTimeScale(kSlowMotion);
    // The countdown must ignore the time scale: at 0.3, five scaled seconds would last almost 17
    // real ones. Running out counts as declining.
    tasks_.play(
        tween::fill(widgets_.RVFillmeter, 0, kCountdownSeconds).ease(Ease::Linear).unscaled().onComplete([this] {
            decline();
        }));
}

void RebowlOffers::RebowlSelected() {
    // The ad manager keeps the action, and outlives the match.
    const auto reward = [self = Handle{this}] {
        if (self && self->offer_) self->grant();
    };
    // If no video starts, the popup stays open and its countdown goes on, so the user may try
    // again or decline.
    if (!AdConstants::InternetAvailable() || !TarvikAdManager::Instance()->ShowRewarded(reward)) return;
    // The reward may already have been given during ShowRewarded, and the offer closed with it.
    if (!offer_) return;
    // Stops the countdown, which would otherwise decline the offer while the video plays.
    tasks_.stopAllTasks();
    widgets_.rvPopup.setInteractable(false);
    tasks_.start(awaitVideo());
}

Sequence RebowlOffers::awaitVideo() {
    while (TarvikAdManager::Instance()->isShowingRewarded()) co_await nextFrame();
    // A reward would have closed the offer, and stopped this.
    decline();
}

void RebowlOffers::grant() {
    // The offer is closed before its action is called, so the action finds normal speed and no
    // offer open, and may open another.
    const Offer offer = DisableRVPopUp();
    preferences().setInt(grantKey(offer.kind), 1);
    offer.outcome.granted();
}

void RebowlOffers::decline() {
    DisableRVPopUp().outcome.declined();
}

RebowlOffers::Offer RebowlOffers::DisableRVPopUp() {
    tasks_.stopAllTasks();
    widgets_.rvPopup.hide();
    clock().setTimeScale(1);
    // Needs an open offer: value() throws when there is none.
    return std::exchange(offer_, std::nullopt).value();
}

}  // namespace cricket::rules
