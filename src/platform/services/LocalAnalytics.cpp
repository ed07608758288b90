/*
 * Turns consent choices and events into one-line JSON records, which record() passes to the
 * observer and appends to a file in the profile. Nothing is recorded until enableCollection() has
 * been called, and without a profile folder the lines go no further than the observer.
 */
#include "platform/services/LocalAnalytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/ProviderContext.h"

namespace cricket::platform {

using Json = nlohmann::ordered_json;

LocalAnalytics::LocalAnalytics(ProviderContext& context, const std::string& profileFolder)
    : context_(context), path_(profileFolder.empty() ? "" : profileFolder + "/analytics.jsonl") {}

void LocalAnalytics::checkDependencies(bool /*verbose*/, std::function<void(bool)> answer) {
    context_.courier.send(answer, context_.settings.analyticsFailure != AnalyticsFailure::Start);
}

void LocalAnalytics::setConsent(AnalyticsConsent consent) {
    const Json entry{{"event", "consent"},
                     {"ad_storage", consent.adStorage},
                     {"ad_user_data", consent.adUserData},
                     {"ad_personalization", consent.adPersonalization}};
    record(entry.dump());
}

void LocalAnalytics::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json entry{{"event", name}};
    for (const auto& parameter : parameters) {
        // A repeated parameter name overwrites the earlier value, and one called "event" would
        // replace the event's own name.
        std::visit([&](const auto& value) { entry[parameter.name] = value; }, parameter.value);
    }
    // The replace handler substitutes a replacement character for invalid UTF-8, on which a plain
    // dump() would throw. The indent of -1 keeps the record on a single line.
    record(entry.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A record that can't be written is lost, and the game is none the worse.
void LocalAnalytics::record(const std::string& line) {
    if (!collecting_) return;
    context_.report("analytics {}", line);
    if (path_.empty()) return;
    const std::lock_guard lock{fileMutex_};
    std::error_code failure;
    const auto size = std::filesystem::file_size(path_, failure);
    // A missing file sets failure, which skips the renaming and lets the stream below create it.
    // With 131000 bytes on disk, a line of 72 reaches the limit of 131072 and goes to a new file,
    // while one of 71 is still appended.
    if (!failure && size + line.size() >= kMaxFileBytes) {
        std::filesystem::rename(path_, path_ + ".old", failure);
        // If the full file can't be moved aside, the record is dropped so that the file doesn't
        // outgrow its limit.
        if (failure) return;
    }
    std::ofstream{path_, std::ios::app} << line << '\n';
}

}  // namespace cricket::platform
