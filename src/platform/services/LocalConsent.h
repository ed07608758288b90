/*
 * Declares a consent provider whose state is in two places: the need for consent is held in
 * required_ and starts as false in each new object, while the player's choice is in the
 * preferences. Both form calls end in showForm(), but showFormIfRequired() skips it when ads may
 * already be requested.
 */
#pragma once

#include "engine/time/TaskOwner.h"
#include "services/sdk/ConsentSdk.h"

namespace cricket::platform {

struct ProviderContext;

/// Asks with the game's own form, and keeps the framework's values among the preferences.
class LocalConsent final : public ConsentSdk {
public:
    explicit LocalConsent(ProviderContext& context) : context_(context) {}

    void updateInformation(ConsentRequest request, Answer answer) override;
    bool canRequestAds() const override;
    void showFormIfRequired(Answer answer) override;
    // Answering the form doesn't clear this, so a player who was asked can still reopen the
    // choice.
    bool privacyOptionsRequired() const override { return required_; }
    void showPrivacyOptionsForm(Answer answer) override { showForm(answer, false); }
    std::string tcfText(std::string_view key) const override;
    int tcfNumber(std::string_view key) const override;

private:
    void showForm(const Answer& answer, bool takesFocus);

    ProviderContext& context_;
    TaskOwner tasks_;
    bool required_ = false;
};

}  // namespace cricket::platform
