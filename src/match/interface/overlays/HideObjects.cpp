#include "match/interface/overlays/HideObjects.h"

#include "engine/scene/SceneObject.h"

namespace cricket {

void HideObjects::onStart() {
    for (SceneObject* child : object().children()) {
        // A copy: destroying an object takes it off its parent's list.
        for (SceneObject* grandchild : std::vector{child->children()}) grandchild->destroy();
    }
}

}  // namespace cricket
