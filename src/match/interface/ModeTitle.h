#pragma once

#include <string_view>

namespace cricket {

/// What the screens call the kind of match being played.
std::string_view modeTitle();

}  // namespace cricket
