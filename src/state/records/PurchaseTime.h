#pragma once

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// Something that takes time to build, buy or upgrade. It is done once the trusted clock has
/// reached the finish.
class IPurchaseTime {
public:
    virtual ~IPurchaseTime() = default;

    /// In seconds.
    virtual double PurchaseDuration() const = 0;
    virtual DateTime PurchaseTimeStartUtc() const = 0;
    virtual DateTime PurchaseTimeFinishUtc() const = 0;
    virtual void SetPurchaseTimeFinishUtc(DateTime finishUtc) = 0;
};

/// A stored build time; also the base of the records that have one.
struct PurchaseTime : IPurchaseTime {
    double purchaseDuration = 0;
    DateTime purchaseTimeStartUtc;
    DateTime purchaseTimeFinishUtc;

    static PurchaseTime FromIPurchaseTime(const IPurchaseTime& purchaseTime);

    double PurchaseDuration() const override { return purchaseDuration; }
    DateTime PurchaseTimeStartUtc() const override { return purchaseTimeStartUtc; }
    DateTime PurchaseTimeFinishUtc() const override { return purchaseTimeFinishUtc; }
    void SetPurchaseTimeFinishUtc(DateTime finishUtc) override {
        purchaseTimeFinishUtc = finishUtc;
    }

    void MapJson(JsonFields& field);

protected:
    bool IsFinishReached() const;
};

/// A duration that has not started yet, as price panels show it: it always starts now.
class FixedPurchaseTime final : public IPurchaseTime {
public:
    explicit FixedPurchaseTime(int durationSeconds) : duration(durationSeconds) {}

    double PurchaseDuration() const override { return duration; }
    DateTime PurchaseTimeStartUtc() const override;
    DateTime PurchaseTimeFinishUtc() const override;
    void SetPurchaseTimeFinishUtc(DateTime /*finishUtc*/) override {}

private:
    double duration;
};

}  // namespace vusk
