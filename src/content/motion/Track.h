#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace cricket::motion {

/// A curve that flows through its keys without stopping at them, and never overshoots: between two equal keys it
/// stays still, which is what keeps a planted foot on its spot.
class Track {
public:
    /// Keys must come in order of frame.
    void add(float frame, Vec4 value);
    /// A key at which the curve comes to rest, as a foot does when it touches the ground.
    void addStop(float frame, Vec4 value);
    /// Works out the slopes once every key is in. A looping track's last key must repeat its first.
    void smooth(bool loops);
    /// Holds the first and last key outside their range. The track must have a key.
    [[nodiscard]] Vec4 at(float frame) const;

private:
    struct Key {
        float frame;
        Vec4 value;
        Vec4 slope{0};
        bool stops = false;
    };

    std::vector<Key> keys_;
};

}  // namespace cricket::motion
