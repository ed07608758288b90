#pragma once

#include "data/GenericSingleton.h"
#include "data/MatchTerms.h"
#include "frontend/setup/TeamChoice.h"
#include "frontend/shell/TeamBadge.h"
#include "frontend/shell/Toggle.h"

namespace cricket {

struct DifficultyModeUI {
    Toggle Easy;
    Toggle Medium;
    Toggle Hard;
};

/// The second set-up page: the user's team and, in quick play, the opponent and the difficulty.
class TeamSelection : public GenericSingleton<TeamSelection> {
public:
    struct Picker {
        TeamBadge team;
        Button& left;
        Button& right;
    };

    struct Widgets {
        Widget& Holder;
        Widget& QUICKPLAY_PANEL;
        Picker myTeam;
        Picker opponent;
        DifficultyModeUI difficulty;
        Widget& PREMIERLEAGUE_PANEL;
        Picker tournamentTeam;
        Button& backButton;
        Button& nextButton;
    };

    explicit TeamSelection(const Widgets& widgets);

    void ShowMe();
    void HideMe();
    /// Goes on with the teams as they are, to the mode's next page if it has one.
    void Continue();

private:
    void bind(const Picker& picker, void (*move)(Step));
    void showTeams() const;
    void SetDifficulty(Difficulty difficulty) const;
    void Next();
    void Back();

    Widgets widgets_;
};

}  // namespace cricket
