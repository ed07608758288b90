/*
 * Passes both calls on to the rating service, and does nothing while there is no `Sdks` instance.
 */
#include "services/RatePrompt.h"

#include "services/sdk/RatingSdk.h"
#include "services/sdk/Sdks.h"

namespace cricket::RatePrompt {

void countCustomEvent() {
    if (Sdks* sdks = Sdks::instance()) sdks->rating().countCustomEvent();
}

void showIfDue() {
    if (Sdks* sdks = Sdks::instance()) sdks->rating().showIfDue();
}

}  // namespace cricket::RatePrompt
