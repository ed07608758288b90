/*
 * Answers consent questions from the settings and from the player's stored choice.
 * updateInformation() decides whether consent is required, canRequestAds() weighs that against the
 * stored choice, and the form writes the choice to the preferences, where the tcf getters read.
 */
#include "platform/services/LocalConsent.h"

#include "engine/Engine.h"
#include "platform/services/ProviderContext.h"
#include "services/house/HouseDialogs.h"

namespace cricket::platform {
namespace {

constexpr std::size_t kPurposeCount = 11;
/// Lets the remote settings arrive before the networks that read them start.
constexpr float kLookUpSeconds = 0.15F;

}  // namespace

void LocalConsent::updateInformation(ConsentRequest request, Answer answer) {
    const ServiceSettings& settings = context_.settings;
    // Silent gives no answer at all and leaves required_ as it was.
    if (settings.consentFailure == ConsentFailure::Silent) return;
    if (settings.consentFailure == ConsentFailure::Update) {
        context_.courier.send(answer, "The consent service can't be reached");
        return;
    }
    // A child can't consent, so isn't asked.
    required_ = !request.underAge && (request.forceEea || settings.consentRegion == ConsentRegion::Eea);
    // Only the answer is delayed; required_ already has its new value when this call returns.
    tasks_.afterReal(kLookUpSeconds, [this, answer] { context_.courier.send(answer, std::nullopt); });
}

bool LocalConsent::canRequestAds() const {
    // Only the presence of a stored choice is tested, so a refusal allows requests just as
    // agreement does.
    return !required_ || preferences().hasKey(tcf::kPurposeConsents);
}

void LocalConsent::showFormIfRequired(Answer answer) {
    if (canRequestAds()) {
        context_.courier.send(answer, std::nullopt);
    } else {
        showForm(answer, true);
    }
}

void LocalConsent::showForm(const Answer& answer, bool takesFocus) {
    const auto onAnswered = [this, answer, takesFocus](bool agreed) {
        preferences().setInt(tcf::kGdprApplies, 1);
        // One character for each purpose: agreeing stores "11111111111" and refusing stores eleven
        // zeros.
        preferences().setString(tcf::kPurposeConsents, std::string(kPurposeCount, agreed ? '1' : '0'));
        if (takesFocus) Engine::current().post(FocusEvent{true});
        context_.courier.send(answer, std::nullopt);
    };
    HouseDialogs* dialogs = HouseDialogs::instance();
    // The order matters: ask() comes last, so no form opens when the settings make it fail.
    if (context_.settings.consentFailure == ConsentFailure::Form || !dialogs || !dialogs->consent.ask(onAnswered)) {
        context_.courier.send(answer, "The form can't be shown");
        return;
    }
    // Posted only after the form has been accepted, so that a form that can't be shown leaves no
    // focus to give back. onAnswered posts the matching return.
    if (takesFocus) Engine::current().post(FocusEvent{false});
}

std::string LocalConsent::tcfText(std::string_view key) const {
    return preferences().getString(key);
}

int LocalConsent::tcfNumber(std::string_view key) const {
    return preferences().getInt(key);
}

}  // namespace cricket::platform
