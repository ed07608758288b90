#include "autoplay/match/MatchCommand.h"

#include "autoplay/Session.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "match/rules/GameMode.h"

namespace cricket::autoplay {
namespace {

/// In practice the rules wait to be asked for each ball. This asks, once for each ball that has been played.
class Coach {
public:
    void update() {
        GameMode& rules = *GameMode::instance();
        if (rules.status().ballInPlay) {
            asked_ = false;
        } else if (!asked_ && !GameController::delivery.ReplayShowing) {
            asked_ = true;
            rules.BowlNextBall();
        }
    }

private:
    bool asked_ = false;
};

}  // namespace

void playMatch(const MatchOptions& options, const LineSink& sink, const std::function<void()>& afterEachStep) {
    Session session{options.seed};
    MatchLog log{session, sink};
    MatchPlayer player{options.player, options.seed};
    Coach coach;
    session.platform().device.details.handheld = options.player.input == InputKind::Touch;
    setUpMatch(options);
    enterStadium(session);
    log.update();

    const bool practice = options.mode == PlayMode::Practice;
    while (!GameController::match.gameCompleted) {
        if (practice && GameController::battingTeam().currentMatchBalls == options.overs * kBallsPerOver) {
            return log.endMatch();
        }
        // A review switches replays off again when it ends.
        if (options.replays) GameController::delivery.canShowReplay = true;
        if (practice) coach.update();
        player.update();
        session.step();
        if (afterEachStep) afterEachStep();
        log.update();
    }
}

}  // namespace cricket::autoplay
