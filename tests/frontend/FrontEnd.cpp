/*
 * Plays the front end as a user would: launches the game on a kept profile, presses buttons by
 * name, and waits for what the screen shows. All waiting goes through runUntil, which lets the
 * hands act and then steps the session until a condition holds. A launch has to come first, since
 * the session it makes is what the other calls step.
 */
#include "frontend/FrontEnd.h"

#include "engine/ui/Label.h"

namespace cricket {

FrontEnd::FrontEnd() {
    profile.values = {{"LoftMeterAdded", 1}, {"InstallationPopup", 1}, {"remainingDays", 0}};
}

void FrontEnd::launch(std::string_view scene) {
    // Ends any earlier session before the new one is built. The profile outlives both, so a second
    // launch continues from what was saved.
    session_.emplace(1, &profile);
    // Set before the scene starts, so that its first code already sees the moved date.
    device().startUnixSeconds = calendar_;
    session_->game().start(scene);
    run(0.1);
}

void FrontEnd::letPass(std::int64_t seconds) {
    calendar_ += seconds;
    // Without a session, the time is only added up and takes effect at the next launch.
    if (session_) device().startUnixSeconds = calendar_;
}

void FrontEnd::run(double seconds) {
    const double end = clock().realNow() + seconds;
    runUntil([end] { return clock().realNow() >= end; });
}

void FrontEnd::runUntil(const std::function<bool()>& done) {
    // The condition is tested before any step, so one that already holds costs none.
    session_->progressed();
    while (!done()) {
        hands.update();
        session_->step();
    }
}

void FrontEnd::settle() {
    runUntil([this] { return !hands.busy(); });
    // One more step, so that the last input of the hands has been handled.
    session_->step();
}

void FrontEnd::await(std::string_view widgetName) {
    runUntil([widgetName] { return shown(widgetName); });
}

void FrontEnd::tap(std::string_view buttonName) {
    // Tried again at each step until the press succeeds, so a tap also waits for its button to
    // appear.
    runUntil([&] { return hands.press(buttonName); });
    settle();
}

void FrontEnd::tap(std::initializer_list<std::string_view> buttonNames) {
    for (const std::string_view name : buttonNames) tap(name);
}

void FrontEnd::backKey() {
    hands.type(Key::Escape);
    settle();
}

void FrontEnd::watchVideo(std::string_view buttonName) {
    run(2);
    tap(buttonName);
    run(6);
}

void FrontEnd::swipeUp() {
    await("tossSwipeHint");
    hands.pointer(PointerAction::Down, {640, 300});
    hands.pointer(PointerAction::Up, {640, 500});
    settle();
}

void FrontEnd::tossAndStart() {
    swipeUp();
    tap("tossHeadsOrBat");
    run(3);
    // The same button name serves twice: first for the call, then for the choice after the toss
    // when there is no tossContinue to press.
    tap(pressable("tossContinue") ? "tossContinue" : "tossHeadsOrBat");
    runUntil([] { return scenes().active().name() == "Stadium"; });
    run(0.1);
}

void FrontEnd::startLeague() {
    tap({"league", "overs0", "oversNext", "teamNext"});
}

bool FrontEnd::shown(std::string_view widgetName) {
    return ui().findShown(widgetName) != nullptr;
}

bool FrontEnd::pressable(std::string_view buttonName) {
    return ui().pressableButton(buttonName) != nullptr;
}

std::string FrontEnd::textOf(std::string_view labelName) {
    // A widget that is not a label gives null here, just as a hidden one does.
    const auto* label = dynamic_cast<const Label*>(ui().findShown(labelName));
    return label ? label->text() : "(not shown)";
}

}  // namespace cricket
