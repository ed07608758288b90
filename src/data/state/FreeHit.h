#pragma once

namespace cricket {

/// The free hit that a no-ball earns: the next ball, and every one after it until a legal ball, can't get the striker
/// out but by a run out. The scorer's book and the umpire's call are two halves of it. They agree but for a no-ball
/// that ends the innings or the match, after which the umpire calls none while the book still owes one, and for a
/// stumping off a no-ball that goes to the third umpire, which the umpire never signals.
class FreeHit {
public:
    /// In the book, the next ball is a free hit. This is all of it that a saved match keeps.
    bool owed() const { return owed_; }
    void setOwed(bool owed) { owed_ = owed; }
    /// Enters a booked ball: one is owed after a no-ball, and still after a wide bowled as one.
    void book(bool noBall, bool legalBall) { owed_ = noBall || (owed_ && !legalBall); }

    /// On the board: from the umpire's call until the legal ball that took it has been booked.
    bool called() const { return call_ != Call::None; }
    void call(bool called) { call_ = called ? Call::Made : Call::None; }
    /// A legal ball takes it, though the board shows it until that ball is booked.
    void takeWith(bool legalBall) {
        if (legalBall && called()) call_ = Call::Taken;
    }
    /// True once, when the ball that took it has been booked and it leaves the board.
    bool forgetTaken() {
        if (call_ != Call::Taken) return false;
        call_ = Call::None;
        return true;
    }

    /// Book and call as they stood before a ball that is taken back.
    void restoreTo(bool owed) {
        setOwed(owed);
        call(owed);
    }

    bool operator==(const FreeHit&) const = default;

private:
    enum class Call { None, Made, Taken };
    bool owed_ = false;
    Call call_ = Call::None;
};

}  // namespace cricket
