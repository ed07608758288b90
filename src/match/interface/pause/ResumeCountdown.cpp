/*
 * Displays the digits of the countdown after a pause, while its caller decides when each digit
 * comes and when the whole thing shows. Showing it disables the pause button and hides the match's
 * menus; hiding it reverses both.
 */
#include "match/interface/pause/ResumeCountdown.h"

#include "engine/time/Tween.h"
#include "engine/ui/Label.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/rules/GameMode.h"

namespace cricket {
namespace {

constexpr float kGrowSeconds = 0.8F;
constexpr float kFadeSeconds = 0.2F;

}  // namespace

ResumeCountdown::ResumeCountdown(Widgets widgets) : widgets_(widgets) {
    widgets_.resumeGO.hide();
}

void ResumeCountdown::show(bool shown) {
    widgets_.resumeGO.setVisible(shown);
    ScoreBoard::instance()->enablePause(!shown);
    GameMode::instance()->HideUIMenu(shown);
}

void ResumeCountdown::showDigit(int digit) {
    Label& label = widgets_.digit;
    label.setText(std::to_string(digit));
    label.scale = Vec2{0};
    label.alpha = 1;
    // An earlier digit may still be animating, and two tweens would fight over the same label's
    // scale and alpha. Growing for 0.8 s and fading for 0.2 s fills exactly one second per digit.
    animation_.stop();
    animation_ = play(tween::chain()
                          .then(tween::scale(label, 1, kGrowSeconds).ease(Ease::OutBack))
                          .then(tween::fade(label, 0, kFadeSeconds))
                          .unscaled());
}

}  // namespace cricket
