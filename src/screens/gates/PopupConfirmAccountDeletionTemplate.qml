import Vusk

PopupConfirmAccountDeletion {
    buttonConfirm: confirm
    buttonCancel: cancel

    DialogCard {
        title: "Settings/DeleteTitle"
        icon: "account-remove"
        accent: Theme.danger

        BodyText { term: "Settings/DeleteWarning" }
        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            DangerButton { id: confirm; term: "Settings/DeleteConfirm" }
        }
    }
}
