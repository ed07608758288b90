#include <algorithm>

#include <gmock/gmock.h>

#include "autoplay/listen/ListenCommand.h"
#include "match/interface/sound/SoundLibrary.h"
#include "platform/Scratch.h"
#include "platform/audio/Limiter.h"

namespace cricket::autoplay {
namespace {

/// Eight times faster than a listener: quick, and still slow enough for each line to be decoded in time.
constexpr int kPace = 8;
/// Silence has nothing to wait for.
constexpr int kFastestPace = 20;
/// Two of the mixer's buffers.
constexpr double kPromptSeconds = 0.05;
/// A line that has to be decoded first, on a busy machine; decoding takes as long at any pace, so at the test's it
/// spans more sound.
constexpr double kDecodedSeconds = 0.25 * kPace;

/// The stadium's theme is kept in the commentary's folder too.
bool isCommentary(const HeardSound& sound) {
    return sound.asked.sound.starts_with("Sound/KESTRAV English Comentary/") && !sound.asked.sound.ends_with("/ict");
}

/// The ball in play at that second, from the moment it was live to its booking; none between balls.
const Line* ballAt(const Hearing& hearing, double second) {
    const auto ball = std::ranges::find_if(hearing.balls, [second](const Line& line) {
        return line.at("at").get<double>() - line.at("seconds").get<double>() <= second &&
               second <= line.at("at").get<double>();
    });
    return ball == hearing.balls.end() ? nullptr : &*ball;
}

class AnOverHeard : public testing::Test {
protected:
    Hearing listen(bool switchedOff) {
        return listenToAnOver({.seed = 1,
                               .out = folder_.path + "/heard.raw",
                               .switchedOff = switchedOff,
                               .pace = switchedOff ? kFastestPace : kPace},
                              [](const Line&) {});
    }

private:
    ScratchFolder folder_;
};

TEST_F(AnOverHeard, HasTheCrowdTheBatAndTheCommentaryWhenTheyHappenWithoutClipping) {
    const Hearing hearing = listen(false);
    ASSERT_GE(hearing.balls.size(), 6U);

    int bats = 0;
    int lines = 0;
    // Before the first run-up the launch's pages may hold every sound behind a house ad, so a click there is heard
    // late and in part. The over is what is judged.
    const Line& first = hearing.balls.front();
    const double overStarts = first.at("at").get<double>() - first.at("seconds").get<double>();
    for (const HeardSound& sound : hearing.sounds) {
        // Such as the menu music, which the match scene stops.
        if (sound.asked.stoppedAt || sound.askedSeconds < overStarts) continue;
        SCOPED_TRACE(testing::Message() << sound.asked.sound << " at " << sound.askedSeconds << " s");
        ASSERT_TRUE(sound.lateSeconds.has_value());
        ASSERT_TRUE(sound.loudness.has_value());
        EXPECT_NEAR(*sound.loudness, 1, 0.2);
        if (sound.asked.sound == sounds::kBat) {
            ++bats;
            EXPECT_LE(*sound.lateSeconds, kPromptSeconds);
            const Line* ball = ballAt(hearing, sound.askedSeconds);
            ASSERT_NE(ball, nullptr);
            EXPECT_EQ(ball->at("contact"), "bat");
        }
        // The clips read ahead at the launch may still be decoding as the match opens; a ball's own line isn't held up.
        if (isCommentary(sound) && ballAt(hearing, sound.askedSeconds)) {
            ++lines;
            EXPECT_LE(*sound.lateSeconds, kDecodedSeconds);
        }
    }
    const auto battedBalls =
        std::ranges::count_if(hearing.balls, [](const Line& ball) { return ball.at("contact") == "bat"; });
    EXPECT_EQ(bats, battedBalls);
    EXPECT_GE(lines, 2);

    // The murmur goes on from the first ball to the last, at its own volume: measured wherever it plays alone, which
    // is some of every ball.
    for (const Line& ball : hearing.balls) {
        const double booked = ball.at("at").get<double>();
        EXPECT_TRUE(std::ranges::any_of(hearing.crowd,
                                        [&](const CrowdStretch& stretch) {
                                            return booked - ball.at("seconds").get<double>() <= stretch.at &&
                                                   stretch.at < booked;
                                        }))
            << "ball booked at " << booked;
    }
    for (const CrowdStretch& stretch : hearing.crowd) EXPECT_NEAR(stretch.level, 1, 0.1) << stretch.at << " s";

    EXPECT_EQ(hearing.clipped, 0U);
    EXPECT_LE(hearing.levels.peak, platform::Limiter::kCeiling + 0.001F);
    EXPECT_GT(hearing.levels.rms, 0.01F);
}

TEST_F(AnOverHeard, IsSilentWithBothSwitchesOff) {
    const Hearing hearing = listen(true);
    ASSERT_GE(hearing.balls.size(), 6U);
    EXPECT_EQ(hearing.levels.peak, 0);
    // The lines are still taken, but at no volume; effects and the crowd aren't even asked for.
    EXPECT_TRUE(std::ranges::any_of(hearing.sounds, isCommentary));
    for (const HeardSound& sound : hearing.sounds) {
        EXPECT_EQ(sound.asked.volume, 0) << sound.asked.sound;
        EXPECT_FALSE(sound.asked.sound == sounds::kBat || sound.asked.sound == sounds::kCrowd) << sound.asked.sound;
    }
}

}  // namespace
}  // namespace cricket::autoplay
