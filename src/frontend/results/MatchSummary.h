#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "frontend/shell/TeamBadge.h"

namespace cricket {

class Button;
class Widget;

/// The finished match on one card: both totals, the best of each innings and the man of the match.
class MatchSummary : public GenericSingleton<MatchSummary> {
public:
    enum class Choice { Leave, BattingCard, BowlingCard };

    struct Performer {
        Label& name;
        Label& figures;
    };

    struct Innings {
        TeamBadge team;
        Label& shortName;
        Label& score;
        Performer batsman;
        Performer bowler;
    };

    struct Widgets {
        Widget& holder;
        std::array<Innings, 2> innings;  ///< In the order played.
        Label& MatchResultTxt;
        Label& manOfTheMatch;
        Button& homeButton;
        Button& battingCardButton;
        Button& bowlingCardButton;
        Button& swapButton;
        Button& nextBtn;
    };

    explicit MatchSummary(const Widgets& widgets);

    void showMe();
    void hideMe();

    void btnSelected(Choice choice);
    /// Books the result, then leaves the match without the ceremony.
    void quitGame();
    void ShowMatchCeremony();
    void SwapScorecard();

    /// Whether the ceremony is the user's team's. After a tie it goes to the side of the man of the match.
    bool ismyTeamWin() const { return ismyTeamWin_; }

private:
    void DisPlayResult();
    Sequence LoadCeremonySceneAsync();

    Widgets widgets_;
    bool ismyTeamWin_ = false;
};

}  // namespace cricket
