#pragma once

#include <string_view>

namespace cricket::MobileToast {

/// A notice that fades by itself, once there has been time to read it.
void Show(std::string_view message, bool isLong);

}  // namespace cricket::MobileToast
