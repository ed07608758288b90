#pragma once

namespace cricket {

/// Decides a figure's gear and which clips he knows.
enum class Role {
    Batsman,
    Bowler,
    /// Looks like the bowler and moves like a fielder.
    BowlersDouble,
    Fielder,
    Keeper,
    Umpire,
    /// At the ceremony, with the trophy in his hands.
    Captain,
};

}  // namespace cricket
