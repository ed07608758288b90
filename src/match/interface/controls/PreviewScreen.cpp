/*
 * Draws the field map from the positions it is given and lets the user step through the numbered
 * fields. The chosen number lives in GameController::match, not here, so the label has to be
 * refreshed from it after each change.
 */
#include "match/interface/controls/PreviewScreen.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

// Fields 1 to 10 are closed and higher numbers are open, counted again from 1: field 10 reads
// CLOSED FIELD10 and field 11 reads OPEN FIELD1.
constexpr int kClosedFields = 10;
constexpr float kSideButtonShift = 15;

bool canChangeFieldPlacement() {
    const MatchProgress& match = GameController::match;
    return !(MatchController::instance()->lineFreeHit() && match.noBallFacedBatsmanId == match.StrikerIndex);
}

}  // namespace

PreviewScreen::PreviewScreen(Widgets widgets) : widgets_(widgets) {
    Hide(true);
    hideBtns(false);
    showFieldChangedAlert(false);
    widgets_.PrevBtn.onClick = [this] { NavigationClicked(Step::Previous); };
    widgets_.NextBtn.onClick = [this] { NavigationClicked(Step::Next); };
    widgets_.BowlerSideBtn.onClick = [this] { BowlerSideChangeClicked(); };
}

void PreviewScreen::Hide(bool hidden) {
    widgets_.previewScreen.setVisible(!hidden);
}

void PreviewScreen::hideBtns(bool offered) {
    widgets_.BowlerSideBtn.setVisible(offered);
    widgets_.FieldRestrictBG.setVisible(offered);
    // The label is refreshed only when the buttons appear, so the constructor's call with false
    // does not read the match.
    if (offered) SetFieldPreview();
}

void PreviewScreen::showFieldChangedAlert(bool shown) {
    widgets_.alertPopup.setVisible(shown);
}

void PreviewScreen::SetFieldPreview() {
    const int field = GameController::match.fielderChangeIndex;
    widgets_.FieldStatus.setText(field <= kClosedFields ? fmt::format("CLOSED FIELD{}", field)
                                                        : fmt::format("OPEN FIELD{}", field - kClosedFields));
}

void PreviewScreen::NavigationClicked(Step step) {
    if (!canChangeFieldPlacement()) return;
    // A reference, so the steps below change the match's own field number.
    int& field = GameController::match.fielderChangeIndex;
    // This limits only the step forward. In a powerplay Next stops at 10, while Previous works
    // from any field above 1.
    const int lastAllowed = GameController::match.PowerPlay ? kClosedFields : kFieldLayoutCount;
    if (step == Step::Previous && field > 1) --field;
    if (step == Step::Next && field < lastAllowed) ++field;
    SetFieldPreview();
    MatchController::instance()->ResetFielders();
}

void PreviewScreen::BowlerSideChangeClicked() {
    MatchController::instance()->ActivateBowlerSideChangeViaUI();
}

void PreviewScreen::UpdateBowlerSideChangeUI(StumpSide side) {
    widgets_.BowlerSideBtn.setX(side == StumpSide::Left ? -kSideButtonShift : kSideButtonShift);
}

void PreviewScreen::UpdatePreviewScreen(const FieldMap& map) {
    // Height is dropped and the ground's x and z become the map's x and y. With a circleSize of 2,
    // a man at x 10, z -20 is drawn at 20, -40.
    const auto place = [this](Widget& icon, Vec3 at) { icon.setPosition(Vec2{at.x, at.z} * widgets_.circleSize); };
    place(widgets_.StrikerIcon, map.striker);
    place(widgets_.RunnerIcon, map.nonStriker);
    for (std::size_t i = 0; i < map.fielders.size(); ++i) place(*widgets_.FielderIcon[i], map.fielders[i]);
    // The ball may be absent from the map; its icon is then hidden and keeps its last place.
    widgets_.BallIcon.setVisible(map.ball.has_value());
    if (map.ball) place(widgets_.BallIcon, *map.ball);
}

}  // namespace cricket
