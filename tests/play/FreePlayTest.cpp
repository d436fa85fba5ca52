#include <gmock/gmock.h>

#include "backend/shop/ShopView.h"
#include "backend/shop/items/ShopItem.h"
#include "backend/store/IShop.h"
#include "foundation/config/tables/WorldTables.h"
#include "map/areas/PlayAreasController.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "screens/panels/operation/OperationBriefingUnit.h"
#include "server/backend/BackendAdmin.h"
#include "tests/screens/MapScreenFixture.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

using enum CurrencyType;

/// Where the tutorial leaves the player, played on with the finger alone: one screen leads to
/// the next, and every coin is paid on the backend too.
class FreePlayTest : public MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // Calls come when the test places them, so that none lies over the station.
        game.Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        game.Saved().isOptionalRegistrationHintShown = true;
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }));
    }
    void TearDown() override { game.Kill(); }

    /// On the device and on the backend.
    void Give(CurrencyType currency, int amount) {
        (*game.server)
            ->Admin()
            .GrantCurrency(game.PlayerId(), VUSKCurrencies::GetString(currency), amount);
        game.Saved().inventory.CollectVirtualCurrency(currency, amount);
    }

    void Press(std::string_view objectName) {
        QQuickItem* item = game.FindItem(objectName);
        ASSERT_TRUE(item) << objectName;
        game.Tap(item);
        game.Run(1);
    }
    void Choose(std::string_view term) {
        game.TapTerm(term);
        game.Run(1);
    }

    /// Brings the place into the middle of the screen with a drag, and taps it.
    void TapPlace(Vector2d coords) {
        const auto& camera = game.Get<MapCamera>();
        const auto toCanvas = [&] {
            const auto point =
                camera.WorldToCanvas(game.Get<IVuskMap>().GeoToWorldPosition(coords)).value();
            return QPointF(point.x, point.y);
        };
        const QPointF middle(540, 900);
        game.Drag(toCanvas(), middle, 0.6);
        game.Run(1);
        game.Tap(toCanvas());
        game.Run(1.5);
    }

    /// A tap on the station's own picture, which another label beside it may not cover.
    void OpenStation() {
        QQuickItem* face = game.FindLabel(*station);
        ASSERT_TRUE(face);
        ASSERT_TRUE(game.TapUncovered(*face)) << "Nothing of the station can be tapped.";
        game.Run(1.5);
    }

    VuskButton* BuyButtonOf(const std::string& id) {
        for (ShopItem* row : FindAllBelow<ShopItem>(*game.Hub().GetMainView()->GetShopView()))
            if (row->Id() == id)
                for (VuskButton* button : FindAllBelow<VuskButton>(*row))
                    if (button->objectName() == "buy") return button;
        return nullptr;
    }

    void OpenShopTab(std::string_view tab) {
        Choose("MainView/Shop");
        // The title names the tab that is open, and lies over its button.
        QQuickItem* topmost = game.FindText(tab);
        if (topmost && game.CanTap(*topmost)) game.Tap(topmost);
        game.Run(1);
    }

    void ExpectBalancesToMatchTheBackend() {
        const auto isSettled = [&] {
            const SaveGame& saved = game.Saved();
            return saved.pendingRewards.empty() && saved.sentSubtractCurrencies.empty() &&
                   std::ranges::all_of(saved.pendingSubtractCurrencies,
                                       [](const auto& spend) { return spend.second == 0; });
        };
        ASSERT_TRUE(game.RunUntil(isSettled, 60));
        for (const char* code : {"CO", "EM"})
            EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(code),
                      (*game.server)->Admin().Balance(game.PlayerId(), code))
                << code;
    }
};

