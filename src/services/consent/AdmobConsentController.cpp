/*
 * Runs the consent flow as a chain of callbacks: GatherConsent refreshes the information,
 * onInformationUpdated decides whether a form may be needed, onFormClosed stores what was agreed,
 * and each path ends in complete. The service's answers go through the stack's dispatcher before
 * they touch any state here. Results are kept in preferences, so the static getters need no
 * controller. While a form may open, onFocusLost stops the clock and complete sets it going again.
 */
#include "services/consent/AdmobConsentController.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/Preferences.h"
#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/support/DebugAds.h"

namespace cricket {

namespace {

constexpr std::string_view kGatheredKey = "UMP_initializeAds";
constexpr std::string_view kPersonalisedKey = "UMP_isPersonalized";
constexpr std::string_view kEuropeKey = "UMP_isEurArea";

/// By the framework's numbers, which count from 1.
constexpr std::size_t kPersonalisingPurposes[]{1, 2, 3, 4, 7, 9, 10};

void setTimeScale(float scale) {
    clock().setTimeScale(scale);
    DebugAds::Log(DebugTag::AppCycle, fmt::format("TimeScale : {}", scale));
}

}  // namespace

AdmobConsentController::AdmobConsentController(AdStack& stack) : stack_(stack), sdk_(stack.sdks.consent()) {}

bool AdmobConsentController::hasUserConsent() {
    return preferences().getInt(kGatheredKey) == 1;
}

bool AdmobConsentController::isPersonalized() {
    return preferences().getInt(kPersonalisedKey, 1) == 1;
}

bool AdmobConsentController::isEurArea() {
    return preferences().getInt(kEuropeKey) == 1;
}

bool AdmobConsentController::allowsPersonalisation(std::string_view purposeConsents) {
    return std::ranges::all_of(kPersonalisingPurposes, [&](std::size_t purpose) {
        // Purpose n is the character at n - 1, and a text too short to reach a purpose counts as a
        // refusal. "1111" passes purposes 1 to 4 and fails at 7; "1111111011" passes, because
        // purpose 8 is not on the list.
        return purpose <= purposeConsents.size() && purposeConsents[purpose - 1] == '1';
    });
}

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete) {
    onComplete_ = std::move(onComplete);
    sdk_.updateInformation({.underAge = targetUnderAge, .forceEea = debugConsent},
                           stack_.Dispatcher.queued([this](const auto& error) { onInformationUpdated(error); }));
}

void AdmobConsentController::onInformationUpdated(const std::optional<std::string>& error) {
    if (error) {
        complete("Consent UpdateError : " + *error);
    } else if (sdk_.canRequestAds()) {
        complete("Consent CanRequestAds");
    } else {
        // Set before the form is requested, so that a loss of focus during the request already
        // counts as the form opening.
        consentFlag = true;
        stack_.manager.SetAppOpenAutoShow(false);
        sdk_.showFormIfRequired(stack_.Dispatcher.queued([this](const auto& formError) { onFormClosed(formError); }));
    }
}

void AdmobConsentController::onFormClosed(const std::optional<std::string>& error) {
    // After an error the stored answers stay as they were.
    if (!error) CheckPurposeConsent();
    complete(error ? "Consent ShowError : " + *error : "Consent Obtained Successfully");
}

void AdmobConsentController::complete(const std::string& message) {
    // If the form never opened, a later loss of focus would freeze the game with nothing left to thaw it.
    consentFlag = false;
    // Runs before the key below is written, so on a first run a handler that calls hasUserConsent
    // still gets the old answer.
    onComplete_(message);
    preferences().setInt(kGatheredKey, 1);
    // The exchange empties lastTimeScale, so one freeze is undone once. If the focus was not lost,
    // there is no scale to put back.
    if (const auto scale = std::exchange(lastTimeScale, {})) setTimeScale(*scale);
}

void AdmobConsentController::onFocusLost() {
    // Only the first loss of focus counts. A second would record the frozen scale of 0 as the one
    // to restore.
    if (!std::exchange(consentFlag, false)) return;
    lastTimeScale = clock().timeScale();
    setTimeScale(0);
}

void AdmobConsentController::ShowPrivacyOptionsForm(ConsentSdk::Answer onComplete) {
    sdk_.showPrivacyOptionsForm(stack_.Dispatcher.queued([this, onComplete = std::move(onComplete)](const auto& error) {
        // Stored before onComplete runs, so a handler that reads isPersonalized gets the new
        // choice.
        if (!error) CheckPurposeConsent();
        onComplete(error);
    }));
}

void AdmobConsentController::CheckPurposeConsent() {
    const std::string purposes = sdk_.tcfText(tcf::kPurposeConsents);
    const int gdprApplies = sdk_.tcfNumber(tcf::kGdprApplies);
    DebugAds::Log(DebugTag::Consent, fmt::format("PurposeConsents = {}, gdprApplies = {}", purposes, gdprApplies));
    // Any number other than 1 is stored as outside the area.
    preferences().setInt(kEuropeKey, gdprApplies == 1);
    preferences().setInt(kPersonalisedKey, allowsPersonalisation(purposes));
}

}  // namespace cricket
