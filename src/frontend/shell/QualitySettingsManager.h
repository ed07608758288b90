#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace cricket {

struct DeviceInfo;

/// Picks the graphics quality that the device can carry, each time its scene starts.
class QualitySettingsManager : public Component {
public:
    static constexpr std::array<std::string_view, 6> kLevelNames{"Very Low", "Low",       "Medium",
                                                                 "High",     "Very High", "Ultra"};

    static int levelFor(const DeviceInfo& info);
    static void SetQualitySettings();

private:
    void onStart() override { SetQualitySettings(); }
};

}  // namespace cricket
