#include <map>

#include <fmt/core.h>

#include "Nets.h"
#include "content/match/ReviewProps.h"
#include "content/match/screens/Layouts.h"
#include "data/storage/StoredKeys.h"
#include "data/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

namespace cricket {
namespace {

constexpr double kOneStep = 1.0 / 60;
constexpr double kUsersThinkingSeconds = 1.5;

enum class Answer { Yes, No, LetItRunOut };

const char* nameOf(Answer answer) {
    switch (answer) {
        case Answer::Yes: return "yes";
        case Answer::No: return "no";
        case Answer::LetItRunOut: return "none";
    }
    return "";
}

std::string textOf(const std::string& label) {
    const auto* shown = dynamic_cast<const Label*>(ui().findShown(label));
    return shown ? shown->text() : "";
}

/// One request for a review, in real seconds, as a person in front of the panel sees it and answers it.
struct Request {
    ReviewKind kind = ReviewKind::Lbw;
    std::string panel;  ///< The prefix of its widgets' names.
    double askedAt = 0;
    double shownAt = -1;
    double computerAskedAt = -1;
    double closedAt = -1;
    bool usersCall = false;
    Answer answer = Answer::LetItRunOut;
    std::vector<std::string> clock;  ///< Each figure that it showed, in turn.
    int reviewsBefore = 0;
    int reviewsAtClose = 0;
    bool reviewed = false;  ///< The review's replay began as it closed.
    bool givenOut = false;  ///< For an edge, the umpire's finger as the panel came up.

    std::string name() const {
        return fmt::format("{} {}", kind == ReviewKind::Lbw ? "lbw" : "edge",
                           usersCall ? nameOf(answer) : (reviewed ? "computer asks" : "computer declines"));
    }
};

TeamInfo& reviewingTeam(bool usersCall) {
    return usersCall ? GameController::myTeam() : GameController::opponentTeam();
}

/// Watches the real panels after every step, and answers the user's requests in turn: yes, no, and not at all.
class PanelWatcher {
public:
    explicit PanelWatcher(Nets& nets) : nets_(nets) {}

    void step() {
        const double now = clock().realNow();
        const bool asking = nets_.match().underReview() && !GameController::delivery.reviewReplay;
        if (asking && !request_) {
            request_ = Request{.askedAt = now};
            request_->givenOut = sawTheFinger_;
        }
        // His finger goes up before the request, and may be down again by the time it comes.
        sawTheFinger_ = sawTheFinger_ || nets_.field().mainUmpire->animator.isPlaying("Out2_New");
        if (!request_ || request_->closedAt >= 0) return;
        Request& request = *request_;
        if (request.shownAt < 0) return seeItShown(request, now);

        const std::string figure = textOf(request.panel + "Timer");
        if (!figure.empty() && (request.clock.empty() || request.clock.back() != figure))
            request.clock.push_back(figure);
        const std::string status = textOf(request.panel + "Status");
        if (request.computerAskedAt < 0 && toUpper(status).find("ASKED FOR") != std::string::npos) {
            request.computerAskedAt = now;
        }
        if (!OnScreen(request.panel)) return close(request, now);
        if (request.usersCall && request.answer != Answer::LetItRunOut &&
            now - request.shownAt >= kUsersThinkingSeconds) {
            ASSERT_TRUE(nets_.game.tap(request.panel + (request.answer == Answer::Yes ? "Yes" : "No")));
            close(request, clock().realNow());
        }
    }

    /// Forgets the ball.
    std::optional<Request> takeRequest() {
        sawTheFinger_ = false;
        return std::exchange(request_, std::nullopt);
    }

private:
    static bool OnScreen(const std::string& panel) { return ui().findShown(panel + "Request") != nullptr; }

    void seeItShown(Request& request, double now) {
        for (const ReviewKind kind : {ReviewKind::Lbw, ReviewKind::Edge}) {
            const std::string panel = kind == ReviewKind::Lbw ? "lbwReview" : "edgeReview";
            if (!OnScreen(panel)) continue;
            request.kind = kind;
            request.panel = panel;
            request.shownAt = now;
            request.usersCall = ui().pressableButton(panel + "Yes") != nullptr;
            request.reviewsBefore = reviewingTeam(request.usersCall).noofDRSLeft;
            constexpr std::array kInTurn{Answer::Yes, Answer::No, Answer::LetItRunOut};
            if (request.usersCall) request.answer = kInTurn[nextAnswer_[kind]++ % kInTurn.size()];
            const std::string figure = textOf(panel + "Timer");
            if (!figure.empty()) request.clock.push_back(figure);
        }
    }

    void close(Request& request, double now) const {
        request.closedAt = now;
        request.reviewed = GameController::delivery.reviewReplay;
        request.reviewsAtClose = reviewingTeam(request.usersCall).noofDRSLeft;
    }

