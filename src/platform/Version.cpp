/*
 * Returns the text of the CRICKET_VERSION macro, fixed at compile time.
 */
#include "platform/Version.h"

namespace cricket::platform {

std::string_view gameVersion() {
    return CRICKET_VERSION;
}

}  // namespace cricket::platform
