import QtQuick
import QtQuick.Layouts
import Vusk

PopupGift {
    isAnimatedPopup: true
    headerText: dialog.titleText
    infoText: story
    imageRewardType: currency
    textRewardAmount: amount
    buttonCollectReward: collect

    DialogCard {
        id: dialog
        sprite: "world/gift_box"
        accent: Theme.rescue
        closable: true

        BodyText { id: story }
        RewardGlow {
            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon { id: currency; size: 180 }
                GameText { id: amount; size: Theme.textHuge; weight: Font.ExtraBold }
            }
        }
        PrimaryButton { id: collect; term: "Common/Collect" }
    }
}
