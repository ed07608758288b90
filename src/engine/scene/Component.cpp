/*
 * Runs a component's life cycle calls. `refreshActive` works out `active_` afresh and calls
 * `onEnable` or `onDisable` only when that differs from what the component was last told.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace cricket {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshActive();
}

void Component::create() {
    if (created_ || !alive()) return;
    created_ = true;
    onCreate();
}

void Component::refreshActive() {
    active_ = enabled_ && alive() && object_ && object_->activeInHierarchy();
    if (!live_ || toldActive_ == active_) return;
    toldActive_ = active_;
    if (active_) {
        onEnable();
    } else {
        onDisable();
    }
}

void Component::goLive() {
    live_ = true;
    refreshActive();
}

void Component::destroy() {
    // Comes first, so that an active component gets `onDisable` before `onDestroy`.
    setEnabled(false);
    if (created_) onDestroy();
    retire();
    expire();
}

}  // namespace cricket
