/*
 * Reads and writes the player's settings and progress, nearly all of them fields of the hub's save
 * game. Getters go through `Saved`, which supplies a default until a save game is there; those
 * that need another default test for the save game themselves. The setters for the start place
 * need a loaded save game, whereas `SetLanguage` and `SetIsStatusBarEnabled` also work without
 * one.
 */
#include "core/hub/HubPlayerProperties.h"

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Localization.h"
#include "progression/profile/PlayerTitleController.h"
#include "screens/news/PopupTitleNewsController.h"
#include "state/SaveGame.h"
#include "tutorial/Tutorial3Controller.h"

namespace vusk {

// Takes a pointer to the field, so one null check serves fields of every type. The value is
// returned as a copy; without a save game it is `T{}`, which is 0, false or empty.
template <class T>
T HubPlayerProperties::Saved(T SaveGame::*member) const {
    const auto& saveGame = hub->GetSaveGame();
    return saveGame ? (*saveGame).*member : T{};
}

Vector2d HubPlayerProperties::StartLocation() const {
    return Saved(&SaveGame::startLocation);
}

void HubPlayerProperties::SetStartLocation(Vector2d value) {
    // Unlike the three text setters below, this one raises no event.
    hub->GetSaveGame()->startLocation = value;
    Log::Info("StartLocation.set: {}", value);
}

std::string HubPlayerProperties::StartTwoLetterCountryCode() const {
    // A code that was never set reads the same as a missing save game: empty.
    return Saved(&SaveGame::startTwoLetterCountryCode).value_or("");
}

void HubPlayerProperties::SetStartTwoLetterCountryCode(const std::string& value) {
    hub->GetSaveGame()->startTwoLetterCountryCode = value;
    Log::Info("StartCode.set: {}", value);
    // Raised after the value is stored, so a listener that calls the getter sees the new code. It
    // is raised even when the value stays the same; region and country name follow the same
    // pattern.
    hub->OnStartTwoLetterCountryCodeChanged();
}

std::string HubPlayerProperties::StartRegionName() const {
    return Saved(&SaveGame::startRegionName).value_or("");
}

void HubPlayerProperties::SetStartRegionName(const std::string& value) {
    hub->GetSaveGame()->startRegionName = value;
    Log::Info("StartRegionName.set: {}", value);
    hub->OnStartRegionNameChanged();
}

std::string HubPlayerProperties::StartCountryName() const {
    return Saved(&SaveGame::startCountryName).value_or("");
}

void HubPlayerProperties::SetStartCountryName(const std::string& value) {
    hub->GetSaveGame()->startCountryName = value;
    Log::Info("StartCountryName.set: {}", value);
    hub->OnStartCountryNameChanged();
}

std::string HubPlayerProperties::PlayerMasterId() const {
    return playerManager->PlayerMasterId();
}

std::string HubPlayerProperties::PlayerName() const {
    // Tests the save game itself, since `Saved` would give an empty name instead of the
    // placeholder.
    return hub->GetSaveGame() ? Saved(&SaveGame::playerName) : "Operator";
}

std::string HubPlayerProperties::PlayerTitle() const {
    return hub->GetSaveGame() ? playerTitleController->GetLocalPlayerTitle()
                              : playerTitleController->GetPlayerTitle(0);
}

std::string HubPlayerProperties::GetLanguage() const {
    return hub->GetSaveGame() ? hub->GetSaveGame()->GetLanguage()
                              : Localization::CurrentLanguage().name;
}

void HubPlayerProperties::SetLanguage(const std::string& language) {
    // An unknown language leaves the current one in place, and the news below then follow that
    // one.
    if (Localization::HasLanguage(language)) Localization::SetCurrentLanguage(language);
    else Log::Error("The game does not speak the language {}.", language);

    // Also when the language stays: a new account's backend has not been told the device's.
    titleNewsController->SetNewsLanguage(Localization::CurrentLanguage().code);
    // Without a save game the choice is not recorded here, and `GetLanguage` answers from
    // `Localization`.
    if (const auto& saveGame = hub->GetSaveGame()) saveGame->language = language;
}

bool HubPlayerProperties::IsMetricDisplayUnits() const {
    return Saved(&SaveGame::isMetricUnits);
}

bool HubPlayerProperties::IsStatusBarEnabled() const {
    return Saved(&SaveGame::isStatusBarEnabled);
}

void HubPlayerProperties::SetIsStatusBarEnabled(bool value) {
    if (const auto& saveGame = hub->GetSaveGame()) saveGame->isStatusBarEnabled = value;
}

bool HubPlayerProperties::IsAutoZoomEnabled() const {
    // The saved flag is the negative one. Without the first test, the false that `Saved` gives for
    // a missing save game would turn into true.
    return hub->GetSaveGame() && !Saved(&SaveGame::disableOpZoom);
}

bool HubPlayerProperties::IsMainTutorialFinished() const {
    return Saved(&SaveGame::isTutorial3Finished);
}

int HubPlayerProperties::MainTutorialStepIndex() const {
    return Saved(&SaveGame::tutorial3StepIndex);
}

bool HubPlayerProperties::HasCompletedGPSTutorial() const {
    // Asks the live tutorial controller, not the save game, so the answer is false while there is
    // no instance.
    const auto* tutorial = Tutorial3Controller::Instance();
    return tutorial && tutorial->IsStepFinished(Tutorial3Task::_1_AskForGPS);
}

bool HubPlayerProperties::IsHotspotTutorialFinished() const {
    return Saved(&SaveGame::isHotspotTutorialFinished);
}

bool HubPlayerProperties::AreAllTutorialsFinished() const {
    // Looks at the main and the mastery tutorial; the hotspot tutorial has its own query above.
    return IsMainTutorialFinished() && Saved(&SaveGame::isMasteryTutorial2Finished);
}

}  // namespace vusk
