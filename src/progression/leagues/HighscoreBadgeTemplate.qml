import QtQuick
import QtQuick.Layouts
import Vusk

// The tier's shield with the rank of the day on a pill in the tier's colour.
HighscoreBadge {
    imageHighscoreBadge: shield
    textHighscoreRank: rank
    colorElement: pill

    implicitWidth: 96
    implicitHeight: 110

    Icon { id: shield; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; size: 88 }
    Rectangle {
        id: pill
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.max(56, rank.implicitWidth + 20)
        height: 40
        radius: 20
        border.width: 3
        border.color: Theme.ink

        GameText {
            id: rank
            anchors.centerIn: parent
            size: 28
            weight: Font.ExtraBold
            color: Theme.paper
            outline: Theme.ink
        }
    }
}
