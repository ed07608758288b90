/*
 * Keeps an object's place in the hierarchy, its transform and its components. `local_` is relative
 * to the parent, or to a bone when `rig_` is set; the world setters convert through `parentSpace`.
 * Changes of parent go through `link`, which also moves the object into the parent's scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"

namespace cricket {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::attach(std::unique_ptr<Component> component) {
    // Set before enlisting, which may call `onCreate` and `onEnable` at once, and those may use
    // `object`.
    component->object_ = this;
    scenes().enlist(*components_.emplace_back(std::move(component)));
}

void SceneObject::destroy() {
    // Destroying again from within a component's `onDestroy` does nothing.
    if (std::exchange(dying_, true)) return;
    // By index and by copy: the components' last words may add to either list.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->destroy();
    // A copy, because each child unlinks itself from `children_` as it dies.
    for (SceneObject* child : std::vector{children_}) child->destroy();
    // Taken while the parent is still linked, so the object stays at its last place in the world.
    local_ = world();
    link(nullptr);
    expire();
    scenes().anyDestroyed_ = true;
}

void SceneObject::keepAcrossScenes() {
    // Unlinked first, so it no longer hangs on a parent that stays behind in the old scene.
    setParent(nullptr);
    scenes().persistent().adopt(*this);
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void SceneObject::refreshActive() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshActive();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
}

SceneObject& SceneObject::addChild(std::string name, Vec3 localPosition) {
    SceneObject& child = scene_->create(std::move(name), localPosition);
    child.layer_ = layer_;
    // Not `setParent`, which would keep the world position and so change the local one just given.
    child.link(this);
    return child;
}

void SceneObject::setParent(SceneObject* parent) {
    const Transform before = world();
    link(parent);
    // Keeps the size in the world: at world scale 1 under a parent of scale 2, the local scale
    // becomes 0.5.
    local_.scale = parent ? Transform{.scale = parent->world().scale}.unapply(before.scale) : before.scale;
    setPosition(before.position);
    setRotation(before.rotation);
    refreshActive();
}

void SceneObject::attachToBone(Animator& animator, int bone) {
    // The local transform is kept and now counts from the bone, so the object moves there. `link`
    // clears `rig_`, so the bone is set after it.
    link(&animator.object());
    rig_ = &animator;
    bone_ = bone;
    refreshActive();
}

void SceneObject::link(SceneObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    rig_ = nullptr;
    if (!parent) return;
    parent->children_.push_back(this);
    // Takes the object's own children along to that scene.
    parent->scene_->adopt(*this);
}

Transform SceneObject::parentSpace() const {
    return rig_ ? parent_->world() * rig_->modelPose()[bone_] : parent_->world();
}

void SceneObject::setPosition(Vec3 position) {
    local_.position = parent_ ? parentSpace().unapply(position) : position;
}

void SceneObject::setX(float x) {
    // Read in world space, so the other two axes hold even under a turned parent.
    const Vec3 at = position();
    setPosition({x, at.y, at.z});
}

void SceneObject::setY(float y) {
    const Vec3 at = position();
    setPosition({at.x, y, at.z});
}

void SceneObject::setZ(float z) {
    const Vec3 at = position();
    setPosition({at.x, at.y, z});
}

void SceneObject::setRotation(Quat rotation) {
    local_.rotation = parent_ ? parentSpace().localRotationOf(rotation) : rotation;
}

void SceneObject::lookAt(Vec3 target) {
    const Vec3 direction = directionOf(target - position(), Vec3{0});
    // A target at the object's own position gives no direction, and the rotation stays.
    if (direction != Vec3{0}) setRotation(lookRotation(direction));
}

void SceneObject::turnToward(Vec3 target) {
    // Taking the object's own height keeps the direction level.
    lookAt({target.x, position().y, target.z});
}

void SceneObject::rotate(Vec3 worldAxis, float degrees) {
    // Normalized so that rounding errors don't build up over many small turns.
    setRotation(glm::normalize(turnAbout(directionOf(worldAxis, kUp), degrees) * rotation()));
}

void SceneObject::rotateAround(Vec3 pivot, Vec3 worldAxis, float degrees) {
    // Half a turn about the up axis takes (1, 0, 0) around the pivot (0, 0, 0) to (-1, 0, 0); the
    // object then turns by the same angle.
    setPosition(pivot + turnAbout(directionOf(worldAxis, kUp), degrees) * (position() - pivot));
    rotate(worldAxis, degrees);
}

}  // namespace cricket
