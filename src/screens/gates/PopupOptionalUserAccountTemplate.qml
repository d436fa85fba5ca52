import QtQuick
import Vusk

PopupOptionalUserAccount {
    buttonConfirm: register
    buttonCancel: later

    DialogCard {
        title: "Shop/AccountTitle"
        icon: "account"

        BodyText { term: "Shop/AccountText" }
        PrimaryButton { id: register; term: "Shop/LinkAccount" }
        SecondaryButton { id: later; term: "Shop/NotNow"; isBackButton: true }
    }
}
