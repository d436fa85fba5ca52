import Vusk

PopupSystemTimeNotValid {
    buttonOK: button

    DialogCard {
        title: "Gates/SystemTimeNotValidTitle"
        icon: "clock-alert"
        accent: Theme.rescue

        BodyText { term: "Gates/SystemTimeNotValidText" }
        PrimaryButton { id: button; term: "Common/OK" }
    }
}
