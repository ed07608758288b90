#pragma once

#include "data/GenericSingleton.h"
#include "frontend/results/Settlement.h"

namespace cricket {

/// The way out of a finished match: opens the summary, books the result and leaves.
class GameOverScreen : public GenericSingleton<GameOverScreen> {
public:
    /// False opens the summary; true does nothing.
    void Hide(bool hide);

    /// Moves the tournament on, pays the coins and deletes the saved match, all in one step and so in one commit.
    /// Only the first call books; the others just give its answer again.
    const Settlement& DisPlayResult();
    /// None until the result has been booked.
    const std::optional<Settlement>& settlement() const { return settlement_; }

    void GameQuit();

private:
    void onStart() override;

    /// Fixed as the match begins, whatever becomes of a double-rewards session during it.
    int rewardMultiplier_ = 1;
    std::optional<Settlement> settlement_;
};

}  // namespace cricket
