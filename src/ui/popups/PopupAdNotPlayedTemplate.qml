import Vusk

PopupGenericNotice {
    id: popup
    // It answers what the player has just tapped, also on a popup or before one that waits.
    canBeVisibleAboveOtherPopups: true

    DialogCard {
        title: "Dialogs/AdNotPlayedTitle"
        icon: "video-off"

        BodyText { term: "Dialogs/AdNotPlayedText" }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
