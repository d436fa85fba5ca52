/*
 * Tells which level counts while an upgrade runs, and maps upgrades and their tracking records to
 * JSON.
 */
#include "state/records/PlayerObjectUpgrade.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

int PlayerObjectUpgrade::GetLevel(bool upgradeIndependent) const {
    // With level 3 still running this gives 2, or 3 when upgradeIndependent; once finished it
    // gives 3 either way.
    return upgradeIndependent || IsUpgradeFinished() ? level : level - 1;
}

void PlayerObjectUpgrade::MapJson(JsonFields& field) {
    field("Level", level);
    PurchaseTime::MapJson(field);
}

void GearUpgrade::MapJson(JsonFields& field) {
    field.NullIfEmpty("trackingId", trackingId);
    field("isNew", isNew);
}

}  // namespace vusk
