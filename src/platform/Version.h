#pragma once

#include <string_view>

namespace cricket::platform {

/// Such as "1.0.0".
std::string_view gameVersion();

}  // namespace cricket::platform
