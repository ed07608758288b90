/*
 * Runs the sound manager in an engine of empty scenes, with a mixer that records what it is asked
 * for. SoundRig loads the preloader, which creates the manager; a test then loads scenes or asks
 * for sounds by name and compares what can still be heard, and how loudly. The switches and
 * volumes are static in GameController, so a rig sets them before the manager exists, and a test
 * that changes them later has to call the manager's update methods.
 */
#include "match/interface/sound/SoundManager.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/GameController.h"
#include "engine/Engine.h"
#include "match/interface/sound/SoundLibrary.h"
#include "platform/audio/Samples.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {
namespace {

using Heard = std::map<std::string, float>;

const std::string kMusic{sounds::kMenuMusic};
const std::string kCrowd{sounds::kCrowd};
const std::string kTheme{sounds::kThemeSong};
// The two volumes differ, so a sound played at the other kind's volume fails the comparison.
constexpr float kMusicVolume = 0.3F;
constexpr float kEffectsVolume = 0.6F;

/// A mixer in which sounds last until they are stopped or `endOneShots` is called.
class Listener final : public AudioBackend {
public:
    int plays = 0;
    std::vector<std::string> played;

    // A voice at no volume is left out, so muting and stopping look the same here. Voices with the
    // same path share an entry, so a sound started twice shows up in plays and played but not
    // here.
    Heard heard() const {
        Heard audible;
        for (const auto& [voice, sound] : voices_) {
            if (sound.volume > 0) audible[sound.path] = sound.volume;
        }
        return audible;
    }
    void endOneShots() {
        std::erase_if(voices_, [](const auto& voice) { return !voice.second.loops; });
    }

    void prepare(const std::string&) override {}
    Voice play(const std::string& sound, float volume, bool loop) override {
        played.push_back(sound);
        // Numbers go up from 1 and aren't used again, so a stale voice can't come to mean a newer
        // sound.
        voices_[++plays] = {sound, volume, loop};
        return plays;
    }
    void stop(Voice voice) override { voices_.erase(voice); }
    void setVolume(Voice voice, float volume) override {
        // Without this check the index operator would add a nameless voice for one that has
        // already ended.
        if (playing(voice)) voices_[voice].volume = volume;
    }
    void setPaused(Voice, bool) override {}
    bool playing(Voice voice) const override { return voices_.contains(voice); }
    void setAllPaused(bool) override {}

private:
    struct Playing {
        std::string path;
        float volume = 0;
        bool loops = false;
    };
    std::map<Voice, Playing> voices_;
};

/// A game of empty scenes, past its preloader and the tune that greets the user there.
struct SoundRig {
    SoundRig(bool music, bool ambience) {
        GameController::reset();
        // Set after the reset, so that it can't undo them, and before the first load, in which the
        // manager is created.
        GameController::settings = {music, ambience, kMusicVolume, kEffectsVolume};
        // No other scene adds a manager, yet the tests hear the later scenes too, so it has to
        // outlive the scene that made it.
        engine.scenes.registerScene("Preloader", [](Scene& scene) { scene.add<SoundManager>("Sound"); });
        for (const char* name : {"MainMenu", "Stadium", "Ceremony"}) engine.scenes.registerScene(name, [](Scene&) {});
        load("Preloader");
        mixer.endOneShots();
    }

    void load(std::string_view scene) {
        // The ceremony is laid over the scene that is already there, so the stadium stays loaded
        // beneath it; the other scenes replace what was there.
        engine.scenes.load(scene, scene == "Ceremony" ? LoadMode::Additive : LoadMode::Replace);
        engine.step();
        engine.step();
    }
    static SoundManager& sound() { return *GameController::sndController; }

