#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cricket {

class Label;
class Person;
class Widget;

/// Walks the honoured side's captain in with the cup, lets him lift it, and then opens the result.
class TrophyCeremany : public Component {
public:
    struct Widgets {
        Widget& caption;  ///< Shown while the camera is on the captain.
        Label& CaptainName;
        Label& CaptainJerseyNumber;
    };

    /// `onCheer` is for the scene's own flourishes as the cup goes up.
    TrophyCeremany(std::unique_ptr<Person> captain, const Widgets& widgets, Action onCheer);
    ~TrophyCeremany() override;

private:
    void onEnable() override;
    Sequence CharacterIdle();

    std::unique_ptr<Person> captain_;
    Widgets widgets_;
    Action onCheer_;
};

}  // namespace cricket
