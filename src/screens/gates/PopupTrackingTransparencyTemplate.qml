import Vusk

PopupTrackingTransparency {
    buttonConfirm: confirm

    DialogCard {
        title: "Gates/TrackingTitle"
        icon: "eye"

        BodyText { term: "Gates/TrackingText" }
        PrimaryButton { id: confirm; term: "Common/Continue" }
    }
}
