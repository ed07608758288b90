#pragma once

#include <string>

namespace cricket::platform {

/// Keeps a second copy of the game out of a profile folder. The system lets go of it however the process ends.
class ProfileLock {
public:
    /// Makes the folder if need be. Throws PlatformError if another copy holds it. A folder that can't be made is
    /// left unlocked: nothing can be saved there, so there is nothing to protect.
    explicit ProfileLock(const std::string& folder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int descriptor_ = -1;
};

/// The file in a profile folder that holds the preferences.
inline std::string progressFileIn(const std::string& folder) {
    return folder + "/progress.db";
}

/// Where this user's progress is kept unless the command line says otherwise.
std::string defaultProfileFolder();

}  // namespace cricket::platform
