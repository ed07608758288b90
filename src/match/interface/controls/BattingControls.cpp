/*
 * Runs the batsman's buttons and the timing meter. Shot buttons and run buttons take turns:
 * EnableShot() puts the run and cancel buttons away, and EnableRun() hides the shot buttons.
 * Lofted or grounded is settled in choose(), which keeps the buttons, the delivery and the saved
 * preference in step. Run requests go to GameMode through PassToRun(), and canToggle_ holds back
 * further presses of the run button for a while after each.
 */
#include "match/interface/controls/BattingControls.h"

#include <algorithm>
#include <cmath>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

constexpr std::string_view kLoftedKey = "BattingControlsLofted";
constexpr float kRunRequestSeconds = 1;
constexpr float kOneMoment = 0.001F;
constexpr float kFullLoftMeter = 100;
constexpr float kLeastAbility = 30;
constexpr float kNarrowestPerfectBand = 2.5F;

// The harder the game, the less each point of ability widens the perfect band.
double bandScalePerAbility(Difficulty difficulty) {
    if (difficulty == Difficulty::Hard) return 0.002;
    return difficulty == Difficulty::Medium ? 0.003 : 0.004;
}

}  // namespace

BattingControls::BattingControls(Widgets widgets) : widgets_(widgets) {
    widgets_.LoftBtn.onPress = [this] { loftButtonClicked(); };
    widgets_.GroundedBtn.onPress = [this] { GroundedButtonClicked(); };
    // On the press, not the release: a quick single has no time to spare.
    widgets_.RunBtn.onPress = [this] { RunClicked(); };
    widgets_.CancelBtn.onPress = [this] { CancelClicked(); };
}

void BattingControls::onCreate() {
    Hide(true);
    showTimingMeter(false);
    hideCancelBtn();
    widgets_.LoftMeter.hide();
    // Brings back the last saved choice, with anything but 0 meaning lofted.
    choose(preferences().getInt(kLoftedKey) != 0);
}

void BattingControls::Hide(bool hidden) {
    widgets_.allBtns.setVisible(!hidden);
}

void BattingControls::loftButtonClicked() {
    Tutorial::instance()->hideTutorial();
    // Puts the clock back to full speed, in case it was slowed or stopped.
    clock().setTimeScale(1);
    // Choosing the loft also asks for a run, without the canToggle_ test that the run button has
    // to pass. The grounded button does the reverse and cancels one.
    PassToRun();
    choose(true);
}

void BattingControls::GroundedButtonClicked() {
    CancelClicked();
    choose(false);
}

void BattingControls::choose(bool lofted) {
    lofted_ = lofted;
    GameController::delivery.prevPowerShot = lofted;
    widgets_.loftSelected.setVisible(lofted);
    // The button of the standing choice is disabled, so only the other can be pressed.
    widgets_.LoftBtn.setInteractable(!lofted);
    widgets_.groundSelected.setVisible(!lofted);
    widgets_.GroundedBtn.setInteractable(lofted);
    preferences().setInt(kLoftedKey, lofted ? 1 : 0);
}

void BattingControls::EnableShot(bool enabled) {
    widgets_.shotButtons.setVisible(enabled);
    if (enabled) hideCancelBtn();
}

// Decides afresh whether the loft button can be pressed, overriding what choose() last set. Where
// lofts are rationed and it isn't a free hit, the batsman's meter must be full: at 60 the bar is
// filled to 0.6 and the button stays off.
void BattingControls::LoftMeterFill(int batsmanID) {
    const bool rationed = GameController::rules().rationsLofts && !MatchController::instance()->lineFreeHit();
    widgets_.LoftMeter.setVisible(rationed);
    if (!rationed) {
        widgets_.LoftBtn.setInteractable(true);
        return;
    }
    const float percent = GameController::battingTeam().player(batsmanID).LoftMeterFillVal;
    widgets_.LoftFill.setFill(percent / kFullLoftMeter);
    widgets_.LoftBtn.setInteractable(percent >= kFullLoftMeter);
    widgets_.loftProgress.setText(decimalText(percent) + "%");
}

void BattingControls::EnableRun(bool enabled) {
    widgets_.RunBtn.setVisible(enabled);
    if (!enabled) return;
    widgets_.shotButtons.hide();
    // The button has only just appeared, so a press at the same instant isn't taken for a run.
    blockRunsFor(kOneMoment);
}

void BattingControls::EnableCancelRun(bool enabled) {
    widgets_.CancelBtn.setVisible(enabled);
}

void BattingControls::RunClicked() {
    if (canToggle_) PassToRun();
}

void BattingControls::PassToRun() {
    GameMode::instance()->InitRun(true);
    blockRunsFor(kRunRequestSeconds);
}

void BattingControls::CancelClicked() {
    widgets_.CancelBtn.hide();
    GameMode::instance()->CancelRun();
}

void BattingControls::RunCompleted() {
    blockRunsFor(kOneMoment);
}

// Affects only the run button; PassToRun() itself doesn't look at the flag.
void BattingControls::blockRunsFor(float duration) {
    canToggle_ = false;
    after(duration, [this] { canToggle_ = true; });
}

// Takes the run button away too, not just the cancel button.
void BattingControls::hideCancelBtn() {
    widgets_.CancelBtn.hide();
    widgets_.RunBtn.hide();
}

void BattingControls::updateBatsmanTiming(float ability) {
    const double perAbility = bandScalePerAbility(GameController::setup.difficultyMode);
    // Ability counts as at least 30. On Medium, 50 gives a scale of 0.15, while 10 is raised to 30
    // and gives 0.09.
    const auto scale = static_cast<float>(std::max(ability, kLeastAbility) * perAbility);
    widgets_.perfectRegion.scale = {scale, 1};
    // Follows the drawn band's scale but never drops below 2.5 before rounding up, so the smallest
    // value is 3.
    btmPerfectValue_ = static_cast<int>(std::ceil(std::max(kPerfectBandReach * scale, kNarrowestPerfectBand)));
}

void BattingControls::showTimingMeter(bool shown) {
    widgets_.battingMeter.setVisible(shown);
}

void BattingControls::setTiming(float reading, std::string_view grade) {
    Widget& needle = widgets_.battingMeterPointer;
    // A reading equal to kTimingRange moves the needle by half its parent's width, half that
    // reading by a quarter, and a negative one the other way.
    needle.setX(reading / kTimingRange * needle.parent()->size().x / 2);
    widgets_.battingTimingNeedleText.setText(grade);
}

bool BattingControls::offersShotChoice() const {
    // Once the timing meter is up the choice is over, even if the shot buttons haven't been hidden
    // yet.
    return widgets_.shotButtons.shown() && !widgets_.battingMeter.visible();
}

bool BattingControls::offersRun() const {
    return widgets_.RunBtn.shown();
}

bool BattingControls::offersCancel() const {
    return widgets_.CancelBtn.shown();
}

}  // namespace cricket
