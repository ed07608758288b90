/*
 * Rates the device by cores, memory and shader level, then applies and logs the result.
 */
#include "frontend/shell/QualitySettingsManager.h"

#include "engine/Device.h"
#include "engine/core/Log.h"

namespace cricket {
namespace {

struct Tier {
    int cores;
    int megabytes;
    int shaderLevel;
    int qualityLevel;
};

// Most demanding first, as the first tier met in full wins: 8 cores with 6000 MB and shader level
// 50 get only level 1, for want of memory.
constexpr Tier kTiers[] = {{8, 16000, 50, 5}, {4, 8000, 40, 3}, {2, 4000, 30, 1}};

}  // namespace

int QualitySettingsManager::levelFor(const DeviceInfo& info) {
    for (const Tier& tier : kTiers) {
        if (info.processorCount >= tier.cores && info.memoryMegabytes >= tier.megabytes &&
            info.shaderLevel >= tier.shaderLevel) {
            return tier.qualityLevel;
        }
    }
    return 0;
}

void QualitySettingsManager::SetQualitySettings() {
    device().qualityLevel = levelFor(device().info());
    logInfo("Quality set to: {}", kLevelNames.at(static_cast<std::size_t>(device().qualityLevel)));
}

}  // namespace cricket
