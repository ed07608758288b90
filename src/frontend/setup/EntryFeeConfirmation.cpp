/*
 * Fills a pop-up with the mode, length and ticket price, then hands over to PlayingXI: confirming
 * calls its Continue, which goes on with the match, and going back shows the elevens again. No
 * tickets are taken here.
 */
#include "frontend/setup/EntryFeeConfirmation.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/economy/PaymentProcess.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/shell/NavigationBack.h"

namespace cricket {

EntryFeeConfirmation::EntryFeeConfirmation(const Widgets& widgets) : widgets_(widgets) {
    widgets_.holder.hide();
    widgets_.backButton.onClick = [this] { HideMe(); };
    widgets_.confirmButton.onClick = [this] {
        widgets_.holder.hide();
        PlayingXI::instance()->Continue();
    };
}

void EntryFeeConfirmation::ShowMe() {
    NavigationBack::enterPage("EFPopup", [this] { HideMe(); });
    const PlayMode mode = GameController::mode();
    // Relies on the order of PlayMode: SuperOver and every mode after it count as a challenge at a
    // fixed 1 ticket, while the modes before it get their price from PaymentProcess.
    const bool challenge = mode >= PlayMode::SuperOver;
    const int ticketAmount = challenge ? 1 : PaymentProcess::GenerateAmount();
    widgets_.subText.setText(titleOf(mode));
    widgets_.modeDetails.setText(challenge ? "SUPER OVER CHALLENGE"
                                           : fmt::format("{} OVERS MATCH", GameController::selectedOvers()));
    widgets_.matchFees.setText(fmt::format("ENTRY FEES: {} TICKET{}", ticketAmount, ticketAmount == 1 ? "" : "S"));
    widgets_.holder.show();
}

void EntryFeeConfirmation::HideMe() {
    widgets_.holder.hide();
    PlayingXI::instance()->ShowMe();
}

}  // namespace cricket
