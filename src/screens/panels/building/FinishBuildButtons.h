#pragma once

#include <memory>
#include <optional>

#include "platform/base/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "screens/panels/building/GearId.h"

namespace vusk {

class GameController;
class IGameSettings;
class IMobileAds;
class IPurchaseTime;
class ITracking;
class VuskButton;
class VuskButtonWithCost;
class VuskPopup;

/// Ends the wait for a building, a unit or an upgrade at once: for emeralds, priced by the time
/// that is left, or for a video when that is short.
class FinishBuildButtons : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Fixes the price that is shown and charged.
    void SetPurchaseTime(std::shared_ptr<IPurchaseTime> value);
    void SetGearId(std::optional<GearId> value) { gearId = std::move(value); }
    /// The popup that holds the buttons and closes with them.
    void SetPopup(VuskPopup* value);

    /// None without a purchase time.
    std::optional<DateTime> TimeFinishUtc() const;
    std::int64_t GetEmeraldCost() const;

    Event<> OnHideParentContainer;

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    double TimeRemainingHours() const;
    bool CanShowVideoAd() const;
    void FinishWithEmeralds();
    void FinishWithVideo();
    void HideParentContainer();

    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<IMobileAds> mobileAds;
    Inject<ITracking> tracking;

    TEMPLATE_FIELD(VuskButtonWithCost*, buttonFinishWithEmeralds);
    TEMPLATE_FIELD(VuskButton*, buttonFinishWithAd);

    std::shared_ptr<IPurchaseTime> purchaseTime;
    std::optional<GearId> gearId;
    Handle<VuskPopup> popup;
};

}  // namespace vusk
