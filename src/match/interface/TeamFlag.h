#pragma once

namespace cricket {

class Image;
struct TeamInfo;

/// For a team without a crest the image keeps its picture.
void showFlag(Image& image, const TeamInfo& team);

}  // namespace cricket
