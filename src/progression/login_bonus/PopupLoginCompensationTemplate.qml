import QtQuick
import QtQuick.Layouts
import Vusk

PopupCollectLoginCompensation {
    isAnimatedPopup: true
    rewardDisplay: ticket
    buttonCollect: collect

    DialogCard {
        title: "LoginBonus/CompensationTitle"
        sprite: "rewards/calendar"
        accent: Theme.gold

        BodyText { term: "LoginBonus/CompensationInfo"; horizontalAlignment: Text.AlignHCenter }
        RewardGlow {
            CostDisplayTemplate { id: ticket; anchors.centerIn: parent; size: Theme.textHuge; isPrice: false }
        }
        PrimaryButton { id: collect; term: "Common/Collect" }
    }
}
