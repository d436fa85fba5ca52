import Vusk

PopupConnectionError {
    buttonOK: button

    DialogCard {
        title: "Gates/ConnectionErrorTitle"
        icon: "cloud-outline-off"
        accent: Theme.rescue

        BodyText { term: "Gates/ConnectionErrorText" }
        PrimaryButton { id: button; term: "Gates/TryAgain" }
    }
}
