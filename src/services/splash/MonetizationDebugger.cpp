#include "services/splash/MonetizationDebugger.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "services/ads/AdConstants.h"

namespace cricket {

namespace {

constexpr float kLifeSeconds = 10;
constexpr int kPressesToUnlock = 5;
constexpr Placement kCorner{.anchorMin = {0.8F, 0}, .anchorMax = {1, 0.25F}};
/// Above the policy panel and below the consent form, whose buttons may reach into the corner.
constexpr int kCanvasOrder = 450;

}  // namespace

void MonetizationDebugger::onStart() {
    // A button with no face is unseen.
    object().add<Canvas>(kCanvasOrder).root().add<Button>(kCorner, "Use Logs").onClick = [this] {
        if (++logsCount == kPressesToUnlock) AdConstants::EnableLogs();
    };
    after(kLifeSeconds, [this] { object().destroy(); });
}

}  // namespace cricket
