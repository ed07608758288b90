/*
 * Answers the engine from plain fields and maps that the owner can set beforehand and inspect
 * afterwards.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace cricket::platform {

std::int64_t HeadlessDevice::unixSeconds() const {
    return startUnixSeconds + static_cast<std::int64_t>(clock().realNow());
}

bool HeadlessDevice::openLink(std::string_view url) {
    if (isWebLink(url)) openedLinks.emplace_back(url);
    return isWebLink(url);
}

bool MemoryStore::commit(const std::vector<PreferenceChange>& changes) {
    // A refused commit changes no value and isn't counted.
    if (!writable) return false;
    for (const auto& [key, value] : changes) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else {
            // A change without a value removes its key.
            values.erase(key);
        }
    }
    ++commits;
    return true;
}

std::optional<std::string> OverlaidResources::text(std::string_view path) const {
    const auto found = replaced.find(path);
    // An entry that holds no text hides the shipped file; only an absent entry falls through to
    // it.
    return found == replaced.end() ? shipped_.text(path) : found->second;
}

}  // namespace cricket::platform
