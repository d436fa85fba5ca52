import Vusk

PopupGenericNotice {
    id: popup

    DialogCard {
        title: "Dialogs/CannotAffordTitle"
        sprite: "currencies/coins"

        BodyText { term: "Dialogs/CannotAffordText" }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
