#pragma once

#include <functional>
#include <optional>

#include "data/GenericSingleton.h"
#include "engine/Cover.h"

namespace cricket {

class Button;
class Widget;

/// The game's own consent form, for a provider that brings none.
class ConsentForm : public GenericSingleton<ConsentForm> {
public:
    struct Widgets {
        Widget& holder;
        Button& agree;
        Button& refuse;
    };
    using OnAnswered = std::function<void(bool agreed)>;

    explicit ConsentForm(Widgets widgets);

    /// Holds the game until the player answers. False when it is up already.
    bool ask(OnAnswered onAnswered);

private:
    void answer(bool agreed);

    Widget& holder_;
    std::optional<Cover> cover_;
    OnAnswered onAnswered_;
};

}  // namespace cricket
