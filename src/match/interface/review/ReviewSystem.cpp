/*
 * Runs the review request for decisions other than leg-before. ShowUltraEdgeReview() stores the
 * request and fills the panel, then StartTimer() begins a five-second count in unscaled time. When
 * the count ends, a user's review is declined and the computer's is taken. ReviewAnswer lets one
 * answer through, and that answer stops the count and hides the panel.
 */
#include "match/interface/review/ReviewSystem.h"

#include <cmath>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Text.h"
#include "match/interface/TeamFlag.h"

namespace cricket {
namespace {

constexpr float kCountSeconds = 5;
constexpr float kCountFrom = 6;
constexpr float kFlagFadeSeconds = 3;

}  // namespace

ReviewSystem::ReviewSystem(const ReviewRequestWidgets& widgets) : widgets_(widgets) {
    widgets_.holder.hide();
    widgets_.yes.onClick = [this] { YesBtnClicked(); };
    widgets_.no.onClick = [this] { NoBtnClicked(); };
}

void ReviewSystem::ShowUltraEdgeReview(const ReviewRequest& request) {
    request_ = request;
    answer_.open();
    const bool usersCall = request.reviewer == Side::User;
    const TeamInfo& team = reviewingTeam(request);
    widgets_.buttons.setVisible(usersCall);
    widgets_.status.setText(usersCall ? "CONTEST UMPIRE DECISION?" : "PLEASE WAIT...CHECKING FOR REVIEW");
    widgets_.yesText.setText(usersCall ? "YES" : "OK");
    showFlag(widgets_.flag, team);
    // The computer's flag starts invisible, because StartTimer() fades it in as the sign that a
    // review is coming.
    widgets_.flag.alpha = usersCall ? 1 : 0;
    widgets_.team.setText(toUpper(team.abbrevation));
    widgets_.reviewsLeft.setText(fmt::format("REVIEWS LEFT: {}", team.noofDRSLeft));
    widgets_.holder.show();
}

void ReviewSystem::StartTimer() {
    // The 7 is only a starting text; count() replaces it with 6 on its first pass.
    widgets_.timer.setText("7");
    widgets_.timeFill.setFill(1);
    countdown_.stop();
    countdown_ = start(count());
    play(tween::fill(widgets_.timeFill, 0, kCountSeconds).ease(Ease::Linear).unscaled());
    if (request_.reviewer == Side::User) return;
    const std::string asked = toUpper(reviewingTeam(request_).teamName) + " HAS ASKED FOR REVIEW";
    // The status changes when the flag's fade ends, three seconds into the count of five, which
    // leaves about two seconds to read it. The text is captured by value, as the local string is
    // gone by then.
    play(tween::fade(widgets_.flag, 1, kFlagFadeSeconds).unscaled().onComplete([this, asked] {
        widgets_.status.setText(asked);
    }));
}

Sequence ReviewSystem::count() {
    for (float elapsed = 0; elapsed < kCountSeconds; elapsed += clock().unscaledDelta()) {
        // Falls from 6 towards 1 over the five seconds. At 2.5 s, 6 - 2.5 * 5 / 5 gives 3.5, shown
        // as 3; the last frames before 5 s show 1.
        const float left = kCountFrom - elapsed * (kCountFrom - 1) / kCountSeconds;
        widgets_.timer.setText(std::to_string(static_cast<int>(std::floor(left))));
        co_await nextFrame();
    }
    NoBtnClicked();
}

void ReviewSystem::YesBtnClicked() {
    if (!answer_.give(true)) return;
    countdown_.stop();
    widgets_.holder.hide();
}

void ReviewSystem::NoBtnClicked() {
    // For the computer, the end of the count means yes, so it is sent on before the refusal below
    // can be given.
    if (request_.reviewer == Side::Computer) {
        widgets_.timer.setText("0");
        return YesBtnClicked();
    }
    if (!answer_.give(false)) return;
    countdown_.stop();
    widgets_.holder.hide();
}

}  // namespace cricket
