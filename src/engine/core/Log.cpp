/*
 * Sends log lines to a replaceable sink, or to stderr when none is set, with one mutex guarding
 * both.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace cricket {

namespace {

std::mutex sinkMutex;
LogSink currentSink;

std::string_view prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

LogSink replaceSink(LogSink sink) {
    const std::lock_guard lock{sinkMutex};
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock{sinkMutex};
    if (currentSink) {
        // Runs under the lock, so a sink must not log or replace the sink itself.
        currentSink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", prefixOf(level), line).c_str(), stderr);
    }
}

LogRedirect::LogRedirect(LogSink sink) : previous_(replaceSink(std::move(sink))) {}

LogRedirect::~LogRedirect() {
    // Nested redirects must end in reverse order, or an older sink returns too early.
    replaceSink(std::move(previous_));
}

}  // namespace cricket
