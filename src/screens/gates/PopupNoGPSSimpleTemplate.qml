import Vusk

PopupNoGPSSimple {
    buttonStartWithoutLocation: start

    DialogCard {
        title: "Gates/NoGPSTitle"
        icon: "map-marker-off"

        BodyText { term: "Gates/NoGPSText" }
        PrimaryButton { id: start; term: "Gates/StartWithoutLocation" }
    }
}
