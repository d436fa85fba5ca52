/*
 * Checks the wiring of the service container in a started game against two lists of types. The
 * first list holds keys that must be found, the second holds classes that must not be found under
 * their own type. `KeysThatAre` turns either list into the names that break the expectation, so a
 * failure prints the offending services instead of a bare false. A type belongs in one list at
 * most, since the two tests demand opposite results for it. Whoever adds, removes or rebinds a
 * service has to keep the lists in step.
 */
#include <gmock/gmock.h>

#include "backend/account/BackendPlayerManager.h"
#include "backend/account/BackendSessionController.h"
#include "backend/account/SignInWithGoogleManager.h"
#include "backend/friends/BackendFriendList.h"
#include "backend/friends/BackendFriendsLeaderboard.h"
#include "backend/friends/FriendsController.h"
#include "backend/rewards/BackendRewardsController.h"
#include "backend/rewards/BackendVirtualCurrencies.h"
#include "backend/shop/ShopController.h"
#include "backend/store/BackendOfflineSyncShop.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/startup/LoadApp.h"
#include "core/system/DiskController.h"
#include "core/system/FrameRateController.h"
#include "core/time/TimeCheatDetection.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/LocalGameSettings.h"
#include "foundation/settings/PlayFabTitleData.h"
#include "foundation/util/VUSKGlobalLocaParams.h"
#include "map/areas/PlayAreasController.h"
#include "map/geocoding/MapBoxReverseGeocodingService.h"
#include "map/geocoding/MetaReverseGeocodingService.h"
#include "map/geocoding/NominatimReverseGeocodingService.h"
#include "map/grid/GridController.h"
#include "map/location/LocationHelper.h"
#include "map/poi/POIController.h"
#include "map/poi/VectorTilePOIService.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/MapStyleController.h"
#include "map/view/VuskOnlineMap.h"
#include "map/weather/WeatherManager.h"
#include "platform/device/StatusBar.h"
#include "platform/device/analytics/AnalyticsSdks.h"
#include "progression/achievements/AchievementController.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/leagues/BackendLeagueClient.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/mastery/BackendMasteryService.h"
#include "progression/mastery/MasteryController.h"
#include "progression/profile/PlayerStatsController.h"
#include "progression/profile/PlayerTitleController.h"
#include "progression/seasons/SeasonSkinController.h"
#include "screens/gates/LegalTextsController.h"
#include "screens/news/PopupInfoScreenController.h"
#include "screens/news/PopupTitleNewsController.h"
#include "screens/panels/hotspot/HotspotCanvasController.h"
#include "screens/panels/operation/OperationCanvasController.h"
#include "services/ads/InterstitialsController2.h"
#include "services/ads/MediationAds.h"
#include "services/ads/PlayerSegmentation.h"
#include "services/consent/ConsentController.h"
#include "services/experiments/ABTestController.h"
#include "services/notifications/AndroidLocalNotificationsService.h"
#include "services/notifications/NotificationsLocalizer.h"
#include "services/rating/RateAppControllerSimple.h"
#include "services/tracking/AnalyticsSdkTracking.h"
#include "services/tracking/AttributionTracking.h"
#include "services/tracking/LumetraDataAPI.h"
#include "services/tracking/MultiTracking.h"
#include "services/tracking/TrackingController.h"
#include "state/economy/InventoryController.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/CachedSaveGameManager.h"
#include "state/saving/LocalSaveGameManager.h"
#include "state/saving/LocalSettingsCache.h"
#include "state/saving/PlayFabSaveGameManager.h"
#include "state/saving/SaveGameVersionController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/markers/BorderMarkerCanvas.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/ComboController.h"
#include "world/bonuses/EmergencyBonusController.h"
#include "world/bonuses/PrioCallController.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/gifts/GiftController.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/operations/ProgressionOpsController.h"
#include "world/operations/TutorialOperationsController.h"
#include "world/roamers/IceCreamTruckController.h"
#include "world/roamers/RoamersController.h"
#include "world/spawning/SpawnController.h"
#include "world/units/PathsController.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk::test {
namespace {

// Carries a list of types and no data. An empty object of it can be passed as an argument, from
// which the compiler deduces the types, so callers need not spell them out. No listed type is ever
// constructed through it, which is why abstract interfaces can stand beside concrete classes.
template <class... Keys>
struct KeyList {};

// Every key under which the game asks for a service, in the order of binding.
using GameServiceKeys = KeyList<
    GameConfig, OperationsController, TutorialOperationsController, OperationCanvasController,
    HotspotCanvasController, HotspotsController, PopupInfoScreenController,
    ProgressionOpsController, VuskRoutingService, AnimationCanvas, BorderMarkerCanvas,
    GridController, CoroutineRunner, AudioController, GameController, PlayAreasController,
    FriendsController, PlayerTitleController, LocalSaveGameManager, PlayFabSaveGameManager,
    ISaveGameManager, PathsController, SaveGameVersionController, LocalSettingsCache,
    BackendPlayerManager, IPlayerManager, AttributionTracking, AnalyticsSdkTracking, LumetraDataAPI,
    ITracking, TrackingController, LocationHelper, IFriendList, PlayFabInventoryManager, IVuskMap,
    SpawnController, EmergencyBonusController, ShopController, InventoryController, IGameSettings,
    ILeagueClient, HighscoreController, IFriendsLeaderboard, ITitleData, AchievementController,
    UnitTools, UnitUpgradeTools, BuildingTools, BuildingUpgradeTools, FrameRateController,
    IRewardsController, InterstitialsController2, IMobileAds, ConsentController, AttributionSdk,
    IShop, BackendVirtualCurrencies, POIController, GiftController, IPOIService, PopupHelper,
    TutorialInteractionController, UnlockHintsController, TimeCheatDetection, ComboController,
    ISignInManager, INotificationService, INotificationsLocalizer, RateAppControllerSimple,
    PopupTitleNewsController, LeagueEndController, LegalTextsController, IABTestController,
    MapStyleController, VUSKGlobalLocaParams, PlayerStatsController, LoadApp, ISessionController,
    MasteryController, IMasteryService, IReverseGeocodingService, MapBoxReverseGeocodingService,
    NominatimReverseGeocodingService, IStatusBar, PrioCallController, RoamersController,
    IceCreamTruckController, PlayerSegmentation, LoginBonus2Tools, DiskController,
    SeasonSkinController, WeatherManager>;

// Services that are asked for only under their interface.
using InterfaceOnlyServices =
    KeyList<CachedSaveGameManager, BackendFriendList, VuskOnlineMap, LocalGameSettings,
            BackendLeagueClient, BackendFriendsLeaderboard, PlayFabTitleData,
            BackendRewardsController, MediationAds, BackendOfflineSyncShop, VectorTilePOIService,
            SignInWithGoogleManager, AndroidLocalNotificationsService, NotificationsLocalizer,
            ABTestController, BackendSessionController, BackendMasteryService,
            MetaReverseGeocodingService, SimulatedStatusBar, MultiTracking>;

/// The keys among `keys` that are bound (`bound`) or not.
template <class... Keys>
std::vector<std::string> KeysThatAre(bool bound, ServiceContainer& services,
                                     KeyList<Keys...> /*keys*/) {
    // Stays empty when no key matches, which is the passing result in both tests. Names are added
    // in the order of the list, because the comma fold below evaluates its calls from left to
    // right.
    std::vector<std::string> names;
    // Takes the key as a runtime value, so one plain lambda serves every type. The fold below
    // calls it once per listed type; for `KeyList<GameConfig, IShop>` that would be two calls,
    // first with the key of `GameConfig`, then with that of `IShop`.
    const auto check = [&](TypeKey key) {
        // Comparing with `bound` lets one condition serve both questions. With `bound` false, a
        // missing service gives false == false and is recorded, while a found one gives true ==
        // false and is passed over. With `bound` true the outcome is reversed.
        if ((services.Find(key) != nullptr) == bound) names.emplace_back(key.describe());
    };
    (check(TypeKey::Of<Keys>()), ...);
    return names;
}

// Plays the game before it looks, so the log also covers what the services do while the game
// starts.
TEST(GameLogicInstallerTest, EveryServiceOfTheGameIsBoundAndMade) {
    TestGame game;
    game.Play();
    ServiceContainer& services = game.GetEngine().Services();
    // Asks for the keys that are not bound, so the expected list is empty and a failure names each
    // missing service.
    EXPECT_THAT(KeysThatAre(false, services, GameServiceKeys{}), testing::IsEmpty());
    // A service can be found and still have reported a problem on the way, so a complete container
    // alone is not enough; the log must be free of errors too.
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

// Guards the rule that code depends on the interface where one is meant to be used. If such a
// class could also be found by its own type, callers could bypass the interface.
TEST(GameLogicInstallerTest, AServiceBoundUnderAnInterfaceIsOneObjectAndNotFoundByItsClass) {
    TestGame game;
    game.Launch();
    ServiceContainer& services = game.GetEngine().Services();
    // A class that is not bound in any way passes this check as well. That the interfaces
    // themselves are available is covered by the previous test, so the two belong together.
    EXPECT_THAT(KeysThatAre(true, services, InterfaceOnlyServices{}), testing::IsEmpty());

    // Compares addresses, not values: two requests must return the same object, or state kept by
    // the service would be split between its users.
    EXPECT_EQ(&services.Get<ITracking>(), &services.Get<ITracking>());
    // `BackendPlayerManager` is available under both its class and its interface, so it stands in
    // the first list and not in the second. Both keys must lead to one object, or a login seen
    // through one would be unknown to the other. The cast yields the address of the interface
    // part, which makes the two pointers comparable.
    EXPECT_EQ(static_cast<IPlayerManager*>(&services.Get<BackendPlayerManager>()),
              &services.Get<IPlayerManager>());
}

}  // namespace
}  // namespace vusk::test
