#pragma once

#include "engine/scene/Component.h"

namespace cricket {

class Image;

struct LoadingPlan {
    Image& LoadingBar;
    /// Game seconds, so that the bar waits for the consent form.
    float LoadingDuration;
    int SceneToLoadIndex;
};

/// A loader of the splash scene: once the policy is accepted, it fills a bar and moves on.
class SplashCallback : public Component {
public:
    explicit SplashCallback(LoadingPlan plan) : plan_(plan) {}

    void OnPolicyAccepted() { start(fillBar()); }
    void LoadNextScene();

private:
    virtual void onBarFull() = 0;
    Sequence fillBar();

    LoadingPlan plan_;
};

/// The plainest loader: no ad, no update check and no permission.
class SplashLoadingDummy final : public SplashCallback {
public:
    using SplashCallback::SplashCallback;

private:
    void onBarFull() override { LoadNextScene(); }
};

}  // namespace cricket
