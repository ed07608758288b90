#pragma once

#include <list>
#include <memory>
#include <string>

#include "platform/audio/Samples.h"

namespace cricket::platform {

/// Decoded sounds within a budget: the one unused for longest goes first. Whoever is playing it keeps it alive.
class SoundCache {
public:
    explicit SoundCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// Null when it isn't here. Counts as a use.
    std::shared_ptr<Samples> find(const std::string& sound);
    void add(std::string sound, std::shared_ptr<Samples> samples);

private:
    struct Entry {
        std::string sound;
        std::shared_ptr<Samples> samples;

        std::size_t bytes() const { return samples->size() * sizeof(float); }
    };

    std::size_t budgetBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> latestFirst_;
};

}  // namespace cricket::platform
