/*
 * Takes the map screen from a loaded save game to its first view, and shows questions and
 * achievements that are waiting. Loading the save game and loading the scenes both lead to
 * CheckGameLoaded, which goes on only when both are done. It then starts the tutorial or the
 * welcome, the pending achievements and the camera's first focus. Update handles what must wait
 * longer: the tracking question and the device's location. The save game is shared by all these
 * steps and is null until the first one is loaded.
 */
#include "screens/main/MainViewLifeCycle.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "foundation/util/ItemExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/location/LocationHelper.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/AbstractMapController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/device/AppTracking.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/MainAchievementDisplay.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "screens/main/MainView.h"
#include "services/consent/ConsentController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialTasks.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

// The flight down to the home base.
constexpr double HomeZoomDelay = 0.5;
constexpr float HomeZoomSeconds = 1.5F;
constexpr float HomeZoom = 16;
// A player who has not been asked for a location yet sees a whole region.
constexpr float RegionZoomSeconds = 1;
constexpr float RegionZoom = 9;

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    // Removes one match only, so an equal entry stays and gets its own turn. A missing value
    // changes nothing.
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

}  // namespace

void MainViewLifeCycle::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &MainViewLifeCycle::OnSaveGameLoaded);
    gameController->OnAllScenesLoaded.Subscribe(this, &MainViewLifeCycle::CheckGameLoaded);
    achievementController->OnNewAchievement.Subscribe(this, &MainViewLifeCycle::OnNewAchievement);
}

void MainViewLifeCycle::Update() {
    // Asked only after the legal policies are confirmed, and not again once the save game notes an
    // answer.
    if (showTrackingTransparency && saveGame && saveGame->hasUserConfirmedLegalPolicies &&
        !saveGame->hasUserConfirmedAppTransparency)
        AskAboutTracking();

    if (focusUserLocation && locationHelper->HasValidUserLocation()) {
        // Cleared first, so the camera jumps once and the player can then move the map freely.
        focusUserLocation = false;
        FocusHomeBase();
    }
}

void MainViewLifeCycle::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    // The banner could still show an achievement from the previous save game.
    view.AchievementDisplay().SetActive(false);
    saveGame = loaded;
    view.ChangeViewMode(MainViewMode::Normal, true);
    // A request for areas belonged to the save game that is gone.
    playAreasController->SetAreaSpawnMode(false);
    CommonExtensions::InvokeDelayedByFrames(view, [this] { CheckGameLoaded(); });
}

void MainViewLifeCycle::CheckGameLoaded() {
    // Whichever of the two events comes first finds the other half missing and returns; the later
    // one carries on.
    if (!saveGame || !gameController->IsAllScenesLoaded()) return;
    if (saveGame->hasUserConfirmedLegalPolicies) gameController->RequestTutorialStart();
    else view.StartRoutine(Welcome());
    BeginPendingAchievements();
    FocusFirstView();
    if (TutorialTasks::IsFinished(Tutorial3Task::_1_Welcome1)) audioController->RequestMusic();
}

// The camera

void MainViewLifeCycle::FocusFirstView() {
    // With neither a building nor a tutorial operation there is no home to show yet. The camera
    // takes a provisional place, and Update corrects it when a valid user location arrives.
    focusUserLocation = !saveGame->HasBuilding() && !saveGame->tutorialOp;
    if (!focusUserLocation) return FocusHomeBase();
    const Vector2d start = gameController->StartLocation();
    // Zero coordinates mean that no start location is set. The device's position comes next, and
    // Toronto is the last resort.
    if (start != Vector2d{}) return Focus(start);
    Focus(locationHelper->KnownDevicePosition().value_or(LocationHelper::Toronto));
}

void MainViewLifeCycle::FocusHomeBase() {
    Focus(FindHomeBase());
    if (!TutorialTasks::IsFinished(Tutorial3Task::_1_AskForGPS)) {
        // Where the device is known to be, its streets are shown at once.
        if (locationHelper->KnownDevicePosition()) return;
        return vuskMap->ZoomWithAnimation(RegionZoomSeconds, false, {}, RegionZoom);
    }
    // The zoom waits until the camera has been set on the home base by the call above.
    CommonExtensions::InvokeDelayedBySeconds(
        view, [this] { vuskMap->ZoomWithAnimation(HomeZoomSeconds, true, {}, HomeZoom); },
        HomeZoomDelay);
}

