/*
 * Drives the desktop platform from start-up to closing, along with the on-screen notices and the
 * translation of SDL events. The fixture takes the display away before each of its tests, so a
 * test that wants a real window first starts a virtual X server, which puts its number in DISPLAY,
 * and only then builds the platform. Child processes play the parts that must lie outside this
 * one: the X server, the game binary, and the hand that clicks or unmaps. The notice and
 * translation tests need no window and call their code directly.
 */
#include <chrono>
#include <optional>
#include <vector>

#include <SDL_events.h>
#include <SDL_video.h>
#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/PlatformError.h"
#include "platform/Scratch.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/EventTranslation.h"
#include "platform/desktop/StartFailure.h"
#include "platform/store/ProfileLock.h"

namespace cricket::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The environment belongs to the whole process, so a DISPLAY that VirtualScreen set in one test
// would still be there in the next if this constructor did not clear it.
class Desktop : public testing::Test {
protected:
    Desktop() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    }

    ScratchFolder profile;
};

/// A display of 640 by 360 pixels that the windows opened meanwhile go to.
class VirtualScreen {
public:
    // With -displayfd 1 Xvfb picks a free display and writes its number to standard output, here
    // the pipe. Reading that line also waits until the server is ready; "99" would become DISPLAY
    // ":99".
    VirtualScreen() {
        const std::string number = server_.readLine();
        // Nothing to read means that the child ended without giving a number, for instance because
        // Xvfb is not installed. DISPLAY then stays unset.
        if (number.empty()) return;
        started_ = true;
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    bool started() const { return started_; }

private:
    // Ends with this object, so a test must declare its screen before its platform: the window is
    // then closed while the server still runs.
    ChildProcess server_{[] { execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", nullptr); }};
    bool started_ = false;
};

TEST_F(Desktop, WithoutADisplayItSaysSo) {
    EXPECT_THAT([&] { DesktopPlatform(profile.path, {}); }, ThrowsMessage<PlatformError>(HasSubstr("no display")));
}

TEST_F(Desktop, TheGameSaysInOneLineWhatItLacksAndStops) {
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cricket";
    // Held by the test itself until it ends, so that the game started on this folder finds it
    // taken.
    const ProfileLock firstCopy{profile.path + "/in use"};
    struct Lack {
        const char* complaint;
        const char* openGLES;  ///< The version that the driver admits to, or null for no display at all.
        std::string profile;
    };
    // The last case has no display either, yet must complain of the running copy: the lock has to
    // be tried before the display.
    for (const auto& [complaint, openGLES, folder] :
         {Lack{"no display", nullptr, profile.path}, Lack{"OpenGL ES 3.0", "2.0", profile.path},
          Lack{"already running", nullptr, profile.path + "/in use"}}) {
        ChildProcess run([&] {
            // The pipe carries standard output only, so the error stream is joined to it for
            // readLine to see the complaint.
            dup2(STDOUT_FILENO, STDERR_FILENO);
            alarm(20);  // A game that wrongly plays on is stopped, and fails the test rather than hanging it.
            // Set after the fork, these variables reach the game but not the tests that follow in
            // this process.
            if (openGLES) {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                setenv("MESA_GLES_VERSION_OVERRIDE", openGLES, 1);
                // A driver that turns the game down is unloaded still holding what it allocated: its leak, which
                // a sanitizer build of the game would report as its own on the way out.
                setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            }
            execl(game.c_str(), game.c_str(), "--profile", folder.c_str(), nullptr);
        });
        EXPECT_THAT(run.readLine(), HasSubstr(complaint));
        EXPECT_EQ(run.readLine(), "") << complaint;
        // A game stopped by the alarm died of a signal, for which exitCode gives -1, so it can't
        // pass for an orderly failure.
        EXPECT_EQ(run.exitCode(), EXIT_FAILURE) << complaint;
    }
}

TEST_F(Desktop, AFailureToStartIsShownInABoxAsWellAsInOneLine) {
    const ProfileLock firstCopy{profile.path + "/in use"};
    // One start fails on the lock and the other on the display. The flag is what the box callback
    // answers, so the second case also covers a box that could not be shown.
    for (const auto& [folder, complaint, boxShows] : {std::tuple{profile.path + "/in use", "already running", true},
                                                      std::tuple{profile.path, "no display", false}}) {
        std::vector<std::pair<std::string, std::string>> boxes;
        testing::internal::CaptureStderr();
        const int code = playOrExplain(
            "Varenta Cricket", [&] { DesktopPlatform second(folder, {}); },
            [&](const std::string& title, const std::string& message) {
                boxes.emplace_back(title, message);
                return boxShows;
            });
        const std::string line = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, EXIT_FAILURE) << complaint;
        // Stops the test here if there is no box, since the checks below index the first one.
        ASSERT_EQ(boxes.size(), 1u) << complaint;
        EXPECT_EQ(boxes[0].first, "Varenta Cricket can't start");
        EXPECT_THAT(boxes[0].second, HasSubstr(complaint));
        EXPECT_EQ(line, boxes[0].second + "\n") << "the line stands whether or not the box could be shown";
    }
    // The callback raises this flag when it is called at all, so it also shows that a start
    // without an exception opens no box.
    bool shownAfterAGoodRun = false;
    EXPECT_EQ(playOrExplain(
                  "Varenta Cricket", [] {}, [&](auto&&...) { return shownAfterAGoodRun = true; }),
              EXIT_SUCCESS);
    EXPECT_FALSE(shownAfterAGoodRun);
}

TEST_F(Desktop, TheWindowAnswersARealClick) {
    // The window fills this screen, so the two count pixels from the same corner.
    const VirtualScreen screen;
    ASSERT_TRUE(screen.started()) << "Xvfb did not start";

    DesktopPlatform desktop(profile.path, {.title = "Click", .size = {640, 360}});
    Engine engine{desktop.parts(), 1};
    auto& canvas = engine.scenes.active().add<Canvas>("Canvas");
    bool clicked = false;
    // The window is half the canvas's size, so the button covers 100 by 50 pixels in the top right
    // corner: x from 540 to 640, y from 0 to 50 counted from the top. The click at 600, 20 lands
    // inside it.
    canvas.root().add<Button>(pinned(anchor::kTopRight, Vec2{0}, {200, 100}), "Quit").onClick = [&] {
        clicked = device().quitRequested = true;
    };
    // Ends the run if no click ever arrives, so that the test fails on the flag instead of
    // hanging.
    canvas.after(20, [] { device().quitRequested = true; });

    // The run below holds this thread until quitting is requested, so the click must come from a
    // process started before it. The child inherits DISPLAY and so finds the same screen.
    const ChildProcess hand([] { execlp("xdotool", "xdotool", "mousemove", "600", "20", "click", "1", nullptr); });
    desktop.run(engine);
    EXPECT_TRUE(clicked);
}

/// Notes each step's wall-clock time, and whether the window stood minimised in it. Once the game has heard that it
/// was sent to the background, it plays on a little and then closes.
class WindowWatcher : public Component {
public:
    using WallClock = std::chrono::steady_clock;

    std::vector<WallClock::time_point> steps;
    int stepsWhileMinimised = 0;
    // The number of steps taken when the first pause came, which is also the index of the next
    // step to be noted.
    std::optional<std::size_t> heardOfTheBackgroundAt;

private:
    void update() override {
        constexpr std::size_t kStepsAfterComingBack = 30;
        constexpr std::size_t kMostSteps = 900;  // Should the window never be minimised at all.
        steps.push_back(WallClock::now());
        if (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_MINIMIZED) ++stepsWhileMinimised;
        // If the pause came after 40 steps, the step that brings the count to 71 is the one that
        // asks to quit.
        const bool playedOn = heardOfTheBackgroundAt && steps.size() > *heardOfTheBackgroundAt + kStepsAfterComingBack;
        if (playedOn || steps.size() > kMostSteps) device().quitRequested = true;
    }
    void onAppPause(bool paused) override {
        // Losing the focus and being minimised both count as a pause, so only the first is kept; a
        // later one would put off the end of the run.
        if (paused && !heardOfTheBackgroundAt) heardOfTheBackgroundAt = steps.size();
    }
};

TEST_F(Desktop, AMinimisedWindowStandsStillAndPlaysOnWhereItStood) {
    // Must match the "sleep 1" between unmapping and mapping in the xdotool command below.
    constexpr auto kSecondsAway = std::chrono::seconds(1);
    const VirtualScreen screen;
    ASSERT_TRUE(screen.started()) << "Xvfb did not start";

    DesktopPlatform desktop(profile.path, {.title = "Minimise", .size = {640, 360}});
    Engine engine{desktop.parts(), 1};
    auto& watcher = engine.scenes.active().add<WindowWatcher>("Watcher");
    // A window manager iconifies a window by unmapping it, which is what SDL hears as minimising.
    const ChildProcess hand([] {
        // Waits for a window with the title given above, lets the game run for half a second, then
        // hides the window for a second and brings it back.
        execlp("xdotool", "xdotool", "search", "--sync", "--name", "Minimise", "sleep", "0.5", "windowunmap", "--sync",
               "sleep", "1", "windowmap", "--sync", nullptr);
    });
    desktop.run(engine);

    ASSERT_TRUE(watcher.heardOfTheBackgroundAt) << "the window was never minimised";
    EXPECT_EQ(watcher.stepsWhileMinimised, 0);
    // The longest wait between two steps is the time away, which the game does not make up in a burst.
    std::chrono::duration<double> longestWait{0};
    std::size_t before = 0;
    for (std::size_t step = 1; step < watcher.steps.size(); ++step) {
        if (const auto wait = watcher.steps[step] - watcher.steps[step - 1]; wait > longestWait) {
            longestWait = wait;
            // The index of the first step after the longest wait, not of the last one before it.
            before = step;
        }
    }
    EXPECT_GT(longestWait, kSecondsAway * 0.8);
    // Guards the indexing below: the run must have gone on for at least five steps after the wait.
    ASSERT_GT(watcher.steps.size(), before + 5);
    // At 60 steps a second, say, five steps take about 83 ms. Steps made up in a burst would
    // follow each other almost at once and fall short of 50.
    EXPECT_GT(watcher.steps[before + 5] - watcher.steps[before], std::chrono::milliseconds(50))
        << "caught up on the time away";
}

TEST_F(Desktop, OpensOnlyWebLinks) {
    // Drawing offscreen lets the platform start although the fixture has removed the display.
    DesktopPlatform desktop(profile.path, {.offscreen = true});
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(desktop.parts().device.openLink(link)) << link;
    }
}

TEST(Toasts, ShowOneAfterAnotherForAsLongAsAskedAndARepeatOnlyOnce) {
    constexpr float kStep = 0.25F;  // Exact in binary, so that no step is lost to rounding.
    Toasts toasts;
    toasts.show("First", ToastLength::Long);
    toasts.show("Second", ToastLength::Short);
    // Asked for while "First" is still up, this must neither queue a second showing nor change the
    // time of the one in progress.
    toasts.show("First", ToastLength::Short);
    std::vector<std::pair<std::string, int>> shown;  // Each notice and the steps it stayed up.
    // The overlay is fetched anew after each advance, and a null one, once no notice is left, ends
    // the loop.
    for (; const Widget* overlay = toasts.overlay({1280, 720}); toasts.advance(kStep)) {
        const auto& label = dynamic_cast<const Label&>(*overlay->children().front()->children().front());
        if (shown.empty() || shown.back().first != label.text()) shown.emplace_back(label.text(), 0);
        ++shown.back().second;
    }
    // 14 steps of 0.25 s make 3.5 s for a long notice, and 8 make 2 s for a short one.
    EXPECT_THAT(shown, testing::ElementsAre(std::pair{std::string{"First"}, 14}, std::pair{std::string{"Second"}, 8}));
}

TEST(Toasts, AStandingWarningOutlastsThePassingNoticesUntilItIsTakenDown) {
    Toasts toasts;
    toasts.stand("Trouble");
    toasts.show("News", ToastLength::Short);
    const auto shownTexts = [&] {
        std::vector<std::string> texts;
        if (const Widget* overlay = toasts.overlay({1280, 720})) {
            for (const auto& plate : overlay->children()) {
                // A plate may stay among the children while hidden, so only the visible ones count
                // as shown.
                if (plate->visible()) texts.push_back(dynamic_cast<const Label&>(*plate->children().front()).text());
            }
        }
        return texts;
    };
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("Trouble", "News"));
    // A minute is far beyond the length of a passing notice, so whatever is left is there because
    // it stands.
    toasts.advance(60);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("Trouble"));
    toasts.stand("");
    EXPECT_THAT(shownTexts(), testing::IsEmpty());
}

