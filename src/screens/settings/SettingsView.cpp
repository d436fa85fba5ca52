/*
 * Wires the rows of the settings screen to what lies behind them and shows the present values.
 * Choices go through ConnectChoice, which demands a save game, makes the change and then redraws;
 * entries only open or start something elsewhere. UpdateUI reads the values anew each time, so no
 * setting is cached here, and it also runs when a save game is loaded or the language changes.
 * OnShow and OnHide suspend and resume the tutorial around a visit.
 */
#include "screens/settings/SettingsView.h"

#include "backend/account/IPlayerManager.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Localization.h"
#include "screens/gates/LegalTextType.h"
#include "screens/news/PopupTitleNewsController.h"
#include "screens/settings/AccountSettings.h"
#include "screens/settings/LanguageSettings.h"
#include "screens/settings/MainSettingsElement.h"
#include "services/consent/ConsentController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VUSKScrollView.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

namespace {

// The map data's own pages: what it is, its copyright and licence that the credit names, and
// where to report a fault.
constexpr const char* MapProviderUrl = "https://www.openstreetmap.org/about";
constexpr const char* MapCommunityUrl = "https://www.openstreetmap.org/copyright";
constexpr const char* MapFeedbackUrl = "https://www.openstreetmap.org/fixthemap";

// Sets the word and the picture from the same value, so that the two cannot disagree.
void ShowSwitch(MainSettingsElement& row, bool isOn) {
    row.SetButtonText(Localization::Translate(isOn ? "Settings/On" : "Settings/Off"));
    row.SetIsSwitchedOn(isOn);
}

// Dark is tested first, so it wins if both flags are set; light is what remains when neither is.
const char* MapStyleTerm(const SaveGame& saveGame) {
    if (saveGame.isMapDarkMode) return "Settings/MapStyleDark";
    return saveGame.isMapSatteliteMode ? "Settings/MapStyleSatellite" : "Settings/MapStyleLight";
}

}  // namespace

void SettingsView::Awake() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &SettingsView::UpdateUI);
    ConnectChoices();
    ConnectEntries();
    Localization::OnLanguageChanged().Subscribe(this, &SettingsView::OnLocalizeEvent);
    // Only hides the row: it is connected above like the others, and UpdateUI still fills it.
    settingsToggleStatusBar->SetActive(false);
    // The sub-views start closed, and OnHide closes them again, so each visit begins on the main
    // list.
    DismissSubViews();
}

void SettingsView::ConnectChoices() {
    ConnectChoice(*settingsToggleMusic, [this] {
        audioController->SetIsMusicEnabled(!audioController->IsMusicEnabled());
    });
    ConnectChoice(*settingsToggleSFX,
                  [this] { audioController->SetIsSFXEnabled(!audioController->IsSFXEnabled()); });
    ConnectChoice(*settingsToggleStatusBar, [this] {
        gameController->SetIsStatusBarEnabled(!gameController->IsStatusBarEnabled());
    });
    ConnectChoice(*settingsToggleAutoZoom, [this] {
        SaveGame& saveGame = *saveGameManager->GetSaveGame();
        // The flag is a negative one, so true means that the zoom is off. The row is drawn from
        // IsAutoZoomEnabled instead.
        saveGame.disableOpZoom = !saveGame.disableOpZoom;
    });
    ConnectChoice(*settingsMeasureUnits, [this] { ToggleMeasureUnits(); });
    ConnectChoice(*settingsMapStyle, [this] { CycleMapStyle(); });
}

// Wraps a change so that it runs only with a save game present and is followed by a redraw. The
// changes dereference GetSaveGame without a test of their own and rely on this, so a new choice
// has to be connected here too.
void SettingsView::ConnectChoice(MainSettingsElement& row, std::function<void()> change) {
    // The change is moved into the handler because it has to outlive this call and run again at
    // each click.
    row.AddCallback(this, [this, change = std::move(change)] {
        if (!saveGameManager->GetSaveGame())
            return Log::Warning("No save game holds the settings.");
        change();
        UpdateUI();
    });
}

