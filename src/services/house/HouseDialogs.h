#pragma once

#include <functional>
#include <optional>

#include "data/GenericSingleton.h"
#include "engine/Cover.h"

namespace cricket {

class Button;
class Widget;

/// A dialog with a yes and a no, which holds the game until it has one of them.
class Question {
public:
    struct Widgets {
        Widget& holder;
        Button& yes;
        Button& no;
    };
    using OnAnswered = std::function<void(bool yes)>;

    explicit Question(Widgets widgets);

    /// False when it is up already.
    bool ask(OnAnswered onAnswered);

private:
    void answer(bool yes);

    Widget& holder_;
    std::optional<Cover> cover_;
    OnAnswered onAnswered_;
};

/// The game's own dialogs, for providers that bring none.
class HouseDialogs : public GenericSingleton<HouseDialogs> {
public:
    HouseDialogs(Question::Widgets consent, Question::Widgets rating) : consent(consent), rating(rating) {}

    Question consent;
    Question rating;
};

}  // namespace cricket
