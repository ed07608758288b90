#pragma once

#include <vector>

#include "data/GenericSingleton.h"
#include "frontend/shell/TeamBadge.h"

namespace cricket {

class Button;
class Widget;

struct PremierLeaguePointsTableInfo {
    Widget& activeStrip;  ///< Marks the user's team.
    TeamBadge team;
    Label& matchesPlayed;
    Label& matchesWon;
    Label& matchesLost;
    Label& matchesTie;
    Label& noResult;
    Label& points;
    Label& netRunRate;
};

/// The league's standings, opened from its page.
class PremierLeaguePointsTable : public GenericSingleton<PremierLeaguePointsTable> {
public:
    struct Widgets {
        Widget& holder;
        Label& Title;
        std::vector<PremierLeaguePointsTableInfo> pointsInfo;  ///< One for each place, from the top.
        Button& backButton;
    };

    explicit PremierLeaguePointsTable(Widgets widgets);

    void ShowMe();

private:
    void SetPointsTable() const;
    void BackSelected();

    Widgets widgets_;
};

}  // namespace cricket
