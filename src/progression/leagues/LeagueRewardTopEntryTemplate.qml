import QtQuick
import QtQuick.Layouts
import Vusk

// One of the first three: a pedestal in the tier's colour, the portrait, the name and the coins.
LeagueRewardTopEntry {
    id: root

    textName: name
    textScore: score
    textRank: rank
    avatarDisplay: avatar
    tierColorElements: [pedestal]
    layoutScoreWithTrophy: scoreRow

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right }
        spacing: 6

        AvatarDisplayTemplate {
            id: avatar
            isOwnAvatar: false
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.isFirstPlace ? 150 : 120
        }
        GameText { id: name; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; size: Theme.textSmall }
        RowLayout {
            id: scoreRow
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Icon { sprite: "currencies/coins"; size: 36 }
            GameText { id: score; size: Theme.textSmall; weight: Font.ExtraBold }
        }
        Rectangle {
            id: pedestal
            Layout.fillWidth: true
            Layout.preferredHeight: root.isFirstPlace ? 120 : 84
            radius: Theme.radiusSmall

            GameText { id: rank; anchors.centerIn: parent; size: Theme.textLarge; weight: Font.Black; color: Theme.paper; outline: Theme.ink }
        }
    }
}
