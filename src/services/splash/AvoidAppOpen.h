#pragma once

#include "engine/scene/Component.h"

namespace cricket {

/// Once a player has begun to touch the screen, an app-open ad that arrives late must not land under their finger.
class AvoidAppOpen : public Component {
private:
    void update() override;

    float timer = 0;
};

}  // namespace cricket