TEST_F(FreePlayTest, ShopSendCollectPatrolUpgradeAndGrow) {
    Give(Coins, 100);
    Give(EMeralds, 300);

    // An operation, from the briefing to the reward.
    const Operation call = Place(OneEngineOp);
    TapOnMap(*game.Hub().FindSceneOperation(call.get()));
    game.Tap(Shown<OperationBriefingUnit>().at(0));
    game.Run(1.5);
    OpenStation();
    ASSERT_EQ(engine->playerUnit->assignedOperationGuid, call->guid);
    ASSERT_TRUE(game.RunUntil([&] { return call->state == PlayerOperationState::Finished; }, 180));
    game.Run(1);
    TapOnMap(*game.Hub().FindSceneOperation(call.get()));
    const std::int64_t beforeReward = Balance(Coins);
    game.TapTerm("Common/Collect");
    game.Run(2);
    EXPECT_GT(Balance(Coins), beforeReward);
    game.Screenshot("free-play-1-collected");

    // Back at its station, the engine is sent on patrol.
    ASSERT_TRUE(game.RunUntil(
        [&] { return engine->playerUnit->state == PlayerUnitState::IdleAtBuilding; }, 180));
    OpenStation();
    Press("lot0");
    ASSERT_EQ(Mode(), MainViewMode::UnitCommands);
    Choose("Panels/Patrol");
    TapPlace(test::TestWorld::At(300, 200));
    Choose("MainView/StartPatrol");
    game.Run(2);
    EXPECT_TRUE(game.Hub().FindPatrol(*engine->playerUnit));
    game.Screenshot("free-play-2-patrol");

    // The station is upgraded, and finished at once with emeralds.
    auto& upgrades = game.Get<BuildingUpgradeTools>();
    OpenStation();
    Press("upgrade");
    Press("buyUpgrade");
    if (game.FindText("Confirm")) Choose("Common/Confirm");
    ASSERT_TRUE(upgrades.IsUpgradeInProgress(station->playerBuilding.get()));
    OpenStation();
    Press("lot1");
    const std::int64_t emeralds = Balance(EMeralds);
    DoubleTap("Finish");
    EXPECT_LT(Balance(EMeralds), emeralds);
    EXPECT_EQ(upgrades.GetBuildingLevel(*station->playerBuilding), 1);
    game.Screenshot("free-play-3-upgraded");

    // A second engine for the new lot costs more coins than are left: emeralds make up the rest.
    const UnitsData& engineType = *engine->playerUnit->GetData();
    const Costs price = *game.Get<UnitTools>().GetNewUnitCosts(engineType, 0);
    ASSERT_LT(Balance(Coins), price.Coins());
    game.Hub().GetMainView()->ChangeToNormal();
    game.Run(1);
    OpenStation();
    Press("lot1");
    game.Run(1);
    game.Tap(BuyButtonOf(engineType.unitname));
    game.Run(1);
    game.Screenshot("free-play-4-shortfall");
    const std::int64_t emeraldsBefore = Balance(EMeralds);
    Press("payWithEmeralds");
    game.Run(2);
    EXPECT_LT(Balance(EMeralds), emeraldsBefore);
    if (Mode() == MainViewMode::SpawnUnit) OpenStation();
    ASSERT_EQ(game.Saved().units.size(), 2U);
    EXPECT_EQ(game.Saved().units[1]->playerBuildingGuid, station->playerBuilding->guid);

    // A hospital, bought in the shop and placed on a street of the home area.
    Give(Coins,
         static_cast<int>(
             game.Get<BuildingTools>().GetNextBuildingCosts(BuildingType::Hospital, 0).Coins()));
    OpenShopTab("Buildings");
    game.Tap(BuyButtonOf("Hospital"));
    game.Run(1);
    game.Screenshot("free-play-5-buy-hospital");
    if (game.FindText("Confirm")) Choose("Common/Confirm");
    ASSERT_EQ(Mode(), MainViewMode::SpawnBuilding);
    TapPlace(test::TestWorld::At(-250, 150));
    game.Screenshot("free-play-6-placing");
    Choose("Common/Confirm");
    game.Run(2);
    ASSERT_EQ(game.Saved().buildings.size(), 2U);
    EXPECT_EQ(game.Saved().buildings[1]->buildingType, BuildingType::Hospital);
    EXPECT_EQ(Mode(), MainViewMode::Normal);

    // A second area, far from home.
    const Costs areaPrice = game.Get<PlayAreasController>().GetNewPlayAreaCost();
    Give(Coins, static_cast<int>(areaPrice.Coins()));
    OpenShopTab("Buildings");
    Press("nextArea");
    Press("chooseHospital");
    Choose("Shop/ChoosePlace");
    TapPlace(test::TestWorld::At(2500, -1500));
    game.Screenshot("free-play-7-new-area");
    Choose("Common/Confirm");
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Get<PlayAreasController>().MergedPlayAreasCount() == 2; }, 30));
    game.Run(2);
    EXPECT_EQ(game.Saved().buildings.size(), 3U);
    game.Screenshot("free-play-8-two-areas");
    ExpectBalancesToMatchTheBackend();
}

}  // namespace
}  // namespace vusk
