#pragma once

#include "services/ads/AdTypes.h"

namespace cricket {

class AdStack;
class MaxSdk;

/// MAX's medium rectangle. It loads and refreshes unseen, and shows only while the game wants it.
class MaxMrec {
public:
    explicit MaxMrec(AdStack& stack);

    /// Nothing if it exists, if MAX isn't ready or if the format is off.
    void InitializeMrecAds();
    /// Marks it wanted, and creates it if need be. True when there is an ad to show.
    bool HasMrec();
    void ShowMrec();
    void HideMrec();
    void DestroyMrec();
    void UpdateMrecPosition(AdPosition position);

    bool MrecStatus() const { return wanted_; }

private:
    void onLoadAnswered(bool loaded);

    AdStack& stack_;
    MaxSdk& sdk_;
    bool mrecCreated = false;
    bool mrecLoaded = false;
    bool wanted_ = false;
};

}  // namespace cricket
