#pragma once

#include <functional>

namespace cricket {

/// Looks at the connection every two real seconds and reports changes, starting from online.
class CheckInternetOverTime {
public:
    void SetCallback(std::function<void(bool online)> callback) { statusChanged = std::move(callback); }
    /// Once a step.
    void CheckInternet();

private:
    std::function<void(bool)> statusChanged;
    /// The first look comes a second later than the rest.
    float timer = -1;
    bool status = true;
};

}  // namespace cricket
