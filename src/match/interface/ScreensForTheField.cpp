/*
 * Forwards each call from the simulation to the one instance of the screen that handles it, and
 * returns the batting and bowling values that the simulation asks for. It keeps no state, so an
 * answer is whatever the screen gives at that moment. The screens must exist before the first
 * call, as their instances are used directly. Many calls pass straight through, while some flip a
 * flag, do two things in order or depend on another screen.
 */
#include "match/interface/ScreensForTheField.h"

#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/controls/PreviewScreen.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/pause/ResumeCountdown.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/interface/strip/SixMeters.h"
#include "match/interface/trajectory/BallSimulationManager.h"

namespace cricket {

void ScreensForTheField::updateBatsmanTiming(float battingAbility) {
    BattingControls::instance()->updateBatsmanTiming(battingAbility);
}

int ScreensForTheField::btmPerfectValue() const {
    return BattingControls::instance()->btmPerfectValue();
}

bool ScreensForTheField::lofted() const {
    return BattingControls::instance()->lofted();
}

void ScreensForTheField::showBattingMeter(bool shown) {
    BattingControls::instance()->showTimingMeter(shown);
}

void ScreensForTheField::setTimingNeedle(float position, std::string_view grade) {
    BattingControls::instance()->setTiming(position, grade);
}

void ScreensForTheField::showBattingControls(bool shown) {
    // The screen's own switch says hidden, so the flag is turned round: shown becomes Hide(false).
    BattingControls::instance()->Hide(!shown);
}

void ScreensForTheField::RunCompleted() {
    BattingControls::instance()->RunCompleted();
}

void ScreensForTheField::resetSpeedMeter() {
    BowlingControls::instance()->clearSpeedMeter();
}

float ScreensForTheField::getArrowPos() const {
    return BowlingControls::instance()->getArrowPos();
}

void ScreensForTheField::showFreeHitBg(bool shown) {
    ScoreBoard::instance()->showFreeHitBg(shown);
}

void ScreensForTheField::BowlerToBatsman() {
    ScoreBoard::instance()->BowlerToBatsman();
}

void ScreensForTheField::UpdateStripText(std::string_view text) {
    ScoreBoard::instance()->UpdateStripText(text);
}

void ScreensForTheField::showSixDistance(int metres) {
    // The distance goes in before the panel shows, so that the figure of the previous six doesn't
    // appear first.
    SixMeters::instance()->setDistance(metres);
    SixMeters::instance()->show(true);
}

void ScreensForTheField::hideSixDistance() {
    SixMeters::instance()->show(false);
}

void ScreensForTheField::UpdatePreviewScreen(const FieldMap& map) {
    PreviewScreen::instance()->UpdatePreviewScreen(map);
}

void ScreensForTheField::UpdateBowlerSideChangeUI(StumpSide side) {
    PreviewScreen::instance()->UpdateBowlerSideChangeUI(side);
}

void ScreensForTheField::showFieldChangedAlert(bool shown) {
    PreviewScreen::instance()->showFieldChangedAlert(shown);
}

void ScreensForTheField::previewCameraSwitched(bool on) {
    // While the camera is on, the preview gives way to it. The switch is ignored when the score
    // board isn't shown, so that Hide(false) can't bring the preview up without it.
    if (ScoreBoard::instance()->isShown()) PreviewScreen::instance()->Hide(on);
}

void ScreensForTheField::recordFlight(const RecordedFlight& flight) {
    BallSimulationManager::instance()->SetTempData(flight);
}

// Hides each panel by itself. No single call here brings them all back, so each has to be shown
// again on its own.
void ScreensForTheField::clearForCloseUp() {
    ScoreBoard::instance()->Hide(true);
    PreviewScreen::instance()->Hide(true);
    BowlingControls::instance()->Hide(true);
    BattingControls::instance()->Hide(true);
    PauseGameScreen::instance()->Hide(true);
}

void ScreensForTheField::beginResumeCountdown() {
    ResumeCountdown::instance()->show(true);
}

void ScreensForTheField::showCountdownDigit(int digit) {
    ResumeCountdown::instance()->showDigit(digit);
}

void ScreensForTheField::endResumeCountdown() {
    ResumeCountdown::instance()->show(false);
}

}  // namespace cricket
