#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "frontend/tournament/Bracket.h"

namespace cricket {

class FixtureSimulator;

/// The premier league's last four. First meets second in qualifier 1, for a place in the final. Third meets fourth in
/// the eliminator, whose winner faces the loser of qualifier 1 in qualifier 2 for the other place.
class PlayOffs {
public:
    enum class Match { Qualifier1, Eliminator, Qualifier2, Final };
    static constexpr int kTeamCount = 4;

    /// `standings` is the sorted table, with `myTeam` among its first four.
    PlayOffs(std::span<const int> standings, int myTeam);

    /// None unless the text describes play-offs that could have come about and that the user is still in.
    static std::optional<PlayOffs> parse(std::string_view text, int teamCount);

    static std::string_view nameOf(Match match);
    /// The match that a stage of the bracket (1 to 3) and its match index stand for.
    static Match matchAt(int stage, int matchIndex);

    const Bracket& bracket() const { return bracket_; }
    Match nextMatch() const;
    Fixture nextFixture() const { return *bracket_.round(bracket_.stage).pairing(bracket_.matchIndex); }

    /// Decides the matches up to the user's next one.
    void CheckForTeam(const FixtureSimulator& simulator);
    /// Books the next match. False when that is the end for the user, beaten or with the final played.
    bool SaveData(int winner);

private:
    explicit PlayOffs(Bracket bracket) : bracket_(std::move(bracket)) {}

    void SetXKVQualifier2(int team) { bracket_.round(Bracket::kSecondStage).teams.push_back(team); }
    void SetXKVFinalTeams(int team) { bracket_.round(Bracket::kFinalStage).teams.push_back(team); }
    void moveOn(int stage, int matchIndex);
    bool couldHaveHappened() const;
    bool userIsIn() const;

    Bracket bracket_;
};

}  // namespace cricket
