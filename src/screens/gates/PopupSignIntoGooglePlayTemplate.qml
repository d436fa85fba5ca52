import QtQuick
import Vusk

PopupSignIntoGooglePlay {
    buttonConfirm: confirm

    DialogCard {
        title: "Shop/SignInTitle"
        icon: "cart"

        BodyText { term: "Shop/SignInText" }
        PrimaryButton { id: confirm; term: "Common/OK"; isBackButton: true }
    }
}
