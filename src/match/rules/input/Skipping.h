#pragma once

#include <optional>

namespace cricket {
class Button;
}

namespace cricket::rules {

struct Crew;

/// Cuts short whatever the user can only watch, and shows the skip button while there is such a thing.
class Skipping {
public:
    Skipping(Crew& crew, Button& skipBtn);

    /// False when there was nothing to skip.
    bool skip();
    /// Without the wait that a cut scene's button has.
    void showAtOnce(bool shown) { shownAtOnce_ = shown; }
    void update();

private:
    Crew& crew_;
    Button& skipBtn_;
    std::optional<double> cutSceneStart_;
    bool shownAtOnce_ = false;
};

}  // namespace cricket::rules