    Nets& nets_;
    std::optional<Request> request_;
    bool sawTheFinger_ = false;
    std::map<ReviewKind, std::size_t> nextAnswer_;
};

void expectNear(double seconds, double expected, const std::string& what) {
    EXPECT_NEAR(seconds, expected, 2 * kOneStep) << what;
}

const std::vector<std::string> kCountdown{"6", "5", "4", "3", "2", "1"};
const std::vector<std::string> kCountdownTo2{"6", "5", "4", "3", "2"};

/// The leg-before panel: two seconds after the umpire's signal, a clock of six, and the computer's captain asking
/// once it shows 3 and taking the review as it shows 1.
void checkLbwRequest(const Request& request, const BallReport& ball, const std::string& name) {
    expectNear(request.shownAt - request.askedAt, 2, name + ": shown after the signal");
    const double open = request.closedAt - request.shownAt;
    const bool computerAsks = !request.usersCall && request.reviewed;
    EXPECT_EQ(request.computerAskedAt >= 0, computerAsks) << name;
    if (computerAsks) {
        expectNear(request.computerAskedAt - request.shownAt, 3, name + ": the captain asks");
        expectNear(open, 5, name + ": the review is taken");
    } else if (!request.usersCall || request.answer == Answer::LetItRunOut) {
        expectNear(open, 6, name + ": runs out");
        EXPECT_FALSE(request.reviewed) << name;
    } else {
        EXPECT_EQ(request.reviewed, request.answer == Answer::Yes) << name;
    }
    if (request.usersCall && request.answer != Answer::LetItRunOut) return;
    // The review is taken in the tick that would show 1.
    EXPECT_EQ(request.clock, computerAsks ? kCountdownTo2 : kCountdown) << name;
    if (request.reviewed) return;
    // As the umpire gave it.
    const bool givenOut = std::ranges::count(ball.commentary, "LBW OUT") > 0;
    EXPECT_EQ(ball.result.isWicket == 1, givenOut) << name;
    EXPECT_EQ(request.reviewsAtClose, request.reviewsBefore) << name;
}

/// The caught-behind panel: at once, with five seconds on the clock while the picture stands still. The computer's
/// side has no buttons, asks after three and takes its review at the end; a review is spent as it is asked for.
void checkEdgeRequest(const Request& request, const BallReport& ball, const std::string& name) {
    expectNear(request.shownAt - request.askedAt, 0, name + ": shown with the finger");
    const double open = request.closedAt - request.shownAt;
    if (!request.usersCall) {
        expectNear(request.computerAskedAt - request.shownAt, 3, name + ": the captain asks");
        expectNear(open, 5, name + ": the review is taken");
        EXPECT_TRUE(request.reviewed) << name;
    } else if (request.answer == Answer::LetItRunOut) {
        expectNear(open, 5, name + ": runs out");
    }
    if (!request.usersCall || request.answer == Answer::LetItRunOut) {
        EXPECT_EQ(request.clock, kCountdown) << name;
    }
    const bool taken = !request.usersCall || request.answer == Answer::Yes;
    EXPECT_EQ(request.reviewed, taken) << name;
    EXPECT_EQ(request.reviewsAtClose, request.reviewsBefore - (taken ? 1 : 0)) << name;
    if (taken) return;
    EXPECT_EQ(ball.result.isWicket == 1, request.givenOut) << name;
    if (request.givenOut) {
        EXPECT_EQ(ball.result.wicketType, WicketType::CaughtBehind) << name;
    }
}

TEST(ReviewPanels, CountDownAskForTheComputerAndTakeTheUsersAnswer) {
    Nets nets{5};
    content::addStandbyCamera(nets.game.scene());
    nets.match().connect(content::addReviewPanels(nets.game.scene()), content::addReviewProps(nets.game.scene()));
    PanelWatcher watcher{nets};
    std::optional<float> sorryOutSpeed;  // the umpire taking back an out that the review overturned
    nets.onStep = [&] {
        watcher.step();
        Animator& umpire = nets.field().mainUmpire->animator;
        if (umpire.isPlaying("DRS_SorryOut")) sorryOutSpeed = umpire.state("DRS_SorryOut").speed;
    };
    GameController::delivery.canShowReplay = false;

    Random random{3};
    std::map<std::string, int> seen;
    int outsOverturned = 0;
    // Each of the user's three answers on each panel, and the computer's captain asking or not.
    constexpr std::size_t kKinds = 9;
    for (int index = 0; index < 6000 && seen.size() < kKinds; ++index) {
        GameController::myTeam().noofDRSLeft = GameController::opponentTeam().noofDRSLeft = 2;
        preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
        BallPlan plan = anyBall(random);
        plan.overstep = false;
        // Either a straight drive, which may find the edge, or a leave that may find the pads.
        if (index % 2 == 0) {
            plan.swipe = Swipe{270, false, 0};
        } else {
            plan.swipe.reset();
        }
        sorryOutSpeed.reset();
        const BallReport ball = nets.bowl(plan);
        ASSERT_EQ(ball.postings, 1) << "ball " << index;
        if (sorryOutSpeed) {
            // Slowly, for the crowd to see him do it, after the ball tracking as after the edge strip.
            EXPECT_FLOAT_EQ(*sorryOutSpeed, 0.2F) << "ball " << index;
            ++outsOverturned;
        }
        const std::optional<Request> request = watcher.takeRequest();
        if (!request) continue;
        ASSERT_GE(request->closedAt, 0) << "ball " << index << ": the panel never closed";
        const std::string name = fmt::format("{}, ball {}", request->name(), index);
        if (request->kind == ReviewKind::Lbw) {
            checkLbwRequest(*request, ball, name);
        } else {
            checkEdgeRequest(*request, ball, name);
        }
        ++seen[request->name()];
    }
    for (const auto& [kind, times] : seen) fmt::print("{}: {}\n", kind, times);
    EXPECT_GT(outsOverturned, 0);
    EXPECT_EQ(seen.size(), kKinds);
}

}  // namespace
}  // namespace cricket
