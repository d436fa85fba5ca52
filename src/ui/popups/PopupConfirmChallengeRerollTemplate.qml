import Vusk

PopupConfirmChallengeReroll {
    buttonConfirm: confirm
    buttonCancel: cancel

    DialogCard {
        title: "Dialogs/RerollChallengeTitle"
        icon: "refresh"
        accent: Theme.premium

        BodyText { term: "Dialogs/RerollChallengeText" }
        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Keep"; isBackButton: true }
            PrimaryButton { id: confirm; term: "Common/Swap" }
        }
    }
}
