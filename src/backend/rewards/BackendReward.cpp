/*
 * Ties a pending reward's fields to their keys in the saved JSON.
 */
#include "backend/rewards/BackendReward.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void BackendReward::MapJson(JsonFields& field) {
    field("rewardType", rewardType);
    field.NullIfEmpty("itemId", itemId);
    field("currencyReward", currencyReward);
    field("avatarItem", avatarItem);
    field("isRewarded", isRewarded);
    field.NullIfEmpty("trackingId", trackingId);
    // Must survive a restart: a claim retried without its id would not be treated as a repeat.
    field.NullIfEmpty("requestId", requestId);
}

}  // namespace vusk
