/*
 * Draws a scrolling sound trace and the verdict on whether the ball touched the bat. Each listen()
 * call adds one sample at the end of heard_ and resizes every bar, so the speed of the trace
 * depends on how often it is called. show() clears the history, both when the strip comes up and
 * when it goes away.
 */
#include "match/interface/review/UltraEdgeStrip.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Tween.h"

namespace cricket {
namespace {

/// The ground is never quite silent.
constexpr float kMurmur = 0.08F;
constexpr float kVerdictFadeSeconds = 0.75F;
constexpr Color kEdged{0.1F, 0.78F, 0.35F, 0.95F};
constexpr Color kNotEdged{0.85F, 0.12F, 0.2F, 0.95F};

}  // namespace

// Members are initialised in the order of their declaration, and heard_ takes its size from
// widgets_, so widgets_ must be declared before it.
UltraEdgeStrip::UltraEdgeStrip(Widgets widgets) : widgets_(std::move(widgets)), heard_(widgets_.trace.size(), 0) {
    show(false);
    showVerdict(std::nullopt);
}

void UltraEdgeStrip::show(bool shown) {
    std::fill(heard_.begin(), heard_.end(), 0.F);
    ring_ = lastLoudness_ = 0;
    listen(0);
    widgets_.waveImg.setVisible(shown);
}

void UltraEdgeStrip::listen(float loudness) {
    if (heard_.empty()) return;
    // Leather on willow is a sharp crack that rings away in a few hundredths of a second.
    constexpr float kRingsAway = 0.8F;
    // A rise in loudness is taken over at once; otherwise the ring loses a fifth per call.
    // Loudness 1, 0, 0 gives a ring of 1, 0.8, 0.64.
    ring_ = loudness > lastLoudness_ ? loudness : ring_ * kRingsAway;
    lastLoudness_ = loudness;
    // Moves every sample one place forward and the oldest to the back, where the new one
    // overwrites it.
    std::rotate(heard_.begin(), heard_.begin() + 1, heard_.end());
    Random& random = looksRandom();
    // The random factors roughen the trace, and the murmur keeps it from going flat: with no ring
    // the sample lies between 0.016 and 0.08.
    heard_.back() = std::max(ring_ * random.uniform(0.6F, 1), kMurmur * random.uniform(0.2F, 1));
    for (std::size_t bar = 0; bar < heard_.size(); ++bar) {
        // Even a sample of zero leaves a bar 2 units tall, so the line stays visible.
        widgets_.trace[bar]->placement.size.y = std::max(2.F, heard_[bar] * widgets_.tallest);
    }
}

void UltraEdgeStrip::showVerdict(std::optional<bool> edged) {
    Widget& status = widgets_.snickoStatus;
    status.setVisible(edged.has_value());
    if (!edged) return;
    widgets_.verdictText.setText(*edged ? "EDGE DETECTED" : "NO EDGE DETECTED");
    const Color plate = *edged ? kEdged : kNotEdged;
    widgets_.verdictPlate.style.fill = plate;
    widgets_.verdictPlate.style.fillEnd = plate;
    status.alpha = 0;
    play(tween::fade(status, 1, kVerdictFadeSeconds).unscaled());
}

}  // namespace cricket
