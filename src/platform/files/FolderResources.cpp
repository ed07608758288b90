/*
 * Reads and lists files below one root folder. Both methods check the path they are given before
 * they touch the disk; a missing file gives none, and a missing folder an empty list.
 */
#include "platform/files/FolderResources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cricket::platform {

namespace fs = std::filesystem;

namespace {

bool staysInside(const fs::path& path) {
    // An absolute path would replace the root when joined to it. Whole steps are compared, so
    // `a..b` passes and `a/../b` does not.
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

std::string programFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

std::optional<std::string> FolderResources::text(std::string_view path) const {
    const fs::path file = fs::path{folder_} / path;
    if (std::error_code error; !staysInside(path) || !fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream{file, std::ios::binary};
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> FolderResources::list(std::string_view folder) const {
    std::vector<std::string> paths;
    if (!staysInside(folder)) return paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator{fs::path{folder_} / folder, error}) {
        // Relative to the root and not to `folder`, so a listed path can be given to `text` as it
        // is.
        if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(folder_).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace cricket::platform
