import QtQuick
import QtQuick.Layouts
import Vusk

MasteryMilestoneDisplay {
    id: root

    width: parent.width
    height: isFinal ? 220 : 200
    buttonClaim: claim
    goIsUnlocked: unlocked
    goIsClaimed: claimed
    textRequiredCP: required
    rewardDisplay: rewards
    textDebug: debugText

    Item { id: unlocked }

    Chip {
        id: required
        x: 130 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        sprite: "currencies/cp"
        size: 40
        fill: unlocked.visible ? Theme.premium : Theme.paper
    }

    Slab {
        x: 260
        width: parent.width - x - Theme.gap
        height: root.isFinal ? 320 : parent.height
        lip: 8
        color: root.isFinal ? Theme.pale(Theme.gold) : Theme.paper
        border.width: claim.visible || root.isFinal ? 6 : 0
        border.color: claim.visible ? Theme.good : Theme.gold

        GridLayout {
            anchors { fill: parent; margins: Theme.gap - 6 }
            columnSpacing: Theme.gapSmall

            RowLayout {
                visible: root.isFinal

                Icon { sprite: "rewards/trophy"; size: 130 }
                GameText { Layout.fillWidth: true; term: "Mastery/GrandPrize"; size: Theme.textLarge; weight: Font.ExtraBold }
            }

            MoneyRewardDisplayTemplate { id: rewards; Layout.row: root.isFinal ? 1 : 0; Layout.column: 0; Layout.columnSpan: root.isFinal ? 2 : 1; size: 56 }

            Item {
                Layout.row: 0
                Layout.column: 1
                Layout.alignment: Qt.AlignRight
                implicitWidth: 230
                implicitHeight: Theme.touch + Theme.lip

                ChunkyButton {
                    id: claim
                    anchors.fill: parent
                    term: "Mastery/Claim"
                    textSize: Theme.textBody
                    color: Theme.good
                    padding: Theme.gap

                    ButtonLock { parent: claim; interaction: "MasteryClaimReward" }
                    UISnapTarget { parent: claim; target: "MasteryClaimReward" }
                }

                Icon { id: claimed; anchors.centerIn: parent; name: "checkbox-marked-circle"; size: 110; color: Theme.good }
                Icon { anchors.centerIn: parent; visible: !unlocked.visible && !claimed.visible; name: "lock"; size: 84; color: Theme.disabled }
            }
        }

        CaptionText { id: debugText; wraps: true }
    }
}
