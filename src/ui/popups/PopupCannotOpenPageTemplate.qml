import Vusk

PopupGenericNotice {
    id: popup
    // It answers what the player has just tapped, also on a popup or before one that waits.
    canBeVisibleAboveOtherPopups: true
    textDetail: address

    DialogCard {
        title: "Dialogs/CannotOpenPageTitle"
        icon: "link-off"

        BodyText { term: "Dialogs/CannotOpenPageText" }
        BodyText { id: address; color: Theme.accent }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
