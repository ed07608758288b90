/*
 * Runs scene loads and the life cycle of components. `enlist` puts a new component on four lists
 * of plain pointers, which the step's passes walk by index. Requested loads wait in
 * `pendingLoads_` until `advanceLoads` builds them through `open`. Destroyed objects stay in
 * memory until `freeDestroyed`, which takes their components off the lists before it frees them.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"

namespace cricket {

namespace {
/// A scene is built in one go, when it opens. Until then a background load only reports this much more each step.
constexpr float kLoadProgressPerStep = 0.3F;
}  // namespace

SceneManager::SceneManager() {
    // Gives `active` a scene to return before the first load.
    loaded_.push_back(std::make_unique<Scene>("", -1));
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    recipes_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::indexOf(std::string_view name) const {
    // An unknown name gives the number of recipes, not -1; `loadAsync` tests for that.
    return static_cast<int>(std::ranges::find(recipes_, name, &Recipe::name) - recipes_.begin());
}

void SceneManager::load(std::string_view name, LoadMode mode) {
    // Skips the gradual progress, so the next `advanceLoads` opens the scene.
    loadAsync(name, mode)->progress = SceneLoad::kReady;
}

void SceneManager::load(int buildIndex, LoadMode mode) {
    const bool known = buildIndex >= 0 && buildIndex < std::ssize(recipes_);
    // A bad index is turned into a name such as "number 7", so that the other overload logs it.
    load(known ? recipes_[buildIndex].name : fmt::format("number {}", buildIndex), mode);
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(std::string_view name, LoadMode mode) {
    auto state = std::make_shared<SceneLoad>();
    if (const int index = indexOf(name); index < std::ssize(recipes_)) {
        pendingLoads_.push_back({index, mode, state});
    } else {
        logError("There is no scene \"{}\"", name);
    }
    return state;
}

Scene& SceneManager::loadNow(std::string name, const SceneBuilder& builder) {
    return open(std::move(name), -1, builder, LoadMode::Replace);
}

void SceneManager::advanceLoads() {
    // The list is taken out first: loads put back below, or requested by a scene while it opens,
    // wait for the next call.
    for (PendingLoad& load : std::exchange(pendingLoads_, {})) {
        SceneLoad& state = *load.state;
        if (state.progress < SceneLoad::kReady || !state.allowActivation) {
            // A background load reports 0.3, 0.6 and 0.9 on its first three calls and opens on the
            // fourth, if activation is allowed.
            state.progress = std::min(state.progress + kLoadProgressPerStep, SceneLoad::kReady);
            pendingLoads_.push_back(std::move(load));
            continue;
        }
        const Recipe& recipe = recipes_[load.buildIndex];
        open(recipe.name, load.buildIndex, recipe.build, load.mode);
        state.progress = 1;
        state.done = true;
    }
}

Scene& SceneManager::open(std::string name, int buildIndex, const SceneBuilder& builder, LoadMode mode) {
    if (mode == LoadMode::Replace) {
        for (std::size_t i = loaded_.size(); i-- > 0;) loaded_[i]->destroyAll();
        // The old scenes are only set aside, since their objects are still on the component lists
        // until `freeDestroyed`.
        for (auto& old : std::exchange(loaded_, {})) unloaded_.push_back(std::move(old));
    }
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(std::move(name), buildIndex));

    // Components from here on belong to the new scene; those before it, such as the persistent
    // ones, have had these calls.
    const std::size_t first = components_.size();
    building_ = true;
    builder(scene);
    // What an `onCreate` adds is appended while `building_` is still set, so this same loop
    // reaches it.
    for (std::size_t i = first; i < components_.size(); ++i) components_[i]->create();
    building_ = false;
    // A second pass, so that the scene's components are all created before the first hears
    // `onEnable`.
    for (std::size_t i = first; i < components_.size(); ++i) components_[i]->goLive();

    if (mode == LoadMode::Replace) forEachActive([](Component& each) { each.onActiveSceneChanged(); });
    forEachActive([&](Component& each) { each.onSceneLoaded(buildIndex); });
    return scene;
}

void SceneManager::enlist(Component& component) {
    components_.push_back(&component);
    unstarted_.push_back(&component);
    updating_.push_back(&component);
    updatingLate_.push_back(&component);
    // Sets `active_` even during building, so `find` sees the component before it goes live.
    component.refreshActive();
    if (building_) return;
    component.create();
    component.goLive();
}

std::size_t SceneManager::newTypeSlot() {
    static std::size_t slots = 0;
    return slots++;
}

const std::vector<Component*>& SceneManager::matching(std::size_t slot, TypeTest test) {
    if (slot >= types_.size()) types_.resize(slot + 1);
    TypeIndex& index = types_[slot];
    // Tests only what was added since the last query: after 10 scanned and 3 added, just those 3.
    for (; index.scanned < components_.size(); ++index.scanned) {
        if (test(components_[index.scanned])) index.matches.push_back(components_[index.scanned]);
    }
    return index.matches;
}

// These loops go by index because the components they call may add more.

void SceneManager::startPending() {
    bool anyStarted = false;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& component = *unstarted_[i];
        // An inactive component stays on the list and starts once it is active.
        if (!component.active()) continue;
        component.started_ = anyStarted = true;
        component.onStart();
    }
    if (anyStarted) std::erase_if(unstarted_, [](Component* each) { return each->started_; });
}

void SceneManager::update() {
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        // A component added during this pass has not started yet, so it waits for `startPending`.
        if (updating_[i]->started_ && updating_[i]->active()) updating_[i]->update();
    }
    // The base `update` clears `updates_`, which is how a component without its own leaves the
    // list.
    std::erase_if(updating_, [](Component* each) { return !each->updates_; });
}

void SceneManager::lateUpdate() {
    for (std::size_t i = 0; i < updatingLate_.size(); ++i) {
        if (updatingLate_[i]->started_ && updatingLate_[i]->active()) updatingLate_[i]->lateUpdate();
    }
    std::erase_if(updatingLate_, [](Component* each) { return !each->updatesLate_; });
}

template <class Call>
void SceneManager::forEachActive(Call call) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->active()) call(*components_[i]);
    }
}

void SceneManager::notifyFocus(bool focused) {
    forEachActive([&](Component& each) { each.onAppFocus(focused); });
    forEachActive([&](Component& each) { each.onAppPause(!focused); });
}

void SceneManager::notifyQuit() {
    forEachActive([](Component& each) { each.onAppQuit(); });
}

void SceneManager::freeDestroyed() {
    // Set by `SceneObject::destroy`; a step without destruction skips the sweep.
    if (!std::exchange(anyDestroyed_, false)) return;
    // Must come before the objects are freed, because `alive` reads the component itself.
    for (auto* list : {&components_, &unstarted_, &updating_, &updatingLate_}) {
        std::erase_if(*list, [](Component* each) { return !each->alive(); });
    }
    // The scan positions and matches no longer fit the shortened list, so the indexes are rebuilt
    // on demand.
    types_.clear();
    for (auto* group : {&unloaded_, &loaded_}) {
        for (const auto& scene : *group) scene->freeDestroyed();
    }
    persistent_.freeDestroyed();
    unloaded_.clear();
}

void SceneManager::destroyEverything() {
    // Last loaded first, and the persistent objects after all scenes.
    for (std::size_t i = loaded_.size(); i-- > 0;) loaded_[i]->destroyAll();
    persistent_.destroyAll();
}

}  // namespace cricket
