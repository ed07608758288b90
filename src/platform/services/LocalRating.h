#pragma once

#include "services/sdk/RatingSdk.h"

namespace cricket::platform {

struct ProviderContext;

/// Asks after every so many matches, until the player has once said yes.
class LocalRating final : public RatingSdk {
public:
    explicit LocalRating(const ProviderContext& context) : context_(context) {}

    void countCustomEvent() override;
    void showIfDue() override;

private:
    const ProviderContext& context_;
};

}  // namespace cricket::platform
