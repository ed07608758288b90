#include "match/interface/sound/SoundManager.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/GameController.h"
#include "engine/Engine.h"
#include "match/interface/sound/SoundLibrary.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {
namespace {

using Heard = std::map<std::string, float>;

const std::string kMusic{sounds::kMenuMusic};
const std::string kCrowd{sounds::kCrowd};
const std::string kTheme{sounds::kThemeSong};
constexpr float kMusicVolume = 0.3F;
constexpr float kEffectsVolume = 0.6F;

/// A mixer in which sounds last until they are stopped or `endOneShots` is called.
class Listener final : public AudioBackend {
public:
    int plays = 0;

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
        voices_[++plays] = {sound, volume, loop};
        return plays;
    }
    void stop(Voice voice) override { voices_.erase(voice); }
    void setVolume(Voice voice, float volume) override {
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
        GameController::settings = {music, ambience, kMusicVolume, kEffectsVolume};
        engine.scenes.registerScene("Preloader", [](Scene& scene) { scene.add<SoundManager>("Sound"); });
        for (const char* name : {"MainMenu", "Stadium", "Ceremony"}) engine.scenes.registerScene(name, [](Scene&) {});
        load("Preloader");
        mixer.endOneShots();
    }

    void load(std::string_view scene) {
        engine.scenes.load(scene, scene == "Ceremony" ? LoadMode::Additive : LoadMode::Replace);
        engine.step();
        engine.step();
    }
    static SoundManager& sound() { return *GameController::sndController; }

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
            rig.mixer.endOneShots();
            rig.load(scene);
        }
        EXPECT_EQ(rig.mixer.heard(), each.heard) << "case " << &each - cases;
    }
}

TEST(SoundManager, TheStoredSwitchesHoldFromTheLaunch) {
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
    rig.sound().bgMusicToggle();
    EXPECT_EQ(rig.mixer.plays, plays);
    rig.load("MainMenu");
    EXPECT_EQ(rig.mixer.plays, plays + 1);
}

TEST(SoundManager, EffectsAndCommentaryOverlapAndObeyTheAmbienceSwitch) {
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
        EXPECT_EQ(rig.mixer.heard(), ambience ? everything : Heard{});
    }
}

TEST(SoundLibrary, DrawsEveryNumberedLineAndNoOther) {
    Random random{1};
    std::set<std::string> drawn;
    for (int draw = 0; draw < 500; ++draw) drawn.insert(*commentaryClip("four", random));
    EXPECT_EQ(drawn.size(), 9U);
    EXPECT_EQ(*drawn.begin(), "Sound/KESTRAV English Comentary/4 Runs/1");
    EXPECT_EQ(*drawn.rbegin(), "Sound/KESTRAV English Comentary/4 Runs/9");
    EXPECT_THAT(everySoundClip(), testing::IsSupersetOf(drawn));
}

}  // namespace
}  // namespace cricket
