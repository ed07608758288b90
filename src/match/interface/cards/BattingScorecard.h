#pragma once

#include <vector>

#include "data/GenericSingleton.h"
#include "match/interface/cards/CardParts.h"

namespace cricket {

struct BattingScorecardBatsmanDetails {
    RowHighlight Highlight;
    Label& Name;
    Label& Status;
    Label& Runs;
    Label& Balls;
    Label& SR;
    Label& Fours;
    Label& Sixes;
    Label& FOW;
};

/// The batting side's card: a row for each player, in batting order.
class BattingScorecard : public GenericSingleton<BattingScorecard> {
public:
    struct Widgets {
        CardFrame frame;
        std::vector<BattingScorecardBatsmanDetails> batsmanDetails;
        /// Which of the side's two innings this is; shown in a test match only.
        Label& SelectedInningsText;
    };

    explicit BattingScorecard(Widgets widgets);

    /// Never opens in practice.
    void Hide(bool hidden);
    /// On to the bowling card.
    void Continue();
    /// Back to the pause menu or the match summary from which the card was browsed.
    void Back();

    /// Redraws the whole card from the team's records, whether an innings starts, resumes or moves on a ball.
    void UpdateScoreCard();
    void ResetBattingCard() { UpdateScoreCard(); }
    void RestartGame() { UpdateScoreCard(); }
    void UpdateWicket(int playerID);

private:
    void open();

    Widgets widgets_;
};

}  // namespace cricket
