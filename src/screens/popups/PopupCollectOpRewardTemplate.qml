import QtQuick
import QtQuick.Layouts
import Vusk

PopupCollectOpReward {
    component Line: RowLayout {
        property alias term: caption.term
        readonly property alias amounts: amounts

        CaptionText { id: caption; Layout.fillWidth: true; size: Theme.textBody }
        MoneyRewardDisplayTemplate { id: amounts; Layout.fillWidth: false; Layout.maximumWidth: 560; size: Theme.textBody }
    }

    destroyAfterHide: false
    isAnimatedPopup: true
    textOpDescription: operation
    imageOpType: dialog.emblem
    moneyRewardDisplay: total
    displayReward: base.amounts
    displayBonus: bonus.amounts
    goBonusList: parts
    buttonCollect: collect

    DialogCard {
        id: dialog
        title: "OperationPanel/Solved"
        accent: Theme.good

        BodyText { id: operation; size: Theme.textLarge; weight: Font.Bold }
        RewardGlow {
            implicitHeight: 240

            MoneyRewardDisplayTemplate { id: total; anchors.centerIn: parent; width: parent.width; size: Theme.textHuge }
        }
        Card {
            id: parts
            color: Theme.well

            Line { id: base; term: "OperationPanel/Reward" }
            Line { id: bonus; term: "OperationPanel/Bonus" }
        }
        PrimaryButton { id: collect; term: "Common/Collect" }
        UISnapTarget { parent: collect; target: "CollectRewardButton" }
    }
}
