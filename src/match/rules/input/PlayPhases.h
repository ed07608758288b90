#pragma once

#include <string_view>

#include "engine/time/TaskOwner.h"
#include "match/simulation/MatchRules.h"

namespace cricket {
struct MatchStatus;
}

namespace cricket::rules {

/// What a finger on the picture does for the user's batsman.
enum class BattingAction { None, Stepping, Swiping };

/// Opens and closes the user's controls as a delivery goes by, with the tutorials of the first balls faced.
class PlayPhases {
public:
    static constexpr std::string_view kBattingTutorialKey = "BattingTutorial";
    static constexpr std::string_view kShotTutorialKey = "BattingShotTutorial";

    explicit PlayPhases(MatchStatus& status) : status_(status) {}

    void newBall() { userAction_ = BattingAction::None; }

    void ShowBowlingInterface(bool open);
    /// The user's first tap stops the speed meter, and the second the swing or the spin.
    void stopMeter();
    void changeSwing();
    void speedLocked();
    void SendBowlingDatasToGame();

    void EnableMovement(bool enabled);
    void EnableShot(bool enabled);
    void EnableShotSelection(bool enabled);
    void EnableRun(bool enabled);
    void EnableCancelRun(bool enabled);
    void InitRun(bool takeRun);
    BattingAction userAction() const { return userAction_; }

    void ShowTutorial(TutorialHint hint);

private:
    enum class Meter { None, Speed, SwingOrSpin };

    void showOwedTutorial();

    MatchStatus& status_;
    Meter bowlingControl_ = Meter::None;  ///< The one that is running.
    BattingAction userAction_ = BattingAction::None;
    int battingmoveCount_ = 0;  ///< Balls faced with the positioning tutorial.
    Task runRequest_;
    TaskOwner tasks_;
};

}  // namespace cricket::rules
