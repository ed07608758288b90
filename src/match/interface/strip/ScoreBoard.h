#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The score strip along the bottom of the screen, and the pause button that comes and goes with it.
class ScoreBoard : public GenericSingleton<ScoreBoard> {
public:
    struct BatsmanLine {
        Label& name;
        Label& score;
        Label& ballsPlayed;
    };

    struct Widgets {
        Widget& scoreboard;
        Image& battingTeamFlag;
        Image& bowlingTeamFlag;
        Label& battingTeamAbb;
        Label& bowlingTeamAbb;
        Label& matchType;
        Label& score_wickets;
        Label& totalOvers;
        BatsmanLine striker;
        BatsmanLine nonStriker;
        Label& bowlerName;
        Label& bowlerWickets_Scores;
        Label& bowlerTotalOvers;
        /// Shows one slot for each ball of this over, however many there are.
        std::function<void(std::span<const std::string>)> drawBalls;
        Widget& freeHitGO;
        Widget& Powerplay;
        Widget& TargetBG;
        Label& TargetText;
        Button& pauseBtn;
    };

    explicit ScoreBoard(Widgets widgets);

    /// Showing the strip also gives it the back key and keeps the screen awake.
    void Hide(bool hidden);
    void ShowScoreBoard();
    void HideScoreboard();
    bool isShown() const;

    void HidePause(bool hidden);
    void enablePause(bool enabled);
    /// Does nothing unless the pause button could be pressed.
    void pauseGame();

    /// Forgets the last over's balls.
    void NewOver();
    void UpdateScoreCard();
    void showFreeHitBg(bool canShow);
    void ShowTargetScreen(bool shown);

    /// Lines for a commentary ticker. The strip has none, so they show nowhere.
    void UpdateStripText(std::string_view /*line*/) {}
    void BowlerToBatsman();
    void TargetToWin();

private:
    void onCreate() override;

    Widgets widgets_;
};

}  // namespace cricket
