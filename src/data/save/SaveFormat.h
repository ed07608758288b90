/*
 * Walks a saved match once, tag by tag, and either writes each field or reads it in place. The
 * small methods hand their fields to the archive, which decides whether a reference is a source or
 * a target. The controller block goes first because it brings the team indices and the innings
 * number that later blocks use. The play mode is not among the stored fields: it comes from the
 * state passed in and selects the test figures and the closing block, so a save must be read under
 * the mode it was written in.
 */
#pragma once

#include <string>

#include "data/save/SaveChecks.h"
#include "data/save/SavedMatch.h"

namespace cricket::save {

/// The saved match, field by field in its stored order. `Archive` is the `Writer` or the `Reader`, so the two can't
/// drift apart. Every name and oddity here is in users' saves: change none.
template <class Archive>
class Format {
public:
    // Keeps references only, so both arguments must outlive the walk. The state is non-const even
    // for writing, because the same calls must be able to assign to it.
    Format(Archive& archive, SavedMatch& state) : archive_(archive), state_(state) {}

    void document() {
        archive_.block("SavedDetail", [&] {
            archive_.block("controller", [&] { controller(); });
            // Left until after the walk, a bad team index would reach teams.at() in bothSides()
            // first and end as std::out_of_range instead of XMLError.
            if constexpr (Archive::kReads) checkTeamsAndInnings(state_);  // What follows is indexed by them.
            archive_.block("gamemodel", [&] { overInProgress(); });
            archive_.block("teams", [&] { bothSides(&Format::teamFigures); });
            archive_.block("players", [&] { bothSides(&Format::players); });
            archive_.optionalBlock("Game", [&] { freeHit(); });
            modeBlock();
        });
    }

private:
    bool inMode(PlayMode mode) const { return state_.setup.PlayModeSelected == mode; }
    const ModeRules& rules() const { return modeRules(state_.setup.PlayModeSelected); }

    // Runs one describing method for both teams, the user's first, each inside its own tag. Side
    // goes along because some names and attributes differ between the two.
    void bothSides(void (Format::*describe)(TeamInfo&, Side)) {
        const auto team = [&](int index) -> TeamInfo& { return state_.teams.at(static_cast<std::size_t>(index)); };
        archive_.block("myteam", [&] { (this->*describe)(team(state_.setup.myTeamIndex), Side::User); });
        archive_.block("oppteam", [&] { (this->*describe)(team(state_.setup.opponentTeamIndex), Side::Computer); });
    }

    void controller() {
        selection();
        stateOfPlay();
        ballsOfTheOver();
        partnership();
        heldWicket();
    }

    void selection() {
        MatchSetup& setup = state_.setup;
        archive_.element("currentPageIndex", state_.carried.currentPageIndex);
        archive_.element("myTeamIndex", setup.myTeamIndex);
        archive_.element("opponentTeamIndex", setup.opponentTeamIndex);
        archive_.element("oversSelectedIndex", setup.oversSelectedIndex);
        archive_.element("MyTeamStateIndex", state_.carried.MyTeamStateIndex);
        archive_.element("OppTeamStateIndex", state_.carried.OppTeamStateIndex);
        // Stored as 1 or 0 through an int. After a read only 1 means true, so 2 gives false; after
        // a write the assignment below puts back the value it already had.
        int firstBatting = setup.meFirstBatting ? 1 : 0;
        archive_.element("meFirstBatting", firstBatting);
        setup.meFirstBatting = firstBatting == 1;
    }

