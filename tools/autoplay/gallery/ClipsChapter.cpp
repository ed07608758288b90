/*
 * Writes the clip strips into a "clips" folder inside the gallery's folder.
 */
#include "autoplay/gallery/Chapters.h"
#include "autoplay/gallery/ClipStrips.h"

namespace cricket::autoplay {

void pictureClips(Gallery& gallery) {
    ClipStrips{}.writeAll(gallery.folder() + "/clips");
}

}  // namespace cricket::autoplay
