import Vusk

PopupAccountAwaitingDeletion {
    buttonStopDeletion: stop
    textDaysUntilDeletion: days

    DialogCard {
        title: "Gates/AwaitingDeletionTitle"
        icon: "account-remove"
        accent: Theme.danger

        BodyText { id: days; term: "Gates/AwaitingDeletionText" }
        PrimaryButton { id: stop; term: "Gates/StopDeletion" }
    }
}
