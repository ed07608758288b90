/*
 * Shows or hides the banner with the final decision of a review. A decision sets the plate's
 * colour and both texts before the banner springs open; an empty optional just hides it.
 */
#include "match/interface/review/DecisionBanner.h"

#include "engine/time/Tween.h"

namespace cricket {
namespace {

constexpr Color kOut{0.86F, 0.1F, 0.16F, 0.96F};
constexpr Color kNotOut{0.08F, 0.7F, 0.32F, 0.96F};
constexpr float kRevealSeconds = 0.3F;

std::string_view detailOf(const ReviewDecision& decision) {
    // A reversal is tested first, so it wins over umpiresCall; a decision that stands mentions the
    // umpire's call only if that flag is set.
    if (decision.reversed) return "DECISION OVERTURNED";
    return decision.umpiresCall ? "UMPIRE'S CALL - DECISION STANDS" : "DECISION STANDS";
}

}  // namespace

void DecisionBanner::show(std::optional<ReviewDecision> decision) {
    widgets_.holder.setVisible(decision.has_value());
    if (!decision) return;
    const Color plate = decision->out ? kOut : kNotOut;
    widgets_.plate.style.fill = plate;
    widgets_.plate.style.fillEnd = plate.shaded(1.15F);
    widgets_.decision.setText(decision->out ? "OUT" : "NOT OUT");
    widgets_.detail.setText(detailOf(*decision));
    // Starts at a fifth of its height, so each new decision unfolds again even if the banner was
    // already up.
    widgets_.holder.scale = {1, 0.2F};
    play(tween::scale(widgets_.holder, Vec2{1, 1}, kRevealSeconds).ease(Ease::OutBack).unscaled());
}

}  // namespace cricket
