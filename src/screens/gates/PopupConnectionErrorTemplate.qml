import Vusk

PopupConnectionError {
    buttonOK: button
    titleText: card.titleText
    bodyText: body

    DialogCard {
        id: card
        title: "Gates/ConnectionErrorTitle"
        icon: "cloud-outline-off"
        accent: Theme.rescue

        BodyText { id: body; term: "Gates/ConnectionErrorText" }
        PrimaryButton { id: button; term: "Gates/TryAgain" }
    }
}
