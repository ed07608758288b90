/*
 * Checks that work handed over from other threads, or put off until later, runs on the main
 * thread, in order, and survives actions that throw or owners that have gone. The first tests
 * drive the dispatcher and the invoker by hand. The last ones run the whole ad chain with
 * providers that answer from a worker thread.
 */
#include <thread>

#include "ServicesTest.h"
#include "services/ads/AdConstants.h"

namespace cricket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ThreadDispatcher, RunsEachThreadsWorkInOrderOnTheMainThread) {
    constexpr int kEach = 2000;
    TestEngine game;
    ThreadDispatcher dispatcher;
    std::array<int, 3> next{};
    // The counters need no lock, because the wrapped function is to run only on the thread that
    // drains. Order is promised within one sender, not between senders.
    const auto take = dispatcher.queued([&, main = std::this_thread::get_id()](std::size_t sender, int number) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        EXPECT_EQ(number, next[sender]++);
    });
    {
        std::vector<std::jthread> senders;
        for (std::size_t sender = 0; sender < next.size(); ++sender) {
            senders.emplace_back([=] {
                for (int number = 0; number < kEach; ++number) take(sender, number);
            });
        }
        // Drains while the senders are still adding. The threads join at the end of this block, so
        // the single drain after it picks up whatever is left of the 6000 calls.
        for (int drain = 0; drain < kEach; ++drain) dispatcher.ExecuteEvents();
    }
    dispatcher.ExecuteEvents();
    EXPECT_THAT(next, testing::Each(kEach));
}

TEST(ThreadDispatcher, OneDrainGoesPastAThrowAndOnToWorkQueuedMeanwhile) {
    TestEngine game;
    AdConstants::EnableLogs();
    ThreadDispatcher dispatcher;
    std::string ran;
    // Queues 'c' behind the three actions that follow, so one drain passes both throws, runs 'b'
    // and then 'c'.
    dispatcher.Enqueue([&] { dispatcher.Enqueue([&] { ran += 'c'; }); });
    dispatcher.Enqueue([] { throw std::runtime_error("dropped"); });
    dispatcher.Enqueue([] { throw 0; });
    dispatcher.Enqueue([&] { ran += 'b'; });
    dispatcher.ExecuteEvents();
    EXPECT_EQ(ran, "bc");
    EXPECT_THAT(game.takeErrors(), ElementsAre("[Dispatcher] Exception > Message : dropped",
                                               "[Dispatcher] A queued action threw something unknown"));
}

TEST(ThreadDispatcher, ACallbackThatOutlivesItDoesNothing) {
    bool ran = false;
    // The dispatcher is a temporary that is gone by the end of this statement, so the callback has
    // to notice that without touching it.
    const Action late = ThreadDispatcher{}.queued([&] { ran = true; });
    late();
    EXPECT_FALSE(ran);
}

TEST(MethodInvoker, KeepsToItsClockAndDropsAnActionThatThrows) {
    TestEngine game;
    MethodInvoker invoker;
    std::string ran;
    // False ties the delay to the game's clock: at scale 0 this never falls due, while the actions
    // marked true do.
    invoker.InvokeDelayed([&] { ran += 'g'; }, 0.1F, false);
    invoker.InvokeDelayed([] { throw std::runtime_error("dropped"); }, 0.5F, true);
    invoker.InvokeDelayed([] { throw 0; }, 0.5F, true);
    // An action may add another while the list is being run. Even with no delay, 'b' comes after
    // 'a', which was already due.
    invoker.InvokeDelayed([&] { invoker.InvokeDelayed([&] { ran += 'b'; }, 0, true); }, 0.5F, true);
    invoker.InvokeDelayed([&] { ran += 'a'; }, 0.5F, true);
    for (const auto& [timeScale, expected] : {std::pair{0.F, "ab"}, {1.F, "abg"}}) {
        clock().setTimeScale(timeScale);
        for (int step = 0; step < 60; ++step) {
            game.step();
            invoker.ExecuteDelayedActions();
        }
        EXPECT_EQ(ran, expected);
    }
    // Two errors over 120 steps show that a throwing action is removed, not tried again.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("dropped"), HasSubstr("dropped")));
}

class OnWorker : public ServicesTest {
protected:
    // Both must be set before the launch, which hands the options to the providers.
    OnWorker() {
        options.delivery = platform::Delivery::OnWorker;
        settings.consentRegion = platform::ConsentRegion::Eea;
    }

    /// Steps slowly enough for the worker to keep up on a busy machine.
    template <class Condition>
    [[nodiscard]] bool await(Condition done) {
        // The pause gives the worker real time for each simulated step, and the limit of 300 keeps
        // a lost answer from hanging the test.
        return game.runUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            300);
    }
};

TEST_F(OnWorker, TheWholeChainRunsAndRewardsOnTheMainThread) {
    launchAndAccept();
    ASSERT_TRUE(await([&] { return canPress("ConsentAgree"); }));
    tap("ConsentAgree");
    ASSERT_TRUE(await([] { return pastSplash() && ads().stack().Admob.HasRewarded(false); }));
    EXPECT_TRUE(AdmobConsentController::hasUserConsent());

    ads().ShowBanner();
    ads().ShowMREC();
    // Records a thread id for each reward, so one comparison covers both the thread and the number
    // of rewards.
    std::vector<std::thread::id> rewardedOn;
    ASSERT_TRUE(ads().ShowRewarded([&] { rewardedOn.push_back(std::this_thread::get_id()); }));
    ASSERT_TRUE(await([] { return !ads().isShowingRewarded(); }));
    EXPECT_THAT(rewardedOn, ElementsAre(std::this_thread::get_id()));
    // The banner, the rectangle and the video account for three. Further impressions are allowed.
    EXPECT_GE(count(R"(analytics {"event":"ad_impression")"), 3);
}

TEST_F(OnWorker, TheManagerOrTheGameMayEndWithAnswersOnTheirWay) {
    // No consent form is needed in this region, so the chain runs on without a press.
    settings.consentRegion = platform::ConsentRegion::Other;
    for (int steps = 0; steps < 60; ++steps) {
        launchAndAccept();
        // Each round goes one step further before the end, so that it falls at a different point
        // of the start-up. Even rounds leave it to the next launch to end the whole game, odd ones
        // destroy only the manager and step on while answers may still arrive.
        game.step(steps);
        ads().ShowBanner();
        ads().ShowMREC();
        if (steps % 2 == 0) continue;
        ads().object().destroy();
        game.step(3);
        EXPECT_EQ(TarvikAdManager::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace cricket
