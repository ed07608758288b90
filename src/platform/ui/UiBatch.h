#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "platform/gl/Geometry.h"
#include "platform/gl/ShaderVariants.h"
#include "platform/render/FrameStats.h"

namespace cricket::platform {

/// Lengths are screen pixels, and colours have their alpha premultiplied.
struct UiVertex {
    Vec2 position{0};
    /// In the texture; for a shape, from its centre.
    Vec2 uv{0};
    Vec4 colour{0};
    /// A shape's half width, half height, corner radius and border width.
    Vec4 outline{0};
    Vec4 borderColour{0};
    float shadowSpread = 0;
    float shadowAlpha = 0;
};

/// Corners in order around the edge.
using UiQuad = std::array<UiVertex, 4>;

/// Features of the interface's shader. With none, a quad is a flat colour.
enum UiFeature : unsigned { UiShape = 1, UiShadow = 2, UiGlyph = 4, UiPicture = 8, UiGrey = 16 };

/// All that quads must have in common to be drawn together.
struct Brush {
    unsigned features = 0;
    GLuint texture = 0;
    /// Left, bottom, right and top, in pixels.
    glm::ivec4 clip{0};

    bool operator==(const Brush&) const = default;
};

/// Gathers a frame's quads into few draw calls. Quads join an earlier batch with the same brush whenever nothing added
/// since lies under them, so the picture is as if each had been drawn in turn.
class UiBatch {
public:
    explicit UiBatch(FrameStats& stats);

    void add(const Brush& brush, std::span<const UiQuad> quads);
    /// Draws everything into the bound framebuffer, and starts afresh.
    void flush(Vec2 screenSize);

private:
    struct Batch {
        Brush brush;
        std::vector<Rect> areas;
        std::vector<std::uint32_t> indices;
    };

    Batch& batchFor(const Brush& brush, Rect area);

    FrameStats& stats_;
    ShaderVariants variants_;
    Geometry geometry_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace cricket::platform
