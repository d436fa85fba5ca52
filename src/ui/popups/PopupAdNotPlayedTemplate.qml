import Vusk

PopupGenericNotice {
    id: popup

    DialogCard {
        title: "Dialogs/AdNotPlayedTitle"
        icon: "video-off"

        BodyText { term: "Dialogs/AdNotPlayedText" }
        PrimaryButton { term: "Common/OK"; isBackButton: true; onClicked: popup.close() }
    }
}
