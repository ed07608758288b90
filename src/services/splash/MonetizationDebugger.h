#pragma once

#include "engine/scene/Component.h"

namespace cricket {

/// For ten seconds, five presses on the bottom right corner of the screen turn the services' logs on.
class MonetizationDebugger : public Component {
private:
    void onStart() override;

    int logsCount = 0;
};

}  // namespace cricket
