#pragma once

#include <string_view>

#include "autoplay/gallery/Gallery.h"

namespace cricket::autoplay {

void pictureMenus(Gallery& gallery);
void pictureMatchScreens(Gallery& gallery);
void pictureReviewsAndCameras(Gallery& gallery);
void pictureClips(Gallery& gallery);
/// Stills from every place where the game parks a camera, with everyone on the field.
void pictureFixedViews(Gallery& gallery);
void picturePlays(Gallery& gallery);
void pictureServices(Gallery& gallery);

struct Chapter {
    std::string_view name;
    /// Starts whatever sessions it needs, one at a time.
    void (*take)(Gallery&);
};

inline constexpr Chapter kChapters[] = {
    {"menus", pictureMenus},       {"match", pictureMatchScreens}, {"reviews", pictureReviewsAndCameras},
    {"clips", pictureClips},       {"views", pictureFixedViews},   {"plays", picturePlays},
    {"services", pictureServices},
};

}  // namespace cricket::autoplay
