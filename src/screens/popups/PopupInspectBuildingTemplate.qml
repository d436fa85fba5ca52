import QtQuick
import QtQuick.Layouts
import Vusk

PopupInspectBuilding {
    buttonClose: card.closeButton
    textName: card.titleText
    levelStars: stars
    buildingStatsDisplay: stats
    finishBuildButtons: finish
    colorElements: [stats.frame]
    rectContainer: body
    heightDefault: 400
    heightIsBuilding: 680

    DialogCard {
        id: card

        accent: stats.frame.color
        closable: true
        closesItself: false

        Item {
            id: body

            Layout.fillWidth: true

            LevelStarsTemplate { id: stars; anchors.horizontalCenter: parent.horizontalCenter; size: 68 }
            BuildingStatDisplayTemplate { id: stats; y: 96; width: body.width }
            FinishBuildButtonsTemplate { id: finish; anchors.bottom: parent.bottom; width: body.width; visible: false }
        }
    }
}