    // The two team indices are checked right after the controller block. The player and field
    // indices wait for checkPlayable, as nothing in the walk indexes by them.
    void stateOfPlay() {
        MatchProgress& match = state_.match;
        archive_.element("BattingTeamIndex", match.BattingTeamIndex);
        archive_.element("BowlingTeamIndex", match.BowlingTeamIndex);
        archive_.element("StrikerIndex", match.StrikerIndex);
        archive_.element("NonStrikerIndex", match.NonStrikerIndex);
        archive_.element("CurrentBowlerIndex", match.CurrentBowlerIndex);
        archive_.element("wickerKeeperIndex", match.wickerKeeperIndex);
        archive_.element("difficultyMode", state_.setup.difficultyMode);
        archive_.element("ConfidenceVal", state_.carried.ConfidenceVal);
        archive_.element("fielderChangeIndex", match.fielderChangeIndex);
        archive_.element("computerFielderChangeIndex", match.computerFielderChangeIndex);
        archive_.element("HattrickBall", match.HattrickBall);
        archive_.element("currentInnings", match.currentInnings);
        archive_.element("RunsInAOver", match.RunsInAOver);
        archive_.element("WideInAOver", match.WideInAOver);
        archive_.element("DotInAOver", match.DotInAOver);
        archive_.element("NewOver", match.NewOver);
        archive_.element("InBetweenOvers", state_.carried.InBetweenOvers);
        archive_.element("TournamentSixes", state_.carried.TournamentSixes);
        archive_.element("TournamentStage", state_.TournamentStage);
        archive_.element("BowlerSide", match.BowlerSide);
    }

    void ballsOfTheOver() {
        SavedTrajectory& trajectory = state_.trajectory;
        archive_.element("ballUpdate", state_.over.ballUpdate);
        archive_.element("ballListInfo", state_.over.ballListInfo);
        archive_.element("ballExtras", state_.carried.ballextras);
        archive_.element("simulatedBallAngle", trajectory.simulatedBallAngle);
        archive_.element("simulatedBallHorizontalSpeed", trajectory.simulatedBallHorizontalSpeed);
        archive_.element("simulatedBallProjectileHeight", trajectory.simulatedBallProjectileHeight);
        archive_.element("simulatedBallSpotLength", trajectory.simulatedBallSpotLength);
        archive_.element("simulatedBallSwingValue", trajectory.simulatedBallSwingValue);
        archive_.element("simulatedBallSpinValue", trajectory.simulatedBallSpinValue);
        archive_.element("currentBowlerType", trajectory.currentBowlerType);
        archive_.element("currentBowlerHand", trajectory.currentBowlerHand);
        // Not the same element as BowlerSide in stateOfPlay(). Both sit in the controller block
        // and XML tells names apart by case: this one holds the trajectory's side, that one the
        // match's.
        archive_.element("bowlerSide", trajectory.bowlerSide);
        archive_.element("ballScoreData", trajectory.ballScoreData);
        archive_.element("noOfBallDataSetted", trajectory.noOfBallDataSetted);
    }

    // canShowPartnerShip has no tag of its own; the presence of these four elements is its record.
    // A write puts in all four or none. On a read each call sets the flag anew, so a save with
    // none of them gives false and leaves the four counts at their starting values.
    void partnership() {
        MatchProgress& match = state_.match;
        archive_.optionalElement("strikerScore", match.strikerPartnershipRuns, match.canShowPartnerShip);
        archive_.optionalElement("strikerBallPlayed", match.strikerPartnershipBall, match.canShowPartnerShip);
        archive_.optionalElement("runnerScore", match.NonstrikerPartnershipRuns, match.canShowPartnerShip);
        archive_.optionalElement("runnerBallPlayed", match.NonstrikerPartnershipBall, match.canShowPartnerShip);
    }

