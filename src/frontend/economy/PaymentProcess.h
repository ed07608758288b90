#pragma once

namespace cricket {

/// The entry fee of the match being set up, in tickets.
struct PaymentProcess {
    PaymentProcess() = delete;

    /// By the selected mode and the length stored for it. A match that has no price is free.
    static int GenerateAmount();

    /// The fee was taken and the match has had no result yet, so starting it again costs nothing.
    static bool alreadyPaid();
    /// `GenerateAmount`, unless `alreadyPaid`.
    static int amountDue();

    /// Takes `amountDue` from the wallet. Whether the user can afford it is the caller's question.
    static void MakePayment();
};

}  // namespace cricket
