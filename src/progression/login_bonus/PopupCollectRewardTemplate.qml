import QtQuick
import QtQuick.Layouts
import Vusk

PopupCollectLoginReward {
    id: root

    isAnimatedPopup: true
    rewardDisplay: reward
    buttonCollect: collect
    buttonDouble: doubler

    DialogCard {
        title: "LoginBonus/CollectTitle"
        sprite: "rewards/calendar"
        accent: Theme.gold

        BodyText { term: "LoginBonus/CollectInfo"; horizontalAlignment: Text.AlignHCenter }
        RewardGlow {
            MoneyRewardDisplayTemplate { id: reward; anchors.centerIn: parent; width: parent.width; size: Theme.textHuge }
        }
        PrimaryButton {
            id: doubler
            objectName: "double"
            color: Theme.premium
            sprite: root.isAdReady ? "rewards/video" : ""
            term: root.isAdReady ? "LoginBonus/Double" : "Shop/VideoLoading"

            Spinner { visible: !root.isAdReady; implicitWidth: 64; implicitHeight: 64; color: Theme.paper }
        }
        SecondaryButton { id: collect; objectName: "collect"; term: "Common/Collect" }
    }
}
