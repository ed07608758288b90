#include "autoplay/match/ReviewWatch.h"

#include <nlohmann/json.hpp>

#include "data/GameController.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Ui.h"
#include "match/simulation/MatchController.h"

namespace cricket::autoplay {
namespace {

/// Close enough to the end of the panel's count that nobody pressed anything.
constexpr double kTimedOutAfter[] = {5.9, 4.9};

const char* shownRequest() {
    if (ui().findShown("lbwReviewRequest")) return "lbw";
    if (ui().findShown("edgeReviewRequest")) return "edge";
    return nullptr;
}

}  // namespace

void ReviewWatch::update() {
    // Looking for a panel walks the whole interface; between reviews there is none to find.
    const MatchController* match = MatchController::instance();
    if (!wasShown_ && !(match && match->underReview())) return;
    const char* shown = shownRequest();
    if (shown && !wasShown_) {
        const std::string kind = shown;
        request_ = Request{
            .kind = kind, .byUser = ui().findShown(kind + "ReviewYes") != nullptr, .openedAt = clock().realNow()};
    }
    if (!shown && wasShown_) settle();
    wasShown_ = shown != nullptr;
}

void ReviewWatch::settle() {
    if (!request_ || request_->answer) return;
    const double open = clock().realNow() - request_->openedAt;
    const double limit = kTimedOutAfter[request_->kind == "lbw" ? 0 : 1];
    if (GameController::delivery.reviewReplay) {
        request_->answer = "taken";
    } else {
        request_->answer = open >= limit ? "timedOut" : "declined";
    }
}

std::optional<Line> ReviewWatch::takeForBall(bool isWicket) {
    // A declined request is booked before its panel has gone.
    settle();
    if (!request_ || !request_->answer) return std::nullopt;
    const Request request = *std::exchange(request_, std::nullopt);
    const bool userBats = GameController::userBats();
    // Only a decision that went against a side is put to it: the batting side contests an out.
    const bool battingSideAsked = request.byUser == userBats;
    Line line{
        {"kind", request.kind},
        {"by", request.byUser ? "user" : "computer"},
        {"answer", *request.answer},
        {"reviewsLeft",
         {{"user", GameController::myTeam().noofDRSLeft}, {"computer", GameController::opponentTeam().noofDRSLeft}}}};
    if (request.answer == "taken") line["verdict"] = battingSideAsked == isWicket ? "upheld" : "reversed";
    return line;
}

std::optional<std::string> ReviewWatch::problemAfterReview() {
    if (scenes().findAll<Camera>().empty()) return "no camera is on after a review";
    if (clock().timeScale() == 0) return "the game stands still after a review";
    return std::nullopt;
}

}  // namespace cricket::autoplay
