import QtQuick
import QtQuick.Layouts
import Vusk

SettingsView {
    component Entry: MainSettingsElementTemplate {}
    component Switch: MainSettingsElementTemplate { isSwitch: true }
    component Choice: MainSettingsElementTemplate { hint: "swap-horizontal" }
    component Link: MainSettingsElementTemplate { hint: "open-in-new" }
    component Heading: CaptionText { Layout.leftMargin: Theme.gap; Layout.bottomMargin: -Theme.gapSmall }
    component Group: Card { spacing: 0; padding: Theme.gapSmall }

    nodeName: "Settings"
    settingsToggleMusic: music
    settingsToggleSFX: sounds
    settingsToggleStatusBar: statusBar
    settingsToggleAutoZoom: autoZoom
    settingsLanguage: language
    settingsMeasureUnits: units
    settingsMapStyle: mapStyle
    buttonPatchNotes: patchNotes
    buttonRelocateAccount: relocate
    buttonAccount: account
    buttonNeedHelp: help
    buttonPrivacyPolicy: privacy
    buttonPrivacySettings: consent
    buttonLegalInfo: terms
    buttonMapbox: mapProvider
    buttonOpenStreetMap: mapCommunity
    buttonImproveThisMap: mapFeedback
    scrollView: list.view
    textPlayerId: playerId
    languageSettings: languagePage
    accountSettings: accountPage

    Page {
        title: "MainView/Settings"

        ScrollList {
            id: list
            anchors.fill: parent

            Heading { term: "Settings/GroupGame" }
            Group {
                Switch { id: music; icon: "music-note"; term: "Settings/Music" }
                Switch { id: sounds; icon: "volume-high"; term: "Settings/Sounds" }
                Switch { id: statusBar; icon: "cellphone"; term: "Settings/StatusBar" }
                Switch { id: autoZoom; icon: "magnify-plus"; term: "Settings/AutoZoom" }
                Choice { id: mapStyle; icon: "map"; term: "Settings/MapStyle" }
                Choice { id: units; icon: "ruler"; term: "Settings/MeasureUnits" }
                Entry {
                    id: language
                    icon: "translate"
                    term: "Settings/Language"
                    valueTerm: "Settings/Game Language In Native Writing"
                }
            }
            Heading { term: "Settings/GroupProgress" }
            Group {
                Entry { id: account; icon: "account"; term: "Settings/Account" }
                Entry { id: relocate; icon: "home-map-marker"; term: "Settings/Relocate" }
            }
            Heading { term: "Settings/GroupHelp" }
            Group {
                Entry { id: patchNotes; icon: "newspaper"; term: "Settings/PatchNotes" }
                Link { id: help; icon: "help-circle"; term: "Settings/NeedHelp" }
                Entry { id: privacy; icon: "shield"; term: "Legal/PrivacyTitle" }
                Entry { id: consent; icon: "tune"; term: "Settings/PrivacySettings" }
                Entry { id: terms; icon: "file-document"; term: "Legal/TermsTitle" }
            }
            Heading { term: "Settings/GroupMap" }
            Group {
                Link { id: mapProvider; icon: "layers"; term: "Settings/MapProvider" }
                Link { id: mapCommunity; icon: "earth"; term: "Settings/MapCommunity" }
                Link { id: mapFeedback; icon: "pencil"; term: "Settings/MapFeedback" }
            }
            CaptionText { id: playerId; Layout.alignment: Qt.AlignHCenter }
            WidgetAppVersion {
                Layout.fillWidth: true
                implicitHeight: version.implicitHeight
                text: version

                CaptionText { id: version; anchors.centerIn: parent }
            }
        }
    }
    LanguageSettingsTemplate { id: languagePage; anchors.fill: parent }
    AccountSettingsTemplate { id: accountPage; anchors.fill: parent }
}
