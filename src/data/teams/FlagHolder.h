#pragma once

#include <string>
#include <string_view>

namespace cricket {

struct FlagHolder {
    FlagHolder() = delete;

    /// The resource path of the square crest of the team with this upper-case abbreviation, such as
    /// "art/crests/KES.svg"; empty when there is none.
    static std::string SearchFlagByName(std::string_view state);
};

}  // namespace cricket
