#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace cricket {

/// Owns a set of objects that are loaded and unloaded together.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    SceneObject& create(std::string name, Vec3 position = Vec3{0});
    /// A component on an object of its own.
    template <class T, class... Args>
    T& add(std::string name, Args&&... args) {
        return create(std::move(name)).add<T>(std::forward<Args>(args)...);
    }

    /// The first object of that name, shown or not. Slow: for set-up and tests.
    SceneObject* find(std::string_view name) const;

private:
    friend class SceneManager;
    friend class SceneObject;

    void adopt(SceneObject& object);
    void destroyAll();
    void freeDestroyed();

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace cricket
