/*
 * Builds a crest's path from the abbreviation, letting the kit table decide which teams have one.
 */
#include "data/teams/FlagHolder.h"

#include "data/teams/JerseyHolder.h"

namespace cricket {

std::string FlagHolder::SearchFlagByName(std::string_view state) {
    const bool shipped = JerseyHolder::SearchTextureByName(state) != nullptr;
    return shipped ? "art/crests/" + std::string(state) + ".svg" : "";
}

}  // namespace cricket
