#pragma once

#include <string>

#include "engine/storage/Resources.h"

namespace cricket::platform {

/// Where the running program's file lies; assets/ and fonts/ are beside it.
std::string programFolder();

/// Resources read from a folder. A path that would lead out of it reads as missing.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::string folder = programFolder() + "/assets") : folder_(std::move(folder)) {}

    std::optional<std::string> text(std::string_view path) const override;
    std::vector<std::string> list(std::string_view folder) const override;

private:
    std::string folder_;
};

}  // namespace cricket::platform
