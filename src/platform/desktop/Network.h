#pragma once

namespace cricket::platform {

/// Whether the machine is on any network beyond itself. It asks the system and sends nothing.
bool hasNetworkLink();

}  // namespace cricket::platform
