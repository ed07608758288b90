#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/MeshRenderer.h"

namespace cricket {

/// Bursts of specks that face the camera. A burst is only a place, a time and a seed: the specks are worked out when
/// they are drawn, so they cost nothing without a renderer.
class Particles : public Component {
public:
    struct Style {
        int count = 30;
        float seconds = 1;
        float minSpeed = 1;
        float maxSpeed = 2;
        /// Half the opening of the cone around straight up; 180 is every way.
        float spreadDegrees = 180;
        float gravity = 0;
        /// The rate, per second, at which the air slows a speck.
        float drag = 0;
        float startSize = 0.1F;
        float endSize = 0.1F;
        /// Each speck is drawn this many times along its recent path, ever smaller, as a streak.
        int streak = 1;
        /// Each speck takes one, and fades out toward the end of its life.
        std::vector<Color> colors{kWhite};
        /// Null is a soft round dot.
        TextureRef texture;
        Blend blend = Blend::Alpha;
    };
    struct Speck {
        Vec3 position;
        float size;
        Color color;
    };

    explicit Particles(Style style) : style(std::move(style)) {}

    Style style;

    /// Where the object is, or at a point in the world.
    void burst();
    void burstAt(Vec3 position);
    void clear() { bursts_.clear(); }
    /// As they are now, in world space.
    std::vector<Speck> specks() const;

private:
    struct Burst {
        Vec3 origin;
        double time;
        std::uint64_t seed;
    };

    std::vector<Burst> bursts_;
};

}  // namespace cricket
