/*
 * Plays the movements of the toss as tweens on the flags, the coin, the buttons and the result. A
 * toss goes through `reset`, `flick`, `spin` and `showResult` in that order, each building on the
 * pose left by the one before. The tweens have two owners: the hints loop from construction on,
 * while the moves are stopped whenever the coin is put away. Stopping one set therefore leaves the
 * other running.
 */
#include "frontend/setup/TossStage.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/Widget.h"

namespace cricket {
namespace {

constexpr Vec3 kCoinAtRest{628.3F, -428, 743};
constexpr Vec3 kCoinFlicked{628.3F, -400, 732};
// Ten full turns and 25 degrees. The 25 left over is `kFlickedPitch`, from which the later spin
// goes on without a jerk in pitch.
constexpr float kFlickDegrees = 3625;
constexpr float kFlickedPitch = 25;
/// Thirty-one turns and three quarters, which leaves the upper face toward the camera.
constexpr float kSpinDegrees = 11430;
constexpr float kHopHeight = 15;
constexpr float kHopDelaySeconds = 0.21F;
constexpr float kHopSeconds = 1.5F;

// Of the opponent's flag; the user's are their mirror images.
constexpr Vec2 kFlagStart{500, 35};
constexpr Vec2 kFlagAside{560, 0};
constexpr Vec2 kFlagGone{1500, 0};
constexpr Vec2 kMirror{-1, 1};
constexpr float kFlagAsideScale = 1.5F;
constexpr float kFlagWinnerScale = 0.65F;
constexpr float kFlagAsideSeconds = 0.3F;

constexpr float kFadeSeconds = 0.15F;
constexpr float kRevealSeconds = 0.5F;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kArrowSeconds = 0.3F;

}  // namespace

TossStage::TossStage(const Parts& parts) : parts_(parts) {
    putCoinAway();
    startHints();
}

void TossStage::startHints() {
    hints_.play(tween::fade(parts_.MakeYourCallPanel, 0, kBlinkSeconds)
                    .ease(Ease::InQuad)
                    .loops(kForever, LoopMode::Yoyo)
                    .unscaled());

    // The arrows light up one after another and then go out in the same order: 3 x 0.3 + 3 x 0.15
    // = 1.35 seconds a round.
    Tween ripple = tween::chain();
    for (Widget* arrow : parts_.sideArrow) {
        arrow->alpha = 0;
        ripple = std::move(ripple).then(tween::fade(*arrow, 1, kArrowSeconds));
    }
    for (Widget* arrow : parts_.sideArrow) ripple = std::move(ripple).then(tween::fade(*arrow, 0, kFadeSeconds));
    hints_.play(std::move(ripple).loops(kForever));
}

void TossStage::reset() {
    // This has to come first: a tween left from the last toss would write over the poses set
    // below. It also switches the coin's rig off, which the next line undoes.
    putCoinAway();
    parts_.coinRig.setActive(true);
    parts_.flag1.setPosition(kFlagStart * kMirror);
    parts_.flag2.setPosition(kFlagStart);
    parts_.flag1.scale = parts_.flag2.scale = Vec2{1};
    parts_.Tittle.alpha = parts_.tossOutcome.alpha = 0;
    parts_.Tossinfo.scale = {0, 1};
}

void TossStage::flick() {
    for (const auto& [flag, place] : {std::pair{&parts_.flag1, kFlagAside * kMirror}, {&parts_.flag2, kFlagAside}}) {
        moves_.play(tween::move(*flag, place, kFlagAsideSeconds));
        moves_.play(tween::scale(*flag, kFlagAsideScale, kFlagAsideSeconds));
    }
    showChoices(true);
    moves_.play(tween::moveLocal(parts_.Coin, kCoinFlicked, kFlickSeconds));
    moves_.play(tween::spin(parts_.Coin, Vec3{0}, {kFlickDegrees, 0, 0}, kFlickSeconds));
}

void TossStage::spin(CoinSide landsOn) {
    showChoices(false);
    // Tails is on the upper face, so heads needs the coin turned over by half a turn of roll. The
    // roll is the same at both ends of the spin, which leaves pitch as the one angle that changes.
    const float roll = landsOn == CoinSide::Heads ? 180 : 0;
    // The hop ends after 0.21 + 1.5 = 1.71 seconds, so the coin lies still for about half a second
    // before `kFlightSeconds` is up.
    moves_.play(tween::chain()
                    .wait(kHopDelaySeconds)
                    .then(tween::jump(parts_.Coin, kCoinShown, kHopHeight, kHopSeconds))
                    .with(tween::spin(parts_.Coin, {kFlickedPitch, 0, roll}, {kSpinDegrees, 0, roll}, kHopSeconds)));
}

void TossStage::showResult(bool userWon) {
    Widget& winner = userWon ? parts_.flag1 : parts_.flag2;
    Widget& loser = userWon ? parts_.flag2 : parts_.flag1;
    // The flags move first, and the result opens when they have arrived, one second in all. The
    // loser leaves by its own side: the stage ends 960 from the middle, so 1500 is well outside.
    moves_.play(tween::chain()
                    .then(tween::move(winner, parts_.flagEndPosition, kRevealSeconds))
                    .with(tween::scale(winner, kFlagWinnerScale, kRevealSeconds))
                    .with(tween::move(loser, userWon ? kFlagGone : kFlagGone * kMirror, kRevealSeconds))
                    .then(tween::scale(parts_.Tossinfo, 1, kRevealSeconds))
                    .with(tween::fade(parts_.Tittle, 1, kRevealSeconds))
                    .with(tween::fade(parts_.tossOutcome, 1, kRevealSeconds)));
    showChoices(true);
}

void TossStage::putCoinAway() {
    moves_.stopAllTasks();
    parts_.Coin.setLocalPosition(kCoinAtRest);
    parts_.Coin.setLocalRotation(kNoRotation);
    parts_.coinRig.setActive(false);
}

void TossStage::showChoices(bool shown) {
    for (Widget* button : parts_.choiceButtons) {
        // Fading alone would leave an unseen button that still takes clicks.
        button->setInteractable(shown);
        moves_.play(tween::fade(*button, shown ? 1 : 0, kFadeSeconds));
    }
}

}  // namespace cricket
