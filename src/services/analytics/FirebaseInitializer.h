#pragma once

#include "engine/core/Handle.h"

namespace cricket {

class AdStack;

namespace FirebaseInitializer {

/// Starts analytics and the remote configuration if the device can run them. `onInitialized` follows either way.
void Initialize(AdStack& stack, Action onInitialized);

}  // namespace FirebaseInitializer
}  // namespace cricket
