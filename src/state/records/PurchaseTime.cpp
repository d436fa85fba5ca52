/*
 * Keeps a purchase's duration, start and finish, and decides by the game's UTC clock whether it is
 * done. The fixed variant stores no times and works them out from the clock whenever it is asked.
 */
#include "state/records/PurchaseTime.h"

#include "core/time/VuskDateTime.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

PurchaseTime PurchaseTime::FromIPurchaseTime(const IPurchaseTime& purchaseTime) {
    PurchaseTime copy;
    // The copy holds plain values, so its times stand still even if the source computes its own.
    copy.purchaseDuration = purchaseTime.PurchaseDuration();
    copy.purchaseTimeStartUtc = purchaseTime.PurchaseTimeStartUtc();
    copy.purchaseTimeFinishUtc = purchaseTime.PurchaseTimeFinishUtc();
    return copy;
}

void PurchaseTime::MapJson(JsonFields& field) {
    field("PurchaseDuration", purchaseDuration);
    field("PurchaseTimeStartUtc", purchaseTimeStartUtc);
    field("PurchaseTimeFinishUtc", purchaseTimeFinishUtc);
}

bool PurchaseTime::IsFinishReached() const {
    // The finish moment itself already counts as reached.
    return VuskDateTime::UtcNow() >= purchaseTimeFinishUtc;
}

DateTime FixedPurchaseTime::PurchaseTimeStartUtc() const {
    return VuskDateTime::UtcNow();
}

DateTime FixedPurchaseTime::PurchaseTimeFinishUtc() const {
    // The finish moves along with the clock: with a duration of 60 it is 12:01:00 when asked at
    // 12:00:00, and 12:01:10 ten seconds later.
    return VuskDateTime::UtcNow().AddSeconds(duration);
}

}  // namespace vusk
