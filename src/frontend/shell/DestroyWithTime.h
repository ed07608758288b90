#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace cricket {

/// Removes a passing effect, five seconds after it appears.
class DestroyWithTime : public Component {
    static constexpr float kLifeSeconds = 5;

    void onStart() override {
        after(kLifeSeconds, [this] { object().destroy(); });
    }
};

}  // namespace cricket
