/*
 * Finds a team's flag by its abbreviation and loads it as the image's texture; an empty path loads
 * nothing.
 */
#include "match/interface/TeamFlag.h"

#include "data/teams/FlagHolder.h"
#include "data/teams/TeamInfo.h"
#include "engine/ui/Image.h"

namespace cricket {

void showFlag(Image& image, const TeamInfo& team) {
    std::string path = FlagHolder::SearchFlagByName(team.abbrevation);
    if (!path.empty()) image.texture = loadTexture(std::move(path));
}

}  // namespace cricket
