#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/scene/Component.h"

namespace cricket {

class Animator;
class Scene;

/// A set of layers, one bit for each of 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

/// A named place in the world that carries components and children. Its scene owns it. Positions and rotations are
/// in world space unless they say local.
class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// With its children. Handles read as null at once; the memory lasts to the end of the step.
    void destroy();
    /// Takes this object and its children out of their scene, for the rest of the run.
    void keepAcrossScenes();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeSelf_ && alive() && (!parent_ || parent_->activeInHierarchy()); }
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    SceneObject& addChild(std::string name, Vec3 localPosition = Vec3{0});
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    /// Keeps the object where it is in the world. Null makes it a root.
    void setParent(SceneObject* parent);
    /// Becomes a child of the animator's object that follows one bone; the local transform is kept, now in the
    /// bone's space.
    void attachToBone(Animator& animator, int bone);

    const Transform& local() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 position) { local_.position = position; }
    void setLocalRotation(Quat rotation) { local_.rotation = rotation; }
    void setLocalEulerAngles(Vec3 degrees) { local_.rotation = fromEuler(degrees); }
    void setLocalScale(Vec3 scale) { local_.scale = scale; }

    Transform world() const { return parent_ ? parentSpace() * local_ : local_; }
    Vec3 position() const { return parent_ ? parentSpace().apply(local_.position) : local_.position; }
    void setPosition(Vec3 position);
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    void moveBy(Vec3 offset) { setPosition(position() + offset); }

    Quat rotation() const { return world().rotation; }
    void setRotation(Quat rotation);
    /// (pitch, yaw, roll), each within [0, 360).
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    float yaw() const { return eulerAngles().y; }
    /// Upright, facing this way.
    void setYaw(float degrees) { setEulerAngles({0, degrees, 0}); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// These two do nothing when the target is where the object is.
    void lookAt(Vec3 target);
    /// Stays upright, whatever the target's height.
    void turnToward(Vec3 target);
    void rotate(Vec3 worldAxis, float degrees);
    void rotateAround(Vec3 pivot, Vec3 worldAxis, float degrees);

    Vec3 toWorld(Vec3 localPoint) const { return world().apply(localPoint); }
    Vec3 toLocal(Vec3 worldPoint) const { return world().unapply(worldPoint); }

private:
    friend class Scene;
    friend class SceneManager;

    void attach(std::unique_ptr<Component> component);
    void link(SceneObject* parent);
    void refreshActive();
    Transform parentSpace() const;

    Scene* scene_;
    std::string name_;
    Transform local_;
    SceneObject* parent_ = nullptr;
    Animator* rig_ = nullptr;
    int bone_ = 0;
    int layer_ = 0;
    bool dying_ = false;
    bool activeSelf_ = true;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace cricket
