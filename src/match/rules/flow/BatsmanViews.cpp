/*
 * Plays the two walks after a wicket as a chain of short timed steps: out beside one card, in
 * beside the other, then the over check. `status.action` says which walk is showing and guards the
 * two stop methods, while `tasks_` holds the fades between steps. If the wicket ended the innings,
 * the walk-in is left out.
 */
#include "match/rules/flow/BatsmanViews.h"

#include "data/GameController.h"
#include "match/interface/AdBreaks.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/intro/IntroScript.h"
#include "match/interface/summaries/BatsmanInfo.h"
#include "match/interface/summaries/BatsmanRecord.h"
#include "match/rules/Crew.h"
#include "match/rules/Panels.h"

namespace cricket::rules {
namespace {

constexpr float kFadeSeconds = 0.2F;

}  // namespace

void BatsmanViews::InitBatsmanInfo(int batsmanOut) {
    if (!GameController::rules().hasScorecards) return;
    // Kept in a member because the walk-off starts only after the ad break and the fade, and the
    // scorecard needs the index again when it ends.
    batsmanOutIndex_ = batsmanOut;
    forbidPause(crew_.status);
    BatsmanInfo::instance()->UpdateRecord(GameController::match.BattingTeamIndex, batsmanOut);
    afterAdBreak([this] { tasks_.after(kFadeSeconds, [this] { ShowBatsmamInfoView(); }); });
}

void BatsmanViews::ShowBatsmamInfoView() {
    hidePlayPanels();
    BatsmanInfo::instance()->Hide(false);
    crew_.status.action = InterfacePhase::BatsmanOut;
    IntroScript::instance()->initBatsmanExit(batsmanOutIndex_);
}

void BatsmanViews::batsmanExitStopped() {
    if (crew_.status.action != InterfacePhase::BatsmanOut) return;
    // Cleared before the fade starts, so a second stop during those 0.2 seconds fails the check
    // above and can't queue the next view twice.
    crew_.status.action = InterfacePhase::None;
    tasks_.after(kFadeSeconds, [this] { stoppedExitView(); });
}

void BatsmanViews::stoppedExitView() {
    BatsmanInfo::instance()->Hide(true);
    BattingScorecard::instance()->UpdateWicket(batsmanOutIndex_);
    // A completed innings has no next batsman to bring in, so the field is released here, as
    // `BatsmanEntryView` does otherwise.
    if (!crew_.status.inningsCompleted) return ShowBatsmanRecord();
    MatchController::instance()->IntroCompleted();
    crew_.innings.CheckForOverComplete();
}

void BatsmanViews::ShowBatsmanRecord() {
    BatsmanRecord::instance()->UpdateRecord(GameController::match.BattingTeamIndex, crew_.book.NewBatsmanIndex());
    IntroScript::instance()->initBatsmanEntry(crew_.book.NewBatsmanIndex());
    BatsmanRecord::instance()->Show(true);
    // The wait keeps the tap that cut the walk-off short from skipping the walk-in too.
    tasks_.after(kFadeSeconds, [this] { crew_.status.action = InterfacePhase::BatsmanIn; });
}

void BatsmanViews::batsmanEntryStopped() {
    if (crew_.status.action != InterfacePhase::BatsmanIn) return;
    crew_.status.action = InterfacePhase::None;
    tasks_.after(kFadeSeconds, [this] { BatsmanEntryView(); });
}

void BatsmanViews::BatsmanEntryView() {
    BatsmanRecord::instance()->Show(false);
    MatchController::instance()->IntroCompleted();
    crew_.innings.CheckForOverComplete();
}

bool BatsmanViews::filming() const {
    const InterfacePhase action = crew_.status.action;
    return action == InterfacePhase::Intro || action == InterfacePhase::BatsmanOut ||
           action == InterfacePhase::BatsmanIn;
}

// The script is advanced only during a filmed phase; in the fades between the walks `action` is
// `None` and it stands still.
void BatsmanViews::update() {
    if (filming()) IntroScript::instance()->UpdateIntro();
}

}  // namespace cricket::rules
