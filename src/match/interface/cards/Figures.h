#pragma once

#include <string>
#include <string_view>

// A scorer's arithmetic, as the screens print it.
namespace cricket {

struct BatsmenInfo;
struct BowlerInfo;

/// Runs per hundred balls with the fraction dropped; 0 before the first ball.
int GetStrikeRate(const BatsmenInfo& batting);

/// Runs per over to at most two decimals, halves going to the even neighbour: "7.5", "6", "8.33".
std::string GetEconRate(const BowlerInfo& bowling);

/// "RIGHT ARM FAST", "LEFT OFF SPIN"; "-" for a player who doesn't bowl.
std::string_view GetBowlerType(const BowlerInfo& bowling);

/// Runs per over to exactly two decimals; "0.00" over no balls.
std::string runRateText(int runs, int balls);

// What the batting side has left to do, and to do it in.
int runsNeeded();
int ballsLeft();

}  // namespace cricket
