#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

/// The scene's `AdLoadingScreen`.
void addAdLoadingScreen(Scene& scene);

}  // namespace cricket::content
