#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace cricket {

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode { Replace, Additive };

/// A load in the background. Its progress stops at `kReady` for as long as activation is held back.
struct SceneLoad {
    static constexpr float kReady = 0.9F;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// The loaded scenes and the life cycle of their components.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Build indices count from 0 in the order of registration.
    void registerScene(std::string name, SceneBuilder builder);

    /// Scenes change at the end of the step, so the caller may carry on safely. An unknown scene is logged as an error.
    void load(std::string_view name, LoadMode mode = LoadMode::Replace);
    void load(int buildIndex, LoadMode mode = LoadMode::Replace);
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
    /// Replaces the loaded scenes at once with one that isn't registered. Not from inside a step.
    Scene& loadNow(std::string name, const SceneBuilder& builder);

    /// The last scene loaded in place of the others; nameless and empty before the first.
    Scene& active() { return *loaded_.front(); }
    /// Holds the objects that are kept across loads.
    Scene& persistent() { return persistent_; }

    /// The first active component of a type, or null.
    template <class T>
    T* find() {
        for (Component* component : ofType<T>()) {
            if (component->active()) return static_cast<T*>(component);
        }
        return nullptr;
    }
    /// Every active component of a type, in the order of creation.
    template <class T>
    std::vector<T*> findAll() {
        const auto& candidates = ofType<T>();
        std::vector<T*> found;
        found.reserve(candidates.size());
        for (Component* component : candidates) {
            if (component->active()) found.push_back(static_cast<T*>(component));
        }
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    struct Recipe {
        std::string name;
        SceneBuilder build;
    };
    struct PendingLoad {
        int buildIndex;
        LoadMode mode;
        std::shared_ptr<SceneLoad> state;
    };
    struct TypeIndex {
        std::size_t scanned = 0;
        std::vector<Component*> matches;
    };
    using TypeTest = bool (*)(Component*);

    template <class T>
    const std::vector<Component*>& ofType() {
        static const std::size_t slot = newTypeSlot();
        return matching(slot, [](Component* component) { return dynamic_cast<T*>(component) != nullptr; });
    }
    static std::size_t newTypeSlot();
    const std::vector<Component*>& matching(std::size_t slot, TypeTest test);

    void enlist(Component& component);
    void startPending();
    void update();
    void lateUpdate();
    void notifyFocus(bool focused);
    void notifyQuit();
    template <class Call>
    void forEachActive(Call call);

    int indexOf(std::string_view name) const;
    void advanceLoads();
    Scene& open(std::string name, int buildIndex, const SceneBuilder& builder, LoadMode mode);
    void freeDestroyed();
    void destroyEverything();

    std::vector<Recipe> recipes_;
    std::vector<PendingLoad> pendingLoads_;
    Scene persistent_{"Persistent", -1};
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> unloaded_;

    std::vector<Component*> components_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Component*> updatingLate_;
    std::vector<TypeIndex> types_;
    bool building_ = false;
    bool anyDestroyed_ = false;
};

SceneManager& scenes();

}  // namespace cricket
