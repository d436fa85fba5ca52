import Vusk

PopupConfirmProgressionReroll {
    buttonConfirm: confirm
    buttonCancel: cancel

    DialogCard {
        title: "Dialogs/RerollOperationTitle"
        icon: "refresh"

        BodyText { term: "Dialogs/RerollOperationText" }
        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Keep"; isBackButton: true }
            PrimaryButton { id: confirm; term: "Common/Swap" }
        }
    }
}
