import QtQuick
import QtQuick.Layouts
import Vusk

PopupInspectUnit {
    buttonClose: card.closeButton
    textUnitName: card.titleText
    levelStars: stars
    unitStatsDisplay: stats
    finishBuildButtons: finish
    rectContainer: body
    heightDefault: 300
    heightIsBuilding: 580

    DialogCard {
        id: card

        accent: stats.serviceColor
        closable: true
        closesItself: false

        Item {
            id: body

            Layout.fillWidth: true

            LevelStarsTemplate { id: stars; anchors.horizontalCenter: parent.horizontalCenter; size: 68 }
            UnitStatDisplayTemplate { id: stats; y: 96; width: body.width }
            FinishBuildButtonsTemplate { id: finish; anchors.bottom: parent.bottom; width: body.width; visible: false }
        }
    }
}
