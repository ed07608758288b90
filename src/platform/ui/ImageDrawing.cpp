/*
 * Turns an image widget into quads that share one brush. The picture is fitted to the widget or
 * cut into nine slices and snapped to pixels; then the fill crops the pieces or sweeps round the
 * centre. Areas and texture coordinates travel together as patches, so cropping one never
 * stretches the picture.
 */
#include "platform/pictures/TextureCache.h"
#include "platform/ui/WidgetDrawing.h"

namespace cricket::platform {
namespace {

/// A part of the widget, and the part of the picture that is stretched over it.
struct Patch {
    Rect area;
    // Goes from bottom left to top right: v is 1 at the bottom, so the height of this rectangle is
    // negative.
    Rect uv{{0, 1}, {1, 0}};

    Vec2 uvAt(Vec2 point) const { return uv.min + (point - area.min) / area.size() * uv.size(); }

    // A patch wholly outside the window collapses to no width or no height, and the caller has to
    // drop it.
    Patch croppedTo(Rect window) const {
        const Rect kept{glm::clamp(area.min, window.min, window.max), glm::clamp(area.max, window.min, window.max)};
        return {kept, {uvAt(kept.min), uvAt(kept.max)}};
    }
};

/// Where the whole picture goes; for `Cover` that is more than the widget.
Rect fitted(Rect rect, Vec2 ownSize, ImageFit fit) {
    if (fit == ImageFit::Stretch) return rect;
    // A 200 by 100 picture in a 100 by 100 widget has scales of 0.5 and 1: `Contain` makes it 100
    // by 50, `Cover` 200 by 100.
    const Vec2 scales = rect.size() / ownSize;
    const float scale = fit == ImageFit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    return {rect.centre() - ownSize * scale / 2.F, rect.centre() + ownSize * scale / 2.F};
}

std::vector<Patch> nineSlices(Rect rect, Vec2 ownSize, float border) {
    // In a widget too small for both borders they meet in the middle. The cut in the picture stays
    // the same, so the corners shrink.
    const float shown = std::min({border, rect.size().x / 2, rect.size().y / 2});
    const Vec2 cut = border / ownSize;
    const Vec2 at[] = {rect.min, rect.min + shown, rect.max - shown, rect.max};
    const Vec2 uv[] = {{0, 1}, {cut.x, 1 - cut.y}, {1 - cut.x, cut.y}, {1, 0}};
    std::vector<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            patches.push_back({{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                               {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}}});
        }
    }
    return patches;
}

// Takes the empty share off the far side: filled to 0.25 from the left, a rectangle 200 wide loses
// 150 on its right.
Rect filledPart(Rect rect, FillFrom from, float fill) {
    const Vec2 empty = rect.size() * (1 - fill);
    switch (from) {
        case FillFrom::Left: rect.max.x -= empty.x; break;
        case FillFrom::Right: rect.min.x += empty.x; break;
        case FillFrom::Bottom: rect.max.y -= empty.y; break;
        case FillFrom::Top: rect.min.y += empty.y; break;
        case FillFrom::Radial: break;
    }
    return rect;
}

/// One quad for each quarter that the sweep has entered: the centre, and up to three points on the edge.
std::vector<UiQuad> sweep(const Patch& patch, float fill, Vec4 colour, const WidgetContext& context) {
    const auto vertexAt = [&](Vec2 point) {
        return UiVertex{context.toScreen.apply(point), patch.uvAt(point), colour};
    };
    const auto onEdge = [&](float degrees) {
        // Points past the end of the sweep gather on it: a fill of 0.3 ends at 108 degrees, so the
        // second quad has its edge points at 90, 108 and 108.
        const float swept = std::min(degrees, fill * 360);
        // Dividing by the longer component puts the ray on the edge of a square, and the steps of
        // 45 degrees land on its corners.
        const Vec2 ray{sinDeg(swept), cosDeg(swept)};
        return vertexAt(patch.area.centre() +
                        ray / std::max(std::abs(ray.x), std::abs(ray.y)) * patch.area.size() / 2.F);
    };
    std::vector<UiQuad> quads;
    for (float start = 0; start < fill * 360; start += 90) {
        quads.push_back({vertexAt(patch.area.centre()), onEdge(start), onEdge(start + 45), onEdge(start + 90)});
    }
    return quads;
}

}  // namespace

void drawImage(const Image& image, const WidgetContext& context, TextureCache& textures, UiBatch& batch) {
    if (image.tint.a <= 0 || image.fill() <= 0) return;
    const Rect rect = image.rect();
    const Vec2 ownSize = image.texture ? textures.ownSize(image.texture) : rect.size();
    // `fitted` and `nineSlices` divide by this size.
    if (ownSize == Vec2{0}) return;
    const bool sliced = image.texture && image.sliceBorder > 0;
    const Rect unsnapped = sliced ? rect : fitted(rect, ownSize, image.fit);
    const Patch whole{context.snapped(unsnapped)};
    const Patch shown = whole.croppedTo(context.snapped(rect));
    const Vec4 colour = context.colourOf(image.tint);

    std::vector<UiQuad> quads;
    if (image.fillFrom == FillFrom::Radial && image.fill() < 1) {
        quads = sweep(shown, image.fill(), colour, context);
    } else {
        const Rect window = filledPart(shown.area, image.fillFrom, image.fill());
        // Slices are cut off, not squeezed, so the borders keep their width as the fill moves.
        for (const Patch& patch : sliced ? nineSlices(whole.area, ownSize, image.sliceBorder) : std::vector{whole}) {
            const auto [area, uv] = patch.croppedTo(window);
            if (area.size().x > 0 && area.size().y > 0) quads.push_back(context.quad(area, uv, colour));
        }
    }

    if (!image.texture) return batch.add(context.brush(0), quads);
    // The size before snapping doesn't change as the widget moves across the screen.
    const Vec2 pixels = (sliced ? ownSize : unsnapped.size()) * context.rasterScale();
    const GLuint texture = textures.getSharp(image.texture, pixels).texture.name();
    batch.add(context.brush(context.grey ? UiPicture | UiGrey : UiPicture, texture), quads);
}

}  // namespace cricket::platform
