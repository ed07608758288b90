/*
 * Runs one game step by step and turns whatever goes wrong into a `Failure` that carries the seed,
 * the time and a description of the game. Errors reach it by two ways: exceptions out of the
 * engine's step, and lines caught by the log redirect, which are held until the step is over. The
 * description is read from the game's global state at the moment of failing, so it shows where the
 * game stood.
 */
#include "autoplay/Session.h"

#include <cstdio>

#include <fmt/format.h>

#include "data/GameController.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket::autoplay {
namespace {

constexpr double kStallSeconds = 120;

std::string describeMatch(GameMode& rules, const MatchController& field) {
    const MatchStatus& status = rules.status();
    const Vec3 ball = field.ballPosition();
    return fmt::format(
        "mode {}, innings {}, {} batting, {} after {}; interface phase {}, delivery phase {}, shot \"{}\", contact {}, "
        "ball at ({:.1f}, {:.1f}, {:.1f}); ball in play {}, replay {}, paused {}",
        static_cast<int>(GameController::mode()), GameController::match.currentInnings,
        toText(GameController::battingSide()), status.ScoreStr, status.OversStr, static_cast<int>(status.action),
        static_cast<int>(field.action()), field.shotPlayed(), static_cast<int>(field.contact()), ball.x, ball.y, ball.z,
        status.ballInPlay, GameController::delivery.ReplayShowing, status.isGamePaused);
}

std::string describeGame() {
    std::vector<std::string_view> buttons;
    for (const Button* button : ui().pressableButtons()) buttons.push_back(button->name);
    std::string state = fmt::format("scene \"{}\", page \"{}\", time scale {}, buttons [{}]", scenes().active().name(),
                                    GameController::menu.pageName, clock().timeScale(), fmt::join(buttons, ", "));
    if (GameMode* rules = GameMode::instance()) state += "\n  " + describeMatch(*rules, *MatchController::instance());
    return state;
}

}  // namespace

// Members are built in declaration order: `firstError_` before the redirect that fills it, and the
// redirect before the game, so that errors logged during the game's construction are kept for the
// first step to report.
Session::Session(std::uint64_t seed, PreferenceStore* store, AudioBackend* audio,
                 const platform::ServiceSettings& services)
    : seed_(seed),
      log_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error && !firstError_) firstError_ = line;
          if (level == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", line);
      }),
      game_({platform_.device, store ? *store : platform_.store, platform_.resources, audio ? *audio : platform_.audio},
            seed, {.settings = services}) {}

void Session::step() {
    try {
        engine().step();
    } catch (const Failure&) {
        // `Failure` is itself a std::exception, so without this clause the next one would wrap its
        // message a second time.
        throw;
    } catch (const std::exception& thrown) {
        fail(fmt::format("the game threw: {}", thrown.what()));
    }
    // The error stays set, so each later step fails too until `forgiveLoggedError` clears it.
    if (firstError_) fail(fmt::format("the game logged an error: {}", *firstError_));
    // With progress last noted at 30 s, the first step to end past 150 s fails.
    if (clock().realNow() - lastProgress_ > kStallSeconds) fail(fmt::format("nothing moved for {} s", kStallSeconds));
}

void Session::progressed() {
    lastProgress_ = clock().realNow();
}

void Session::fail(std::string_view problem) const {
    throw Failure(fmt::format("seed {}, at {:.2f} s: {}\n  {}", seed_, clock().realNow(), problem, describeGame()));
}

}  // namespace cricket::autoplay
