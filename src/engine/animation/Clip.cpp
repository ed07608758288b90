/*
 * Stores clips by name and hands out pointers that the library keeps owning.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Log.h"

namespace cricket {

void ClipLibrary::add(std::unique_ptr<const Clip> clip) {
    // Copied first, because `clip` is moved from in the next statement.
    const std::string name = clip->name();
    if (!clips_.emplace(name, std::move(clip)).second) logError("There are two clips called \"{}\"", name);
}

const Clip* ClipLibrary::find(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second.get();
}

}  // namespace cricket
