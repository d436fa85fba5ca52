import QtQuick
import QtQuick.Layouts
import Vusk

// A place of an ended league: rank, portrait, name and home, and the coins.
LeagueV2RewardTopEntry {
    goSelfBackground: self
    rankText: rank
    avatarDisplay: avatar
    playerNameText: name
    playerFlagImage: flag
    playerCityText: city
    scoreText: score

    Layout.fillWidth: true
    implicitHeight: 112

    Rectangle { id: self; anchors.fill: parent; radius: Theme.radiusSmall; color: "#DCE9FF" }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        GameText { id: rank; Layout.preferredWidth: 64; size: Theme.textLarge; weight: Font.ExtraBold; horizontalAlignment: Text.AlignHCenter }
        AvatarDisplayTemplate { id: avatar; isOwnAvatar: false; implicitWidth: 92 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            GameText { id: name; Layout.fillWidth: true }
            RowLayout {
                spacing: 8
                Icon { id: flag; size: 34; visible: sprite !== "" }
                CaptionText { id: city; Layout.fillWidth: true }
            }
        }
        Icon { sprite: "currencies/coins"; size: 44 }
        GameText { id: score; size: Theme.textBody; weight: Font.ExtraBold }
    }
}
