#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/motion/Posture.h"
#include "content/motion/Reach.h"

namespace cricket::motion {

struct ScriptEvent {
    float frame;
    std::string name;
};

/// A clip as its file describes it, with poses, gaits and phrases all turned into keys.
struct ClipScript {
    std::string name;
    float frames = 0;
    bool loops = false;
    std::vector<PoseKey> keys;
    std::vector<ScriptEvent> events;
    std::optional<ReachPlan> reach;
};

/// The text of a clip file by its name, or nothing if there is no such file.
using ClipFiles = std::function<std::optional<std::string>(const std::string& name)>;

/// The clips of a file and of those it includes; assets/clips/README.md describes the format. Throws
/// std::runtime_error, naming file and line, at the first mistake.
std::vector<ClipScript> readClipScripts(const std::string& fileName, const ClipFiles& files);

}  // namespace cricket::motion
