import Vusk

PopupMandatoryUpdate {
    buttonOK: button

    DialogCard {
        title: "Gates/MandatoryUpdateTitle"
        icon: "download"
        accent: Theme.accent

        BodyText { term: "Gates/MandatoryUpdateText" }
        PrimaryButton { id: button; term: "Gates/Update" }
    }
}
