/*
 * Forwards the simulation's review calls to the panel singletons and keeps no state of its own.
 * Its one decision is which request panel to use; the other calls go straight to the tracking
 * rows, the edge strip or the decision banner. The panels must exist before the field calls in, as
 * each call fetches its singleton and uses it at once.
 */
#include "match/interface/review/ReviewScreensForTheField.h"

#include "match/interface/review/DRS.h"
#include "match/interface/review/DecisionBanner.h"
#include "match/interface/review/ReviewSystem.h"
#include "match/interface/review/UltraEdgeStrip.h"

namespace cricket {

void ReviewScreensForTheField::askForReview(const ReviewRequest& request) {
    if (request.kind == ReviewKind::Lbw) return DRS::instance()->ShowMe(request);
    // DRS starts its own timer, but this panel needs two calls. The request has to go in first,
    // because StartTimer() reads the stored reviewer.
    ReviewSystem::instance()->ShowUltraEdgeReview(request);
    ReviewSystem::instance()->StartTimer();
}

void ReviewScreensForTheField::resetTrackingRows() {
    DRS::instance()->ResetPanelTransition();
}

void ReviewScreensForTheField::showTrackingRow(sim::TrackingRow row, const sim::TrackingLine& line) {
    DRS::instance()->ShowDRSResultPanel(row, line);
}

void ReviewScreensForTheField::hideTracking() {
    DRS::instance()->Hide();
}

void ReviewScreensForTheField::showEdgeStrip(bool shown) {
    UltraEdgeStrip::instance()->show(shown);
}

void ReviewScreensForTheField::listenToTheStump(float loudness) {
    UltraEdgeStrip::instance()->listen(loudness);
}

void ReviewScreensForTheField::showEdgeVerdict(std::optional<bool> edged) {
    UltraEdgeStrip::instance()->showVerdict(edged);
}

void ReviewScreensForTheField::showDecision(std::optional<ReviewDecision> decision) {
    DecisionBanner::instance()->show(decision);
}

}  // namespace cricket
