#pragma once

#include <string_view>

#include "autoplay/gallery/Gallery.h"

namespace cricket::autoplay {

void pictureMatchScreens(Gallery& gallery);
void pictureClips(Gallery& gallery);

struct Chapter {
    std::string_view name;
    /// Starts whatever sessions it needs, one at a time.
    void (*take)(Gallery&);
};

inline constexpr Chapter kChapters[] = {
    {"match", pictureMatchScreens},
    {"clips", pictureClips},
};

}  // namespace cricket::autoplay
