#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "map/geo/ICoords.h"
#include "platform/base/DateTime.h"
#include "state/economy/Costs.h"

namespace vusk {

struct OperationsData;

NAMED_ENUM(PlayerOperationState, Idle, Working, Finished);

/// An emergency on the map: what it is, what it pays and how far the work on it has come.
struct PlayerOperation : ICoords {
    static constexpr float NeverDespawns = std::numeric_limits<float>::max();

    std::string guid;
    /// The row that save games of data version 0 embedded. Use `Data2`.
    std::shared_ptr<OperationsData> data;
    std::string dataId;
    Vector2d coords;
    std::optional<std::string> streetName;
    /// The working time in seconds.
    double duration = 0;
    std::int64_t coinReward = 0;
    CurrencyAmounts bonusTicketsReward;
    PlayerOperationState state = PlayerOperationState::Idle;
    double normalizedProgress = 0;
    DateTime lastSimulationUtc;
    DateTime spawnTimeUtc;
    std::optional<std::string> hotspotGuid;
    bool isTutorialOp = false;
    int playArea = 0;
    /// Seconds until it disappears unless units are sent.
    float despawnTimeLeft = NeverDespawns;
    bool isPrio = false;
    std::optional<CurrencyWithAmount> prioBonus;
    /// The player has inspected it.
    bool isAnalyzed = false;
    /// Seconds that the emergency bonus has run.
    float emergencyBonusTime = 0;
    bool hasEmergencyBonus = false;
    std::int64_t emergencyBonusCoins = 0;

    /// Set by the spawner and run when the spawn is confirmed. Not stored.
    std::function<void(const std::shared_ptr<PlayerOperation>&)> onSpawnSuccess;

    Vector2d Coords() const override { return coords; }

    /// Its row of the operation table; null, and logged, when the id names none. What derives from
    /// the row is then empty or 0.
    const OperationsData* GetData() const;
    const OperationsData* Data2() const { return GetData(); }
    int RequiredVehiclesCount() const;
    std::string Title() const;
    std::string GetTitleLocaKey() const;

    bool IsHotspotOp() const { return hotspotGuid && !hotspotGuid->empty(); }
    /// It was placed without a street address.
    bool IsFallbackLocation() const { return !streetName || streetName->empty(); }
    std::int64_t TotalCoinReward() const { return coinReward + emergencyBonusCoins; }

    std::string ToString() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk
