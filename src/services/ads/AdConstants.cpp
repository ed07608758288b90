/*
 * Answers for the connection from the device and keeps two switches as integers in the
 * preferences, where 1 alone counts as on.
 */
#include "services/ads/AdConstants.h"

#include "engine/Device.h"
#include "engine/storage/Preferences.h"
#include "services/support/MobileToast.h"

namespace cricket::AdConstants {

namespace {
constexpr std::string_view kUseLogsKey = "UseLogs";
constexpr std::string_view kPolicyKey = "PrivacyPolicy";
}  // namespace

bool InternetAvailable() {
    return device().internetReachable();
}

bool UseLogs() {
    return preferences().getInt(kUseLogsKey) == 1;
}

void EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    preferences().setInt(kUseLogsKey, 1);
}

bool PolicyAccepted() {
    return preferences().getInt(kPolicyKey) == 1;
}

void AcceptPolicy() {
    preferences().setInt(kPolicyKey, 1);
}

std::string GetAdmobTestID(AdFormatX format) {
    // The format's spelling becomes part of the unit, so `AdFormatX::MRec` gives "sample/MRec".
    return std::string{"sample/"}.append(toText(format));
}

}  // namespace cricket::AdConstants
