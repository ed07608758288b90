/*
 * Reads the field settings from a JSON resource in which each layout lists place names and a
 * separate table gives the coordinates of each name.
 */
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "content/match/MatchField.h"
#include "engine/storage/Resources.h"

namespace cricket {

FieldLayouts loadFieldLayouts() {
    const auto file = nlohmann::json::parse(resources().text("fields/layouts.json").value());
    FieldLayouts layouts;
    for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
        for (std::size_t fielder = 0; fielder < kFielderCount; ++fielder) {
            const auto name = file.at("layouts").at(layout).at(fielder).get<std::string>();
            // A place holds only x and z, as fielders stand at height 0; `at` throws on an unknown
            // name.
            const auto [x, z] = file.at("places").at(name).get<std::array<float, 2>>();
            layouts[layout][fielder] = {x, 0, z};
        }
    }
    return layouts;
}

}  // namespace cricket
