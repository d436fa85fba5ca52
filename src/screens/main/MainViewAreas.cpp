/*
 * Lets the player pick places with a pin and takes a place only after a geocoder has looked it up.
 * Apply binds the panel's answer to the current mode, Search asks the geocoder, and the matching
 * receiver checks what was found. A failed check shows a message and leaves the mode as it is, so
 * another place can be tried. Places for new areas gather in view.areaLocations until the
 * requested count is reached, and then go to the success callback together.
 */
#include "screens/main/MainViewAreas.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "map/geocoding/IReverseGeocodingService.h"
#include "map/grid/GridController.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "screens/main/BuildingSiteRules.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewCommands.h"
#include "screens/main/MainViewHud.h"
#include "screens/panels/PlaceAreasCommands.h"
#include "screens/panels/VerifyPlacementCommands.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialTasks.h"
#include "ui/animations/AnimationCanvas.h"
#include "world/buildings/BuildingTools.h"
#include "world/spawning/SceneObjects.h"

namespace vusk {
namespace {

using Reason = AnimationCanvas::InvalidPositionReason;

constexpr float StartLocationZoom = 16;
/// Far enough out to see where a new area fits.
constexpr float OverviewZoom = 11;
constexpr float OverviewSeconds = 0.5F;

}  // namespace

// The pin

void MainViewAreas::Apply(MainViewMode mode) {
    const bool isStart = mode == MainViewMode::ConfirmStartLocation;
    const bool hasPin = isStart || mode == MainViewMode::RequestNewPlayArea;
    view.Hud().SetPinVisible(hasPin);

    VerifyPlacementCommands& panel = view.Commands().VerifyPlacement();
    // While a pin is shown, Cancel appears only once the tutorial's start location has been
    // confirmed, so a new player can't back out of that first choice. In modes without a pin it is
    // available.
    panel.SetIsButtonCancelAvailable(
        !hasPin || TutorialTasks::IsFinished(Tutorial3Task::_2_ConfirmDefaultStartLocation));
    if (!hasPin) return;
    UpdatePin();
    // The mode is captured by value, so an answer is handled by the mode for which the callback
    // was set.
    panel.SetCallback([this, isStart](bool isAccepted) {
        if (isStart) OnStartLocationAnswer(isAccepted);
        else OnNewAreaAnswer(isAccepted);
    });
}

// Only the two pin modes move the pin. A new area may have no place yet, and PlacePin then puts
// the pin off the screen.
void MainViewAreas::UpdatePin() const {
    if (view.GetMainViewMode() == MainViewMode::RequestNewPlayArea)
        view.Hud().PlacePin(view.NewAreaLocation());
    else if (view.GetMainViewMode() == MainViewMode::ConfirmStartLocation)
        view.Hud().PlacePin(gameController->StartLocation());
}

// Checking a place

void MainViewAreas::Search(Vector2d coords, Receiver receiver) {
    // Accept stays locked until the search is answered or abandoned, so one place can't be
    // accepted twice.
    view.Commands().VerifyPlacement().SetIsButtonAcceptInteractable(false);
    // Each search gets its own number. If search 1 is abandoned and search 2 begins, the late
    // answer to 1 no longer matches and is dropped.
    awaitedSearch = ++searchCount;
    reverseGeocodingService->SearchForFeaturesAsync(
        coords,
        Guard(this,
              [=, this, search = searchCount](const VuskLocation& location,
                                              const std::optional<VuskLocationFeatures>& features) {
                  // An empty awaitedSearch equals no number, so this also drops answers that come
                  // after AbandonSearch.
                  if (awaitedSearch != search) return;
                  // Ends the search in the regular way too: Accept is unlocked before the receiver
                  // runs, and so is usable again when a check fails.
                  AbandonSearch();
                  (this->*receiver)(coords, {location, features});
              }),
        true);
}

void MainViewAreas::AbandonSearch() {
    // Taking the number out tells whether a search was running. Without one, the button is left as
    // it is.
    if (std::exchange(awaitedSearch, std::nullopt))
        view.Commands().VerifyPlacement().SetIsButtonAcceptInteractable(true);
}

// Compares the place asked for with the one the geocoder found, which may lie elsewhere. The
// caller decides what counts as having features. Both receivers dereference found.features after a
// yes, so hasFeatures must not be true for an empty optional.
bool MainViewAreas::CheckRoad(Vector2d asked, const VuskLocationWithFeatures& found,
                              bool hasFeatures) const {
    if (!hasFeatures) {
        Log::Error("Features is null.");
        animationCanvas->TextInvalidSpawnPosition(Reason::Unkown);
        return false;
    }
    if (!BuildingSiteRules::IsCloseEnough(asked, found.Coords())) {
        Log::Error("Not close enough. Try another start point.");
        animationCanvas->TextInvalidSpawnPosition(Reason::SpawnPositionTooFarFromRequestedPosition);
        return false;
    }
    return true;
}

bool MainViewAreas::IsServed(const VuskLocationFeatures& features) const {
    return routingService->IsValidCountry(features.twoLetterCode, features.regionName,
                                          features.countryName);
}

// The features must be present, since they are read unchecked. This changes the game controller
// only; saving is up to the callers.
void MainViewAreas::SetStartLocation(const VuskLocationWithFeatures& start) const {
    gameController->SetStartLocation(start.Coords());
    gameController->SetStartTwoLetterCountryCode(start.features->twoLetterCode);
    gameController->SetStartRegionName(start.features->regionName);
    gameController->SetStartCountryName(start.features->countryName);
}

void MainViewAreas::MoveAllBuildingsToInventory() const {
    // Walks a copy, so the loop holds even if moving a building to the inventory changes the
    // scene's own list.
    for (SceneBuilding* building : std::vector(sceneObjects->AllSceneBuildings()))
        buildingTools->MoveToInventory(*building);
}

// The start location

void MainViewAreas::OnStartLocationAnswer(bool isAccepted) {
    if (isAccepted) Search(gameController->StartLocation(), &MainViewAreas::OnStartLocationFound);
    else ConfirmNewStartLocation(false);
}

void MainViewAreas::OnStartLocationFound(Vector2d asked, const VuskLocationWithFeatures& found) {
    if (!CheckRoad(asked, found, found.features.has_value())) return;
    // Refuses a country or region that the routing service doesn't cover. The place counts as the
    // start location only after this.
    if (!IsServed(*found.features))
        return animationCanvas->TextInvalidSpawnPosition(Reason::InvalidCountry);
    SetStartLocation(found);
    TutorialTasks::Complete(Tutorial3Task::_2_ConfirmDefaultStartLocation);
    ConfirmNewStartLocation(true);
}

// Ends the start location mode. For a confirmed place, the new coordinates must already be set in
// the game controller, as OnStartLocationFound does; a refusal only returns to the normal mode.
void MainViewAreas::ConfirmNewStartLocation(bool value) {
    if (value && gameController->IsMainTutorialFinished()) {
        MoveAllBuildingsToInventory();
        SaveGame& saveGame = *gameController->GetSaveGame();
        // The home base details are emptied here, whereas RelocateHomebase fills them from the
        // chosen place.
        saveGame.homeBaseCountryName.reset();
        saveGame.homeBaseCityName.reset();
        saveGame.homeBaseTwoLetterCode.reset();
        gameController->InvokeChangeStartLocation();
        vuskMap->Focus(gameController->StartLocation(), true, true, StartLocationZoom);
        gameController->Save({}, SaveTarget::LocalOnly);
    } else if (value) {
        Log::Error("Main tutorial is not yet finished. Not allowing relocate.");
    }
    view.ChangeToNormal();
}

// New areas

void MainViewAreas::RequestPlayAreaLocation(int count, bool relocatesHomebase,
                                            LocationsCallback success,
                                            std::function<void()> error) {
    // A count below one is refused before anything is touched, so a request already under way
    // stays intact.
    if (count < 1) return CommonExtensions::InvokeSafe(error);
    // Otherwise the answer to an older search could add its place to this new request.
    AbandonSearch();
    areasToRelocateCount = count;
    isHomebaseRelocation = relocatesHomebase;
    onSuccess = std::move(success);
    onError = std::move(error);
    view.areaLocations.clear();

    if (gameController->IsMainTutorialFinished()) {
        view.SetNewAreaLocation(std::nullopt);
        vuskMap->ZoomWithAnimation(OverviewSeconds, false, {}, OverviewZoom);
    } else {
        // During the main tutorial the start location is proposed, and the player can accept it at
        // once. Later the player has to choose a place first.
        view.SetNewAreaLocation(gameController->StartLocation());
    }
    view.OpenMainView();
    view.ChangeViewMode(MainViewMode::RequestNewPlayArea);
    UpdateUIPlaceAreaCounter();
    view.OnAreaCoordsChanged();
}

int MainViewAreas::RemainingAreaCount() const {
    return areasToRelocateCount - static_cast<int>(view.areaLocations.size());
}

void MainViewAreas::UpdateUIPlaceAreaCounter() const {
    PlaceAreasCommands& panel = view.Commands().PlaceAreas();
    // The panel is still sliding out after the last one.
    panel.SetCurrentArea(areasToRelocateCount - std::max(RemainingAreaCount(), 1) + 1);
    // The first tutorial's relocation places the very first area.
    panel.SetIsRelocation(isHomebaseRelocation && gameController->IsMainTutorialFinished());
    panel.SetMaxAreas(areasToRelocateCount);
}

void MainViewAreas::OnNewAreaAnswer(bool isAccepted) {
    // A refusal ends the whole request, including places accepted earlier in it.
    if (!isAccepted) return NewPlayAreaError();
    if (const auto candidate = view.NewAreaLocation())
        return Search(*candidate, &MainViewAreas::OnNewAreaFound);
    Log::Error("User did not set spawn position");
    animationCanvas->TextInvalidSpawnPosition(Reason::Unkown);
}

void MainViewAreas::OnNewAreaFound(Vector2d asked, const VuskLocationWithFeatures& found) {
    // Stricter than for the start location, where the features only have to be present.
    const bool isValidFeatures = VuskLocationFeatures::IsValid(found.features);
    Log::Info("isValidFeatures: {}", isValidFeatures ? "True" : "False");
    if (!CheckRoad(asked, found, isValidFeatures)) return;
    // The cell is judged by the place found, which is the one that gets stored, and not by the
    // pin.
    if (gridController->IsOnLockedCell(found.Coords()))
        return animationCanvas->TextInvalidSpawnPosition(Reason::CanNotSpawnBuildingOnLockedCell);
    if (!IsServed(*found.features) || !IsInReferenceCountry(*found.features))
        return animationCanvas->TextInvalidSpawnPosition(Reason::InvalidCountry);

    // The next area needs a fresh choice: accepting without one ends in the message of
    // OnNewAreaAnswer.
    view.SetNewAreaLocation(std::nullopt);
    view.areaLocations.push_back(found);
    view.OnAreaCoordsChanged();
    Log::Info("Added to coords: {}, Remaining Areas: {}", found.Coords(), RemainingAreaCount());
    UpdateUIPlaceAreaCounter();
    if (RemainingAreaCount() <= 0) OnAfterLastAreaRequest();
}

/// All areas lie in one country: the home base's, or that of a relocation's first place.
bool MainViewAreas::IsInReferenceCountry(const VuskLocationFeatures& features) const {
    if (!isHomebaseRelocation) return gameController->IsInHomeBaseCountry(features.twoLetterCode);
    // The first place of a relocation sets the country. After "CA", a place in "ca" passes and one
    // in "US" is refused. Stored places have passed CheckRoad, so their features are present.
    return view.areaLocations.empty() ||
           Text::EqualsIgnoreCase(features.twoLetterCode,
                                  view.areaLocations.front().features->twoLetterCode);
}

void MainViewAreas::OnAfterLastAreaRequest() {
    // Copies, since whoever is told may start the next request.
    const auto locations = view.areaLocations;
    const auto success = std::exchange(onSuccess, {});
    onError = {};

    if (isHomebaseRelocation) RelocateHomebase(locations.front());
    // Comes before the callback, because a request started there sets its own mode, which this
    // call would otherwise close.
    view.ChangeToNormal();
    CommonExtensions::InvokeSafe(success, locations);
    // Saved after the callback, so that what it changes during the call is included.
    gameController->Save({}, SaveTarget::LocalOnly);
}

void MainViewAreas::RelocateHomebase(const VuskLocationWithFeatures& newStart) const {
    MoveAllBuildingsToInventory();
    SetStartLocation(newStart);
    SaveGame& saveGame = *gameController->GetSaveGame();
    saveGame.homeBaseCountryName = newStart.features->countryName;
    saveGame.homeBaseTwoLetterCode = newStart.features->twoLetterCode;
    saveGame.homeBaseCityName = newStart.features->cityName;
    // Announced last, when the start location and the save game already agree on the new home.
    gameController->InvokeChangeStartLocation();
}

void MainViewAreas::NewPlayAreaError() {
    Log::Error("Failed to create new play areas");
    onSuccess = {};
    view.ChangeToNormal();
    // The callback is taken out before it runs and after the mode has changed, so it may start a
    // new request, and a second error won't call it again.
    CommonExtensions::InvokeSafe(std::exchange(onError, {}));
}

}  // namespace vusk
