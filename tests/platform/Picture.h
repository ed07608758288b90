#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "platform/OffscreenView.h"
#include "support/TestEngine.h"

namespace cricket {

inline void PrintTo(Color color, std::ostream* stream) {
    *stream << toHtml(color);
}

inline constexpr Color kRed = rgb(0xFF0000);
inline constexpr Color kGreen = rgb(0x00FF00);
inline constexpr Color kBlue = rgb(0x0000FF);

inline bool alike(Color a, Color b) {
    return glm::distance(Vec3{a.r, a.g, a.b}, Vec3{b.r, b.g, b.b}) < 0.06F;
}

MATCHER_P(LooksLike, expected, "looks like " + toHtml(expected)) {
    return alike(arg, expected);
}

/// A drawn frame, measured as the engine measures the screen: in pixels from the bottom left corner.
struct Picture {
    Bitmap bitmap;

    Color at(Vec2 point) const {
        return bitmap.get(static_cast<int>(point.x), bitmap.height - 1 - static_cast<int>(point.y));
    }

    /// Around every pixel of that colour; of no size if there is none.
    Rect extentOf(Color color) const {
        std::optional<Rect> extent;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Vec2 pixel(x, y);
                if (!alike(at(pixel), color)) continue;
                const Rect sofar = extent.value_or(Rect{pixel, pixel});
                extent = {glm::min(sofar.min, pixel), glm::max(sofar.max, pixel + 1.F)};
            }
        }
        return extent.value_or(Rect{});
    }
};

/// A headless engine and a view of it at half the size of a canvas.
class DrawingTest : public testing::Test {
protected:
    static constexpr Vec2 kScreen{640, 360};

    DrawingTest() { game.platform.device.screen = kScreen; }

    Picture draw() { return {view.capture()}; }

    TestEngine game;
    platform::OffscreenView view{640, 360, 1};
};

}  // namespace cricket
