/*
 * Gives the simulation one object to talk to, through the MatchScreens interface, in place of many
 * separate screens. Calls run from the field to the screens, apart from three const queries that
 * hand a value back. As a Component it can be part of the scene like other behaviours.
 */
#pragma once

#include "engine/scene/Component.h"
#include "match/simulation/MatchScreens.h"

namespace cricket {

/// Passes what the field has to show, and to ask, to the screen that it concerns.
class ScreensForTheField final : public Component, public MatchScreens {
public:
    void updateBatsmanTiming(float battingAbility) override;
    int btmPerfectValue() const override;
    bool lofted() const override;
    void showBattingMeter(bool shown) override;
    void setTimingNeedle(float position, std::string_view grade) override;
    void showBattingControls(bool shown) override;
    void RunCompleted() override;

    void resetSpeedMeter() override;
    float getArrowPos() const override;

    void showFreeHitBg(bool shown) override;
    void BowlerToBatsman() override;
    void UpdateStripText(std::string_view text) override;
    void showSixDistance(int metres) override;
    void hideSixDistance() override;

    void UpdatePreviewScreen(const FieldMap& map) override;
    void UpdateBowlerSideChangeUI(StumpSide side) override;
    void showFieldChangedAlert(bool shown) override;
    void previewCameraSwitched(bool on) override;

    void recordFlight(const RecordedFlight& flight) override;
    void clearForCloseUp() override;

    // A countdown goes through these three in order: shown, given its digits, then hidden.
    void beginResumeCountdown() override;
    void showCountdownDigit(int digit) override;
    void endResumeCountdown() override;
};

}  // namespace cricket
