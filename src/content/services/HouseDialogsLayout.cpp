/*
 * Lays out the dialogs that put a question or a message to the player. Both questions go through
 * addQuestion, which builds a screen with a notice and two buttons, and HouseDialogs receives the
 * pair. The panel for a lost connection is built by a function of its own, because that function
 * is handed to NoInternetScreenManager instead of being called along with the other layouts.
 */
#include "content/services/HouseLayouts.h"
#include "content/services/Notice.h"
#include "content/services/ServiceLayers.h"
#include "services/connectivity/NoInternetPanel.h"
#include "services/house/HouseDialogs.h"

namespace cricket::content {

using kit::ButtonLook;

namespace {

// The yes button takes place 1 of 2 and the no button place 0, yet they are returned as holder,
// yes, no. Swapping the last two would turn a refusal into consent.
Question::Widgets addQuestion(SceneObject& owner, std::string name, const NoticeSpec& notice,
                              const kit::ButtonSpec& yes, const kit::ButtonSpec& no) {
    Widget& holder = serviceScreen(owner, ServiceLayer::Dialog, std::move(name));
    Widget& buttons = addNotice(holder, notice);
    return {holder, addNoticeButton(buttons, 1, 2, yes), addNoticeButton(buttons, 0, 2, no)};
}

}  // namespace

void addHouseDialogs(SceneObject& owner) {
    // The two answers look alike, so that neither is pushed.
    const Question::Widgets consent = addQuestion(
        owner, "ConsentForm",
        {"YOUR CHOICE", "art/services/privacy.svg", "MAY ADS BE PERSONALISED?",
         "If you agree, ad partners may keep information on this device, and use it to choose ads for you and to "
         "measure them. If you refuse, ads are the same for everyone. The game plays alike either way, and you can "
         "change your mind in the settings."},
        {.name = "ConsentAgree", .text = "AGREE", .look = ButtonLook::Secondary, .key = Key::Y},
        {.name = "ConsentRefuse", .text = "REFUSE", .look = ButtonLook::Secondary, .key = Key::N});
    // Unlike the consent form, this one lets its answers differ in look. Escape means LATER, so
    // backing out never counts as agreeing to rate.
    const Question::Widgets rating =
        addQuestion(owner, "RatePrompt",
                    {"RATE THE GAME", "menus/cup.svg", "ENJOYING YOUR CRICKET?",
                     "A rating takes a moment, and helps other players to find the game."},
                    {.name = "RateNow", .text = "RATE IT", .key = Key::Enter},
                    {.name = "RateLater", .text = "LATER", .look = ButtonLook::Secondary, .key = Key::Escape});
    // Consent comes first; both arguments have the same type, so the compiler wouldn't notice a
    // swap.
    owner.add<HouseDialogs>(consent, rating);
}

// Its signature has to stay as it is, taking just the owner, since it is passed on as a function.
void addNoInternetPanel(SceneObject& owner) {
    Widget& holder = serviceScreen(owner, ServiceLayer::NoInternet, "InternetPanel");
    // Shown as soon as it is built, whereas the question screens are left as serviceScreen makes
    // them.
    holder.show();
    Widget& buttons = addNotice(holder, {"NO INTERNET", "art/services/offline.svg", "RAIN STOPS PLAY",
                                         "The game can't find a connection. Check your Wi-Fi or mobile data, then try "
                                         "again. Nothing is lost meanwhile."});
    // Nothing may be missed while the player can't see it: the match waits, and the crowd with it.
    owner.add<NoInternetPanel>(
        addNoticeButton(buttons, 0, 1, {.name = "RetryConnection", .text = "RETRY", .key = Key::Enter}),
        NoInternetPanel::Holds{.PauseTimeScale = true, .MuteAudioListner = true});
}

}  // namespace cricket::content
