#include "content/Scenes.h"

namespace cricket {

void registerScenes(Engine& /*engine*/) {}

}  // namespace cricket
