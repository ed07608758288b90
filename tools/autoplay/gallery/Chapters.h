#pragma once

#include <string_view>

#include "autoplay/gallery/Gallery.h"

namespace cricket::autoplay {

void pictureMenus(Gallery& gallery);
void pictureMatchScreens(Gallery& gallery);
void pictureClips(Gallery& gallery);
void pictureServices(Gallery& gallery);

struct Chapter {
    std::string_view name;
    /// Starts whatever sessions it needs, one at a time.
    void (*take)(Gallery&);
};

inline constexpr Chapter kChapters[] = {
    {"menus", pictureMenus},
    {"match", pictureMatchScreens},
    {"clips", pictureClips},
    {"services", pictureServices},
};

}  // namespace cricket::autoplay
