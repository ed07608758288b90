/*
 * Pins the text of a saved match, so that saves already on users' devices keep loading.
 * quickPlay() builds in memory the same match that the handwritten text describes, and
 * rostersOnly() supplies the team data that a load starts from. The tests write the one and
 * compare it with the text, read the text back over the rosters, and then check the blocks that
 * other modes add and the parts that may be absent. Tag order, spelling and the way flags are
 * written all count, because the text is compared character by character.
 */
#include <gmock/gmock.h>

#include "Mutations.h"
#include "data/save/SavedMatch.h"

namespace cricket {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Written by hand. If this test fails, users' saves no longer load: mend the code, not the text.
constexpr const char* kQuickPlaySave =
    "<SavedDetail><controller><currentPageIndex>31</currentPageIndex><myTeamIndex>1</myTeamIndex>"
    "<opponentTeamIndex>0</opponentTeamIndex><oversSelectedIndex>2</oversSelectedIndex>"
    "<MyTeamStateIndex>32</MyTeamStateIndex><OppTeamStateIndex>33</OppTeamStateIndex>"
    "<meFirstBatting>0</meFirstBatting><BattingTeamIndex>1</BattingTeamIndex><BowlingTeamIndex>0</BowlingTeamIndex>"
    "<StrikerIndex>1</StrikerIndex><NonStrikerIndex>0</NonStrikerIndex><CurrentBowlerIndex>0</CurrentBowlerIndex>"
    "<wickerKeeperIndex>0</wickerKeeperIndex><difficultyMode>hard</difficultyMode><ConfidenceVal>34</ConfidenceVal>"
    "<fielderChangeIndex>7</fielderChangeIndex><computerFielderChangeIndex>25</computerFielderChangeIndex>"
    "<HattrickBall>False</HattrickBall><currentInnings>1</currentInnings><RunsInAOver>5</RunsInAOver>"
    "<WideInAOver>2</WideInAOver><DotInAOver>3</DotInAOver><NewOver>True</NewOver>"
    "<InBetweenOvers>False</InBetweenOvers><TournamentSixes>35</TournamentSixes><TournamentStage>3</TournamentStage>"
    "<BowlerSide>left</BowlerSide><ballUpdate>4W</ballUpdate><ballListInfo>4|0nb|W|</ballListInfo>"
    "<ballExtras>x</ballExtras><simulatedBallAngle>a</simulatedBallAngle>"
    "<simulatedBallHorizontalSpeed>b</simulatedBallHorizontalSpeed>"
    "<simulatedBallProjectileHeight>c</simulatedBallProjectileHeight>"
    "<simulatedBallSpotLength>d</simulatedBallSpotLength><simulatedBallSwingValue>e</simulatedBallSwingValue>"
    "<simulatedBallSpinValue>f</simulatedBallSpinValue><currentBowlerType>g</currentBowlerType>"
    "<currentBowlerHand>h</currentBowlerHand><bowlerSide>i</bowlerSide><ballScoreData>j</ballScoreData>"
    "<noOfBallDataSetted></noOfBallDataSetted><strikerScore>11</strikerScore>"
    "<strikerBallPlayed>12</strikerBallPlayed><runnerScore>13</runnerScore><runnerBallPlayed>14</runnerBallPlayed>"
    "<heldWicket><vBall>1</vBall><bID>1</bID><wType>3</wType><baID>0</baID><cID>4</cID><bOut>1</bOut>"
    "<crossed>True</crossed></heldWicket>"
    "</controller><gamemodel><currentBall>1</currentBall><runsScoredInOver>6</runsScoredInOver>"
    "<WicketsInOver>2</WicketsInOver><maxRunsReached>True</maxRunsReached><maxWidesReached>False</maxWidesReached>"
    "<currentPartnership>24</currentPartnership><fourInOver>True</fourInOver><sixInOver>False</sixInOver>"
    "<maxSixes>False</maxSixes></gamemodel>"
    "<teams><myteam><currentMatchScores>66</currentMatchScores><currentMatchBalls>38</currentMatchBalls>"
    "<currentMatchWickets>1</currentMatchWickets><currentMatchExtras>14</currentMatchExtras>"
    "<currentMatchLbs>2</currentMatchLbs><currentMatchByes>3</currentMatchByes>"
    "<currentMatchNoBall>4</currentMatchNoBall><currentMatchWide>5</currentMatchWide><myteamDRS>2</myteamDRS></myteam>"
    "<oppteam><currentMatchScores>90</currentMatchScores><currentMatchBalls>60</currentMatchBalls>"
    "<currentMatchWickets>0</currentMatchWickets><currentMatchExtras>0</currentMatchExtras>"
    "<currentMatchLbs>0</currentMatchLbs><currentMatchByes>0</currentMatchByes>"
    "<currentMatchNoBall>0</currentMatchNoBall><currentMatchWide>0</currentMatchWide><oppteamDRS>1</oppteamDRS>"
    "</oppteam></teams><players><myteam>"
    R"(<player name="Al Ek" jersey="7" battingHand="L" bowlingHand="R" bowlingStyle="Slow" bowlingRank="2")"
    R"( isCaptain="1" ConfidenceVal="5.25" LoftMeterFill="70" reachedHalfCentury="True" reachedCentury="False")"
    R"( Status="c & b C Oz" RunsScored="52" BallsPlayed="30" Fours="6" Sixes="3" FOW="58" RunsGiven="90")"
    R"( BallsBowled="60" Maiden="1" Wicket="4" maxBallInMatch="9" WicketsInBallCount="2" />)"
    R"(<player name="Bo" jersey="" battingHand="" bowlingHand="" bowlingStyle="" bowlingRank="" isKeeper="1")"
    R"( ConfidenceVal="0" LoftMeterFill="0" reachedHalfCentury="False" reachedCentury="False" Status="")"
    R"( RunsScored="0" BallsPlayed="0" Fours="0" Sixes="0" FOW="0" RunsGiven="0" BallsBowled="0" Maiden="0")"
    R"( Wicket="0" maxBallInMatch="0" WicketsInBallCount="0" /></myteam><oppteam>)"
    R"(<player name="Cy Oz" jersey="9" battingHand="" bowlingHand="L" bowlingStyle="Quick" isKeeper="1" isCaptain="1")"
    R"( ConfidenceVal="0" LoftMeterFill="0" reachedHalfCentury="False" reachedCentury="False" Status="not out")"
    R"( RunsScored="90" BallsPlayed="0" Fours="0" Sixes="0" FOW="0" RunsGiven="66" BallsBowled="38" Maiden="0")"
    R"( Wicket="0" maxBallInMatch="0" WicketsInBallCount="0" /></oppteam></players>)"
    "<Game><FreeHit>True</FreeHit><BIndex>1</BIndex></Game></SavedDetail>";

/// Only what a load takes from the rosters. Where the save holds another value, the roster's stands.
SavedMatch rostersOnly() {
    // Team 0 is the opponent and team 1 the user's in quickPlay(). The opponent's bowling rank is
    // given here because the save has no bowlingRank for that side. The user's first player starts
    // as keeper although the save names the second, so the load has to move the flag.
    return {.teams = {{.PlayerList = {{.jerseyNo = "23", .BowlerList = {.bowlingRank = BowlingType::Fast}}}},
                      {.PlayerList = {{.isKeeper = true, .BowlerList = {.Style = "Medium"}}, {}}}}};
}

// The numbers tell one consistent match. Al's 52 and 14 extras make 66, and the extras are 2 + 3 +
// 4 + 5. Those 66 runs off 38 balls are what Cy has given as a bowler, while Cy's own 90 came off
// the 60 balls that Al bowled. Keep such sums intact when changing a value here or in the text.
SavedMatch quickPlay() {
    SavedMatch state = rostersOnly();
    // The text spells these in different ways: the difficulty is a word, hard, and meFirstBatting
    // is 0, while most other flags are True or False.
    state.setup = {.difficultyMode = Difficulty::Hard,
                   .myTeamIndex = 1,
                   .opponentTeamIndex = 0,
                   .oversSelectedIndex = 2,
                   .meFirstBatting = false};
    // The partnership figures 11 to 14 appear in the text as strikerScore, strikerBallPlayed,
    // runnerScore and runnerBallPlayed. Being all different, they would expose two fields that had
    // been swapped.
    state.match = {.currentInnings = 1,
                   .BattingTeamIndex = 1,
                   .NewOver = true,
                   .StrikerIndex = 1,
                   .NonStrikerIndex = 0,
                   .BowlerSide = StumpSide::Left,
                   .fielderChangeIndex = 7,
                   .computerFielderChangeIndex = 25,
                   .noBallFacedBatsmanId = 1,
                   .RunsInAOver = 5,
                   .WideInAOver = 2,
                   .DotInAOver = 3,
                   .strikerPartnershipRuns = 11,
                   .strikerPartnershipBall = 12,
                   .NonstrikerPartnershipRuns = 13,
                   .NonstrikerPartnershipBall = 14};
    state.match.freeHit.setOwed(true);
    state.TournamentStage = 3;
    // These values go by the order of the members, not of the tags: the partnership of 24 stands
    // before the flags here but between them in the text. A member inserted in the middle would
    // shift the rest. The last two strings are written in the controller block, apart from the
    // others.
    state.over = {1, 6, 2, 24, true, false, true, false, false, "4W", "4|0nb|W|"};
    // One letter for each tag from simulatedBallAngle to ballScoreData, so a mix-up shows at once.
    // The empty string at the end becomes an empty noOfBallDataSetted element, which is still
    // written.
    state.trajectory = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", ""};
    // The numbers 31 to 35 come out as currentPageIndex, MyTeamStateIndex, OppTeamStateIndex, the
    // controller's ConfidenceVal and TournamentSixes, and the x as ballExtras.
    state.carried = {31, 32, 33, 34, 35, false, "x"};
    // The indices fit the match above: bOut is the striker, 1, and baID the current bowler, 0.
    state.heldWicket = HeldWicket{.vBall = 1, .bID = 1, .wType = 3, .baID = 0, .cID = 4, .bOut = 1, .crossed = true};

    // The ampersand in the dismissal is written as it stands, not as an XML entity, so both the
    // writer and the reader have to handle it raw. LegSpin is stored as bowlingRank 2. The
    // captain's flag is written as 1, but the half-century flag as True.
    const PlayerInfo al{.PlayerName = "Al Ek",
                        .jerseyNo = "7",
                        .isCaptain = true,
                        .BatsmanList = {Hand::Left, "c & b C Oz", 52, 30, 6, 3, 58},
                        .BowlerList = {Hand::Right, "Slow", BowlingType::LegSpin, 0, 90, 60, 1, 4, 9, 2},
                        .ConfidenceVal = 5.25f,
                        .LoftMeterFillVal = 70,
                        .reachedHalfCentury = true};
    // Cy is both captain and keeper, and in the text isKeeper comes before isCaptain. For the
    // opponent no bowlingRank is written, so the Fast given here has to match the one in
    // rostersOnly().
    const PlayerInfo cy{.PlayerName = "Cy Oz",
                        .jerseyNo = "9",
                        .isCaptain = true,
                        .isKeeper = true,
                        .BatsmanList = {.Status = "not out", .RunsScored = 90},
                        .BowlerList = {Hand::Left, "Quick", BowlingType::Fast, 0, 66, 38}};
    state.teams[0] = {.PlayerList = {cy}, .currentMatchScores = 90, .currentMatchBalls = 60, .noofDRSLeft = 1};
    // KeeperIndex has to agree with the flag on Bo, who is second in the list. Bo is otherwise
    // left at his defaults, which shows how unset hands, style and rank are written: as empty
    // attributes.
    state.teams[1] = {.KeeperIndex = 1,
                      .PlayerList = {al, {.PlayerName = "Bo", .isKeeper = true}},
                      .currentMatchScores = 66,
                      .currentMatchBalls = 38,
                      .currentMatchWickets = 1,
                      .currentMatchExtras = 14,
                      .currentMatchLbs = 2,
                      .currentMatchbyes = 3,
                      .currentMatchNoball = 4,
                      .currentMatchWideBall = 5,
                      .noofDRSLeft = 2};
    return state;
}

TEST(SaveFormat, IsPinnedInBothDirections) {
    EXPECT_EQ(writeSavedMatch(quickPlay()), kQuickPlaySave);

    // The save also carries the computer's jersey numbers and the user's bowling styles, but a load keeps the
    // rosters' own.
    const SavedMatch rosters = rostersOnly();
    // What a load is expected to give is the original match with two fields taken back from the
    // rosters: the opponent's jersey number and the user's bowling style.
    SavedMatch restored = quickPlay();
    restored.teams[0].player(0).jerseyNo = rosters.teams[0].player(0).jerseyNo;
    restored.teams[1].player(0).BowlerList.Style = rosters.teams[1].player(0).BowlerList.Style;
    const SavedMatch loaded = readSavedMatch(kQuickPlaySave, rosters);
    // The save says 9 and Slow for these two, so the literal values prove that the rosters won,
    // without relying on how the expected state was put together.
    EXPECT_EQ(loaded.teams[0].player(0).jerseyNo, "23");
    EXPECT_EQ(loaded.teams[1].player(0).BowlerList.Style, "Medium");
    EXPECT_TRUE(loaded == restored);
}

TEST(SaveFormat, TheLevelModesAddABlock) {
    SavedMatch state = quickPlay();
    // The chase reads the CT levels and the super over reads LevelId, so the three values differ
    // to show which one each block takes.
    state.levels = {.LevelId = 5, .CTLevelId = 1, .CTSubLevelCompleted = 2};
    state.match.totalFours = 1, state.match.totalSixes = 2, state.match.continousBoundaries = 3;
    state.match.continousSixes = 4, state.match.totalOvers = 5, state.match.TargetToChase = 48;

    state.setup.PlayModeSelected = PlayMode::SuperChase;
    // The extra block goes after Game, at the very end, and the rest of the save keeps its shape.
    EXPECT_THAT(writeSavedMatch(state),
                EndsWith("</Game><SuperChase><SCTotalOvers>5</SCTotalOvers><SCTarget>48</SCTarget>"
                         "<SCLevelID>1</SCLevelID><SCSubLevelID>2</SCSubLevelID></SuperChase></SavedDetail>"));
    state.setup.PlayModeSelected = PlayMode::SuperOver;
    EXPECT_THAT(writeSavedMatch(state),
                EndsWith("</Game><SuperOverBatting><SOtotFour>1</SOtotFour><SOtotSix>2</SOtotSix>"
                         "<SOtotContFour>3</SOtotContFour><SOtotContSix>4</SOtotContSix><SOLevID>5</SOLevID>"
                         "</SuperOverBatting></SavedDetail>"));
    // A super over spent bowling adds no block, so its text equals the quick-play one exactly. The
    // text therefore does not say which mode it belongs to; that has to be known from outside, as
    // when AutoSave picks its key by mode.
    state.setup.SuperOverMode = SuperOverSide::Bowl;
    EXPECT_EQ(writeSavedMatch(state), kQuickPlaySave);
}

TEST(SaveFormat, ATestMatchAddsEachInningsFigures) {
    SavedMatch state = quickPlay();
    state.setup.PlayModeSelected = PlayMode::TestMatch;
    // These go by member order as well: the batting sides, the bowling sides, then the numbers.
    // Only the first two entries of each list appear in the text below, as the match is in its
    // second innings, numbered 1.
    state.testMatch = {{0, 1, 0, 0}, {1, 0, 0, 0}, 70, 1, 2, 3, 4, 5, 6, 200};
    // One second-innings score, one first-innings status and one second-innings wicket count are
    // set, so a writer that confused the two innings would put them under the wrong number.
    state.teams[1].TMcurrentMatchScores2 = 61;
    state.teams[1].player(0).BatsmanList.TMStatus1 = "run out";
    state.teams[1].player(0).BowlerList.TMWicket2 = 3;

    const std::string text = writeSavedMatch(state);
    // The innings figures follow directly after the side's review count, with the first and second
    // innings of each figure side by side.
    EXPECT_THAT(text,
                HasSubstr("</myteamDRS><currentMatchWickets1>0</currentMatchWickets1>"
                          "<currentMatchWickets2>0</currentMatchWickets2><currentMatchScores1>0</currentMatchScores1>"
                          "<currentMatchScores2>61</currentMatchScores2><currentMatchBalls1>0</currentMatchBalls1>"
                          "<currentMatchBalls2>0</currentMatchBalls2><isDeclared1>False</isDeclared1>"
                          "<isDeclared2>False</isDeclared2></myteam>"));
    // The attribute order is uneven and has to stay so: batting figures are paired by field,
    // bowling figures are grouped by innings, and the two maiden counts come last. Statuses that
    // were not set are still written, as empty text.
    EXPECT_THAT(text, HasSubstr(R"(WicketsInBallCount="2" Status1="run out" Status2="" RunsScored1="0" RunsScored2="0")"
                                R"( BallsPlayed1="0" BallsPlayed2="0" Fours1="0" Fours2="0" Sixes1="0" Sixes2="0")"
                                R"( FOW1="0" FOW2="0" TMreachedHalfCentury1="False" TMreachedCentury1="False")"
                                R"( TMreachedHalfCentury2="False" TMreachedCentury2="False" RunsGiven1="0")"
                                R"( BallsBowled1="0" Wicket1="0" RunsGiven2="0" BallsBowled2="0" Wicket2="3")"
                                R"( Maiden1="0" Maiden2="0" />)"));
    // The uneven spelling of the declaration tags belongs to the format. Correcting a name here
    // would only match a writer that no longer fits existing saves. The values 3 to 6 are all
    // different, so each limit can be told from its neighbours.
    EXPECT_THAT(text, EndsWith("</Game><TestMatch><ballsBowledPerDay>70</ballsBowledPerDay><TMBatting0>0</TMBatting0>"
                               "<TMBowling0>1</TMBowling0><TMBatting1>1</TMBatting1><TMBowling1>0</TMBowling1>"
                               "<currentSession>1</currentSession><currentDay>2</currentDay>"
                               "<AIFirstInningsDeclareRuns>3</AIFirstInningsDeclareRuns>"
                               "<AIFirstInningsDeclareBalls>4</AIFirstInningsDeclareBalls>"
                               "<AiFirstInngsLeadDeclareRuns>5</AiFirstInngsLeadDeclareRuns>"
                               "<AiTargetDeclareRuns>6</AiTargetDeclareRuns><totalWickets>100</totalWickets>"
                               "<TMTotalOvers>0</TMTotalOvers><followOnTarget>200</followOnTarget></TestMatch>"
                               "</SavedDetail>"));
}

TEST(SaveFormat, OptionalPartsLeaveTheirFieldsAlone) {
    SavedMatch saved = quickPlay();
    // Turning this off keeps the partnership figures out of the load: quickPlay() sets the
    // striker's runs to 11, yet they come back as 0 below.
    saved.match.canShowPartnerShip = false;
    // Three more parts are cut out of the text by hand. replaced() throws if one of them is not
    // found, so a change of format cannot leave a part in place and let the test pass.
    std::string text = test::replaced(writeSavedMatch(saved), "<myteamDRS>2</myteamDRS>", "");
    text = test::replaced(text, "<Game><FreeHit>True</FreeHit><BIndex>1</BIndex></Game>", "");
    text = test::replaced(text,
                          "<heldWicket><vBall>1</vBall><bID>1</bID><wType>3</wType><baID>0</baID><cID>4</cID>"
                          "<bOut>1</bOut><crossed>True</crossed></heldWicket>",
                          "");

    // A missing part is not an error. The review count, free hit and held wicket stay as
    // rostersOnly() has them, which is none.
    const SavedMatch loaded = readSavedMatch(text, rostersOnly());
    EXPECT_FALSE(loaded.match.canShowPartnerShip);
    EXPECT_EQ(loaded.match.strikerPartnershipRuns, 0);
    EXPECT_EQ(loaded.teams[1].noofDRSLeft, 0);
    EXPECT_FALSE(loaded.match.freeHit.owed());
    EXPECT_FALSE(loaded.heldWicket);
}

}  // namespace
}  // namespace cricket
