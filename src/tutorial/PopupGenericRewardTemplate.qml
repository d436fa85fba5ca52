import Vusk

PopupTutorialReward {
    rewardDisplay: reward
    buttonCollect: collect

    DialogCard {
        title: "FTUE/BonusTitle"
        accent: Theme.good

        Showcase { sprite: "rewards/chest" }
        MoneyRewardDisplayTemplate { id: reward; size: Theme.textTitle }
        PrimaryButton {
            id: collect
            term: "Common/Collect"

            UISnapTarget { parent: collect; target: "CollectRewardButton" }
        }
    }
}
