/*
 * Works out what a match costs in tickets and takes it from the wallet. The price comes from a
 * table searched by mode and overs choice, and a stored flag waives it for a tournament match that
 * is already paid for. Callers show or compare `amountDue` first, then `MakePayment` charges the
 * same sum and sets that flag.
 */
#include "frontend/economy/PaymentProcess.h"

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "frontend/setup/ModeKeys.h"

namespace cricket {
namespace {

struct PaymentDetails {
    PlayMode mode;
    int oversIndex;
    int tickets;
};

using enum PlayMode;

constexpr PaymentDetails PaymentAmount[] = {
    {QuickPlay, 0, 1},      {QuickPlay, 1, 2},      {QuickPlay, 2, 5},      {T20Cup, 2, 20},        {T20Cup, 3, 40},
    {PremierLeague, 0, 20}, {PremierLeague, 2, 20}, {PremierLeague, 3, 40}, {PremierLeague, 4, 60}, {WorldCup, 3, 40},
    {WorldCup, 4, 60},      {WorldCup, 5, 100},     {TestMatch, 0, 0},      {TestMatch, 6, 30},     {TestMatch, 7, 60},
    {TestMatch, 8, 120},    {TestMatch, 9, 150},
};

}  // namespace

int PaymentProcess::GenerateAmount() {
    const PlayMode mode = GameController::mode();
    const int oversIndex = storedOversIndex(mode);
    // World cup with overs choice 4 gives 60 tickets. A free row, such as test match choice 0,
    // returns here and so isn't logged as lacking a price.
    for (const PaymentDetails& fee : PaymentAmount) {
        if (fee.mode == mode && fee.oversIndex == oversIndex) return fee.tickets;
    }
    logInfo("No entry fee for mode {} with overs choice {}", static_cast<int>(mode), oversIndex);
    return 0;
}

bool PaymentProcess::alreadyPaid() {
    const PlayMode mode = GameController::mode();
    // The mode is tested first, so a mode that isn't a tournament is charged for every match,
    // whatever is stored.
    return isTournament(mode) && preferences().getInt(keysOf(mode).paid) == 1;
}

int PaymentProcess::amountDue() {
    return alreadyPaid() ? 0 : GenerateAmount();
}

void PaymentProcess::MakePayment() {
    if (alreadyPaid()) return;
    const int fee = GenerateAmount();
    SavePlayerPrefs::SaveUserTickets(-fee, fee, 0);
    setFlag(keysOf(GameController::mode()).paid, true);
    // Keeps the amount actually taken, under a key of this mode.
    preferences().setInt(modeKey("Refund"), fee);
}

}  // namespace cricket
