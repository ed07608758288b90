#pragma once

#include <optional>
#include <vector>

#include "data/GenericSingleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace cricket {

/// The stump microphone's trace, scrolling under the pictures of the bat, and the verdict on the frozen frame.
class UltraEdgeStrip : public GenericSingleton<UltraEdgeStrip> {
public:
    struct Widgets {
        Widget& waveImg;
        /// From left to right; each grows up and down from the middle.
        std::vector<Panel*> trace;
        float tallest = 0;  ///< A bar's height at full loudness, in canvas units.
        Widget& snickoStatus;
        Panel& verdictPlate;
        Label& verdictText;
    };

    explicit UltraEdgeStrip(Widgets widgets);

    void show(bool shown);
    /// Moves the trace on by one bar. `loudness` is from 0 to 1.
    void listen(float loudness);
    /// None hides it.
    void showVerdict(std::optional<bool> edged);

private:
    Widgets widgets_;
    std::vector<float> heard_;
    float ring_ = 0;
    float lastLoudness_ = 0;
};

}  // namespace cricket
