/*
 * Chooses a numbered layout, stands the fielders on it, and gives them something to do until the
 * ball is bowled. The layout numbers are kept in GameController::match, so a choice by
 * planComputerField() or reactToBoundary() holds until it is replaced, and ResetFielders() puts it
 * on the ground. warmUp() belongs after that, because it marks the slips by where men stand.
 * crouchSlips(), relaxSlips() and Chase all go by those marks.
 */
#include "match/simulation/fielding/FieldPlacement.h"

#include <utility>

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/AIFieldingSetupManager.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr std::array<std::string_view, 5> kIdles{"Morvesh_FielderIdle01", "Morvesh_FielderIdle02",
                                                 "Morvesh_FielderIdle03", "Morvesh_FielderIdle04",
                                                 "Morvesh_FielderIdle05"};

/// The field may not change for a free hit, unless the batsmen have.
bool fieldIsHeld(bool freeHit) {
    return freeHit && GameController::match.StrikerIndex == GameController::match.noBallFacedBatsmanId;
}

/// The computer's layout 0 stands for layout 1.
int placedLayout(int computersLayout) {
    return std::max(computersLayout, 1);
}

bool wentToTheRope(const ReplayRecord& ball) {
    // A record without a result counts as no boundary.
    return ball.result && ball.result->runsScored >= 4;
}

}  // namespace

void FieldPlacement::planComputerField(bool freeHit) {
    if (!play_.matchup.userBats() || fieldIsHeld(freeHit)) return;
    // A reference, so whatever is assigned to it below changes the match at once, even if the
    // method then returns early.
    int& layout = GameController::match.computerFielderChangeIndex;
    const ReplayRecord& lastBall = play_.record;
    // The rope test comes first, so the shot is read only when the ball has a result.
    if (wentToTheRope(lastBall) && lastBall.shot->ballToFineLeg) layout = play_.matchup.fieldRestriction ? 1 : 8;

    AIFieldingSetupManager* planner = AIFieldingSetupManager::instance();
    if (!planner) return;
    // A planner that plans the field overrides the choice just made for fine leg; otherwise that
    // choice, or the earlier number, stands.
    if (planner->plansTheField) layout = planner->GetAIFieldingIndex();
    // The batsman is told on the ball for which the men move, not on every ball the captain keeps them there. Before
    // his first ball there is nothing for them to have moved from.
    const std::optional<int> lastBallsField = std::exchange(lastPlannedField_, placedLayout(layout));
    // Both sides are compared as placed, so going from 0 to 1 raises no alert, while 1 to 8 does.
    if (lastBallsField && lastBallsField != lastPlannedField_) play_.screens->showFieldChangedAlert(true);
}

void FieldPlacement::reactToBoundary(bool freeHit) const {
    if (!play_.matchup.userBats() || !wentToTheRope(play_.record) || fieldIsHeld(freeHit)) return;
    // This draw decides where men stand and comes from playRandom(); looksRandom() is kept for
    // clips and poses.
    GameController::match.computerFielderChangeIndex =
        GameController::match.PowerPlay ? playRandom().range(1, 6) : playRandom().range(6, 10);
}

const FieldLayout* FieldPlacement::chosenLayout() const {
    const MatchProgress& match = GameController::match;
    const bool byUser = GameController::userBowls();
    // Only the computer's number is raised to 1. A user's 0 stays 0 and gives no layout.
    const int layout = byUser ? match.fielderChangeIndex : placedLayout(match.computerFielderChangeIndex);
    const int last = byUser && play_.matchup.fieldRestriction ? kClosedFieldCount : kFieldLayoutCount;
    // Layouts are numbered from 1 but stored from 0, so number 3 is layouts[2]. A number out of
    // range gives null, and ResetFielders() then leaves the men where they are.
    return layout >= 1 && layout <= last ? &play_.field.layouts[static_cast<std::size_t>(layout - 1)] : nullptr;
}

