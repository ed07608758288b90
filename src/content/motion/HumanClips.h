#pragma once

#include <memory>
#include <string>

#include "content/motion/ClipScript.h"
#include "engine/animation/Clip.h"

namespace cricket {

/// The bones of `human::kBones`, in that order.
Skeleton humanSkeleton();

/// The clips of assets/clips/<role>.clips. They are read once in the life of the process and then shared by every
/// figure and scene. Safe from any thread. Throws std::runtime_error if the files have a mistake.
std::shared_ptr<const ClipLibrary> humanClips(const std::string& role);

/// Reads a library afresh, from any source.
std::shared_ptr<const ClipLibrary> readHumanClips(const std::string& fileName, const motion::ClipFiles& files);

}  // namespace cricket
