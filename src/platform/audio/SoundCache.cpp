/*
 * Keeps the sounds in order of last use: a lookup moves its entry to the front, and an addition
 * drops entries from the back until the bytes fit the budget.
 */
#include "platform/audio/SoundCache.h"

#include <algorithm>

namespace cricket::platform {

std::shared_ptr<Samples> SoundCache::find(const std::string& sound) {
    const auto entry = std::ranges::find(latestFirst_, sound, &Entry::sound);
    if (entry == latestFirst_.end()) return nullptr;
    latestFirst_.splice(latestFirst_.begin(), latestFirst_, entry);
    return entry->samples;
}

void SoundCache::add(std::string sound, std::shared_ptr<Samples> samples) {
    latestFirst_.push_front({std::move(sound), std::move(samples)});
    bytes_ += latestFirst_.front().bytes();
    // A sound bigger than the whole budget empties the list, itself included.
    while (bytes_ > budgetBytes_) {
        bytes_ -= latestFirst_.back().bytes();
        latestFirst_.pop_back();
    }
}

}  // namespace cricket::platform