    // Written only while a rebowl offer on a wicket is open; older saves never have it.
    void heldWicket() {
        std::optional<HeldWicket>& held = state_.heldWicket;
        if constexpr (Archive::kReads) {
            // The state starts as a copy of the current match. A wicket held there must go, or a
            // save without this block would seem to hold it.
            held.reset();
        } else if (!held) {
            // Writer::optionalBlock writes its block unconditionally, so this return is what keeps
            // the block out of the save when no wicket is held.
            return;
        }
        archive_.optionalBlock("heldWicket", [&] {
            // On a read, held has just been reset, so the wicket is created here, and only if the
            // block exists. On a write, held is set and used as it is.
            HeldWicket& wicket = held ? *held : held.emplace();
            archive_.element("vBall", wicket.vBall);
            archive_.element("bID", wicket.bID);
            archive_.element("wType", wicket.wType);
            archive_.element("baID", wicket.baID);
            archive_.element("cID", wicket.cID);
            archive_.element("bOut", wicket.bOut);
            archive_.element("crossed", wicket.crossed);
        });
    }

    void overInProgress() {
        SavedOver& over = state_.over;
        archive_.element("currentBall", over.currentBall);
        archive_.element("runsScoredInOver", over.runsScoredInOver);
        archive_.element("WicketsInOver", over.WicketsInOver);
        archive_.element("maxRunsReached", over.maxRunsReached);
        archive_.element("maxWidesReached", over.maxWidesReached);
        archive_.element("currentPartnership", over.currentPartnership);
        archive_.element("fourInOver", over.fourInOver);
        archive_.element("sixInOver", over.sixInOver);
        archive_.element("maxSixes", over.maxSixes);
    }

    void teamFigures(TeamInfo& team, Side side) {
        archive_.element("currentMatchScores", team.currentMatchScores);
        archive_.element("currentMatchBalls", team.currentMatchBalls);
        archive_.element("currentMatchWickets", team.currentMatchWickets);
        archive_.element("currentMatchExtras", team.currentMatchExtras);
        archive_.element("currentMatchLbs", team.currentMatchLbs);
        archive_.element("currentMatchByes", team.currentMatchbyes);
        archive_.element("currentMatchNoBall", team.currentMatchNoball);
        archive_.element("currentMatchWide", team.currentMatchWideBall);
        // True, so that the writer includes the element each time. A reader that finds none keeps
        // the team's noofDRSLeft and clears this local, which isn't used again.
        bool hasReviews = true;
        archive_.optionalElement(side == Side::User ? "myteamDRS" : "oppteamDRS", team.noofDRSLeft, hasReviews);
        // The elements below are required on a read: a save from a mode without them, read as a
        // match where each side bats twice, throws at the first one.
        if (!rules().eachSideBatsTwice()) return;

        archive_.element("currentMatchWickets1", team.TMcurrentMatchWickets1);
        archive_.element("currentMatchWickets2", team.TMcurrentMatchWickets2);
        archive_.element("currentMatchScores1", team.TMcurrentMatchScores1);
        archive_.element("currentMatchScores2", team.TMcurrentMatchScores2);
        archive_.element("currentMatchBalls1", team.TMcurrentMatchBalls1);
        archive_.element("currentMatchBalls2", team.TMcurrentMatchBalls2);
        archive_.element("isDeclared1", team.isDeclared1);
        archive_.element("isDeclared2", team.isDeclared2);
    }

    void players(TeamInfo& team, Side side) {
        // The count comes from the roster in the state, not from the save, so Reader::list refuses
        // a side of another size and the index fits the roster.
        archive_.list("player", team.playerCount(), [&](int index) {
            PlayerInfo& player = team.player(index);
            identity(player, side);
            // One attribute carries two records, the role's index on the team and the flag on the
            // player. The writer goes by the index and ignores the flag: with KeeperIndex 6 it
            // marks the player at 6. The reader sets both from that mark.
            archive_.role("isKeeper", index, team.KeeperIndex, player.isKeeper);
            archive_.role("isCaptain", index, team.CaptainIndex, player.isCaptain);
            playerFigures(player);
            if (rules().eachSideBatsTwice()) playerTestFigures(player);
        });
    }

