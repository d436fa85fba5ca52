/*
 * Declares the settings screen with its rows, its two sub-views and the services it draws on.
 * Other code can use the public part to scroll to a section, open the account page or hear of a
 * change of units. Inside, a click on a choice runs the change and then UpdateUI, which brings the
 * rows in line with the stored values.
 */
#pragma once

#include "screens/settings/HomebaseRelocation.h"
#include "screens/settings/SettingsSection.h"
#include "ui/views/VuskView.h"

namespace vusk {

class AccountSettings;
class AudioController;
class ConsentController;
class GameController;
class IPlayerManager;
class ISaveGameManager;
class LanguageSettings;
class MainSettingsElement;
class MapStyleController;
class PopupHelper;
class PopupTitleNewsController;
class TutorialInteractionController;
class VUSKScrollView;
class VuskText;

/// The settings screen. Each setting lives in the save game or in the service that owns it; this
/// only reads, flips and shows them.
class SettingsView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    using Section = SettingsSection;

    // Scrolls only and does not show the screen. OnShow returns to the top when a game is loaded,
    // so a caller who wants another section must call this after OnShow.
    void GoTo(Section section);
    void OnButtonAccount(bool userCameFromShop);
    void OpenAccountManagmentFromShop() { OnButtonAccount(true); }

    // Carries no value, so a listener has to read the unit system itself.
    Event<> OnUnitSystemChanged;

private:
    void Awake() override;
    // Draws what is known at this point; if the save game is loaded later, its event triggers
    // another pass.
    void Start() override { UpdateUI(); }
    void OnShow() override;
    void OnHide() override;

    void ConnectChoices();
    void ConnectEntries();
    // A change may count on a save game being present and need not redraw anything itself.
    void ConnectChoice(MainSettingsElement& row, std::function<void()> change);
    void ToggleMeasureUnits();
    void CycleMapStyle();
    void OnLocalizeEvent();
    void DismissSubViews();
    // Can be called at any time after the fields are set, with or without a save game.
    void UpdateUI();

    Inject<AudioController> audioController;
    Inject<ConsentController> consentController;
    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<MapStyleController> mapStyleController;
    Inject<PopupHelper> popupHelper;
    Inject<PopupTitleNewsController> titleNewsController;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(MainSettingsElement*, settingsToggleMusic);
    TEMPLATE_FIELD(MainSettingsElement*, settingsToggleSFX);
    TEMPLATE_FIELD(MainSettingsElement*, settingsToggleStatusBar);
    TEMPLATE_FIELD(MainSettingsElement*, settingsToggleAutoZoom);
    TEMPLATE_FIELD(MainSettingsElement*, settingsLanguage);
    TEMPLATE_FIELD(MainSettingsElement*, settingsMeasureUnits);
    TEMPLATE_FIELD(MainSettingsElement*, settingsMapStyle);
    TEMPLATE_FIELD(MainSettingsElement*, buttonPatchNotes);
    TEMPLATE_FIELD(MainSettingsElement*, buttonRelocateAccount);
    TEMPLATE_FIELD(MainSettingsElement*, buttonAccount);
    TEMPLATE_FIELD(MainSettingsElement*, buttonNeedHelp);
    TEMPLATE_FIELD(MainSettingsElement*, buttonPrivacyPolicy);
    TEMPLATE_FIELD(MainSettingsElement*, buttonPrivacySettings);
    TEMPLATE_FIELD(MainSettingsElement*, buttonLegalInfo);
    TEMPLATE_FIELD(MainSettingsElement*, buttonMapbox);
    TEMPLATE_FIELD(MainSettingsElement*, buttonOpenStreetMap);
    TEMPLATE_FIELD(MainSettingsElement*, buttonImproveThisMap);
    TEMPLATE_FIELD(VUSKScrollView*, scrollView);
    TEMPLATE_FIELD(VuskText*, textPlayerId);
    TEMPLATE_FIELD(LanguageSettings*, languageSettings);
    TEMPLATE_FIELD(AccountSettings*, accountSettings);

    // Held by value, so it lives as long as the screen whose button starts it.
    HomebaseRelocation homebaseRelocation;
};

}  // namespace vusk
