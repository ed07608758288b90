#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace cricket::autoplay {

/// One event of the tool's output. Its keys keep the order in which they were written.
using Line = nlohmann::ordered_json;
using LineSink = std::function<void(const Line&)>;

/// To standard output, flushed, so that a reader has it even if the tool is killed.
void printLine(const Line& line);

}  // namespace cricket::autoplay
