#pragma once

#include <optional>
#include <vector>

#include "data/GenericSingleton.h"
#include "match/interface/cards/CardParts.h"

namespace cricket {

struct BowlingAttack;

struct BowlingScorecarBowlerDetail {
    RowHighlight Highlight;
    Button& ClickBtn;
    Label& Name;
    Label& Type;
    Label& Overs;
    Label& Maiden;
    Label& Runs;
    Label& Wickets;
    Label& ERate;
};

/// The bowling side's card. It settles who bowls the next over: the computer's captain always proposes a bowler, and
/// when the user's side is in the field the user may pick another. Bowlers are known by their row.
class BowlingScorecard : public GenericSingleton<BowlingScorecard> {
public:
    struct Widgets {
        CardFrame frame;
        std::vector<BowlingScorecarBowlerDetail> bowlerDetail;
        Button& swapBtn;
        /// Shown while the user may pick a bowler.
        Widget& choicePrompt;
    };

    explicit BowlingScorecard(Widgets widgets);

    void Hide(bool hidden);
    /// Through the ad loading screen to the next ball, or back to the screen that opened the card. Asking again while
    /// that is under way does nothing.
    void Continue();
    void UpdateScorecard();
    /// Shows the other team's bowlers, or this team's again.
    void SwapScorecard();

    /// At the start of an innings.
    void ResetBowlingScorecard();
    /// After a saved match has been loaded and the card reset.
    void RestartGame();
    /// Proposes the next bowler and opens the choice.
    void OverCompleted();
    /// Ignored unless the user may give that bowler the next over.
    void BowlerSelected(int index);
    /// Closes the choice: the over is about to start.
    void ContinueSelected();
    void InningsCompleted();

private:
    void update() override;

    BowlingAttack attack() const;
    bool userIsChoosing() const;
    bool isAvailable(const BowlingAttack& attack, int row) const;
    RowState stateOf(const BowlingAttack& attack, int row) const;
    void stepChoice(int direction);
    void leave();
    void BallSimulationClicked();

    Widgets widgets_;
    /// The player behind each row.
    std::vector<int> BowlersIndexArray;
    std::optional<int> currentBowler;
    /// Who bowled the over before the one being chosen or bowled.
    std::optional<int> lastBowlerIndex;
    bool choiceIsOpen_ = false;
    bool choiceIsForced_ = false;
    bool showsOtherTeam_ = false;
    bool leaving_ = false;
};

}  // namespace cricket
