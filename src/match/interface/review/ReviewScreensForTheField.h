/*
 * Connects the field to the review panels through the ReviewScreens interface, so the simulation
 * can drive them without knowing their classes. As a Component it can also sit on an object in the
 * scene.
 */
#pragma once

#include "engine/scene/Component.h"
#include "match/simulation/review/ReviewScreens.h"

namespace cricket {

/// Passes the field's review calls to the panels that show them.
class ReviewScreensForTheField : public Component, public ReviewScreens {
public:
    void askForReview(const ReviewRequest& request) override;
    void resetTrackingRows() override;
    void showTrackingRow(sim::TrackingRow row, const sim::TrackingLine& line) override;
    void hideTracking() override;
    void showEdgeStrip(bool shown) override;
    void listenToTheStump(float loudness) override;
    // An empty value takes the verdict down, while false is a verdict of its own: no edge was
    // found.
    void showEdgeVerdict(std::optional<bool> edged) override;
    void showDecision(std::optional<ReviewDecision> decision) override;
};

}  // namespace cricket
