#include "autoplay/player/MatchPlayer.h"

#include <algorithm>
#include <array>

#include "data/GameController.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/rules/GameMode.h"

namespace cricket::autoplay {
namespace {

/// Half a second to take a screen in.
constexpr int kStepsBetweenLooks = 30;

/// A button that the player may press, and the chance of doing so at each look. The rest run out by themselves.
struct Answer {
    std::string_view button;
    float chance = 1;
};

constexpr std::array<Answer, 16> kAnswers{{
    {"battingCardContinue"},
    {"bowlingCardContinue"},
    {"battingCardBack"},
    {"bowlingCardBack"},
    {"overSummaryContinue"},
    {"targetContinue"},
    {"resume"},
    {"quitStay"},
    {"settingsBack"},
    {"popupButton1"},
    {"skip", 0.15F},
    {"rebowlDecline", 0.15F},
    // Sometimes a review is asked for, sometimes turned down, and sometimes the clock runs out.
    {"lbwReviewYes", 0.06F},
    {"lbwReviewNo", 0.06F},
    {"edgeReviewYes", 0.06F},
    {"edgeReviewNo", 0.06F},
}};

}  // namespace

MatchPlayer::MatchPlayer(const PlayerOptions& options, std::uint64_t seed)
    : options_(options),
      random_(~seed),
      hands_(options.input),
      batter_(hands_, random_, abilityOf(options.skill)),
      bowler_(hands_, random_, abilityOf(options.skill)),
      chaos_(hands_, random_, options.takesRebowls) {}

void MatchPlayer::update() {
    if (!hands_.busy() && GameMode::instance() && !GameController::match.gameCompleted) play();
    hands_.update();
}

void MatchPlayer::play() {
    if (options_.chaos) chaos_.update();
    if (hands_.busy() || (clock().frame() % kStepsBetweenLooks == 0 && readScreen())) return;

    const bool live = GameMode::instance()->status().ballInPlay && !GameController::delivery.ReplayShowing;
    if (!live || clock().timeScale() == 0) return;
    GameController::userBats() ? batter_.update() : bowler_.update();
}

bool MatchPlayer::readScreen() {
    const std::vector<Button*> buttons = ui().pressableButtons();
    if (std::ranges::any_of(buttons, [this](const Button* button) { return answer(*button); })) return true;
    if (!Tutorial::instance()->isShowing()) return false;
    hands_.tapPicture();
    return true;
}

bool MatchPlayer::answer(const Button& button) {
    if (options_.takesRebowls && button.name.starts_with("rebowl")) return hands_.press("rebowl");
    const auto answer = std::ranges::find(kAnswers, button.name, &Answer::button);
    return answer != kAnswers.end() && random_.chance(answer->chance) && hands_.press(button);
}

}  // namespace cricket::autoplay
