/*
 * Runs the real match scene for tests that dictate the result of every ball. Opening builds a
 * session over a store that outlives it, enters the stadium and attaches a scorer; a restart
 * repeats this from the save in that same store. Posting only books a ball, and time passes
 * through awaitBall, wait and press.
 */
#include "match/rules/ScoredMatch.h"

#include <gtest/gtest.h>

#include "match/interface/strip/ScoreBoardBallList.h"

namespace cricket {

ScoredMatch::ScoredMatch(const MatchTerms& terms) : terms_(terms) {
    open(false);
    awaitBall();
}

void ScoredMatch::open(bool fromSave) {
    // The scorer works on the session, so it goes before emplace destroys the old one.
    scorer_.reset();
    session_.emplace(1, &store_);
    autoplay::setUpMatch({.mode = terms_.mode, .overs = terms_.overs});
    MatchSetup& setup = GameController::setup;
    setup.meFirstBatting = terms_.batsFirst == Side::User;
    setup.SuperOverMode = setup.meFirstBatting ? SuperOverSide::Bat : SuperOverSide::Bowl;
    // Must be set before enterStadium, which opens the match by this setup.
    setup.GameStartsFromSave = fromSave;
    autoplay::enterStadium(*session_);
    session_->platform().device.online = terms_.offers;
    GameController::tutorials = {true, true, true};
    scorer_.emplace(*session_);
}

void ScoredMatch::restart() {
    open(true);
}

void ScoredMatch::play(std::initializer_list<Call> calls) {
    for (const Call& call : calls) play(1, call);
}

void ScoredMatch::play(int times, const Call& call) {
    for (int ball = 0; ball < times; ++ball) {
        post(call);
        awaitBall();
    }
}

void ScoredMatch::post(const BallResult& result) {
    scorer_->post(result);
}

void ScoredMatch::wait(double duration) {
    // Whole steps only, so the wait may overrun by part of a step.
    for (double spent = 0; spent < duration; spent += kStepSeconds) session_->step();
}

void ScoredMatch::press(std::string_view button) {
    autoplay::Hands hands{autoplay::InputKind::Touch};
    // On failure this leaves only press; the calling test runs on.
    ASSERT_TRUE(hands.press(button)) << button;
    while (hands.busy()) {
        hands.update();
        session_->step();
    }
}

bool ScoredMatch::shows(std::string_view button) const {
    return ui().pressableButton(button) != nullptr;
}

const std::vector<std::string>& ScoredMatch::overList() {
    return ScoreBoardBallList::instance()->ballList();
}

std::pair<int, int> ScoredMatch::ends() {
    return {GameController::match.StrikerIndex, GameController::match.NonStrikerIndex};
}

}  // namespace cricket