    // The user's bowling styles and the computer's shirt numbers are written, but the roster's are kept on a load.
    void identity(PlayerInfo& player, Side side) {
        const bool user = side == Side::User;
        archive_.attribute("name", player.PlayerName);
        // On a read both halves are false for the computer's side, so its number isn't even looked
        // up. On a write the second half is true and both sides get it. The bowlingStyle test
        // below mirrors this for the user's side.
        if (user || !Archive::kReads) archive_.attribute("jersey", player.jerseyNo);
        archive_.attribute("battingHand", player.BatsmanList.BattingHand);
        archive_.attribute("bowlingHand", player.BowlerList.BowlingHand);
        if (!user || !Archive::kReads) archive_.attribute("bowlingStyle", player.BowlerList.Style);
        // Left out for the computer's side in both directions, so a load keeps the ranks its
        // players had.
        if (user) archive_.attribute("bowlingRank", player.BowlerList.bowlingRank);
    }

    void playerFigures(PlayerInfo& player) {
        BatsmenInfo& batting = player.BatsmanList;
        BowlerInfo& bowling = player.BowlerList;
        archive_.attribute("ConfidenceVal", player.ConfidenceVal);
        archive_.attribute("LoftMeterFill", player.LoftMeterFillVal);
        archive_.attribute("reachedHalfCentury", player.reachedHalfCentury);
        archive_.attribute("reachedCentury", player.reachedCentury);
        archive_.attribute("Status", batting.Status);
        archive_.attribute("RunsScored", batting.RunsScored);
        archive_.attribute("BallsPlayed", batting.BallsPlayed);
        archive_.attribute("Fours", batting.Fours);
        archive_.attribute("Sixes", batting.Sixes);
        archive_.attribute("FOW", batting.FOW);
        archive_.attribute("RunsGiven", bowling.RunsGiven);
        archive_.attribute("BallsBowled", bowling.BallsBowled);
        archive_.attribute("Maiden", bowling.Maiden);
        archive_.attribute("Wicket", bowling.Wicket);
        archive_.attribute("maxBallInMatch", bowling.maxBallInMatch);
        archive_.attribute("WicketsInBallCount", bowling.WicketsInBallCount);
    }

    // The reader finds attributes by name, so the order here shapes only the written text. That is
    // why Maiden1 and Maiden2 can stand last, apart from the other bowling figures, and should
    // stay there to keep the stored order.
    void playerTestFigures(PlayerInfo& player) {
        BatsmenInfo& batting = player.BatsmanList;
        BowlerInfo& bowling = player.BowlerList;
        archive_.attribute("Status1", batting.TMStatus1);
        archive_.attribute("Status2", batting.TMStatus2);
        archive_.attribute("RunsScored1", batting.TMRunsScored1);
        archive_.attribute("RunsScored2", batting.TMRunsScored2);
        archive_.attribute("BallsPlayed1", batting.TMBallsPlayed1);
        archive_.attribute("BallsPlayed2", batting.TMBallsPlayed2);
        archive_.attribute("Fours1", batting.TMFours1);
        archive_.attribute("Fours2", batting.TMFours2);
        archive_.attribute("Sixes1", batting.TMSixes1);
        archive_.attribute("Sixes2", batting.TMSixes2);
        archive_.attribute("FOW1", batting.TMFOW1);
        archive_.attribute("FOW2", batting.TMFOW2);
        archive_.attribute("TMreachedHalfCentury1", player.TMreachedHalfCentury1);
        archive_.attribute("TMreachedCentury1", player.TMreachedCentury1);
        archive_.attribute("TMreachedHalfCentury2", player.TMreachedHalfCentury2);
        archive_.attribute("TMreachedCentury2", player.TMreachedCentury2);
        archive_.attribute("RunsGiven1", bowling.TMRunsGiven1);
        archive_.attribute("BallsBowled1", bowling.TMBallsBowled1);
        archive_.attribute("Wicket1", bowling.TMWicket1);
        archive_.attribute("RunsGiven2", bowling.TMRunsGiven2);
        archive_.attribute("BallsBowled2", bowling.TMBallsBowled2);
        archive_.attribute("Wicket2", bowling.TMWicket2);
        archive_.attribute("Maiden1", bowling.TMMaiden1);
        archive_.attribute("Maiden2", bowling.TMMaiden2);
    }

