/*
 * Tests the panels and popups for buildings, units, upgrades and areas on a map with one station
 * and one engine. The helpers set the money, choose an object and press its buttons, and Delay
 * gives a purchase or an upgrade a known remaining time. Results are read both from the screen and
 * from the records behind it. Each press runs the game for a second, so short delays are chosen
 * with these seconds in mind. Two services are kept under control: videos wait for the test's
 * answer, and new operations are put off.
 */
#include "backend/shop/ShopController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "screens/panels/building/BuildingSelectionUnit.h"
#include "screens/panels/building/FinishBuildButtons.h"
#include "screens/popups/PopupInspectBuilding.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "services/ads/IMobileAds.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "tests/screens/MapScreenFixture.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {
namespace {

using enum CurrencyType;

// Stands in for the ad service and keeps the callback of a rewarded video, so that a test decides
// when and how the video ends. Interstitials finish at once, and a video is always reported as
// ready.
struct HeldAds : IMobileAds {
    void ShowRewardedAd(std::function<void(RewardedAdOutcome)> callback) override {
        answer = callback;
    }
    void ShowInterstitialAd(std::function<void()> callback) override { callback(); }
    bool HasPreloadedRewardedAd() const override { return true; }

    std::function<void(RewardedAdOutcome)> answer;
};

class GearPanelsTest : public MapScreenFixture {
protected:
    void SetUp() override {
        // Has to be set before the base class sets up the game, so that the game is built with
        // these ads.
        game.rebind = [this](ServiceContainer& services) {
            services.BindInstance<IMobileAds>(ads);
        };
        MapScreenFixture::SetUp();
        // Puts the next operation so far off that none appears by chance and covers a button or a
        // label.
        game.Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        for (const CurrencyType currency : {Coins, T1, T2, T3, T4}) Give(currency, 5'000'000);
        Give(EMeralds, 500);
    }
    // Ends the game while the ads still exist. They are a member of this class and would be
    // destroyed before the game, which belongs to the base class.
    void TearDown() override { game.Kill(); }

    void Give(CurrencyType currency, std::int64_t amount) {
        game.Saved().inventory.SetVirtualCurrency(currency, amount);
    }
    MainView& View() { return *game.Hub().GetMainView(); }
    PlayerBuilding& Station() { return *station->playerBuilding; }
    const UnitsData& EngineType() { return *engine->playerUnit->GetData(); }

    void Press(std::string_view objectName) {
        game.Tap(game.FindItem(objectName));
        game.Run(1);
    }
    void Choose(std::string_view term) {
        game.TapTerm(term);
        game.Run(1);
    }
    void OpenStation() {
        // Leaves any open panel first, so that the station is selected from the normal mode each
        // time.
        View().ChangeToNormal();
        View().SelectBuilding(station);
        game.Run(1);
    }
    void OpenEngine() {
        OpenStation();
        // The first lot holds the fixture's engine.
        Press("lot0");
    }
    // Restarts a waiting time from now. Duration, start and finish are written together so that
    // they agree, and fractions of an hour give waits of seconds: 0.001 hours are 3.6 seconds.
    static void Delay(PurchaseTime& wait, double hours) {
        wait.purchaseDuration = hours * 3600;
        wait.purchaseTimeStartUtc = VuskDateTime::UtcNow();
        wait.purchaseTimeFinishUtc = wait.purchaseTimeStartUtc.AddHours(hours);
    }

