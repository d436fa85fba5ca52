/*
 * Brings the game from start-up to a playable state and decides whether playing and saving are
 * allowed. Initialize subscribes to the save game, the scenes and the title data; the first two
 * both lead to a common check that announces a loaded game a single time. The title data supplies
 * the minimum app version, which is one of the conditions of the play session that Save depends
 * on. Health checks, the evaluation of app resumes and other duties live in three owned helpers,
 * to which many methods simply forward.
 */
#include "core/hub/GameController.h"

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "core/hub/AppResumeEvaluation.h"
#include "core/hub/HealthChecks.h"
#include "core/hub/HubDuties.h"
#include "core/scenes/MultiSceneController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "map/grid/GridController.h"
#include "map/location/ContinentHelper.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/toolkit/Localization.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/seasons/SeasonSkinController.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "state/economy/Inventory.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

constexpr double LoadRetrySeconds = 5;

/// The member after `value` in declaration order; the first after the last.
template <NamedEnum E>
E Toggle(E value) {
    const auto values = EnumValues<E>();
    const auto index = std::ranges::find(values, value) - values.begin();
    // In an enum of three members the last has index 2, and (2 + 1) % 3 leads back to index 0. The
    // value must be a listed member, as a failed search is not told apart.
    return values[static_cast<std::size_t>(index + 1) % values.size()];
}

}  // namespace

GameController::GameController()
    : healthChecks(std::make_unique<HealthChecks>()),
      appResume(std::make_unique<AppResumeEvaluation>()),
      duties(std::make_unique<HubDuties>()) {}

// Defined here because deleting the helpers needs their complete types, which the includes above
// provide.
GameController::~GameController() = default;

void GameController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &GameController::OnSaveGameLoaded);
    GetMultiSceneController()->OnAllScenesLoaded.Subscribe(this,
                                                           &GameController::HandleAllScenesLoaded);
    Log::Info("GameSettings Version: {}", gameSettings->GetInt("version", -1));
    ContinentHelper::InitializeFromJson(gameConfig->countryContinentsList);
    titleData->OnDataLoaded.Subscribe(this, &GameController::OnTitleDataLoaded);
    healthChecks->Initialize();
    device->KeepScreenOn();
    appResume->Initialize();

    // Only the part after the last dot counts: "2.4.137" gives 137. A part that is not a number
    // gives 0, which is below any positive minimum version.
    appVersionInt = Text::ParseInt(Text::Split(device->AppVersion(), '.').back()).value_or(0);
    Log::Info("appVersionInt: {}", appVersionInt);
}

void GameController::Tick() {
    // A reload that the resume evaluation has asked for starts here, as its tick calls back into
    // LoadSaveGame.
    appResume->Tick();
    healthChecks->Tick();
}

void GameController::LateTick() {
    vuskMap->LateFrameStep();
}

// Loading

MainView* GameController::GetMainView() const {
    // Only a successful search is remembered, so calls made before the view exists search again.
    if (!mainView) mainView = FindInScene<MainView>(Inactive::Include);
    return mainView;
}

MultiSceneController* GameController::GetMultiSceneController() const {
    if (!multiSceneController) multiSceneController = FindInScene<MultiSceneController>();
    return multiSceneController;
}

// A call made while a load is running is dropped together with its callback. A failed load is
// tried again after five seconds, without a limit on the attempts, and the callback runs only
// after a success.
void GameController::LoadSaveGame(std::function<void()> onSuccess) {
    if (isLoadingSaveGame) return Log::Warning("Already reloading savegame. Not doing again.");
    isLoadingSaveGame = true;
    saveGameManager->Load([this, onSuccess](bool success) {
        // Cleared before the callback runs, so that the callback may itself ask for another load.
        // It is also clear during the wait for a retry.
        isLoadingSaveGame = false;
        if (success) return CommonExtensions::InvokeSafe(onSuccess);
        Log::Error("Unable to load save game. Retrying in a few seconds.");
        CommonExtensions::InvokeDelayedBySecondsRealtime(
            *coroutineRunner, [this, onSuccess] { LoadSaveGame(onSuccess); }, LoadRetrySeconds);
    });
}

