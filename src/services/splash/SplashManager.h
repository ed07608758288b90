#pragma once

#include "engine/scene/Component.h"

namespace cricket {

class Button;
class SplashCallback;
class Widget;

struct SplashPolicyPanel {
    Widget& holder;
    Button& acceptButton;
    Button& policyButton;
};

/// Lets neither the services nor the loader start until the privacy policy has been accepted once.
class SplashManager : public Component {
public:
    SplashManager(SplashCallback& Callback, SplashPolicyPanel PolicyPanel);

    void Accept();

private:
    void onStart() override;
    void OnPolicyAccepted();

    SplashCallback& loader_;
    Widget& policyPanel_;
};

}  // namespace cricket
