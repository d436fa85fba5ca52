#include "core/startup/GameLogicInstaller.h"

#include "backend/shop/ShopController.h"
#include "core/audio/AudioController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/system/FrameRateController.h"
#include "core/time/TimeCheatDetection.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/LocalGameSettings.h"
#include "foundation/settings/PlayFabTitleData.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/VuskOnlineMap.h"
#include "platform/engine/ServiceContainer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/profile/PlayerTitleController.h"
#include "state/saving/LocalSaveGameManager.h"
#include "state/saving/LocalSettingsCache.h"
#include "state/saving/SaveGameVersionController.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/ComboController.h"

namespace vusk {

void GameLogicInstaller::InstallBindings() {
    services.Bind<GameConfig>();
    // Placeholder: OperationsController
    // Placeholder: TutorialOperationsController
    // Placeholder: OperationCanvasController
    // Placeholder: HotspotCanvasController
    // Placeholder: HotspotsController
    // Placeholder: PopupInfoScreenController
    // Placeholder: ProgressionOpsController
    services.Bind<VuskRoutingService>();
    // Placeholder: AnimationCanvas
    // Placeholder: BorderMarkerCanvas
    services.Bind<GridController>();
    services.Bind<CoroutineRunner>();
    services.Bind<AudioController>();
    // Placeholder: GameController
    services.Bind<PlayAreasController>();
    // Placeholder: FriendsController
    services.Bind<PlayerTitleController>();
    services.Bind<LocalSaveGameManager>();
    // Placeholder: PlayFabSaveGameManager
    // Placeholder: ISaveGameManager is the device alone, without the backend.
    services.BindFactory<ISaveGameManager>(
        []() -> ISaveGameManager& { return *Inject<LocalSaveGameManager>(); });
    // Placeholder: PathsController
    services.Bind<SaveGameVersionController>();
    services.Bind<LocalSettingsCache>();
    // Placeholder: InstallPlayerManager
    // Placeholder: AdjustTracking
    // Placeholder: FirebaseAnalytics
    // Placeholder: LumetraDataAPI
    // Placeholder: ITracking
    // Placeholder: TrackingController
    // Placeholder: LocationHelper
    // Placeholder: IFriendList
    // Placeholder: PlayFabInventoryManager
    services.Bind<VuskOnlineMap, IVuskMap>();
    // Placeholder: SpawnController
    // Placeholder: EmergencyBonusController
    services.Bind<ShopController>();
    // Placeholder: InventoryController
    services.Bind<LocalGameSettings, IGameSettings>();
    // Placeholder: ILeagueClient
    // Placeholder: HighscoreController
    // Placeholder: IFriendsLeaderboard
    services.Bind<PlayFabTitleData, ITitleData>();
    services.Bind<AchievementController>();
    // Placeholder: UnitTools
    // Placeholder: UnitUpgradeTools
    // Placeholder: BuildingTools
    // Placeholder: BuildingUpgradeTools
    services.Bind<FrameRateController>();
    // Placeholder: IRewardsController
    // Placeholder: InterstitialsController2
    // Placeholder: IMobileAds
    // Placeholder: ConsentController
    // Placeholder: IShop
    // Placeholder: BackendVirtualCurrencies
    // Placeholder: POIController
    // Placeholder: GiftController
    // Placeholder: IPOIService
    services.Bind<PopupHelper>();
    // Placeholder: TutorialInteractionController
    services.Bind<UnlockHintsController>();
    services.Bind<TimeCheatDetection>();
    services.Bind<ComboController>();
    // Placeholder: ISignInManager
    // Placeholder: INotificationService
    // Placeholder: INotificationsLocalizer
    // Placeholder: RateAppControllerSimple
    // Placeholder: PopupTitleNewsController
    // Placeholder: LeagueEndController
    // Placeholder: LegalTextsController
    // Placeholder: IABTestController
    // Placeholder: MapStyleController
    // Placeholder: VUSKGlobalLocaParams
    // Placeholder: PlayerStatsController
    // Placeholder: LoadApp
    // Placeholder: ISessionController
    // Placeholder: MasteryController
    // Placeholder: IMasteryService
    // Placeholder: IReverseGeocodingService
    // Placeholder: MapBoxReverseGeocodingService
    // Placeholder: NominatimReverseGeocodingService
    // Placeholder: IStatusBar
    // Placeholder: PrioCallController
    // Placeholder: RoamersController
    // Placeholder: IceCreamTruckController
    // Placeholder: PlayerSegmentation
    // Placeholder: LoginBonus2Tools
    // Placeholder: DiskController
    // Placeholder: SeasonSkinController
    // Placeholder: WeatherManager
}

}  // namespace vusk
