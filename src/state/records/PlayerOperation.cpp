/*
 * Resolves an operation's table row from its id and derives the title, the term key and the number
 * of vehicles from it. The row is looked up on each call and not kept, so these values follow the
 * table, while rewards, progress and timers belong to the operation and are stored with it.
 */
#include "state/records/PlayerOperation.h"

#include "foundation/config/GameConfig.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

const OperationsData* PlayerOperation::GetData() const {
    return GameConfig::Instance()->FindOpData(dataId);
}

int PlayerOperation::RequiredVehiclesCount() const {
    const OperationsData* row = GetData();
    // One vehicle for each entry in the row's unit list, so a row with three names needs three.
    return row ? static_cast<int>(row->unitsnames.size()) : 0;
}

std::string PlayerOperation::Title() const {
    const OperationsData* row = GetData();
    return row ? row->title : "";
}

std::string PlayerOperation::GetTitleLocaKey() const {
    const OperationsData* row = GetData();
    // Without a row the key is the bare prefix.
    return "OP_TITLE_" + (row ? row->id : "");
}

std::string PlayerOperation::ToString() const {
    const OperationsData* row = GetData();
    return fmt::format("PlayerOperation(Duration: {}, Title: {}, Units: {})", duration,
                       row ? row->title : "", row ? Text::Join(row->unitsnames, ", ") : "");
}

void PlayerOperation::MapJson(JsonFields& field) {
    field.NullIfEmpty("Guid", guid);
    // The embedded row is still mapped beside DataId, but GetData goes by the id alone.
    field("Data", data);
    field.NullIfEmpty("DataId", dataId);
    field("Coords", coords);
    field("StreetName", streetName);
    field("Duration", duration);
    field("CoinReward", coinReward);
    field("BonusTicketsReward", bonusTicketsReward);
    field("State", state);
    field("NormalizedProgress", normalizedProgress);
    field("LastSimulationUtc", lastSimulationUtc);
    field("SpawnTimeUtc", spawnTimeUtc);
    field("HotspotGuid", hotspotGuid);
    field("IsTutorialOp", isTutorialOp);
    field("PlayArea", playArea);
    field("DespawnTimeLeft", despawnTimeLeft);
    field("IsPrio", isPrio);
    field("PrioBonus", prioBonus);
    field("Analyzed", isAnalyzed);
    field("EmergencyBonusTime", emergencyBonusTime);
    field("HasEmergencyBonus", hasEmergencyBonus);
    // The total reward is not stored: TotalCoinReward adds these coins to CoinReward on demand.
    field("EmergencyBonusCoins", emergencyBonusCoins);
}

}  // namespace vusk
