#pragma once

#include "platform/services/ServiceOptions.h"

namespace cricket {

/// Gives the running engine its outside services. The splash scene expects them.
void addLocalServices(const platform::ServiceOptions& options = {});

/// Does what the splash would, for a game that starts in another scene: a started ad manager, with the default local
/// services if there are none yet. Its first videos are ready about a second later.
void startServices();

}  // namespace cricket
