/*
 * Plays sounds through the real mixer into a raw file and judges them by the loudest sample
 * written there. A test sets up its resources, opens the mixer, plays, and waits by polling, since
 * the sound runs on another thread. Measuring the peak closes the mixer, so it comes last or is
 * followed by opening a new one. Two tests swap in resources that block, to control when files are
 * read, and the sound cache is tested by itself.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "Scratch.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/SoundCache.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket::platform {
namespace {

const std::string kBat = "Sound/BatSound";

// The largest distance from zero on either side, and 0 if there are no samples.
float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The real mixer, playing into a file.
class MixerTest : public testing::Test {
protected:
    // SDL reads these when the device is opened, so they must be set before openMixer. The delay
    // of 1 ms between buffers lets the sound run much faster than it would be heard.
    MixerTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // Polls every millisecond and gives up after 30 seconds, so that an event that never comes
    // fails the test instead of hanging it.
    static bool eventually(const std::function<bool()>& happened) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (!happened()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        return true;
    }

    bool ends(Voice voice) const {
        return eventually([&] { return !mixer->playing(voice); });
    }

    /// Several times the length of the bat's sound.
    void letTwoSecondsPlay() const {
        // Time is measured by how much the file grows from now on, not by the clock, because the
        // disk driver does not keep real time. The mixer must be open, or the file would never
        // reach the goal.
        const auto goal = std::filesystem::file_size(output_) + 2 * kSampleRate * kStereo * sizeof(float);
        ASSERT_TRUE(eventually([&] { return std::filesystem::file_size(output_) >= goal; }));
    }

    /// Closes the device.
    float peakHeard() {
        // What was played last may not have reached the file yet, so more is written before
        // closing.
        letTwoSecondsPlay();
        // Closing the device completes the file, which is read only afterwards.
        mixer.reset();
        Samples heard(std::filesystem::file_size(output_) / sizeof(float));
        std::ifstream{output_, std::ios::binary}.read(reinterpret_cast<char*>(heard.data()),
                                                      static_cast<std::streamsize>(heard.size() * sizeof(float)));
        return peakOf(heard);
    }

private:
    ScratchFolder folder_;
    std::string output_ = folder_.path + "/heard.raw";

protected:
    OverlaidResources files;
    // Declared last and so destroyed first, while the resources and the folder of its output still
    // exist.
    std::unique_ptr<AudioBackend> mixer;
};

TEST_F(MixerTest, PlaysASoundAtItsVolume) {
    // Decoded directly, without the mixer, as the measure for what the mixer writes.
    const float recorded = peakOf(decodeOgg(files.text(kBat + ".ogg").value()).value());
    for (const float volume : {1.0F, 0.5F, 0.0F}) {
        // The measurement below closes the mixer, so each volume needs a new one, and with it a
        // file begun afresh.
        mixer = openMixer(files);
        ASSERT_TRUE(ends(mixer->play(kBat, volume, false)));
        EXPECT_NEAR(peakHeard(), recorded * volume, 0.001F);
    }
}

TEST_F(MixerTest, APileOfSoundsStaysUnderTheCeiling) {
    mixer = openMixer(files);
    Voice first = mixer->play("Sound/Cheer", 1, false);
    // With the first, 41 cheers sound together. Their peak must come up to the ceiling and not
    // pass it.
    for (int more = 0; more < 40; ++more) mixer->play("Sound/Cheer", 1, false);
    ASSERT_TRUE(ends(first));
    EXPECT_NEAR(peakHeard(), Limiter::kCeiling, 0.001F);
}

TEST_F(MixerTest, HeldVoicesWaitInSilence) {
    mixer = openMixer(files);
    mixer->setAllPaused(true);
    const Voice held = mixer->play(kBat, 1, false);
    const Voice muted = mixer->play(kBat, 0, false);
    letTwoSecondsPlay();
    // It would have ended long ago if the pause did not also hold voices started during it.
    EXPECT_TRUE(mixer->playing(muted));

    // Held by itself before the common pause is lifted; the other way round, a little of it could
    // be heard.
    mixer->setPaused(held, true);
    mixer->setAllPaused(false);
    EXPECT_TRUE(ends(muted));
    EXPECT_TRUE(mixer->playing(held));
    // The held voice is the only one with any volume, so a single sample other than 0 would be its
    // own.
    EXPECT_EQ(peakHeard(), 0);
}

TEST_F(MixerTest, ALoopRunsUntilItsOwnVoiceIsStopped) {
    mixer = openMixer(files);
    const Voice over = mixer->play(kBat, 1, false);
    ASSERT_TRUE(ends(over));
    const Voice loop = mixer->play(kBat, 1, true);
    // Its sound has ended, and the loop may have taken its place in the mixer. The old voice must
    // not reach the new one.
    mixer->stop(over);
    mixer->stop(0);
    // The sound is far shorter than this, so a voice still playing afterwards must have started
    // over.
    letTwoSecondsPlay();
    EXPECT_TRUE(mixer->playing(loop));
    mixer->stop(loop);
    EXPECT_FALSE(mixer->playing(loop));
}

TEST_F(MixerTest, MissingAndDamagedSoundsPlayNothing) {
    files.replaced["garbled.ogg"] = "OggS and then nothing of the kind";
    files.replaced["cut.ogg"] = files.text(kBat + ".ogg").value().substr(0, 200);
    mixer = openMixer(files);
    // Even when asked to loop, a sound that can't be read or decoded has to end instead of trying
    // for ever.
    for (const char* sound : {"missing", "garbled", "cut"}) EXPECT_TRUE(ends(mixer->play(sound, 1, true))) << sound;
    EXPECT_EQ(peakHeard(), 0);
}

TEST_F(MixerTest, PlayingNeverWaitsForTheFile) {
    struct SlowDisk : Resources {
        std::optional<std::string> text(std::string_view path) const override {
            // Held until the test fulfils the promise. The test does so only after its calls to
            // play, so a play that waited for the file would never return.
            ready.wait();
            return FolderResources{}.text(path);
        }
        std::vector<std::string> list(std::string_view) const override { return {}; }
        std::future<void> ready;
    } disk;
    std::promise<void> spinUp;
    disk.ready = spinUp.get_future();

    mixer = openMixer(disk);
    const Voice stopped = mixer->play(kBat, 1, false);
    const Voice muted = mixer->play(kBat, 1, false);
    // A voice counts as playing from the moment it is asked for, even while its file is still
    // being read.
    EXPECT_TRUE(mixer->playing(stopped));
    mixer->stop(stopped);
    // Stopping and muting come before there are any samples, and must still hold once these
    // arrive.
    mixer->setVolume(muted, 0);
    spinUp.set_value();
    EXPECT_TRUE(ends(muted));
    EXPECT_EQ(peakHeard(), 0);
}

TEST_F(MixerTest, ASoundWantedNowIsReadBeforeThoseReadAhead) {
    /// Holds the first file back until told to go on.
    struct RecordingDisk : Resources {
        std::optional<std::string> text(std::string_view path) const override {
            bool first = false;
            {
                // The lock covers only the list. Waiting below while holding it would block
                // reads() in the test's thread.
                const std::scoped_lock lock{mutex};
                read.emplace_back(path);
                first = read.size() == 1;
            }
            // Only the first read signals and waits; fulfilling the promise a second time would
            // throw.
            if (first) {
                firstRead.set_value();
                resume.wait();
            }
            return FolderResources{}.text(path);
        }
        std::vector<std::string> list(std::string_view) const override { return {}; }
        std::vector<std::string> reads() const {
            const std::scoped_lock lock{mutex};
            return read;
        }

        mutable std::mutex mutex;
        mutable std::vector<std::string> read;
        mutable std::promise<void> firstRead;
        std::shared_future<void> resume;
    } disk;
    std::promise<void> goOn;
    disk.resume = goOn.get_future().share();
    const std::future<void> reading = disk.firstRead.get_future();

    mixer = openMixer(disk);
    mixer->prepare("Sound/music");
    // Makes sure that the music is already being read. Otherwise the bat's sound could overtake it
    // too, and the order would depend on chance.
    reading.wait();
    mixer->prepare("Sound/CrowdSound");
    // Asked for last but wanted at once, so it must be read before the crowd's sound, which is
    // only being prepared.
    mixer->play(kBat, 1, false);
    goOn.set_value();
    ASSERT_TRUE(eventually([&] { return disk.reads().size() == 3; }));
    EXPECT_EQ(disk.reads(), (std::vector<std::string>{"Sound/music.ogg", kBat + ".ogg", "Sound/CrowdSound.ogg"}));
}

TEST_F(MixerTest, IsSilentWithoutADevice) {
    // No SDL driver has this name, so no device can be opened, yet openMixer must still give a
    // mixer that takes calls.
    setenv("SDL_AUDIODRIVER", "unplugged", 1);
    mixer = openMixer(files);
    // A looping voice would not end by itself, so the answer can't come from a sound that has just
    // run out.
    EXPECT_FALSE(mixer->playing(mixer->play(kBat, 1, true)));
}

TEST(SoundCache, DropsTheSoundUnusedForLongest) {
    constexpr std::size_t kLength = 100;
    // Room for exactly two sounds of 100 samples, so that adding the third has to push one out.
    SoundCache cache{2 * kLength * sizeof(float)};
    cache.add("bat", std::make_shared<Samples>(kLength));
    cache.add("line", std::make_shared<Samples>(kLength));
    // Looking a sound up counts as using it. This leaves "line" as the one unused for longest,
    // although "bat" was added earlier.
    cache.find("bat");
    cache.add("cheer", std::make_shared<Samples>(kLength));
    EXPECT_FALSE(cache.find("line"));
    EXPECT_TRUE(cache.find("bat"));
    EXPECT_TRUE(cache.find("cheer"));
}

}  // namespace
}  // namespace cricket::platform
