/*
 * Checks that a match in progress survives a save and a load, and that a bad save is refused
 * without disturbing the match in memory. The helpers fill GameController and AutoSave::over with
 * a consistent second innings and save it; the tests then start afresh, load or parse the text,
 * and compare SavedMatch captures. Since the match lives in shared static state, starting afresh
 * between saving and loading is what proves that the values came from the save. Damage is tried as
 * chosen edits, as truncations and as random mutations.
 */
#include "data/save/AutoSave.h"

#include "DataTest.h"
#include "Mutations.h"
#include "data/save/SavedMatch.h"
#include "data/storage/StoredKeys.h"

namespace cricket {
namespace {

class AutoSaveTest : public test::DataTest {
protected:
    // The reset comes first, so the mode and teams set after it are not wiped. A failed assertion
    // leaves only this helper, not the test that called it.
    static void startAfresh(PlayMode mode) {
        GameController::reset();
        GameController::setup.PlayModeSelected = mode;
        ASSERT_TRUE(GUIDelta::GetPremierLeagueTeams());
    }

    /// Saves a match in its second innings.
    static void playAndSave(PlayMode mode) {
        startAfresh(mode);
        GameController::setup.myTeamIndex = GameController::match.BattingTeamIndex = 4;
        GameController::setup.opponentTeamIndex = GameController::match.BowlingTeamIndex = 7;
        GameController::match.currentInnings = 1;
        GameController::match.StrikerIndex = 5;
        GameController::match.CurrentBowlerIndex = 9;
        // These figures have to agree, because a load checks them against each other: the
        // striker's 80 and the 7 extras make the side's 87, and the bowler has given the same 87.
        // The damage table further down breaks each of these in turn.
        GameController::battingTeam().currentMatchScores = 87;
        GameController::battingTeam().currentMatchExtras = 7;
        GameController::striker().BatsmanList.RunsScored = 80;
        GameController::bowler().BowlerList.RunsGiven = 87;
        GameController::striker().ConfidenceVal = 4.35f + 0.2f;
        GameController::nonStriker().BatsmanList.Status = "not out";
        GameController::bowler().BowlerList.Wicket = 3;
        AutoSave::over = {.currentBall = 2, .ballUpdate = "1W4", .ballListInfo = "1|W|0wd|4|"};
        if (mode == PlayMode::SuperOver) GameController::levels.LevelId = 6;
        if (mode == PlayMode::SuperChase) GameController::match.TargetToChase = 99;
        if (mode == PlayMode::TestMatch) {
            // The current innings is 1, so the second entry, 4, has to match BattingTeamIndex.
            GameController::testMatch.BattingTeam = {7, 4};
            GameController::striker().BatsmanList.TMRunsScored1 = 41;
        }
        AutoSave::SaveInGameMatch();
    }
};

TEST_F(AutoSaveTest, EveryModeThatSavesRoundTripsUnderItsOwnKey) {
    using enum PlayMode;
    // Practice is left out because it stores nothing, which the next test checks.
    const std::pair<PlayMode, const char*> cases[] = {
        {QuickPlay, "Exhibition"}, {T20Cup, "Tournament"},      {PremierLeague, "Tour-PremierLeague"},
        {WorldCup, "Tour-WC"},     {SuperOver, "SuperOverbat"}, {SuperChase, "SuperChase"},
        {TestMatch, "TestMatch"}};
    for (auto [mode, key] : cases) {
        SCOPED_TRACE(key);
        playAndSave(mode);
        const SavedMatch played = SavedMatch::capture();
        EXPECT_TRUE(preferences().hasKey(key));

        startAfresh(mode);
        ASSERT_TRUE(AutoSave::LoadGame());
        EXPECT_TRUE(SavedMatch::capture() == played);
        // The comparison above sets one capture against another, so a field that capture()
        // overlooked would go unnoticed. This reads the live state directly.
        EXPECT_EQ(GameController::bowler().BowlerList.Wicket, 3);

        AutoSave::DeleteFile();
        EXPECT_FALSE(AutoSave::LoadGame());
    }
}

TEST_F(AutoSaveTest, TheFirstSaveEndsTheRefundButPracticeStoresNothing) {
    preferences().setInt("2Refund", 1);
    preferences().setInt("6Refund", 1);
    // The whole store is compared, so practice may neither add a key nor remove the refund
    // entries.
    const PreferenceMap before = preferences().all();
    playAndSave(PlayMode::Practice);
    EXPECT_EQ(preferences().all(), before);

    playAndSave(PlayMode::PremierLeague);
    EXPECT_FALSE(preferences().hasKey("2Refund"));
}

TEST_F(AutoSaveTest, ValuesThatDoNotFitTheTeamsAndTablesAreRefused) {
    playAndSave(PlayMode::TestMatch);
    const std::string sound = AutoSave::ReadFile();
    startAfresh(PlayMode::TestMatch);
    // The fresh match differs from the saved one, so even a partly applied save would show against
    // this capture.
    const SavedMatch before = SavedMatch::capture();
    // Each pair edits the first match in a sound save. Some leave a range, some name things that
    // clash, such as an opponent equal to the user's own team 4, and some upset the sums: 81 runs
    // and 7 extras make 88 against a score of 87. A renamed tag makes replaced() throw, so a pair
    // cannot quietly stop testing anything.
    const std::pair<const char*, const char*> damage[] = {
        {"<myTeamIndex>4", "<myTeamIndex>10"},
        {"<opponentTeamIndex>7", "<opponentTeamIndex>4"},
        {"<BattingTeamIndex>4", "<BattingTeamIndex>5"},
        {"<oversSelectedIndex>0", "<oversSelectedIndex>10"},
        {"<StrikerIndex>5", "<StrikerIndex>11"},
        {"<NonStrikerIndex>1", "<NonStrikerIndex>-1"},
        {"<CurrentBowlerIndex>9", "<CurrentBowlerIndex>11"},
        {"<wickerKeeperIndex>0", "<wickerKeeperIndex>11"},
        {"<fielderChangeIndex>1", "<fielderChangeIndex>0"},
        {"<computerFielderChangeIndex>1", "<computerFielderChangeIndex>26"},
        {"<currentInnings>1", "<currentInnings>4"},
        {"<currentBall>2", "<currentBall>6"},
        {"<currentMatchWickets>0", "<currentMatchWickets>11"},
        {"<currentMatchScores>87", "<currentMatchScores>2147483647"},
        {"<BIndex>-1", "<BIndex>11"},
        {"<TMBatting1>4", "<TMBatting1>10"},
        {"<NewOver>False", "<NewOver>0"},
        {"bowlingRank=\"3\"", "bowlingRank=\"4\""},
        {" isKeeper=\"1\"", ""},
        {"<player ", "<reserve "},
        {"</myteam><oppteam><player", "<player /></myteam><oppteam><player"},
        {"RunsScored=\"80\"", "RunsScored=\"81\""},
        {"<currentMatchExtras>7", "<currentMatchExtras>6"},
        {"RunsGiven=\"87\"", "RunsGiven=\"88\""},
        {"Status=\"not out\"", "Status=\"bowled\""},
        {"<currentMatchWickets>0", "<currentMatchWickets>1"},
        {"BallsBowled=\"0\"", "BallsBowled=\"1\""},
        // A wicket held for a rebowl offer that falls to a batsman who is not in, or is given to nobody's bowling.
        {"</controller>",
         "<heldWicket><vBall>1</vBall><bID>5</bID><wType>1</wType><baID>9</baID><cID>0</cID>"
         "<bOut>7</bOut><crossed>False</crossed></heldWicket></controller>"},
        {"</controller>",
         "<heldWicket><vBall>1</vBall><bID>5</bID><wType>1</wType><baID>11</baID><cID>0</cID>"
         "<bOut>5</bOut><crossed>False</crossed></heldWicket></controller>"},
        {"</controller>",
         "<heldWicket><vBall>1</vBall><bID>5</bID><wType>7</wType><baID>9</baID><cID>0</cID>"
         "<bOut>5</bOut><crossed>False</crossed></heldWicket></controller>"},
    };
    for (auto [from, to] : damage) {
        EXPECT_FALSE(AutoSave::ParseSavedMatch(test::replaced(sound, from, to))) << from << " -> " << to;
        // This one is fatal because later pairs are compared with the same capture, and would fail
        // for the wrong reason once the state had changed.
        ASSERT_TRUE(SavedMatch::capture() == before) << from;
    }
}

TEST_F(AutoSaveTest, EveryTruncationFailsAndChangesNothing) {
    playAndSave(PlayMode::SuperChase);
    const std::string sound = AutoSave::ReadFile();
    startAfresh(PlayMode::SuperChase);
    const SavedMatch before = SavedMatch::capture();
    // The lengths run from the empty text to one character short of the whole, so even a missing
    // final bracket has to be refused.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        ASSERT_FALSE(AutoSave::ParseSavedMatch(sound.substr(0, length))) << length;
    }
    EXPECT_TRUE(SavedMatch::capture() == before);
}

TEST_F(AutoSaveTest, AMutatedSaveLoadsAPlayableMatchOrChangesNothing) {
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    Random random(5);
    for (PlayMode mode : {PlayMode::PremierLeague, PlayMode::SuperChase, PlayMode::TestMatch}) {
        playAndSave(mode);
        const std::string sound = AutoSave::ReadFile();
        startAfresh(mode);
        const SavedMatch before = SavedMatch::capture();
        // Nesting this deep would exhaust the stack of a parser that recursed without a limit; it
        // has to be refused instead.
        EXPECT_FALSE(AutoSave::ParseSavedMatch(test::repeated("<a>", 200'000) + sound));

        int loads = 0;
        for (int round = 0; round < 1200; ++round) {
            const std::string text = test::mutated(sound, random);
            if (!AutoSave::ParseSavedMatch(text)) {
                ASSERT_TRUE(SavedMatch::capture() == before) << text;
                continue;
            }
            ++loads;
            // A mutated save may still be valid. What it loads must then have a striker,
            // non-striker, bowler and overs that can be looked up, and must be fit to save again.
            ASSERT_NO_THROW((GameController::striker(), GameController::nonStriker(), GameController::bowler(),
                             GameController::selectedOvers(), AutoSave::SaveInGameMatch()))
                << text;
            // Without this, the next refused text would be compared with a match that this round
            // had replaced.
            before.restore();
        }
        // If each mutation were refused, the playability check above would never run.
        EXPECT_GT(loads, 0);
    }
}

TEST_F(AutoSaveTest, ADamagedSaveCanBeSetAside) {
    // No mode has been chosen since the fixture's reset, so the text goes under the Exhibition
    // key. Setting it aside moves it: the save reads as empty, and the damaged text stays under
    // its own key.
    AutoSave::WriteFile("<SavedDet");
    AutoSave::setAsideDamagedSave();
    EXPECT_EQ(AutoSave::ReadFile(), "");
    EXPECT_EQ(preferences().getString(damagedKey("Exhibition")), "<SavedDet");
}

}  // namespace
}  // namespace cricket
