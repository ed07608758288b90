/*
 * Runs the leg-before review request and the panel of tracking results. ShowMe() opens the answer
 * and waits two seconds, DelayShowMe() fills the request panel, and SetDRSTimer() counts down
 * until a button, the computer or the end of the count answers. Both answers pass through answer_,
 * so only the first one closes the panel. The result rows are a separate part: they are reset
 * first, then revealed one call at a time. Delays and tweens run on real time, so they carry on
 * when the match clock is stopped.
 */
#include "match/interface/review/DRS.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "engine/graphics/Camera.h"
#include "match/interface/TeamFlag.h"
#include "match/interface/cameras/StandbyCam.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket {
namespace {

constexpr float kShowAfterSeconds = 2;
constexpr int kCountdownSeconds = 6;
/// The computer's captain makes his signal once the clock shows 2.
constexpr int kComputerAsksAt = 2;
constexpr float kRowOpenSeconds = 0.6F;
constexpr auto kShotOfferedRow = static_cast<std::size_t>(sim::TrackingRow::ShotOffered);

struct RowLook {
    Color plate;
    Color ink;
};

// Orange leaves the switch and shares the return at the end, which also serves any value outside
// the enum.
RowLook lookOf(sim::RowColour colour) {
    switch (colour) {
        case sim::RowColour::Red: return {{1, 0, 0, 0.8F}, kWhite};
        case sim::RowColour::Green: return {{0, 0.9F, 0.1F, 0.8F}, kBlack};
        case sim::RowColour::Orange: break;
    }
    return {{0.9F, 0.35F, 0, 0.8F}, kWhite};
}

}  // namespace

DRS::DRS(const Widgets& widgets) : widgets_(widgets) {
    widgets_.request.holder.hide();
    widgets_.request.yes.onClick = [this] { YesBtnClicked(); };
    widgets_.request.no.onClick = [this] { NoBtnClicked(); };
    Hide();
}

void DRS::ShowMe(const ReviewRequest& request) {
    request_ = request;
    answer_.open();
    // countdown_ holds first the delay and then the count, so stopping it here cancels an earlier
    // request in either stage.
    countdown_.stop();
    countdown_ = afterReal(kShowAfterSeconds, [this] { DelayShowMe(); });
}

void DRS::DelayShowMe() {
    MatchController::instance()->field().cameras.umpire->setEnabled(false);
    StandbyCam::instance()->RotateStandbyCam();

    const ReviewRequestWidgets& panel = widgets_.request;
    const TeamInfo& team = reviewingTeam(request_);
    panel.team.setText(team.teamName);
    panel.reviewsLeft.setText(fmt::format("{} CHANCES", team.noofDRSLeft));
    showFlag(panel.flag, team);
    // Only the user gets buttons; for the computer's review the panel shows a waiting message, and
    // SetSecond() does the rest.
    const bool usersCall = request_.reviewer == Side::User;
    panel.buttons.setVisible(usersCall);
    panel.status.setText(usersCall ? "Review the LBW decision?" : "Please Wait.... checking for DRS Review");
    panel.holder.show();
    countdown_ = start(SetDRSTimer());
}

Sequence DRS::SetDRSTimer() {
    secCount = kCountdownSeconds;
    widgets_.request.timeFill.setFill(1);
    play(tween::fill(widgets_.request.timeFill, 0, kCountdownSeconds).ease(Ease::Linear).unscaled());
    for (int second = 0; second < kCountdownSeconds; ++second) {
        SetSecond();
        co_await realSeconds(1);
    }
    // Reached when six seconds pass without an answer, which counts as declining the review.
    NoBtnClicked();
}

// Writes the current second, then counts down, so the checks below see one less than the label.
// When the computer asks, the fourth call writes 3, leaves 2 and changes the status; the sixth
// writes 1, leaves 0 and accepts, about five seconds after the count began.
void DRS::SetSecond() {
    widgets_.request.timer.setText(std::to_string(secCount));
    --secCount;
    if (!request_.computerAsks || secCount > kComputerAsksAt) return;
    widgets_.request.status.setText(fmt::format(" {} asked for DRS", reviewingTeam(request_).teamName));
    if (secCount == 0) YesBtnClicked();
}

void DRS::YesBtnClicked() {
    if (!answer_.give(true)) return;
    close();
}

void DRS::NoBtnClicked() {
    if (!answer_.give(false)) return;
    close();
}

// Reached only through the first answer. It stops the count, so the timer cannot go on writing to
// a hidden panel.
void DRS::close() {
    countdown_.stop();
    StandbyCam::instance()->PauseTween();
    widgets_.request.holder.hide();
}

void DRS::ResetPanelTransition() {
    widgets_.DRSResultUIHolder.show();
    for (std::size_t index = 0; index < widgets_.DRSResultUIPanel.size(); ++index) {
        const ResultRow& row = widgets_.DRSResultUIPanel[index];
        row.row.setVisible(index != kShotOfferedRow);
        // Zero height closes the row, and ShowDRSResultPanel() opens it again by scaling y to 1.
        row.opener.scale = {1, 0};
        row.text.setText("");
    }
}

void DRS::ShowDRSResultPanel(sim::TrackingRow row, const sim::TrackingLine& line) {
    // at() throws if the row's number lies outside the five rows, where plain indexing would be
    // undefined.
    const ResultRow& shown = widgets_.DRSResultUIPanel.at(static_cast<std::size_t>(row));
    const RowLook look = lookOf(line.colour);
    shown.row.show();
    shown.text.setText(line.text);
    shown.text.setColor(look.ink);
    shown.plate.style.fill = look.plate;
    shown.plate.style.fillEnd = look.plate;
    // This row was hidden by the reset rather than just closed. It appears at full height at once,
    // with no opening tween.
    if (row == sim::TrackingRow::ShotOffered) {
        shown.opener.scale = {1, 1};
        return;
    }
    play(tween::scale(shown.opener, Vec2{1, 1}, kRowOpenSeconds).unscaled());
}

void DRS::Hide() {
    widgets_.DRSResultUIPanel[kShotOfferedRow].row.hide();
    widgets_.DRSResultUIHolder.hide();
}

}  // namespace cricket
