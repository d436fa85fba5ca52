#pragma once

#include <memory>

#include "state/records/PurchaseTime.h"

namespace vusk {

/// The latest upgrade of one building or one unit model, running or finished.
struct PlayerObjectUpgrade : PurchaseTime {
    /// The level that the upgrade raises to, or has reached.
    int level = 0;

    static std::shared_ptr<PlayerObjectUpgrade> NewCopy(const PlayerObjectUpgrade& upgrade) {
        return std::make_shared<PlayerObjectUpgrade>(upgrade);
    }

    bool IsUpgradeFinished() const { return IsFinishReached(); }
    /// A running upgrade counts only when `upgradeIndependent`.
    int GetLevel(bool upgradeIndependent) const;

    void MapJson(JsonFields& field);
};

/// A build or upgrade whose start has been tracked and whose finish has not.
struct GearUpgrade {
    std::string trackingId;
    /// It started from level 0.
    bool isNew = false;

    void MapJson(JsonFields& field);
    bool operator==(const GearUpgrade&) const = default;
};

}  // namespace vusk
