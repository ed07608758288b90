#pragma once

#include "engine/core/Handle.h"
#include "engine/time/TaskOwner.h"

namespace cricket {

class SceneObject;

/// Behaviour attached to a scene object by `SceneObject::add`.
///
/// When a scene loads, its builder constructs everything; then every component gets `onCreate`, then every active
/// one `onEnable`, and at the next step `onStart` before its first `update`. One added later is created and enabled
/// at once. Hiding the object stops the updates but not the component's tasks: those end when it is destroyed.
class Component : public Tracked, public TaskOwner {
public:
    virtual ~Component() = default;

    /// Not yet known inside the constructor.
    SceneObject& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown along with all its parents.
    bool active() const { return active_; }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A component that leaves one of these two alone drops off that list at its first call.
    virtual void update() { updates_ = false; }
    virtual void lateUpdate() { updatesLate_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// Losing the focus or being minimised calls both of these.
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    // Scene notices, in this order, after the new scene's components are enabled and before they start.
    virtual void onActiveSceneChanged() {}
    virtual void onSceneLoaded(int /*buildIndex*/) {}

private:
    friend class SceneManager;
    friend class SceneObject;

    void create();
    void goLive();
    void refreshActive();
    void destroy();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool created_ = false;
    /// False while its scene is being built: it can be found, but hears of no enabling yet.
    bool live_ = false;
    bool toldActive_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool updatesLate_ = true;
};

}  // namespace cricket
