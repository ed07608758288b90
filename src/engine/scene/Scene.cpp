#include "engine/scene/Scene.h"

namespace cricket {

SceneObject& Scene::create(std::string name, Vec3 position) {
    SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>(*this, std::move(name)));
    object.setLocalPosition(position);
    return object;
}

SceneObject* Scene::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object && object->alive() && object->name() == name) return object.get();
    }
    return nullptr;
}

void Scene::adopt(SceneObject& object) {
    if (object.scene_ == this) return;
    // The empty place is left for `freeDestroyed`: the old scene may be going through its list just now.
    auto& owner = *std::ranges::find(object.scene_->objects_, &object, &std::unique_ptr<SceneObject>::get);
    objects_.push_back(std::move(owner));
    object.scene_ = this;
    for (SceneObject* child : object.children()) adopt(*child);
}

void Scene::destroyAll() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]) objects_[i]->destroy();
    }
}

void Scene::freeDestroyed() {
    // Newest first, as with the members of a class: a later object may still refer to an earlier one.
    for (std::size_t i = objects_.size(); i-- > 0;) {
        if (objects_[i] && !objects_[i]->alive()) objects_[i].reset();
    }
    std::erase(objects_, nullptr);
}

}  // namespace cricket
