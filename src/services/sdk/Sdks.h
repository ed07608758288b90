#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class AdmobSdk;
class AnalyticsSdk;
class ConsentSdk;
class MaxSdk;
class PhoneSdk;
class RatingSdk;
class RemoteConfigSdk;

/// The outside services, as a platform provides them for one run of the game.
///
/// Unless an operation says otherwise it is called on the main thread and reports failure through its answer rather
/// than by throwing. Answers and events come on any thread, in the order in which they happened.
class Sdks : public GenericSingleton<Sdks> {
public:
    virtual AdmobSdk& admob() = 0;
    virtual MaxSdk& max() = 0;
    virtual ConsentSdk& consent() = 0;
    virtual AnalyticsSdk& analytics() = 0;
    virtual RemoteConfigSdk& remoteConfig() = 0;
    virtual PhoneSdk& phone() = 0;
    virtual RatingSdk& rating() = 0;
};

}  // namespace cricket
