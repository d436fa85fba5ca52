import Vusk

PopupGenericNotice {
    id: popup
    // It answers what the player has just tapped, also on a popup or before one that waits.
    canBeVisibleAboveOtherPopups: true

    DialogCard {
        title: "Dialogs/PaymentFailedTitle"
        icon: "credit-card-off"

        BodyText { term: "Dialogs/PaymentFailedText" }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
