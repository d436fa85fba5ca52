import QtQuick
import QtQuick.Layouts
import Vusk

ProfileAchievementDisplay {
    Layout.fillWidth: true
    implicitHeight: card.implicitHeight
    textTitle: title
    textDescription: description
    starsDisplay: stars
    imageIcon: picture
    rewardDisplay: reward
    goProgress: bar
    progressFill: bar
    textProgress: bar.label
    goReward: rewardSlot
    goCompleted: completed
    goOtherPlayer: other
    textTitleOther: otherTitle
    textDescriptionOther: otherDescription
    colorAchieved: "white"
    colorNotAchieved: "#80C8D2E6"

    Card {
        id: card
        anchors.fill: parent

        RowLayout {
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: false
                spacing: 8

                Icon { id: picture; size: 132 }
                AchievementStarsDisplayTemplate { id: stars; size: 40 }
            }
            ColumnLayout {
                visible: !other.visible
                spacing: 6

                GameText { id: title; Layout.fillWidth: true }
                CaptionText { id: description; Layout.fillWidth: true; wraps: true; weight: Font.Medium }
                RowLayout {
                    spacing: Theme.gapSmall

                    Bar { id: bar }
                    Item {
                        id: rewardSlot
                        implicitWidth: 170
                        implicitHeight: reward.implicitHeight

                        MoneyRewardDisplayTemplate { id: reward; anchors.fill: parent; size: Theme.textBody }
                    }
                    Chip { id: completed; term: "Achievements/Completed"; icon: "check"; fill: Theme.good }
                }
            }
            ColumnLayout {
                id: other
                spacing: 6

                GameText { id: otherTitle; Layout.fillWidth: true }
                CaptionText { id: otherDescription; Layout.fillWidth: true; wraps: true; weight: Font.Medium }
            }
        }
    }
}
