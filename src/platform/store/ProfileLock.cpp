/*
 * Holds an advisory lock on the profile folder itself while the object lives, and works out where
 * that folder is by default.
 */
#include "platform/store/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace cricket::platform {

ProfileLock::ProfileLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not inherited: a browser opened from the game would hold the lock after the game had gone.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the start. If the folder can't be opened, or `flock` fails
    // for another reason, the game goes on.
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor_);
        throw PlatformError(fmt::format("The game is already running with the profile {}.", folder));
    }
}

ProfileLock::~ProfileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::string defaultProfileFolder() {
    constexpr std::string_view kName = "varenta-cricket";
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/{}", data, kName);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}", home ? home : ".", kName);
}

}  // namespace cricket::platform
