/*
 * Puts up one form at a time and passes the answer on. cover_ also serves as the mark that the
 * form is up.
 */
#include "services/house/ConsentForm.h"

#include "engine/ui/Button.h"

namespace cricket {

ConsentForm::ConsentForm(Widgets widgets) : holder_(widgets.holder) {
    widgets.agree.onClick = [this] { answer(true); };
    widgets.refuse.onClick = [this] { answer(false); };
}

bool ConsentForm::ask(OnAnswered onAnswered) {
    if (cover_) return false;
    cover_.emplace();
    onAnswered_ = std::move(onAnswered);
    holder_.show();
    return true;
}

void ConsentForm::answer(bool agreed) {
    holder_.hide();
    cover_.reset();
    // Runs last, with cover_ and onAnswered_ already empty, so the handler may call ask again.
    std::exchange(onAnswered_, {})(agreed);
}

}  // namespace cricket
