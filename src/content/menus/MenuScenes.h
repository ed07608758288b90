#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

void buildPreloader(Scene& scene);
void buildMainMenu(Scene& scene);
/// Loaded on top of a finished match.
void buildCeremony(Scene& scene);

}  // namespace cricket::content
