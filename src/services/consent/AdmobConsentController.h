#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/sdk/ConsentSdk.h"

namespace cricket {

class AdStack;

/// Asks for advertising consent, and remembers what was allowed. Every completion runs on the main thread.
class AdmobConsentController {
public:
    using Completion = std::function<void(const std::string& message)>;

    explicit AdmobConsentController(AdStack& stack);

    /// The flow has been through once, on this run or an earlier one, even if it failed.
    static bool hasUserConsent();
    /// True until a form says otherwise.
    static bool isPersonalized();
    static bool isEurArea();
    /// Whether the purposes that personalised ads need are all agreed to.
    static bool allowsPersonalisation(std::string_view purposeConsents);

    void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
    bool PrivacyOptionsRequired() const { return sdk_.privacyOptionsRequired(); }
    void ShowPrivacyOptionsForm(ConsentSdk::Answer onComplete);

    /// Losing the focus is the only sign that the form has opened.
    void onFocusLost();

private:
    void onInformationUpdated(const std::optional<std::string>& error);
    void onFormClosed(const std::optional<std::string>& error);
    void CheckPurposeConsent();
    void complete(const std::string& message);

    AdStack& stack_;
    ConsentSdk& sdk_;
    Completion onComplete_;
    /// The form may be about to open.
    bool consentFlag = false;
    /// Set while the game is frozen behind the form.
    std::optional<float> lastTimeScale;
};

}  // namespace cricket