void SettingsView::ConnectEntries() {
    settingsLanguage->AddCallback(
        this, [this] { languageSettings->Show(SubviewAnimationMode::Instantly); });
    // A visit from the shop comes in through OpenAccountManagmentFromShop, which passes true.
    buttonAccount->AddCallback(this, [this] { OnButtonAccount(false); });
    buttonRelocateAccount->AddCallback(this, [this] { homebaseRelocation.Request(); });
    buttonPatchNotes->AddCallback(this,
                                  [this] { titleNewsController->OnShowTitleNewsButtonPressed(); });
    buttonNeedHelp->AddCallback(this, [this] { gameController->OpenURLHelp(); });
    buttonPrivacyPolicy->AddCallback(
        this, [this] { popupHelper->ShowPopupLegalText(LegalTextType::Privacy); });
    buttonPrivacySettings->AddCallback(this, [this] { consentController->ShowConsentDialog(); });
    buttonLegalInfo->AddCallback(this,
                                 [this] { popupHelper->ShowPopupLegalText(LegalTextType::Terms); });
    buttonMapbox->AddCallback(this, [this] { gameController->OpenURL(MapProviderUrl); });
    buttonOpenStreetMap->AddCallback(this, [this] { gameController->OpenURL(MapCommunityUrl); });
    buttonImproveThisMap->AddCallback(this, [this] { gameController->OpenURL(MapFeedbackUrl); });
}

void SettingsView::OnShow() {
    textPlayerId->SetTerm("Settings/PlayerId", {{"PLAYER_ID", playerManager->PlayerMasterId()}});
    // Without a loaded game the scroll position stays where it was.
    if (gameController->IsGameLoaded()) GoTo(Section::Top);
    // OnHide is the counterpart: what is hidden and aborted here is shown and resumed there, so
    // the two must be changed together.
    tutorialGate->SetVisible(false);
    tutorialGate->AbortPlacement();

    const bool hasNews = titleNewsController->HasNews();
    // Set in both directions on each visit, so the button comes back once there is news.
    buttonPatchNotes->SetActive(hasNews);
    if (!hasNews) Log::Warning("Patch notes button disabled as no news are available");
}

void SettingsView::OnHide() {
    tutorialGate->SetVisible(true);
    tutorialGate->ResumeAfterSettings();
    // This matters for the language page: its dismissal is what applies a language that the player
    // has picked but not yet confirmed by leaving the page.
    DismissSubViews();
}

void SettingsView::GoTo(Section section) {
    switch (section) {
    case Section::Top:
    // HelpLinks shares the top position, 1, with Top; Mapbox is at the other end, 0.
    case Section::HelpLinks: return scrollView->SetVerticalNormalizedPosition(1);
    case Section::Mapbox: return scrollView->SetVerticalNormalizedPosition(0);
    }
}

void SettingsView::OnButtonAccount(bool userCameFromShop) {
    // Has to come before Show, so that the page already knows the player's origin when it opens.
    accountSettings->SetUserCameFromShop(userCameFromShop);
    accountSettings->Show(SubviewAnimationMode::Instantly);
}

void SettingsView::ToggleMeasureUnits() {
    SaveGame& saveGame = *saveGameManager->GetSaveGame();
    saveGame.isMetricUnits = !saveGame.isMetricUnits;
    // Raised after the flip, so a listener that reads the save game finds the new units. The row
    // itself is redrawn by ConnectChoice.
    OnUnitSystemChanged();
}

void SettingsView::CycleMapStyle() {
    using enum MapStyle;
    const MapStyle style = mapStyleController->CurrentStyle();
    // Goes from Default to Sattelite to Dark and back; a style that is neither of the first two
    // leads to Default.
    const MapStyle next = style == Default ? Sattelite : style == Sattelite ? Dark : Default;
    mapStyleController->SetMapStyle(next, true);
}

void SettingsView::OnLocalizeEvent() {
    // Without a save game the redraw can wait, since OnSaveGameLoaded runs UpdateUI as well.
    if (!saveGameManager->GetSaveGame()) return;
    Log::Info("OnLocalizeEvent in SettingsView");
    UpdateUI();
}

void SettingsView::DismissSubViews() {
    languageSettings->Dismiss(SubviewAnimationMode::Instantly);
    accountSettings->Dismiss(SubviewAnimationMode::Instantly);
}

void SettingsView::UpdateUI() {
    // These four values come from controllers, so they are drawn even before the save game is
    // tested below.
    ShowSwitch(*settingsToggleMusic, audioController->IsMusicEnabled());
    ShowSwitch(*settingsToggleSFX, audioController->IsSFXEnabled());
    ShowSwitch(*settingsToggleStatusBar, gameController->IsStatusBarEnabled());
    ShowSwitch(*settingsToggleAutoZoom, gameController->IsAutoZoomEnabled());

    const auto saveGame = saveGameManager->GetSaveGame();
    // The units and the map style are read from the save game; without one, their rows keep the
    // text they have.
    if (!saveGame) return;
    settingsMeasureUnits->SetButtonText(
        Localization::Translate(saveGame->isMetricUnits ? "Settings/Metric" : "Settings/Imperial"));
    settingsMapStyle->SetButtonText(Localization::Translate(MapStyleTerm(*saveGame)));
}

}  // namespace vusk

#include "moc_SettingsView.cpp"
