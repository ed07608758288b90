/*
 * Runs the game and turns a standard exception that escapes it into a printed line, a message and
 * a failing exit status.
 */
#include "platform/desktop/StartFailure.h"

#include <cstdlib>
#include <exception>

#include <SDL.h>
#include <fmt/core.h>

namespace cricket::platform {

bool showMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

int playOrExplain(std::string_view title, const std::function<void()>& play, const ShowMessage& show) {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        // Flushed before `show`, because a message box holds the call until it is closed.
        std::fflush(stderr);
        show(fmt::format("{} can't start", title), failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace cricket::platform
