/*
 * Writes each event as one line of compact JSON, then flushes.
 */
#include "autoplay/Lines.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace cricket::autoplay {

void printLine(const Line& line) {
    std::puts(line.dump().c_str());
    std::fflush(stdout);
}

}  // namespace cricket::autoplay
