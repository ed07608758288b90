/*
 * Gives front-end tests a base that acts through the scripted player, reads coin and ticket
 * balances, and asks by name what the screen shows.
 */
#pragma once

#include <gtest/gtest.h>

#include "autoplay/ScriptedPlayer.h"
#include "autoplay/player/Eyes.h"
#include "data/GameController.h"
#include "frontend/economy/WalletLabels.h"

namespace cricket {

using autoplay::pressable;
using autoplay::shown;
using autoplay::textOf;

class FrontEnd : public testing::Test, protected autoplay::ScriptedPlayer {
protected:
    static int coins() { return balanceOf(Currency::Coins); }
    static int tickets() { return balanceOf(Currency::Tickets); }
};

}  // namespace cricket
