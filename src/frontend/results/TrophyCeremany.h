#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cricket {

class Person;

/// Walks the honoured side's captain in with the cup, lets him lift it, and then opens the result.
class TrophyCeremany : public Component {
public:
    /// `onCheer` is for the scene's own flourishes as the cup goes up.
    TrophyCeremany(std::unique_ptr<Person> captain, Action onCheer);
    ~TrophyCeremany() override;

private:
    void onEnable() override;
    Sequence CharacterIdle();

    std::unique_ptr<Person> captain_;
    Action onCheer_;
};

}  // namespace cricket