// Works before and after loading: early callers subscribe to the event, late ones get a delayed
// call of their own.
void GameController::RegisterSaveGameAndAllScenesLoaded(Owner* owner,
                                                        std::function<void()> callback) {
    if (isSaveGameAndAllScenesLoaded)
        CommonExtensions::InvokeDelayedByFrames(*coroutineRunner,
                                                Guard(owner, std::move(callback)));
    else OnSaveGameAndAllScenesLoaded.Subscribe(owner, std::move(callback));
}

void GameController::HandleAllScenesLoaded() {
    isAllScenesLoaded = true;
    // Must come before the check, which may run the duties at once. The highscore view is looked
    // up only afterwards and is not yet refreshed while they run.
    gridController = FindInScene<GridController>();
    CheckSaveGameAndAllScenesLoaded();
    highscoreView = FindInScene<HighscoreView>(Inactive::Include);
    OnAllScenesLoaded();
}

void GameController::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    // A reload replaces the save game object, so the hub lets go of the old inventory first;
    // otherwise currency changes in a discarded copy would still reach it.
    if (saveGame) saveGame->inventory.OnCurrencyChanged.Unsubscribe(this);
    saveGame = loaded;
    saveGame->inventory.OnCurrencyChanged.Subscribe(
        this, [this](CurrencyType currency) { OnCurrencyChanged(currency); });

    SetLanguage(saveGame->GetLanguage());
    if (saveGame->avatar.IsEmpty()) duties->SetRandomAvatar(*saveGame);
    appResume->OnSaveGameLoaded();
    healthChecks->OnSaveGameLoaded();
    CheckSaveGameAndAllScenesLoaded();
}

void GameController::CheckSaveGameAndAllScenesLoaded() {
    // Both the scenes and the save game lead here, in either order, and so does every later
    // reload. The flag lets the announcement and the duties run only for the first complete load.
    if (!IsGameLoaded() || isSaveGameAndAllScenesLoaded) return;
    // Set before the delayed event goes out. Whoever registers in between gets a separate delayed
    // call instead of a subscription, and so is not called twice.
    isSaveGameAndAllScenesLoaded = true;
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner,
                                            [this] { OnSaveGameAndAllScenesLoaded(); });

    Log::Info("isAppTransparencyRequired: {}, language: {}, device culture: {}, region: {}",
              IsAppTransparencyRequired(), Localization::CurrentLanguage().code,
              device->CultureName(), device->RegionCode());
    duties->OnSaveGameAndAllScenesLoaded();
}

void GameController::OnTitleDataLoaded(bool success) {
    // A failed load keeps the minimum version that was known before.
    if (!success) return;
    minAppVersion = ReadMinAppVersion();
    if (HasMandatoryUpdate()) popupHelper->ShowMandatoryUpdate();

    // The map services read their access token from this configuration themselves.
    if (Text::IsBlank(titleData->GetString("MapboxConfig", "")))
        Log::Error("Failed to load mapboxConfig from titledata");
}

// The gates

int GameController::ReadMinAppVersion() const {
    return titleData->GetInt("MinAppVersionAndroid", -1);
}

bool GameController::HasMandatoryUpdate() const {
    // -1 stands for a minimum that is not known, so it is read again at each call until there is
    // one. With a minimum of 250, app version 249 must update and 250 need not; while it is still
    // -1, no version from 0 up is held back.
    if (minAppVersion == -1) minAppVersion = ReadMinAppVersion();
    return appVersionInt < minAppVersion;
}

bool GameController::IsRequestingAccountDeletion() const {
    return saveGame && saveGame->isRequestingAccountDeletion;
}

bool GameController::IsPlaySessionValid() const {
    // The save game is tested first. Without one the session is invalid, whatever the other
    // conditions say.
    return saveGame && VuskDateTime::IsSystemTimeValid() && playerManager->IsLoggedIn() &&
           sessionController->IsSessionValid() && !IsRequestingAccountDeletion() &&
           !HasMandatoryUpdate();
}

