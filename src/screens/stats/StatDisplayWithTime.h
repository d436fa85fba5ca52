#pragma once

#include <memory>

#include "platform/toolkit/Widget.h"

namespace vusk {

class FillBar;
class IPurchaseTime;
class VuskText;

/// A block of figures with a bar that counts a construction or an upgrade down.
class StatDisplayWithTime : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsUpgradeElement(bool value) { Change(isUpgradeElement, value); }
    bool IsUpgradeInProgress() const { return isUpgradeInProgress; }
    void SetIsUpgradeInProgress(bool value) { Change(isUpgradeInProgress, value); }
    void SetPurchaseTime(std::shared_ptr<IPurchaseTime> value) {
        Change(purchaseTime, std::move(value));
    }

protected:
    template <class T>
    void Change(T& member, T value) {
        member = std::move(value);
        UpdateUI();
    }
    /// An override calls this first.
    virtual void UpdateUI();

private:
    void FixedUpdate() override;
    void ShowTimeLeft();

    TEMPLATE_FIELD(FillBar*, imageUpgradeProgress);
    TEMPLATE_FIELD(VuskText*, textUpgradeDuration);
    /// The block describes an upgrade, so its bar shows before that has begun.
    TEMPLATE_OPTION(bool, isUpgradeElement);

    bool isUpgradeInProgress = false;
    std::shared_ptr<IPurchaseTime> purchaseTime;
};

}  // namespace vusk
