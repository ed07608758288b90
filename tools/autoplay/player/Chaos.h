#pragma once

#include <string_view>
#include <vector>

#include "autoplay/player/Hands.h"
#include "engine/core/Random.h"

namespace cricket::autoplay {

/// A restless user: now and then a stray tap, key or button, or the app sent to the background. It never leaves the
/// match, and takes a rebowl only if the player would.
class Chaos {
public:
    Chaos(Hands& hands, Random& random, bool takesRebowls)
        : hands_(hands), random_(random), takesRebowls_(takesRebowls) {}

    void update();
    /// More buttons to leave alone, by name.
    void forbid(std::vector<std::string_view> buttonNames) { alsoForbidden_ = std::move(buttonNames); }

private:
    bool forbidden(const Button& button) const;
    void strayTap();
    void strayKey();
    void strayButton();

    Hands& hands_;
    Random& random_;
    bool takesRebowls_;
    std::vector<std::string_view> alsoForbidden_;
};

}  // namespace cricket::autoplay
