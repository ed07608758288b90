/*
 * Builds a program the first time a set of features is asked for and keeps it under those bits, so
 * that later calls only look it up and bind it.
 */
#include "platform/gl/ShaderVariants.h"

#include <fmt/core.h>

#include "engine/storage/Resources.h"
#include "platform/PlatformError.h"

namespace cricket::platform {

const Program& ShaderVariants::use(unsigned features) {
    auto known = programs_.find(features);
    if (known == programs_.end()) {
        // The program is built inside the map, as it can't be copied. If that throws, nothing is
        // stored.
        known = programs_.try_emplace(features, name_, source("vert", features), source("frag", features)).first;
    }
    known->second.use();
    return known->second;
}

std::string ShaderVariants::source(std::string_view extension, unsigned features) const {
    const std::string path = fmt::format("shaders/{}.{}", name_, extension);
    const auto body = resources().text(path);
    if (!body) throw PlatformError(fmt::format("The game's file assets/{} is missing.", path));

    // Medium precision is emulated in software, at three times the cost.
    std::string header = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (std::size_t bit = 0; bit < macros_.size(); ++bit) {
        // Bit n switches on macro n: features 5, binary 101, defines macros 0 and 2.
        if (features >> bit & 1) header += fmt::format("#define {}\n", macros_[bit]);
    }
    // Restarts the numbering, so that the compiler's messages count lines from the top of the
    // file.
    return header + "#line 1\n" + *body;
}

}  // namespace cricket::platform
