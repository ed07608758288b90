#pragma once

#include "engine/core/Math.h"

// The chances and the gesture of the toss.
namespace cricket {

class Random;

enum class CoinSide { Heads, Tails };

/// Heads comes up 51 times in 100.
CoinSide flipCoin(Random& random);

/// What the computer does with a toss that it has won.
bool computerElectsToBat(Random& random);

/// Steeper than 60 degrees.
bool isUpwardSwipe(Vec2 from, Vec2 to);

}  // namespace cricket
