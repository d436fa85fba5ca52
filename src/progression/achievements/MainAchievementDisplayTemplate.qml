import QtQuick
import QtQuick.Layouts
import Vusk

MainAchievementDisplay {
    id: root

    // The bottom of the map's top bar, with the combo meter and the weather: the banner comes below.
    property real topBarBottom: 0

    textTitle: title
    textDescription: description
    starsDisplay: stars
    imageIcon: picture
    rewardDisplay: reward
    buttonCollect: collect
    onVisibleChanged: if (visible) pop.restart()

    NumberAnimation { id: pop; target: banner; property: "scale"; from: 0.6; to: 1; duration: Theme.calm; easing.type: Easing.OutBack }
    Item {
        id: banner
        x: Theme.gap
        y: root.topBarBottom + Theme.gap + unlocked.height / 2
        width: root.width - 2 * x
        height: card.height

        TapBlocker {}
        Card {
            id: card
            width: parent.width
            padding: 36
            radius: Theme.radiusLarge
            border { width: 10; color: Theme.gold }

            RowLayout {
                Layout.topMargin: Theme.gapSmall
                spacing: Theme.gap

                Showcase {
                    Layout.fillWidth: false
                    implicitWidth: 210
                    implicitHeight: 200

                    Icon { id: picture; anchors.centerIn: parent; size: 170 }
                }
                ColumnLayout {
                    spacing: 8

                    GameText { id: title; Layout.fillWidth: true; size: Theme.textLarge; weight: Font.ExtraBold }
                    CaptionText { id: description; Layout.fillWidth: true; wraps: true }
                    AchievementStarsDisplayTemplate { id: stars; size: 60 }
                }
            }
            RowLayout {
                spacing: Theme.gap

                MoneyRewardDisplayTemplate { id: reward; Layout.preferredWidth: 2; size: Theme.textTitle }
                PrimaryButton { id: collect; objectName: "collectAchievement"; Layout.preferredWidth: 3; term: "Common/Collect" }
            }
        }
        Chip {
            id: unlocked
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            term: "Achievements/Unlocked"
            fill: Theme.gold
            size: 38
        }
    }
}
