#pragma once

#include "engine/scene/Component.h"

namespace cricket {

/// Destroys its object's grandchildren when the scene starts: for markers that carry a shape only while they are
/// being placed.
class HideObjects : public Component {
private:
    void onStart() override;
};

}  // namespace cricket
