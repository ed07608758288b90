#pragma once

#include <string>

#include "services/ads/AdTypes.h"

namespace cricket::AdConstants {

bool InternetAvailable();

/// The developer's switch for the services' own logging.
bool UseLogs();
void EnableLogs();

bool PolicyAccepted();
void AcceptPolicy();

/// The sample unit that serves test ads of a format.
std::string GetAdmobTestID(AdFormatX format);

}  // namespace cricket::AdConstants
