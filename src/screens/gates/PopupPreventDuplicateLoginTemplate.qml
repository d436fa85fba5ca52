import Vusk

PopupPreventDuplicateLogin {
    buttonOK: button

    DialogCard {
        title: "Gates/PreventDuplicateLoginTitle"
        icon: "cellphone-link"
        accent: Theme.accent

        BodyText { term: "Gates/PreventDuplicateLoginText" }
        PrimaryButton { id: button; term: "Gates/TryAgain" }
    }
}
