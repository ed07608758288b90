#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace cricket {

class CheckInternetOverTime;

/// When the connection is tested.
enum class PopupStatus { OnDemand, OnUpdateLoop, OnSceneChange };

/// Puts the no-internet popup up and takes it down. It belongs on an object that is kept across scenes.
class NoInternetScreenManager : public Component {
public:
    /// Builds the popup on the object that it is given.
    using PanelTemplate = std::function<void(SceneObject&)>;

    NoInternetScreenManager(PopupStatus visibility, PanelTemplate panelTemplate)
        : Visibility(visibility), panelTemplate_(std::move(panelTemplate)) {}

    PopupStatus Visibility;

    void Initialize(CheckInternetOverTime& poll);
    /// True removes the popup. False shows it, unless it is up or the remote settings forbid it.
    void Hide(bool internetStatus);

private:
    void onActiveSceneChanged() override;

    PanelTemplate panelTemplate_;
    Handle<SceneObject> panel_;
};

}  // namespace cricket
