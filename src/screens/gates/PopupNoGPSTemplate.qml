import Vusk

PopupNoGPS {
    buttonRequestLocation: request
    buttonStartWithoutLocation: start

    DialogCard {
        title: "Gates/NoGPSTitle"
        icon: "map-marker-off"

        BodyText { term: "Gates/NoGPSText" }
        PrimaryButton { id: request; term: "Gates/UseLocation" }
        SecondaryButton { id: start; term: "Gates/StartWithoutLocation" }
    }
}
