#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cricket {

/// The over in progress. The rules copy it here before a save and take it back after a load.
struct SavedOver {
    int currentBall = 0;  ///< The place in the over of the last legal ball: -1 before the first, 5 after the last.
    int runsScoredInOver = 0;
    int WicketsInOver = 0;
    int currentPartnership = 0;
    bool maxRunsReached = false;
    bool maxWidesReached = false;
    bool fourInOver = false;
    bool sixInOver = false;
    bool maxSixes = false;
    std::string ballUpdate;    ///< The batting team's six ball texts, run together.
    std::string ballListInfo;  ///< The score strip's list, each entry followed by "|".

    bool operator==(const SavedOver&) const = default;
};

/// A dismissal that waits on the user's answer to a rebowl offer. The ball itself is in the records; the wicket is
/// not, until the offer is declined or lets the ball stand.
struct HeldWicket {
    int vBall = 1;         ///< 1 off a ball of the over, 0 off a wide.
    int bID = 0;           ///< The batsman who faced, in the batting team's `PlayerList`.
    int wType = 0;         ///< 1 bowled, 2 leg before, 3 caught, 4 run out, 5 caught behind, 6 stumped.
    int baID = 0;          ///< The bowler, in the bowling team's `PlayerList`.
    int cID = 0;           ///< The catcher's place in the field, or the end at which a run out fell.
    int bOut = 0;          ///< The batsman who is out.
    bool crossed = false;  ///< The batsmen had crossed as the catch was taken.

    bool operator==(const HeldWicket&) const = default;
};

/// The trajectory view's record of the over, in its own notation.
struct SavedTrajectory {
    std::string simulatedBallAngle;
    std::string simulatedBallHorizontalSpeed;
    std::string simulatedBallProjectileHeight;
    std::string simulatedBallSpotLength;
    std::string simulatedBallSwingValue;
    std::string simulatedBallSpinValue;
    std::string currentBowlerType;
    std::string currentBowlerHand;
    std::string bowlerSide;
    std::string ballScoreData;
    std::string noOfBallDataSetted;

    bool operator==(const SavedTrajectory&) const = default;
};

/// Values that the format has a place for and play has no use for. They pass from a load to the next save.
struct CarriedValues {
    int currentPageIndex = 0;
    int MyTeamStateIndex = 0;
    int OppTeamStateIndex = 0;
    int ConfidenceVal = 0;
    int TournamentSixes = 0;
    bool InBetweenOvers = false;
    std::string ballextras;

    bool operator==(const CarriedValues&) const = default;
};

/// The match in progress, kept as one XML text for each mode. Practice is never saved.
struct AutoSave {
    AutoSave() = delete;

    static SavedOver over;
    static SavedTrajectory trajectory;
    static CarriedValues carried;
    static std::optional<HeldWicket> heldWicket;

    /// Replaces the current mode's save. From the first save on, the entry fee is no longer owed back.
    static void SaveInGameMatch();

    /// `ParseSavedMatch` of the current mode's save. When it fails, call `setAsideDamagedSave`.
    [[nodiscard]] static bool LoadGame();

    /// Restores `GameController`, the two teams' records and the fields above; the teams must be loaded already.
    /// Returns false, having changed nothing, when the text is empty or damaged or does not fit the loaded teams.
    /// In practice mode there is nothing to restore, and it succeeds.
    [[nodiscard]] static bool ParseSavedMatch(std::string_view result);

    /// The current mode's preference key; empty in practice mode.
    static std::string GenerateFileName();
    static void WriteFile(std::string_view output);
    /// Empty when the current mode has no save.
    static std::string ReadFile();
    static void DeleteFile();

    /// Moves the current mode's save to its side key, so that the fixture can be played anew.
    static void setAsideDamagedSave();
};

}  // namespace cricket