    // Declared before the engine, which is built from these and the mixer, so that they exist
    // before it and are destroyed after it.
    platform::HeadlessPlatform headless;
    Listener mixer;
    Engine engine{{headless.device, headless.store, headless.resources, mixer}, 1};
};

TEST(SoundManager, EachSceneSoundsAsTheSwitchesSay) {
    struct Case {
        bool music;
        bool ambience;
        std::vector<const char*> scenes;
        Heard heard;
    };
    // Crowd and theme both follow the ambience switch and the effects volume; the rows with music
    // off expect them just the same.
    const Heard ground{{kCrowd, kEffectsVolume}, {kTheme, kEffectsVolume}};
    const Case cases[] = {
        {true, true, {"MainMenu"}, {{kMusic, kMusicVolume}}},
        {false, true, {"MainMenu"}, {}},
        {true, true, {"MainMenu", "Stadium"}, ground},
        {false, true, {"MainMenu", "Stadium"}, ground},
        {true, false, {"MainMenu", "Stadium"}, {}},
        {true, true, {"Stadium", "Ceremony"}, {{kCrowd, kEffectsVolume}}},
        {true, true, {"Stadium", "MainMenu"}, {{kMusic, kMusicVolume}}},
        {false, true, {"Stadium", "MainMenu"}, {}},
    };
    for (const Case& each : cases) {
        SoundRig rig{each.music, each.ambience};
        for (const char* scene : each.scenes) {
            // Ends what doesn't loop before each load, so what is heard at the end is a loop left
            // running or something the last scene started. The crowd is a loop, so going back to
            // the menu has to stop it.
            rig.mixer.endOneShots();
            rig.load(scene);
        }
        // The distance between the pointers is the row's index, which works because each is a
        // reference into the array.
        EXPECT_EQ(rig.mixer.heard(), each.heard) << "case " << &each - cases;
    }
}

TEST(SoundManager, TheStoredSwitchesHoldFromTheLaunch) {
    // The two saves differ in the first entry alone, and that decides whether the launch is heard.
    // The value is stored before the game is built, so it is there whenever the settings are read.
    for (const auto& [stored, silent] : {std::pair{"0|0|1|1|", true}, {"1|0|1|1|", false}}) {
        platform::HeadlessPlatform headless;
        headless.store.values["Settings"] = std::string{stored};
        Listener mixer;
        Game game{{headless.device, headless.store, headless.resources, mixer}, 1};
        game.start("Preloader");
        for (int step = 0; step < 3; ++step) game.engine().step();
        EXPECT_EQ(mixer.heard().empty(), silent) << stored;
    }
}

TEST(SoundManager, TheSettingsPageChangesWhatIsPlaying) {
    struct Case {
        const char* scene;
        SoundSettings changedTo;
        Heard heard;
    };
    // Each row starts with both switches on. Music off silences the menu and ambience off the
    // stadium, while a new volume has to reach the loop that is already playing: 0.8 for the
    // music, 0.2 for the crowd.
    const Case cases[] = {
        {"MainMenu", {false, true, 1, 1}, {}},
        {"MainMenu", {true, false, 0.8F, 1}, {{kMusic, 0.8F}}},
        {"Stadium", {true, false, 1, 1}, {}},
        {"Stadium", {false, true, 1, 0.2F}, {{kCrowd, 0.2F}}},
    };
    for (const Case& each : cases) {
        SoundRig rig{true, true};
        rig.load(each.scene);
        rig.mixer.endOneShots();
        // Changed before the four calls, which take no arguments and so have to find the new
        // values here.
        GameController::settings = each.changedTo;
        rig.sound().bgMusicToggle();
        rig.sound().ambientToggle();
        rig.sound().updateBGMVolume();
        rig.sound().updateSFXVolume();
        EXPECT_EQ(rig.mixer.heard(), each.heard) << "case " << &each - cases;
    }
}

TEST(SoundManager, MusicRestartsWithTheMenuButNotWithItsSwitch) {
    SoundRig rig{true, true};
    rig.load("MainMenu");
    const int plays = rig.mixer.plays;
    // The switch is still on, so the music has to be left as it is; another play would start the
    // tune again.
    rig.sound().bgMusicToggle();
    EXPECT_EQ(rig.mixer.plays, plays);
    rig.load("MainMenu");
    EXPECT_EQ(rig.mixer.plays, plays + 1);
}

TEST(SoundManager, EffectsAndCommentaryOverlapAndObeyTheAmbienceSwitch) {
    // Seven sounds are asked for and five expected: Thunder and Lunch have no clip and must pass
    // without a sound. Commentary comes at full volume, not at that of the effects.
    const Heard everything{{"Sound/BatSound", kEffectsVolume},
                           {"Sound/Cheer", kEffectsVolume},
                           {"Sound/ButtonSound", kEffectsVolume},
                           {"Sound/KESTRAV English Comentary/no ball", 1},
                           {"Sound/KESTRAV English Comentary/Keeper Catch Out/1", 1}};
    for (const bool ambience : {true, false}) {
        SoundRig rig{false, ambience};
        for (const char* effect : {"Bat", "Cheer", "Thunder"}) rig.sound().PlayGameSnd(effect);
        for (const char* line : {"noball", "keeper catch", "Lunch"}) rig.sound().PlayCommentarySnd(line);
        rig.sound().PlayButtonSnd();
        // As heard leaves out voices at no volume, this holds whether a sound is muted or not
        // played at all.
        EXPECT_EQ(rig.mixer.heard(), ambience ? everything : Heard{});
    }
}

/// Decodes, and is loud enough to be heard over the crowd.
bool canBeHeard(const std::string& clip) {
    const auto samples = platform::decodeOgg(platform::FolderResources{}.text(clip + ".ogg").value_or(""));
    return samples && std::ranges::any_of(*samples, [](float sample) { return std::abs(sample) > 0.05F; });
}

TEST(SoundManager, EveryNameThatCanBeAskedForPlaysAClipThatCanBeHeard) {
    const std::pair<const char*, const char*> effects[] = {
        {"MatchComplete", "Sound/MatchComplete"},
        {"wheel", "Sound/wheel"},
        {"Bat", "Sound/BatSound"},
        {"Bowled", "Sound/BowledSnd"},
        {"Boundary", "Sound/BoundarySnd"},
        {"Cheer", "Sound/Cheer"},
        {"Beaten", "Sound/BeatenSnd"},
        {"Won", "Sound/WinningSound"},
        {"Lost", "Sound/LosingSound"},
    };
    struct Moment {
        const char* name;
        std::string clip;  ///< Or the folder of lines numbered from 1.
        int lines;         ///< 0 for one fixed clip.
    };
    const std::string box = "Sound/KESTRAV English Comentary/";
    // Some moments share clips: runout and wicket draw from the same nine lines as six.
    const Moment moments[] = {
        {"Review Asked", box + "Review/", 4},
        {"DRS Umpire Call", box + "DRS Umpire Call/", 3},
        {"DRS Umpire Not Call", box + "DRS Umpire Not/", 3},
        {"LBW OUT", box + "LBW Out/", 3},
        {"LBW NOTOUT", box + "LBW Not Out/", 3},
        {"Wide", box + "Wide/", 3},
        {"Free Hit", box + "FreeHit/", 4},
        {"MatchResult", "Sound/winning", 0},
        {"Winning", box + "Winning/", 3},
        {"FirstInnings", box + "start/1", 0},
        {"SecondInnings", box + "2nd Innings/", 3},
        {"Intro1", box + "LosingSound", 0},
        {"four", box + "4 Runs/", 9},
        {"six", box + "6 Runs/", 9},
        {"bowled", box + "Bowled/", 7},
        {"catch out", box + "Catch Out/", 7},
        {"LBW Appeal", box + "Appeal/_Appeal", 0},
        {"runout", box + "6 Runs/", 9},
        {"wicket", box + "6 Runs/", 9},
        {"keeper catch", box + "Keeper Catch Out/", 1},
        {"noball", box + "no ball", 0},
    };
    // Nine lines all turn up in 200 draws but for a chance of one in a billion.
    constexpr int kDraws = 200;

    SoundRig rig{true, true};
    for (const auto& [name, clip] : effects) {
        // Cleared for each name, so that ElementsAre demands exactly one play from this call.
        rig.mixer.played.clear();
        rig.sound().PlayGameSnd(name);
        EXPECT_THAT(rig.mixer.played, testing::ElementsAre(clip)) << name;
        EXPECT_TRUE(canBeHeard(clip)) << clip;
    }
    for (const Moment& moment : moments) {
        rig.mixer.played.clear();
        for (int draw = 0; draw < kDraws; ++draw) rig.sound().PlayCommentarySnd(moment.name);
        // A fixed clip is the whole set. For a folder the set is emptied and filled with numbered
        // names, so Review/ with 4 lines gives Review/1 to Review/4.
        std::set<std::string> expected{moment.clip};
        if (moment.lines > 0) expected.clear();
        for (int line = 1; line <= moment.lines; ++line) expected.insert(moment.clip + std::to_string(line));
        // Comparing sets finds both a line that is never drawn and one that shouldn't be.
        EXPECT_EQ(std::set<std::string>(rig.mixer.played.begin(), rig.mixer.played.end()), expected) << moment.name;
        for (const std::string& clip : expected) EXPECT_TRUE(canBeHeard(clip)) << clip;
        // The draws overlap, as no voice ends by itself here, so up to 200 of them are cleared
        // before the next moment.
        rig.mixer.endOneShots();
    }
}

TEST(SoundLibrary, DrawsEveryNumberedLineAndNoOther) {
    // A fixed seed gives the same draws on every run.
    Random random{1};
    std::set<std::string> drawn;
    for (int draw = 0; draw < 500; ++draw) drawn.insert(*commentaryClip("four", random));
    // The count is needed beside the first and last name: a tenth line would sort as text between
    // 1 and 2 and slip past both.
    EXPECT_EQ(drawn.size(), 9U);
    EXPECT_EQ(*drawn.begin(), "Sound/KESTRAV English Comentary/4 Runs/1");
    EXPECT_EQ(*drawn.rbegin(), "Sound/KESTRAV English Comentary/4 Runs/9");
    EXPECT_THAT(everySoundClip(), testing::IsSupersetOf(drawn));
}

}  // namespace
}  // namespace cricket
