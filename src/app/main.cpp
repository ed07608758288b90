/*
 * Turns the command line into Options, then opens the desktop platform, builds a Game on its parts
 * and hands that game's engine to the desktop to run. Failures in play are left to playOrExplain,
 * while those from reading the options are printed here.
 */
#include <random>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/ScreenSize.h"
#include "platform/Version.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/StartFailure.h"

namespace {

using namespace cricket;

constexpr const char* kTitle = "Varenta Cricket";

struct Options {
    std::string profile = platform::defaultProfileFolder();
    platform::WindowOptions window{.title = kTitle};
    // Drawn afresh at each launch, then overwritten if --seed is given.
    std::uint64_t seed = std::random_device{}();
};

void describeOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = parseScreenSize(text);
        // CLI11 reports this like its own parse errors, so a bad size ends the program before a
        // window opens.
        if (!size) throw CLI::ValidationError("--size", "give a width and a height from 200 to 8192, like 1280x720");
        options.window.size = *size;
    };
    app.set_version_flag("--version", fmt::format("{} {}", kTitle, platform::gameVersion()));
    app.add_option("--profile", options.profile, "Where progress is kept")->type_name("DIR")->capture_default_str();
    // The default below is help text: without --size the callback doesn't run, and the window
    // keeps the size WindowOptions gives it.
    app.add_option_function<std::string>("--size", setSize, "The window's size")
        ->type_name("WxH")
        ->default_str("1280x720");
    app.add_flag("--fullscreen", options.window.fullScreen, "Fill the screen; F11 switches while you play");
    app.add_option("--seed", options.seed, "Repeat the luck of another run with the same number")->type_name("N");
}

void play(const Options& options) {
    // Declared before the game so that it is destroyed after it, as the game is built on its
    // parts.
    platform::DesktopPlatform desktop(options.profile, options.window);
    Game game(desktop.parts(), options.seed, desktop.services());
    game.start();
    desktop.run(game.engine());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app{fmt::format("{}: limited-overs cricket against the computer.", kTitle)};
        describeOptions(app, options);
        // Returns from main by itself after --help, --version or a bad option.
        CLI11_PARSE(app, argc, argv);
        return platform::playOrExplain(kTitle, [&options] { play(options); });
    } catch (const std::exception& failure) {
        // Only reading the command line fails out here, and its answer belongs on the terminal that typed it.
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
