/*
 * Shows one of three batting hints over a frozen match. Each public show method puts its widgets
 * in their starting state and builds a tween; the private show() then clears any earlier hint,
 * sets the time scale to 0 and plays the tween. hideTutorial() leaves the time scale at 0, so its
 * caller has to set the clock going again.
 */
#include "match/interface/overlays/Tutorial.h"

#include "data/GameController.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "engine/ui/Widget.h"

namespace cricket {
namespace {

constexpr std::array<Vec2, Tutorial::kArrows> toPos{
    {{0, 160}, {-100, 100}, {-100, 0}, {-100, -100}, {0, -160}, {100, -100}, {160, 0}, {100, 100}}};

constexpr float kMoveSeconds = 1;
constexpr float kHandReach = 50;
constexpr float kPulseScale = 0.75F;
constexpr float kArrowFadeStart = 0.8F;
constexpr float kArrowFadeSeconds = 0.4F;

Tween backAndForth(Tween motion) {
    return std::move(motion).ease(Ease::InOutSine).loops(kForever, LoopMode::Yoyo);
}

}  // namespace

Tutorial::Tutorial(Widgets widgets) : widgets_(widgets) {
    hideTutorial();
}

void Tutorial::showPositionHolder() {
    widgets_.hand.setX(-kHandReach);
    // From x = -50 the hand moves to 50 in one second, and the yoyo loop brings it back in the
    // next, until hideTutorial() stops it.
    show(widgets_.BatsmanMove, backAndForth(tween::moveX(widgets_.hand, kHandReach, kMoveSeconds)));
}

void Tutorial::showShotHolder() {
    if (!GameController::userBats()) return;
    Tween burst = tween::chain();
    for (std::size_t i = 0; i < toPos.size(); ++i) {
        Widget& arrow = *widgets_.shotsArrows[i];
        arrow.setPosition({0, 0});
        arrow.alpha = 1;
        // The eight arrows share one timeline and burst out together. Each travels from 0 to 1 s
        // and fades from 0.8 to 1.2 s, so it is already half transparent when it stops.
        burst = std::move(burst)
                    .at(0, tween::move(arrow, toPos[i], kMoveSeconds))
                    .at(kArrowFadeStart, tween::fade(arrow, 0, kArrowFadeSeconds));
    }
    show(widgets_.BatsmanShot, std::move(burst));
}

void Tutorial::showLoftedShotHand() {
    if (!GameController::userBats()) return;
    widgets_.shotHand.scale = Vec2{1};
    show(widgets_.loftedShot, backAndForth(tween::scale(widgets_.shotHand, kPulseScale, kMoveSeconds)));
}

void Tutorial::show(Widget& overlay, Tween animation) {
    hideTutorial();
    clock().setTimeScale(0);
    overlay.show();
    // The time scale is 0 by now, so a tween on scaled time would never move.
    sequence = play(std::move(animation).unscaled());
}

void Tutorial::hideTutorial() {
    sequence.stop();
    widgets_.BatsmanMove.hide();
    widgets_.BatsmanShot.hide();
    widgets_.loftedShot.hide();
}

bool Tutorial::isShowing() const {
    return widgets_.BatsmanMove.visible() || widgets_.BatsmanShot.visible() || widgets_.loftedShot.visible();
}

}  // namespace cricket
