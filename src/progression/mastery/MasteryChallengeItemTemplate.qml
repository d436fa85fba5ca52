import QtQuick
import QtQuick.Layouts
import Vusk

MasteryChallengeItem {
    Layout.fillWidth: true
    implicitHeight: 300
    goContent: content
    textDescription: description
    imageIcon: picture
    progressWithTextDisplay: progress
    buttonClaim: claim
    goClaimShine: shine
    tutorialSnapTarget: snapTarget
    textRewardCP: points
    buttonReroll: reroll
    goRerollEmeraldIcon: emerald
    buttonConfirmReroll: confirm
    goOverlayConfirmReroll: overlay
    goIsCompleted: done

    Slab {
        anchors.fill: parent
        lip: 8
        border.width: claim.visible ? 6 : 0
        border.color: Theme.good

        RowLayout {
            id: content
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Rectangle {
                implicitWidth: 190
                implicitHeight: 190
                radius: Theme.radius
                color: Theme.pale(claim.visible || done.visible ? Theme.good : Theme.premium)

                Icon { id: picture; anchors.centerIn: parent; size: 160 }
            }

            ColumnLayout {
                opacity: done.visible ? 0.55 : 1

                GameText { id: description; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredHeight: 1; wraps: true; size: 38 }
                ProgressWithTextDisplay {
                    id: progress
                    Layout.fillWidth: true
                    implicitHeight: 56
                    imageFill: bar
                    textProgress: bar.label

                    Bar { id: bar; anchors.fill: parent; color: amount < 1 ? Theme.gold : Theme.good }
                }
            }

            Item {
                implicitWidth: 230
                Layout.fillHeight: true

                Chip { id: points; anchors.horizontalCenter: parent.horizontalCenter; sprite: "currencies/cp"; size: 40; fill: Theme.well }

                Item {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Theme.touch + Theme.lip

                    ChunkyButton {
                        id: claim
                        anchors.fill: parent
                        term: "Mastery/Claim"
                        textSize: Theme.textBody
                        color: Theme.good
                        padding: Theme.gap

                        ButtonLock { parent: claim; interaction: "MasteryClaimChallenge" }
                        Item { id: shine; parent: claim; anchors.fill: parent; RewardSparklesRandomizerTemplate {} }
                        Item { id: snapTarget; parent: claim; anchors.fill: parent; UISnapTarget { target: "MasteryClaimChallenge" } }
                    }

                    RoundButton {
                        id: reroll
                        objectName: "reroll"
                        anchors.centerIn: parent
                        icon: "refresh"

                        ButtonLock { parent: reroll; interaction: "MasteryRerollChallenge" }
                        Icon { id: emerald; parent: reroll; x: 92; y: 80; sprite: "currencies/emeralds" }
                    }

                    Icon { id: done; anchors.centerIn: parent; name: "checkbox-marked-circle"; size: 120; color: Theme.good }
                }
            }
        }

        Rectangle {
            id: overlay
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.alpha(Theme.ink, 0.8)

            TapBlocker {}
            PriceButton { id: confirm; objectName: "confirmReroll"; anchors.centerIn: parent; term: "Common/Swap"; currency: "currencies/emeralds"; color: Theme.premium }
        }
    }
}
