#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/gl/Program.h"

namespace cricket::platform {

/// One pair of shaders from assets/shaders, built on demand for each set of features. A software rasteriser runs both
/// sides of every branch, so what a surface doesn't need is left out with #ifdef.
class ShaderVariants {
public:
    /// `macros` names the features in the order of their bits, and must outlive this.
    ShaderVariants(std::string name, std::span<const std::string_view> macros)
        : name_(std::move(name)), macros_(macros) {}

    /// Puts the variant in use.
    const Program& use(unsigned features);

private:
    std::string source(std::string_view extension, unsigned features) const;

    std::string name_;
    std::span<const std::string_view> macros_;
    std::map<unsigned, Program> programs_;
};

}  // namespace cricket::platform
