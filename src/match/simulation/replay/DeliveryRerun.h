#pragma once

namespace cricket::sim {

/// What a replay asks of `MatchController`: the field readied as it stood before the ball, and the ball bowled again
/// from its record.
class DeliveryRerun {
public:
    virtual ~DeliveryRerun() = default;

    virtual void ResetAll() = 0;
    /// Does nothing unless the field is ready for the bowler.
    virtual void StartBowling() = 0;
};

}  // namespace cricket::sim