    HeldAds ads;
};

TEST_F(GearPanelsTest, TheLotsFollowTheLevel) {
    struct Case {
        int level;
        std::size_t shown;
        int free;
    };
    // Level n opens n + 1 lots and the engine takes one, which leaves n free: three lots at level
    // 2, two of them free. The panel shows four lots up to level 2 and eight from level 3 in these
    // cases.
    for (const Case c : {Case{0, 4, 0}, {2, 4, 2}, {3, 8, 3}, {7, 8, 7}}) {
        SCOPED_TRACE(c.level);
        game.SetLevel(*station, c.level);
        OpenStation();
        const auto lots = Shown<BuildingSelectionUnit>();
        ASSERT_EQ(lots.size(), c.shown);
        EXPECT_TRUE(lots[0]->IsUnitAssigned());
        EXPECT_EQ(std::ranges::count_if(lots, &BuildingSelectionUnit::IsFreeParking), c.free);
        EXPECT_EQ(game.Sees("Top level"), c.level == 7);
        if (c.level == 3) Photograph("panel-building");
    }
}

TEST_F(GearPanelsTest, AnOpenPanelNamesItsBuildingInTheNewLanguage) {
    OpenStation();
    ASSERT_TRUE(game.Sees("Fire station"));
    // The panel stays open during the change, so it has to replace the name by itself.
    game.Hub().SetLanguage("German");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Feuerwache"));
    EXPECT_FALSE(game.Sees("Fire station"));
    game.Screenshot("panel-building-language-de");
}

TEST_F(GearPanelsTest, AnUpgradeIsBoughtFollowedAndFinishedWithEmeralds) {
    auto& upgrades = game.Get<BuildingUpgradeTools>();
    // Read before the purchase, because the price depends on the level that the building has now.
    const std::int64_t price = upgrades.GetBuildingUpgradeCosts(&Station()).Coins();
    const std::int64_t coins = Balance(Coins);
    OpenStation();
    Press("upgrade");
    Photograph("panel-upgrade");
    Press("buyUpgrade");
    Choose("Common/Confirm");
    EXPECT_EQ(Mode(), MainViewMode::Normal);
    EXPECT_EQ(Balance(Coins), coins - price);
    ASSERT_TRUE(upgrades.IsUpgradeInProgress(&Station()));

    // Sets a known remaining time, as the cost of finishing depends on it.
    Delay(*upgrades.GetUpgradeData(Station()), 18);
    OpenStation();
    Photograph("panel-building-upgrading");
    // At level 0 the next lot is lot1. The one after it does not react, and the panel stays as it
    // was.
    Press("lot2");
    EXPECT_EQ(Mode(), MainViewMode::BuildingCommands) << "Only the next lot leads to the upgrade.";
    Press("lot1");
    Photograph("panel-upgrade-running");
    EXPECT_FALSE(game.Sees("Free")) << "No video skips 18 hours.";
    const std::int64_t emeralds = Balance(EMeralds);
    DoubleTap("Finish");
    // The remaining 18 hours cost 50 emeralds, and the double tap must pay them just once.
    EXPECT_EQ(Balance(EMeralds), emeralds - 50);
    EXPECT_EQ(upgrades.GetBuildingLevel(Station()), 1);
    EXPECT_EQ(Mode(), MainViewMode::BuildingCommands);
    EXPECT_TRUE(Shown<BuildingSelectionUnit>().at(1)->IsFreeParking());
}

TEST_F(GearPanelsTest, AnUpgradeThatEndsByItselfOpensItsLot) {
    game.Get<BuildingUpgradeTools>().UpgradeBuilding(Station());
    // Lasts 3.6 seconds. Opening the station takes one, so the button for speeding up is still
    // there, and the four seconds after that carry the upgrade past its end with the panel open.
    Delay(*game.Get<BuildingUpgradeTools>().GetUpgradeData(Station()), 0.001);
    OpenStation();
    EXPECT_TRUE(game.FindItem("speedUp"));
    game.Run(4);
    EXPECT_FALSE(game.FindItem("speedUp"));
    Press("lot1");
    EXPECT_TRUE(View().IsInSubmenu()) << "A free lot leads to the shop.";
}

TEST_F(GearPanelsTest, TheLastBuildingOfAnAreaStays) {
    OpenStation();
    game.TapTerm("Panels/Relocate");
    game.Run(0.3);
    // The station is the area's one building, so the request is refused with a message and no
    // popup asks for confirmation.
    EXPECT_TRUE(game.Sees(Localization::Translate("Messages/CannotRelocateLastBuilding")));
    EXPECT_FALSE(game.Get<PopupHelper>().IsAnyPopupVisible());
}

TEST_F(GearPanelsTest, OnlyAWatchedVideoFinishesAUnit) {
    // Under two hours a video is offered, unlike for the 18 hours of the upgrade above.
    Delay(*engine->playerUnit, 1.9);
    OpenEngine();
    Photograph("popup-inspect-unit");
    Choose("Panels/WatchVideo");
    ASSERT_TRUE(ads.answer);
    // A video closed early gives nothing, and its button must remain for the second try.
    ads.answer(RewardedAdOutcome::Closed);
    game.Run(1);
    EXPECT_FALSE(engine->playerUnit->IsBuilt());

    Choose("Panels/WatchVideo");
    ads.answer(RewardedAdOutcome::Rewarded);
    game.Run(1);
    EXPECT_TRUE(engine->playerUnit->IsBuilt());
    // The popup has nothing left to offer once the unit is finished, so it closes by itself.
    EXPECT_TRUE(Shown<PopupInspectUnit>().empty());
}

TEST_F(GearPanelsTest, TooFewEmeraldsFinishNothing) {
    Delay(Station(), 36);
    // One emerald short of the price of 100 for 36 hours. The attempt must take nothing and
    // replace the building's popup with another one.
    Give(EMeralds, 99);
    OpenStation();
    Photograph("popup-inspect-building");
    EXPECT_EQ(Shown<FinishBuildButtons>().at(0)->GetEmeraldCost(), 100);
    Choose("Panels/FinishNow");
    EXPECT_FALSE(Station().IsBuilt());
    EXPECT_EQ(Balance(EMeralds), 99);
    EXPECT_TRUE(Shown<PopupInspectBuilding>().empty());
    EXPECT_TRUE(game.Get<PopupHelper>().IsAnyPopupVisible());
}

TEST_F(GearPanelsTest, ABuildingTypeIsShownAtItsFirstLevel) {
    // Shows a type and not an owned building, so the first level's picture appears and there is
    // nothing to finish.
    game.Get<PopupHelper>().ShowInspectBuilding(BuildingType::Policestation);
    game.Run(1);
    const auto pictures = FindAllBelow<VuskImage>(*Shown<PopupInspectBuilding>().at(0));
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const VuskImage* picture) {
        return picture->GetSprite() == "buildings/policestation";
    }));
    EXPECT_TRUE(Shown<FinishBuildButtons>().empty());
}

