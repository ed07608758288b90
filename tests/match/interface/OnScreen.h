#pragma once

#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "autoplay/Session.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/match/Scorer.h"
#include "autoplay/player/Hands.h"
#include "data/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace cricket {

/// A match in the real scene, seen and touched as a user would. A scorer calls the balls.
class OnScreen {
public:
    explicit OnScreen(Side batting, const autoplay::MatchOptions& options = {}, PreferenceStore* store = nullptr)
        : session(options.seed, store) {
        setUpMatch(options);
        GameController::setup.meFirstBatting = batting == Side::User;
        enterStadium(session);
        scorer_.emplace(session);
    }

    autoplay::Session session;

    void run(double seconds) {
        for (double spent = 0; spent < seconds; spent += kStepSeconds) session.step();
    }

    /// Throws if it doesn't come about.
    template <class Condition>
    void runUntil(Condition done) {
        while (!done()) session.step();
        session.progressed();
    }
    void await(std::string_view widget) {
        runUntil([widget] { return shows(widget); });
    }

    /// Answers the screens up to the next ball.
    void toNextBall() { ASSERT_TRUE(scorer_->awaitBall()); }
    void call(const autoplay::Call& ball, int times = 1) {
        for (int called = 0; called < times; ++called) {
            toNextBall();
            scorer_->post(autoplay::Scorer::resultOf(ball));
        }
    }

    /// As soon as it can be pressed.
    void press(std::string_view button) {
        runUntil([button] { return ui().pressableButton(button) != nullptr; });
        hands_.press(button);
        finish();
    }
    void type(Key key) {
        hands_.type(key);
        finish();
    }
    void tapPicture() {
        hands_.tapPicture();
        finish();
    }

    static bool shows(std::string_view widget) { return ui().findShown(widget) != nullptr; }

    /// What can be read in a widget, in the order in which it was laid out.
    static std::vector<std::string> wordsIn(std::string_view widget) {
        std::vector<std::string> words;
        if (const Widget* found = ui().findShown(widget)) read(*found, words);
        return words;
    }

private:
    static void read(const Widget& widget, std::vector<std::string>& words) {
        if (!widget.visible()) return;
        const auto* label = dynamic_cast<const Label*>(&widget);
        if (label && !label->text().empty()) words.push_back(label->text());
        for (const auto& child : widget.children()) read(*child, words);
    }

    void finish() {
        while (hands_.busy()) {
            hands_.update();
            session.step();
        }
    }

    std::optional<autoplay::Scorer> scorer_;
    autoplay::Hands hands_{autoplay::InputKind::Touch};
};

}  // namespace cricket
