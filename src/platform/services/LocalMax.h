/*
 * Holds the state behind the MAX calls: listeners by format, the fills of ads waiting to be shown,
 * and a single medium rectangle with its refresh timer. Call listen() before loading, because an
 * answer goes to the listener registered when it is sent. Call createMrec() before showing or
 * moving the rectangle, because those calls use the card unchecked.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/services/HousePresenter.h"
#include "services/sdk/MaxSdk.h"

namespace cricket::platform {

/// Serves house ads, which earn nothing, in MAX's place.
class LocalMax final : public MaxSdk {
public:
    explicit LocalMax(ProviderContext& context) : context_(context) {}

    void initialize(bool verboseLogging, Action ready) override;
    void setPrivacy(bool doNotSell, bool hasUserConsent) override;
    bool isTablet() const override;
    void listen(AdFormatX format, MaxEvents events) override { listeners_[format] = std::move(events); }

    void load(AdFormatX format, const std::string& unit) override;
    // Also true for an ad whose stored fill is FailsToShow. The unit alone decides; the format is
    // ignored.
    bool isReady(AdFormatX /*format*/, const std::string& unit) const override { return loaded_.contains(unit); }
    void show(AdFormatX format, const std::string& unit) override;

    void createMrec(const std::string& unit, AdPosition position) override;
    void setMrecParameter(const std::string& name, const std::string& value) override;
    void setMrecShown(bool shown) override { mrec_->setShown(shown); }
    void setMrecPosition(AdPosition position) override { mrec_->setPosition(position); }
    void destroyMrec() override;

private:
    Fill answerLoad(AdFormatX format);
    void loadMrec();

    ProviderContext& context_;
    std::map<AdFormatX, MaxEvents> listeners_;
    /// By unit.
    std::map<std::string, Fill> loaded_;
    // Holds a card from createMrec() until destroyMrec(). Creating another first destroys the old
    // one, which hides it.
    std::optional<HouseCard> mrec_;
    TaskOwner mrecRefresh_;
};

}  // namespace cricket::platform
