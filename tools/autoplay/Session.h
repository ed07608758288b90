#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/ServiceSettings.h"

namespace cricket::autoplay {

/// The game went wrong. The message gives the seed and the state that it was in.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the whole game, headless and on a virtual clock, watched for errors and stalls.
class Session {
public:
    /// `store` and `audio` must outlive the session. Without a store, the profile starts empty and ends with it;
    /// without a mixer, the game is silent.
    explicit Session(std::uint64_t seed, PreferenceStore* store = nullptr, AudioBackend* audio = nullptr,
                     const platform::ServiceSettings& services = {});

    std::uint64_t seed() const { return seed_; }
    Game& game() { return game_; }
    Engine& engine() { return game_.engine(); }
    platform::HeadlessPlatform& platform() { return platform_; }

    /// Throws `Failure` if the game logs an error or throws, or if `progressed` hasn't been called for two minutes.
    void step();
    /// For whoever drives the game to say that it has got somewhere: a ball booked, a page opened.
    void progressed();
    [[noreturn]] void fail(std::string_view problem) const;
    /// For a test that has made the game fail on purpose, and has seen the failure, to play on.
    void forgiveLoggedError() { firstError_.reset(); }

private:
    std::uint64_t seed_;
    std::optional<std::string> firstError_;
    LogRedirect log_;
    platform::HeadlessPlatform platform_;
    Game game_;
    double lastProgress_ = 0;
};

}  // namespace cricket::autoplay
