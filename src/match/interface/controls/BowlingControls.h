#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "engine/graphics/Texture.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// Produces each delivery's speed and its swing or turn. The user stops a meter and then a selector or a needle; the
/// computer's values are drawn at once and shown on the same widgets.
class BowlingControls : public GenericSingleton<BowlingControls> {
public:
    /// The user's speed meter runs between these two readings.
    static constexpr float startValue = 0.05F;
    static constexpr float endValue = 0.85F;
    /// From here on the bowler oversteps.
    static constexpr float kNoBallReading = 0.645F;

    static constexpr int kSwingCodes = 5;
    static constexpr int kStraightBall = 2;

    /// What the user's next tap stops.
    enum class Stage { Speed, Movement, Locked };

    struct Widgets {
        Widget& controls;
        Image& YelloFillMeter;
        /// Rides the edge of the fill, in a parent as wide as the meter.
        Widget& SpeedArrow;
        Widget& spinBallHolder;
        Widget& SpinBall;
        Widget& swingHolder;
        Image& SwingLines;
        /// By swing code, from hard left to hard right.
        std::array<TextureRef, kSwingCodes> anim;
    };

    explicit BowlingControls(Widgets widgets);

    /// Never shown in practice.
    void Hide(bool hidden);

    /// Starts on a new ball. When the computer bowls, the ball is on its way by the time this returns.
    void ActivateBowlingControls();
    void LockSpeed();
    void LockAngle();
    Stage stage() const { return action; }

    /// Moves a pace bowler's swing on by one picture.
    void ChangeSwingParameter();
    void ChangeSwing();
    void stopSwingAngle();
    void stopMeters();

    /// The speed meter's reading, 0 to 1.
    float getArrowPos() const;
    /// Empties the speed meter between balls.
    void clearSpeedMeter();

private:
    void ResetSpeedOMeter();
    void setReading(float reading);
    void showSwing(int code);
    void bowlForComputer();
    void startSwing();
    void InitAngleOMeter();

    Widgets widgets_;
    Stage action = Stage::Locked;
    int currentSpeed = 0;
    int swingValue = kStraightBall;
    Task meter_;
    Task swingSelector_;
    Task needle_;
};

}  // namespace cricket
