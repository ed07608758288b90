#pragma once

#include <vector>

#include "data/GenericSingleton.h"
#include "frontend/shell/TeamBadge.h"

namespace cricket {

class Button;
class RoundRobin;
class ScrollView;
class Widget;

/// The card of one of the user's fixtures. One of `playedGameGO`, `playNowGO` and `yetToPlayGO` is shown.
struct PremierLeagueMatchInfo {
    Widget& card;
    Label& matchNoText;
    TeamBadge myTeam;
    TeamBadge opponent;
    Widget& playedGameGO;
    Label& matchResult;
    Label& wonBy;
    Widget& wonMark;
    Widget& matchTieGO;
    Widget& playNowGO;
    Button& playButton;
    Label& playText;
    Widget& amount;
    Label& ticketAmount;
    Widget& yetToPlayGO;
};

/// The user's nine league matches, and the way into the next of them or into the play-offs.
class PremierLeague : public GenericSingleton<PremierLeague> {
public:
    static constexpr int totalLeagueMatches = 9;

    struct Widgets {
        Widget& holder;
        Label& pageTitleText;
        TeamBadge topPanel;
        ScrollView& scrollView;
        std::vector<PremierLeagueMatchInfo> matchInfo;  ///< From left to right.
        Label& BottomPanelText;
        Widget& PlayoffsText;
        Button& Playnow;
        Button& ContinueBtn;
        Button& pointsTableButton;
        Button& resetTournament;
        Button& backButton;
    };

    explicit PremierLeague(Widgets widgets);

    void ShowMe();
    void HideMe();
    /// Leaving the store comes back here.
    void openStore();

private:
    void DisplaySeriesInfo();
    void showCard(std::size_t match, const RoundRobin& season) const;
    void SnapTo(std::size_t match) const;
    void PlayMatch();
    void Continue();
    void BackSelected();

    Widgets widgets_;
};

}  // namespace cricket
