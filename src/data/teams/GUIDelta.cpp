/*
 * Fetches a team document by its path and hands the text to the XMLReader parser that suits the
 * mode.
 */
#include "data/teams/GUIDelta.h"

#include "data/teams/XMLReader.h"
#include "engine/storage/Resources.h"

namespace cricket {
namespace {

bool loadTeams(std::string_view xmlPath, bool (*parse)(std::string_view)) {
    const std::optional<std::string> fixtures = resources().text(std::string(xmlPath) + ".xml");
    // A missing resource ends here, before the parser can run.
    return fixtures && parse(*fixtures);
}

}  // namespace

bool GUIDelta::GetWorldCupTeams(std::string_view xmlPath) {
    return loadTeams(xmlPath, XMLReader::ParseWorldCupTeams);
}

bool GUIDelta::GetPremierLeagueTeams(std::string_view xmlPath) {
    return loadTeams(xmlPath, XMLReader::ParsePremierLeagueTeams);
}

}  // namespace cricket
