/*
 * Registers the game's own services with the container, pairing each concrete class with the types
 * under which other code asks for it. Nothing is put to work here; the calls only state what the
 * container can supply. Game runs this once, after the platform's bindings and before the
 * environment's hook, which may still replace any of these entries. Some entries put creation off
 * until the first request, and two leave it to a factory function.
 */
#include "core/startup/GameLogicInstaller.h"

#include "backend/account/BackendPlayerManager.h"
#include "backend/account/BackendSessionController.h"
#include "backend/account/SignInWithGoogleManager.h"
#include "backend/friends/BackendFriendList.h"
#include "backend/friends/BackendFriendsLeaderboard.h"
#include "backend/friends/FriendsController.h"
#include "backend/functions/SentRequests.h"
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
#include "platform/engine/ServiceContainer.h"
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
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/PathsController.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

// With a single type, a class is requested under its own name. Any further types are the names it
// is requested by: Bind<LocalGameSettings, IGameSettings> serves code that injects IGameSettings.
// A new service needs its entry here, or in one of the other two binding steps, before anything
// can inject it.
void GameLogicInstaller::InstallBindings() {
    services.Bind<GameConfig>();
    services.Bind<OperationsController>();
    services.Bind<TutorialOperationsController>();
    services.Bind<OperationCanvasController>();
    services.Bind<HotspotCanvasController>();
    services.Bind<HotspotsController>();
    services.Bind<PopupInfoScreenController>();
    services.Bind<ProgressionOpsController>();
    services.Bind<VuskRoutingService>();
    // The instance comes from the class's own Create function instead of being constructed by the
    // container directly.
    services.BindFactory<AnimationCanvas>(&AnimationCanvas::Create);
    services.Bind<BorderMarkerCanvas>();
    services.Bind<GridController>();
    // The class adds nothing to Behaviour. This entry is what gives services a common host for
    // their routines.
    services.Bind<CoroutineRunner>();
    services.Bind<AudioController>();
    services.Bind<GameController>();
    services.Bind<PlayAreasController>();
    services.Bind<FriendsController>();
    services.Bind<PlayerTitleController>();
    // Of the three save game managers, only CachedSaveGameManager is bound to ISaveGameManager, so
    // code that injects the interface gets that one. The other two are requested by class. The
    // local manager is also the only one of the three whose creation is not put off.
    services.Bind<LocalSaveGameManager>();
    services.Bind<PlayFabSaveGameManager>(Creation::OnFirstRequest);
    services.Bind<CachedSaveGameManager, ISaveGameManager>(Creation::OnFirstRequest);
    services.Bind<PathsController>();
    services.Bind<SaveGameVersionController>();
    services.Bind<LocalSettingsCache>();
    // Listed under its own class as well as the interface, so both can be injected.
    // VuskTitleLoadingScreen, for example, asks for IPlayerManager to read the player's id.
    services.Bind<BackendPlayerManager, BackendPlayerManager, IPlayerManager>();
    // These three trackers are requested by class. None of them is bound to ITracking, which
    // leaves that name to MultiTracking below.
    services.Bind<AttributionTracking>();
    services.Bind<AnalyticsSdkTracking>();
    services.Bind<LumetraDataAPI>();
    // The one entry for ITracking. A factory function makes the instance, so changes to how it is
    // put together belong in CreateMultiTracking and not here.
    services.BindFactory<MultiTracking, ITracking>(&MultiTracking::CreateMultiTracking);
    services.Bind<TrackingController>();
    // Put off until something asks for IFriendList. FriendsController, bound above, has no such
    // delay.
    services.Bind<BackendFriendList, IFriendList>(Creation::OnFirstRequest);
    services.Bind<LocationHelper>();
    // Created on the first request, unlike InventoryController further down, which is bound
    // without a delay.
    services.Bind<PlayFabInventoryManager>(Creation::OnFirstRequest);
    // Requested as IVuskMap only, so code that injects the map does not depend on the concrete
    // class.
    services.Bind<VuskOnlineMap, IVuskMap>();
    services.Bind<SpawnController>();
    services.Bind<SceneObjects>();
    services.Bind<EmergencyBonusController>();
    services.Bind<ShopController>();
    services.Bind<InventoryController>();
    services.Bind<LocalGameSettings, IGameSettings>();
    // The league client and the friends leaderboard below are both put off until requested, while
    // HighscoreController between them is not.
    services.Bind<BackendLeagueClient, ILeagueClient>(Creation::OnFirstRequest);
    services.Bind<HighscoreController>();
    services.Bind<BackendFriendsLeaderboard, IFriendsLeaderboard>(Creation::OnFirstRequest);
    services.Bind<PlayFabTitleData, ITitleData>();
    services.Bind<AchievementController>();
    services.Bind<UnitTools>();
    services.Bind<UnitUpgradeTools>();
    services.Bind<BuildingTools>();
    services.Bind<BuildingUpgradeTools>();
    services.Bind<FrameRateController>();
    services.Bind<BackendRewardsController, IRewardsController>();
    services.Bind<InterstitialsController2>();
    services.Bind<MediationAds, IMobileAds>();
    services.Bind<ConsentController>();
    // Code that injects IShop gets this class, created at the first such request. ShopController
    // is a separate entry under its own name.
    services.Bind<BackendOfflineSyncShop, IShop>(Creation::OnFirstRequest);
    services.Bind<BackendVirtualCurrencies>();
    services.Bind<SentRequests>();
    services.Bind<POIController>();
    services.Bind<GiftController>();
    services.Bind<VectorTilePOIService, IPOIService>();
    services.Bind<PopupHelper>();
    services.Bind<TutorialInteractionController>();
    services.Bind<UnlockHintsController>();
    services.Bind<TimeCheatDetection>();
    services.Bind<ComboController>();
    services.Bind<SignInWithGoogleManager, ISignInManager>();
    // Bound without a check of the platform. Where another implementation of INotificationService
    // is wanted, the environment's hook can replace this one, since it runs later.
    services.Bind<AndroidLocalNotificationsService, INotificationService>();
    services.Bind<NotificationsLocalizer, INotificationsLocalizer>();
    services.Bind<RateAppControllerSimple>();
    services.Bind<PopupTitleNewsController>();
    services.Bind<LeagueEndController>();
    // Creation can be put off for a class without an interface too; the argument is independent of
    // the list of types.
    services.Bind<LegalTextsController>(Creation::OnFirstRequest);
    services.Bind<ABTestController, IABTestController>();
    services.Bind<VUSKGlobalLocaParams>();
    services.Bind<MapStyleController>();
    services.Bind<PlayerStatsController>();
    // A request can create this service early, and it needs the boot scene's controller to be
    // awake. That is why VuskTitleLoadingScreen posts its first use to the inbox instead of asking
    // in its own Awake.
    services.Bind<LoadApp>();
    services.Bind<BackendSessionController, ISessionController>();
    services.Bind<MasteryController>();
    services.Bind<BackendMasteryService, IMasteryService>();
    // Three services for the same task, of which only this one is bound to
    // IReverseGeocodingService. The two below are requested by class, so moving the interface to
    // another entry changes what every user of the interface gets.
    services.Bind<MetaReverseGeocodingService, IReverseGeocodingService>();
    services.Bind<MapBoxReverseGeocodingService>();
    services.Bind<NominatimReverseGeocodingService>();
    // Simulated like many of the platform's services, but bound here and not in InstallPlatform.
    // The environment's hook can replace it all the same.
    services.Bind<SimulatedStatusBar, IStatusBar>();
    services.Bind<PrioCallController>();
    services.Bind<RoamersController>();
    services.Bind<IceCreamTruckController>();
    services.Bind<PlayerSegmentation>();
    services.Bind<LoginBonus2Tools>();
    services.Bind<DiskController>();
    // The last of the entries whose creation waits for a request; the one after it is bound in the
    // ordinary way.
    services.Bind<SeasonSkinController>(Creation::OnFirstRequest);
    services.Bind<WeatherManager>();
}

}  // namespace vusk
