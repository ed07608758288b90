#pragma once

#include <optional>

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Sets the field before each ball, and keeps the fielders occupied until it is bowled.
class FieldPlacement {
public:
    explicit FieldPlacement(Play& play) : play_(play) {}

    /// The computer's captain has his say, with the last ball still in the record.
    void planComputerField(bool freeHit);
    /// After a boundary he tries something else.
    void reactToBoundary(bool freeHit) const;

    void ResetFielders() const;
    void warmUp();
    void getSlipFielders();
    void crouchSlips() const;
    void relaxSlips() const;

    const std::array<bool, kFielderCount>& slips() const { return inTheSlips_; }

private:
    const FieldLayout* chosenLayout() const;
    bool isSlip(Vec3 fielder) const;
    template <class Visit>
    void forEachSlip(Visit visit) const;

    Play& play_;
    std::array<bool, kFielderCount> inTheSlips_{};
    std::optional<int> lastPlannedField_;  ///< The computer's layout on the last ball that the user faced.
};

}  // namespace cricket::sim