TEST_F(GearPanelsTest, AUnitKeepsItsCallNameAndGoesOnPatrol) {
    OpenEngine();
    ASSERT_EQ(Mode(), MainViewMode::UnitCommands);
    Photograph("panel-unit");
    // Kept as a copy to compare after the patrol, when the name must not have been drawn anew.
    const std::string name = engine->playerUnit->callName.value();
    EXPECT_TRUE(game.Sees(name));
    Choose("Panels/Patrol");
    EXPECT_EQ(Mode(), MainViewMode::SetPatrolRoute);
    // A tap on the open map gives the patrol a point to drive to before it is started.
    game.Tap(QPointF(700, 700));
    game.Run(1);
    Choose("MainView/StartPatrol");
    game.Run(2);
    ASSERT_TRUE(game.Hub().FindPatrol(*engine->playerUnit));

    OpenEngine();
    EXPECT_EQ(engine->playerUnit->callName, name);
    Choose("Panels/ToDepot");
    EXPECT_FALSE(engine->IsPatrolling());
}

TEST_F(GearPanelsTest, AUnitTypeIsUpgradedAgainFromThePopupOfItsRunningUpgrade) {
    auto& upgrades = game.Get<UnitUpgradeTools>();
    upgrades.UpgradeUnit(EngineType(), 0);
    // Lasts 7.2 seconds. Opening the engine and pressing the button take three, so the popup still
    // shows the running upgrade, and six more bring it past the end while it is open.
    Delay(*upgrades.GetPlayerUnitUpgrade(EngineType(), 0), 0.002);
    OpenEngine();
    Press("speedUp");
    Photograph("popup-upgrade-unit-running");
    game.Run(6);
    Photograph("popup-upgrade-unit");
    // Two steps of ten percent: 1.1 gives 110%, and 1.1 times 1.1 gives 121%.
    EXPECT_TRUE(game.Sees("110%") && game.Sees("121%"));
    game.Tap(
        qvariant_cast<QQuickItem*>(Shown<PopupUpgradeUnit>().at(0)->property("buttonUpgrade")));
    game.Run(1);
    Choose("Common/Confirm");
    EXPECT_TRUE(upgrades.IsUnitUpgradeInProgress(&EngineType(), 0));
    EXPECT_EQ(Mode(), MainViewMode::UnitCommands);
}