void FieldPlacement::ResetFielders() const {
    const FieldLayout* layout = chosenLayout();
    for (std::size_t index = 0; index < kFielderCount; ++index) {
        Person& fielder = *play_.field.fielders[index];
        if (layout) fielder.object.setPosition(placeFor(play_.matchup.currentBatsmanHand, (*layout)[index]));
        // He is turned after being moved, since the heading depends on where he stands.
        fielder.object.turnToward(markers::stump1Crease);
        fielder.animator.play("idle");
        fielder.animator.setReach(std::nullopt);
        fielder.showBall(false);
    }
}

template <class Visit>
void FieldPlacement::forEachSlip(Visit visit) const {
    // Visits go by fielder index, not by place in the cordon, and this order decides who counts
    // among the first five in warmUp().
    for (std::size_t index = 0; index < kFielderCount; ++index) {
        if (inTheSlips_[index]) visit(play_.field.fielders[index]->animator);
    }
}

void FieldPlacement::warmUp() {
    constexpr float kSecondsBeforeIdling = 0.5F;
    // The marks must be fresh before forEachSlip() uses them below, as the field may have changed
    // since the last ball.
    getSlipFielders();

    // Drawn without putting back, so that no two slips stretch alike; the blanks leave a man standing.
    std::array<std::string_view, 11> lots{};
    // The array has 11 places, so kWarmUps may hold no more than that; whatever it does not fill
    // stays blank.
    std::copy(clips::kWarmUps.begin(), clips::kWarmUps.end(), lots.begin());
    looksRandom().shuffle(lots);
    // Only the first five in the cordon have room to stretch; the rest stand still.
    constexpr std::size_t kSlipsWhoStretch = 5;
    std::size_t drawn = 0;
    forEachSlip([&](Animator& slip) {
        if (drawn >= kSlipsWhoStretch) return;
        // A lot is used up even if it is blank or this is a replay, so a man who stands still
        // counts toward the five.
        if (const std::string_view clip = lots[drawn++]; !clip.empty() && !play_.replayMode) slip.crossFade(clip);
    });

    // All the fielders get an idle here, slips included, and two may draw the same one. The task
    // holds this object, which must still exist when it runs.
    play_.tasks.after(kSecondsBeforeIdling, [this] {
        for (const auto& fielder : play_.field.fielders) fielder->animator.crossFade(looksRandom().pick(kIdles));
    });
}

void FieldPlacement::getSlipFielders() {
    std::transform(play_.field.fielders.begin(), play_.field.fielders.end(), inTheSlips_.begin(),
                   [this](const auto& fielder) { return isSlip(fielder->object.position()); });
}

bool FieldPlacement::isSlip(Vec3 fielder) const {
    // The keeper has to be in position already, since both the distance and the side are measured
    // from him.
    const Vec3 keeper = play_.field.wicketKeeper->object.position();
    const float cordonRadius = play_.matchup.isSpinner() ? 15 : 7;
    if (fielder.z <= 0 || groundDistance(fielder, keeper) >= cordonRadius) return false;

    // A heading of 100 can be a slip for a right-hander and 60 for a left-hander. Both ranges
    // leave out their ends, so exactly 85 is a slip for neither.
    const float fromTheStumps = headingBetween(markers::stump1Spot, fielder);
    if (play_.matchup.currentBatsmanHand == Hand::Right) {
        return fielder.x < keeper.x && fromTheStumps > 85 && fromTheStumps < 135;
    }
    return fielder.x > keeper.x && fromTheStumps > 45 && fromTheStumps < 85;
}

void FieldPlacement::crouchSlips() const {
    // Each slip draws his own speed, so the cordon need not go down in step.
    forEachSlip(
        [](Animator& slip) { slip.crossFade("getReadyInSlip").speed = static_cast<float>(looksRandom().range(1, 3)); });
}

void FieldPlacement::relaxSlips() const {
    forEachSlip([](Animator& slip) { slip.crossFade("backToIdle"); });
}

}  // namespace cricket::sim
