/*
 * Writes the remote settings as JSON and reads them back, both through one list of fields, so that
 * the keys can't differ between the two. Reading starts from the defaults and accepts the text as
 * a whole or not at all: one field of the wrong type rejects it.
 */
#include "services/analytics/AdsRemoteSettings.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace cricket {

namespace {

using Json = nlohmann::json;

// `Settings` is const when writing and not when reading, which lets one list serve both. A new
// field has to be added here, or it is neither written nor read.
template <class Settings, class Visit>
void forEachField(Settings& settings, Visit visit) {
    visit("ShowInternetPopup", settings.ShowInternetPopup);
    visit("UseAdmobSDK", settings.UseAdmobSDK);
    visit("UseAdmobAppopen", settings.UseAdmobAppopen);
    visit("UseAdmobCollapsible", settings.UseAdmobCollapsible);
    visit("DisableMaxOn2GBDevices", settings.DisableMaxOn2GBDevices);
    visit("NextInterstitialDelay", settings.NextInterstitialDelay);
    visit("BannerRefreshRate", settings.BannerRefreshRate);
    visit("MRecRefreshRate", settings.MRecRefreshRate);
    visit("AppVersion", settings.AppVersion);
    visit("UpdateFromUser", settings.UpdateFromUser);
}

bool fits(const Json& value, const bool& /*field*/) {
    return value.is_boolean();
}

bool fits(const Json& value, const int& /*field*/) {
    // A number with a fraction part, even 10.0, is refused. So is 3000000000, which is an integer
    // but above the limit of 2147483647 and would not survive the conversion to int.
    return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

bool fits(const Json& value, const std::string& /*field*/) {
    return value.is_string();
}

}  // namespace

std::string AdsRemoteSettings::toJson() const {
    Json json;
    forEachField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    return json.dump();
}

std::optional<AdsRemoteSettings> AdsRemoteSettings::fromJson(std::string_view text) {
    // With exceptions turned off, a broken text gives a value that isn't an object, and `find` on
    // that finds nothing.
    const Json json = Json::parse(text, nullptr, false);
    AdsRemoteSettings settings;
    bool sound = json.is_object();
    forEachField(settings, [&](const char* key, auto& field) {
        const auto found = json.find(key);
        if (found == json.end()) return;
        // Once false this stays false, so the remaining fields aren't read. Checking before
        // `get_to` keeps a wrong type from throwing.
        sound = sound && fits(*found, field);
        if (sound) found->get_to(field);
    });
    return sound ? std::optional{settings} : std::nullopt;
}

}  // namespace cricket