TEST_F(GearPanelsTest, NoUpgradeIsOfferedAfterTheLast) {
    auto& upgrades = game.Get<UnitUpgradeTools>();
    upgrades.UpgradeUnit(EngineType(), 0);
    const auto last = upgrades.GetPlayerUnitUpgrade(EngineType(), 0);
    // Sets the running upgrade to the highest level directly, which saves buying all the levels
    // before it.
    last->level = game.Get<GameConfig>().MaxUnitUpgrades();
    Delay(*last, 0.001);
    game.Get<PopupHelper>().ShowUpgradeUnit(EngineType(), 0);
    game.Run(1);
    EXPECT_TRUE(game.FindText("Finish"));
    // The upgrade lasts 3.6 seconds, of which the popup has used one. After these four it is over,
    // and neither finishing nor a further upgrade may be offered.
    game.Run(4);
    EXPECT_TRUE(game.Sees("Top level"));
    EXPECT_FALSE(game.FindText("Upgrade"));
    EXPECT_FALSE(game.FindText("Finish"));
}

TEST_F(GearPanelsTest, TheInventoryButtonPlacesAPurchaseThatHasLostItsArea) {
    EXPECT_FALSE(game.FindItem("inventory"));
    // No area 77 exists here, so the purchase belongs to none that the player can visit.
    game.Get<ShopController>().AddToInventory(BuildingType::Hospital, InventoryAddReason::Purchase,
                                              77);
    // The item was added behind the screen's back, so the main view is told to draw its buttons
    // again.
    View().ForceRedraw();
    game.Run(1);
    Press("inventory");
    EXPECT_EQ(Mode(), MainViewMode::SpawnBuilding);
    // While the building is being placed, the button stays visible but cannot start a second
    // placing.
    EXPECT_FALSE(dynamic_cast<VuskButton&>(*game.FindItem("inventory")).IsInteractable());
    Photograph("panel-inventory");
}

TEST_F(GearPanelsTest, TheHomeButtonVisitsEachAreaAndNamesIt) {
    const Vector2d far = test::TestWorld::At(6000, 0);
    const int second = game.AddArea(far);
    game.AddBuilding(BuildingType::Hospital, far, second);
    auto& areas = game.Get<PlayAreasController>();
    areas.SetAreaName(second, "Eastside");
    Choose("MainView/Home");
    game.Run(1);
    EXPECT_EQ(areas.CurrentSelectedPlayArea(), second);
    EXPECT_TRUE(game.Sees("Eastside"));
    const QQuickItem* caption = game.FindItem("areaCaption");
    ASSERT_TRUE(caption);
    const SceneOperation& below = game.AddOperation(test::TestWorld::At(6000, 200), 40, second);
    game.Run(0.5);
    const std::vector<QQuickItem*> drawn = game.DrawnItems();
    // The position in the drawing order, where a larger number is drawn later and so lies on top.
    const auto depth = [&](const QQuickItem* item) {
        return std::ranges::find(drawn, item) - drawn.begin();
    };
    ASSERT_TRUE(game.FindLabel(below));
    EXPECT_LT(depth(game.FindLabel(below)), depth(caption)) << "The name lies under the badges.";
    Photograph("panel-area-name");
    game.Run(4);
    // After its time the name may either be gone or remain as an invisible item.
    caption = game.FindItem("areaCaption");
    EXPECT_TRUE(!caption || caption->opacity() == 0);
    // From the last of the two areas the button goes round to the first.
    Choose("MainView/Home");
    game.Run(2);
    EXPECT_EQ(areas.CurrentSelectedPlayArea(), 0);
}

