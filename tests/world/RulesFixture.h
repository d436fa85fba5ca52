#pragma once

#include <gtest/gtest.h>

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk::test {

/// A fire station in the home area. Every price table is rewritten to tell which row was read:
/// the coins are 1000 × area + 100 × block + count, as is the duration, and there are 7 tickets.
class RulesFixture : public testing::Test {
protected:
    static constexpr auto Fire = BuildingType::Firestation;
    static constexpr auto Hospital = BuildingType::Hospital;

    RulesFixture() {
        world.Begin();
        world.AddBuilding(Fire);
        auto& config = world.Get<GameConfig>();
        for (auto& row : config.buildingCostsV2.dataArray) Mark(row, 0, row.buildingcount);
        for (auto& row : config.buildingUpgradesV2.dataArray)
            Mark(row, row.building, row.upgradecount);
        for (auto& row : config.unitCostsV2.dataArray) Mark(row, row.unittier, row.unitcount);
        for (auto& row : config.unitUpgradesV2.dataArray) Mark(row, row.unittier, row.upgradecount);
    }

    static void Mark(auto& row, int block, int count) {
        row.coins = row.durationuntilcompleted = 1000 * row.area + 100 * block + count;
        row.ticketst1 = 7;
    }

    BuildingTools& Buildings() { return world.Get<BuildingTools>(); }
    BuildingUpgradeTools& Upgrades() { return world.Get<BuildingUpgradeTools>(); }
    UnitTools& Units() { return world.Get<UnitTools>(); }
    SceneBuilding& Station() { return world.Building(); }
    const UnitsData& Type(UnlockLevel tier = UnlockLevel::A, BuildingType type = Fire) {
        return *world.Get<GameConfig>().FindUnitsData(type, tier);
    }

    /// Leaves a building type or a unit type among the unplaced purchases.
    std::shared_ptr<UnplacedPurchase> Buy(const auto& what, int playArea = 0) {
        return world.Get<ShopController>().AddToInventory(what, InventoryAddReason::Purchase,
                                                          playArea);
    }

    /// Founds area 1 with a fire station, far away or so close that it merges with the home area.
    SceneBuilding& AddSecondArea(bool isMerged) {
        const Vector2d place = TestWorld::At(isMerged ? 300 : 5000, 0);
        return world.AddBuilding(Fire, place, world.AddArea(place));
    }

    TestWorld world;
    Owner listener;
};

}  // namespace vusk::test
