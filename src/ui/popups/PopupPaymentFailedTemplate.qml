import Vusk

PopupGenericNotice {
    id: popup

    DialogCard {
        title: "Dialogs/PaymentFailedTitle"
        icon: "credit-card-off"

        BodyText { term: "Dialogs/PaymentFailedText" }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
