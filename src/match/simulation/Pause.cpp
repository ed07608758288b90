#include "match/simulation/Pause.h"

#include "data/GameController.h"

namespace cricket::sim {

void Pause::GameIsPaused(bool pauseStatus) {
    countdown_.stopAllTasks();
    if (pauseStatus) {
        // Pausing again in the middle of a count must not take the frozen clock for the one to go back to.
        if (!gamePausedTimeScale_) gamePausedTimeScale_ = clock().timeScale();
        clock().setTimeScale(0);
    } else if (GameController::match.isQuit) {
        return;
    } else if (play_.CanShowCountDown) {
        countdown_.start(countDown());
    } else {
        resume();
    }
}

Sequence Pause::countDown() {
    play_.screens->beginResumeCountdown();
    for (int digit = 3; digit > 0; --digit) {
        play_.screens->showCountdownDigit(digit);
        co_await realSeconds(1);
    }
    resume();
}

void Pause::resume() {
    clock().setTimeScale(std::exchange(gamePausedTimeScale_, std::nullopt).value_or(1));
    play_.screens->endResumeCountdown();
}

}  // namespace cricket::sim
