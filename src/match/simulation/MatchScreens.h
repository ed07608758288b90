#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "data/MatchTerms.h"

namespace cricket {

/// Where everyone is, in world metres, for the map of the field.
struct FieldMap {
    glm::vec3 striker{0};
    glm::vec3 nonStriker{0};
    std::array<glm::vec3, kPlayersPerSide> fielders{};  ///< Fielders 1 to 9, then the bowler, then the keeper.
    std::optional<glm::vec3> ball;                      ///< Once it has been released.
};

/// All that is needed to fly a delivery again.
struct RecordedFlight {
    float angle = 0;  ///< The heading on the ground, in degrees.
    float horizontalSpeed = 0;
    float projectileHeight = 0;
    float spotLength = 0;  ///< Metres from the release to the bounce.
    float swingValue = 0;
    float spinValue = 0;  ///< Degrees of turn off the pitch.

    bool operator==(const RecordedFlight&) const = default;
};

/// What the field shows on, and reads from, the screens of the match. Several of these are called in every step.
class MatchScreens {
public:
    virtual ~MatchScreens() = default;

    // The batting controls.
    virtual void updateBatsmanTiming(float battingAbility) = 0;
    /// Half the width of the timing meter's perfect band, in the needle's units.
    virtual int btmPerfectValue() const = 0;
    virtual bool lofted() const = 0;
    virtual void showBattingMeter(bool shown) = 0;
    /// `position` runs from -100 (early) to 100 (late).
    virtual void setTimingNeedle(float position, std::string_view grade) = 0;
    virtual void showBattingControls(bool shown) = 0;
    virtual void RunCompleted() = 0;

    // The bowling controls.
    /// Puts the arrow back to its start and empties the meter.
    virtual void resetSpeedMeter() = 0;
    virtual float getArrowPos() const = 0;

    // The score strip.
    virtual void showFreeHitBg(bool shown) = 0;
    virtual void BowlerToBatsman() = 0;
    virtual void UpdateStripText(std::string_view text) = 0;
    virtual void showSixDistance(int metres) = 0;
    virtual void hideSixDistance() = 0;

    // The field preview.
    virtual void UpdatePreviewScreen(const FieldMap& map) = 0;
    /// `side` is where the button would send the bowler.
    virtual void UpdateBowlerSideChangeUI(StumpSide side) = 0;
    virtual void showFieldChangedAlert(bool shown) = 0;
    /// The view of the running takes the map's corner: while the score strip is up, one shows or the other.
    virtual void previewCameraSwitched(bool on) = 0;

    /// For the trajectory view, as the ball leaves the bowler's hand.
    virtual void recordFlight(const RecordedFlight& /*flight*/) {}

    /// Hides the score strip, the field preview, both sets of controls and the pause screen, for an umpire's signal.
    virtual void clearForCloseUp() = 0;

    // The count back into play after a pause, during which game time stands still.
    /// Disables the pause button, shows the overlay and hides the menus.
    virtual void beginResumeCountdown() = 0;
    /// 3, 2 and 1, a real second apart. The digit grows for 0.8 s and fades for 0.2 s.
    virtual void showCountdownDigit(int digit) = 0;
    /// Undoes `beginResumeCountdown`. Also called for a resume that had no count.
    virtual void endResumeCountdown() = 0;
};

}  // namespace cricket
