#pragma once

#include <optional>

#include "data/GenericSingleton.h"
#include "frontend/setup/TossStage.h"
#include "frontend/shell/TeamBadge.h"

namespace cricket {

class Button;

/// Swipe, call, and then bat or bowl; or, having lost, toss again for a video. It leads only forward, to the match.
class TossPage : public GenericSingleton<TossPage> {
public:
    struct Choice {
        Button& button;
        Label& text;
    };

    struct Widgets {
        Widget& Holder;
        TeamBadge myTeam;
        TeamBadge opponent;
        Widget& SwipeUpPanel;
        Widget& MakeYourCallPanel;
        Label& Tittle;
        Label& tossOutcome;
        Label& displayText;
        Choice BatButton;   ///< Heads, before it is bat.
        Choice BowlButton;  ///< Tails.
        Button& continueButton;
        Button& RV_Button;
    };

    TossPage(const Widgets& widgets, const TossStage::Parts& stage);

    /// A match that reaches the toss is a new one: the mode's save is deleted.
    void showMe();
    /// To the page before the playing elevens. No control leads here, and the back key does nothing.
    void Back();

private:
    enum class Phase { Closed, AwaitingSwipe, CoinInAir, AwaitingCall, Won, Lost };

    void update() override;
    void enter(Phase phase);
    void close();
    void awaitSwipe();
    void AfterUpSwipe();
    void choose(bool firstButton);
    void call(CoinSide userSelectedTo);
    void CoinShow(bool won);
    void Continue();

    Widgets widgets_;
    TossStage stage_;
    Phase phase_ = Phase::Closed;
    std::optional<Vec2> firstPressPos_;
};

}  // namespace cricket
