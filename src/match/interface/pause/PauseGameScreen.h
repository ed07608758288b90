#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The pause menu, with the two teams and the state of the match. The rules do the pausing itself.
class PauseGameScreen : public GenericSingleton<PauseGameScreen> {
public:
    enum class MenuItem { Resume, BattingCard, BowlingCard, Settings, Quit };

    struct Widgets {
        Widget& BG;
        Widget& midPageGO;
        Label& PauseScreenTittle2;
        Image& MyTeamFlag;
        Image& OppTeamFlag;
        Label& TeamName1Txt;
        Label& TeamName2Txt;
        Label& ScoreTxt1;
        Label& ScoreTxt2;
        Label& NeedText1;
        Label& NeedText2;
        Widget& noteText;
        Button& resumeBtn;
        Button& battingScoreCard;
        Button& bowlingScoreCard;
        Button& settingsBtn;
        Button& quitBtn;
        Button& declareBtn;
    };

    explicit PauseGameScreen(Widgets widgets);

    void Hide(bool hidden);
    /// Hides the menu and leaves the backdrop.
    void hideAll();
    bool menuShown() const;
    bool backdropShown() const;
    void showBackdrop();
    /// The line that says what the chasing side needs.
    void showNeedTexts(bool shown);

    void menuClicked(MenuItem item);
    void ClosePause() { menuClicked(MenuItem::Resume); }
    /// Leaves the match without asking.
    void showQuitPopup();
    /// Clears the way for the rest of the innings to be played out without the user.
    void autoPlayOperations();

private:
    void open();
    void UpdateGamePause();
    void resume();

    Widgets widgets_;
};

}  // namespace cricket
