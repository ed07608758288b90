#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace cricket {

/// An error is a fault of the game itself and fails the automatic player; a damaged file is only a warning.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Safe from any thread. Without a `LogRedirect`, the line goes to standard error.
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the log to `sink` for as long as it lives.
class LogRedirect {
public:
    explicit LogRedirect(LogSink sink);
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;
    ~LogRedirect();

private:
    LogSink previous_;
};

}  // namespace cricket
