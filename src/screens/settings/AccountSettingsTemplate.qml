import QtQuick
import QtQuick.Layouts
import Vusk

AccountSettings {
    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: page.backButton
    buttonSignInWithApple: apple
    buttonSignInWithGoogle: google
    buttonDeleteAccount: remove
    goSignInWithApple: apple
    goSignInWithGoogle: offer
    goIsSignedIn: linked
    goLoading: loading
    textLoginError: error

    Page {
        id: page
        title: "Settings/Account"

        ScrollList {
            anchors.fill: parent

            Card {
                padding: Theme.margin
                spacing: Theme.gap

                ColumnLayout {
                    id: offer
                    spacing: Theme.gap

                    Icon { name: "cloud-upload"; size: 200; color: Theme.accent }
                    TitleText { term: "Settings/LinkTitle" }
                    BodyText { term: "Settings/LinkText" }
                    PrimaryButton { id: google; term: "Settings/LinkGoogle"; interactable: !loading.visible }
                }
                PrimaryButton { id: apple; term: "Settings/LinkApple"; interactable: !loading.visible }
                ColumnLayout {
                    id: linked
                    spacing: Theme.gap

                    Icon { name: "cloud-check"; size: 200; color: Theme.good }
                    TitleText { term: "Settings/LinkedTitle" }
                    BodyText { term: "Settings/LinkedText" }
                }
                Spinner { id: loading; Layout.alignment: Qt.AlignHCenter }
                BodyText { id: error; color: Theme.danger }
            }
            Card {
                padding: Theme.margin
                spacing: Theme.gap

                BodyText { term: "Settings/DeleteText"; color: Theme.inkSoft }
                SecondaryButton { id: remove; term: "Settings/Delete"; icon: "delete"; ink: Theme.danger }
            }
        }
    }
}
