#pragma once

#include <array>
#include <string_view>

#include "data/GenericSingleton.h"
#include "data/MatchTerms.h"

namespace cricket {

/// The computer's captain: he watches where the user scores and sets a field that guards those parts of the rope.
class AIFieldingSetupManager : public GenericSingleton<AIFieldingSetupManager> {
public:
    /// Sector k holds the headings from 30k up to 30(k + 1) degrees.
    static constexpr int kSectorCount = 12;
    using SectorCounts = std::array<int, kSectorCount>;

    /// Entry n - 1 has a "1" for each sector in which layout n has an outfielder.
    static constexpr std::array<std::string_view, kFieldLayoutCount> fieldSetCodeString{
        "010010000000", "101000000000", "100000100000", "001000000100", "010001000000", "000000010001", "110000000000",
        "010001000000", "010000000010", "001000000001", "010000010111", "111100000001", "001010010101", "001100010011",
        "101010010001", "001010100010", "001001001100", "100010101001", "100010101100", "000001110101", "110010001010",
        "101101010000", "101010010010", "001100000001", "101010000101",
    };

    /// The layout for the coming ball, 0 to 25. Each call counts as a ball toward the next change of field.
    int GetAIFieldingIndex();
    /// Counts the last shot toward its sector. The sectors are a right-hander's, like the layouts' codes.
    void SaveStrikerHittingDirections();
    /// Carries on from the field of a resumed match.
    void SetSavedField();
    /// Whether the field now set has an outfielder on this heading, read as for a right-hander.
    static bool IsLongFielderInAngle(float angle);

    bool plansTheField = true;
    float lastHittedAngle = 0;  ///< The heading of the last shot as a right-hander would have played it.

private:
    bool isTimeToRethink();

    SectorCounts strikerHittingDirection_{};
    int previousFieldSet_ = 0;
    int currentFieldSet_ = 0;
    int skipFieldChangeBallCount_ = 0;
};

}  // namespace cricket
