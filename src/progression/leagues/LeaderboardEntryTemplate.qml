import QtQuick
import QtQuick.Layouts
import Vusk

// A row of the leaderboard. A tap opens the player's profile.
LeaderboardEntry {
    id: root

    textName: name
    textTitle: title
    textScore: score
    textRank: rank
    textHomebase: home
    imageRankBackground: rankBox
    iconCountry: flag
    goLeagueArrow: arrow
    colorTextOther: Theme.ink
    colorTextSelf: Theme.accent
    goIsSelfList: [selfMark]
    goIsFriendList: [friendMark]
    avatarDisplay: avatar
    buttonViewProfile: open
    rewardDisplay: reward
    goReward: rewardRow

    Layout.fillWidth: true
    implicitHeight: 170

    Slab {
        anchors.fill: parent
        lip: 6
        color: Theme.paper
        pressed: open.pressed

        Rectangle {
            id: selfMark
            anchors { fill: parent; margins: 4 }
            radius: Theme.radiusSmall
            color: "#DCE9FF"
        }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gap }
            spacing: Theme.gapSmall

            Rectangle {
                id: rankBox
                Layout.preferredWidth: 104
                Layout.preferredHeight: 104
                radius: 52
                color: "transparent"

                GameText { id: rank; anchors.centerIn: parent; size: Theme.textLarge; weight: Font.Black }
                Icon {
                    id: arrow
                    anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                    name: "arrow-up-bold-circle"
                    size: 44
                    color: Theme.ink
                    transform: Scale { origin.y: 22; yScale: root.arrowScale }
                }
            }
            AvatarDisplayTemplate { id: avatar; isOwnAvatar: false; implicitWidth: 120 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                GameText { id: name; Layout.fillWidth: true; size: Theme.textBody }
                CaptionText { id: title; Layout.fillWidth: true }
                RowLayout {
                    spacing: 8
                    Icon { id: flag; size: 34 }
                    CaptionText { id: home; Layout.fillWidth: true }
                    Icon { id: friendMark; name: "heart"; size: 38; color: Theme.fire }
                }
            }
            ColumnLayout {
                spacing: 4
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    Icon { sprite: "currencies/coins"; size: 44 }
                    GameText { id: score; size: Theme.textBody; weight: Font.ExtraBold }
                }
                RowLayout {
                    id: rewardRow
                    Layout.alignment: Qt.AlignRight
                    spacing: 4
                    Icon { name: "gift"; size: 34; color: Theme.good }
                    IconWithAmountTemplate { id: reward; size: Theme.textSmall; color: Theme.good }
                }
            }
        }
    }
    VuskButton { id: open; anchors.fill: parent }
}