// Returns null when saving is allowed. The clock and the login session are tested first to give a
// precise message; the last test covers what remains, such as a missing save game, a requested
// account deletion or a mandatory update.
const char* GameController::FindReasonNotToSave() const {
    if (!VuskDateTime::IsSystemTimeValid())
        return "Failed to save because system time is not valid. Not saving.";
    if (!sessionController->IsSessionValid())
        return "Failed to save because login session is not valid. Not saving.";
    if (!IsPlaySessionValid())
        return "Failed to save because Play Session is not valid. Not saving.";
    return nullptr;
}

void GameController::Save(std::function<void(bool)> callback, SaveTarget saveTarget) {
    // A refused save answers its callback with false at once, and neither OnBeforeSave nor the
    // counter is reached.
    if (const char* reason = FindReasonNotToSave()) {
        Log::Error("{}", reason);
        return CommonExtensions::InvokeSafe(callback, false);
    }
    OnBeforeSave(saveTarget);
    Log::Info("Save to {}. saveCounter: {}", saveTarget, ++saveCounter);
    saveGameManager->Save(std::move(callback), saveTarget);
}

// VIP status

void GameController::UpdateVIPStatusFromInventory() {
    if (!saveGame) return Log::Error("saveGame == null");
    if (!saveGame->inventory.ExistsVIPItem()) return;

    // Stored first, so that those who hear of the change can read it.
    vipEndTime = saveGame->inventory.FindVIPExpiration();
    // The status ends at the very moment of expiry, as the comparison is strict. While the clock
    // is not initialized the player counts as not VIP, and the time is not read.
    SetIsVIP(VuskDateTime::IsInitialized() && VuskDateTime::UtcNow() < vipEndTime);
}

void GameController::SetIsVIP(bool value) {
    // The exchange stores the new value and yields the old one, so listeners hear only of real
    // changes and already read the new status.
    if (std::exchange(isVIP, value) != value) OnVIPChanged();
}

DateTime GameController::VIPEndTime() const {
    if (!isVIP) Log::Error("IsVIP == false. You should use VIPEndTime only if IsVIP is true");
    return vipEndTime;
}

// Season skins

void GameController::ToggleXmasSkin() {
    // Any season other than Xmas turns into Xmas. Toggling back leads to Default, not to the
    // season that was set before.
    const bool isXmas = seasonSkinController->IsSeason(SeasonSkinType::Xmas);
    seasonSkinController->SetSeason(isXmas ? SeasonSkinType::Default : SeasonSkinType::Xmas);
}

void GameController::ToggleSeasonsSkin() {
    seasonSkinController->SetSeason(Toggle(seasonSkinController->CurrentSeasonType()));
}

// What the hub hands on

bool GameController::HasInternet() const {
    return healthChecks->HasInternet();
}

bool GameController::IsBanned() const {
    return healthChecks->IsBanned();
}

bool GameController::HandleBannedPlayerError(const BackendError& error) {
    return healthChecks->HandleBannedPlayerError(error);
}

void GameController::CheckSession() {
    healthChecks->CheckSession();
}

void GameController::CheckRelogin(std::function<void()> callback) {
    healthChecks->CheckRelogin(std::move(callback));
}

void GameController::EvaluateAppResume(AppResumeReason reason, DateTime timeLastFocus,
                                       std::function<void()> callback) {
    // The callback does not run if the evaluation is refused, or if it ends early because another
    // device has played the save game.
    appResume->Evaluate(reason, timeLastFocus, std::move(callback));
}

void GameController::ReloadTitleData() {
    // This also restarts the interval after which a resume evaluation requests title data by
    // itself.
    appResume->ReloadTitleData();
}

void GameController::ShowVideoAd(RewardedAdTrigger trigger, std::function<void(bool)> callback) {
    duties->ShowVideoAd(trigger, std::move(callback));
}

void GameController::OpenURL(const std::string& url) {
    duties->OpenURL(url);
}

void GameController::OpenURLHelp() {
    duties->OpenURLHelp();
}

void GameController::OpenAppStore() {
    duties->OpenAppStore();
}

void GameController::ConfirmLegalPolicies() {
    duties->ConfirmLegalPolicies();
}

void GameController::UnlinkPlayerAndQuit() {
    duties->UnlinkPlayerAndQuit();
}

}  // namespace vusk
