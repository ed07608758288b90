#pragma once

#include <optional>
#include <string_view>

namespace cricket {

/// The numbers are part of the per-mode preference keys. The menus offer only quick play and the premier league.
enum class PlayMode {
    QuickPlay = 0,
    T20Cup = 1,
    PremierLeague = 2,
    WorldCup = 3,
    SuperOver = 4,
    SuperChase = 5,
    Practice = 6,  ///< The user bats on and on, as at the nets.
    TestMatch = 7,
};

/// Only a one-day match gives a free hit after a no-ball.
enum class MatchType { OneDay, Test };

/// `Unset` is what a mode plays on when no difficulty was ever stored for it. It equals none of the other three.
enum class Difficulty { Easy, Medium, Hard, Unset };

/// Who plays a team.
enum class Side { User, Computer };

enum class Hand { Left, Right };

/// The side of the stumps that the bowler runs in on.
enum class StumpSide { Left, Right };

/// What the user does in a super over.
enum class SuperOverSide { Bat, Bowl };

/// What a bowler bowls. The numbers are the rosters' codes.
enum class BowlingType { Fast = 0, OffSpin = 1, LegSpin = 2, Medium = 3 };

/// `BowlingType` without the direction of the spin: enough to choose a run-up and the keeper's place.
enum class BowlerKind { Fast, Medium, Spin };

constexpr int kBallsPerOver = 6;
constexpr int kPlayersPerSide = 11;
constexpr int kTestInningsCount = 4;
constexpr int kFieldLayoutCount = 25;

constexpr Side other(Side side) {
    return side == Side::User ? Side::Computer : Side::User;
}

constexpr StumpSide other(StumpSide side) {
    return side == StumpSide::Left ? StumpSide::Right : StumpSide::Left;
}

constexpr bool isSpin(BowlingType type) {
    return type == BowlingType::OffSpin || type == BowlingType::LegSpin;
}

constexpr BowlerKind kindOf(BowlingType type) {
    if (isSpin(type)) return BowlerKind::Spin;
    return type == BowlingType::Fast ? BowlerKind::Fast : BowlerKind::Medium;
}

// The words under which these values are stored.

std::string_view toText(Difficulty difficulty);  ///< "easy", "medium", "hard" or "".
std::string_view toText(Side side);              ///< "user" or "computer".
std::string_view toText(Hand hand);              ///< "left" or "right".
std::string_view toText(StumpSide side);         ///< "left" or "right".
std::string_view toText(SuperOverSide side);     ///< "bat" or "bowl".
std::string_view toText(BowlerKind kind);        ///< "fast", "medium" or "spin".

/// Any text but the three words is `Difficulty::Unset`.
Difficulty parseDifficulty(std::string_view text);
std::optional<Hand> parseHand(std::string_view text);
std::optional<StumpSide> parseStumpSide(std::string_view text);
std::optional<BowlerKind> parseBowlerKind(std::string_view text);

}  // namespace cricket
