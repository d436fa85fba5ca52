import QtQuick
import Vusk

MainView {
    id: root

    nodeName: "Main View"
    staysActiveWhenHidden: true
    hud: hud
    mainViewCommands: commandBar
    mainAchievementDisplay: achievement

    MainViewControlsVisibility {
        anchors.fill: parent

        PlaceAreasPreviewPinsTemplate { anchors.fill: parent }
        MainViewHudTemplate { id: hud }
        MainViewCommandsTemplate { id: commandBar }
    }

    MainAchievementDisplayTemplate { id: achievement; anchors.fill: parent; visible: false; topBarBottom: hud.topBarBottom }
}
