/*
 * Declares the builder of the page for trying out ads.
 */
#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

void buildAdTestScene(Scene& scene);

}  // namespace cricket::content