TEST(EventTranslation, PointsFromTheTopBecomePixelsFromTheBottom) {
    const WindowMeasures dense{.points = {640, 360}, .pixels = {1280, 720}};
    const SDL_Event click{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 10}};
    // Two pixels to a point, and the middle of the point is meant: (100 + 0.5) * 2 = 201 across,
    // and 720 - (10 + 0.5) * 2 = 699 up.
    EXPECT_LT(glm::distance(std::get<MouseEvent>(*translateEvent(click, dense)).position, Vec2{201, 699}), 0.01F);
    const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5F, .y = 0.25F}};
    // SDL gives a finger's place as a share of the window from the top left: 0.5 * 1280 = 640, and
    // (1 - 0.25) * 720 = 540.
    EXPECT_EQ(std::get<TouchEvent>(*translateEvent(touch, dense)).position, Vec2(640, 540));
}

TEST(EventTranslation, KeysFollowTheirLabelsAndDoNotRepeat) {
    const auto keyOf = [](SDL_Keysym key, Uint8 repeat = 0) -> std::optional<Key> {
        const auto event = translateEvent({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = key}}, {});
        return event ? std::optional{std::get<KeyEvent>(*event).key} : std::nullopt;
    };
    // On a French layout the key in the Q position is labelled A, and the label wins.
    EXPECT_EQ(keyOf({SDL_SCANCODE_Q, SDLK_a}), Key::A);
    // A Cyrillic label names no key of the game's, so the position decides instead.
    EXPECT_EQ(keyOf({SDL_SCANCODE_S, U'ы'}), Key::S);
    EXPECT_EQ(keyOf({SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}), Key::Escape);
    EXPECT_EQ(keyOf({SDL_SCANCODE_A, SDLK_a}, 1), std::nullopt);
}

TEST(EventTranslation, LosingTheFocusOrMinimisingPausesTheApp) {
    const auto focusAfter = [](Uint8 change) -> std::optional<bool> {
        // An empty result means that the change yields no event at all, which is not the same as
        // an event saying that the focus is lost.
        const auto event = translateEvent({.window = {.type = SDL_WINDOWEVENT, .event = change}}, {});
        return event ? std::optional{std::get<FocusEvent>(*event).focused} : std::nullopt;
    };
    EXPECT_EQ(focusAfter(SDL_WINDOWEVENT_FOCUS_LOST), false);
    EXPECT_EQ(focusAfter(SDL_WINDOWEVENT_MINIMIZED), false);
    EXPECT_EQ(focusAfter(SDL_WINDOWEVENT_FOCUS_GAINED), true);
    EXPECT_EQ(focusAfter(SDL_WINDOWEVENT_MOVED), std::nullopt);
}

}  // namespace
}  // namespace cricket::platform
