import Vusk

PopupNoInternet {
    buttonOK: button

    DialogCard {
        title: "Gates/NoInternetTitle"
        icon: "wifi-off"
        accent: Theme.rescue

        BodyText { term: "Gates/NoInternetText" }
        PrimaryButton { id: button; term: "Gates/TryAgain" }
    }
}
