#pragma once

#include <array>

#include "engine/time/TaskOwner.h"
#include "frontend/setup/Toss.h"

namespace cricket {

class SceneObject;
class Widget;

/// Everything that moves during the toss. Widgets are placed from the middle of a stage of 1920 x 1080; the coin is far
/// from the ground, in front of a camera of its own, with tails on its upper face.
class TossStage {
public:
    /// The coin comes to rest here, facing -z.
    static constexpr Vec3 kCoinShown{628.3F, -408, 705};
    static constexpr float kFlickSeconds = 0.5F;
    /// From the call to the result.
    static constexpr float kFlightSeconds = 2.2F;

    struct Parts {
        SceneObject& coinRig;  ///< At the origin: the coin and its camera.
        SceneObject& Coin;
        Widget& flag1;  ///< The user's.
        Widget& flag2;
        Vec2 flagEndPosition;  ///< Where the winner's goes.
        Widget& Tittle;
        Widget& tossOutcome;
        Widget& Tossinfo;
        Widget& MakeYourCallPanel;
        std::array<Widget*, 3> sideArrow;
        std::array<Widget*, 2> choiceButtons;
    };

    explicit TossStage(const Parts& parts);

    /// As before the swipe.
    void reset();
    void flick();
    void spin(CoinSide landsOn);
    void showResult(bool userWon);
    void putCoinAway();

private:
    void startHints();
    void showChoices(bool shown);

    Parts parts_;
    TaskOwner hints_;
    TaskOwner moves_;
};

}  // namespace cricket
