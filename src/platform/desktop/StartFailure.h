#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cricket::platform {

/// Puts a message that stops the game in front of the player. False when it could not be shown.
using ShowMessage = std::function<bool(const std::string& title, const std::string& message)>;

/// A message box of the system's, which needs no window of the game's. False where there is no display to show it on.
bool showMessageBox(const std::string& title, const std::string& message);

/// Runs `play`, and returns `EXIT_SUCCESS`. When it throws, the player is told why the game stopped, in one line on
/// standard error for a terminal and through `show` for a player who started it from an icon and would otherwise see
/// nothing at all; where `show` can't, the line stands alone. Then it returns `EXIT_FAILURE`.
int playOrExplain(std::string_view title, const std::function<void()>& play, const ShowMessage& show = showMessageBox);

}  // namespace cricket::platform
