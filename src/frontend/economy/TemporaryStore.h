#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Button;
class Label;
class Widget;

/// The quick way to tickets over the league page: one pack, a video, or the whole store.
class TemporaryStore : public GenericSingleton<TemporaryStore> {
public:
    struct Widgets {
        Widget& Holder;
        Label& RecommendedTicketText;
        Label& RecommendedCoinText;
        Button& packButton;
        Button& videoButton;
        Button& storeButton;
        Button& cancelButton;
    };

    explicit TemporaryStore(const Widgets& widgets);

    /// Recommends one of the store's ticket packs.
    void ShowMe(std::size_t pack);
    /// Gives the back key to the page underneath again. Nothing when it isn't open.
    void HideMe();

    /// The smallest pack that would bring the wallet up to `ticketsNeeded`, or else the largest.
    static std::size_t CalculateIndexValue(int ticketsNeeded);

private:
    void RecommendedPackButtonClicked();
    void GotoButton();

    Widgets widgets_;
    std::size_t pack_ = 0;
};

}  // namespace cricket
