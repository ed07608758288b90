#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cricket {

/// The values that version 2 of the Transparency and Consent Framework has a consent service keep.
namespace tcf {
/// A '0' or a '1' for each purpose, the first purpose first.
inline constexpr std::string_view kPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr std::string_view kGdprApplies = "IABTCF_gdprApplies";
}  // namespace tcf

struct ConsentRequest {
    bool underAge = false;
    /// For trying the form from outside Europe.
    bool forceEea = false;
};

class ConsentSdk {
public:
    /// Takes the error's message, or none when all went well.
    using Answer = std::function<void(std::optional<std::string>)>;

    virtual ~ConsentSdk() = default;

    virtual void updateInformation(ConsentRequest request, Answer answer) = 0;
    virtual bool canRequestAds() const = 0;
    /// The game loses the focus for as long as the form is up.
    virtual void showFormIfRequired(Answer answer) = 0;

    virtual bool privacyOptionsRequired() const = 0;
    virtual void showPrivacyOptionsForm(Answer answer) = 0;

    virtual std::string tcfText(std::string_view key) const = 0;
    virtual int tcfNumber(std::string_view key) const = 0;
};

}  // namespace cricket
