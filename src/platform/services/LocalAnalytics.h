#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

#include "services/sdk/AnalyticsSdk.h"

namespace cricket::platform {

struct ProviderContext;

/// Appends a line of JSON for each event to analytics.jsonl in the profile, and sends nothing anywhere.
class LocalAnalytics final : public AnalyticsSdk {
public:
    /// A full file becomes analytics.jsonl.old, in place of the last.
    static constexpr std::size_t kMaxFileBytes = 128 * 1024;

    /// With no folder, nothing is kept.
    LocalAnalytics(ProviderContext& context, const std::string& profileFolder);

    void checkDependencies(bool verbose, std::function<void(bool)> answer) override;
    void enableCollection() override { collecting_ = true; }
    void setConsent(AnalyticsConsent consent) override;
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void record(const std::string& line);

    ProviderContext& context_;
    const std::string path_;
    std::atomic<bool> collecting_ = false;
    std::mutex fileMutex_;
};

}  // namespace cricket::platform
