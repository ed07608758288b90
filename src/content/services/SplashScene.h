#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

/// The first scene. It leads on to the one with the next build index.
void buildSplashScene(Scene& scene);

}  // namespace cricket::content