    void freeHit() {
        // The flag is private to the free hit, so it passes through a local: a write sets back the
        // value just fetched, a read sets the stored one. setOwed() changes the book alone and
        // leaves the umpire's call as the starting state had it.
        bool owed = state_.match.freeHit.owed();
        archive_.element("FreeHit", owed);
        state_.match.freeHit.setOwed(owed);
        archive_.element("BIndex", state_.match.noBallFacedBatsmanId);
    }

    // At most one block applies. A super over whose side isn't Bat, and the modes not named here,
    // add nothing. On a read, a missing block is accepted and its fields keep their starting
    // values.
    void modeBlock() {
        if (inMode(PlayMode::SuperOver) && state_.setup.SuperOverMode == SuperOverSide::Bat) {
            archive_.optionalBlock("SuperOverBatting", [&] { superOverBatting(); });
        } else if (inMode(PlayMode::SuperChase)) {
            archive_.optionalBlock("SuperChase", [&] { superChase(); });
        } else if (inMode(PlayMode::TestMatch)) {
            archive_.optionalBlock("TestMatch", [&] { testMatch(); });
        }
    }

    void superOverBatting() {
        archive_.element("SOtotFour", state_.match.totalFours);
        archive_.element("SOtotSix", state_.match.totalSixes);
        archive_.element("SOtotContFour", state_.match.continousBoundaries);
        archive_.element("SOtotContSix", state_.match.continousSixes);
        archive_.element("SOLevID", state_.levels.LevelId);
    }

    void superChase() {
        archive_.element("SCTotalOvers", state_.match.totalOvers);
        archive_.element("SCTarget", state_.match.TargetToChase);
        // checkPlayable tests this level against the overs table in each mode, so it has to fit
        // even when this block isn't read.
        archive_.element("SCLevelID", state_.levels.CTLevelId);
        archive_.element("SCSubLevelID", state_.levels.CTSubLevelCompleted);
    }

    void testMatch() {
        TestMatchState& test = state_.testMatch;
        archive_.element("ballsBowledPerDay", test.ballsBowledPerDay);
        // The bound is inclusive because innings count from 0: with currentInnings 2, the tags run
        // from TMBatting0 to TMBatting2, and likewise for TMBowling. Later innings aren't written,
        // and a read leaves their entries alone. A value of -1 would become a huge unsigned bound,
        // which checkTeamsAndInnings rules out on a read.
        for (std::size_t innings = 0; innings <= static_cast<std::size_t>(state_.match.currentInnings); ++innings) {
            archive_.element("TMBatting" + std::to_string(innings), test.BattingTeam.at(innings));
            archive_.element("TMBowling" + std::to_string(innings), test.BowlingTeam.at(innings));
        }
        archive_.element("currentSession", test.currentSession);
        archive_.element("currentDay", test.currentDay);
        archive_.element("AIFirstInningsDeclareRuns", test.AIFirstInningsDeclareRuns);
        archive_.element("AIFirstInningsDeclareBalls", test.AIFirstInningsDeclareBalls);
        archive_.element("AiFirstInngsLeadDeclareRuns", test.AiFirstInngsLeadDeclareRuns);
        archive_.element("AiTargetDeclareRuns", test.AiTargetDeclareRuns);
        // The two totals here belong to the match, not to test. totalOvers is the field that
        // superChase() stores as SCTotalOvers; as the modes exclude each other, a save has only
        // one of the two names.
        archive_.element("totalWickets", state_.match.totalWickets);
        archive_.element("TMTotalOvers", state_.match.totalOvers);
        archive_.element("followOnTarget", test.followOnTarget);
    }

    Archive& archive_;
    SavedMatch& state_;
};

}  // namespace cricket::save
