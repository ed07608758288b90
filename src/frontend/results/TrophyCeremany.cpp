/*
 * Plays the trophy ceremony as a timed sequence. Enabling the component dresses the captain of the
 * side that MatchSummary chose and starts his walk; an event from the animation then starts
 * CharacterIdle, which runs the cheer, the camera move and the result popup. MatchSummary must
 * therefore have been shown before.
 */
#include "frontend/results/TrophyCeremany.h"

#include <utility>

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "frontend/results/GameOverDisplay.h"
#include "frontend/results/MatchSummary.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket {
namespace {

constexpr float kPauseSeconds = 1;
// Both from the lifting of the cup.
constexpr float kCameraMoveSeconds = 2;
constexpr float kResultSeconds = 6;

}  // namespace

TrophyCeremany::TrophyCeremany(std::unique_ptr<Person> captain, const Widgets& widgets, Action onCheer)
    : captain_(std::move(captain)), widgets_(widgets), onCheer_(std::move(onCheer)) {}

// Defined here because destroying the `unique_ptr` needs the complete Person, which the header
// only declares.
TrophyCeremany::~TrophyCeremany() = default;

void TrophyCeremany::onEnable() {
    const bool mine = MatchSummary::instance()->ismyTeamWin();
    const TeamInfo& team = mine ? GameController::myTeam() : GameController::opponentTeam();
    captain_->wearKitOf(team);
    const PlayerInfo& player = team.player(team.CaptainIndex);
    captain_->wearShirtOf(player);
    widgets_.CaptainName.setText(player.PlayerName);
    widgets_.CaptainJerseyNumber.setText(player.jerseyNo);
    widgets_.caption.show();
    // The handler is set before the walk starts, so that its event can't be missed.
    captain_->animator.onEvent = [this](std::string_view event) {
        if (event == "CharacterIdle") start(CharacterIdle());
    };
    captain_->animator.play("walk");
}

Sequence TrophyCeremany::CharacterIdle() {
    captain_->animator.crossFade("idle");
    co_await seconds(kPauseSeconds);

    GameMode::instance()->PlayGameSound("Cheer");
    captain_->animator.crossFade("celebration1");
    onCheer_();
    co_await seconds(kCameraMoveSeconds);

    widgets_.caption.hide();
    MatchController::instance()->AnimateCameraToFieldersCelebration();
    // Six seconds from the cheer less the two already waited leaves four. Counted from the
    // captain's stop, the cheer comes at 1 second, the camera move at 3 and the result at 7.
    co_await seconds(kResultSeconds - kCameraMoveSeconds);

    GameOverDisplay::instance()->ShowMe();
    GameMode::instance()->PlayComentary("MatchResult");
}

}  // namespace cricket