// Looks for the first building, then for the tutorial's operation while the main tutorial runs,
// then for the start location. If that is unset too, one is chosen and stored, so the next call
// finds it.
Vector2d MainViewLifeCycle::FindHomeBase() {
    if (saveGame->HasBuilding()) return saveGame->buildings.front()->coords;
    if (saveGame->tutorialOp && !gameController->IsMainTutorialFinished())
        return saveGame->tutorialOp->coords;

    Log::Info("No buildings placed. Setting camera to current geo location: {}",
              gameController->StartLocation());
    if (gameController->StartLocation() == Vector2d{}) {
        // Canada is what the routing service is given to begin with, and it stays if the service
        // puts nothing else in its place.
        std::string code = "CA";
        std::string country = "Canada";
        routingService->GetRandomValidTwoLetterCountryCodeAndRegion(code, country);
        gameController->SetStartLocation(
            locationHelper->FindStartLocationFromCountry(code, country));
        locationHelper->QueryUserCountry();
        Log::Info("Set default fallback StartLocation");
    }
    return gameController->StartLocation();
}

void MainViewLifeCycle::Focus(Vector2d coords) {
    // The map controller is looked up when first needed. If there is none, the focus is skipped.
    if (VuskExtensions::FindIfNull(mapController)) mapController->Focus(coords);
}

// Questions to a new player

Routine MainViewLifeCycle::Welcome() {
    co_await Until{[this] { return consentController->IsInitialized(); }};
    // Checked again after the wait, since the policies may have been confirmed in the meantime.
    if (!consentController->WasConsentDialogueShown() && !saveGame->hasUserConfirmedLegalPolicies)
        popupHelper->ShowWelcomeToVusk();
}

void MainViewLifeCycle::AskAboutTracking() {
    // Cleared before the popup opens, because Update would otherwise ask again on the next frame.
    showTrackingTransparency = false;
    PopupTrackingTransparency* popup = popupHelper->ShowTrackingTransparency();
    if (!popup) return;
    popup->OnConfirm.Subscribe(this, [this] {
        AppTracking::RequestAuthorization(this, [this](AppTracking::Status status) {
            // Set whatever the status, so a refusal also counts as answered. Only AUTHORIZED turns
            // advertiser tracking on.
            saveGame->hasUserConfirmedAppTransparency = true;
            Log::Info("AppTrackingTransparency status: {}", EnumName(status));
            AppTracking::SetAdvertiserTrackingEnabled(status == AppTracking::Status::AUTHORIZED);
        });
    });
}

// Achievements

void MainViewLifeCycle::OnNewAchievement(const Achievement& achievement, int rewardIndex) {
    if (!saveGame) return Log::Warning("No save game to keep the achievement in.");
    // Stored before it is shown, so a reward that has to wait for a popup or another banner isn't
    // lost.
    saveGame->pendingAchievementRewards.push_back({achievement.achievementTask, rewardIndex});
    BeginPendingAchievements();
}

void MainViewLifeCycle::BeginPendingAchievements() {
    view.StartRoutine(ShowPendingAchievement());
}

Routine MainViewLifeCycle::ShowPendingAchievement() {
    while (popupHelper->IsAnyPopupVisible()) co_await Frames{1};
    MainAchievementDisplay& banner = view.AchievementDisplay();
    if (banner.IsShowing()) {
        Log::Warning("Another achievement is currently being displayed.");
        // Nothing is dropped here: the entry stays in its list, and the current banner's callback
        // starts this routine again.
        co_return;
    }

    // Plain achievements come before rewards, and each run shows one banner. An entry is erased
    // only in the banner's callback, after this loop has been left, so the list doesn't change
    // while it is walked.
    for (const AchievementTask task : saveGame->pendingAchievements) {
        const Achievement* achievement = FindAchievement(task);
        // An unknown task is passed over but stays in the list, so it can't block the ones behind
        // it.
        if (!achievement) continue;
        banner.Show(*achievement, [this, task] {
            EraseFirst(saveGame->pendingAchievements, task);
            BeginPendingAchievements();
        });
        co_return;
    }
    for (const PendingAchievementReward& reward : saveGame->pendingAchievementRewards) {
        const Achievement* achievement = FindAchievement(reward.task);
        if (!achievement) continue;
        banner.Show(*achievement, reward, [this, reward] {
            EraseFirst(saveGame->pendingAchievementRewards, reward);
            BeginPendingAchievements();
        });
        co_return;
    }
}

const Achievement* MainViewLifeCycle::FindAchievement(AchievementTask task) const {
    const auto& achievements = achievementController->achievements;
    const auto found = std::ranges::find(achievements, task, &Achievement::achievementTask);
    // Points into the controller's own list, so the result must not be kept beyond a change to
    // that list.
    if (found != achievements.end()) return &*found;
    Log::Warning("The pending achievement {} is unknown.", EnumName(task));
    return nullptr;
}

}  // namespace vusk
