#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cricket {

/// The files shipped with the game, by their path under assets/ with the extension. Safe from any thread.
class Resources {
public:
    virtual ~Resources() = default;

    /// The file's bytes; none when it is missing.
    virtual std::optional<std::string> text(std::string_view path) const = 0;
    /// The paths of the files in a folder and its sub-folders, sorted.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;
};

const Resources& resources();

}  // namespace cricket