/// A call that stands where the area's name would be shown: the name moves down out of its way,
/// so that both can be read, and still lies under the badges of what stands there.
TEST_F(GearPanelsTest, TheAreasNameGivesWayToACallWhereItWouldStand) {
    const Vector2d far = test::TestWorld::At(6000, 0);
    const int second = game.AddArea(far);
    game.AddBuilding(BuildingType::Hospital, far, second);
    game.Get<PlayAreasController>().SetAreaName(second, "Eastside");
    Choose("MainView/Home");
    const QQuickItem* caption = game.FindItem("areaCaption");
    ASSERT_TRUE(caption && caption->opacity() > 0);
    const auto rectOf = [](const QQuickItem& item) {
        return item.mapRectToScene(item.boundingRect());
    };
    // The place of the name before any call is near, against which the later positions are
    // measured.
    const QRectF shown = rectOf(*caption);

    // Finds how far north a call must stand to lie on the name: metres from the canvas' scale.
    const SceneOperation& south = game.AddOperation(test::TestWorld::At(6000, -150), 40, second);
    const SceneOperation& north = game.AddOperation(test::TestWorld::At(6000, 150), 40, second);
    game.Run(0.3);
    ASSERT_TRUE(game.FindLabel(south) && game.FindLabel(north));
    // The two calls stand 300 metres apart, and y grows downwards on the canvas, so the southern
    // label has the larger value and the scale comes out positive.
    const double pixelsPerMetre = (rectOf(*game.FindLabel(south)).center().y() -
                                   rectOf(*game.FindLabel(north)).center().y()) /
                                  300;
    ASSERT_GT(pixelsPerMetre, 0);
    // Goes from the southern label up to the name and takes off the 150 metres by which that call
    // lies south of the centre. With labels at 900 and 600 the scale is 1, and a name at 300 gives
    // 600 - 150 = 450 metres north.
    const double metres =
        (rectOf(*game.FindLabel(south)).center().y() - shown.center().y()) / pixelsPerMetre - 150;
    // The measuring calls go away again, so that the name has to avoid just the one placed on it.
    for (const SceneOperation* measure : {&south, &north})
        game.Get<OperationsController>().DestroyOperation(const_cast<SceneOperation*>(measure));
    const SceneOperation& onTheName =
        game.AddOperation(test::TestWorld::At(6000, metres), 40, second);
    // A few frames are enough for the new label to exist, while the name needs longer to move.
    game.Step(3);
    const QQuickItem* call = game.FindLabel(onTheName);
    ASSERT_TRUE(call);
    ASSERT_TRUE(rectOf(*call).intersects(shown)) << "The call stands on the name's place.";

    game.Run(0.5);
    // A faded name would prove nothing, so it must be readable at the moment when the overlap is
    // checked.
    ASSERT_GT(caption->opacity(), 0.9) << "The name is still shown in full.";
    const QRectF moved = rectOf(*caption);
    for (const QQuickItem* item : game.DrawnItems()) {
        const bool isOfACall = item == call || call->isAncestorOf(item);
        // Compares just the texts and pictures that can be seen. The frames around them may reach
        // over the name without covering it.
        if (!isOfACall || (!item->inherits("QQuickText") && !item->inherits("vusk::Picture")))
            continue;
        EXPECT_FALSE(rectOf(*item).intersects(moved))
            << "The call's " << item->metaObject()->className() << " lies on the name.";
    }
    EXPECT_GT(moved.top(), shown.top()) << "It moved down, not up into the top bar.";
    const std::vector<QQuickItem*> drawn = game.DrawnItems();
    const auto depth = [&](const QQuickItem* item) {
        return std::ranges::find(drawn, item) - drawn.begin();
    };
    EXPECT_LT(depth(call), depth(caption)) << "The name still lies under the badges.";
    Photograph("panel-area-name-beside-a-call");

    game.Run(4);
    EXPECT_EQ(caption->opacity(), 0);
    // The shift must not stay behind, or the next name would start too low.
    EXPECT_DOUBLE_EQ(rectOf(*caption).top(), shown.top()) << "The next name starts at its place.";
}

}  // namespace
}  // namespace vusk
