#pragma once

#include "engine/graphics/Texture.h"
#include "engine/ui/Widget.h"

namespace cricket {

enum class ImageFit {
    Stretch,
    /// All of the picture, in its own proportions.
    Contain,
    /// All of the rectangle, cropping the picture.
    Cover,
};

/// Where a partly filled image grows from. The radial one sweeps clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// A picture; without one, a plain rectangle of the tint.
class Image : public Widget {
public:
    Image(Placement placement, TextureRef texture, Color tint = kWhite)
        : Widget(placement), texture(std::move(texture)), tint(tint) {}

    TextureRef texture;
    Color tint;
    ImageFit fit = ImageFit::Contain;
    /// Above 0, the picture is cut in nine this far from its edges, in its own units, and only the middle stretches.
    float sliceBorder = 0;
    FillFrom fillFrom = FillFrom::Left;

    float fill() const { return fill_; }
    void setFill(float fraction) { fill_ = clamp01(fraction); }

private:
    float fill_ = 1;
};

}  // namespace cricket
