/*
 * Shows a yes-or-no dialog and passes the answer on. Each Question has its own cover_, so one
 * being up does not make the other refuse.
 */
#include "services/house/HouseDialogs.h"

#include "engine/ui/Button.h"

namespace cricket {

Question::Question(Widgets widgets) : holder_(widgets.holder) {
    widgets.yes.onClick = [this] { answer(true); };
    widgets.no.onClick = [this] { answer(false); };
}

bool Question::ask(OnAnswered onAnswered) {
    if (cover_) return false;
    cover_.emplace();
    onAnswered_ = std::move(onAnswered);
    holder_.show();
    return true;
}

void Question::answer(bool yes) {
    holder_.hide();
    cover_.reset();
    // Runs after cover_ is reset, so the handler may ask again.
    std::exchange(onAnswered_, {})(yes);
}

}  // namespace cricket
