import Vusk

PopupGenericNotice {
    id: popup
    textDetail: address

    DialogCard {
        title: "Dialogs/CannotOpenPageTitle"
        icon: "link-off"

        BodyText { term: "Dialogs/CannotOpenPageText" }
        BodyText { id: address; color: Theme.accent }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
