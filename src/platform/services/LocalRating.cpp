/*
 * Counts matches in the preferences and asks for a rating once enough have been counted, unless
 * the player has agreed before. countCustomEvent() raises the count that showIfDue() tests and
 * resets.
 */
#include "platform/services/LocalRating.h"

#include "data/text/Numbers.h"
#include "engine/storage/Preferences.h"
#include "platform/services/ProviderContext.h"
#include "services/Links.h"
#include "services/house/HouseDialogs.h"

namespace cricket::platform {
namespace {

constexpr std::string_view kMatchesKey = "RatePromptMatches";
constexpr std::string_view kRatedKey = "RatePromptRated";

}  // namespace

void LocalRating::countCustomEvent() {
    preferences().setInt(kMatchesKey, addToCount(preferences().getInt(kMatchesKey), 1));
}

void LocalRating::showIfDue() {
    const int needed = context_.settings.rateAfterMatches;
    // A setting of zero turns the prompt off.
    const bool due = needed > 0 && preferences().getInt(kMatchesKey) >= needed && !preferences().hasKey(kRatedKey);
    HouseDialogs* dialogs = HouseDialogs::instance();
    if (!due || !dialogs) return;
    // Reset before the answer is known, so a refusal starts a new count: with 5 needed, the next
    // prompt takes 5 more matches. When no dialogs exist, the return above keeps the count.
    preferences().setInt(kMatchesKey, 0);
    dialogs->rating.ask([](bool willing) {
        if (!willing) return;
        preferences().setInt(kRatedKey, 1);
        links::open(links::kGamePage);
    });
}

}  // namespace cricket::platform
